/*
 * Builds a new league into the engine's own league from the player's choices, the shipped files
 * and the fixed tables. A one-use Builder holds references to all of them, and Run calls its steps
 * in a fixed order in which each step reads what earlier steps wrote: schools and conferences come
 * before prestige, prestige before prices and staff, and staff and players before the computer's
 * team plans and recruit interest. Every random number comes from the engine's RandInt, so adding,
 * dropping or reordering a draw changes what a given seed builds. The progress bar ends at 1000
 * once the last recruit is weighed.
 */
#include "shell/new_league_build.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/mail_types.h"
#include "engine/new_league_players.h"
#include "engine/new_league_recruits.h"
#include "engine/new_league_staff.h"
#include "engine/ticket_demand.h"

namespace elm {

namespace {

using SR = SchoolRecord;
using H = CLeagueHeader;
// Schools at this index or later always draw a level, even when the academic-reputations option
// keeps the levels already in the records of the others.
constexpr int kEliteAcademicIndex = 117;  // schools from here on draw the elite academic range

// Indexes with an int and no bounds check, so callers keep i inside the vector.
template <typename T>
T& At(std::vector<T>& v, int i) {
    return v[static_cast<std::size_t>(i)];
}

// lg_ refers to the engine's league, so every step writes the engine's league directly and the
// engine's own calls in Run see it. regular_ is the number of schools in the shipped file, and the
// elite schools take the rows after them.
class Builder {
public:
    Builder(const NewGameChoices& c, const NewLeagueFiles& f, const FixedTables& fixed, CLeagueEngine& e,
            NameSource& names, Progress& progress)
        : c_(c),
          f_(f),
          fixed_(fixed),
          e_(e),
          lg_(e.league()),
          names_(names),
          progress_(progress),
          regular_(static_cast<int>(f.schools.size())) {}

    void Run() {
        progress_.Begin(kBeginningNewGame);
        progress_.Set(0);
        // The old league is wiped and the fixed tables are copied in, so the city marks that the
        // elite schools set later change this copy and not the shared tables.
        lg_ = League{};
        lg_.fixed = fixed_;
        Header();
        Conferences();
        MakeSchools();
        EliteSchools();
        CoachStyles();
        CityEconomy();
        SetPrestige();
        SchoolValues();
        Staff();
        lg_.coach_name.Set(CoachFullName(c_.first_name, c_.last_name));
        progress_.Set(86);
        HighSchools();
        EmptyTables();
        progress_.Set(90);
        GenerateHighSchoolClass(e_, names_, &progress_);
        // The players table is sized to kNewLeaguePlayers right before GenerateCollegePlayers is
        // asked for rows 0 to kNewLeaguePlayers - 1.
        lg_.players.assign(kNewLeaguePlayers, {});
        GenerateCollegePlayers(e_, names_, 0, kNewLeaguePlayers - 1, &progress_);
        Schedule();
        ComputerTeams();
        // UserTeam follows ComputerTeams, so its practice share and time shares are the last
        // values written for the user's school.
        UserTeam();
        e_.AssignCourses();
        ProjectTicketDemand(lg_);
        progress_.Set(942);
        RecruitInterest();
        progress_.End();
        // The welcome mail goes out after the bar closes, with the header's year as its third
        // argument.
        e_.AddMail(kMailWelcome, 0, 0, lg_.header[H::Year], 0);
    }

private:
    int Schools() const { return regular_ + kEliteSchools; }
    int Year() const { return lg_.header[H::Year]; }
    // Option value 0 puts the user at one of the elite schools; any other value puts the user at a
    // regular school.
    bool EliteUser() const { return c_.options[GameOptions::UserSchoolKind] == 0; }

