/*
 * Checks the head coach hall of fame over a Settings holding kGMRecords coach records. SeasonOrder
 * and CareerOrder list record indices best score first, and SeasonRows turns the season order into
 * display text. EraseAll resets the records to default without touching the rest of the settings.
 */
#include "career/head_coach_hall_of_fame.h"

#include <gtest/gtest.h>

namespace elm {
namespace {

// Every record shares the school, the 9-3 record and the date, so only the name, score and year
// tell rows apart.
GMRecord Record(const char* name, int score, int year) {
    GMRecord r;
    r.coach_name = name;
    r.school_name = "Harrow State";
    r.score = score;
    r.year = year;
    r.wins = 9;
    r.losses = 3;
    r.date = "Tue Sep 14, 2004";
    return r;
}

TEST(HeadCoachHallOfFame, BestFirstTheLowerEntryOnATie) {
    Settings s;
    s.gm_records[0] = Record("A", 50, 2004);
    s.gm_records[1] = Record("B", 70, 2005);
    s.gm_records[2] = Record("C", 70, 2006);
    s.gm_records[3] = Record("D", 0, 2007);   // empty
    s.gm_records[4] = Record("E", -5, 2008);  // empty
    s.gm_records[9] = Record("F", 30, 2006);
    s.gm_records[12] = Record("G", 80, 2007);
    // B and C tie at 70, so the lower index, 1, comes first. D at 0 and E at -5 are left out, and
    // 9 and 12 appear only in the career order.
    EXPECT_EQ(HeadCoachHallOfFame::SeasonOrder(s), (std::vector<int>{1, 2, 0}));
    EXPECT_EQ(HeadCoachHallOfFame::CareerOrder(s), (std::vector<int>{12, 9}));
    const auto rows = HeadCoachHallOfFame::SeasonRows(s);
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[0].name, "B");
    EXPECT_EQ(rows[0].team, "Harrow State");
    EXPECT_EQ(rows[0].rating, "70");
    EXPECT_EQ(rows[0].season, "2005");
    EXPECT_EQ(rows[0].record, "9-3");
    EXPECT_EQ(rows[0].date, "Tue Sep 14, 2004");
}

TEST(HeadCoachHallOfFame, EraseClearsAllSixteen) {
    Settings s;
    for (int e = 0; e < kGMRecords; ++e)
        s.gm_records[static_cast<std::size_t>(e)] = Record("X", 10 + e, 2000 + e);
    s.saved_game_counter = 7;
    HeadCoachHallOfFame::EraseAll(s);
    for (const GMRecord& r : s.gm_records) EXPECT_EQ(r, GMRecord{});
    EXPECT_EQ(s.saved_game_counter, 7);  // nothing else of the settings
    EXPECT_TRUE(HeadCoachHallOfFame::SeasonRows(s).empty());
    EXPECT_TRUE(HeadCoachHallOfFame::CareerRows(s).empty());
}

}  // namespace
}  // namespace elm
