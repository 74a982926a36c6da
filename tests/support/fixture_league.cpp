/*
 * Fills a League with a small synthetic test league built from FixtureOptions and a seed. The
 * anonymous Builder runs its steps in a fixed order, and every random value comes from one
 * LcgRandom seeded with the options' seed through the engine's RandInt. Adding, removing or
 * reordering a draw shifts every value drawn after it. Later steps read what earlier ones wrote:
 * schools need the city table, player majors need the schools' departments, and high schools copy
 * the cities. BuildFixtureLeague clamps the options and runs the Builder; BigLeague gives options
 * for a full-sized league; PlayersOf and RunPreseasonTeamSteps help the tests that use it.
 */
#include "support/fixture_league.h"

#include <algorithm>
#include <tuple>
#include <vector>

#include "engine/league_engine.h"
#include "files/record_codec.h"
#include "platform/prompt.h"
#include "platform/random.h"

namespace elm::test {

namespace {

// Each state's cities come in three bands of 1, 2 and 3 cities, which together make these 6.
constexpr int kCitiesPerState = 6;
constexpr int kCourseCount = CourseRecord::kCourses;
constexpr int kInjuryTypes = 20;
// Each school gets one scout per region.
constexpr int kScoutsPerSchool = kRegions;
// Extra head coaches, coordinators and scouts that belong to no school (kNoSchool).
constexpr int kUnattachedStaff = 8;
// Caps the round robin; with few schools it ends sooner, after m - 1 weeks.
constexpr int kRoundRobinWeeks = 11;
// Players() gives at most this minus 5 scholarships per school and records the rest as left.
constexpr int kScholarshipLimit = 60;

class Builder {
public:
    // eng_ is built from rng_, which works because members are initialised in declaration order
    // and rng_ is declared before eng_.
    Builder(const FixtureOptions& o, League& lg) : o_(o), lg_(lg), rng_(o.seed), eng_(lg, rng_) {}

    // Each step fills tables that later steps read, and all of them draw from the same generator,
    // so this order fixes both correctness and the values a seed produces.
    void Build() {
        Header();
        Places();
        Courses();
        Injuries();
        Conferences();
        Schools();
        Staff();
        Plans();
        Schedule();
        Players();
        Recruits();
        // Stores the id one past the last player made, so ids handed out later do not clash with
        // the fixture's.
        lg_.header[CLeagueHeader::PlayerIdCounter] = next_id_;
    }

private:
    int R(int lo, int hi) { return eng_.RandInt(lo, hi); }

    void Header() {
        lg_.header[CLeagueHeader::Year] = CLeagueHeader::kDefaultYear;
        lg_.header[CLeagueHeader::Stage] = SeasonBegins;
        lg_.header[CLeagueHeader::Week] = 1;
        lg_.header[CLeagueHeader::UserSchool] = 0;
        lg_.header[CLeagueHeader::NumSchools] = o_.schools;
        lg_.header[CLeagueHeader::PriceLevel] = 100;
    }

    // State s (0-based) owns cities s*6+1 to s*6+6, numbered from 1. For example, s = 2 gives
    // first = 13, with bands 13, 14–15 and 16–18. Latitude steps with s % 10 and longitude with s
    // / 10, which spreads the states over a grid.
    void Places() {
        auto& states = lg_.fixed.states;
        auto& cities = lg_.fixed.cities;
        states.assign(kStates, {});
        cities.assign(kStates * kCitiesPerState, {});
        for (int s = 0; s < kStates; ++s) {
            StateRecord& st = states[static_cast<std::size_t>(s)];
            const int first = s * kCitiesPerState + 1;
            st[StateRecord::Region] = s % kRegions;
            st[StateRecord::HomeStateWeight] = R(1, 20);
            st[StateRecord::CityBand1First] = first;
            st[StateRecord::CityBand1Count] = 1;
            st[StateRecord::CityBand2First] = first + 1;
            st[StateRecord::CityBand2Count] = 2;
            st[StateRecord::CityBand3First] = first + 3;
            st[StateRecord::CityBand3Count] = 3;
            for (int c = 0; c < kCitiesPerState; ++c) {
                // The city table is 0-based while city numbers start at 1, hence first - 1.
                CityRecord& city = cities[static_cast<std::size_t>(first - 1 + c)];
                city[CityRecord::Latitude] = 2600 + (s % 10) * 230 + R(0, 200);
                city[CityRecord::Longitude] = 7000 + (s / 10) * 900 + R(0, 800);
                city[CityRecord::Region] = s % kRegions;
                city[CityRecord::State] = s + 1;
                city[CityRecord::Economy] = R(1, 99);
            }
        }
    }