    void Header() {
        H& h = lg_.header;
        h = H{};
        for (int w = 0; w < GameOptions::kWords; ++w)
            h.option(w) = c_.options.words[static_cast<std::size_t>(w)];
        h[H::NumSchools] = Schools();
        if (EliteUser()) {
            h[H::UserInEliteEight] = 1;
            // The option word holds the state 0-based, and the header keeps it 1-based, the form
            // EliteSchools compares against city states.
            h[H::HomeState] = c_.options[GameOptions::EliteHomeState] + 1;
            // For example, with 100 regular schools and elite_slot 3 the user coaches school 103.
            h[H::UserSchool] = regular_ + std::clamp(c_.elite_slot, 0, kEliteSchools - 1);
        } else {
            h[H::UserInEliteEight] = 0;
            // The outside choice is clamped to 0..regular_ - 1, so 250 with 100 schools becomes
            // 99.
            h[H::UserSchool] =
                std::clamp(static_cast<int>(c_.options[GameOptions::OutsideSchool]), 0, regular_ - 1);
        }
        h[H::Year] = kNewLeagueYear;
        h[H::Week] = 1;
        h[H::PriceLevel] = kNewLeaguePriceLevel;
        h[H::Stage] = SeasonBegins;
        h[H::SchedulingStage] = 0;
        h[H::Difficulty] = c_.options[GameOptions::Difficulty];
        h[H::PlayerIdCounter] = 1;  // 0 and -1 mark empty slots
        // Each region gets a value from -16 to 16, and CityEconomy turns it into the centre of its
        // cities' economy draws.
        for (int r = 0; r < kRegions; ++r) h.regional_value(r) = e_.RandInt(-16, 16);
    }

    // When the elite-conferences option is off, every conference except the last has its strength
    // redrawn. StrengthAtCreation then records each strength that is zero or more, and a negative
    // strength leaves it at 0.
    void Conferences() {
        lg_.conferences = f_.conferences;
        for (auto& conf : lg_.conferences) conf[ConferenceRecord::StrengthAtCreation] = 0;
        if (c_.options[GameOptions::EliteConferences] == 0)
            for (int k = 0; k < kConferences - 1; ++k)
                lg_.conference(k)[ConferenceRecord::Strength] = e_.RandInt(62, 95);
        for (auto& conf : lg_.conferences)
            if (conf[ConferenceRecord::Strength] >= 0)
                conf[ConferenceRecord::StrengthAtCreation] = conf[ConferenceRecord::Strength];
    }

    ConferenceRecord& ConferenceOf(const SR& s) {
        // The record holds a 1-based conference number, which is clamped into range, so 0 reads
        // the first conference and a number past kConferences reads the last.
        const int k = std::clamp(static_cast<int>(s[SR::Conference]), 1, kConferences);
        return lg_.conference(k - 1);
    }
    // Does the same lookup in the shipped table, giving the strength before any redraw, and
    // SetPrestige uses the difference.
    const ConferenceRecord& FileConferenceOf(const SR& s) const {
        const int k = std::clamp(static_cast<int>(s[SR::Conference]), 1, kConferences);
        return f_.conferences[static_cast<std::size_t>(k - 1)];
    }

    void MakeSchools() {
        lg_.schools.assign(static_cast<std::size_t>(Schools()), {});
        std::copy(f_.schools.begin(), f_.schools.end(), lg_.schools.begin());
        lg_.staff_slots.assign(kMaxSchools, {});
        // The head-coach table has two rows per elite school past the regular ones, and only the
        // regular rows come from the file, as many of them as it holds.
        lg_.head_coaches.assign(static_cast<std::size_t>(regular_ + 2 * kEliteSchools), {});
        for (int i = 0; i < regular_ && static_cast<std::size_t>(i) < f_.coaches.size(); ++i)
            At(lg_.head_coaches, i) = f_.coaches[static_cast<std::size_t>(i)];
        // Mark 2 is what EliteSchools writes on an elite school's home city, so clearing it frees
        // every such city in the copied table for this league's draw.
        for (CityRecord& city : lg_.fixed.cities)
            if (city[CityRecord::Mark] == 2) city[CityRecord::Mark] = 0;
    }

    // The first free city of the home state; when it has none left, the free city nearest to
    // the home state's cities, so that no elite school is left without a home.
    int EliteHomeCity(int state) {
        auto& cities = lg_.fixed.cities;
        // Returns a 1-based city number. While it looks for a free city in the state, it sums the
        // positions of the state's taken cities, and the fallback measures distances from their
        // average.
        long lat = 0, lon = 0, n = 0;
        for (std::size_t k = 0; k < cities.size(); ++k) {
            if (cities[k][CityRecord::State] != state) continue;
            if (cities[k][CityRecord::Mark] == 0) return static_cast<int>(k) + 1;
            lat += cities[k][CityRecord::Latitude];
            lon += cities[k][CityRecord::Longitude];
            ++n;
        }
        int best = 0;
        int best_distance = std::numeric_limits<int>::max();
        for (std::size_t k = 0; k < cities.size(); ++k) {
            if (cities[k][CityRecord::Mark] != 0) continue;
            // When the state has no cities, every free city gets distance 0. Only a smaller
            // distance replaces best, so the first free city in the table wins, and 0 comes back
            // when no city is free.
            const int d = n == 0 ? 0
                                 : CLeagueEngine::Distance(
                                       static_cast<int>(lat / n), static_cast<int>(lon / n),
                                       cities[k][CityRecord::Latitude], cities[k][CityRecord::Longitude]);
            if (d < best_distance) {
                best_distance = d;
                best = static_cast<int>(k) + 1;
            }
        }
        return best;
    }

