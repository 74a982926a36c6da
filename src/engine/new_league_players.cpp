/*
 * Fills a range of player slots with a new college population in four passes that must run in
 * order. Each player is first made with name, body, talent-drawn ratings and a potential overall,
 * then given a class, birth year, partner, redshirt and development, which yield his current
 * overall. The players left without a school are then dealt out one place at a time by a lottery
 * that favours prestige, each draw filling one open place with the best-scoring player of a random
 * open position. Last, each school's top-scored players get scholarships, with progress advancing
 * from 180 to 880 across the passes.
 */
#include "engine/new_league_players.h"

#include <algorithm>
#include <cmath>
#include <numeric>

#include "engine/new_league_people.h"
#include "engine/rated_attribute.h"

namespace elm {

namespace {

using PR = PlayerRecord;

// Passed with a draw from 0..1000 to TalentFromBands, which turns it into the talent handed to
// DrawTalentValues.
constexpr std::array<TalentBand, 10> kTalentBands = {{
    {36, 250, 0.63},
    {74, 226, 0.5},
    {114, 206, 0.3},
    {164, 191, 0.43},
    {239, 163, 0.29},
    {334, 135, 0.23},
    {454, 108, 0.17},
    {604, 83, 0.13},
    {754, 63, 0.11},
    {874, 50, 0.4},
}};

// Redshirt base chance by rating group 1..6; index 0 is never read because GiveClass clamps the
// group first.
constexpr std::array<int, 7> kRedshirtBase = {0, 12, -1, -8, 12, 3, 3};

// Inclusive bounds for one RandInt draw; row 0 and column 0 of the table below stay unread because
// group and years are both clamped before indexing.
struct Range {
    int lo, hi;
};
// Development-rate ranges by rating group, then by years of eligibility left 1..4.
constexpr std::array<std::array<Range, 5>, 7> kDevelopmentRates = {{
    {},
    {{{}, {50, 130}, {45, 110}, {20, 60}, {0, 20}}},
    {{{}, {60, 140}, {45, 115}, {20, 70}, {0, 30}}},
    {{{}, {65, 145}, {45, 120}, {25, 75}, {0, 35}}},
    {{{}, {62, 130}, {42, 115}, {20, 65}, {0, 25}}},
    {{{}, {64, 135}, {48, 110}, {24, 72}, {0, 28}}},
    {{{}, {80, 150}, {60, 120}, {30, 80}, {0, 50}}},
}};

// The attribute whose development starts at none; the fully developed ones start complete.
constexpr int kUndeveloped = LateHeroics;

class PlayerGenerator {
public:
    PlayerGenerator(CLeagueEngine& e, NameSource& names, int first, int last, Progress* progress)
        : e_(e),
          lg_(e.league()),
          names_(names),
          first_(first),
          last_(last),
          progress_(progress),
          year_(lg_.header[CLeagueHeader::Year]) {}

    // GiveClasses reads the potential overall MakePlayers stores, FillRosters pools only players
    // MakePlayers left at kNoSchool, and MarkScholarships reads the school, class and current
    // overall set by the passes before it; the id notice comes once, after every id is issued.
    void Run() {
        MakePlayers();
        GiveClasses();
        FillRosters();
        MarkScholarships();
        lg_.PlayerIdsChanged();
    }

private:
    void Report(int position) {
        if (progress_ != nullptr) progress_->Set(position);
    }
    // Divisor for progress; at least 1 so a single-slot range does not divide by zero.
    int Range() const { return std::max(1, last_ - first_); }

    void MakePlayers() {
        // Positions are dealt in blocks, position 1 first, each kPlayerGenerationQuota[position]
        // times the multiplier long; the quota sums to 137, so ceil(count / 137) gives enough
        // places. E.g. 138 slots: multiplier 2, positions 1..7 take whole blocks of 16, 20, 14,
        // 16, 26, 12 and 18, position 8 the last 16 slots, positions 9 to 16 none.
        const int multiplier = (last_ - first_) / 137 + 1;
        int position = 1;
        int left_in_block = kPlayerGenerationQuota[1] * multiplier;
        for (int i = first_; i <= last_; ++i) {
            // Once the last position is reached the block no longer advances, so any further slots
            // keep that position.
            while (left_in_block == 0 && position < kPositionCount)
                left_in_block = kPlayerGenerationQuota[static_cast<std::size_t>(++position)] * multiplier;
            if (left_in_block > 0) --left_in_block;
            MakePlayer(lg_.player(i), position);
            lg_.PlayerSchoolChanged(i);
            // Progress runs from 180 to 260 over this pass.
            Report(180 + 80 * (i - first_) / Range());
        }
    }

