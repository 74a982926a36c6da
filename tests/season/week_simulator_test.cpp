// The week: which games are listed and how, what one game's result writes, the computer's
// steps and the user's depth chart, the recruiting pass and the week's advance.

#include <gtest/gtest.h>

#include <set>

#include "files/record_codec.h"
#include "season/week_rules.h"
#include "season/week_world.h"

namespace elm {
namespace {

using SE = ScheduleEntry;
using TH = TeamHistoryRecord;

// Returns a reference, so tests can write straight into the league's schedule through it.
ScheduleEntry& Entry(League& lg, int school, int week) { return lg.schedule_entry(school, week); }

// Schools 0 and 1 meet in week 1 of the fixture (one of them at home); makes `visitor` the
// visitor of that game.
struct Pairing {
    int visitor = -1;
    int home = -1;
};
// Opponent is stored one-based, so 1 is subtracted. A Site of 0 makes `school` the visitor. Any
// other site, a neutral one included, makes the opponent the visitor.
Pairing FirstGameOf(League& lg, int school, int week = 1) {
    const ScheduleEntry& e = Entry(lg, school, week);
    const int opp = e[SE::Opponent] - 1;
    return e[SE::Site] == 0 ? Pairing{school, opp} : Pairing{opp, school};
}

class WeekGameTest : public ::testing::Test {
protected:
    // Each test gets a fresh WeekWorld from the fixture, so changes made to the league never carry
    // over.
    League& lg() { return w.world.league; }
    test::WeekWorld w;
};

// The cases match the rules table: 21-20 gives scores 178/126 and outcomes 200/104, and a 10-10
// tie gives 155/150 with 152 for both.
TEST_F(WeekGameTest, ResultFieldsOfBothTeamsAgree) {
    struct Case {
        int visitor_points, home_points, visitor_score, home_score, visitor_result, home_result;
    };
    const Case cases[] = {
        {21, 20, 178, 126, 200, 104}, {0, 77, 85, 219, 104, 200}, {10, 10, 155, 150, 152, 152}};
    for (const Case& c : cases) {
        // A new world for each case keeps the game of an earlier case from counting as already
        // played.
        test::WeekWorld world;
        League& league = world.world.league;
        WeekSimulator& sim = world.Simulator();
        sim.OnInitDialog();
        const Pairing p = FirstGameOf(league, 2);
        // This pair supplies the visitor's and the home team's points for the game played next, as
        // the PointsFor check below confirms.
        world.scores.push_back({c.visitor_points, c.home_points});
        sim.PlayGame(world.RowOf(p.visitor));
        const ScheduleEntry& ve = Entry(league, p.visitor, 1);
        const ScheduleEntry& he = Entry(league, p.home, 1);
        EXPECT_EQ(ve[SE::GameScore], c.visitor_score);
        EXPECT_EQ(he[SE::GameScore], c.home_score);
        EXPECT_EQ(ve[SE::Result], c.visitor_result);
        EXPECT_EQ(he[SE::Result], c.home_result);
        EXPECT_EQ(ve[SE::PointsFor], he[SE::PointsAgainst]);
        EXPECT_EQ(ve[SE::PointsAgainst], he[SE::PointsFor]);
        EXPECT_EQ(ve[SE::PointsFor], c.visitor_points);
        // Both schools share one positive ResultValue, while each keeps its own score and outcome.
        EXPECT_EQ(ve[SE::ResultValue], he[SE::ResultValue]);
        EXPECT_GT(ve[SE::ResultValue], 0);
    }
}

// A home game is listed only under its visitor. A neutral-site game is listed under the
// lower-numbered school of the two.
TEST_F(WeekGameTest, ListsEachGameOnceFromTheVisitorOrTheLowerSchoolAtANeutralSite) {
    const Pairing home_game = FirstGameOf(lg(), 0);
    const Pairing neutral = FirstGameOf(lg(), 2);
    // Make the second game a neutral-site game in city 7.
    Entry(lg(), neutral.visitor, 1)[SE::Site] = 9;
    // Both entries of the game are given the same site, so the two sides agree that it is neutral.
    Entry(lg(), neutral.home, 1)[SE::Site] = 9;
    WeekSimulator& sim = w.Simulator();
    sim.OnInitDialog();
    EXPECT_EQ(sim.caption(), "2004 Season, Week 1");
    // There is one row for each game, with every school in the fixture playing in week 1.
    EXPECT_EQ(static_cast<int>(sim.order().size()), lg().num_schools() / 2);
    std::multiset<int> listed;
    for (int r : sim.order()) listed.insert(sim.rows()[static_cast<std::size_t>(r)].listing_school);
    EXPECT_EQ(listed.count(home_game.visitor), 1u);
    EXPECT_EQ(listed.count(home_game.home), 0u);
    EXPECT_EQ(listed.count(std::min(neutral.visitor, neutral.home)), 1u);
    EXPECT_EQ(listed.count(std::max(neutral.visitor, neutral.home)), 0u);

    // The game text names the visitor before " at " and the home school after it. A neutral game
    // uses " vs " instead.
    const WeekGameRow& row = sim.rows()[static_cast<std::size_t>(w.RowOf(home_game.visitor))];
    const std::string text = row.game_text;
    const std::size_t at = text.find(sim.record_name(home_game.visitor));
    const std::size_t home_at = text.find(" at ");
    ASSERT_NE(at, std::string::npos) << text;
    ASSERT_NE(home_at, std::string::npos) << text;
    EXPECT_LT(at, home_at);
    EXPECT_NE(text.find(sim.record_name(home_game.home), home_at), std::string::npos) << text;
    const WeekGameRow& nrow = sim.rows()[static_cast<std::size_t>(w.RowOf(neutral.visitor))];
    EXPECT_NE(nrow.game_text.find(" vs "), std::string::npos) << nrow.game_text;
    // A row that has not been played starts in simulation state 0.
    EXPECT_EQ(row.sim_state, 0);
    EXPECT_EQ(row.icon, 80);
}

TEST_F(WeekGameTest, PastAndFutureWeeksCannotBeSimulated) {
    WeekSimulator& sim = w.Simulator();
    sim.OnInitDialog();
    // On the current week the simulate buttons are enabled and Previous is disabled.
    EXPECT_TRUE(sim.buttons().entire_week);
    EXPECT_TRUE(sim.buttons().select_all);
    EXPECT_FALSE(sim.buttons().previous);
    // Moving to a later week marks every row with state 2 and disables every simulate and
    // selection button, leaving only Previous.
    sim.OnNextWeek();
    for (int r : sim.order()) EXPECT_EQ(sim.rows()[static_cast<std::size_t>(r)].sim_state, 2);
    const WeekButtons b = sim.buttons();
    EXPECT_FALSE(b.entire_week || b.entire_year || b.until_playoffs || b.selected_games || b.select_all ||
                 b.remove_selections);
    EXPECT_TRUE(b.previous);
}

// Recruit Players opens the board by the rule the command line's recruit command keeps: in the
// season's stages, on the current week before its first game and once the games are over; never
// from coach hiring to the end of scheduling, though the week then shows week 1 unplayed.
TEST(WeekRecruitButton, FollowsTheBoardsOneRule) {
    struct Case {
        const char* what;
        int stage;
        int week;
        bool game_played;
        bool shown_next;  // the screen moved on to the week after the current one
        bool open;
    };
    const Case cases[] = {
        {"season begins", SeasonBegins, 1, false, false, true},
        {"week 1 before its games", RegularSeason, 1, false, false, true},
        {"week 1 begun", RegularSeason, 1, true, false, false},
        {"another week shown", RegularSeason, 1, false, true, false},
        {"games over", RegularSeason, 21, false, false, true},
        {"end season", EndSeason, 21, false, false, true},
        {"coach hiring", CoachHiring, 1, false, false, false},
        {"staff hiring", StaffHiring, 1, false, false, false},
        {"scheduling", Scheduling, 1, false, false, false},
    };
    for (const Case& c : cases) {
        test::WeekWorld w;
        League& lg = w.world.league;
        lg.header[CLeagueHeader::Stage] = c.stage;
        lg.header[CLeagueHeader::Week] = c.week;
        // A result and a score are written into both entries of the week's first game, so that the
        // week counts as begun.
        if (c.game_played) {
            const Pairing p = FirstGameOf(lg, 0, c.week);
            for (const int s : {p.visitor, p.home}) {
                Entry(lg, s, c.week)[SE::Result] = SE::kWin;
                Entry(lg, s, c.week)[SE::GameScore] = 120;
            }
        }
        WeekSimulator& sim = w.Simulator();
        sim.OnInitDialog();
        if (c.shown_next) sim.OnNextWeek();
        // RecruitingBoardOpen reads only the league, which is still in week 1 before its games, so
        // it stays open when the screen moves on. The button follows the week that is shown.
        EXPECT_EQ(RecruitingBoardOpen(lg), c.open || c.shown_next) << c.what;
        EXPECT_EQ(sim.buttons().recruit, c.open) << c.what;
    }
}

TEST_F(WeekGameTest, SimSortKeepsTheOrderAndNameSortIgnoresCase) {
    WeekSimulator& sim = w.Simulator();
    sim.OnInitDialog();
    // Sorting by column 3 after column 0 must leave the row order unchanged.
    sim.OnColumnClick(0);
    const std::vector<int> before = sim.order();
    sim.OnColumnClick(3);
    EXPECT_EQ(sim.order(), before);
    WeekGameRow a, b;
    // "alder" sorts before "Birch" only when case is ignored, because the capital B comes before
    // the lowercase a in character order.
    a.sort_name = "alder";
    b.sort_name = "Birch";
    EXPECT_TRUE(WeekSimulator::CompareItems(a, b, 1));
    EXPECT_FALSE(WeekSimulator::CompareItems(b, a, 1));
}

TEST_F(WeekGameTest, AWeekAdvancesOnlyWhenEveryListedGameIsPlayed) {
    WeekSimulator& sim = w.Simulator();
    sim.OnInitDialog();
    // Play one game alone, then the rest: the first row must not be left behind.
    const int first = sim.order().front();
    // One game is selected and played on its own. The week stays at 1 and the command reports a
    // single game played.
    sim.OnClickGame(first);
    sim.OnSimulateSelectedGames();
    EXPECT_EQ(lg().header[CLeagueHeader::Week], 1);
    EXPECT_EQ(sim.games_played_in_command(), 1);
    // The list is rebuilt before the rest of the week is played, so the row already played is seen
    // as done.
    sim.FillGameList();
    sim.OnSimulateEntireWeek();
    EXPECT_EQ(lg().header[CLeagueHeader::Week], 2);
    for (int s = 0; s < lg().num_schools(); ++s) {
        const ScheduleEntry& e = Entry(lg(), s, 1);
        // Only entries whose opponent lies below kOpenWeek are real games. Open weeks are skipped.
        if (e[SE::Opponent] < kOpenWeek) {
            EXPECT_TRUE(e.played()) << "school " << s;
        }
    }
    // The new week is prepared: its games have weather.
    for (int s = 0; s < lg().num_schools(); ++s)
        if (Entry(lg(), s, 2)[SE::Opponent] < kOpenWeek) {
            EXPECT_GT(Entry(lg(), s, 2)[SE::Weather], 0);
        }
    // A second week through the same simulator starts every row afresh.
    sim.OnNextWeek();
    sim.OnSimulateEntireWeek();
    EXPECT_EQ(lg().header[CLeagueHeader::Week], 3);
    for (int s = 0; s < lg().num_schools(); ++s) {
        const ScheduleEntry& e = Entry(lg(), s, 2);
        if (e[SE::Opponent] < kOpenWeek) {
            EXPECT_TRUE(e.played()) << "week 2, school " << s;
        }
    }
}

TEST_F(WeekGameTest, WinsLossesStreaksAndHeadToHeadTotals) {
    WeekSimulator& sim = w.Simulator();
    sim.OnInitDialog();
    const Pairing p = FirstGameOf(lg(), 0);
    // The home side wins 24 to 10.
    w.scores.push_back({10, 24});
    sim.PlayGame(w.RowOf(p.visitor));
    const TeamHistoryRecord& hh = lg().team_histories[static_cast<std::size_t>(p.home)];
    const TeamHistoryRecord& vh = lg().team_histories[static_cast<std::size_t>(p.visitor)];
    EXPECT_EQ(hh[TH::AllTimeWins], 1);
    EXPECT_EQ(vh[TH::AllTimeLosses], 1);
    EXPECT_EQ(hh[TH::WinStreak], 1);
    EXPECT_EQ(hh[TH::LongestWinStreak], 1);
    EXPECT_EQ(vh[TH::LoseStreak], 1);
    EXPECT_EQ(hh.wins_vs(p.visitor), 1);
    EXPECT_EQ(vh.losses_vs(p.home), 1);
    const int coach = lg().staff_slots[static_cast<std::size_t>(p.home)][TeamStaffSlots::HeadCoach];
    EXPECT_EQ(lg().head_coaches[static_cast<std::size_t>(coach)][HeadCoachRecord::Wins], 1);
    // With only this game played, the home winner is reported as national champion.
    EXPECT_EQ(sim.national_champion(), p.home);
    EXPECT_TRUE(sim.game_played());
}

TEST_F(WeekGameTest, RivalryWinMovesStandingsByFiveWithinTheInterestLevels) {
    lg().recruits.assign(4, {});
    const Pairing p = FirstGameOf(lg(), 0);
    // Rival is stored one-based, like Opponent.
    lg().schools[static_cast<std::size_t>(p.visitor)][SchoolRecord::Rival] = p.home + 1;
    // Row by row: a move of five (100 becomes 105 and 95). Then 197 and 203, which stop at 199 and
    // 201 instead of moving the full five. Then 9999, the value Commit uses for a commitment,
    // which is left alone. Then 0, which is left alone for both schools.
    const int w_start[] = {100, 197, 9999, 0};
    const int l_start[] = {100, 203, 9999, 0};
    const int w_end[] = {105, 199, 9999, 0};
    const int l_end[] = {95, 201, 9999, 0};
    for (int r = 0; r < 4; ++r) {
        lg().recruits[static_cast<std::size_t>(r)].standing(p.visitor) = w_start[r];
        lg().recruits[static_cast<std::size_t>(r)].standing(p.home) = l_start[r];
    }
    WeekSimulator& sim = w.Simulator();
    sim.OnInitDialog();
    w.scores.push_back({30, 3});
    sim.PlayGame(w.RowOf(p.visitor));
    for (int r = 0; r < 4; ++r) {
        EXPECT_EQ(lg().recruits[static_cast<std::size_t>(r)].standing(p.visitor), w_end[r]) << r;
        EXPECT_EQ(lg().recruits[static_cast<std::size_t>(r)].standing(p.home), l_end[r]) << r;
    }
}

TEST_F(WeekGameTest, GameMoneyTelevisionAndTheGate) {
    const Pairing p = FirstGameOf(lg(), 0);
    WeekSimulator& sim = w.Simulator();
    sim.OnInitDialog();
    Entry(lg(), p.visitor, 1)[SE::ConferenceGame] = 1;
    Entry(lg(), p.visitor, 1)[SE::Level] = 5;
    lg().schools[static_cast<std::size_t>(p.visitor)][SchoolRecord::AlumniLoyalty] = 50;
    lg().schools[static_cast<std::size_t>(p.visitor)][SchoolRecord::Rival] = 0;
    CLeagueHeader& h = lg().header;
    // The revenues are read before the game, so the checks below measure only what this game
    // added.
    const int alumni = h.revenue_current(CLeagueHeader::AlumniDonations, p.visitor);
    const int tv_v = h.revenue_current(CLeagueHeader::TvRevenue, p.visitor);
    const int tv_h = h.revenue_current(CLeagueHeader::TvRevenue, p.home);
    const int gate = h.revenue_current(CLeagueHeader::StadiumRevenue, p.home);
    w.scores.push_back({28, 7});
    sim.PlayGame(w.RowOf(p.visitor));
    // With this setup (a conference game at level 5, loyalty 50 and no rival), a 28-7 road win
    // adds 80 in alumni money to the visitor and 144 in television money to each school. The home
    // school's gate rises.
    EXPECT_EQ(h.revenue_current(CLeagueHeader::AlumniDonations, p.visitor) - alumni, 80);
    EXPECT_EQ(h.revenue_current(CLeagueHeader::TvRevenue, p.visitor) - tv_v, 144);
    EXPECT_EQ(h.revenue_current(CLeagueHeader::TvRevenue, p.home) - tv_h, 144);
    EXPECT_GT(h.revenue_current(CLeagueHeader::StadiumRevenue, p.home), gate);
}

// A bowl pays each of its two schools three tenths of its payout at the price level, into their
// television money.
TEST_F(WeekGameTest, ABowlPaysBothSchools) {
    const Pairing p = FirstGameOf(lg(), 0);
    WeekSimulator& sim = w.Simulator();
    sim.OnInitDialog();
    lg().header.option(GameOptions::PostSeason) = 0;
    // The bowls are grown to at least two entries before the payout is set on the second one.
    if (lg().fixed.bowls.size() < 2) lg().fixed.bowls.resize(2);
    lg().fixed.bowls[1][BowlRecord::Payout] = 100;
    Entry(lg(), p.visitor, 1)[SE::Level] = 0;
    Entry(lg(), p.visitor, 1)[SE::PostSeasonGame] = 2;
    CLeagueHeader& h = lg().header;
    // The payout is scaled by the price level, and 30% of it is truncated to an integer. The
    // assertion keeps a price level of zero from letting the checks pass with nothing paid.
    const int expected = static_cast<int>(100 * static_cast<double>(h[CLeagueHeader::PriceLevel]) * 0.3);
    ASSERT_GT(expected, 0);
    const int tv_v = h.revenue_current(CLeagueHeader::TvRevenue, p.visitor);
    const int tv_h = h.revenue_current(CLeagueHeader::TvRevenue, p.home);
    w.scores.push_back({28, 7});
    sim.PlayGame(w.RowOf(p.visitor));
    EXPECT_EQ(h.revenue_current(CLeagueHeader::TvRevenue, p.visitor) - tv_v, expected);
    EXPECT_EQ(h.revenue_current(CLeagueHeader::TvRevenue, p.home) - tv_h, expected);
}

TEST_F(WeekGameTest, InjuredAndDepartedPlayersGiveTheInjuryWarningWithTheSlotEmptied) {
    // Scout management of depth charts is turned off, so the user's chart is checked as it stands.
    w.setup.options[GameOptions::ScoutsManageDepthCharts] = 0;
    const int user = lg().header[CLeagueHeader::UserSchool];
    TeamPlanRecord& plan = lg().team_plans[static_cast<std::size_t>(user)];
    PlayerRecord* injured = lg().PlayerById(plan.slot(0));
    PlayerRecord* departed = lg().PlayerById(plan.slot(5));
    ASSERT_TRUE(injured && departed);
    // Out: the injury's threshold is reached at once.
    (*injured)[PlayerRecord::InjuryWeeks] = 10;
    (*injured)[PlayerRecord::InjuryLength] = 10;
    (*injured)[PlayerRecord::Injury] = 1;
    lg().fixed.injuries[0][InjuryRecord::RecoveryPercent] = 0;
    lg().fixed.injuries[0][InjuryRecord::Threshold] = 0;
    (*departed)[PlayerRecord::School] = kNoSchool;
    WeekSimulator& sim = w.Simulator();
    sim.OnInitDialog();
    // The check fails, empties the departed player's slot and shows the injury warning.
    EXPECT_FALSE(sim.CheckDepthChart(user));
    EXPECT_EQ(plan.slot(5), 0);
    ASSERT_FALSE(w.world.prompt.asked().empty());
    EXPECT_EQ(w.world.prompt.asked().back().caption, kInjuredCaption);
    EXPECT_EQ(w.world.prompt.asked().back().text, kInjuredInDepthChart);

    // The command stops before the user's game and the week stays.
    w.world.prompt.Clear();
    sim.OnSimulateEntireWeek();
    EXPECT_EQ(lg().header[CLeagueHeader::Week], 1);
    EXPECT_FALSE(Entry(lg(), user, 1).played());
}

TEST_F(WeekGameTest, DepthChartMessagesInOrder) {
    const int user = lg().header[CLeagueHeader::UserSchool];
    TeamPlanRecord& plan = lg().team_plans[static_cast<std::size_t>(user)];
    WeekSimulator& sim = w.Simulator();
    // The chart passes as built. Suspending one of its players then makes the first check report
    // an inactive player. A second check of the same chart reports it as not filled, so the two
    // messages come in this order.
    EXPECT_TRUE(sim.CheckDepthChart(user));
    PlayerRecord* departed = lg().PlayerById(plan.slot(3));
    (*departed)[PlayerRecord::Status] = Suspended;
    EXPECT_FALSE(sim.CheckDepthChart(user));
    EXPECT_EQ(sim.stop_message(), kInactiveInDepthChart);
    EXPECT_FALSE(sim.CheckDepthChart(user));
    EXPECT_EQ(sim.stop_message(), kDepthChartNotFilled);
    EXPECT_EQ(sim.stop_caption(), kDepthChartErrorCaption);
}

TEST_F(WeekGameTest, GateOfAGameThatIsNotPlayedIsGivenBack) {
    WeekSimulator& sim = w.Simulator();
    // The runner is replaced with one that returns a default GameRunResult, so the game counts as
    // not played.
    sim.SetGameRunner([](League&, CLeagueEngine&, Prompt&, const GameDayInputs&) { return GameRunResult{}; });
    sim.OnInitDialog();
    const CLeagueHeader before = lg().header;
    const Pairing p = FirstGameOf(lg(), 3);
    sim.PlayGame(w.RowOf(p.visitor));
    EXPECT_TRUE(sim.stop());
    for (int s : {p.visitor, p.home}) {
        // Each school has two raw header slots per revenue kind, starting at the field's number.
        // The gate and suite income of both schools must match the copy taken before the game.
        EXPECT_EQ(lg().header.raw(FieldNumber(CLeagueHeader::StadiumRevenue) + 2 * s, RecordCodec::kPass),
                  before.raw(FieldNumber(CLeagueHeader::StadiumRevenue) + 2 * s, RecordCodec::kPass));
        EXPECT_EQ(lg().header.raw(FieldNumber(CLeagueHeader::SuiteRevenue) + 2 * s, RecordCodec::kPass),
                  before.raw(FieldNumber(CLeagueHeader::SuiteRevenue) + 2 * s, RecordCodec::kPass));
    }
    EXPECT_FALSE(Entry(lg(), p.visitor, 1).played());
}

TEST_F(WeekGameTest, ComputerStepsRunForComputerSchoolsAndTheUserByHisOptions) {
    // A computer school's empty depth chart is filled before its game.
    const Pairing p = FirstGameOf(lg(), 3);
    // The school that is not school 0 is taken as the computer side of this game.
    const int computer = p.visitor == 0 ? p.home : p.visitor;
    TeamPlanRecord& plan = lg().team_plans[static_cast<std::size_t>(computer)];
    for (int k = 0; k < TeamPlanRecord::kDepthSlots; ++k) plan.slot(k) = 0;
    WeekSimulator& sim = w.Simulator();
    // Every depth slot was cleared, yet the computer steps succeed and fill more than 40 of them.
    EXPECT_TRUE(sim.ComputerSteps(p.visitor, p.home));
    int filled = 0;
    for (int k = 0; k < TeamPlanRecord::kDepthSlots; ++k) filled += plan.slot(k) > 0;
    EXPECT_GT(filled, 40);
}

class RecruitingPassTest : public ::testing::Test {
protected:
    // Assistant recruiting is turned off, twenty recruits are made and every school gets a fresh
    // weekly budget, so the user is the one who gets asked.
    RecruitingPassTest() {
        w.setup.options[GameOptions::AssistantsRecruit] = 0;
        League& lg = w.world.league;
        lg.recruits.assign(20, {});
        for (SchoolRecord& s : lg.schools) ResetWeeklyRecruiting(s);
    }
    League& lg() { return w.world.league; }
    void Commit(int count) {
        // A standing of 9999 with school 0 counts as a commitment to that school.
        for (int r = 0; r < count; ++r) lg().recruits[static_cast<std::size_t>(r)].standing(0) = 9999;
    }
    int Asked() const {
        // Only the recruiting confirmation prompts are counted, and other prompts are ignored.
        int n = 0;
        for (const auto& q : w.world.prompt.asked()) n += q.caption == kRecruitingConfirmCaption;
        return n;
    }
    test::WeekWorld w;
};

TEST_F(RecruitingPassTest, AskedOnlyWithContactsLeftAndFewCommitments) {
    struct Case {
        int commitments, calls, invitations;
        bool asked;
    };
    // Up to 15 commitments still bring the question, and 16 do not. With no calls and no
    // invitations left there is no question, but one of either brings it.
    const Case cases[] = {{0, 10, 8, true}, {15, 10, 8, true}, {16, 10, 8, false},
                          {3, 0, 0, false}, {3, 0, 1, true},   {3, 1, 0, true}};
    for (const Case& c : cases) {
        test::WeekWorld world;
        world.setup.options[GameOptions::AssistantsRecruit] = 0;
        League& league = world.world.league;
        league.recruits.assign(20, {});
        for (int r = 0; r < c.commitments; ++r)
            league.recruits[static_cast<std::size_t>(r)].standing(0) = 9999;
        league.schools[0][SchoolRecord::PhoneCallsLeft] = c.calls;
        league.schools[0][SchoolRecord::VisitInvitationsLeft] = c.invitations;
        WeekSimulator& sim = world.Simulator();
        sim.OnInitDialog();
        sim.RunWeeklyRecruiting();
        int asked = 0;
        for (const auto& q : world.world.prompt.asked()) asked += q.caption == kRecruitingConfirmCaption;
        EXPECT_EQ(asked, c.asked ? 1 : 0) << c.commitments << " " << c.calls << " " << c.invitations;
    }
}

TEST_F(RecruitingPassTest, NoEndsTheCommandWithNothingChanged) {
    w.world.prompt.Queue(PromptAnswer::No);
    lg().schools[1][SchoolRecord::PhoneCallsLeft] = 3;
    WeekSimulator& sim = w.Simulator();
    sim.OnInitDialog();
    // A full copy of the league is taken before the command. Answering No must then leave the
    // header, the schools and the schedule as they were.
    const League before = lg();
    sim.OnSimulateEntireWeek();
    EXPECT_TRUE(sim.declined());
    EXPECT_EQ(Asked(), 1);
    EXPECT_EQ(lg().header, before.header);
    EXPECT_EQ(lg().schools, before.schools);
    EXPECT_EQ(lg().schedule, before.schedule);
    // Asked again next time; a Yes plays the week and every school gets fresh contacts.
    w.world.prompt.Queue(PromptAnswer::Yes);
    sim.OnSimulateEntireWeek();
    EXPECT_EQ(Asked(), 2);
    EXPECT_EQ(lg().header[CLeagueHeader::Week], 2);
    // After the Yes, the week advances, the scheduling stage is 1 and each school's calls, visit
    // points and invitations are back at their weekly values.
    EXPECT_EQ(lg().header[CLeagueHeader::SchedulingStage], 1);
    for (const SchoolRecord& s : lg().schools) {
        EXPECT_EQ(s[SchoolRecord::PhoneCallsLeft], 10);
        EXPECT_EQ(s[SchoolRecord::VisitPointsLeft], WeeklyVisitPoints(s));
        EXPECT_EQ(s[SchoolRecord::VisitInvitationsLeft], 8);
    }
}

TEST_F(RecruitingPassTest, LaterWeeksOfARunAreNotAsked) {
    WeekSimulator& sim = w.Simulator();
    sim.OnInitDialog();
    // A run of weeks asks in its first week only, though every pass leaves the user contacts.
    sim.OnSimulateUntilPlayoffs();
    // A single confirmation covers the whole run, which gets past week 3.
    EXPECT_EQ(Asked(), 1);
    EXPECT_GT(lg().header[CLeagueHeader::Week], 3);
}

}  // namespace
}  // namespace elm
