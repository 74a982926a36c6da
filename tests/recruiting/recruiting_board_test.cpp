// The recruiting board over a small league built in code: rows, filters, views, sort keys,
// the action buttons and the printed list.

#include <gtest/gtest.h>

#include <algorithm>

#include "recruiting/board_world.h"

namespace elm {
namespace {

using R = RecruitRecord;
using test::BoardWorld;

// Column c's cells of the listed rows.
std::vector<std::string> Column(const BoardList& list, std::size_t c) {
    // Cells come out in the list's row order, so comparing them checks the sort as well as the
    // values; c is not range-checked, so every listed row must have more than c cells.
    std::vector<std::string> cells;
    for (const BoardListRow& row : list.rows) cells.push_back(row.cells[c]);
    return cells;
}

// Collects each listed row's recruit index in list order, which lets tests compare orderings
// directly or, after sorting, the set of recruits a filter keeps.
std::vector<int> Recruits(const BoardList& list) {
    std::vector<int> ids;
    for (const BoardListRow& row : list.rows) ids.push_back(row.recruit);
    return ids;
}

TEST(RecruitingBoard, ARecruitWithoutHisMajorIsOfNoInterest) {
    BoardWorld w;
    w.Add(2, QB, 1);
    // The second recruit studies field 30, and the user's school (index 0) gets -1 in the
    // department slot at the field plus 16, so that school has no value for his major.
    R& lacking = w.Add(3, QB, 2);
    lacking[R::FieldOfStudy] = 30;
    w.league.schools[0].department_value(30 + 16) = -1;
    RecruitingBoard board = w.Board();
    // The recruit whose major is missing must drop to zero desirability, interest category 0 and
    // zero fit, while the first recruit keeps positive values.
    EXPECT_GT(board.row(0).desirability, 0);
    EXPECT_EQ(board.row(1).desirability, 0);
    EXPECT_EQ(board.InterestCategory(1), 0);
    EXPECT_EQ(board.row(1).fit_score, 0);
    EXPECT_GT(board.row(0).fit_score, 0);
    board.FillList();
    EXPECT_EQ(board.text(1).player, "Last2, First2");  // no prefix
}

TEST(RecruitingBoard, TheHardestLevelShowsTheFitOnlyAfterTheFirstContact) {
    BoardWorld w;
    // Difficulty 4 is the level under test; before any contact the worksheet's fit column (5) must
    // show "--" and the contact column (9) "No Contact".
    w.league.header[CLeagueHeader::Difficulty] = 4;
    w.Add(2);
    RecruitingBoardSettings settings;
    settings.column_view = WorksheetView;
    RecruitingBoard board = w.Board(settings);
    BoardList list = board.FillList();
    ASSERT_EQ(list.rows.size(), 1u);
    EXPECT_EQ(list.columns[5].heading, "Fit Score");
    EXPECT_EQ(list.rows[0].cells[5], "--");
    EXPECT_EQ(list.rows[0].cells[9], "No Contact");

    // A phone call counts as the first contact, after which a refilled list must show a real fit
    // score and a contact state.
    const RecruitReply reply = board.OnPhoneRecruit(0);
    EXPECT_EQ(reply.caption, "Phone Call Response");
    // The earlier BoardList was returned by value, so FillList must run again to see the call's
    // effect.
    list = board.FillList();
    EXPECT_NE(list.rows[0].cells[5], "--");
    EXPECT_NE(list.rows[0].cells[9], "No Contact");
}

// One quarterback of high school 1, region 0, whose scout sits in post 1 and rates him 77.
void AddScoutedQuarterback(BoardWorld& w) {
    R& r = w.Add(1);
    r[R::PlayingTimeInput] = 37;
    // ValueBase 210 sits 21 below three times the scout rating (3 x 77 = 231), which the tests use
    // as the gap between the true rating and the report.
    r[R::ValueBase] = 210;
    ScoutRecord scout;
    scout[ScoutRecord::NoiseSeed] = 11;
    scout[ScoutRecord::SkillQB] = 60;
    // The scout is appended as index 0 of the league's scouts, and post 1 of staff slot 0 is
    // pointed at that index.
    w.league.scouts.push_back(scout);
    w.league.staff_slots[0].scout(1) = 0;
}

TEST(RecruitingBoard, ScoutRatingOfTheRegionalScoutAndTheVisitsImpression) {
    BoardWorld w;
    AddScoutedQuarterback(w);
    RecruitingBoard board = w.Board();
    EXPECT_EQ(board.row(0).scout_rating, 77);
    EXPECT_EQ(board.text(0).scout, "77");
    EXPECT_EQ(board.CompareToScoutReport(0), 0);  // 210 - 231 = -21

    // After one home visit by the user the scout cell gains a mark after the rating; with the gap
    // of -21 the impression is 0, and the mark is "--".
    w.league.recruits[0][R::UserHomeVisits] = 1;
    RecruitingBoard visited = w.Board();
    EXPECT_EQ(visited.text(0).scout, "77--");
}

TEST(RecruitingBoard, DesirabilityOrderIsTheRepeatedMaximum) {
    BoardWorld w(6);
    for (int i = 0; i < 60; ++i) {
        R& r = w.Add(1 + i % 7, QB, 1 + (i * 37) % 50);  // repeated ranks make equal desirabilities
        r[R::LocationWeight] = (i * 13) % 100;
    }
    RecruitingBoard board = w.Board();
    const int n = static_cast<int>(w.league.recruits.size());
    std::vector<bool> taken(static_cast<std::size_t>(n), false);
    // Reference ordering: repeatedly take the untaken recruit with the highest desirability; the
    // strict > keeps the lowest index among ties, so desirability_order must break ties by index.
    // If recruits 3 and 8 share the top value, 3 gets order 0 and 8 order 1.
    for (int order = 0; order < n; ++order) {
        int best = -1;
        for (int i = 0; i < n; ++i)
            if (!taken[static_cast<std::size_t>(i)] &&
                (best < 0 || board.row(i).desirability > board.row(best).desirability))
                best = i;
        taken[static_cast<std::size_t>(best)] = true;
        // Streaming best names the recruit whose order disagrees.
        EXPECT_EQ(board.row(best).desirability_order, order) << best;
    }
}

// Twenty schools with the user's the least prestigious (prestige rank 20) and 600
// quarterbacks: every interest colour occurs.
class BoardInterestTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Every school gets prestige 70 and the user's school 0 then drops to 10, making it the
        // least prestigious of the twenty, rank 20.
        for (int s = 0; s < 20; ++s)
            w.league.schools[static_cast<std::size_t>(s)][SchoolRecord::Prestige] = 70;
        w.league.schools[0][SchoolRecord::Prestige] = 10;
        // Recruits 0 to 599 get national ranks 1 to 600 and high schools cycling from 1 to 51;
        // recruit 600 is the one added next without a major.
        for (int i = 0; i < 600; ++i) w.Add(1 + i % 51, QB, i + 1);
        w.Add(5)[R::FieldOfStudy] = 30;  // no major at the user's school: black
        w.league.schools[0].department_value(30 + 16) = -1;
    }
    BoardWorld w{20};
};

