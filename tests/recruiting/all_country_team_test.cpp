// The All-Country list: who is on it and in what order, the name cut, the markers and the
// Visiting column.

#include "recruiting/all_country_team.h"

#include <gtest/gtest.h>

#include "recruiting/board_world.h"

namespace elm {
namespace {

using R = RecruitRecord;

TEST(AllCountryNames, CutKeepsTheColumnWidth) {
    struct Case {
        int last, first, kept_last, kept_first;
    };
    const Case cases[] = {
        {18, 9, 16, 9}, {16, 12, 15, 10}, {15, 20, 15, 20}, {20, 4, 20, 4}, {14, 14, 14, 14}};
    // An 18-letter last name with a 9-letter first loses two letters of the last, while 16 and 12
    // lose one and two; the other three pairs, even 15 and 20, stay whole.
    for (const Case& c : cases) {
        std::string last(static_cast<std::size_t>(c.last), 'L'),
            first(static_cast<std::size_t>(c.first), 'F');
        CutListName(last, first);
        EXPECT_EQ(last.size(), static_cast<std::size_t>(c.kept_last)) << c.last << "/" << c.first;
        EXPECT_EQ(first.size(), static_cast<std::size_t>(c.kept_first)) << c.last << "/" << c.first;
    }
}

struct AllCountryWorld : test::BoardWorld {
    AllCountryWorld() : test::BoardWorld(4) { names = test::BoardNames(4); }
    R& Named(int state, int position) {
        R& r = Add(state, position);
        // Named sets the value 3, which puts a recruit on the list; the 2 set below does not.
        r[R::ValueOrHonours] = 3;
        return r;
    }
    std::vector<AllCountryRow> Rows() { return AllCountryTeam(league, names); }
    RecruitingNames names;
};

TEST(AllCountryTeam, OnlyTheTeamByPositionThenTableOrder) {
    AllCountryWorld w;
    EXPECT_TRUE(w.Rows().empty());
    w.Named(1, WR);
    w.Add(2, QB)[R::ValueOrHonours] = 2;  // all-state only
    w.Named(3, QB);
    w.Named(4, WR);
    const auto rows = w.Rows();
    ASSERT_EQ(rows.size(), 3u);
    // Quarterbacks come before receivers, and within a position table order holds: recruit 2, then
    // 0 and 3; all-state recruit 1 is left out.
    EXPECT_EQ(rows[0].recruit, 2);
    EXPECT_EQ(rows[0].icon, 30);
    EXPECT_EQ(rows[1].recruit, 0);
    EXPECT_EQ(rows[2].recruit, 3);
    EXPECT_EQ(rows[2].icon, 34);
    EXPECT_EQ(rows[0].player, "Last3, First3");
    EXPECT_EQ(rows[0].high_school, "Town3, S3 - High3");
    // With no standings set, the Visiting cell reads None.
    EXPECT_EQ(rows[0].visiting, "None");
}

TEST(AllCountryTeam, LongNamesAreCutAfterTheJuniorMark) {
    AllCountryWorld w;
    R& r = w.Named(1, QB);
    r[R::Legacy] = 1;
    w.names.last_name = [](int) { return std::string("Abcdefghijklmn"); };  // 14 + " Jr." = 18
    w.names.first_name = [](int) { return std::string("Christoph"); };      // 9
    // Legacy adds " Jr." for 18 letters, and with a 9-letter first name the cut keeps 16, ending
    // the last name at J.
    EXPECT_EQ(w.Rows()[0].player, "Abcdefghijklmn J, Christoph");
}

TEST(AllCountryTeam, VisitingShowsAbbreviationsOrTheCommittedSchool) {
    AllCountryWorld w;
    R& visiting = w.Named(1, QB);
    visiting.standing(1) = 420;
    visiting.standing(2) = 1450;
    visiting.standing(3) = 599;
    // Standings of 420, 1450 and 599 list schools 1 to 3, while 150 leaves school 0 out.
    visiting.standing(0) = 150;
    R& committed = w.Named(2, QB);
    committed.standing(1) = 420;
    committed.standing(2) = 9999;
    R& mine = w.Named(3, QB);
    mine.standing(0) = 9999;
    R& guest = w.Named(4, QB);
    guest.standing(0) = 1400;
    const auto rows = w.Rows();
    EXPECT_EQ(rows[0].visiting, "S1, S2, S3");
    EXPECT_EQ(rows[0].player.substr(0, 2), "La");
    // 9999 marks a commitment, and the cell names that school with a star. A commitment to school
    // 0 adds ** to the name, and a visit to school 0 adds $$.
    EXPECT_EQ(rows[1].visiting, "School 2*");
    EXPECT_EQ(rows[2].player.substr(0, 2), "**");
    EXPECT_EQ(rows[2].visiting, "School 0*");
    EXPECT_EQ(rows[3].player.substr(0, 2), "$$");
    EXPECT_EQ(rows[3].visiting, "S0");
}

}  // namespace
}  // namespace elm