    void EliteSchools() {
        const int state = c_.options[GameOptions::EliteHomeState] + 1;
        const int strength = lg_.conferences[kEliteConference - 1][ConferenceRecord::Strength];
        for (int k = 1; k <= kEliteSchools; ++k) {
            SR& s = At(lg_.schools, regular_ + k - 1);
            s[SR::Conference] = kEliteConference;
            s[SR::Surface] = e_.RandInt(0, 1);
            s[SR::Rival] = regular_ + EliteRival(k);
            const int city = EliteHomeCity(state);
            // The city is marked before the next school's search, so no two elite schools share a
            // home. A result of 0 is stored as the home city, and CityEconomyOf and RegionOfSchool
            // read it as none.
            if (city > 0) At(lg_.fixed.cities, city - 1)[CityRecord::Mark] = 2;
            s[SR::HomeCity] = city;
            s[SR::StadiumOpened] = e_.RandInt(1920, 2000);
            s[SR::Capacity] = e_.RandInt(200, 500);
            // Draws a value from strength - 5 to strength + 5 of the elite conference. SetPrestige
            // may replace or shift it and always clamps it to 60..100.
            s[SR::Prestige] = e_.RandInt(0, 10) + strength - 5;
        }
    }

    void CoachStyles() {
        // Only the head-coach rows past the regular schools, which are not loaded from the file,
        // get drawn styles.
        for (int i = regular_; i < regular_ + 2 * kEliteSchools; ++i) {
            HeadCoachRecord& c = At(lg_.head_coaches, i);
            for (int k = 0; k < 3; ++k) c.style(k) = e_.RandInt(32, 68);
        }
    }

    void CityEconomy() {
        for (CityRecord& city : lg_.fixed.cities) {
            const int region = std::clamp(static_cast<int>(city[CityRecord::Region]), 0, kRegions - 1);
            // As a worked example, a regional value of -16 gives 48 - floor(44.8) = 4 and
            // economies from 1 to 59, while 16 gives 48 - floor(-44.8) = 93 and economies from 38
            // to 99.
            const int c = 48 - static_cast<int>(std::floor(lg_.header.regional_value(region) * -2.8));
            city[CityRecord::Economy] = e_.RandInt(std::max(1, c - 55), std::min(99, c + 55));
        }
    }

    // There are three cases. With powerhouses off, every school is redrawn around its conference's
    // strength, so strength 70 gives 70..82 or 52..70 on a coin flip. With powerhouses on and
    // strengths redrawn, the prestige shifts by the conference's change, so 80 in a conference
    // moved from 75 to 85 becomes 90. With both options on, the prestige keeps its value. Every
    // result is clamped to 60..100, so 52 becomes 60.
    void SetPrestige() {
        const bool real = c_.options[GameOptions::Powerhouses] != 0;
        const bool as_2004 = c_.options[GameOptions::EliteConferences] != 0;
        for (SR& s : lg_.schools) {
            const int strength = ConferenceOf(s)[ConferenceRecord::Strength];
            if (!real) {
                if (e_.RandInt(0, 1) == 1)
                    s[SR::Prestige] = strength + e_.RandInt(0, 12);
                else
                    s[SR::Prestige] = strength - e_.RandInt(0, 18);
            } else if (!as_2004) {
                s[SR::Prestige] += strength - FileConferenceOf(s)[ConferenceRecord::Strength];
            }
            s[SR::Prestige] = std::clamp(static_cast<int>(s[SR::Prestige]), 60, 100);
        }
    }

    int CityEconomyOf(const SR& s) const {
        const int city = s[SR::HomeCity];
        // Home city numbers are 1-based, and 0 or a number past the table gives an economy of 0.
        if (city < 1 || static_cast<std::size_t>(city) > lg_.fixed.cities.size()) return 0;
        return lg_.fixed.city(city - 1)[CityRecord::Economy];
    }