TEST_F(BoardInterestTest, PrefixByDesirabilityOrder) {
    RecruitingBoard board = w.Board();
    ASSERT_EQ(board.prestige_rank(), 20);
    board.FillList();
    // Finds the recruit with a given desirability order, skipping zero-desirability ones such as
    // recruit 600; returns -1 when no recruit matches.
    auto with_order = [&](int order) {
        for (int i = 0; i < static_cast<int>(w.league.recruits.size()); ++i)
            if (board.row(i).desirability_order == order && board.row(i).desirability != 0) return i;
        return -1;
    };
    // Each band edge is checked on both sides: order 60 still reads "**" and 61 begins "$$", 510
    // is the last "$$" and 511 the first "##".
    EXPECT_EQ(board.text(with_order(60)).player.substr(0, 2), "**");
    EXPECT_EQ(board.text(with_order(61)).player.substr(0, 2), "$$");
    EXPECT_EQ(board.text(with_order(510)).player.substr(0, 2), "$$");
    EXPECT_EQ(board.text(with_order(511)).player.substr(0, 2), "##");
    // Recruit 600 has no major at the user's school and gets no prefix; names count from one, so
    // index 600 prints as Last601.
    EXPECT_EQ(board.text(600).player, "Last601, First601");
}

TEST_F(BoardInterestTest, PlayerColumnSortsGreenFirstAndHiddenColoursLeaveTheList) {
    RecruitingBoard board = w.Board();
    BoardList list = board.FillList();
    // 601 rows: the 600 ranked quarterbacks plus the recruit without a major.
    ASSERT_EQ(list.rows.size(), 601u);
    std::vector<int> categories;
    for (const int i : Recruits(list)) categories.push_back(board.InterestCategory(i));
    // The default Player sort puts category 3 (green) first and 0 last; reading the list backwards
    // must be ascending, so categories never rise further down.
    EXPECT_EQ(categories.front(), 3);
    EXPECT_EQ(categories.back(), 0);
    EXPECT_TRUE(std::is_sorted(categories.rbegin(), categories.rend()));

    // Hiding categories 3 and 0 takes effect on the next FillList, which must list none of them.
    board.ToggleHidden(3);
    board.ToggleHidden(0);
    list = board.FillList();
    for (const int i : Recruits(list)) {
        EXPECT_NE(board.InterestCategory(i), 3);
        EXPECT_NE(board.InterestCategory(i), 0);
    }
    // 89 is 599 - 511 + 1 green recruits, and the extra 1 is the black recruit without a major.
    EXPECT_EQ(list.rows.size(), 601u - 89u - 1u);  // orders 511..599 are green
}

