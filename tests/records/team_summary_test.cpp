// Team Summary: national ranks, the record and schedule rows, the leader lists' bars and order,
// the school sums and the printed page.

#include "records/team_summary.h"

#include <gtest/gtest.h>

#include "files/record_codec.h"
#include "support/summary_league.h"

namespace elm {
namespace {

using H = TeamHistoryRecord;
using PS = PlayerSeasonRecord;

using test::AddPlayer;
using test::Game;
using test::SummaryLeague;

// The abbreviation and rank lists line up by school index, so school 2 prints as ABCD (12), and
// the callback names each player Name plus his id, as in 12 Name12.
TeamSummary Summary(const League& lg) {
    TeamSummary t(lg, {"Aspen", "Bayou", "Cliff", "Delta"}, {"ASPN", "BAYU", "ABCD", "DLTA"}, {3, 7, 12, 1},
                  [](int id) { return "Name" + std::to_string(id); });
    t.Fill();
    return t;
}

// Returns an empty list for a row past the end, so a short table fails the comparison instead of
// reading out of range.
std::vector<std::string> Cells(const std::vector<TeamSummary::Row>& rows, std::size_t row) {
    return row < rows.size() ? rows[row].cells : std::vector<std::string>{};
}

TEST(TeamSummary, NationalRanksShareTiesAndLeaveTheNextPlaceAlone) {
    const struct {
        std::vector<int> values;
        bool more_is_better;
        std::vector<std::string> ranks;
    } cases[] = {
        {{9, 7, 7, 5}, true, {"1", "2 (T)", "2 (T)", "4"}},
        {{10, 10, 8}, true, {"1 (T)", "1 (T)", "3"}},
        {{9, 7, 7, 5}, false, {"4", "2 (T)", "2 (T)", "1"}},
        {{-3, 0, 4}, true, {"3", "2", "1"}},
        {{6}, true, {"1"}},
    };
    // Ties share the best place and are marked (T), and the next value takes its plain position.
    // In 9, 7, 7, 5 both sevens are 2 (T) and the five is 4, not 3. With less better, the same
    // values rank from the smallest.
    for (const auto& c : cases)
        for (std::size_t s = 0; s < c.values.size(); ++s)
            EXPECT_EQ(NationalRank(c.values, static_cast<int>(s), c.more_is_better), c.ranks[s])
                << c.values.size() << " values, school " << s;
}

TEST(TeamSummary, TeamAndOpponentRowsRankAgainstEveryOtherSchool) {
    League lg = SummaryLeague();
    const int turnovers[4][2] = {{3, 2}, {1, 0}, {2, 2}, {4, 1}};  // fumbles lost, interceptions
    for (int s = 0; s < 4; ++s) {
        H& h = lg.team_histories[static_cast<std::size_t>(s)];
        h[H::GamesPlayed] = 4;
        h[H::FumblesLost] = turnovers[s][0];
        h[H::InterceptionsThrown] = turnovers[s][1];
        // Every school's opponents lost three fumbles; opponent figures sit at kOpponentStatsBase
        // plus the team field's number.
        h.raw(H::kOpponentStatsBase + FieldNumber(H::FumblesLost), RecordCodec::kPass) = 3;
    }
    H& own = lg.team_histories[1];
    own[H::Rushes] = 160;
    own[H::RushingYards] = 648;
    own[H::ThirdDownConversions] = 24;
    own[H::ThirdDownAttempts] = 53;
    own[H::Points] = 121;
    // Bayou gave up one turnover (1 fumble, 0 interceptions) and forced five (3 fumbles plus these
    // 2 interceptions), which gives the +4 margin and the opponents' 5 below.
    own.raw(H::kOpponentStatsBase + FieldNumber(H::InterceptionsThrown), RecordCodec::kPass) = 2;
    const TeamSummary t = Summary(lg);
    const auto& rows = t.summary();
    ASSERT_EQ(rows.size(), 26u);
    EXPECT_EQ(Cells(rows, 3), (std::vector<std::string>{"**Bayou", "Team", "Rank"}));
    EXPECT_EQ(Cells(rows, 4), (std::vector<std::string>{"Rushes", "160", "1"}));
    // 648 / 160 = 4.05. 24 / 53 is 45.28 and 121 / 4 is 30.25, shown as 45.2 and 30.2, so these
    // rows cut to one decimal rather than round.
    EXPECT_EQ(Cells(rows, 6), (std::vector<std::string>{"Yards Per Carry", "4.05", "1"}));
    EXPECT_EQ(Cells(rows, 7), (std::vector<std::string>{"Pass Attempts", "0", "1 (T)"}));
    EXPECT_EQ(Cells(rows, 11), (std::vector<std::string>{"3rd Down Conversions", "45.2", "1"}));
    EXPECT_EQ(Cells(rows, 12), (std::vector<std::string>{"Points Per Game", "30.2", "1"}));
    // The fewest turnovers rank first; the margin counts what was forced.
    EXPECT_EQ(Cells(rows, 13), (std::vector<std::string>{"Turnovers", "1", "1"}));
    EXPECT_EQ(Cells(rows, 14), (std::vector<std::string>{"Turnover Margin", "+4", "1"}));
    EXPECT_EQ(Cells(rows, 15), (std::vector<std::string>{"**Opponents", "Team", "Rank"}));
    // Opponents' rushes: fewer is better, so none allowed shares the top with the others.
    EXPECT_EQ(Cells(rows, 16), (std::vector<std::string>{"Rushes", "0", "1 (T)"}));
    // The most turnovers forced ranks first.
    EXPECT_EQ(Cells(rows, 25), (std::vector<std::string>{"Turnovers", "5", "1"}));
}

TEST(TeamSummary, RecordRankAndScheduleRows) {
    League lg = SummaryLeague();
    for (int w = 1; w <= 7; ++w) Game(lg, w, 1, 0, 21, 7);
    Game(lg, 8, 0, 2, 10, 14);
    Game(lg, 9, 3, 2, 3, 13);
    // Seven wins, the losses of weeks 8 and 9 and this tie give 7-2-1; the unscored week 12 game
    // is left out of games().
    Game(lg, 10, 1, 3, 17, 17);
    Game(lg, 12, 1, 2);  // not played yet
    const TeamSummary t = Summary(lg);
    EXPECT_EQ(Cells(t.summary(), 0), (std::vector<std::string>{"Year", "2007", "---"}));
    EXPECT_EQ(Cells(t.summary(), 1), (std::vector<std::string>{"Record", "7-2-1", "---"}));
    EXPECT_EQ(Cells(t.summary(), 2), (std::vector<std::string>{"Rank", "7", "---"}));
    EXPECT_EQ(t.games(), 10);

    const auto& s = t.schedule();
    ASSERT_EQ(s.size(), 11u);  // week 11 is open
    EXPECT_EQ(s[0].cells, (std::vector<std::string>{"1", "21", "ASPN (3)", "7"}));
    EXPECT_EQ(s[0].icon, kScheduleWinIcon);
    EXPECT_EQ(s[7].cells, (std::vector<std::string>{"8", "10", "at ABCD (12)", "14"}));
    EXPECT_EQ(s[7].icon, kScheduleLossIcon);
    EXPECT_EQ(s[8].cells[2], "vs ABCD (12)");
    EXPECT_EQ(s[9].icon, kScheduleTieIcon);
    // The unplayed week keeps empty score cells and no at or vs, yet ScheduleSchool still gives
    // its opponent.
    EXPECT_EQ(s[10].cells, (std::vector<std::string>{"12", "", "ABCD (12)", ""}));
    EXPECT_EQ(s[10].icon, kScheduleUnplayedIcon);
    EXPECT_EQ(t.ScheduleSchool(s[10]), 2);

    const auto lines = t.PrintReport();
    // Finds the first printed line starting with the prefix; the trailing spaces keep week 12 and
    // week 1 from matching each other's lines.
    const auto at = [&lines](const std::string& start) {
        for (const std::string& l : lines)
            if (l.rfind(start, 0) == 0) return l;
        return std::string();
    };
    EXPECT_EQ(at("12    "), "12    ---   ABCD (12)     ---   \r\n");
    EXPECT_EQ(at("8     "), "8     10    at ABCD (12)  14    \r\n");

    // Without ties the record has two parts.
    Game(lg, 10, 1, 3, 17, 16);
    // Replaying week 10 as 17-16 turns the tie into an eighth win.
    EXPECT_EQ(Summary(lg).summary()[1].cells[1], "8-2");
}

TEST(TeamSummary, BeforeAnyGameEachBarIsOneGame) {
    League lg = SummaryLeague();
    AddPlayer(lg, 1, 7, QB).season(PS::PassAttempts) = 1;
    PlayerRecord& starter = AddPlayer(lg, 1, 12, QB);
    starter.season(PS::PassAttempts) = 2;
    starter.season(PS::PassYards) = 9;
    AddPlayer(lg, 1, 80, WR).season(PS::Targets) = 1;
    AddPlayer(lg, 1, 55, ILB).season(PS::Tackles) = 1;
    AddPlayer(lg, 1, 60, G);                                // meets no bar
    AddPlayer(lg, 2, 3, QB).season(PS::PassAttempts) = 40;  // another school's
    const TeamSummary t = Summary(lg);
    // With nothing played, games() is still 1, so each leader bar below is its one-game amount.
    EXPECT_EQ(t.games(), 1);
    EXPECT_EQ(t.entries().size(), 5u);
    const auto& passing = t.leaders(summary::Passing);
    ASSERT_EQ(passing.size(), 2u);
    // QB 12's two attempts clear the one-game bar and QB 7's one does not. His 9 yards over 2
    // attempts give 4.50, and data holds his entry index, 1, as he was added second.
    EXPECT_EQ(passing[0].cells,
              (std::vector<std::string>{"12 Name12", "QB", "2", "0", "9", "4.50", "0", "0"}));
    EXPECT_EQ(passing[0].data, 1);
    // The "Team" row sums every player of the school, listed or not.
    EXPECT_EQ(passing[1].cells, (std::vector<std::string>{"Team", "---", "3", "0", "9", "3.00", "0", "0"}));
    EXPECT_EQ(passing[1].data, -1);
    EXPECT_EQ(passing[1].icon, kSummaryTeamIcon);
    // No one rushed, so Rushing holds only the Team row; the one-target receiver and the
    // one-tackle linebacker each clear their bars, and the guard clears none.
    EXPECT_EQ(t.leaders(summary::Rushing).size(), 1u);
    EXPECT_EQ(t.leaders(summary::Receiving).size(), 2u);
    EXPECT_EQ(t.leaders(summary::Defense).size(), 2u);
    EXPECT_EQ(t.FormationText(), "Primary Formation: Veer Formation");

    // After two games a passer needs four attempts.
    Game(lg, 1, 1, 0, 7, 3);
    Game(lg, 2, 1, 0, 7, 3);
    // The bar doubles with two games, so QB 12's two attempts no longer count and only the Team
    // row is left.
    EXPECT_EQ(Summary(lg).leaders(summary::Passing).size(), 1u);
}

TEST(TeamSummary, LeadersLargestFirstWithTheirColumns) {
    League lg = SummaryLeague();
    PlayerRecord& a = AddPlayer(lg, 1, 22, RB);
    a.season(PS::Rushes) = 10;
    a.season(PS::RushYards) = -15;
    a.season(PS::RushStuffed) = 4;
    a.season(PS::RushYardsLost) = 9;
    PlayerRecord& b = AddPlayer(lg, 1, 5, QB);
    b.season(PS::Rushes) = 30;
    b.season(PS::Sacked) = 3;
    b.season(PS::SackYards) = 20;
    b.season(PS::Catches) = 4;
    b.season(PS::Targets) = 6;
    b.season(PS::ReceivingYards) = 50;
    PlayerRecord& c = AddPlayer(lg, 1, 33, CB);  // the same key as a: after him in table order
    c.season(PS::Rushes) = 10;
    c.season(PS::Tackles) = 3;
    c.season(PS::SacksTenths) = 25;
    const TeamSummary t = Summary(lg);
    const auto& rushing = t.leaders(summary::Rushing);
    // Rushes set the order: QB 5's 30 first, then the two tens in table order, a before c, then
    // the Team row.
    ASSERT_EQ(rushing.size(), 4u);
    EXPECT_EQ(rushing[0].data, 1);
    EXPECT_EQ(rushing[1].cells,
              (std::vector<std::string>{"22 Name22", "RB", "10", "-15", "-1.50", "0", "4", "9"}));
    EXPECT_EQ(rushing[2].data, 2);
    // The Team row sums all three: 50 rushes, -15 yards and -0.30 a carry. Its last two columns
    // come to 7 and 29, a's 4 stuffed runs and 9 lost yards plus QB 5's 3 sacks and 20 sack yards.
    EXPECT_EQ(rushing[3].cells,
              (std::vector<std::string>{"Team", "---", "50", "-15", "-0.30", "0", "7", "29"}));
    EXPECT_EQ(TeamSummary::PlayersOf(rushing), (std::vector<int>{1, 0, 2}));
    // 50 yards over 4 catches is 12.5, and 25 sack tenths show as 2.5.
    EXPECT_EQ(t.leaders(summary::Receiving)[0].cells[5], "12.5");
    EXPECT_EQ(t.leaders(summary::Defense)[0].cells[4], "2.5");
}

TEST(TeamSummary, EverySchoolPlayerIsKeptBeyondTwoHundred) {
    League lg = SummaryLeague();
    // Jersey numbers repeat every 99 players and tackles cycle 1, 2, 3, so 77 players have one
    // tackle, 77 have two and 76 have three, a team sum of 459.
    for (int i = 0; i < 230; ++i) AddPlayer(lg, 1, i % 99 + 1, S).season(PS::Tackles) = 1 + i % 3;
    const TeamSummary t = Summary(lg);
    EXPECT_EQ(t.entries().size(), 230u);
    const auto& defense = t.leaders(summary::Defense);
    ASSERT_EQ(defense.size(), 231u);
    EXPECT_EQ(defense.back().cells[2], std::to_string(77 * 1 + 77 * 2 + 76 * 3));
    EXPECT_EQ(TeamSummary::PlayersOf(defense).size(), 230u);
}

TEST(TeamSummary, ChoosingASchoolByNameTakesTheLastOfThatName) {
    League lg = SummaryLeague();
    TeamSummary t(lg, {"Aspen", "Bayou", "Aspen", "Delta"}, {}, {}, nullptr);
    EXPECT_EQ(t.chosen(), 1);
    // Naming the school already chosen, or an unknown name, gives false; of the two schools named
    // Aspen the later one, index 2, is taken.
    EXPECT_FALSE(t.OnSelectTeam("Bayou"));
    EXPECT_FALSE(t.OnSelectTeam("Nowhere"));
    EXPECT_TRUE(t.OnSelectTeam("Aspen"));
    EXPECT_EQ(t.chosen(), 2);
    t.Fill();  // no names or ranks handed in: empty texts, never a crash
    EXPECT_EQ(t.summary()[3].cells[0], "**Aspen");
}

TEST(TeamSummary, PrintedPageInOrder) {
    League lg = SummaryLeague();
    lg.team_histories[1][H::Rushes] = 5;
    Game(lg, 3, 1, 0, 28, 0);
    AddPlayer(lg, 1, 9, QB).season(PS::PassAttempts) = 2;
    const auto lines = Summary(lg).PrintReport();
    ASSERT_GE(lines.size(), 36u);
    EXPECT_EQ(lines[0], "2007 Summary for Bayou");
    EXPECT_EQ(lines[1], "   ");
    EXPECT_EQ(lines[2], "Record: 1-0");
    EXPECT_EQ(lines[3], "Rank: 7");
    // Table lines pad each cell to a fixed width and end in CR LF; header lines drop the ** mark
    // and leave their last cell unpadded.
    EXPECT_EQ(lines[5], "Bayou                   Team      Rank\r\n");
    EXPECT_EQ(lines[6], "Rushes                  5         1         \r\n");
    EXPECT_EQ(lines[16], "Turnover Margin         0         1 (T)     \r\n");
    EXPECT_EQ(lines[18], "Opponents               Team      Rank\r\n");
    EXPECT_EQ(lines[29], "   ");
    EXPECT_EQ(lines[30], "Primary Formation: Veer Formation");
    EXPECT_EQ(lines[32], "Week  Team  Versus        Oppnt\r\n");
    EXPECT_EQ(lines[33], "3     28    ASPN (3)      0     \r\n");
    EXPECT_EQ(lines[35], "Passing             Pos   Att   Comp  Yards Y/Att TD    Int\r\n");
    EXPECT_EQ(lines[36], "9 Name9             QB    2     0     0     0.00  0     0     \r\n");
    EXPECT_EQ(lines.back(), "Team                ---   0     0     0.0   0     0     0     \r\n");
}

}  // namespace
}  // namespace elm