    void SchoolValues() {
        for (int i = 0; i < Schools(); ++i) {
            SchoolValuesOf(i, At(lg_.schools, i));
            // The school values fill the bar from 0 to 40.
            progress_.Set(40 * (i + 1) / Schools());
        }
    }

    void SchoolValuesOf(int index, SR& s) {
        const int p = s[SR::Prestige];
        const int econ = CityEconomyOf(s);
        const int h = lg_.header[H::PriceLevel];
        // A first draw of 1 means no boxes, a chance of one in 2 at prestige 79 or less and one in
        // 9 above that. Otherwise a school gets 5 to 25 boxes, or 5 to 55 above 79.
        s[SR::LuxuryBoxCount] = e_.RandInt(0, p > 79 ? 8 : 1) == 1 ? 0 : e_.RandInt(5, p > 79 ? 55 : 25);
        s[SR::StudentSeats] = e_.RandInt(10, 100);
        s[SR::CommunityLoyalty] = std::min(100, e_.RandInt(p - 50, p + 10));
        s[SR::AlumniLoyalty] = std::min(100, e_.RandInt(p - 50, p + 10));
        s[SR::Spare] = 0;
        s[SR::SeasonTickets] = 0;
        const int age = Year() - s[SR::StadiumOpened];
        // The score a falls from 100 as the stadium ages and stops at 50 from age 50 on, so a
        // 20-year-old stadium scores 80.
        const int a = age > 49 ? 50 : 100 - age;
        // For example, economy 60, prestige 80, alumni 70, community 75 and a 80 give (60 + 400 +
        // 70 + 75 + 160) / 10 = 76, which MarketPrice prices at 92 percent of the price level.
        s[SR::TicketMarketValue] =
            (econ + 5 * p + s[SR::AlumniLoyalty] + s[SR::CommunityLoyalty] + 2 * a) / 10;
        const int base = MarketPrice(s[SR::TicketMarketValue], h, 7.5);
        s[SR::EndZonePrice] = base;
        // Each dearer section draws its percent from at least the previous section's percent, so
        // for a non-negative base the upper deck, alumni and premium sideline prices never fall in
        // that order.
        const int r1 = e_.RandInt(100, 130);
        SeatPrice(s, UpperDeck) = base * r1 / 100;
        const int r2 = e_.RandInt(r1, 160);
        SeatPrice(s, AlumniSection) = base * r2 / 100;
        SeatPrice(s, PremiumSideline) = base * e_.RandInt(r2, 190) / 100;
        SeatPrice(s, StudentSection) = s[SR::StudentSeats] == 0 ? 0 : base * e_.RandInt(20, 100) / 100;
        // With the same numbers, (80 + 2 * (60 + 70)) / 5 = 68, which MarketPrice puts at 76
        // percent of the price level; a school without boxes gets a price of 0.
        s[SR::LuxuryMarketValue] = (a + 2 * (econ + s[SR::AlumniLoyalty])) / 5;
        s[SR::LuxuryBoxPrice] =
            s[SR::LuxuryBoxCount] == 0 ? 0 : MarketPrice(s[SR::LuxuryMarketValue], h, 12.5);
        s[SR::StudentGoodwill] = std::clamp(e_.RandInt(p - 30, p + 30), 40, 90);
        s.ClearFields(SR::NewStadiumUnderWay, SR::StadiumChange);

        // With the academic-reputations option on, schools before kEliteAcademicIndex keep the
        // level already in their record, and every other case draws a new level.
        const bool draw_academics =
            c_.options[GameOptions::AcademicReputations] == 0 || index >= kEliteAcademicIndex;
        if (draw_academics)
            s[SR::AcademicLevel] = index < kEliteAcademicIndex ? e_.RandInt(18, 83) : e_.RandInt(30, 64);
        const int level = s[SR::AcademicLevel];
        // Every department starts with no second value.
        for (int d = SR::kFirstDepartmentValue; d <= SR::kLastDepartmentValue; ++d)
            s.department_second(d) = 0;
        // The three academic values follow the level and are each clamped to 0..100. Course choice
        // runs opposite to the level, so level 30 draws 55 to 85.
        s[SR::CourseChoiceLevel] = std::clamp(e_.RandInt(85 - level, 115 - level), 0, 100);
        s[SR::GradingLevel] = std::clamp(e_.RandInt(level - 17, level + 17), 0, 100);
        s[SR::AcademicStanding] = std::clamp(e_.RandInt(level - 8, level + 8), 0, 100);
        for (int k = 0; k < SR::kPrestigeDraws; ++k)
            s.prestige_draw(k) = std::clamp(e_.RandInt(p - 25, p + 25), 0, 100);
        s.ClearFields(SR::ImproperInducements, SR::Probation);
        s.ClearFields(SR::DepartmentSecondHigh, SR::ScholarshipsLeft);
        for (int k = 0; k < SR::kSeatPrices; ++k) s.reference_price(k) = 0;

        // Weaker academic schools offer fewer departments.
        int u = (100 - level) / 8;
        // For example, level 50 gives u = 6 and then 4, so 3 to 5 departments are struck. Level 90
        // gives 1 and 0 to 2, and level 10 gives 11, capped at 8, and 7 to 9. A department can be
        // drawn twice, so fewer may end up struck.
        u = u <= 2 ? 1 : (u < 11 ? u - 2 : 8);
        const int struck = e_.RandInt(u - 1, u + 1);
        for (int n = 0; n < struck; ++n) {
            const int d = e_.RandInt(30, 77);
            s.department_second(d) = -1;
            s.department_value(d) = -1;
        }
        s[SR::PhoneCallsLeft] = 10;
        const int v9 = s[SR::AlumniLoyalty];
        // For example, alumni loyalty 70 and prestige 80 give (3 + 7) * (50 / 2 + 285) = 3100
        // visit points.
        s[SR::VisitPointsLeft] = (v9 / 21 + 7) * (std::max(0, p + v9 - 100) / 2 + 285);
        s[SR::VisitInvitationsLeft] = 8;
    }