    void MakePlayer(PR& p, int position) {
        // Clear first, so fields not set below keep what Clear leaves.
        p.Clear();
        // The header counter is advanced with each id, so slots get consecutive ids in slot order.
        p[PR::Id] = lg_.header[CLeagueHeader::PlayerIdCounter]++;
        p[PR::LastName] = names_.LastNameId(e_);
        p[PR::FirstName] = names_.FirstNameId(e_, position, year_);
        p[PR::Position] = position;
        p[PR::RatingGroup] = RatingGroupOf(position);
        const Body body = DrawBody(e_, position);
        p[PR::Weight] = body.weight;
        p[PR::Height] = body.height;
        // kNoSchool is what makes the player a candidate for the roster lottery.
        p[PR::School] = kNoSchool;
        p[PR::InjuryCount] = e_.RandInt(0, 5);
        p[PR::RecoveryPace] = e_.RandInt(5, 25);

        const int talent = TalentFromBands(e_, e_.RandInt(0, 1000), kTalentBands.data(),
                                           static_cast<int>(kTalentBands.size()));
        const auto values = DrawTalentValues(e_, talent, ValuesDrawn(p[PR::RatingGroup]));
        // Endurance has its own field; each other placed attribute k is stored as a potential.
        PlaceRatingValues(e_, position, values, [&](int k, int v) {
            if (k == Endurance)
                p[PR::Endurance] = v;
            else
                p.potential(k) = v;
        });

        for (PR::Field f : {PR::DraftDraw, PR::EstimateDraw, PR::TransferDrawA, PR::TransferDrawB})
            p[f] = e_.RandInt(0, 199);
        p[PR::Intelligence] = e_.RandInt(0, 99);
        p[PR::Aspiration] = e_.RandInt(0, 99);
        p[PR::RecruitStateRank] = -1;
        for (int n = 0; n < PR::kEarlierSeasons; ++n) p.earlier_season(n) = -1;
        p[PR::Major] = ChooseMajor(e_, p[PR::Intelligence], p[PR::Aspiration]);
        p[PR::RecruitPositionRank] = -1;
        p[PR::RecruitNationalRank] = -1;
        p[PR::Attitude] = e_.RandInt(0, 49);
        p[PR::Popularity] = e_.RandInt(10, 79);
        p[PR::ConductRisk] = e_.RandInt(0, 99);
        // Computed last because it reads the values set above; GiveClass uses it for class and
        // redshirt, and the roster lottery to value candidates.
        p[PR::PotentialOverall] = CLeagueEngine::OverallRatingOf(p, 1);
    }

    void GiveClasses() {
        for (int i = first_; i <= last_; ++i) {
            GiveClass(lg_.player(i));
            Report(260 + 120 * (i - first_) / Range());
        }
    }

    // Class 1..4 from a draw of 0..999 and three cuts: above potential 50 the shares are 22.2%,
    // 22.2%, 21.8% and 33.8%, otherwise 38%, 26%, 19% and 17%. E.g. potential 60 and r = 500 pass
    // 222 and 444 but not 662, giving class 3.
    int DrawClass(int potential) {
        const int r = e_.RandInt(0, 999);
        const std::array<int, 3> cuts =
            potential > 50 ? std::array<int, 3>{222, 444, 662} : std::array<int, 3>{380, 640, 830};
        int cls = 1;
        while (cls <= 3 && r >= cuts[static_cast<std::size_t>(cls - 1)]) ++cls;
        return cls;
    }

    // Age over 201 equal draws: 17 once, 18 126 times, 19 56, 20 16, 21 once and 22 once (a =
    // 200).
    int DrawCollegeAge() {
        const int a = e_.RandInt(0, 200);
        if (a == 0) return 17;
        if (a <= 126) return 18;
        if (a <= 182) return 19;
        if (a <= 198) return 20;
        return a == 199 ? 21 : 22;
    }