TEST(RecruitingBoard, FiltersOfTheList) {
    BoardWorld w;
    w.Add(2, QB, 10);                       // 0
    w.Add(2, RB, 20);                       // 1
    w.Add(3, QB, 30)[R::TestScore] = 1500;  // 2
    w.Add(3, QB, 40)[R::Commitment] = 1;    // 3
    // Recruit 3 is committed to school 2, which keeps him out of every list except the committed
    // one.
    w.league.recruits[3].standing(2) = RecruitStanding::kCommitted;
    w.Add(4, QB, 150)[R::PositionRank] = 101;  // 4
    // Only recruit 0 has a nonzero standing at the user's school (index 0), so he alone passes
    // "contacted only".
    w.league.recruits[0].standing(0) = 20;
    // Position ranks 1 and 2 for recruits 0 and 2, with 101 for recruit 4, decide the top-100
    // case: 101 is one past the cut.
    w.league.recruits[0][R::PositionRank] = 1;
    w.league.recruits[2][R::PositionRank] = 2;

    struct Case {
        const char* name;
        RecruitingBoardSettings settings;
        std::vector<int> listed;
    };
    RecruitingBoardSettings quarterbacks;  // position filter on, QB
    RecruitingBoardSettings state3 = quarterbacks;
    // State 3 matches recruits 2 and 3; the committed recruit 3 stays out, leaving only 2.
    state3.position_filter = 0, state3.state_filter = 1, state3.state = 3;
    RecruitingBoardSettings committed = quarterbacks;
    committed.committed = 1;
    RecruitingBoardSettings tests = quarterbacks;
    // The range must include its upper end, since recruit 2 scores exactly 1500.
    tests.lowest_test = 1100, tests.highest_test = 1500;
    RecruitingBoardSettings top = quarterbacks;
    // view_mode 1 is the top-100 mode and 2 the contacted-only mode, as the case names show.
    top.view_mode = 1;
    RecruitingBoardSettings contacted = quarterbacks;
    contacted.view_mode = 2;
    const Case cases[] = {
        {"quarterbacks", quarterbacks, {0, 2, 4}},
        {"one state", state3, {2}},
        {"committed", committed, {3}},
        {"test scores", tests, {2}},
        {"top 100 at the position", top, {0, 2}},
        {"contacted only", contacted, {0}},
    };
    for (const Case& c : cases) {
        RecruitingBoard board = w.Board(c.settings);
        std::vector<int> listed = Recruits(board.FillList());
        // Sorting makes the check compare the sets of listed recruits rather than their order.
        std::sort(listed.begin(), listed.end());
        EXPECT_EQ(listed, c.listed) << c.name;
    }
}

TEST(RecruitingBoard, TheLastFilterStaysOnInViewAllPlayers) {
    BoardWorld w;
    w.Add(2);
    RecruitingBoard board = w.Board();  // view all players by position
    // The default board starts in View All Players with no position filter; turning that filter
    // off again is refused with false.
    EXPECT_TRUE(board.Controls().view_all);
    EXPECT_FALSE(board.Controls().position_check);
    EXPECT_FALSE(board.SetPositionFilter(false));
    // One filter must stay on in this mode: after the state filter goes on the position filter may
    // go off, and then turning the state filter off is refused.
    EXPECT_TRUE(board.SetStateFilter(true));
    EXPECT_TRUE(board.Controls().position_check);
    EXPECT_TRUE(board.SetPositionFilter(false));
    EXPECT_FALSE(board.Controls().position_combo);
    EXPECT_FALSE(board.Controls().state_check);
    EXPECT_FALSE(board.SetStateFilter(false));

    // In the other modes both filters may go, and then View All Players is off.
    EXPECT_TRUE(board.SetViewMode(2));
    EXPECT_TRUE(board.SetStateFilter(false));
    EXPECT_FALSE(board.Controls().view_all);
    EXPECT_FALSE(board.Controls().state_combo);
    EXPECT_FALSE(board.SetViewMode(0));
    EXPECT_EQ(board.settings().view_mode, 2);
}