    int Prestige(int school) const { return lg_.school(school)[SR::Prestige]; }

    // How one kind of staff is handed out.
    struct HandOutRounds {
        int picks = 0;              // picks in all
        int places_per_school = 1;  // the most a school takes
        int score_lo = 0;           // each school's draw at a pick, added to its prestige
        int score_hi = 0;
        int people = 0;         // the candidates, looked at from the last
        int progress_from = 0;  // the progress bar over the picks
        int progress_to = 0;
    };

    // Picks in rounds: at each pick every school draws a score, and the best school that still
    // has a place takes the last unhired person who suits it.
    template <typename Suits, typename Hire>
    void HandOut(const HandOutRounds& rounds, Suits suits, Hire hire, std::vector<bool>& hired) {
        const auto [picks, places_per_school, score_lo, score_hi, people, progress_from, progress_to] =
            rounds;
        const int schools = Schools();
        std::vector<int> taken(static_cast<std::size_t>(schools), 0);
        for (int pick = 0; pick < picks; ++pick) {
            int best = -1, best_score = std::numeric_limits<int>::min();
            for (int s = 0; s < schools; ++s) {
                // Every school draws at every pick, whether it is full or not, so a hand-out
                // always uses picks times schools draws. Only a strictly higher score replaces
                // best, so ties go to the lower school index.
                const int score = e_.RandInt(score_lo, score_hi) + Prestige(s);
                if (taken[static_cast<std::size_t>(s)] < places_per_school && score > best_score) {
                    best_score = score;
                    best = s;
                }
            }
            if (best >= 0) {
                // When no unhired candidate suits the winning school, the pick is lost: nobody is
                // hired and the school's count does not rise.
                for (int k = people - 1; k >= 0; --k) {
                    if (hired[static_cast<std::size_t>(k)] || !suits(k, best)) continue;
                    hired[static_cast<std::size_t>(k)] = true;
                    hire(k, best);
                    ++taken[static_cast<std::size_t>(best)];
                    break;
                }
            }
            // The bar reaches progress_to on the last pick.
            progress_.Set(progress_from + (progress_to - progress_from) * (pick + 1) / std::max(1, picks));
        }
    }

    template <typename Record>
    void Employ(Record& r, int school) {
        r[Record::School] = school;
        r[Record::Employed] = 1;
    }

