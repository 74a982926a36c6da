// The High School page: the marker's mapping onto the state map, the map picture's name, the
// college list and the blinking marker's frames and intervals.

#include "recruiting/high_school_map.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "recruiting/board_world.h"

namespace elm {
namespace {

// Latitude 42.00 to 37.00 on rows 20-340; longitude 75.00 (east) to 80.00 (west) on columns 30-390.
StateRecord TestBox() {
    StateRecord st;
    st[StateRecord::North] = 4200;
    st[StateRecord::South] = 3700;
    st[StateRecord::East] = 7500;
    st[StateRecord::West] = 8000;
    st[StateRecord::MapTop] = 20;
    st[StateRecord::MapBottom] = 340;
    st[StateRecord::MapLeft] = 30;
    st[StateRecord::MapRight] = 390;
    return st;
}

// The expected MarkerPosition lists x, y, x0 and spread. Longitude 8000 lands on column 30 and
// 7500 on column 390; latitude 4200 on row 20 and 3700 on row 340. For 3950, 7600 the box gives
// column 30 + 0.8 x 360 = 318 and row 20 + 0.5 x 320 = 180. Column 318 lies east of the middle, so
// its spread of 4 is added to give 322. Column 66 lies west, so it loses its 9 to give 57. The
// spread grows toward the bottom row, reaching 12 at the south-east corner.
TEST(MarkerPosition, MapsTheBoxThenSpreadsAwayFromTheMiddle) {
    struct Case {
        int lat, lon;
        MarkerPosition expected;
    };
    const Case cases[] = {
        {3950, 7600, {322, 180, 318, 4}},
        {3750, 7950, {57, 308, 66, 9}},
        {4200, 8000, {30, 20, 30, 0}},      // the box's north-west corner: spread 7.6 x 181 x 20 / 35900 < 1
        {3700, 7500, {402, 340, 390, 12}},  // south-east corner
    };
    // The streamed latitude and longitude name the failing case.
    for (const Case& c : cases)
        EXPECT_EQ(ComputeMarkerPosition(TestBox(), c.lat, c.lon), c.expected) << c.lat << " " << c.lon;
}

TEST(MarkerPosition, MiddleColumnGetsNoSpread) {
    // Column 211 lies at q2 = -497.2...: longitude 77.485 is 7748 (x0 210) or 7749 (x0 211).
    const StateRecord st = TestBox();
    // Starting at the east edge, where longitude 7500 maps to column 390, the loop steps west one
    // hundredth at a time until x0 is no longer above 211. The assertion then requires that it
    // stops exactly there.
    int lon = 7500;
    while (ComputeMarkerPosition(st, 3700, lon).x0 > 211) ++lon;
    const MarkerPosition m = ComputeMarkerPosition(st, 3700, lon);
    ASSERT_EQ(m.x0, 211);
    EXPECT_EQ(m.spread, 0);
    EXPECT_EQ(m.x, 211);
}

// The rows pair columns the same distance from 211 on either side: 72 and 350 are 139 away and
// both spread 10, 197 and 225 are 14 away and both spread 1, and 198 and 224 spread nothing. West
// of the middle the spread is subtracted, east of it added.
TEST(MarkerPosition, TownsEitherSideOfTheMiddleSpreadOutwardAlike) {
    // On the bottom row a column moves one pixel once it is 14 from the middle, 10 at 139.
    struct Case {
        int x0, spread, x;
    };
    const Case cases[] = {
        {72, 10, 62},  {73, 9, 64},   {197, 1, 196}, {198, 0, 198}, {210, 0, 210},  {211, 0, 211},
        {212, 0, 212}, {224, 0, 224}, {225, 1, 226}, {349, 9, 358}, {350, 10, 360},
    };
    const StateRecord st = TestBox();
    for (const Case& c : cases) {
        int lon = 7500;
        while (lon < 8000 && ComputeMarkerPosition(st, 3700, lon).x0 > c.x0) ++lon;
        const MarkerPosition m = ComputeMarkerPosition(st, 3700, lon);
        ASSERT_EQ(m.x0, c.x0) << "no longitude lands on column " << c.x0;
        EXPECT_EQ(m.spread, c.spread) << "column " << c.x0;
        EXPECT_EQ(m.x, c.x) << "column " << c.x0;
    }
}

// The whole box is walked in steps of 50 hundredths. The spread reaches 12 pixels at the
// south-east corner, so a 2-pixel tolerance means the floating projection must include the outward
// spread, not just the linear box mapping.
TEST(MarkerPosition, FloatingProjectionAgreesWithTheMarker) {
    const StateRecord st = TestBox();
    for (int lat = 3700; lat <= 4200; lat += 50) {
        for (int lon = 7500; lon <= 8000; lon += 50) {
            double x = 0, y = 0;
            ProjectOnStateMap(st, lat, lon, x, y);
            const MarkerPosition m = ComputeMarkerPosition(st, lat, lon);
            EXPECT_NEAR(x, m.x, 2.0) << lat << " " << lon;
            EXPECT_NEAR(y, m.y, 1.0) << lat << " " << lon;
        }
    }
}

// State numbers 1 to 51 each have a map file; 0 and 52 lie outside and give an empty name.
TEST(StateMapFile, NamesByStateNumber) {
    EXPECT_EQ(StateMapFile(1), "alab.bmp");
    EXPECT_EQ(StateMapFile(29), "nham.bmp");
    EXPECT_EQ(StateMapFile(25), "mizz.bmp");
    EXPECT_EQ(StateMapFile(51), "dcol.bmp");
    EXPECT_EQ(StateMapFile(0), "");
    EXPECT_EQ(StateMapFile(52), "");
}

TEST(MarkerAnimation, StartFoldsTheDrawOntoTheFramesThenCycles) {
    test::BoardWorld w;
    // The engine shares the world's generator, so values pushed on w.rng feed the marker's draws
    // in the order pushed.
    CLeagueEngine engine(w.league, w.rng);
    MarkerAnimation marker;
    // RandInt(0, 311) of 32767 (the largest draw) is 311; 311 mod 8 = 7.
    w.rng.Push(32767);
    marker.Start(engine);
    EXPECT_EQ(marker.drawn_start(), 311);
    EXPECT_EQ(marker.frame(), 7);
    // The frame advances by one per tick and wraps from 7 to 0 whatever the draw; the draw sets
    // only the interval, 200 for 0 and 1250 for 32767.
    w.rng.Push(0);
    const auto tick = marker.OnTimer(engine);
    EXPECT_EQ(tick.frame, 0);
    EXPECT_EQ(tick.interval, 200);
    w.rng.Push(32767);
    EXPECT_EQ(marker.OnTimer(engine).interval, 1250);
    EXPECT_EQ(marker.frame(), 1);
    // The four checked frames fit 21-pixel cells laid four to a row: frame 3 is the fourth cell of
    // row 0, and frame 5 the second cell of row 1.
    EXPECT_EQ(MarkerAnimation::FrameColumn(5), 21);
    EXPECT_EQ(MarkerAnimation::FrameRow(5), 21);
    EXPECT_EQ(MarkerAnimation::FrameColumn(3), 63);
    EXPECT_EQ(MarkerAnimation::FrameRow(3), 0);
}

TEST(HighSchoolPage, CollegesNearestFirstAndSortedByNameWithoutTheMarker) {
    test::BoardWorld w(4);
    CLeagueEngine engine(w.league, w.rng);
    const RecruitingNames names = test::BoardNames(4);
    // Index 2 yields high school 3 in state 3, since each state of this world holds one high
    // school.
    HighSchoolInputs in = HighSchoolInputsOf(w.league, 2, names);
    EXPECT_EQ(in.state, 3);
    EXPECT_EQ(in.home_town, "Town3, State3");
    EXPECT_EQ(in.name, "High3");
    // The four display names are given in school order, so the user's school 0 is "delta". Their
    // mixed case means the sort below is checked only at its two ends.
    const HighSchoolMap page(w.league, engine, in, {"delta", "Charlie", "bravo", "Alpha"});
    EXPECT_EQ(page.Caption(), "High3 High School");
    // The shipped names already end in "High School": the caption does not say it twice.
    for (const auto& [name, caption] : std::vector<std::pair<std::string, std::string>>{
             {"Mobile High School", "Mobile High School"},
             {"Montgomery Senior High School", "Montgomery Senior High School"},
             {"High School", "High School High School"},
             {"Oak Hill", "Oak Hill High School"}}) {
        // Only the name changes between the copies. The caption adds " High School" unless the
        // name already ends in it after other words; a name that is exactly "High School" still
        // gets the suffix.
        HighSchoolInputs named = in;
        named.name = name;
        EXPECT_EQ(HighSchoolMap(w.league, engine, named, {"a", "b", "c", "d"}).Caption(), caption) << name;
    }
    EXPECT_EQ(page.MapFile(), "ariz.bmp");
    auto rows = page.Colleges();
    ASSERT_EQ(rows.size(), 4u);
    // School 2 sits in the high school's own city.
    EXPECT_EQ(rows[0].school, 2);
    EXPECT_EQ(rows[0].distance, 0);
    // Every row after the first is at least as far as the one before it.
    for (std::size_t i = 1; i < rows.size(); ++i) EXPECT_LE(rows[i - 1].distance, rows[i].distance);
    HighSchoolMap::SortColleges(rows, 0);
    EXPECT_EQ(rows[0].name, "Alpha");
    EXPECT_EQ(rows[3].name, "delta");
    EXPECT_TRUE(rows[3].user);  // the user's school sorts by its plain name
    // Sorting the sorted list again must leave every school in place.
    const auto again = rows;
    HighSchoolMap::SortColleges(rows, 0);
    for (std::size_t i = 0; i < rows.size(); ++i) EXPECT_EQ(rows[i].school, again[i].school);
    const auto info = page.Information();
    // The first information row shows athletic preparation, 50 in this world.
    EXPECT_EQ(info[0].label, "Athletic Prep.");
    EXPECT_EQ(info[0].value, "50");
    EXPECT_EQ(info[1].label, "Academic");
}

}  // namespace
}  // namespace elm