TEST(RecruitingBoard, SortColumnSurvivesRefillsAndAViewButtonResetsIt) {
    BoardWorld w;
    // Heights 600 + (i x 3) % 5 are 600, 603, 601, 604, 602, so tallest first lists recruits 3, 1,
    // 4, 2, 0 and the HT column reads 6-4 down to 6-0.
    for (int i = 0; i < 5; ++i) w.Add(2 + i, QB, 10 + i)[R::Height] = 600 + (i * 3) % 5;
    RecruitingBoardSettings settings;
    settings.column_view = AcademicView;
    settings.sort_column = RecruitingBoard::DefaultSortColumn(AcademicView);
    RecruitingBoard board = w.Board(settings);
    // Column 6 is the Academic View's default sort column, checked again in the loop below.
    EXPECT_EQ(board.settings().sort_column, 6);
    board.SortByColumn(2);  // HT, tallest first
    const BoardList first = board.FillList();
    EXPECT_EQ(Column(first, 2), (std::vector<std::string>{"6-4", "6-3", "6-2", "6-1", "6-0"}));
    // A second fill must keep the same order and leave the chosen sort column in the settings.
    const BoardList again = board.FillList();
    EXPECT_EQ(Recruits(again), Recruits(first));
    EXPECT_EQ(board.settings().sort_column, 2);

    // Default sort column per view index; SortByColumn(1) runs first in each pass, so every reset
    // to the default shows rather than being left over from the last view.
    const int defaults[kBoardViews] = {0, 6, 6, 7, 8, 5};
    for (int view = 0; view < kBoardViews; ++view) {
        board.SortByColumn(1);
        board.SetColumnView(view);
        EXPECT_EQ(board.settings().sort_column, defaults[view]) << view;
    }
}

TEST(RecruitingBoard, VisitingColumnPutsTheUsersRecruitsFirstAndCommitmentsBeforeVisits) {
    BoardWorld w;
    for (int i = 0; i < 6; ++i) w.Add(2 + i);
    auto& rs = w.league.recruits;
    rs[0].standing(2) = RecruitStanding::kCommitted, rs[0][R::Commitment] = 1;  // another school's
    rs[1].standing(1) = 450, rs[1].standing(3) = 420;                           // visiting others
    rs[2].standing(0) = 430;                                                    // visiting the user's
    rs[3].standing(0) = RecruitStanding::kCommitted, rs[3][R::Commitment] = 2;  // the user's
    RecruitingBoardSettings settings;
    settings.column_view = VisitSummaryView;
    settings.sort_column = 6;
    RecruitingBoard board = w.Board(settings);
    // Only recruit 3 is committed to the user's school, giving a class size of 1.
    EXPECT_EQ(board.class_size(), 1);
    // With ASCII 'S' = 83, another school's commitment keys 2 + 173 x 200 = 34602 and recruit 1's
    // visits to others 1 + 83 x 200 = 16601, so commitments rank above visits; visits to the
    // user's school key 100000, commitments to it 200000, and no standing gives -1.
    EXPECT_EQ(board.row(0).visiting_key, 2 + (256 - 'S') * 200);
    EXPECT_EQ(board.row(1).visiting_key, 1 + 'S' * 200);
    EXPECT_GT(board.row(0).visiting_key, board.row(1).visiting_key);
    EXPECT_EQ(board.row(2).visiting_key, 100000);
    EXPECT_EQ(board.row(3).visiting_key, 200000);
    EXPECT_EQ(board.row(4).visiting_key, -1);
    EXPECT_EQ(board.text(0).visiting, "School 2 (committed)");
    EXPECT_EQ(board.text(1).visiting, "S1, S3");
    EXPECT_EQ(board.text(4).visiting, "None Yet");

    // Committed recruits are filtered out by default, so recruit 2, visiting the user's school,
    // leads and recruit 1 follows.
    EXPECT_EQ(Recruits(board.FillList()).front(), 2);
    EXPECT_EQ(Recruits(board.FillList())[1], 1);
    // With the committed filter only recruits 3 and 0 remain, the user's commitment first and
    // shown as "Committed *".
    board.SetCommitted(1);
    EXPECT_EQ(Recruits(board.FillList()), (std::vector<int>{3, 0}));
    EXPECT_EQ(board.FillList().rows[0].cells[8], "Committed *");
}