    void Staff() {
        // Every post from HeadCoach to SyndicateCoord starts vacant, so a school that HandOut
        // leaves without a suitable person keeps a vacant post.
        for (TeamStaffSlots& row : lg_.staff_slots)
            row.ForEachField(TeamStaffSlots::HeadCoach, TeamStaffSlots::SyndicateCoord,
                             [](int32_t& post) { post = TeamStaffSlots::kVacant; });
        // A head coach is generated for every row of the head-coach table, including the rows
        // loaded from the file.
        for (int i = 0; i < regular_ + 2 * kEliteSchools; ++i) GenerateHeadCoach(e_, names_, i);
        progress_.Set(42);

        const int schools = Schools();
        lg_.scouts.assign(kNewLeagueScouts, {});
        for (int i = 0; i < kNewLeagueScouts; ++i) GenerateScout(e_, names_, i);
        progress_.Set(44);
        std::vector<bool> hired(kNewLeagueScouts, false);
        // Each school may take up to kRegions scouts over kRegions picks per school, and each
        // hired scout fills the school's scout post named by its RegionPost.
        HandOut(
            {.picks = kRegions * schools,
             .places_per_school = kRegions,
             .score_lo = 1,
             .score_hi = 35,
             .people = kNewLeagueScouts,
             .progress_from = 44,
             .progress_to = 72},
            [&](int k, int s) { return ScoutHiringScore(lg_, k, s) >= 0; },
            [&](int k, int s) {
                ScoutRecord& scout = At(lg_.scouts, k);
                Employ(scout, s);
                At(lg_.staff_slots, s).scout(scout[ScoutRecord::RegionPost]) = k;
            },
            hired);

        lg_.offensive_coords.assign(kNewLeagueCoordinators, {});
        for (int i = 0; i < kNewLeagueCoordinators; ++i) GenerateOffensiveCoordinator(e_, names_, i);
        // The hired list is reset for each kind of staff. Each coordinator hand-out gives every
        // school one pick and one place, with a score of prestige plus 0 up to that kind's
        // maximum.
        hired.assign(kNewLeagueCoordinators, false);
        HandOut(
            {.picks = schools,
             .score_hi = 22,
             .people = kNewLeagueCoordinators,
             .progress_from = 72,
             .progress_to = 76},
            [&](int k, int) { return OffensiveCoordinatorScore(At(lg_.offensive_coords, k)) >= 0; },
            [&](int k, int s) {
                Employ(At(lg_.offensive_coords, k), s);
                At(lg_.staff_slots, s)[TeamStaffSlots::OffensiveCoord] = k;
            },
            hired);

        lg_.defensive_coords.assign(kNewLeagueCoordinators, {});
        for (int i = 0; i < kNewLeagueCoordinators; ++i) GenerateDefensiveCoordinator(e_, names_, i);
        hired.assign(kNewLeagueCoordinators, false);
        HandOut(
            {.picks = schools,
             .score_hi = 20,
             .people = kNewLeagueCoordinators,
             .progress_from = 76,
             .progress_to = 80},
            [&](int k, int) { return DefensiveCoordinatorScore(At(lg_.defensive_coords, k)) >= 0; },
            [&](int k, int s) {
                Employ(At(lg_.defensive_coords, k), s);
                At(lg_.staff_slots, s)[TeamStaffSlots::DefensiveCoord] = k;
            },
            hired);

        lg_.syndicate_coords.assign(kNewLeagueCoordinators, {});
        for (int i = 0; i < kNewLeagueCoordinators; ++i) GenerateSyndicateCoordinator(e_, names_, i);
        hired.assign(kNewLeagueCoordinators, false);
        HandOut(
            {.picks = schools,
             .score_hi = 33,
             .people = kNewLeagueCoordinators,
             .progress_from = 80,
             .progress_to = 82},
            [&](int k, int) {
                const auto& sc = At(lg_.syndicate_coords, k);
                using SC = SyndicateCoordRecord;
                // A syndicate coordinator suits any school when its three ratings sum to zero or
                // more.
                return sc[SC::Ratings] + sc[SC::Investigation] + sc[SC::SolicitDonations] >= 0;
            },
            [&](int k, int s) {
                Employ(At(lg_.syndicate_coords, k), s);
                At(lg_.staff_slots, s)[TeamStaffSlots::SyndicateCoord] = k;
            },
            hired);
    }

