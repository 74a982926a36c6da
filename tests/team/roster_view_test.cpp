/*
 * Tests RosterView, which turns one school's players into rows of display cells plus sort keys for
 * several views, then sorts, titles and prints them. RosterWorld rebuilds the name book from
 * TeamNamesFixture on every fill, so names and injury texts set after construction still show.
 * Tests steer the output through player fields and the league header's Week and Stage. KeepOnly
 * first trims a school to a known few players.
 */
#include "team/roster_view.h"

#include <gtest/gtest.h>

#include "support/fixture_league.h"
#include "team/team_names.h"

namespace elm {
namespace {

using PR = PlayerRecord;

struct RosterWorld : test::FixtureWorld {
    RosterWorld() { book = names.Book(league); }
    // The book is rebuilt here, not kept from the constructor, because tests fill names.first,
    // names.last and names.injuries after the world exists.
    RosterFill Fill(int school, int view) {
        book = names.Book(league);
        return RosterView(league, engine, book).FillList(school, view, 0);
    }
    PlayerRecord& Player(int index) { return league.players[static_cast<std::size_t>(index)]; }
    // Moves every player of `school` but the first `keep` away.
    void KeepOnly(int school, std::size_t keep) {
        // Copied, so the loop walks a fixed list while players are moved out of the school.
        const std::vector<int32_t> roster = league.RosterOf(school);
        for (std::size_t i = keep; i < roster.size(); ++i) {
            Player(roster[i])[PR::School] = kNoSchool;
            // The league is told of each move so a later RosterOf no longer lists the player.
            league.PlayerSchoolChanged(roster[i]);
        }
    }
    test::TeamNamesFixture names;
    PlayerNameBook book;
};

TEST(RosterName, LongNamesAreCutFirstNameFirst) {
    RosterWorld w;
    w.KeepOnly(1, 2);
    const auto roster = w.league.RosterOf(1);
    PlayerRecord& a = w.Player(roster[0]);
    PlayerRecord& b = w.Player(roster[1]);
    a[PR::LastName] = 9001;
    a[PR::FirstName] = 9002;
    a[PR::Junior] = 0;
    b[PR::LastName] = 9003;
    b[PR::FirstName] = 9002;
    b[PR::Junior] = 0;
    w.names.last[9001] = std::string(18, 'l');
    w.names.first[9002] = std::string(12, 'f');
    w.names.last[9003] = std::string(15, 'm');
    const RosterFill fill = w.Fill(1, RosterView::kStandard);
    ASSERT_EQ(fill.rows.size(), 2u);
    // An 18-letter last name and a 12-letter first name come out as 15 and 10 letters, while a
    // 15-letter last name keeps the whole 12-letter first name. name_key is the cut name without
    // the comma and space.
    EXPECT_EQ(fill.rows[0].cells[0], std::string(15, 'l') + ", " + std::string(10, 'f'));
    EXPECT_EQ(fill.rows[0].name_key, std::string(15, 'l') + std::string(10, 'f'));
    EXPECT_EQ(fill.rows[1].cells[0], std::string(15, 'm') + ", " + std::string(12, 'f'));
}

TEST(RosterScholarships, EmptyAndOverfullSchools) {
    RosterWorld w;
    w.KeepOnly(2, 0);
    const RosterFill empty = w.Fill(2, RosterView::kStandard);
    EXPECT_TRUE(empty.rows.empty());
    EXPECT_TRUE(empty.legend.empty());
    // A school with no players still reports all 60 scholarships open.
    EXPECT_EQ(empty.scholarships_left, 60);

    int held = 0;
    for (const int32_t i : w.league.RosterOf(1)) {
        w.Player(i)[PR::Scholarship] = 1;
        ++held;
    }
    ASSERT_GT(held, 60);
    // More than 60 held scholarships report 0 left, not a negative count.
    EXPECT_EQ(w.Fill(1, RosterView::kStandard).scholarships_left, 0);
}

TEST(RosterAcademic, LowGradeAndFailingMarkDependOnWeekAndStage) {
    RosterWorld w;
    w.KeepOnly(0, 1);
    PlayerRecord& p = w.Player(w.league.RosterOf(0)[0]);
    for (int k = 0; k < 5; ++k) p.course_grade(k) = 30;
    p.course_grade(2) = 0;
    struct Case {
        int week, stage;
        const char* low;
        bool marked;
    };
    // Course 2's grade 0 is the lowest mark. Each case pairs a week and stage with whether that
    // low grade shows as E or as --, and whether the name gets the ** prefix.
    const Case cases[] = {{4, 1, "--", false}, {5, 1, "E", true},   {20, 1, "E", true},
                          {21, 2, "E", false}, {10, 3, "--", true}, {5, 2, "E", true}};
    for (const Case& c : cases) {
        w.league.header[CLeagueHeader::Week] = c.week;
        w.league.header[CLeagueHeader::Stage] = c.stage;
        const RosterFill fill = w.Fill(0, RosterView::kAcademic);
        ASSERT_EQ(fill.rows.size(), 1u);
        EXPECT_EQ(fill.rows[0].cells[5], c.low) << c.week << "/" << c.stage;
        EXPECT_EQ(fill.rows[0].cells[0].rfind("**", 0) == 0, c.marked) << c.week << "/" << c.stage;
    }
    w.league.header[CLeagueHeader::Week] = 8;
    w.league.header[CLeagueHeader::Stage] = 1;
    // With four courses at 40 the fifth is the lowest, so cell 5 shows its letter; 14 gives D and
    // 15 gives C.
    const std::pair<int, const char*> letters[] = {{33, "B+"}, {37, "A-"}, {14, "D"}, {15, "C"}, {25, "B"}};
    for (const auto& [grade, letter] : letters) {
        for (int k = 0; k < 5; ++k) p.course_grade(k) = 40;
        p.course_grade(4) = grade;
        EXPECT_EQ(w.Fill(0, RosterView::kAcademic).rows[0].cells[5], letter) << grade;
    }
}

TEST(RosterInjury, FullStrengthTextsAndInjurySort) {
    RosterWorld w;
    w.KeepOnly(0, 4);
    const auto roster = w.league.RosterOf(0);
    const int weeks[] = {1003, 0, 1, 666};
    const int injuries[] = {3, 0, 5, 4};
    w.names.injuries = {{3, "Ankle"}, {4, "Wrist"}, {5, "knee"}};
    for (std::size_t i = 0; i < 4; ++i) {
        w.Player(roster[i])[PR::InjuryWeeks] = weeks[i];
        w.Player(roster[i])[PR::Injury] = injuries[i];
    }
    RosterFill fill = w.Fill(0, RosterView::kInjuryReport);
    ASSERT_EQ(fill.rows.size(), 4u);
    EXPECT_EQ(fill.rows[0].cells[6], "3 Weeks");
    EXPECT_EQ(fill.rows[1].cells[6], " ");
    EXPECT_EQ(fill.rows[2].cells[6], "1 Week");
    EXPECT_EQ(fill.rows[3].cells[6], "Unknown");
    // Sorting on column 5 orders injury texts from high to low ignoring case. Byte order would put
    // lower-case knee above Wrist. The uninjured player's empty text comes last.
    RosterView::Sort(fill.rows, 5, RosterView::kInjuryReport);
    EXPECT_EQ(fill.rows[0].cells[5], "Wrist");
    EXPECT_EQ(fill.rows[1].cells[5], "knee");
    EXPECT_EQ(fill.rows[2].cells[5], "Ankle");
    EXPECT_EQ(fill.rows[3].cells[5], "");
}

TEST(RosterAttitude, PlayingTimeWordsByDiscontent) {
    RosterWorld w;
    w.KeepOnly(0, 1);
    PlayerRecord& p = w.Player(w.league.RosterOf(0)[0]);
    // Bands traced from the table: 1 and 2 give Disgruntled, 3 to 5 Unhappy, 6 and 7 Angry, 8 and
    // 9 Livid, and 10 May Quit Team.
    const std::pair<int, const char*> words[] = {
        {0, "Content"}, {1, "Disgruntled"}, {2, "Disgruntled"}, {3, "Unhappy"}, {5, "Unhappy"},
        {6, "Angry"},   {7, "Angry"},       {8, "Livid"},       {9, "Livid"},   {10, "May Quit Team"}};
    for (const auto& [discontent, word] : words) {
        p[PR::PlayingTimeDiscontent] = discontent;
        const RosterFill fill = w.Fill(0, RosterView::kAttitudeAdvisory);
        ASSERT_EQ(fill.rows.size(), 1u);
        EXPECT_EQ(fill.rows[0].cells[5], word) << discontent;
    }
}

TEST(RosterColumns, SortColumnIsHeldToTheViewsLastColumn) {
    // A column out of range drops to 5 for the scout overview and to 6 for attitude, while time
    // management keeps 9 and an in-range 3 is kept.
    EXPECT_EQ(RosterView::ClampSortColumn(9, RosterView::kScoutOverview), 5);
    EXPECT_EQ(RosterView::ClampSortColumn(9, RosterView::kTimeManagement), 9);
    EXPECT_EQ(RosterView::ClampSortColumn(3, RosterView::kAttitudeAdvisory), 3);
    EXPECT_EQ(RosterView::ClampSortColumn(9, RosterView::kAttitudeAdvisory), 6);
    // Expected column counts, indexed by view number, one entry for each of the kViews views.
    const int counts[] = {7, 6, 8, 7, 10, 7};
    for (int view = 0; view < RosterView::kViews; ++view)
        EXPECT_EQ(RosterView::ColumnCount(view), counts[view]) << view;
}

TEST(RosterCompare, ColumnsCompareByTheirKeys) {
    RosterRow a, b;
    a.name_key = "smith";
    b.name_key = "Jones";
    // A negative result puts a first, so column 3's 40 against 30 coming out negative means larger
    // keys lead there, and likewise 80 before 70 in column 4.
    a.keys = {0, 5, 3, 40, 70, 10, 2, 0, 0, 0, 0, 0};
    b.keys = {0, 9, 1, 30, 80, 10, 7, 0, 0, 0, 0, 0};
    EXPECT_GT(RosterView::CompareItems(a, b, 0, 0), 0);  // case-insensitive ascending
    EXPECT_LT(RosterView::CompareItems(a, b, 1, 0), 0);  // ascending
    EXPECT_GT(RosterView::CompareItems(a, b, 2, 0), 0);
    EXPECT_LT(RosterView::CompareItems(a, b, 3, 0), 0);  // descending
    EXPECT_GT(RosterView::CompareItems(a, b, 4, 0), 0);
    EXPECT_EQ(RosterView::CompareItems(a, b, 5, 0), 0);  // equal keys keep no order
    // Column 6 keys differ (2 and 7), yet the scout overview treats them as equal while time
    // management puts the larger 7 first.
    EXPECT_EQ(RosterView::CompareItems(a, b, 6, RosterView::kScoutOverview), 0);
    EXPECT_GT(RosterView::CompareItems(a, b, 6, RosterView::kTimeManagement), 0);
}

TEST(RosterPrint, TimeManagementPrintsTenColumns) {
    RosterWorld w;
    w.KeepOnly(0, 1);
    PlayerRecord& p = w.Player(w.league.RosterOf(0)[0]);
    p[PR::StudyShare] = 10;
    p[PR::TrainingShare] = 20;
    p[PR::FootballStudyShare] = 30;
    p[PR::RelaxationShare] = 25;
    p[PR::Tutoring] = 2;
    p[PR::Uniform] = 12;
    p[PR::Position] = QB;
    p[PR::Scholarship] = 0;
    p[PR::Class] = 4;
    p[PR::RedshirtUsed] = 1;
    p[PR::EligibilityLeft] = 1;
    const RosterFill fill = w.Fill(0, RosterView::kTimeManagement);
    const auto lines =
        RosterView(w.league, w.engine, w.book).PrintRoster(fill, 0, RosterView::kTimeManagement);
    ASSERT_GE(lines.size(), 4u);
    EXPECT_EQ(lines[0], "School 0 Roster, Time Management\r\n");
    EXPECT_EQ(lines[2],
              "  Player                #    Pos  Elig  Prc   Std   Wei   Ply   Rlx   Attention\r\n");
    const std::string& row = lines[3];
    // Row width: 24 for the name, 5 each for number and position, six 6-wide columns from Elig to
    // Rlx, 10 for Attention and 2 for the line end, 82 in all.
    ASSERT_EQ(row.size(), 24u + 5 + 5 + 6 * 6 + 10 + 2);
    EXPECT_EQ(row.substr(24, 5), "12   ");
    EXPECT_EQ(row.substr(29, 5), "QB*  ");
    EXPECT_EQ(row.substr(34, 6), "Sr    ");  // the fifth-year senior prints as a senior
    // Prc expects 15, what remains of 100 after the four shares set above (10 + 20 + 30 + 25).
    EXPECT_EQ(row.substr(40, 6), "15    ");
    // Attention starts at 24 + 5 + 5 + 36 = 70 and shows 2, the Tutoring value set above.
    EXPECT_EQ(row.substr(70, 10), "2         ");
    EXPECT_EQ(lines.back(), "relaxing, Attention - special attention from coaches.\r\n");
}

TEST(RosterTitles, ScoutOverviewWithoutAScoutIsTheScoutingReport) {
    RosterWorld w;
    RosterFill fill = w.Fill(1, RosterView::kScoutOverview);
    // With a scout in place the title opens with a desk line. Once every post from 1 to kRegions
    // of school 0's staff is vacant, the title becomes Scouting Report and cells 4 and 5 read 0.
    EXPECT_EQ(fill.title.rfind("From the desk of ", 0), 0u) << fill.title;
    for (int post = 1; post <= kRegions; ++post)
        w.league.staff_slots[0].scout(post) = TeamStaffSlots::kVacant;
    fill = w.Fill(1, RosterView::kScoutOverview);
    EXPECT_EQ(fill.title, "Scouting Report");
    for (const RosterRow& row : fill.rows) {
        EXPECT_EQ(row.cells[4], "0");
        EXPECT_EQ(row.cells[5], "0");
    }
    EXPECT_EQ(w.Fill(1, RosterView::kAttitudeAdvisory).title, "School 1 Attitude Advisory");
}

TEST(RosterInduceTransfer, EnabledOnlyInStaffHiringOnAnotherSchoolWithARow) {
    RosterWorld w;
    struct Case {
        int stage, school;
        bool selected, enabled;
    };
    // Only stage 4 with school 1 and a selected row enables the command; stage 3, stage 5, school
    // 0 or no selection each turn it off.
    const Case cases[] = {{4, 1, true, true},
                          {4, 0, true, false},
                          {3, 1, true, false},
                          {5, 1, true, false},
                          {4, 1, false, false}};
    for (const Case& c : cases) {
        w.league.header[CLeagueHeader::Stage] = c.stage;
        EXPECT_EQ(RosterView::InduceTransferEnabled(w.league, c.selected, c.school), c.enabled)
            << c.stage << "/" << c.school;
    }
}

TEST(RosterGrowth, ASchoolOfMoreThanTwoHundredPlayersListsThemAll) {
    RosterWorld w;
    int moved = 0;
    for (std::size_t i = 0; i < w.league.players.size() && moved < 250; ++i) {
        // Players already at school 3 are skipped, so moved counts only real moves, up to 250.
        if (w.league.players[i][PR::School] == 3) continue;
        w.league.players[i][PR::School] = 3;
        w.league.PlayerSchoolChanged(static_cast<int>(i));
        ++moved;
    }
    const std::size_t expected = w.league.RosterOf(3).size();
    ASSERT_GT(expected, 200u);
    RosterFill fill = w.Fill(3, RosterView::kStandard);
    // No cap near 200: both the fill and the sort keep every row.
    EXPECT_EQ(fill.rows.size(), expected);
    RosterView::Sort(fill.rows, 0, RosterView::kStandard);
    EXPECT_EQ(fill.rows.size(), expected);
}

}  // namespace
}  // namespace elm