TEST(RecruitingBoard, ActionButtonsFollowTheStanding) {
    struct Case {
        int standing, requests_left;
        ActionButtons buttons;  // phone, visit, request, offer, revoke, bribe
    };
    // Below 200 only phone and visit are open, plus a visit request while invitations remain; 250
    // and 450 allow offer, revoke and bribe; in the thousands revoke stays, with request at 1050
    // and 1650 and bribe at 1250; -1 and committed close everything.
    const Case cases[] = {
        {0, 8, {true, true, false, false, false, false}},
        {50, 8, {true, true, true, false, false, false}},
        {50, 0, {true, true, false, false, false, false}},
        {250, 8, {true, true, false, true, true, true}},
        {450, 8, {true, true, false, true, true, true}},
        {1050, 8, {true, true, true, false, true, false}},
        {1650, 8, {true, true, true, false, true, false}},
        {1250, 8, {true, true, false, false, true, true}},
        {-1, 8, {}},
        {RecruitStanding::kCommitted, 8, {}},
    };
    for (const Case& c : cases) {
        BoardWorld w;
        // Each case builds a fresh world, so a standing or budget never carries into the next
        // case.
        w.Add(2).standing(0) = c.standing;
        w.league.schools[0][SchoolRecord::VisitInvitationsLeft] = c.requests_left;
        RecruitingBoard board = w.Board();
        EXPECT_EQ(board.UpdateActionButtons(0), c.buttons) << c.standing << " with " << c.requests_left;
    }
    BoardWorld w;
    w.Add(2).standing(0) = 50;
    RecruitingBoard board = w.Board();
    // Index -1, meaning no selected recruit, must give every button off.
    EXPECT_EQ(board.UpdateActionButtons(-1), ActionButtons{});
    // The budgets are changed after the board is built and the next call must see them, so the
    // buttons follow the league's current phone and visit budgets.
    w.league.schools[0][SchoolRecord::PhoneCallsLeft] = 0;
    // One point short of the recruit's visit cost closes the visit button.
    w.league.schools[0][SchoolRecord::VisitPointsLeft] = board.row(0).visit_cost - 1;
    EXPECT_FALSE(board.UpdateActionButtons(0).phone);
    EXPECT_FALSE(board.UpdateActionButtons(0).visit);
}

TEST(RecruitingBoard, StatusFollowsTheStandingsBands) {
    // The visit state (the standing below a thousand) picks the band; an offer adds a thousand.
    struct Case {
        int standing;
        int status;
    };
    // After an offer the thousand is removed before the band is chosen: 1200 - 1000 = 200 falls in
    // Considering, 1599 - 1000 = 599 in Visiting.
    const Case cases[] = {
        {0, StatusNone},
        {RecruitStanding::kOut, StatusUnavailable},
        {RecruitStanding::kCommitted, StatusCommitted},
        {1, StatusContacted},
        {199, StatusContacted},
        {200, StatusConsidering},
        {399, StatusConsidering},
        {400, StatusVisiting},
        {599, StatusVisiting},
        {600, StatusNone},
        {1001, StatusContacted},
        {1199, StatusContacted},
        {1200, StatusConsidering},
        {1599, StatusVisiting},
    };
    for (const Case& c : cases) {
        BoardWorld w;
        R& r = w.Add(2);
        r.standing(0) = c.standing;
        // Another school's preference of 100 keeps the recruit from reading as abandoned, which
        // the next test covers.
        r.preference(1) = 100;
        RecruitingBoard board = w.Board();
        EXPECT_EQ(board.row(0).status, c.status) << "standing " << c.standing;
    }
}

