// The field names and range helpers of the records land on the ints the saved game and the
// rules number them by. Each record is filled with its own index (int i holds i), so reading a
// name gives back the int it stands for.

#include <gtest/gtest.h>

#include <functional>
#include <numeric>
#include <span>
#include <stdexcept>

#include "engine/league.h"
#include "engine/rated_attribute.h"
#include "files/record_codec.h"
#include "files/universe_files.h"

namespace elm {
namespace {

// Returns a default-built record whose ints, in the kPass view, are overwritten with 0, 1, 2 and
// so on in order, so every accessor below returns the int position it reaches and can be compared
// with a plain number.
template <typename Record>
Record Numbered() {
    Record r;
    std::iota(r.ints(RecordCodec::kPass).begin(), r.ints(RecordCodec::kPass).end(), 0);
    return r;
}

// One labelled comparison; the label is streamed into the failure message so a wrong case can be
// found in a long list.
struct Expect {
    const char* what;
    int got, want;
};

// EXPECT_EQ rather than ASSERT_EQ, so every case is checked and reported even after one fails.
void CheckAll(std::initializer_list<Expect> cases) {
    for (const Expect& c : cases) EXPECT_EQ(c.got, c.want) << c.what;
}

// Each grid has 16 cells read as (down - 1) * 4 + distance band, the bands 0..3 being 1-2, 3-7,
// 8-10 and 11+ yards as the labels name them: Cell(2, 2) is 1 * 4 + 2 = 6 and Cell(3, 1) is 2 * 4
// + 1 = 9. run_percent starts at int 0, finesse_run_percent at 16 and run_expectation at 32, so
// Cell(3, 1) in the last grid is 32 + 9 = 41.
TEST(RecordFields, GamePlanGridsGoByDownAndDistance) {
    using P = TeamPlanRecord;
    const P plan = Numbered<P>();
    CheckAll({
        {"first down, 1-2 to go", plan.run_percent(P::Cell(1, 0)), 0},
        {"second down, 8-10 to go", plan.run_percent(P::Cell(2, 2)), 6},
        {"fourth down, 11+ to go", plan.run_percent(P::Cell(4, 3)), 15},
        {"finesse runs, first cell", plan.finesse_run_percent(P::Cell(1, 0)), 16},
        {"finesse runs, last cell", plan.finesse_run_percent(P::Cell(4, 3)), 31},
        {"run expectation, first cell", plan.run_expectation(P::Cell(1, 0)), 32},
        {"run expectation, third down 3-7", plan.run_expectation(P::Cell(3, 1)), 41},
        {"run expectation, last cell", plan.run_expectation(P::Cell(4, 3)), 47},
    });
}

// Pins both ends of each indexed run: pass distances at 56..60, run directions 61..67, coverages
// 77..81 and blitz shares 87..94. The last item is reached through the count constant minus one,
// so a wrong count shows up here as a wrong int.
TEST(RecordFields, GamePlanSharesAndTendencies) {
    using P = TeamPlanRecord;
    const P plan = Numbered<P>();
    CheckAll({
        {"fourth-down willingness", plan[P::FourthDownWillingness], 48},
        {"red-zone running", plan[P::RedZoneRunWillingness], 49},
        {"screen passes", plan.pass_distance(0), 56},
        {"passes of 31+ yards", plan.pass_distance(P::kPassDistances - 1), 60},
        {"runs at the left end", plan.run_direction(0), 61},
        {"runs at the right end", plan.run_direction(P::kRunDirections - 1), 67},
        {"goal-line package", plan[P::GoalLinePackage], 72},
        {"cornerback orientation", plan[P::CornerbackOrientation], 74},
        {"nickel package", plan[P::NickelPackage], 75},
        {"dime package", plan[P::DimePackage], 76},
        {"man-to-man coverage", plan.coverage(0), 77},
        {"4-deep zone", plan.coverage(P::kCoverages - 1), 81},
        {"prevent package", plan[P::PreventPackage], 82},
        {"blitz tendency", plan[P::BlitzTendency], 83},
        {"multiple blitzers", plan[P::BlitzMultiple], 84},
        {"double cover the top receiver", plan[P::DoubleCoverTop], 85},
        {"double cover the second receiver", plan[P::DoubleCoverSecond], 86},
        {"first blitz share (LOLB)", plan.blitz_share(0), 87},
        {"last blitz share (FS)", plan.blitz_share(P::kBlitzShares - 1), 94},
        {"starters on special teams", plan[P::StartersOnSpecialTeams], 183},
    });
}

// The 23 playing-time fields follow one another from int 159, so units[i] must read 159 + i; the
// last, PlayingTimeFS, is int 181.
TEST(RecordFields, PlayingTimeValuesFollowTheUnits) {
    using P = TeamPlanRecord;
    const P plan = Numbered<P>();
    // In the order of the record: one value per unit or pair of slots.
    const P::Field units[] = {
        P::PlayingTimeQB,   P::PlayingTimeRB,   P::PlayingTimeFB,   P::PlayingTimeTE,   P::PlayingTimeWR1,
        P::PlayingTimeWR2,  P::PlayingTimeLT,   P::PlayingTimeLG,   P::PlayingTimeOC,   P::PlayingTimeRG,
        P::PlayingTimeRT,   P::PlayingTimeLDE,  P::PlayingTimeLDT,  P::PlayingTimeRDT,  P::PlayingTimeRDE,
        P::PlayingTimeLOLB, P::PlayingTimeLILB, P::PlayingTimeRILB, P::PlayingTimeROLB, P::PlayingTimeCB1,
        P::PlayingTimeCB2,  P::PlayingTimeSS,   P::PlayingTimeFS,
    };
    // Ties the list's length to kPlayingTimeValues, so a unit added to or dropped from the record
    // without changing this list stops the test before positions are compared.
    ASSERT_EQ(std::size(units), static_cast<std::size_t>(P::kPlayingTimeValues));
    for (std::size_t i = 0; i < std::size(units); ++i)
        EXPECT_EQ(plan[units[i]], 159 + static_cast<int>(i)) << i;
}

// development(k) reads int 20 + k and potential(k) int 62 + k, so attribute 11 gives 31 and 73.
// For Endurance, AttributeField must give the record's own Endurance field number rather than a
// fixed int.
TEST(RecordFields, PlayerFieldsAndAttributes) {
    const PlayerRecord p = Numbered<PlayerRecord>();
    CheckAll({
        {"popularity", p[PlayerRecord::Popularity], 112},
        {"hall-of-fame score", p[PlayerRecord::HallOfFameScore], 113},
        {"expected to play", p[PlayerRecord::ExpectedToPlay], 119},
        {"playing-time discontent", p[PlayerRecord::PlayingTimeDiscontent], 120},
        {"attitude", p[PlayerRecord::Attitude], 122},
        {"conduct risk", p[PlayerRecord::ConductRisk], 129},
        {"late heroics (attribute 11)", p.development(LateHeroics), 31},
        {"its potential", p.potential(LateHeroics), 73},
        {"run blocking's estimate field", AttributeField(RunBlocking), 53},
        {"the 41st attribute's field", AttributeField(Endurance), FieldNumber(PlayerRecord::Endurance)},
    });
}

// A course number is shifted by 16 to its department and department d's value is int d + 63, so
// course 14 gives department 30 and int 93. The history cases compare stat and opponent_stat with
// named fields, not numbers, so those helpers are held to the record's own names.
TEST(RecordFields, SchoolHistoryHeaderAndStaff) {
    const SchoolRecord school = Numbered<SchoolRecord>();
    const TeamHistoryRecord history = Numbered<TeamHistoryRecord>();
    const CLeagueHeader header = Numbered<CLeagueHeader>();
    const OffensiveCoordRecord oc = Numbered<OffensiveCoordRecord>();
    const DefensiveCoordRecord dc = Numbered<DefensiveCoordRecord>();
    CheckAll({
        // Courses 14..61 are departments 30..77, whose values stand at 93..140.
        {"first department course", school.course_value(14), 93},
        {"last department course", school.course_value(CourseRecord::kCourses), 140},
        {"improper inducements", school[SchoolRecord::ImproperInducements], 87},
        {"touchdowns (statistic 10)", history[TeamHistoryRecord::Touchdowns],
         history.stat(TeamHistoryRecord::Touchdowns)},
        {"opponents' touchdowns", history[TeamHistoryRecord::OpponentTouchdowns],
         history.opponent_stat(TeamHistoryRecord::Touchdowns)},
        {"red-zone visits", history[TeamHistoryRecord::RedZoneVisits], 37},
        {"opponents' red-zone field goals", history[TeamHistoryRecord::OpponentRedZoneFieldGoals], 43},
        {"times sacked", history[TeamHistoryRecord::TimesSacked], 40},
        {"opponents' sack yards", history[TeamHistoryRecord::OpponentSackYardsLost], 46},
        {"assistants recruit (option word 16)", header[CLeagueHeader::AssistantsRecruit], header.option(16)},
        {"offensive coordinator's kicking rating", oc.rating(4), 11},
        {"defensive coordinator's secondary rating", dc.rating(2), 9},
    });
}

// A ranged helper reaches its first and last item and refuses the items just outside, which
// would land on a neighbouring field.
TEST(RecordFields, RangedHelpersRefuseItemsOutsideTheirRuns) {
    PlayerRecord player = Numbered<PlayerRecord>();
    PlayerSeasonRecord line = Numbered<PlayerSeasonRecord>();
    TeamHistoryRecord history = Numbered<TeamHistoryRecord>();
    HallOfFameRecord hall = Numbered<HallOfFameRecord>();
    PlayersOfWeekRow week = Numbered<PlayersOfWeekRow>();
    SeasonHistoryRecord season = Numbered<SeasonHistoryRecord>();
    RecruitRecord recruit = Numbered<RecruitRecord>();
    SchoolRecord school = Numbered<SchoolRecord>();
    TeamPlanRecord plan = Numbered<TeamPlanRecord>();
    TeamStaffSlots slots = Numbered<TeamStaffSlots>();
    CLeagueHeader header = Numbered<CLeagueHeader>();
    SchoolFileRow school_row = Numbered<SchoolFileRow>();
    // One ranged helper wrapped as a function of its item number; lo and hi are the first and last
    // items it must accept, both inclusive.
    struct Run {
        const char* what;
        std::function<int32_t(int)> get;
        int lo, hi;
    };
    // Not every range starts at 0: development, potential, state presence and scout posts start at
    // 1, and department values at 30, so the probe below lo is 0 or 29 there. school_value,
    // standing and post_season keep their first argument fixed, so only the second index is
    // varied.
    const Run runs[] = {
        {"development", [&](int k) { return player.development(k); }, 1, kDevelopedAttributes},
        {"potential", [&](int k) { return player.potential(k); }, 1, kDevelopedAttributes},
        {"player course", [&](int k) { return player.course(k); }, 0, 4},
        {"player course grade", [&](int k) { return player.course_grade(k); }, 0, 4},
        {"time share", [&](int k) { return player.time_share(k); }, 0, 3},
        {"earlier season", [&](int n) { return player.earlier_season(n); }, 0, 3},
        {"season line course", [&](int k) { return line.course(k); }, 0, 4},
        {"wins against", [&](int j) { return history.wins_vs(j); }, 0, 124},
        {"hall-of-fame figure", [&](int n) { return hall.figure(n); }, 0, HallOfFameRecord::kFigures - 1},
        {"player-of-the-week figure", [&](int k) { return week.figure(k); }, 0,
         PlayersOfWeekRow::kFigures - 1},
        {"season school value", [&](int s) { return season.school_value(SeasonHistoryRecord::TvRank, s); }, 0,
         124},
        {"standings row", [&](int k) { return season.standing(3, k); }, 0, 10},
        {"post-season slot", [&](int k) { return season.post_season(22, k); }, 0, 3},
        {"recruit attribute", [&](int k) { return recruit.attribute(k); }, 1, 41},
        {"recruit standing", [&](int s) { return recruit.standing(s); }, 0, RecruitRecord::kMaxSchools - 1},
        {"seat price", [&](int k) { return school.seat_price(k); }, 0, SchoolRecord::kSeatPrices - 1},
        {"state presence", [&](int st) { return school.state_presence(st); }, 1, kStates},
        {"department value", [&](int d) { return school.department_value(d); }, 30, 77},
        {"department second value", [&](int d) { return school.department_second(d); }, 30, 77},
        {"school file coach style", [&](int k) { return school_row.coach_style(k); }, 0, 2},
        {"depth slot", [&](int n) { return plan.slot(n); }, 0, TeamPlanRecord::kDepthSlots - 1},
        {"blitz share", [&](int k) { return plan.blitz_share(k); }, 0, TeamPlanRecord::kBlitzShares - 1},
        {"scout post", [&](int r) { return slots.scout(r); }, 1, 8},
        {"option word", [&](int w) { return header.option(w); }, 0, kOptionWords - 1},
        {"mail slot", [&](int m) { return header.mail(m)[MailEntry::Type]; }, 0,
         CLeagueHeader::kMailSlots - 1},
    };
    // Each helper is probed at four points: both ends must read without throwing, and one step
    // outside either end, such as development(0) or development(kDevelopedAttributes + 1), must
    // throw std::out_of_range instead of reading a neighbouring field.
    for (const Run& r : runs) {
        EXPECT_NO_THROW(r.get(r.lo)) << r.what;
        EXPECT_NO_THROW(r.get(r.hi)) << r.what;
        EXPECT_THROW(r.get(r.lo - 1), std::out_of_range) << r.what;
        EXPECT_THROW(r.get(r.hi + 1), std::out_of_range) << r.what;
    }
    // The first and last items land where the names say.
    EXPECT_EQ(player.season(PlayerSeasonRecord::Year), player[PlayerRecord::SeasonYear]);
    EXPECT_EQ(line.course(0), line[PlayerSeasonRecord::Courses]);
    // A department's second value: 30..74 from DepartmentSecondLow on, 75..77 from
    // DepartmentSecondHigh on.
    EXPECT_EQ(school.department_second(30), school[SchoolRecord::DepartmentSecondLow]);
    // With every int holding its index, 74 coming back puts the low run at ints 30..74, so
    // DepartmentSecondLow is int 30; 92 for department 77 puts the high run at 90..92.
    EXPECT_EQ(school.department_second(74), 74);
    EXPECT_EQ(school.department_second(75), school[SchoolRecord::DepartmentSecondHigh]);
    EXPECT_EQ(school.department_second(77), 92);
    EXPECT_EQ(school_row.coach_style(2), 8);
    // The last course grade sits one int past MajorCourse, whatever number that field has.
    EXPECT_EQ(player.course_grade(4), player[PlayerRecord::MajorCourse] + 1);
    EXPECT_EQ(history.opponent_stat(TeamHistoryRecord::PenaltyYards), 26);
    EXPECT_EQ(header.revenue_previous(CLeagueHeader::TvRevenue, 124), 405);
}

// A run checked once (for a loop that then reads it unchecked) holds the ranged helper's items
// in order, and refuses a run longer than the helper's or of a negative length.
TEST(RecordFields, RunsCheckedOnceHoldTheRangedHelpersItems) {
    const RecruitRecord recruit = Numbered<RecruitRecord>();
    const PlayerRecord player = Numbered<PlayerRecord>();
    constexpr int kSchools = RecruitRecord::kMaxSchools;
    // run(n) gives the first n items as a span, checked once; item(i) is the ranged helper for the
    // span's i-th element; max is the longest run allowed.
    struct Run {
        const char* what;
        std::function<std::span<const int32_t>(int)> run;
        std::function<int32_t(int)> item;  // the ranged helper, by the run's item number
        int max;
    };
    // Developments and potentials are 1-based in their ranged helpers, so item shifts i by one;
    // their spans ignore n and cover every developed attribute.
    const Run runs[] = {
        {"recruit standings", [&](int n) { return recruit.standings(n); },
         [&](int s) { return recruit.standing(s); }, kSchools},
        {"recruit preferences", [&](int n) { return recruit.preferences(n); },
         [&](int s) { return recruit.preference(s); }, kSchools},
        {"player developments", [&](int) { return player.developments(); },
         [&](int i) { return player.development(i + 1); }, kDevelopedAttributes},
        {"player potentials", [&](int) { return player.potentials(); },
         [&](int i) { return player.potential(i + 1); }, kDevelopedAttributes},
    };
    for (const Run& r : runs) {
        // Taking the longest run and comparing each element with the ranged helper shows the span
        // starts at the helper's first item and keeps its order.
        const std::span<const int32_t> whole = r.run(r.max);
        ASSERT_EQ(whole.size(), static_cast<std::size_t>(r.max)) << r.what;
        for (int i = 0; i < r.max; ++i)
            EXPECT_EQ(whole[static_cast<std::size_t>(i)], r.item(i)) << r.what << " " << i;
    }
    // A shorter run is a prefix, and n = 0 is accepted and empty, while kSchools + 1 and -1 throw.
    EXPECT_EQ(recruit.standings(3).size(), 3u);
    EXPECT_TRUE(recruit.standings(0).empty());
    for (const int n : {kSchools + 1, -1}) {
        EXPECT_THROW(recruit.standings(n), std::out_of_range) << n;
        EXPECT_THROW(recruit.preferences(n), std::out_of_range) << n;
    }
    // A run a loop writes through is the record's own.
    RecruitRecord changed = recruit;
    // changed is a copy of recruit, and its non-const standings span is written through;
    // standing(7) seeing -1 shows the span points into changed's own ints.
    changed.standings(kSchools)[7] = -1;
    EXPECT_EQ(changed.standing(7), -1);
}

}  // namespace
}  // namespace elm
