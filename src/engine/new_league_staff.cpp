/*
 * Builds new staff people and scores candidates for hiring. Each generator rewrites one record of
 * its table with random names, an age and ratings; scouts and coordinators share the head written
 * by NewPersonHead, then draw their ratings and, when younger than 50, lose part of one skill. The
 * head coach keeps his three style ints across the rewrite. The score functions only read the
 * league; the scout and offensive fit scores also weigh the hiring school's vacant posts and
 * primary offence.
 */
#include "engine/new_league_staff.h"

#include <algorithm>
#include <array>

namespace elm {

namespace {

// Passed to FirstNameId as the year for every staff first name.
constexpr int kStaffYear = 2000;
constexpr int kStaffNameKind = 1;
constexpr int kSyndicateNameKind = 17;

template <typename Record>
Record& At(std::vector<Record>& table, int i) {
    // The index must lie inside the table: vector's operator[] does not check it.
    return table[static_cast<std::size_t>(i)];
}

// Names, an unattached school and the age: the head every coordinator and scout shares.
template <typename Record>
void NewPersonHead(CLeagueEngine& e, NameSource& names, Record& r, int name_kind, int age_lo, int age_hi) {
    // Fields not set below keep whatever Clear() leaves in them.
    r.Clear();
    r[Record::LastName] = names.LastNameId(e);
    r[Record::FirstName] = names.FirstNameId(e, name_kind, kStaffYear);
    r[Record::School] = kNoSchool;
    r[Record::Age] = e.RandInt(age_lo, age_hi);
    r[Record::Employed] = 0;
    r[Record::Retiring] = 0;
    r[Record::NoiseSeed] = e.RandInt(0, 199);
}

// Draws `count` values 0..100 into field(0) .. field(count - 1).
void DrawRatings(CLeagueEngine& e, auto&& field, int count) {
    // `field` must return a reference into the record; a count of 0 draws nothing.
    for (int k = 0; k < count; ++k) field(k) = e.RandInt(0, 100);
}

// Younger people have not yet learned part of their trade.
template <typename Record>
void YouthPenalty(Record& r, typename Record::Field field, int amount) {
    // The cut is made only when the value exceeds `amount`, so it never goes to zero or below:
    // with amount 10, 40 becomes 30 but 8 stays 8.
    if (r[Record::Age] < 50 && r[field] > amount) r[field] -= amount;
}

}  // namespace

int UserCoachRating(int difficulty) {
    static constexpr std::array<int, 5> kRatings = {80, 65, 50, 35, 20};
    // Out-of-range difficulties are clamped: -3 gives 80, 7 gives 20.
    return kRatings[static_cast<std::size_t>(std::clamp(difficulty, 0, 4))];
}

void GenerateHeadCoach(CLeagueEngine& e, NameSource& names, int i) {
    League& lg = e.league();
    HeadCoachRecord& c = At(lg.head_coaches, i);
    using H = HeadCoachRecord;
    // The styles are read before Clear() wipes the record and written back at the end.
    const std::array<int32_t, 3> style = {c[H::Style1], c[H::Style2], c[H::Style3]};
    c.Clear();
    c[H::LastName] = names.LastNameId(e);
    c[H::FirstName] = names.FirstNameId(e, kStaffNameKind, kStaffYear);
    // Coach i belongs to school i only while i is below the school count, and that school's
    // head-coach slot is pointed back at him.
    const bool attached = i < lg.num_schools();
    c[H::School] = attached ? i : kNoSchool;
    c[H::Employed] = attached ? 1 : 0;
    if (attached) At(lg.staff_slots, i)[TeamStaffSlots::HeadCoach] = i;
    c[H::NoiseSeed] = e.RandInt(0, 199);
    // The user's coach gets one difficulty rating in all six slots; every other coach draws
    // H::kRatings values.
    if (attached && i == lg.header[CLeagueHeader::UserSchool]) {
        const int rating = UserCoachRating(lg.header[CLeagueHeader::Difficulty]);
        for (int k = 0; k < 6; ++k) c.rating(k) = rating;
    } else {
        DrawRatings(
            e, [&c](int n) -> int32_t& { return c.rating(n); }, H::kRatings);
    }
    c[H::SpareRating] = e.RandInt(0, 100);
    c[H::Style1] = style[0];
    c[H::Style2] = style[1];
    c[H::Style3] = style[2];
}

void GenerateScout(CLeagueEngine& e, NameSource& names, int i) {
    ScoutRecord& s = At(e.league().scouts, i);
    NewPersonHead(e, names, s, kStaffNameKind, 30, 75);
    s[ScoutRecord::SpareDraw] = e.RandInt(0, 199);
    // Posts go round the regions in turn: scout i takes post i % kRegions + 1.
    s[ScoutRecord::RegionPost] = i % kRegions + 1;
    DrawRatings(
        e, [&s](int n) -> int32_t& { return s.skill(n); }, ScoutRecord::kSkills);
    s[ScoutRecord::Experience] = e.RandInt(0, 100);
    YouthPenalty(s, ScoutRecord::Experience, 10);
}

void GenerateOffensiveCoordinator(CLeagueEngine& e, NameSource& names, int i) {
    OffensiveCoordRecord& oc = At(e.league().offensive_coords, i);
    NewPersonHead(e, names, oc, kStaffNameKind, 26, 68);
    DrawRatings(
        e, [&oc](int n) -> int32_t& { return oc.rating(n); }, OffensiveCoordRecord::kRatings);
    oc[OffensiveCoordRecord::Formation] = 12;
    oc[OffensiveCoordRecord::YearsWithFormation] = 0;
    YouthPenalty(oc, OffensiveCoordRecord::RecruitingSkill, 12);
}

void GenerateDefensiveCoordinator(CLeagueEngine& e, NameSource& names, int i) {
    DefensiveCoordRecord& dc = At(e.league().defensive_coords, i);
    NewPersonHead(e, names, dc, kStaffNameKind, 26, 68);
    DrawRatings(
        e, [&dc](int n) -> int32_t& { return dc.rating(n); }, DefensiveCoordRecord::kRatings);
    YouthPenalty(dc, DefensiveCoordRecord::RecruitingSkill, 12);
}

void GenerateSyndicateCoordinator(CLeagueEngine& e, NameSource& names, int i) {
    SyndicateCoordRecord& sc = At(e.league().syndicate_coords, i);
    NewPersonHead(e, names, sc, kSyndicateNameKind, 28, 70);
    DrawRatings(
        e, [&sc](int n) -> int32_t& { return sc.rating(n); }, SyndicateCoordRecord::kRatings);
}

int ScoutHiringScore(const League& lg, int scout, int school) {
    const ScoutRecord& s = lg.scout(scout);
    using S = ScoutRecord;
    const int post = s[S::RegionPost];
    // A post outside 1..8 is refused with -1, as a filled post is.
    if (post < 1 || post > 8) return -1;
    if (lg.team_staff(school).scout(post) != TeamStaffSlots::kVacant) return -1;
    // Weights: quarterback skill 5, experience 3, the six position groups 2, kickers 1; a scout at
    // 50 everywhere scores 250 + 50 + 600 + 150 = 1050.
    return 5 * s[S::SkillQB] + s[S::SkillKickers] +
           2 * (s[S::SkillBacks] + s[S::SkillReceivers] + s[S::SkillOffensiveLine] +
                s[S::SkillDefensiveLine] + s[S::SkillLinebackers] + s[S::SkillDefensiveBacks]) +
           3 * s[S::Experience];
}

int OffensiveCoordinatorScore(const OffensiveCoordRecord& oc) {
    auto r = [&](int n) { return oc.rating(n); };
    return 7 * r(0) + 3 * (r(1) + r(2) + r(3)) + 3 * r(5) + 2 * r(8) + r(7) + r(6) + r(4);
}

int OffensiveCoordinatorFitScore(const League& lg, int oc_index, int school) {
    const OffensiveCoordRecord& oc = lg.offensive_coord(oc_index);
    int score = OffensiveCoordinatorScore(oc);
    const int years = oc[OffensiveCoordRecord::YearsWithFormation];
    const int formation = lg.team_plan(school)[TeamPlanRecord::PrimaryOffense];
    if (oc[OffensiveCoordRecord::Formation] == formation) {
        // Up to 4 years the bonus is 3 per year (2 years: 6 x 800 = 4800); from 5 years it is
        // years + 10, so it jumps from 12 to 15, and it stops growing at 40 from 30 years on.
        const int b = years > 4 ? years + 10 : 3 * years;
        score += std::min(b, 40) * 800;
    }
    return score;
}

int DefensiveCoordinatorScore(const DefensiveCoordRecord& dc) {
    auto r = [&](int n) { return dc.rating(n); };
    // Ratings 0 to 2 weigh 4 each, rating 3 weighs 3 and rating 6 weighs 2; ratings 4 and 5 count
    // once.
    return 4 * (r(0) + r(1) + r(2)) + 3 * r(3) + 2 * r(6) + r(5) + r(4);
}

}  // namespace elm
