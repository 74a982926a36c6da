/*
 * Tests PlayerInfoPages, which builds the rows of each info view for the player chosen by
 * ShowPlayer. The views are the biography, banner, statistics tables, scout and staff reports,
 * academics, time use and honours, built from the league, the engine and a name book. The tests
 * also cover the helpers TenthsFigure, HundredthsFigure, ShownRows, DefaultCategory and the
 * PlayerInfoWalk list cursor. InfoWorld takes a quarterback from school 0 and one from school 1
 * and clears each one's current season, earlier seasons and injury. Tests then set single fields
 * and read back the text. Pages builds a new name book and a new PlayerInfoPages on every call, so
 * each read sees the records as they are at that moment.
 */
#include "team/player_info_pages.h"

#include <gtest/gtest.h>

#include "files/record_codec.h"
#include "season/player_table_rebuild.h"
#include "support/fixture_league.h"
#include "team/team_names.h"

namespace elm {
namespace {

using PR = PlayerRecord;
using PS = PlayerSeasonRecord;

// A quarterback of the user's school with no statistics, no earlier seasons and no injury.
struct InfoWorld : test::FixtureWorld {
    InfoWorld() {
        qb = test::PlayersOf(league, 0, QB).front();
        other = test::PlayersOf(league, 1, QB).front();
        for (const int i : {qb, other}) {
            PlayerRecord& r = league.players[static_cast<std::size_t>(i)];
            r.ClearSeasonFrom(PS::Year);
            // Minus 1 marks an empty earlier-season slot, which the academic test below reads as
            // no filed season.
            for (int n = 0; n < PR::kEarlierSeasons; ++n) r.earlier_season(n) = -1;
            r[PR::InjuryWeeks] = 0;
            r[PR::Injury] = 0;
            r[PR::Status] = Active;
        }
    }
    PlayerRecord& P() { return league.players[static_cast<std::size_t>(qb)]; }
    // The year end of `year` for the quarterback, filed by the year end's own code: the season
    // he has played becomes his newest earlier season and the next one opens empty. The other
    // players' blocks stay where they are.
    void YearEnd(int year) {
        // FileSeasonBlocks reads the league's current vector and writes into this copy, which then
        // replaces the league's vector.
        std::vector<PS> blocks = league.player_seasons;
        FileSeasonBlocks(P(), league.player_seasons, blocks, year);
        league.player_seasons = std::move(blocks);
    }
    PlayerInfoPages Pages(int player) {
        pages_names = names.Book(league);
        PlayerInfoPages pages(league, engine, pages_names);
        pages.ShowPlayer(player);
        return pages;
    }
    std::string Bio(const std::string& label) {
        for (const InfoRow& row : Pages(qb).Biography())
            if (row.label == label) return row.value;
        return "<none>";
    }
    int qb = 0;
    int other = 0;
    test::TeamNamesFixture names;
    PlayerNameBook pages_names;
};

TEST(PlayerInfoBiography, HeightAndFullStrengthTexts) {
    InfoWorld w;
    struct Case {
        int height;
        const char* shown;
    };
    // A height value holds feet in its hundreds and inches in its last two digits, so 602 shows as
    // 6-2 and 511 as 5-11.
    for (const Case c : {Case{602, "6-2"}, Case{511, "5-11"}}) {
        w.P()[PR::Height] = c.height;
        EXPECT_EQ(w.Bio("Height"), c.shown);
    }
    w.P()[PR::Injury] = 2;
    struct Weeks {
        int raw;
        const char* shown;
    };
    // Raw values 1001 and 1003 show as 1 Week and 3 Weeks, and 666 shows as Unknown. With injury 2
    // set, Health is never Good.
    for (const Weeks c : {Weeks{1001, "1 Week"}, Weeks{666, "Unknown"}, Weeks{1003, "3 Weeks"}}) {
        w.P()[PR::InjuryWeeks] = c.raw;
        EXPECT_EQ(w.Bio("Full Strength"), c.shown) << c.raw;
        EXPECT_EQ(w.Bio("Injury"), "Injury2");
        EXPECT_NE(w.Bio("Health"), "Good");
    }
}

TEST(PlayerInfoBiography, EligibilityCountsThisSeasonOnceHeHasPlayed) {
    InfoWorld w;
    struct Case {
        int years, games;
        const char* tail;
    };
    // Once he has played a game, the current season counts against his eligibility: two years with
    // one game played leaves 1 remaining.
    const Case cases[] = {{2, 0, " (2 years remaining)"},
                          {2, 1, " (1 year remaining)"},
                          {1, 1, " (none remaining)"},
                          {0, 0, " (none remaining)"}};
    w.P()[PR::Class] = 2;
    w.P()[PR::RedshirtUsed] = 0;
    for (const Case& c : cases) {
        w.P()[PR::EligibilityLeft] = c.years;
        w.P().season(PS::GamesPlayed) = c.games;
        EXPECT_EQ(w.Bio("Eligibility"), std::string("Sophomore") + c.tail) << c.years << "/" << c.games;
    }
    // A used redshirt adds an asterisk after the class name.
    w.P()[PR::RedshirtUsed] = 1;
    w.P()[PR::EligibilityLeft] = 2;
    w.P().season(PS::GamesPlayed) = 0;
    EXPECT_EQ(w.Bio("Eligibility"), "Sophomore* (2 years remaining)");
}

TEST(PlayerInfoBiography, HealthyPlayerShowsGoodAndNoInjuryRows) {
    InfoWorld w;
    const auto rows = w.Pages(w.qb).Biography();
    EXPECT_EQ(w.Bio("Health"), "Good");
    for (const InfoRow& row : rows) {
        EXPECT_NE(row.label, "Injury");
        EXPECT_NE(row.label, "Full Strength");
    }
    EXPECT_EQ(w.Bio("Status"), "Active");
    // A suspended status moves to a row labelled with a marker prefix, so the plain Status label
    // no longer matches.
    w.P()[PR::Status] = Suspended;
    EXPECT_EQ(w.Bio("**Status"), "Suspended");
}

TEST(PlayerInfoBiography, TeamIsNoneWithoutASchool) {
    InfoWorld w;
    w.P()[PR::School] = kNoSchool;
    // The league is told about the School edit so that its roster index stays in step.
    w.league.PlayerSchoolChanged(w.qb);
    EXPECT_EQ(w.Bio("Team"), "None");
    // Without a school, the player's region is 0.
    EXPECT_EQ(w.Pages(w.qb).region(), 0);
    w.P()[PR::School] = 0;
    w.league.PlayerSchoolChanged(w.qb);
    EXPECT_EQ(w.Bio("Team"), "School 0");
}

TEST(PlayerInfoBanner, NumberNameAndPosition) {
    InfoWorld w;
    w.P()[PR::Uniform] = 7;
    w.P()[PR::Junior] = 1;
    w.names.first[w.P()[PR::FirstName]] = "Ada";
    w.names.last[w.P()[PR::LastName]] = "Byron";
    // Two spaces separate the number, the name and the position, and the Junior flag adds Jr. to
    // the name.
    EXPECT_EQ(w.Pages(w.qb).Banner(), "7  Ada Byron Jr.  QB");
}

TEST(PlayerInfoPagesOpening, AnotherSchoolsPlayerCannotBeManagedAndGetsTheStaffReport) {
    InfoWorld w;
    const PlayerInfoPages own = w.Pages(w.qb);
    EXPECT_TRUE(own.CanManage());
    // For the user's own player, the scout page draws its cells as bars.
    EXPECT_TRUE(own.ViewPage(PlayerInfoPages::kScout).bar_cells);

    const PlayerInfoPages theirs = w.Pages(w.other);
    EXPECT_FALSE(theirs.CanManage());
    // For another school's player, the scout page becomes a staff report: no bars, Report From
    // first, then Overall Impression, and Ratings Consistency last.
    const InfoPage page = theirs.ViewPage(PlayerInfoPages::kScout);
    EXPECT_FALSE(page.bar_cells);
    ASSERT_GE(page.rows.size(), 3u);
    EXPECT_EQ(page.rows[0].label, "Report From");
    EXPECT_EQ(page.rows[1].label, "Overall Impression");
    EXPECT_EQ(page.rows[1].icon, 83);
    EXPECT_EQ(page.rows.back().label, "Ratings Consistency");
}

TEST(PlayerInfoWalk, PrevAndNextFollowTheListEnds) {
    // A one-player list disables both buttons.
    PlayerInfoWalk one({42}, 0);
    EXPECT_FALSE(one.prev_enabled());
    EXPECT_FALSE(one.next_enabled());
    EXPECT_EQ(one.player(), 42);

    PlayerInfoWalk last({1, 2, 3}, 2);
    EXPECT_TRUE(last.prev_enabled());
    EXPECT_FALSE(last.next_enabled());
    // Two steps back from index 2 reach the first player, which turns Prev off and Next on.
    last.Prev();
    last.Prev();
    EXPECT_EQ(last.player(), 1);
    EXPECT_FALSE(last.prev_enabled());
    EXPECT_TRUE(last.next_enabled());
}

TEST(PlayerInfoPagesOpening, DefaultCategoryByPosition) {
    // Categories are the same numbers Statistics takes; category 1 is passing, whose table has 15
    // columns.
    const std::pair<int, int> cases[] = {{QB, 1},  {RB, 2},  {FB, 2}, {TE, 3}, {WR, 3}, {C, 8},
                                         {G, 8},   {T, 8},   {P, 5},  {K, 5},  {DE, 6}, {DT, 6},
                                         {ILB, 6}, {OLB, 6}, {CB, 7}, {S, 7}};
    for (const auto& [position, category] : cases)
        EXPECT_EQ(PlayerInfoPages::DefaultCategory(position), category) << position;
}

// ---- statistics -------------------------------------------------------------------------

TEST(PlayerInfoStatistics, FreshmanWithoutGamesShowsOneRowOfThisYear) {
    InfoWorld w;
    // With no games played, the table still shows one row for the current year and the player's
    // school.
    const StatTable t = w.Pages(w.qb).Statistics(PlayerInfoPages::kPassing);
    ASSERT_EQ(t.rows.size(), 1u);
    EXPECT_EQ(t.rows[0].cells[0], "2004");
    EXPECT_EQ(t.rows[0].cells[1], "S0");
    EXPECT_EQ(t.rows[0].cells.size(), t.columns.size());
    EXPECT_EQ(t.columns.size(), 15u);
}

TEST(PlayerInfoStatistics, TwoPlayedSeasonsGiveOlderCurrentAndCareer) {
    InfoWorld w;
    // His first season, at another school, filed as the year end files it.
    w.P()[PR::School] = 1;
    w.P().season(PS::GamesPlayed) = 10;
    w.P().season(PS::Rushes) = 20;
    w.P().season(PS::RushYards) = 100;
    // Files the 2003 season at school 1 as his newest earlier season before the 2004 season is
    // filled in.
    w.YearEnd(2003);
    w.P()[PR::School] = 0;
    w.P().season(PS::Year) = 2004;
    w.P().season(PS::School) = 0;
    w.P().season(PS::GamesPlayed) = 4;
    w.P().season(PS::Rushes) = 10;
    w.P().season(PS::RushYards) = -15;
    const StatTable t = w.Pages(w.qb).Statistics(PlayerInfoPages::kRushing);
    ASSERT_EQ(t.rows.size(), 3u);
    EXPECT_EQ(t.rows[0].cells[0], "2003");
    EXPECT_EQ(t.rows[0].cells[1], "S1");
    EXPECT_EQ(t.rows[1].cells[0], "2004");
    // The career row adds the seasons together: 10 + 4 = 14 games and 100 - 15 = 85 yards, with
    // --- in the school column and its own icon.
    EXPECT_EQ(t.rows[1].cells[6], "-1.5");  // Avg of -15 yards on 10 carries
    EXPECT_EQ(t.rows[2].cells[0], "Career");
    EXPECT_EQ(t.rows[2].cells[1], "---");
    EXPECT_EQ(t.rows[2].icon, 9);
    EXPECT_EQ(t.rows[2].cells[2], "14");
    EXPECT_EQ(t.rows[2].cells[5], "85");
}

TEST(PlayerInfoStatistics, PassingRatios) {
    InfoWorld w;
    struct Case {
        int att, cmp, yards, td, ints;
        const char *pct, *avg, *rate;
    };
    // The expected ratings fit 8.4 per yard, 330 per touchdown, 100 per completion and minus 200
    // per interception, divided by attempts. That gives (20160 + 6600 + 18000 - 1800) / 300 =
    // 143.2, and -200 / 1 for the lone interception. With zero attempts, every ratio shows as
    // zero.
    const Case cases[] = {
        {1, 0, 0, 0, 1, "0.0", "0.00", "-200.0"},
        {300, 180, 2400, 20, 9, "60.0", "8.00", "143.2"},
        {0, 0, 0, 0, 0, "0.0", "0.00", "0.0"},
    };
    for (const Case& c : cases) {
        PlayerRecord& r = w.P();
        r.season(PS::GamesPlayed) = 1;
        r.season(PS::PassAttempts) = c.att;
        r.season(PS::PassCompletions) = c.cmp;
        r.season(PS::PassYards) = c.yards;
        r.season(PS::PassTouchdowns) = c.td;
        r.season(PS::PassInterceptions) = c.ints;
        const StatTable t = w.Pages(w.qb).Statistics(PlayerInfoPages::kPassing);
        ASSERT_EQ(t.rows.size(), 1u);
        EXPECT_EQ(t.rows[0].cells[6], c.pct) << c.att;
        EXPECT_EQ(t.rows[0].cells[8], c.avg) << c.att;
        EXPECT_EQ(t.rows[0].cells[14], c.rate) << c.att;
    }
}

TEST(PlayerInfoStatistics, FixedPointFigures) {
    const std::pair<int, const char*> tenths[] = {
        {5, "0.5"}, {123, "12.3"}, {-7, "-0.7"}, {-123, "-12.3"}, {0, "0.0"}};
    for (const auto& [v, text] : tenths) EXPECT_EQ(TenthsFigure(v), text);
    const std::pair<int, const char*> hundredths[] = {
        {5, "0.05"}, {12, "0.12"}, {123, "1.23"}, {-12, "-0.12"}, {-1234, "-12.34"}};
    for (const auto& [v, text] : hundredths) EXPECT_EQ(HundredthsFigure(v), text);
}

TEST(PlayerInfoStatistics, EveryCategoryFillsEveryColumn) {
    InfoWorld w;
    w.P().season(PS::GamesPlayed) = 3;
    const PlayerInfoPages pages = w.Pages(w.qb);
    // Categories 1 to 9 each have their own column count, and every row must fill all of its
    // table's columns.
    const std::pair<int, int> widths[] = {{1, 15}, {2, 14}, {3, 14}, {4, 12}, {5, 14},
                                          {6, 14}, {7, 11}, {8, 12}, {9, 13}};
    for (const auto& [category, columns] : widths) {
        const StatTable t = pages.Statistics(category);
        EXPECT_EQ(t.columns.size(), static_cast<std::size_t>(columns)) << category;
        for (const StatRow& row : t.rows) EXPECT_EQ(row.cells.size(), t.columns.size()) << category;
    }
}

// ---- reports ----------------------------------------------------------------------------

TEST(PlayerInfoReports, VacantRegionalPostGivesNoScoutHiredAndAnEmptyStaffReport) {
    InfoWorld w;
    const int region = w.Pages(w.qb).region();
    // Marks vacant the scout slot that the page reads for this player's region.
    w.league.staff_slots[0].scout(1 + region) = TeamStaffSlots::kVacant;
    const InfoPage scout = w.Pages(w.qb).ScoutReport();
    ASSERT_FALSE(scout.rows.empty());
    EXPECT_EQ(scout.rows[0].label, "Report From");
    EXPECT_EQ(scout.rows[0].value, "No Scout Hired");
    // With no scout hired, the first row carries -1 as its scout reference, and every attribute
    // cell is 0.
    EXPECT_EQ(scout.rows[0].data, -1);
    EXPECT_EQ(scout.rows.size(), 11u);  // the quarterback's ten attribute rows follow
    EXPECT_EQ(scout.rows[1].label, "Screen Passes");
    EXPECT_EQ(scout.rows[1].cell, 0);

    const int other_region = w.Pages(w.other).region();
    w.league.staff_slots[0].scout(1 + other_region) = TeamStaffSlots::kVacant;
    // With no regional scout, another school's player gets an empty staff report.
    EXPECT_TRUE(w.Pages(w.other).StaffReport().rows.empty());
}

TEST(PlayerInfoReports, ScoutReportNamesTheScoutAndCarriesGrowthAboveFiveDigits) {
    InfoWorld w;
    const PlayerInfoPages pages = w.Pages(w.qb);
    const InfoPage page = pages.ScoutReport();
    ASSERT_GE(pages.ReportingScout(), 0);
    EXPECT_EQ(page.rows[0].data, pages.ReportingScout());
    for (std::size_t i = 1; i < page.rows.size(); ++i) {
        // Each cell keeps the current rating in its low five digits, in 0..100, and any growth
        // above them.
        EXPECT_GE(page.rows[i].cell % 100000, 0);
        EXPECT_LE(page.rows[i].cell % 100000, 100);
        // The first eight attribute rows use icon 1 and the rest use icon 2.
        EXPECT_EQ(page.rows[i].icon, i <= 8 ? 1 : 2) << page.rows[i].label;
    }
}

TEST(PlayerInfoViews, AcademicGradesAndTimeUse) {
    InfoWorld w;
    PlayerRecord& r = w.P();
    r[PR::GradePointAverage] = 305;
    // The five assigned course slots sit two ints apart in the record, and all are cleared before
    // three are set.
    for (int k = 0; k < 5; ++k) r.raw(FieldNumber(PR::AssignedCourses) + 2 * k, RecordCodec::kPass) = 0;
    r.raw(FieldNumber(PR::AssignedCourses), RecordCodec::kPass) = 3;
    r.course_grade(0) = 33;
    r.raw(FieldNumber(PR::AssignedCourses) + 2, RecordCodec::kPass) = 4;
    r.course_grade(1) = 37;
    r.raw(FieldNumber(PR::AssignedCourses) + 4, RecordCodec::kPass) = 5;
    r.course_grade(2) = 0;
    w.league.header[CLeagueHeader::Week] = 21;
    const InfoPage academic = w.Pages(w.qb).Academics();
    // A stored average of 305 shows as 3.05.
    EXPECT_EQ(academic.rows[1].value, "3.05");
    ASSERT_EQ(academic.rows.size(), 8u);
    // Grade 33 shows as B+, 37 as A- and 0 as E, each indented two spaces.
    EXPECT_EQ(academic.rows[5].label, "  B+");
    EXPECT_EQ(academic.rows[5].value, "Major3 I");
    EXPECT_EQ(academic.rows[6].label, "  A-");
    EXPECT_EQ(academic.rows[7].label, "  E");
    w.league.header[CLeagueHeader::Week] = 20;
    // At week 20 the grade row carries a $$ marker that week 21 does not.
    EXPECT_EQ(w.Pages(w.qb).Academics().rows[5].label, "$$  B+");

    r[PR::StudyShare] = 10;
    r[PR::TrainingShare] = 20;
    r[PR::FootballStudyShare] = 30;
    r[PR::RelaxationShare] = 25;
    // One tutoring block shows as 1 Time Unit in the last row.
    r[PR::Tutoring] = 1;
    const InfoPage time = w.Pages(w.qb).TimeUse();
    EXPECT_EQ(time.rows[4].label, "Practice");
    EXPECT_EQ(time.rows[4].value, "15%");
    EXPECT_EQ(time.rows.back().value, "1 Time Unit");
}

// The terms are numbered from his first year, whatever he has played since: the year end files
// a first season in block 4 and each later one in the block before it. Course k is the course
// of his k-th year, so every cell names the year it was taken in and the numeral it shows.
TEST(PlayerInfoViews, AcademicTermsCountFromHisFirstYearAsTheYearEndFilesThem) {
    struct Case {
        const char* player;
        std::array<const char*, 5> terms;  // the current term, then blocks 1 to 4 ("" none)
    };
    // clang-format off
    const Case cases[] = {
        //              current        block 1      block 2       block 3      block 4
        {"freshman",   {"Major1 I",   "",          "",           "",          ""}},
        {"sophomore",  {"Major2 II",  "",          "",           "",          "Major1 I"}},
        {"junior",     {"Major3 III", "",          "",           "Major2 II", "Major1 I"}},
        {"senior",     {"Major4 IV",  "",          "Major3 III", "Major2 II", "Major1 I"}},
        {"fifth year", {"Major5 V",   "Major4 IV", "Major3 III", "Major2 II", "Major1 I"}},
    };
    // clang-format on
    for (int earlier = 0; earlier < 5; ++earlier) {
        const Case& c = cases[earlier];
        InfoWorld w;
        // Each year after the first is closed by a year end before its course is set, so an
        // n-th-year player has n - 1 filed seasons.
        for (int year = 1; year <= earlier + 1; ++year) {
            if (year > 1) w.YearEnd(2002 + year);
            for (int k = 0; k < PR::kCourses; ++k) w.P().course(k) = 0;
            w.P().course(0) = year;
            w.P().course_grade(0) = 25;
        }
        // The blocks the year end filed his years in are the table's.
        for (int b = 1; b <= 4; ++b) {
            // Checks the filing itself first: each block must hold the course number of the year
            // named in its table cell.
            const int index = w.P().earlier_season(b - 1);
            const std::string filed =
                index < 0 ? "" : "Major" + std::to_string(w.league.player_season(index).course(0));
            const std::string cell = c.terms[static_cast<std::size_t>(b)];
            EXPECT_EQ(filed, cell.substr(0, cell.find(' '))) << c.player << ", block " << b;
        }
        const InfoPage page = w.Pages(w.qb).Academics();
        // Course rows follow the Grade header at row 4, with the current term first and then
        // blocks 1 to 4, skipping empty ones.
        ASSERT_EQ(page.rows[4].label, "##Grade");
        std::vector<std::string> shown;
        for (std::size_t i = 5; i < page.rows.size(); ++i) shown.push_back(page.rows[i].value);
        std::vector<std::string> expected;
        // Empty cells stand for unfilled blocks and are left out of the expected list.
        for (const char* cell : c.terms)
            if (*cell != '\0') expected.emplace_back(cell);
        EXPECT_EQ(shown, expected) << c.player;
    }
}

// What the view list draws of a page's rows, which the command line prints: a marker colours
// the row and is not drawn; a bar cell (after a report's first row) reads now/future.
TEST(PlayerInfoViews, ShownRowsAreWhatTheListDraws) {
    struct Case {
        bool bar_cells;
        std::vector<InfoRow> rows;
        std::vector<ShownInfoRow> shown;
    };
    // Markers such as ## and $$ are stripped from labels. The bar cell 1500040 reads as current 40
    // with growth 15, so it shows 40/55. The cell 62 has no growth and is shown as it is.
    const Case cases[] = {
        {false,
         {{20, "##Grade", "Class"},
          {22, "$$  B+", "Major3 II"},
          {22, "  A-", "Major4 I"},
          {23, "GPA", "3.05"}},
         {{"Grade", "Class"}, {"  B+", "Major3 II"}, {"  A-", "Major4 I"}, {"GPA", "3.05"}}},
        // Growth of 15 over a current 40; no growth; the first row's text is never a bar.
        {true,
         {{82, "Report From", "1500040"}, {1, "Short Passes (0-10)", "1500040"}, {1, "Endurance", "62"}},
         {{"Report From", "1500040"}, {"Short Passes (0-10)", "40/55"}, {"Endurance", "62"}}},
        {true, {}, {}},
    };
    // An empty page gives no shown rows.
    for (const Case& c : cases) {
        InfoPage page;
        page.bar_cells = c.bar_cells;
        page.rows = c.rows;
        EXPECT_EQ(ShownRows(page), c.shown) << (c.rows.empty() ? "" : c.rows.front().label);
    }
}

TEST(PlayerInfoViews, HonoursOfTheCurrentSeason) {
    InfoWorld w;
    PlayerRecord& r = w.P();
    r[PR::AwardCount] = 2;
    r[PR::Class] = 1;
    w.league.header[CLeagueHeader::Year] = 2005;
    w.league.awards_history.assign(2, AwardsSeason{});
    w.league.awards_history[0].entries[0][AwardsEntry::PlayerId] = r[PR::Id];
    // The second award entry is at this offset, in the first season of the history, and it shows
    // as C1 2nd Team QB with icon 71.
    w.league.awards_history[0].entries[125 + 77 + 5 + 24][AwardsEntry::PlayerId] = r[PR::Id];
    const InfoPage page = w.Pages(w.qb).Honours();
    ASSERT_GE(page.rows.size(), 3u);
    // With two awards, the honours end in two rows: League MVP for 2005, then the team selection.
    EXPECT_EQ(page.rows[page.rows.size() - 2].value, "League MVP");
    EXPECT_EQ(page.rows[page.rows.size() - 2].label, "2005");
    EXPECT_EQ(page.rows.back().value, "C1 2nd Team QB");
    EXPECT_EQ(page.rows.back().icon, 71);
}

}  // namespace
}  // namespace elm
