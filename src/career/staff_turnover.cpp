// Year end: every assistant a year older, his ratings drifting with age; some retire and a new
// person takes each one's place in the table.

#include <algorithm>
#include <array>

#include "career/career_rules.h"
#include "engine/league.h"
#include "engine/league_engine.h"
#include "engine/mail_types.h"
#include "engine/new_league_staff.h"

namespace elm {

namespace {

// The value stored in a retiree's Retiring field, also passed with his staff-leaves mail.
constexpr int kRetired = 1;

// Retirement chance in thousandths: the chance of the highest band whose age he is above.
struct RetirementBand {
    int above_age;
    int chance;
};
using RetirementTable = std::array<RetirementBand, 6>;
// Each table ascends, so RetirementChance ends on the highest band passed: a scout who has just
// turned 60 is above 49, 54 and 59, gets 30, and retires when RandInt(0, 999) draws below 30,
// about 3 in 100; at 49 or younger his chance is 0.
constexpr RetirementTable kScoutRetirement = {{{49, 2}, {54, 16}, {59, 30}, {64, 93}, {69, 190}, {79, 499}}};
constexpr RetirementTable kCoordinatorRetirement = {
    {{44, 2}, {49, 18}, {54, 36}, {59, 93}, {64, 250}, {74, 499}}};
constexpr RetirementTable kSyndicateRetirement = {
    {{46, 2}, {51, 18}, {56, 36}, {61, 150}, {66, 350}, {76, 399}}};

// Walks every band and keeps the last one the age exceeds, so the bands must stay in ascending age
// order.
int RetirementChance(const RetirementTable& table, int age) {
    int chance = 0;
    for (const RetirementBand& band : table)
        if (age > band.above_age) chance = band.chance;
    return chance;
}

// Ratings drift by age: the young still learn, the old lose their edge. The last age of each
// of the first three bands; older than that is the fourth band.
struct DriftBands {
    int young, middle, older;
};
constexpr DriftBands kScoutDrift = {40, 52, 63};
constexpr DriftBands kCoordinatorDrift = {36, 47, 60};
constexpr DriftBands kSyndicateDrift = {38, 49, 59};
// The inclusive RandInt bounds of each rating's yearly change for bands 0..3: the youngest gain up
// to 3 and lose at most 1, the oldest lose up to 5 and gain at most 1.
constexpr std::array<std::array<int, 2>, 4> kDriftRange = {{{-1, 3}, {-2, 3}, {-3, 2}, {-5, 1}}};

template <typename Record>
void DriftRatings(CLeagueEngine& engine, Record& r, typename Record::Field first, typename Record::Field last,
                  const DriftBands& bands) {
    const int age = r[Record::Age];
    // The age is read after Age has added this year: a coordinator turning 47 is band 1 (over 36,
    // not over 47) and each rating moves by -2..3.
    const int band = age <= bands.young ? 0 : age <= bands.middle ? 1 : age <= bands.older ? 2 : 3;
    const auto& range = kDriftRange[static_cast<std::size_t>(band)];
    r.ForEachField(first, last, [&](int32_t& rating) {
        // Each rating gets its own draw, and the sum is clamped so ratings stay within 0..100.
        rating = std::clamp(rating + engine.RandInt(range[0], range[1]), 0, 100);
    });
}

// One kind of assistant: his table, his ratings, his chances, the posts he can hold and how a
// replacement is made.
template <typename Record>
struct StaffKind {
    std::vector<Record>* table;
    typename Record::Field first_rating, last_rating;
    const RetirementTable* retirement;
    DriftBands drift;
    // Called with the retiree's table index; Retire calls it only after every post holding that
    // index has been vacated.
    void (*generate)(CLeagueEngine&, NameSource&, int);
};

class Turnover {
public:
    Turnover(League& lg, CLeagueEngine& engine, NameSource& names)
        : lg_(lg), engine_(engine), names_(names), user_(lg.header[CLeagueHeader::UserSchool]) {
        AssertSameLeague(lg_, engine_);
    }

