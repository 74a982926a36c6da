/*
 * Tests how each record-book page turns a RecordBook into display rows: how values are formatted
 * per category, the rows of the all-records view and of a single category, the scope combo that
 * picks division, conference or school, and each page's caption, dialog, category list and width.
 * Records go in through the Offer helpers and are read back with Rows(book, scope entry, category
 * entry, names). Category entry 0 means every category, and entry n means category n − 1. Names()
 * supplies the school tables and the id-based player names that the expected rows are spelled
 * from.
 */
#include "records/record_book_page.h"

#include <gtest/gtest.h>

#include "records/record_book_offers.h"
#include "records/record_categories.h"
#include "sim/game_records.h"

namespace elm {
namespace {

// Player names come from the ids alone, so a record offered with ids 1 and 2 reads "F2 L1". School
// indexes 0 to 2 resolve to these names and abbreviations; the tests below show that larger
// indexes such as 120 or 999 read as kNoEntry.
RecordBookNames Names() {
    RecordBookNames n;
    n.school_names = {"Alder College", "Birch State", "Cedar Tech"};
    n.school_abbrevs = {"ALD", "BIR", "CED"};
    n.first_name = [](int id) { return "F" + std::to_string(id); };
    n.last_name = [](int id) { return "L" + std::to_string(id); };
    return n;
}

// Every table kind, so the new-game test below covers each page.
constexpr RecordTable kTables[] = {RecordTable::Career, RecordTable::Season, RecordTable::Game,
                                   RecordTable::TeamSeason, RecordTable::TeamGame};

// Counts group thousands with commas but tenths never do, so 12005 gives "1200.5". A negative
// tenth keeps its sign ahead of the leading zero, so -5 gives "-0.5".
TEST(RecordFormats, CountsTakeACommaAndTenthsAPoint) {
    struct Case {
        int value;
        const char* count;
        const char* tenths;
    };
    const Case cases[] = {{0, "0", "0.0"},
                          {45, "45", "4.5"},
                          {999, "999", "99.9"},
                          {1000, "1,000", "100.0"},
                          {1005, "1,005", "100.5"},
                          {1024, "1,024", "102.4"},
                          {12005, "12,005", "1200.5"},
                          {-5, "-5", "-0.5"}};
    for (const Case& c : cases) {
        EXPECT_EQ(FormatRecordCount(c.value), c.count);
        EXPECT_EQ(FormatRecordTenths(c.value), c.tenths);
    }
}

// Each page picks the format by category: sacks, quarterback rating and yards per carry come out
// in tenths, and other counts come out with commas.
TEST(RecordFormats, EachPageFormatsItsCategories) {
    const RecordBookPage career(RecordTable::Career), season(RecordTable::Season), game(RecordTable::Game),
        team_season(RecordTable::TeamSeason), team_game(RecordTable::TeamGame);
    EXPECT_EQ(career.FormatValue(kCareerSacksCategory, 45), "4.5");
    EXPECT_EQ(career.FormatValue(1, 12005), "12,005");
    EXPECT_EQ(season.FormatValue(kSeasonSacksCategory, 45), "4.5");
    EXPECT_EQ(season.FormatValue(kQuarterbackRatingCategory, 1516), "151.6");
    EXPECT_EQ(season.FormatValue(kYardsPerCarryCategory, 54), "5.4");
    EXPECT_EQ(game.FormatValue(kGameSacksCategory, 45), "4.5");
    EXPECT_EQ(game.FormatValue(2, 1000), "1,000");
    // Team-season allowed figures are stored as 20000 minus the value, so 19791 reads as 209
    // tenths, "20.9", while points scored is stored straight.
    EXPECT_EQ(team_season.FormatValue(TsPointsAllowed, 19791), "20.9");
    EXPECT_EQ(team_season.FormatValue(TsPointsAllowed, 19827), "17.3");
    EXPECT_EQ(team_season.FormatValue(TsPointsScored, 1234), "123.4");
    // Team-game categories 6 and 8 are turned round the same way: 20000 shows "0", and 18995 shows
    // 20000 − 18995 = 1005 with its comma. Category 0 is stored straight.
    EXPECT_EQ(team_game.FormatValue(6, 20000), "0");  // no passing yards allowed
    EXPECT_EQ(team_game.FormatValue(8, 18995), "1,005");
    EXPECT_EQ(team_game.FormatValue(0, 999), "999");
}

// With an empty book, all-records mode still gives one row per category, each with kNoQualifiers
// in the holder column and kNoEntry in every column past the record.
TEST(RecordBookPage, NewGameAllRecordsRowsReadNoQualifiers) {
    const RecordBook book;
    for (const RecordTable t : kTables) {
        const RecordBookPage page(t);
        const auto rows = page.Rows(book, 0, 0, Names());
        ASSERT_EQ(static_cast<int>(rows.size()), page.CategoryCount());
        const auto columns = page.Columns();
        for (int c = 0; c < page.CategoryCount(); ++c) {
            const RecordRow& row = rows[static_cast<std::size_t>(c)];
            ASSERT_EQ(row.size(), columns.size());
            EXPECT_EQ(row[1], kNoQualifiers);
            for (std::size_t k = 3; k < columns.size(); ++k)
                EXPECT_EQ(row[k], kNoEntry) << columns[k].heading;
            std::string record = kNoEntry;
            // Only individual pages show a zero record; team pages leave the record column as
            // kNoEntry.
            if (page.individual()) record = page.FormatValue(c, 0);
            EXPECT_EQ(row[2], record) << page.TabCaption() << " " << c;
        }
    }
    // The individual pages show their zero in the category's own format.
    const auto career = RecordBookPage(RecordTable::Career).Rows(book, 0, 0, Names());
    EXPECT_EQ(career[0][2], "0");
    EXPECT_EQ(career[kCareerSacksCategory][2], "0.0");
}

// The combo, the all-records row and the single-category row may word a category differently. The
// season rating is plural only when its category is listed alone, and game attempts read "Passing"
// only in the combo.
TEST(RecordBookPage, CategoryWordingOfTheSeasonAndSingleGamePages) {
    RecordBook book;
    OfferSeason(book, 138, kQuarterbackRatingCategory, 1, 2, 1516, 0, 2004);
    OfferGame(book, 138, kGamePassAttemptsCategory, 1, 2, 40, 2004, 0, 1);
    const RecordBookPage season(RecordTable::Season), game(RecordTable::Game);
    EXPECT_EQ(season.Rows(book, 0, 0, Names())[kQuarterbackRatingCategory][0], "Quarterback Rating");
    const auto ratings = season.Rows(book, 0, kQuarterbackRatingCategory + 1, Names());
    ASSERT_EQ(ratings.size(), 1u);
    // Season rows run category, player, value, school abbreviation, year. The fourth and fifth
    // offer arguments become "F2 L1", and school 0 becomes "ALD".
    EXPECT_EQ(ratings[0], (RecordRow{"Quarterback Ratings", "F2 L1", "151.6", "ALD", "2004"}));
    EXPECT_EQ(game.CategoryEntries()[1], "Passing Attempts");
    EXPECT_EQ(game.Rows(book, 0, 0, Names())[0][0], "Pass Attempts");
    // Game rows put the year before the school and then the opponent, so the offer's 2004, 0 and 1
    // read "2004", "ALD", "BIR".
    EXPECT_EQ(game.Rows(book, 0, 1, Names())[0],
              (RecordRow{"Pass Attempts", "F2 L1", "40", "2004", "ALD", "BIR"}));
}

TEST(RecordBookPage, RowsOfEachTableInItsColumnOrder) {
    RecordBook book;
    // Each record is offered for school 2, whose scope-combo entry is 14 + 2, and is read back
    // through category entry n + 1.
    OfferCareer(book, 2, 4, 11, 12, 4321, 2, 2007);
    // The allowed yardage is offered already turned round, as 20000 − 1733, and it reads back as
    // "173.3".
    OfferTeamSeason(book, 2, TsPassingYardsAllowed, 20000 - 1733, 2006, 2);
    OfferTeamGame(book, 2, 4, 63, 2005, 2, 0);
    const int scope_entry = 14 + 2;
    EXPECT_EQ(RecordBookPage(RecordTable::Career).Rows(book, scope_entry, 5, Names()),
              (std::vector<RecordRow>{{"Rushing Yards", "F12 L11", "4,321", "CED", "2007"}}));
    EXPECT_EQ(RecordBookPage(RecordTable::TeamSeason).Rows(book, scope_entry, 4, Names()),
              (std::vector<RecordRow>{{"Passing Yards Allowed", "Cedar Tech", "173.3", "2006"}}));
    // Team-game rows name the school in full but the opponent by abbreviation, and they put the
    // year last.
    EXPECT_EQ(RecordBookPage(RecordTable::TeamGame).Rows(book, scope_entry, 5, Names()),
              (std::vector<RecordRow>{{"Points Scored", "Cedar Tech", "63", "ALD", "2005"}}));
}

TEST(RecordBookPage, SingleCategoryModeListsOnlyEntriesAboveZero) {
    RecordBook book;
    // This offers three records for school 0 in category 7, worth 10, 9 and 8. They come back in
    // that order, so the third row shows "8".
    for (int i = 0; i < 3; ++i) OfferGame(book, 0, 7, i, i, 10 - i, 2004, 0, 1);
    // A value of 0 or less left in the table by hand is skipped as well.
    RecordBook::At<GameRecordShape>(book.game, 0, 7, GrValue, 4) = -3;
    // Entry 14 is school 0, and category entry 8 is category 7. Entry 15 is school 1, which holds
    // nothing, so its list is empty.
    const auto rows = RecordBookPage(RecordTable::Game).Rows(book, 14, 8, Names());
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[2][2], "8");
    EXPECT_TRUE(RecordBookPage(RecordTable::Game).Rows(book, 15, 8, Names()).empty());
}

TEST(RecordBookPage, SchoolsOutsideTheNameTablesShowDashes) {
    RecordBook book;
    OfferSeason(book, 138, 12, 5, 6, 90, 999, 2004);  // a player without a school
    OfferTeamGame(book, 138, 0, 400, 2004, 2, 120);   // an opponent past the names
    // School 999 and opponent 120 lie past the three names, so those cells read kNoEntry while the
    // in-range school still shows its full name.
    EXPECT_EQ(RecordBookPage(RecordTable::Season).Rows(book, 0, 13, Names())[0][3], kNoEntry);
    const auto row = RecordBookPage(RecordTable::TeamGame).Rows(book, 0, 1, Names())[0];
    EXPECT_EQ(row[1], "Cedar Tech");
    EXPECT_EQ(row[3], kNoEntry);
}

TEST(RecordBookPage, ScopeComboMapsToScopes) {
    struct Case {
        int entry, scope;
    };
    // Entry 0 is scope 138, the whole division. Entries 1 to 13 map to scopes 125 to 137, and
    // entries from 14 on map to school entry − 14.
    for (const Case c : {Case{0, 138}, Case{1, 125}, Case{13, 137}, Case{14, 0}, Case{15, 1}, Case{138, 124}})
        EXPECT_EQ(RecordBookPage::ScopeOfEntry(c.entry), c.scope) << c.entry;
    // The list is one division entry, then 13 conference entries (blank past the names given),
    // then the schools. The last argument limits the schools, so only two of the three names
    // appear, giving 1 + 13 + 2 entries.
    const auto entries = RecordBookPage::ScopeEntries({"East", "West"}, {"A", "B", "C"}, 2);
    ASSERT_EQ(entries.size(), 1u + 13u + 2u);
    EXPECT_EQ(entries[0], "Entire Division");
    EXPECT_EQ(entries[1], "East");
    EXPECT_EQ(entries[3], "");
    EXPECT_EQ(entries[14], "A");
    EXPECT_EQ(entries[15], "B");
}

TEST(RecordBookPage, PagesTheirCaptionsCombosAndColumns) {
    struct Case {
        RecordTable table;
        const char* caption;
        int dialog;
        const char* first_entry;
        std::size_t entries;
        int whole;
    };
    // Each combo holds "All Records" plus one entry per category, so the team-season page's nine
    // entries cover its eight categories. Only that page's first entry is worded per game.
    const Case cases[] = {{RecordTable::Career, "Career Records", 207, "All Records", 20, 610},
                          {RecordTable::Season, "Season Records", 208, "All Records", 22, 610},
                          {RecordTable::TeamSeason, "Season (Team)", 218, "All Records (Per Game)", 9, 510},
                          {RecordTable::Game, "Single-Game Records", 209, "All Records", 21, 640},
                          {RecordTable::TeamGame, "Single-Game (Team)", 219, "All Records", 10, 580}};
    for (const Case& c : cases) {
        const RecordBookPage page(c.table);
        EXPECT_STREQ(page.TabCaption(), c.caption);
        EXPECT_EQ(page.DialogId(), c.dialog);
        EXPECT_EQ(page.CategoryEntries().size(), c.entries);
        EXPECT_EQ(page.CategoryEntries()[0], c.first_entry);
        EXPECT_EQ(page.WholeWidth(), c.whole);
    }
}

}  // namespace
}  // namespace elm
