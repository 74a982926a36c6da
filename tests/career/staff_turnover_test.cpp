// Year-end staff turnover: ageing, rating drift, retirements and their replacements.

#include <gtest/gtest.h>

#include "career/career_rules.h"
#include "career/career_world.h"
#include "engine/new_league_names.h"
#include "files/record_codec.h"
#include "shell/mail_text.h"

namespace elm {
namespace {

using test::CareerWorld;

// Returns a reference, so tests set fields in the league that AgeAndRetireStaff then reads and
// changes.
ScoutRecord& Scout(CareerWorld& w, int i) { return w.league.scouts[static_cast<std::size_t>(i)]; }

// Each scout first takes one retirement draw in 0..999 and retires when it falls below the chance
// for the age he is turning. At 80 that chance is 499, so 498 retires and 499 stays.
TEST(StaffTurnoverTest, AScoutRetiresOnADrawBelowTheChanceOfHisNewAge) {
    struct Case {
        int age_before;
        int draw;
        bool retires;
    };
    const Case cases[] = {
        {64, 92, true},  {64, 93, false},  // turning 65: 93 in 1000
        {49, 1, true},   {49, 2, false},   // turning 50: 2 in 1000
        {48, 0, false},                    // turning 49: never
        {79, 498, true}, {79, 499, false},
    };
    for (const Case& c : cases) {
        CareerWorld w;
        CountingNameSource names;
        w.SetUser(5);
        Scout(w, 0)[ScoutRecord::Age] = c.age_before;
        w.script.Push(test::RawFor(0, 999, c.draw));
        AgeAndRetireStaff(w.league, w.engine, names);
        if (c.retires) {
            EXPECT_EQ(Scout(w, 0)[ScoutRecord::School], kNoSchool) << c.age_before << " / " << c.draw;
            EXPECT_EQ(w.Slots(0).scout(1), TeamStaffSlots::kVacant);
            EXPECT_EQ(Scout(w, 0)[ScoutRecord::LastName], 1) << "a new person in his place";
        } else {
            EXPECT_EQ(Scout(w, 0)[ScoutRecord::Age], c.age_before + 1) << c.age_before << " / " << c.draw;
            EXPECT_EQ(Scout(w, 0)[ScoutRecord::School], 0);
            EXPECT_EQ(w.Slots(0).scout(1), 0);
        }
    }
}

// After the retirement draw, each rating takes one draw in field order from SkillQB, is added to
// it and is clamped to 0..100. The first four gain 1, so 100 stays 100 and 50 becomes 51. The last
// four lose 5, so 0 and 3 both become 0 and 50 becomes 45.
TEST(StaffTurnoverTest, RatingsDriftByAgeAndStayWithinZeroToAHundred) {
    CareerWorld w;
    CountingNameSource names;
    ScoutRecord& s = Scout(w, 0);
    s[ScoutRecord::Age] = 70;  // turning 71: -5..1
    const int start[8] = {100, 100, 50, 50, 0, 3, 50, 50};
    for (int k = 0; k < 8; ++k) s.raw(FieldNumber(ScoutRecord::SkillQB) + k, RecordCodec::kPass) = start[k];
    // A draw of 999 is above any retirement chance, so the scout stays and only his ratings drift.
    w.script.Push(test::RawFor(0, 999, 999));
    for (int k = 0; k < 4; ++k) w.script.Push(test::RawFor(-5, 1, 1));
    for (int k = 0; k < 4; ++k) w.script.Push(test::RawFor(-5, 1, -5));
    AgeAndRetireStaff(w.league, w.engine, names);
    const int expected[8] = {100, 100, 51, 51, 0, 0, 45, 45};
    for (int k = 0; k < 8; ++k)
        EXPECT_EQ(s.raw(FieldNumber(ScoutRecord::SkillQB) + k, RecordCodec::kPass), expected[k])
            << "rating " << k;
}

// Thirty years of seeded LcgRandom draws check the 0..100 clamp across all four staff tables. They
// also check that retirements and replacements keep each slot naming someone who works at that
// school.
TEST(StaffTurnoverTest, EveryOnesRatingsStayInRangeOverManyYears) {
    CareerWorld w;
    CountingNameSource names;
    LcgRandom rng(11);
    w.engine.SetRandom(rng);
    for (int year = 0; year < 30; ++year) AgeAndRetireStaff(w.league, w.engine, names);
    const auto in_range = [](const auto& table, int first, int last) {
        for (const auto& r : table)
            for (int f = first; f <= last; ++f)
                if (r.raw(f, RecordCodec::kPass) < 0 || r.raw(f, RecordCodec::kPass) > 100) return false;
        return true;
    };
    EXPECT_TRUE(in_range(w.league.scouts, FieldNumber(ScoutRecord::SkillQB),
                         FieldNumber(ScoutRecord::SkillDefensiveBacks)));
    EXPECT_TRUE(in_range(w.league.offensive_coords, FieldNumber(OffensiveCoordRecord::Ratings),
                         FieldNumber(OffensiveCoordRecord::RecruitingSkill)));
    EXPECT_TRUE(in_range(w.league.defensive_coords, FieldNumber(DefensiveCoordRecord::Ratings),
                         FieldNumber(DefensiveCoordRecord::RecruitingSkill)));
    EXPECT_TRUE(in_range(w.league.syndicate_coords, FieldNumber(SyndicateCoordRecord::Ratings),
                         FieldNumber(SyndicateCoordRecord::Ratings) + 2));
    // Every post still names someone who works there, or is vacant.
    for (int s = 0; s < w.league.num_schools(); ++s)
        for (int region = 1; region <= kRegions; ++region) {
            const int held = w.Slots(s).scout(region);
            if (held != TeamStaffSlots::kVacant) {
                EXPECT_EQ(Scout(w, held)[ScoutRecord::School], s);
            }
        }
}

TEST(StaffTurnoverTest, ALeaverFromTheUsersSchoolIsAnnouncedWithHisPost) {
    CareerWorld w;
    CountingNameSource names;
    w.SetUser(0);
    const int scout = w.Slots(0).scout(3);
    // Draws are consumed in scout index order, so every earlier scout must take his own: 999 to
    // stay, then eight zero drifts. Only then does the scripted 0 reach the target at 80, and he
    // retires.
    for (int i = 0; i < scout; ++i) {
        Scout(w, i)[ScoutRecord::Age] = 30;
        w.script.Push(test::RawFor(0, 999, 999));
        for (int k = 0; k < 8; ++k) w.script.Push(0);
    }
    Scout(w, scout)[ScoutRecord::Age] = 80;
    const int last = Scout(w, scout)[ScoutRecord::LastName];
    const int first = Scout(w, scout)[ScoutRecord::FirstName];
    w.script.Push(test::RawFor(0, 999, 0));
    AgeAndRetireStaff(w.league, w.engine, names);
    const auto mail = w.Mail(kMailStaffLeaves);
    ASSERT_FALSE(mail.empty());
    // The mail's values start with the leaver's last and first name ids, and end with his region,
    // 3.
    EXPECT_EQ(mail[0], (std::array<int, 4>{last, first, 1, 3}));
    EXPECT_EQ(w.Slots(0).scout(3), TeamStaffSlots::kVacant);
}

// A fallback of 999 stops anyone retiring, so only the year-end reset is under test: every
// Employed flag set here, head coaches included, comes back 0.
TEST(StaffTurnoverTest, ChangedJobFlagsAreClearedForEveryone) {
    CareerWorld w;
    CountingNameSource names;
    w.script.SetFallback(test::RawFor(0, 999, 999));
    for (auto& c : w.league.head_coaches) c[HeadCoachRecord::Employed] = 1;
    for (auto& s : w.league.scouts) s[ScoutRecord::Employed] = 1;
    for (auto& oc : w.league.offensive_coords) oc[OffensiveCoordRecord::Employed] = 1;
    AgeAndRetireStaff(w.league, w.engine, names);
    for (const auto& c : w.league.head_coaches) EXPECT_EQ(c[HeadCoachRecord::Employed], 0);
    for (const auto& s : w.league.scouts) EXPECT_EQ(s[ScoutRecord::Employed], 0);
    for (const auto& oc : w.league.offensive_coords) EXPECT_EQ(oc[OffensiveCoordRecord::Employed], 0);
}

}  // namespace
}  // namespace elm
