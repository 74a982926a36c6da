// The national champion's trophy and list: the season shown by stage, the lettering, the rows.

#include "records/champion_trophy.h"

#include <gtest/gtest.h>

namespace elm {
namespace {

League WithChampions(int year, int stage, std::initializer_list<int> champions) {
    League lg;
    lg.header[CLeagueHeader::Year] = year;
    lg.header[CLeagueHeader::Stage] = stage;
    lg.header[CLeagueHeader::UserSchool] = 2;
    for (int c : champions) {
        SeasonHistoryRecord e;
        e[SeasonHistoryRecord::NationalChampion] = c;
        lg.season_history.push_back(e);
    }
    return lg;
}

const std::vector<std::string> kNames = {"A B", "Zed", "Home State", "Tech 2000"};

TEST(ChampionTrophy, EndSeasonShowsTheSeasonJustDecidedAndLaterStagesKeepIt) {
    const League ending = WithChampions(2005, EndSeason, {1, 0});
    const ChampionTrophy t = EngraveChampionTrophy(ending, kNames);
    EXPECT_EQ(t.year, 2005);
    EXPECT_EQ(t.school, "Zed");
    ASSERT_GE(t.glyphs.size(), 4u);
    EXPECT_EQ(t.glyphs[0].x, 194);
    EXPECT_EQ(t.glyphs[3].x, 227);
    EXPECT_EQ(t.glyphs[3].y, 241);
    EXPECT_EQ(t.glyphs[3].source.x, DigitGlyph(5).x);

    const League next = WithChampions(2006, 0, {3, 1, 0});
    EXPECT_EQ(EngraveChampionTrophy(next, kNames).year, 2005);
    EXPECT_EQ(EngraveChampionTrophy(next, kNames).school, "Zed");
}

// A saved game whose history has no row for the season shown (none at End Season, only one at
// a later stage) engraves the year with a blank name instead of failing.
TEST(ChampionTrophy, NoHistoryRowForTheSeasonShownLeavesTheNameBlank) {
    struct Case {
        League league;
        int year;
    };
    const Case cases[] = {{WithChampions(2005, EndSeason, {}), 2005}, {WithChampions(2005, 0, {1}), 2004}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.year);
        ChampionTrophy t;
        ASSERT_NO_THROW(t = EngraveChampionTrophy(c.league, kNames));
        EXPECT_EQ(t.school, "");
        EXPECT_EQ(t.year, c.year);
        EXPECT_EQ(t.glyphs.size(), 4u);  // the year's digits only
    }
}

TEST(ChampionTrophy, NamesAreCentredInTheirBandAndCutWhereTheyNoLongerFit) {
    // A, blank, B: 21 + 8 + 18 = 47 pixels from x 241.
    const ChampionTrophy ab = EngraveChampionTrophy(WithChampions(2005, EndSeason, {0}), kNames);
    EXPECT_EQ(ab.name_start_x, 241);
    ASSERT_EQ(ab.glyphs.size(), 4u + 2u);
    EXPECT_EQ(ab.glyphs[4].x, 241);
    EXPECT_EQ(ab.glyphs[5].x, 241 + 21 + 8);
    EXPECT_EQ(ab.glyphs[5].y, 267);

    // Digits leave gaps: "Tech 2000" is T-e-c-h then five 8-pixel gaps.
    const ChampionTrophy tech = EngraveChampionTrophy(WithChampions(2005, EndSeason, {3}), kNames);
    EXPECT_EQ(tech.glyphs.size(), 4u + 4u);
    const int width = 18 + 17 + 19 + 19 + 5 * 8;
    EXPECT_EQ(tech.name_start_x, 137 + (255 - width) / 2);

    const std::vector<std::string> long_name = {std::string(20, 'W')};
    const ChampionTrophy wide = EngraveChampionTrophy(WithChampions(2005, EndSeason, {0}), long_name);
    EXPECT_EQ(wide.name_start_x, 137);
    EXPECT_EQ(wide.glyphs.size(), 4u + 255u / 29u);
}

TEST(ChampionTrophy, TheListMarksTheUsersTitlesOnScreenAndPaper) {
    const League lg = WithChampions(2008, 0, {1, 2, 0, 9});
    const auto rows = ChampionRows(lg, kNames);
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[0].year, "**2007");
    EXPECT_EQ(rows[0].champion, "Home State");
    EXPECT_EQ(rows[1].year, "2006");
    EXPECT_EQ(rows[2].champion, "");  // a school the league does not have
    const auto lines = ChampionPrintLines(rows);
    ASSERT_EQ(lines.size(), 6u);
    EXPECT_EQ(lines[0], "Tarnwick National Champion List");
    EXPECT_EQ(lines[2], "Year      Champion\r\n");
    EXPECT_EQ(lines[3], "**2007    Home State               \r\n");
}

}  // namespace
}  // namespace elm