    // Course n is general (kind 0) up to kGeneralCourses and otherwise kind 1. Aptitude cycles
    // through 1..5, so n = 7 gives 1 + 2 = 3.
    void Courses() {
        auto& courses = lg_.fixed.courses;
        courses.assign(kCourseCount, {});
        for (int n = 1; n <= kCourseCount; ++n) {
            CourseRecord& c = courses[static_cast<std::size_t>(n - 1)];
            c[CourseRecord::Kind] = n <= CourseRecord::kGeneralCourses ? 0 : 1;
            c[CourseRecord::AptitudeLevel] = 1 + n % 5;
            c[CourseRecord::Weight] = R(5, 30);
        }
    }

    void Injuries() {
        auto& injuries = lg_.fixed.injuries;
        injuries.assign(kInjuryTypes, {});
        for (auto& inj : injuries) {
            inj[InjuryRecord::RecoveryPercent] = R(0, 90);
            inj[InjuryRecord::Threshold] = R(40, 95);
        }
    }

    void Conferences() {
        for (int c = 0; c < kConferences; ++c) {
            ConferenceRecord& conf = lg_.conferences[static_cast<std::size_t>(c)];
            conf[ConferenceRecord::NameIndex] = c;
            conf[ConferenceRecord::Strength] = R(1, 100);
            // The starting strength is kept apart from Strength, which can then change on its own.
            conf[ConferenceRecord::StrengthAtCreation] = conf[ConferenceRecord::Strength];
        }
    }

    // A full-sized league with every conference puts the last kEliteSchools indices into
    // kEliteConference and cycles the rest through conferences 1..kConferences-1. Any other league
    // cycles through 1..conferences, so 3 conferences and s = 4 give 1 + 1 = 2. The max guards the
    // modulo against zero.
    int ConferenceOf(int s) const {
        if (o_.schools == kMaxSchools && o_.conferences == kConferences)
            return s >= kMaxSchools - kEliteSchools ? kEliteConference : 1 + s % (kConferences - 1);
        return 1 + s % std::max(1, o_.conferences);
    }

    void Schools() {
        lg_.schools.assign(static_cast<std::size_t>(o_.schools), {});
        const int cities = static_cast<int>(lg_.fixed.cities.size());
        // The home city walks across the states before moving to each state's next city. For
        // example, s = 0 gets city 1 and s = kStates gets city 2, the second city of state 1. The
        // modulo keeps the number inside the city table.
        for (int s = 0; s < o_.schools; ++s) {
            SchoolRecord& sc = lg_.schools[static_cast<std::size_t>(s)];
            sc[SchoolRecord::Conference] = ConferenceOf(s);
            sc[SchoolRecord::Prestige] = R(60, 100);
            // Spread the schools over the states, large cities first.
            sc[SchoolRecord::HomeCity] = 1 + ((s % kStates) * kCitiesPerState + s / kStates) % cities;
            sc[SchoolRecord::AcademicLevel] = R(10, 95);
            sc[SchoolRecord::CourseChoiceLevel] = R(10, 95);
            sc[SchoolRecord::GradeCount] = R(200, 400);
            // Departments 30..77 are each offered unless the draw is 0; -1 marks one not offered,
            // which OfferedCourse checks as course n + 16.
            for (int d = 30; d <= 77; ++d) {
                const bool offered = R(0, 5) > 0;
                sc.department_value(d) = offered ? R(1, 100) : -1;
                sc.department_second(d) = offered ? R(1, 100) : -1;
            }
            sc[SchoolRecord::PhoneCallsLeft] = 10;
            sc[SchoolRecord::VisitInvitationsLeft] = 8;
            // Uses 1-based school numbers, as the schedule's Opponent does: each school's rival is
            // the next school, and the last school wraps to school 1.
            sc[SchoolRecord::Rival] = 1 + (s + 1) % o_.schools;
        }
    }