    // Ages the four tables in a fixed order, so the engine's random draws come in that order.
    // Scouts may hold the kRegions consecutive posts from Scout1's, each coordinator only his own
    // post. Afterwards every head coach's Employed flag is cleared too.
    void Run() {
        using TS = TeamStaffSlots;
        Age(StaffKind<ScoutRecord>{&lg_.scouts, ScoutRecord::SkillQB, ScoutRecord::SkillDefensiveBacks,
                                   &kScoutRetirement, kScoutDrift, &GenerateScout},
            TS::PostOf(TS::Scout1), TS::PostOf(TS::Scout1) + kRegions - 1);
        Age(StaffKind<OffensiveCoordRecord>{&lg_.offensive_coords, OffensiveCoordRecord::Ratings,
                                            OffensiveCoordRecord::RecruitingSkill, &kCoordinatorRetirement,
                                            kCoordinatorDrift, &GenerateOffensiveCoordinator},
            TS::PostOf(TS::OffensiveCoord), TS::PostOf(TS::OffensiveCoord));
        Age(StaffKind<DefensiveCoordRecord>{&lg_.defensive_coords, DefensiveCoordRecord::Ratings,
                                            DefensiveCoordRecord::RecruitingSkill, &kCoordinatorRetirement,
                                            kCoordinatorDrift, &GenerateDefensiveCoordinator},
            TS::PostOf(TS::DefensiveCoord), TS::PostOf(TS::DefensiveCoord));
        Age(StaffKind<SyndicateCoordRecord>{&lg_.syndicate_coords, SyndicateCoordRecord::Ratings,
                                            SyndicateCoordRecord::SolicitDonations, &kSyndicateRetirement,
                                            kSyndicateDrift, &GenerateSyndicateCoordinator},
            TS::PostOf(TS::SyndicateCoord), TS::PostOf(TS::SyndicateCoord));
        for (HeadCoachRecord& coach : lg_.head_coaches) coach[HeadCoachRecord::Employed] = 0;
    }

private:
    template <typename Record>
    void Age(const StaffKind<Record>& kind, int first_post, int last_post) {
        std::vector<Record>& table = *kind.table;
        for (int i = 0; i < static_cast<int>(table.size()); ++i) {
            Record& r = table[static_cast<std::size_t>(i)];
            r[Record::Age] += 1;
            const bool retiring =
                engine_.RandInt(0, 999) < RetirementChance(*kind.retirement, r[Record::Age]);
            if (retiring) r[Record::Retiring] = kRetired;
            // Ratings drift even for a retiree, before Retire replaces him.
            DriftRatings(engine_, r, kind.first_rating, kind.last_rating, kind.drift);
            if (retiring) Retire(kind, i, first_post, last_post);
            table[static_cast<std::size_t>(i)][Record::Employed] = 0;
        }
    }

    template <typename Record>
    void Retire(const StaffKind<Record>& kind, int i, int first_post, int last_post) {
        Record& r = (*kind.table)[static_cast<std::size_t>(i)];
        // Only the user's school gets mail, and only when the user index is valid. The reported
        // post is the last post in the range holding index i, or first_post when none does.
        if (r[Record::School] == user_ && user_ >= 0 && user_ < lg_.num_schools()) {
            int post = first_post;
            for (int p = first_post; p <= last_post; ++p)
                if (lg_.team_staff(user_).post(p) == i) post = p;
            engine_.AddMail(kMailStaffLeaves, r[Record::LastName], r[Record::FirstName], kRetired, post);
        }
        // Clears index i from every school's posts in the range, not only from his own school's,
        // before generate reuses the row, so no slot is left pointing at the newcomer.
        for (int s = 0; s < static_cast<int>(lg_.staff_slots.size()); ++s)
            for (int p = first_post; p <= last_post; ++p)
                if (lg_.team_staff(s).post(p) == i) lg_.team_staff(s).post(p) = TeamStaffSlots::kVacant;
        kind.generate(engine_, names_, i);
    }

    League& lg_;
    CLeagueEngine& engine_;
    NameSource& names_;
    int user_;
};

}  // namespace

// Checks that lg and engine belong together, then runs one year's turnover over all four staff
// tables.
void AgeAndRetireStaff(League& lg, CLeagueEngine& engine, NameSource& names) {
    AssertSameLeague(lg, engine);
    Turnover(lg, engine, names).Run();
}

}  // namespace elm