    // A percent chance compared with a 0..99 draw, so 100 or more always redshirts and 0 or less
    // never does. E.g. group 1, class 2, potential 100: 12 + 62 + 7 - 20 = 61; group 6, class 3,
    // potential 130: 3 + 62 - 3 - 20 - 10 - 12 = 20. Groups 4 and 5 ignore potential.
    static int RedshirtChance(int group, int cls, int potential) {
        if (cls == 1) return 0;
        static constexpr std::array<int, 5> kByClass = {0, 0, 7, -3, -4};
        int c = kRedshirtBase[static_cast<std::size_t>(group)] + 62 + kByClass[static_cast<std::size_t>(cls)];
        if (group != 4 && group != 5) {
            c += potential > 50 ? -20 : 30;
            if (potential > 125) c -= 10;
            if (potential > 79 && (group == 3 || group == 6)) c -= 12;
        }
        return c;
    }

    void GiveClass(PR& p) {
        const int potential = p[PR::PotentialOverall];
        // Clamped so the group indexes the 1..6 rows of kRedshirtBase and kDevelopmentRates.
        const int group = std::clamp(static_cast<int>(p[PR::RatingGroup]), 1, 6);
        const int cls = DrawClass(potential);
        p[PR::Class] = cls;
        // Counts back the class years and then the college age.
        p[PR::BirthYear] = year_ - cls - DrawCollegeAge();
        const int chance = RedshirtChance(group, cls, potential);

        // Partner chance in percent for classes 1..4; a partner also raises attitude by 35..50.
        static constexpr std::array<int, 5> kPartnerChance = {0, 20, 40, 55, 70};
        p[PR::Partner] = 0;
        if (e_.RandInt(0, 99) < kPartnerChance[static_cast<std::size_t>(cls)]) {
            p[PR::Attitude] += e_.RandInt(35, 50);
            p[PR::Partner] = names_.NameIdInGroup(e_, p[PR::FirstName] > 3000 ? 1 : 0);
        }

        // Eligibility starts at 4, 3, 2 or 1 for classes 1 to 4; a redshirt adds a year, so class
        // 2 can reach 4 and class 4 reach 2.
        p[PR::EligibilityLeft] = 5 - cls;
        p[PR::RedshirtUsed] = 0;
        if (cls > 1 && e_.RandInt(0, 99) < chance) {
            p[PR::RedshirtUsed] = 1;
            p[PR::EligibilityLeft] += 1;
        }
        // Clamped to 1..4 for the table column; the ranges reach 150, so both draws are capped at
        // 100.
        const int years = std::clamp(static_cast<int>(p[PR::EligibilityLeft]), 1, 4);
        const auto& rate =
            kDevelopmentRates[static_cast<std::size_t>(group)][static_cast<std::size_t>(years)];
        p[PR::DevelopmentRate1] = std::min(e_.RandInt(rate.lo, rate.hi), 100);
        p[PR::DevelopmentRate2] = std::min(e_.RandInt(rate.lo, rate.hi), 100);

        // Each partly developed attribute is drawn from d - 15 to d + 25 around rate 1 and clamped
        // to 0..100; e.g. d = 90 gives 75..115, every draw above 100 landing on 100.
        const int d = p[PR::DevelopmentRate1];
        for (int k = 1; k <= kDevelopedAttributes; ++k) {
            if (IsFullyDeveloped(k))
                p.development(k) = 100;
            else if (k == kUndeveloped)
                p.development(k) = 0;
            else
                p.development(k) = std::clamp(e_.RandInt(d - 15, d + 25), 0, 100);
        }
        // Computed with argument 0 once the development values it reads are set.
        p[PR::CurrentOverall] = CLeagueEngine::OverallRatingOf(p, 0);
    }

    // ---- rosters ----------------------------------------------------------------------