    // Fills the fields every staff record type shares. A record with kNoSchool counts as not
    // employed.
    template <typename Rec>
    void Head(Rec& r, int school) {
        r.raw(StaffLastName, RecordCodec::kPass) = R(1, 1000);
        r.raw(StaffFirstName, RecordCodec::kPass) = R(1, 500);
        r.raw(StaffSchool, RecordCodec::kPass) = school;
        r.raw(StaffAge, RecordCodec::kPass) = R(30, 65);
        r.raw(StaffEmployed, RecordCodec::kPass) = school == kNoSchool ? 0 : 1;
        r.raw(StaffNoiseSeed, RecordCodec::kPass) = R(0, 199);
    }

    // In each coach table, row i belongs to school i for i < n, and the last kUnattachedStaff rows
    // are free. Scouts come in blocks of kScoutsPerSchool per school, followed by the free ones.
    void Staff() {
        const int n = o_.schools;
        const int people = n + kUnattachedStaff;
        lg_.head_coaches.assign(static_cast<std::size_t>(people), {});
        lg_.scouts.assign(static_cast<std::size_t>(n * kScoutsPerSchool + kUnattachedStaff), {});
        lg_.offensive_coords.assign(static_cast<std::size_t>(people), {});
        lg_.defensive_coords.assign(static_cast<std::size_t>(people), {});
        lg_.syndicate_coords.assign(static_cast<std::size_t>(people), {});
        lg_.staff_slots.assign(kMaxSchools, {});
        // Every one of the kMaxSchools slot rows starts vacant, so rows past n keep no staff.
        for (auto& row : lg_.staff_slots) row.ints(RecordCodec::kPass).fill(TeamStaffSlots::kVacant);

        for (int i = 0; i < people; ++i) {
            const int school = i < n ? i : kNoSchool;
            auto& hc = lg_.head_coaches[static_cast<std::size_t>(i)];
            Head(hc, school);
            for (int k = 0; k < 6; ++k) hc.rating(k) = R(0, 100);
            for (int k = 0; k < 3; ++k) hc.style(k) = R(32, 68);
            hc[HeadCoachRecord::SpareRating] = R(0, 100);
            auto& oc = lg_.offensive_coords[static_cast<std::size_t>(i)];
            Head(oc, school);
            for (int k = 0; k < 9; ++k)
                oc.raw(FieldNumber(OffensiveCoordRecord::Ratings) + k, RecordCodec::kPass) = R(0, 100);
            oc[OffensiveCoordRecord::Formation] = 12;
            auto& dc = lg_.defensive_coords[static_cast<std::size_t>(i)];
            Head(dc, school);
            for (int k = 0; k < 7; ++k)
                dc.raw(FieldNumber(DefensiveCoordRecord::Ratings) + k, RecordCodec::kPass) = R(0, 100);
            auto& sy = lg_.syndicate_coords[static_cast<std::size_t>(i)];
            Head(sy, school);
            for (int k = 0; k < 3; ++k)
                sy.raw(FieldNumber(SyndicateCoordRecord::Ratings) + k, RecordCodec::kPass) = R(0, 100);
        }
        for (std::size_t i = 0; i < lg_.scouts.size(); ++i) {
            const int idx = static_cast<int>(i);
            // Scout idx belongs to school idx / kScoutsPerSchool, and its post cycles through
            // regions 1..kScoutsPerSchool within that block.
            const int school = idx < n * kScoutsPerSchool ? idx / kScoutsPerSchool : kNoSchool;
            ScoutRecord& sc = lg_.scouts[i];
            Head(sc, school);
            sc[ScoutRecord::Experience] = R(0, 100);
            sc[ScoutRecord::RegionPost] = 1 + idx % kScoutsPerSchool;
            for (int k = FieldNumber(ScoutRecord::SkillQB);
                 k <= FieldNumber(ScoutRecord::SkillDefensiveBacks); ++k)
                sc.raw(k, RecordCodec::kPass) = R(30, 95);
        }
        // Slots hold 0-based table indices: school s gets coach row s and scouts
        // s*kScoutsPerSchool through s*kScoutsPerSchool + kScoutsPerSchool - 1, matching the
        // blocks above.
        for (int s = 0; s < n; ++s) {
            TeamStaffSlots& slots = lg_.staff_slots[static_cast<std::size_t>(s)];
            slots[TeamStaffSlots::HeadCoach] = s;
            for (int r = 1; r <= kScoutsPerSchool; ++r) slots.scout(r) = s * kScoutsPerSchool + r - 1;
            slots[TeamStaffSlots::OffensiveCoord] = s;
            slots[TeamStaffSlots::DefensiveCoord] = s;
            slots[TeamStaffSlots::SyndicateCoord] = s;
        }
    }