TEST(RecruitingBoard, ARecruitNoSchoolLikesIsAbandonedUnlessHisStandingSaysMore) {
    struct Case {
        int standing;
        int status;
    };
    const Case cases[] = {
        {0, StatusAbandoned},
        {RecruitStanding::kCommitted, StatusAbandoned},
        {150, StatusContacted},
        {650, StatusAbandoned},
    };
    for (const Case& c : cases) {
        BoardWorld w;
        R& r = w.Add(2);
        r.standing(0) = c.standing;
        // Zero preference at every school leaves the recruit wanted by none; only a contacted
        // standing such as 150 overrides that, while 0, committed and 650 all read abandoned.
        for (int s = 0; s < w.league.num_schools(); ++s) r.preference(s) = 0;
        RecruitingBoard board = w.Board();
        EXPECT_EQ(board.row(0).status, c.status) << "standing " << c.standing;
    }
}

TEST(RecruitingBoard, WeekTwentyOneOrAFullClassDisablesEveryAction) {
    BoardWorld w;
    w.Add(2).standing(0) = 250;
    // Week 21 closes every action even for a standing of 250, which otherwise opens offers.
    w.league.header[CLeagueHeader::Week] = 21;
    EXPECT_EQ(w.Board().UpdateActionButtons(0), ActionButtons{});

    w.league.header[CLeagueHeader::Week] = 8;
    // Fifteen commitments still leave actions open; the sixteenth fills the class, as class_size
    // 16 confirms.
    for (int i = 0; i < 15; ++i) w.Add(3).standing(0) = RecruitStanding::kCommitted;
    EXPECT_NE(w.Board().UpdateActionButtons(0), ActionButtons{});
    w.Add(3).standing(0) = RecruitStanding::kCommitted;
    RecruitingBoard full = w.Board();
    EXPECT_EQ(full.class_size(), 16);
    EXPECT_EQ(full.Remaining().class_size, 16);
    EXPECT_EQ(full.UpdateActionButtons(0), ActionButtons{});
}

TEST(RecruitingBoard, RowsOfTheViews) {
    BoardWorld w;
    R& r = w.Add(2, WR, 1200);
    r[R::Height] = 603, r[R::Weight] = 190, r[R::GradeAverage] = 305, r[R::TestScore] = 1340;
    r[R::PositionRank] = 251, r[R::StateRank] = 100, r[R::PositionStateRank] = 26;
    // Honours 2 is expected to read "Yes" for All-St and "No" for All-US in the ranking view.
    r[R::ValueOrHonours] = 2;
    // Preference 200 at school 3 is what puts "S3" in the visit summary's idolized column.
    r.preference(3) = 200;
    struct Case {
        int view;
        std::vector<std::string> cells;
    };
    const Case cases[] = {
        {LocationView, {"Last1, First1", "8", "6-3", "190", "S2", "---", "Town2", "High2", "NE", "50"}},
        {AcademicView, {"Last1, First1", "8", "6-3", "190", "S2", "---", "3.05", "1340", "Field20", "---"}},
        {RankingView,
         {"Last1, First1", "8", "6-3", "190", "S2", "---", "---", "100", "---", "Yes", "No", "---"}},
        {VisitSummaryView, {"Last1, First1", "8", "6-3", "190", "S2", "---", "None Yet", "S3", "---"}},
        {StatisticsView, {"Last1, First1", "8", "6-3", "190", "S2", "---", "0 GP.", "---"}},
    };
    for (const Case& c : cases) {
        RecruitingBoardSettings settings;
        settings.position = WR;
        settings.column_view = c.view;
        RecruitingBoard board = w.Board(settings);
        const BoardList list = board.FillList();
        ASSERT_EQ(list.rows.size(), 1u);
        std::vector<std::string> cells = list.rows[0].cells;
        cells[0] = cells[0].substr(cells[0].find("Last"));  // whatever the interest prefix
        EXPECT_EQ(cells, c.cells) << c.view;
        // Column 1 is flagged as a position tile in every view.
        EXPECT_TRUE(list.columns[1].position_tile);
    }
}

TEST(RecruitingBoard, HonoursShowAsAllStateAndAllCountry) {
    struct Case {
        int honours;
        const char* all_state;
        const char* all_country;
    };
    // Honours 0 shows "*" in both columns, 1 "No" in both, 2 all-state only and 3 both.
    const Case cases[] = {{0, "*", "*"}, {1, "No", "No"}, {2, "Yes", "No"}, {3, "Yes", "Yes"}};
    for (const Case& c : cases) {
        BoardWorld w;
        w.Add(2)[R::ValueOrHonours] = c.honours;
        RecruitingBoardSettings settings;
        settings.column_view = RankingView;
        RecruitingBoard board = w.Board(settings);
        const BoardList list = board.FillList();
        ASSERT_EQ(list.columns[9].heading, "All-St");
        EXPECT_EQ(list.rows[0].cells[9], c.all_state) << c.honours;
        EXPECT_EQ(list.rows[0].cells[10], c.all_country) << c.honours;
    }
}