    void FillRosters() {
        // Each school starts with the per-position quotas (64 places) plus ExtraPlayers(prestige)
        // more, each extra on a different random position. One lottery draw is made per place;
        // each draw fills or closes exactly one place, so that count suffices, and the loop ends
        // early when no place is open.
        const int schools = lg_.num_schools();
        open_.assign(static_cast<std::size_t>(schools), {});
        open_total_.assign(static_cast<std::size_t>(schools), 0);
        weights_.assign(static_cast<std::size_t>(schools), 0);
        int places = 0;
        for (int s = 0; s < schools; ++s) {
            auto& open = open_[static_cast<std::size_t>(s)];
            std::copy(kRosterQuotaPerSchool.begin(), kRosterQuotaPerSchool.end(), open.begin());
            const int extra = ExtraPlayers(Prestige(s));
            // Keeps extras on distinct positions; at most 16 extras over 16 positions, so the
            // redraw always finds a free one.
            std::array<bool, 17> taken{};
            for (int n = 0; n < extra; ++n) {
                int pos = e_.RandInt(1, 16);
                while (taken[static_cast<std::size_t>(pos)]) pos = e_.RandInt(1, 16);
                taken[static_cast<std::size_t>(pos)] = true;
                ++open[static_cast<std::size_t>(pos)];
            }
            open_total_[static_cast<std::size_t>(s)] = std::accumulate(open.begin(), open.end(), 0);
            places += open_total_[static_cast<std::size_t>(s)];
            Report(380 + 20 * s / std::max(1, schools));
        }
        unattached_.assign(17, {});
        for (int i = first_; i <= last_; ++i) {
            const PR& p = lg_.player(i);
            // Players of unknown position are never pooled and stay schoolless.
            if (p[PR::School] == kNoSchool && p[PR::Position] >= 1 && p[PR::Position] <= kPositionCount)
                unattached_[static_cast<std::size_t>(p[PR::Position])].push_back(MakeCandidate(i));
        }
        for (int draw = 0; draw < places; ++draw) {
            const int school = DrawSchool();
            if (school < 0) break;
            FillPlace(school);
            Report(400 + 460 * draw / std::max(1, places));
        }
    }

    int Prestige(int s) const { return lg_.school(s)[SchoolRecord::Prestige]; }
    int OpenPlaces(int s) const { return open_total_[static_cast<std::size_t>(s)]; }

    // Weighs each school with open places by LotteryWeight against the best prestige among them
    // and draws 1..total over the running sum; -1 when no place is open or every weight is 0.
    // Zero-weight schools are passed over even when the running sum already reaches r.
    int DrawSchool() {
        const int schools = static_cast<int>(open_.size());
        int best = -1000000;
        for (int s = 0; s < schools; ++s)
            if (OpenPlaces(s) > 0) best = std::max(best, Prestige(s));
        if (best == -1000000) return -1;
        auto& weights = weights_;
        int total = 0;
        for (int s = 0; s < schools; ++s) {
            weights[static_cast<std::size_t>(s)] = OpenPlaces(s) == 0 ? 0 : LotteryWeight(Prestige(s), best);
            total += weights[static_cast<std::size_t>(s)];
        }
        if (total <= 0) return -1;
        const int r = e_.RandInt(1, total);
        int running = 0;
        for (int s = 0; s < schools; ++s) {
            running += weights[static_cast<std::size_t>(s)];
            if (weights[static_cast<std::size_t>(s)] > 0 && running >= r) return s;
        }
        return -1;
    }

    // What the roster lottery needs of an unattached player, kept together so that a pick
    // does not walk the whole player records.
    struct Candidate {
        int index;
        int department;  // of his major; 0 for a general course, which every school offers
        int aptitude;    // (aptitude 1 + aptitude 2) / 20
        int value;       // potential overall + a little chance
    };

    // A major counts as a department only past the general courses and when major + 16 lies in
    // 30..77; value adds 0..16 from TransferDrawB.
    Candidate MakeCandidate(int i) {
        const PR& p = lg_.player(i);
        const int major = p[PR::Major];
        const int department = major + 16;
        const bool special = major > CourseRecord::kGeneralCourses && department >= 30 && department <= 77;
        return {i, special ? department : 0, (p[PR::Intelligence] + p[PR::Aspiration]) / 20,
                p[PR::PotentialOverall] + p[PR::TransferDrawB] % 17};
    }

    // -1 when the school lacks the department; otherwise value scaled by 100 + fit percent. At
    // academic level 80, m = 10 and aptitude 9 give fit -1, 99%; at level 20, m = -10 and aptitude
    // 2 give fit 18, 118%. Low-level schools thus favour low aptitude, high-level schools high
    // aptitude.
    static int Score(const Candidate& c, const SchoolRecord& school) {
        if (c.department != 0 && school.department_value(c.department) == -1) return -1;
        const int m = (school[SchoolRecord::AcademicLevel] - 50) / 3;
        const int fit = m <= 0 ? 10 - c.aptitude - m : c.aptitude - m;
        return (fit + 100) * c.value / 100;
    }