    void Plans() {
        lg_.team_plans.assign(static_cast<std::size_t>(o_.schools), {});
        for (auto& plan : lg_.team_plans) {
            plan[TeamPlanRecord::PracticeShare] = 15;
            plan[TeamPlanRecord::DepthWeighting] = 50;
            plan[TeamPlanRecord::PrimaryOffense] = R(0, 11);
            plan[TeamPlanRecord::PrimaryDefense] = R(0, 3);
            // A running game shared among the backs and the quarterback, and middling foul
            // rates, as a recommended plan gives them; zeros would hand every carry to the
            // quarterback.
            plan[TeamPlanRecord::CarryShareBack1] = 55;
            plan[TeamPlanRecord::CarryShareBack2] = 25;
            plan[TeamPlanRecord::CarryShareQuarterback] = 10;
            plan[TeamPlanRecord::CarryShareWing] = 10;
            plan[TeamPlanRecord::OptionRate] = 20;
            plan[TeamPlanRecord::FoulRate] = 50;
            plan[TeamPlanRecord::OffensivePenaltyRate] = 50;
            plan[TeamPlanRecord::DefensivePenaltyRate] = 50;
        }
        // Histories hold one row per school and players of the week hold two.
        lg_.team_histories.assign(static_cast<std::size_t>(o_.schools), {});
        lg_.players_of_week.assign(static_cast<std::size_t>(2 * o_.schools), {});
    }

    // Round robin by the circle method; with an odd count one school rests each week.
    void Schedule() {
        // Every entry starts as an open week, so weeks after the round robin, and a resting
        // school's week, stay open.
        const int n = o_.schools;
        lg_.schedule.assign(static_cast<std::size_t>(n * kWeeksPerSeason), {});
        for (auto& e : lg_.schedule) {
            e[ScheduleEntry::Site] = kOpenWeek;
            e[ScheduleEntry::ConferenceGame] = kOpenWeek;
            e[ScheduleEntry::Opponent] = kOpenWeek;
        }
        // An odd count is padded with a phantom school n, and a pairing that includes it is
        // skipped; that skip is the rest week.
        const int m = n % 2 == 0 ? n : n + 1;
        std::vector<int> ring(static_cast<std::size_t>(m));
        for (int i = 0; i < m; ++i) ring[static_cast<std::size_t>(i)] = i;
        for (int week = 1; week <= std::min(kRoundRobinWeeks, m - 1); ++week) {
            // Pairs the ring from both ends. For n = 4, week 1 pairs (0,3) and (1,2), week 2 pairs
            // (0,2) and (3,1), and week 3 pairs (0,1) and (2,3).
            for (int k = 0; k < m / 2; ++k) {
                const int a = ring[static_cast<std::size_t>(k)];
                const int b = ring[static_cast<std::size_t>(m - 1 - k)];
                if (a >= n || b >= n) continue;
                // Home alternates with the parity of week + k, and the two entries of a pairing
                // always get opposite sites.
                const bool a_home = (week + k) % 2 == 0;
                const bool conference = ConferenceOf(a) == ConferenceOf(b);
                for (const auto& [self, other, home] :
                     {std::tuple{a, b, a_home}, std::tuple{b, a, !a_home}}) {
                    // Weeks are numbered from 1, and Opponent stores the other school 1-based.
                    ScheduleEntry& e = lg_.schedule_entry(self, week);
                    e[ScheduleEntry::Site] = home ? 1 : 0;
                    e[ScheduleEntry::ConferenceGame] = conference ? 1 : 0;
                    e[ScheduleEntry::Kind] = 0;
                    e[ScheduleEntry::Opponent] = other + 1;
                }
            }
            // Index 0 stays fixed while the rest turn one place: the last element moves to
            // position 1, so [0,1,2,3] becomes [0,3,1,2].
            std::rotate(ring.begin() + 1, ring.end() - 1, ring.end());
        }
    }