TEST(RecruitingBoard, LongNamesAreShortenedForTheList) {
    BoardWorld w;
    // Legacy 1 gives the " Jr." suffix; the 18-letter last name plus " Jr." makes 22 characters,
    // cut to 15, so the suffix never shows, while the 14-letter first name is cut to 10.
    w.Add(2)[R::Legacy] = 1;
    RecruitingNames names = test::BoardNames(4);
    names.last_name = [](int) { return std::string("Abcdefghijklmnopqr"); };  // 18
    names.first_name = [](int) { return std::string("Bartholomewson"); };     // 14
    RecruitingBoard board(w.engine, w.prompt, names);
    board.Open();
    // The first name keeps 10 characters, the last name (with " Jr.") the other 15.
    EXPECT_EQ(board.text(0).display_name, "Abcdefghijklmno, Bartholome");
    // The last_name text keeps all 18 letters; only the display name is shortened.
    EXPECT_EQ(board.text(0).last_name, "Abcdefghijklmnopqr");
}

TEST(RecruitingBoard, PrintedListHasBothBlocksAndTheLegend) {
    BoardWorld w;
    w.Add(2, QB, 10);
    w.Add(2, QB, 20);
    RecruitingBoard board = w.Board();
    const BoardList list = board.FillList();
    std::vector<std::string> lines = board.PrintReport(list);
    // 13 lines: title, spacer, heading and two rows; spacer, heading and two rows; spacer and
    // three legend lines.
    ASSERT_EQ(lines.size(), 2u + 4u + 4u + 3u);
    EXPECT_EQ(lines[0], "Recruiting List, Location View\r\n");
    EXPECT_EQ(lines[1], "   \r\n");
    EXPECT_EQ(lines[2], "  Player                  Pos   HT   WT   ST   NRank Home Town\r\n");
    // A row's width is the sum of fixed column widths (player 26, position 6, three of 5, rank 6,
    // home town 27) plus the two-character CRLF.
    EXPECT_EQ(lines[3].size(), 26u + 6u + 5u + 5u + 5u + 6u + 27u + 2u);
    EXPECT_EQ(lines[3].substr(26, 6), "QB    ");
    std::string player = board.text(list.rows[0].recruit).player;
    // The list's player text is padded with spaces to the 26-character printed field before
    // comparison.
    player.resize(26, ' ');
    EXPECT_EQ(lines[3].substr(0, 26), player);
    EXPECT_EQ(lines[5], "   \r\n");
    EXPECT_EQ(lines[6], "  Player                  High School              Reg  Ath. Prep\r\n");
    EXPECT_EQ(lines[7].size(), 26u + 25u + 5u + 10u + 2u);
    // The second block's fields are high school 25, region 5 and Ath. Prep 10, each padded after
    // the player field.
    EXPECT_EQ(lines[7].substr(26), "High2                    NE   50        \r\n");
    EXPECT_EQ(lines[9], "   \r\n");
    EXPECT_EQ(lines[10], "Rough Estimate of Player Interest: No Prefix - player unlikely to be\r\n");
    EXPECT_EQ(lines[11], "interested, ** - a bit of a stretch for your school, $$ - likely interest,\r\n");
    EXPECT_EQ(lines[12], "## - almost certain interest.\r\n");

    struct Case {
        int view;
        const char* title;
        const char* heading1;
        const char* heading2;
        std::size_t width1, width2;
    };
    // width1 and width2 leave out the CRLF, which the checks add back as + 2.
    const Case cases[] = {
        {AcademicView, "Academic View", "HT   WT   ST   NRank GPA    Test", "Major                    Status",
         67, 66},
        {RankingView, "Ranking View", "HT   WT   ST   NRank ByPos  StRank ByPos", "All-St All-US Status", 74,
         55},
        {VisitSummaryView, "Visit Summary", "HT   WT   ST   NRank Visiting", "Idolized    Status", 80, 53},
        {WorksheetView, "Worksheet View", "ST   Visit Cost  Dist.   Fit Score",
         "Scout   Phone   Visit   Emphasis    Status", 69, 77},
        {StatisticsView, "Statistics View", "HT   WT   ST   NRank ",
         "Statistics                             Status", 53, 80},
    };
    for (const Case& c : cases) {
        board.SetColumnView(c.view);
        lines = board.PrintReport(board.FillList());
        EXPECT_EQ(lines[0], std::string("Recruiting List, ") + c.title + "\r\n");
        EXPECT_EQ(lines[2], std::string("  Player                  Pos   ") + c.heading1 + "\r\n");
        EXPECT_EQ(lines[3].size(), c.width1 + 2) << c.title;
        EXPECT_EQ(lines[6], std::string("  Player                  ") + c.heading2 + "\r\n");
        EXPECT_EQ(lines[7].size(), c.width2 + 2) << c.title;
    }
}