    int DrawPlayingLevel(int kind) {
        struct Draw {
            int odds, cut;
        };
        // Kind 2 has a one in 3 chance of a level from 50 to 100 and otherwise draws 0 to 50. Kind
        // 1 has one in 5 for 60 to 100, and kind 0 one in 9 for 70 to 100.
        static constexpr std::array<Draw, 3> kByKind = {{{8, 70}, {4, 60}, {2, 50}}};
        const Draw d = kByKind[static_cast<std::size_t>(kind)];
        return e_.RandInt(0, d.odds) == 1 ? e_.RandInt(d.cut, 100) : e_.RandInt(0, d.cut);
    }

    void HighSchools() {
        lg_.high_schools.clear();
        const auto& states = lg_.fixed.states;
        for (std::size_t st = 0; st < states.size(); ++st) {
            // Within each state, first-band towns give kind 2 high schools, then the second band
            // gives kind 1 and the third band kind 0. The state is stored as its 0-based index.
            const std::array<std::pair<int, int>, 3> bands = {{{2, states[st][StateRecord::CityBand1Count]},
                                                               {1, states[st][StateRecord::CityBand2Count]},
                                                               {0, states[st][StateRecord::CityBand3Count]}}};
            for (const auto& [kind, count] : bands) {
                for (int n = 0; n < count; ++n) {
                    HighSchoolRecord hs;
                    hs[HighSchoolRecord::State] = static_cast<int>(st);
                    hs[HighSchoolRecord::Region] = states[st][StateRecord::Region];
                    hs[HighSchoolRecord::Kind] = kind;
                    hs[HighSchoolRecord::PlayingLevel] = DrawPlayingLevel(kind);
                    hs[HighSchoolRecord::AcademicPreparation] = e_.RandInt(0, 100);
                    hs[HighSchoolRecord::Strength] = 0;
                    lg_.high_schools.push_back(hs);
                }
            }
        }
        // Locations pair with high schools by position, and any high school past the file's list
        // keeps the default coordinates.
        const std::size_t located = std::min(lg_.high_schools.size(), f_.high_school_locations.size());
        for (std::size_t k = 0; k < located; ++k) {
            lg_.high_schools[k][HighSchoolRecord::Latitude] = f_.high_school_locations[k][0];
            lg_.high_schools[k][HighSchoolRecord::Longitude] = f_.high_school_locations[k][1];
        }
    }

    void EmptyTables() {
        const auto n = static_cast<std::size_t>(Schools());
        // Every per-school table is sized to the league's schools, with two players-of-the-week
        // rows per school. ComputerTeams and UserTeam index team_plans by school, so it has to be
        // sized here first.
        lg_.team_histories.assign(n, {});
        lg_.players_of_week.assign(2 * n, {});
        lg_.season_history.assign(1, {});
        lg_.season_history[0][SeasonHistoryRecord::UserSchool] = lg_.header[H::UserSchool];
        lg_.awards_history.assign(1, {});
        lg_.hall_of_fame.clear();
        lg_.player_seasons.clear();
        lg_.team_plans.assign(n, {});
        lg_.recruits.assign(RecruitRecord::kTableSize, {});
    }

    void Schedule() {
        const auto n = static_cast<std::size_t>(Schools());
        // Entries run school by school, kWeeksPerSeason to a school, so k % kWeeksPerSeason is the
        // week. Only weeks 0 to 14 of rows the file holds are copied, and every later week and
        // every row past the file is an open week.
        lg_.schedule.assign(n * kWeeksPerSeason, {});
        for (std::size_t k = 0; k < lg_.schedule.size(); ++k) {
            ScheduleEntry& e = lg_.schedule[k];
            const bool from_file = k < f_.schedule.size() && static_cast<int>(k % kWeeksPerSeason) < 15;
            for (ScheduleEntry::Field field :
                 {ScheduleEntry::Site, ScheduleEntry::ConferenceGame, ScheduleEntry::Opponent})
                e[field] = from_file ? f_.schedule[k][field] : kOpenWeek;
        }
    }

    int RegionOfSchool(int school) const {
        const int city = lg_.school(school)[SR::HomeCity];
        // Returns region 0 for a school with no valid home city.
        if (city < 1 || static_cast<std::size_t>(city) > lg_.fixed.cities.size()) return 0;
        return lg_.fixed.city(city - 1)[CityRecord::Region];
    }