    // Draws courses from 14 upward and takes the first whose department (course + 16) the school
    // offers; a free player takes the first draw. After 200 misses it falls back to a general
    // course. The number of draws therefore varies, which moves every later value.
    int OfferedCourse(int school) {
        for (int attempt = 0; attempt < 200; ++attempt) {
            const int n = R(14, kCourseCount);
            if (school == kNoSchool ||
                lg_.schools[static_cast<std::size_t>(school)].department_value(n + 16) >= 0)
                return n;
        }
        return R(1, CourseRecord::kGeneralCourses);
    }

    // Every slot is cleared to -1, then one season is added per completed year: class 3 gets two
    // seasons, for Year - 1 and Year - 2. Each slot holds the season's index in player_seasons.
    void AddEarlierSeasons(PlayerRecord& p, int school) {
        for (int n = 0; n < PlayerRecord::kEarlierSeasons; ++n) p.earlier_season(n) = -1;
        for (int n = 0; n + 1 < p[PlayerRecord::Class]; ++n) {
            PlayerSeasonRecord s{};
            s[PlayerSeasonRecord::Year] = lg_.header[CLeagueHeader::Year] - 1 - n;
            s[PlayerSeasonRecord::School] = school;
            s[PlayerSeasonRecord::GamesPlayed] = R(0, 12);
            // The draw is bounded by GamesPlayed, so starts never exceed games.
            s[PlayerSeasonRecord::GamesStarted] = R(0, s[PlayerSeasonRecord::GamesPlayed]);
            s[PlayerSeasonRecord::PassYards] = R(0, 2000);
            s[PlayerSeasonRecord::PassLongest] = R(0, 80);
            p.earlier_season(n) = static_cast<int32_t>(lg_.player_seasons.size());
            lg_.player_seasons.push_back(s);
        }
    }

    // Sets fields in an order that later lines depend on: class before birth year, eligibility and
    // earlier seasons, and ratings before the two overalls.
    void AddPlayer(int school, int position, int uniform) {
        PlayerRecord p{};
        p[PlayerRecord::Id] = next_id_++;
        p[PlayerRecord::Uniform] = uniform;
        p[PlayerRecord::LastName] = R(1, 1000);
        p[PlayerRecord::FirstName] = R(1, 500);
        p[PlayerRecord::Position] = position;
        p[PlayerRecord::RatingGroup] = RatingGroupOf(position);
        p[PlayerRecord::Height] = 500 + R(8, 11) + (R(0, 1) ? 100 : 0);
        p[PlayerRecord::Weight] = R(170, 320);
        p[PlayerRecord::School] = school;
        p[PlayerRecord::Class] = R(1, 4);
        // A class-1 player born in Year - 19 has EligibilityLeft 5 - 1 = 4 below.
        p[PlayerRecord::BirthYear] = lg_.header[CLeagueHeader::Year] - 18 - p[PlayerRecord::Class];
        const int state = R(1, kStates);
        // Picks one of the chosen state's 6 cities, using the numbering Places gives them.
        p[PlayerRecord::HighSchool] = (state - 1) * kCitiesPerState + R(1, kCitiesPerState);
        p[PlayerRecord::Status] = Active;
        p[PlayerRecord::EligibilityLeft] = 5 - p[PlayerRecord::Class];
        p[PlayerRecord::RedshirtUsed] = p[PlayerRecord::Class] > 1 && R(0, 4) == 0 ? 1 : 0;
        p[PlayerRecord::RecoveryPace] = R(5, 25);
        p[PlayerRecord::InjuryCount] = R(0, 5);
        for (int k = 1; k <= kDevelopedAttributes; ++k) {
            p.development(k) = R(30, 100);
            p.potential(k) = R(60, 290);
        }
        p[PlayerRecord::Endurance] = R(60, 260);
        p[PlayerRecord::DraftDraw] = R(0, 199);
        p[PlayerRecord::EstimateDraw] = R(0, 199);
        p[PlayerRecord::TransferDrawA] = R(0, 199);
        p[PlayerRecord::TransferDrawB] = R(0, 199);
        p[PlayerRecord::DevelopmentRate1] = R(0, 100);
        p[PlayerRecord::DevelopmentRate2] = R(0, 100);
        // Computed from the development and potential values filled just above, so it must stay
        // after them.
        p[PlayerRecord::CurrentOverall] = CLeagueEngine::OverallRatingOf(p, 0);
        p[PlayerRecord::PotentialOverall] = CLeagueEngine::OverallRatingOf(p, 1);
        p[PlayerRecord::Popularity] = R(10, 79);
        p[PlayerRecord::Intelligence] = R(0, 99);
        p[PlayerRecord::Aspiration] = R(0, 99);
        p[PlayerRecord::Major] = OfferedCourse(school);
        p[PlayerRecord::RecruitNationalRank] = -1;
        p[PlayerRecord::Attitude] = R(0, 49);
        p[PlayerRecord::RecruitPositionRank] = -1;
        for (int k = 0; k < 3; ++k) p.raw(FieldNumber(PlayerRecord::StudyShare) + k, RecordCodec::kPass) = 21;
        p.raw(FieldNumber(PlayerRecord::StudyShare) + 3, RecordCodec::kPass) = 22;
        p[PlayerRecord::ConductRisk] = R(0, 99);
        p[PlayerRecord::RecruitStateRank] = -1;
        AddEarlierSeasons(p, school);
        p[PlayerRecord::SeasonYear] = lg_.header[CLeagueHeader::Year];
        p[PlayerRecord::SeasonSchool] = school;
        // Four course pairs: the first two get general courses, the last two get courses the
        // school offers, and the second slot of each pair is -1.
        for (int k = 0; k < 4; ++k) {
            p.raw(FieldNumber(PlayerRecord::AssignedCourses) + 2 * k, RecordCodec::kPass) =
                k < 2 ? R(1, CourseRecord::kGeneralCourses) : OfferedCourse(school);
            p.raw(FieldNumber(PlayerRecord::AssignedCourses) + 2 * k + 1, RecordCodec::kPass) = -1;
        }
        p[PlayerRecord::MajorCourse] = p[PlayerRecord::Major];
        lg_.players.push_back(p);
    }