    void FillPlace(int school) {
        auto& open = open_[static_cast<std::size_t>(school)];
        // DrawSchool only returns schools with an open place; without one this redraw would never
        // end.
        int pos = e_.RandInt(1, 16);
        while (open[static_cast<std::size_t>(pos)] == 0) pos = e_.RandInt(1, 16);
        auto& pool = unattached_[static_cast<std::size_t>(pos)];
        const SchoolRecord& sr = lg_.school(school);
        // Starting below -1 lets a candidate whose department is missing still be taken when no
        // one else is; ties keep the earlier pool entry, the lower slot.
        int best_score = -999;
        auto best = pool.end();
        for (auto it = pool.begin(); it != pool.end(); ++it) {
            const int score = Score(*it, sr);
            if (score > best_score) {
                best_score = score;
                best = it;
            }
        }
        if (best == pool.end()) {
            // Nobody of that position is left: the place cannot be filled, so it closes
            // rather than drawing the school again for it.
            --open[static_cast<std::size_t>(pos)];
            --open_total_[static_cast<std::size_t>(school)];
            return;
        }
        const int index = best->index;
        pool.erase(best);
        --open[static_cast<std::size_t>(pos)];
        --open_total_[static_cast<std::size_t>(school)];
        JoinSchool(index, school);
    }

    // State of the school's 1-based home city, 0 when the city is out of range.
    int SchoolState(const SchoolRecord& sr) const {
        const int city = sr[SchoolRecord::HomeCity];
        const auto& cities = lg_.fixed.cities;
        if (city < 1 || static_cast<std::size_t>(city) > cities.size()) return 0;
        return lg_.fixed.city(city - 1)[CityRecord::State];
    }

    int DrawHomeState(const SchoolRecord& sr) {
        const int own = SchoolState(sr);
        const auto& states = lg_.fixed.states;
        const bool known = own >= 1 && static_cast<std::size_t>(own) <= states.size();
        const StateRecord st = known ? lg_.fixed.state(own - 1) : StateRecord{};
        const int prestige = sr[SchoolRecord::Prestige];
        // With UserStateShare * (prestige + 20) / 100 percent the player comes from the school's
        // own state.
        if (e_.RandInt(0, 99) < st[StateRecord::UserStateShare] * (prestige + 20) / 100) return own;
        // Otherwise he stays in the school's region with 100 - min(prestige - 45, 52) percent:
        // always at prestige 45 or less, 70% at 75, 48% at 97 and up; a draw with no weight falls
        // back to the own state.
        const bool inside = e_.RandInt(0, 99) >= std::min(prestige - 45, 52);
        const int state = DrawStateByWeight(e_, lg_.fixed.states, inside, st[StateRecord::Region]);
        return state > 0 ? state : own;
    }

    void JoinSchool(int index, int school) {
        PR& p = lg_.player(index);
        const SchoolRecord& sr = lg_.school(school);
        p[PR::School] = school;
        lg_.PlayerSchoolChanged(index);
        p[PR::SeasonSchool] = school;
        p[PR::SeasonYear] = year_;
        const int state = DrawHomeState(sr);
        p[PR::HighSchool] = state > 0 ? e_.RandomCityInState(state) : 0;
        p[PR::Uniform] = e_.ChooseUniformNumber(p[PR::Position], school);
        const int mean = BodyOf(p[PR::Position]).mean_weight;
        // A player far from grown gains up to a ninth of his position's mean weight: current
        // overall 80 and rate 30 give grown = 40 * 60 / 100 = 24, so he gains 76% of mean / 9.
        const int grown =
            std::min(p[PR::CurrentOverall] / 2, 100) * std::min(2 * p[PR::DevelopmentRate1], 100) / 100;
        p[PR::Weight] += mean / 9 * (100 - grown) / 100;
    }

    // ---- scholarships -----------------------------------------------------------------