    // The computer's steps for every school, in this order; a school plans with the
    // formations of the schools before it set and those after it not yet.
    void ComputerTeams() {
        const int schools = Schools();
        for (int s = 0; s < schools; ++s) {
            // default_region is set before the engine's steps run for this school.
            e_.default_region = RegionOfSchool(s);
            e_.FillRosterNeeds(s);
            e_.SetOffenseTendencies(s);
            const int oc = At(lg_.staff_slots, s)[TeamStaffSlots::OffensiveCoord];
            // Only a post that names a row of the coordinator table is written through. That
            // coordinator takes the plan's primary offense as a formation held for 5 years, before
            // RecommendGamePlan runs.
            if (oc >= 0 && static_cast<std::size_t>(oc) < lg_.offensive_coords.size()) {
                At(lg_.offensive_coords, oc)[OffensiveCoordRecord::Formation] =
                    At(lg_.team_plans, s)[TeamPlanRecord::PrimaryOffense];
                At(lg_.offensive_coords, oc)[OffensiveCoordRecord::YearsWithFormation] = 5;
            }
            e_.RecommendGamePlan(s);
            e_.SetDefensePlan(s);
            e_.AutoRedshirt(s);
            e_.SetComputerTeamSettings(s);
            e_.AutoDepthChart(s);
            e_.CountScholarshipsEx(s);
            // The computer's steps fill the bar from 880 to 940.
            progress_.Set(880 + 60 * (s + 1) / schools);
        }
    }

    // Every recruit weighs the schools before the first week of recruiting.
    void RecruitInterest() {
        // Schools are ranked once, before any recruit weighs them.
        e_.RankSchools();
        // Nothing the interest depends on changes in this loop: let the rules keep distances,
        // classmates and interest for the whole run.
        const CLeagueEngine::RecruitingPass pass(e_);
        const int count = static_cast<int>(lg_.recruits.size());
        for (int i = 0; i < count; ++i) {
            e_.RecruitSchoolInterest(i);
            e_.RankSchoolsForRecruit(i);
            // The bar reaches 1000 on the last recruit, and an empty table leaves it at 942.
            progress_.Set(942 + 58 * (i + 1) / count);
        }
    }

    void UserTeam() {
        // When the assistants decide, the user's school keeps whatever ComputerTeams set.
        if (lg_.header[H::AssistantsDecide] != 0) return;
        const int user = lg_.header[H::UserSchool];
        At(lg_.team_plans, user)[TeamPlanRecord::PracticeShare] = 17;
        static constexpr std::array<int, 4> kSplit = {20, 20, 20, 23};
        for (PlayerRecord& p : lg_.players)
            if (p[PlayerRecord::School] == user)
                for (int k = 0; k < PlayerRecord::kTimeShares; ++k)
                    p.time_share(k) = kSplit[static_cast<std::size_t>(k)];
    }

    const NewGameChoices& c_;
    const NewLeagueFiles& f_;
    const FixedTables& fixed_;
    CLeagueEngine& e_;
    League& lg_;
    NameSource& names_;
    Progress& progress_;
    // The number of schools in the shipped file; the elite schools follow at these indexes.
    int regular_;
};

}  // namespace

std::string CoachFullName(const std::string& first, const std::string& last) {
    // An empty first name gives the last name alone, with no leading space.
    return first.empty() ? last : first + " " + last;
}

int EliteRival(int k) {
    // Pairs 1 with 7, 2 with 6, 3 with 5 and 4 with 8, each the other's partner. Because k is
    // clamped into 1..kEliteSchools, entry 0 is never read.
    static constexpr std::array<int, 9> kPartner = {0, 7, 6, 5, 8, 3, 2, 1, 4};
    return kPartner[static_cast<std::size_t>(std::clamp(k, 1, kEliteSchools))];
}

int MarketPrice(int v, int h, double slope) {
    // There are three bands, as percents of h. Below 40 the price is a flat 19. From 40 to 79 it
    // is 2 * (v - 30), so 40 gives 20 and 79 gives 98. From 80 it is 100 + floor(slope * (100 -
    // v)), so with slope 7.5, v = 80 gives 250 and v = 100 gives 100.
    if (v < 40) return h * 19 / 100;
    if (v < 80) return (v - 30) * 2 * h / 100;
    return (100 + static_cast<int>(std::floor(slope * (100 - v)))) * h / 100;
}

void BuildNewLeague(const NewGameChoices& choices, const NewLeagueFiles& files, const FixedTables& fixed,
                    CLeagueEngine& engine, NameSource& names, Progress& progress) {
    // A Builder is made for this one build and is dropped once Run returns.
    Builder(choices, files, fixed, engine, names, progress).Run();
}

}  // namespace elm