    // Within a school, uniforms run 2, 3, … 99 and then wrap to 1, because uniform starts at 1 and
    // passes through % 99 + 1.
    void Players() {
        lg_.players.reserve(static_cast<std::size_t>(o_.schools * 80 + 16 * o_.free_players_per_position));
        for (int s = 0; s < o_.schools; ++s) {
            const std::size_t first = lg_.players.size();
            int uniform = 1;
            for (int pos = 1; pos <= kPositionCount; ++pos)
                for (int k = 0; k < o_.roster[static_cast<std::size_t>(pos)]; ++k)
                    AddPlayer(s, pos, uniform++ % 99 + 1);
            // Goes through the school's new players in order, giving each a scholarship unless the
            // draw is 0, until kScholarshipLimit - 5 holders. ScholarshipsLeft records the
            // remainder, at least 5.
            int holders = 0;
            for (std::size_t i = first; i < lg_.players.size(); ++i)
                if (holders < kScholarshipLimit - 5 && R(0, 9) > 0) {
                    lg_.players[i][PlayerRecord::Scholarship] = 1;
                    ++holders;
                }
            lg_.schools[static_cast<std::size_t>(s)][SchoolRecord::ScholarshipsLeft] =
                kScholarshipLimit - holders;
        }
        // Free agents are added after all schools, free_players_per_position for each position,
        // with kNoSchool and a random uniform.
        for (int pos = 1; pos <= kPositionCount; ++pos)
            for (int k = 0; k < o_.free_players_per_position; ++k) AddPlayer(kNoSchool, pos, R(1, 99));
    }