// Top 100 keeps ranks 1 to 100 of whichever ranking the filters select and drops 101.
TEST(RecruitingBoard, TopHundredKeepsTheHundredthOfEachRanking) {
    struct Case {
        const char* name;
        int position_filter, state_filter;
        R::Field rank;
    };
    const Case cases[] = {
        {"nation", 0, 0, R::NationalRank},
        {"position", 1, 0, R::PositionRank},
        {"state", 0, 1, R::StateRank},
        {"position in the state", 1, 1, R::PositionStateRank},
    };
    for (const Case& c : cases) {
        BoardWorld w;
        // Each case gives its three recruits ranks 99, 100 and 101 in the chosen ranking and 300
        // in the others, so only that ranking can admit them.
        for (const int rank : {99, 100, 101}) {
            R& r = w.Add(2);
            r[R::NationalRank] = r[R::PositionRank] = r[R::StateRank] = r[R::PositionStateRank] = 300;
            r[c.rank] = rank;
        }
        RecruitingBoardSettings top;
        top.view_mode = 1;
        top.position_filter = c.position_filter;
        top.state_filter = c.state_filter;
        // State 2 matches the recruits made by Add(2), so the state filter by itself removes none
        // of them.
        top.state = 2;
        RecruitingBoard board = w.Board(top);
        std::vector<int> listed = Recruits(board.FillList());
        std::sort(listed.begin(), listed.end());
        // Ranks 99 and 100, recruits 0 and 1, pass and 101 does not.
        EXPECT_EQ(listed, (std::vector<int>{0, 1})) << c.name;
    }
}

// The visit's impression against the scout's report: d = true rating - 3 x scout rating.
TEST(RecruitingBoard, ImpressionMarksChangeAtTheirBandEdges) {
    BoardWorld w;
    AddScoutedQuarterback(w);
    RecruitingBoard board = w.Board();
    ASSERT_EQ(board.row(0).scout_rating, 77);  // 3 x 77 = 231
    struct Case {
        int d, impression;
    };
    // d of 17 or more gives 3, 0 to 16 gives 2, -16 to -1 gives 1, and -17 or below gives 0.
    const Case cases[] = {{40, 3}, {17, 3}, {16, 2}, {0, 2}, {-1, 1}, {-16, 1}, {-17, 0}, {-60, 0}};
    for (const Case& c : cases) {
        // ValueBase is changed after the board is built and CompareToScoutReport still sees it, so
        // one board serves every case.
        w.league.recruits[0][R::ValueBase] = 231 + c.d;
        EXPECT_EQ(board.CompareToScoutReport(0), c.impression) << "d " << c.d;
    }
}

TEST(RecruitingBoard, VisitIsOpenWhileTheTravelBudgetCoversTheCost) {
    BoardWorld w;
    w.Add(2).standing(0) = 50;
    RecruitingBoard board = w.Board();
    const int cost = board.row(0).visit_cost;
    ASSERT_GT(cost, 0);
    struct Case {
        int budget;
        bool visit;
    };
    // A budget equal to the cost still opens the visit and one less closes it, so the rule is
    // budget at least the cost.
    for (const Case& c : {Case{cost + 1, true}, Case{cost, true}, Case{cost - 1, false}, Case{0, false}}) {
        w.league.schools[0][SchoolRecord::VisitPointsLeft] = c.budget;
        EXPECT_EQ(board.UpdateActionButtons(0).visit, c.visit) << c.budget << " for " << cost;
    }
}

}  // namespace
}  // namespace elm