    void MarkScholarships() {
        // Each school's roster (its first 200 players of the range, in slot order) is scored on
        // potential + 8 * class + current overall, jittered by ±25, and the top
        // kMaxScholarshipPlayers are marked; equal scores keep slot order.
        const int schools = lg_.num_schools();
        std::vector<std::vector<int>> rosters(static_cast<std::size_t>(schools));
        for (int i = first_; i <= last_; ++i) {
            const int s = lg_.player(i)[PR::School];
            if (s >= 0 && s < schools && rosters[static_cast<std::size_t>(s)].size() < 200)
                rosters[static_cast<std::size_t>(s)].push_back(i);
        }
        for (int s = 0; s < schools; ++s) {
            const auto& roster = rosters[static_cast<std::size_t>(s)];
            std::vector<std::pair<int, int>> scored;  // (score, player)
            for (int i : roster) {
                const PR& p = lg_.player(i);
                const int base = p[PR::PotentialOverall] + 8 * p[PR::Class] + p[PR::CurrentOverall];
                scored.emplace_back(e_.RandInt(base - 25, base + 25), i);
            }
            std::stable_sort(scored.begin(), scored.end(),
                             [](const auto& a, const auto& b) { return a.first > b.first; });
            const std::size_t n = std::min<std::size_t>(scored.size(), kMaxScholarshipPlayers);
            for (std::size_t k = 0; k < n; ++k) lg_.player(scored[k].second)[PR::Scholarship] = 1;
            Report(860 + 20 * s / std::max(1, schools));
        }
    }

    CLeagueEngine& e_;
    League& lg_;
    NameSource& names_;
    int first_, last_;
    Progress* progress_;
    int year_;
    // Open places per school and position 1..16; open_total_ is their sum, lowered together with
    // them on every fill or close.
    std::vector<std::array<int, 17>> open_;
    std::vector<int> open_total_;
    // Scratch weights reused by each DrawSchool call.
    std::vector<int> weights_;
    // Schoolless candidates by position in slot order; each pick erases its player.
    std::vector<std::vector<Candidate>> unattached_;
};

}  // namespace

// Floor of (prestige - 55) * 5 / 14, rounding down for negatives too, clamped to 1..16: prestige
// 58 and below give 1, 90 gives 175 / 14 = 12, 100 and above give 16.
int ExtraPlayers(int prestige) {
    const int x = (prestige - 55) * 5;
    const int n = x >= 0 ? x / 14 : -((-x + 13) / 14);
    return std::clamp(n, 1, 16);
}

int DrawStateByWeight(CLeagueEngine& engine, const std::vector<StateRecord>& states, bool inside,
                      int region) {
    // A state counts when its region matches and inside is true, or differs and inside is false;
    // negative weights count as 0, and the result is the 1-based index.
    auto counts = [&](const StateRecord& st) { return (st[StateRecord::Region] == region) == inside; };
    int total = 0;
    for (const StateRecord& st : states)
        if (counts(st)) total += std::max(0, static_cast<int>(st[StateRecord::HomeStateWeight]));
    if (total <= 0) return 0;
    // Drawn from 1, as every weighted draw of the build is: a draw from 0 would give the first
    // state one chance too many and could land on a state that carries no weight.
    const int r = engine.RandInt(1, total);
    int running = 0;
    for (std::size_t k = 0; k < states.size(); ++k) {
        if (!counts(states[k])) continue;
        running += std::max(0, static_cast<int>(states[k][StateRecord::HomeStateWeight]));
        if (running >= r) return static_cast<int>(k) + 1;
    }
    return 0;
}

// Zero when p is 22 or more below s. Up to prestige 74 the weight rises 22 per point above s - 22;
// above 74 it is 22(p - s) + 709, with 525 more above 89. With s = 95: p = 73 gets 0, 74 gets 22,
// 80 gets 379 and 95 gets 1234.
int LotteryWeight(int p, int s) {
    if (p <= s - 22) return 0;
    int w = p > 74 ? 22 * p - 22 * s + 709 : (p - s + 22) * 22;
    if (p > 89) w += 525;
    return w;
}

void GenerateCollegePlayers(CLeagueEngine& engine, NameSource& names, int first, int last,
                            Progress* progress) {
    // An empty or negative range does nothing; a table too short for last is grown to hold it.
    if (first > last || first < 0) return;
    if (static_cast<std::size_t>(last) >= engine.league().players.size())
        engine.league().players.resize(static_cast<std::size_t>(last) + 1);
    PlayerGenerator(engine, names, first, last, progress).Run();
}

}  // namespace elm