    void Recruits() {
        // With no recruits, the high-school table stays untouched as well.
        if (o_.recruits <= 0) return;
        const int high_schools = kStates * kCitiesPerState;
        lg_.high_schools.assign(static_cast<std::size_t>(high_schools), {});
        // High school h stands in city h, with the same index. Its State is 0-based, which is why
        // recruits add 1 back below.
        for (int h = 0; h < high_schools; ++h) {
            HighSchoolRecord& hs = lg_.high_schools[static_cast<std::size_t>(h)];
            const CityRecord& city = lg_.fixed.cities[static_cast<std::size_t>(h)];
            hs[HighSchoolRecord::State] = city[CityRecord::State] - 1;
            hs[HighSchoolRecord::Region] = city[CityRecord::Region];
            hs[HighSchoolRecord::Kind] = R(0, 2);
            hs[HighSchoolRecord::PlayingLevel] = R(1, 100);
            hs[HighSchoolRecord::AcademicPreparation] = R(0, 100);
            hs[HighSchoolRecord::Latitude] = city[CityRecord::Latitude];
            hs[HighSchoolRecord::Longitude] = city[CityRecord::Longitude];
            hs[HighSchoolRecord::Strength] = R(1, 100);
        }
        lg_.recruits.assign(static_cast<std::size_t>(o_.recruits), {});
        for (auto& r : lg_.recruits) {
            r[RecruitRecord::LastName] = R(1, 1000);
            r[RecruitRecord::FirstName] = R(1, 500);
            // Recruits' HighSchool is 1-based, so the lookup subtracts 1.
            r[RecruitRecord::HighSchool] = R(1, high_schools);
            const HighSchoolRecord& hs =
                lg_.high_schools[static_cast<std::size_t>(r[RecruitRecord::HighSchool] - 1)];
            r[RecruitRecord::HomeState] = hs[HighSchoolRecord::State] + 1;
            r[RecruitRecord::FieldOfStudy] = R(14, kCourseCount);
            r[RecruitRecord::AcademicsWeight] = R(0, 100);
            r[RecruitRecord::ReputationWeight] = R(0, 100);
            r[RecruitRecord::DistanceWish] = R(0, 100);
            r[RecruitRecord::LocationWeight] = R(0, 100);
            r[RecruitRecord::Position] = R(1, kPositionCount);
            for (int k = 1; k <= kRatedAttributes; ++k) r.attribute(k) = R(40, 260);
            // Computed after the attributes above, which it reads.
            r[RecruitRecord::ValueOrHonours] = CLeagueEngine::OverallRatingOfRecruit(r);
        }
    }

    const FixtureOptions& o_;
    League& lg_;
    LcgRandom rng_;
    ScriptedPrompt prompt_;
    CLeagueEngine eng_;
    int32_t next_id_ = 1;
};

}  // namespace

// Returns indices into lg.players in table order, empty when there is no match. Passing kNoSchool
// finds free agents.
std::vector<int> PlayersOf(const League& lg, int school, int position) {
    std::vector<int> out;
    for (std::size_t i = 0; i < lg.players.size(); ++i)
        if (lg.players[i][PlayerRecord::School] == school &&
            lg.players[i][PlayerRecord::Position] == position)
            out.push_back(static_cast<int>(i));
    return out;
}

// Only the size fields and the seed are set; every other option keeps its default.
FixtureOptions BigLeague(uint32_t seed) {
    FixtureOptions o;
    o.schools = kMaxSchools;
    o.conferences = kConferences;
    o.free_players_per_position = 25;
    o.recruits = RecruitRecord::kTableSize;
    o.seed = seed;
    return o;
}

// Copies the options so the clamping leaves the caller's untouched. For example, schools = 1
// becomes 2 and conferences = 0 becomes 1. The Builder holds a reference to the copy, which lives
// until Build returns.
League BuildFixtureLeague(const FixtureOptions& options) {
    FixtureOptions o = options;
    o.schools = std::clamp(o.schools, 2, kMaxSchools);
    o.conferences = std::clamp(o.conferences, 1, kConferences);
    League league;
    Builder(o, league).Build();
    return league;
}

// Works on schools 0..schools-1 in three passes: every school finishes roster, redshirt and depth
// steps before any sets offense tendencies, and all tendencies come before the defense and
// scholarship steps. AssignCourses then runs once for the whole league.
void RunPreseasonTeamSteps(CLeagueEngine& e, int schools) {
    for (int s = 0; s < schools; ++s) {
        e.FillRosterNeeds(s);
        e.AutoRedshirt(s);
        e.RecallRedshirts(s);
        e.AutoDepthChart(s);
    }
    for (int s = 0; s < schools; ++s) e.SetOffenseTendencies(s);
    for (int s = 0; s < schools; ++s) {
        e.SetDefensePlan(s);
        e.RecommendGamePlan(s);
        e.SetComputerTeamSettings(s);
        e.AwardScholarships(s);
        e.CountScholarshipsEx(s);
    }
    e.AssignCourses();
}

}  // namespace elm::test
