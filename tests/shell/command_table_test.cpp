/*
 * Checks the command table: the menu text, status prompt, tooltip and Ctrl key stored for each
 * command id, the toolbar layout, and CommandEnabled's rules for a ShellState. With no game open
 * only a fixed set of commands is on, plus Load and Delete when saved games exist. With a game
 * open, the stage, week, season count and the box-score and log index flags decide the rest. The
 * parameterised suite runs one RuleCase per game phase through the same test, and the remaining
 * tests walk Commands(), FindCommand, ToolbarOrder and MenuTitles.
 */
#include "shell/command_table.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace elm {
namespace {

// Collects every id in Commands() that CommandEnabled accepts for the given state, so a whole
// enabled set can be compared at once.
std::set<int> EnabledIn(const ShellState& state) {
    std::set<int> on;
    for (const auto& c : Commands()) {
        if (CommandEnabled(c.id, state)) on.insert(c.id);
    }
    return on;
}

// The exact set expected to be enabled with no game open and no saved games.
const std::set<int> kAlwaysOn = {
    cmd::kNewGame,       cmd::kOptions,         cmd::kEditBowls,      cmd::kEditCities,
    cmd::kEditColleges,  cmd::kEditConferences, cmd::kExit,           cmd::kViewToolbar,
    cmd::kViewStatusBar, cmd::kViewEmail,       cmd::kViewConference, cmd::kHeadCoach,
    cmd::kHelpTopics,    cmd::kAbout,           cmd::kHelp,           cmd::kContextHelp,
};

TEST(CommandTable, WithNoGameOnlyTheGameFreeCommandsAreEnabled) {
    ShellState none;
    EXPECT_EQ(EnabledIn(none), kAlwaysOn);

    none.saved_games_exist = true;
    std::set<int> with_saves = kAlwaysOn;
    with_saves.insert({cmd::kLoadGame, cmd::kDeleteGame});
    EXPECT_EQ(EnabledIn(none), with_saves);

    // Stage and week of a game that is not open never enable anything.
    none.stage = 2;
    none.week = 30;
    none.seasons = 9;
    none.has_box_index = none.has_log_index = true;
    EXPECT_EQ(EnabledIn(none), with_saves);
}

// One game phase: the stage, week and season count to set on an open game, and the ids that must
// be on and off there. Ids in neither list are not checked.
struct RuleCase {
    const char* what;
    int stage;
    int week;
    int seasons;
    std::vector<int> on;
    std::vector<int> off;
};

// Lets gtest print a failing case by its description instead of as a dump of bytes.
void PrintTo(const RuleCase& c, std::ostream* os) { *os << c.what; }

class EnablingRules : public ::testing::TestWithParam<RuleCase> {};

TEST_P(EnablingRules, FollowTheTable) {
    const RuleCase& c = GetParam();
    ShellState s;
    // game_open is set because a closed game ignores these fields, as the first test shows.
    s.game_open = true;
    s.stage = c.stage;
    s.week = c.week;
    s.seasons = c.seasons;
    for (const int id : c.on) EXPECT_TRUE(CommandEnabled(id, s)) << c.what << ": " << id;
    for (const int id : c.off) EXPECT_FALSE(CommandEnabled(id, s)) << c.what << ": " << id;
}

// Judging by the case names, stage 0 is the start of the season, 1 the regular weeks, 2 the end of
// the season, 3 coach hiring, 4 staff hiring and 5 scheduling. Weeks 2, 7 and 21 and season counts
// 3 and 6 are points at which further commands are expected to be on.
INSTANTIATE_TEST_SUITE_P(
    States, EnablingRules,
    ::testing::Values(
        RuleCase{"first season, week 1",
                 1,
                 1,
                 1,
                 {cmd::kSaveGame, cmd::kSaveAs, cmd::kTeamRoster, cmd::kSimulateGames, cmd::kRecordBook,
                  cmd::kTeamSummary, cmd::kInstantReplay, cmd::kVegas, cmd::kStandings},
                 {cmd::kYearlyAwards, cmd::kHallOfFame, cmd::kPastRankings, cmd::kCoachingBreakdown,
                  cmd::kFinancialReport, cmd::kCoachOfYear, cmd::kPlayerOfYear, cmd::kChampions,
                  cmd::kPlayersOfWeek, cmd::kAllCountry, cmd::kElmToday, cmd::kTimeManagement,
                  cmd::kEndSeason, cmd::kBoxScores, cmd::kGameLogs, cmd::kCoachingOpportunities}},
        RuleCase{"week 2", 1, 2, 1, {cmd::kPlayersOfWeek}, {cmd::kAllCountry}},
        RuleCase{"week 7", 1, 7, 1, {cmd::kPlayersOfWeek, cmd::kAllCountry}, {cmd::kYearlyAwards}},
        RuleCase{"week 21", 1, 21, 1, {cmd::kYearlyAwards}, {cmd::kCoachOfYear}},
        RuleCase{"season begins", 0, 0, 1, {cmd::kTimeManagement, cmd::kTeamSummary}, {cmd::kPlayersOfWeek}},
        RuleCase{"end of season",
                 2,
                 24,
                 1,
                 {cmd::kElmToday, cmd::kPlayerOfYear, cmd::kChampions, cmd::kEndSeason, cmd::kTeamSummary},
                 {cmd::kCoachOfYear, cmd::kBeginStaffHiring, cmd::kTimeManagement}},
        RuleCase{
            "coach hiring",
            3,
            24,
            2,
            {cmd::kCoachingOpportunities, cmd::kBeginStaffHiring, cmd::kYearlyAwards, cmd::kPlayerOfYear},
            {cmd::kTeamSummary, cmd::kPlayersOfWeek, cmd::kAllCountry, cmd::kBeginScheduling, cmd::kEndSeason,
             cmd::kTimeManagement}},
        RuleCase{"staff hiring",
                 4,
                 24,
                 2,
                 {cmd::kBeginScheduling},
                 {cmd::kBeginStaffHiring, cmd::kScheduleRequest}},
        RuleCase{"scheduling", 5, 24, 2, {cmd::kScheduleRequest}, {cmd::kBeginScheduling}},
        RuleCase{"third season",
                 1,
                 3,
                 3,
                 {cmd::kCoachOfYear, cmd::kPastRankings, cmd::kFinancialReport, cmd::kCoachingBreakdown},
                 {cmd::kHallOfFame}},
        RuleCase{"seventh season", 1, 3, 6, {cmd::kHallOfFame}, {}}),
    [](const auto& info) {
        // gtest allows only letters, digits and underscores in parameter names, so the
        // description's spaces and commas become '_', and "first season, week 1" becomes
        // first_season__week_1.
        std::string n = info.param.what;
        for (char& ch : n) {
            if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
        }
        return n;
    });

TEST(CommandTable, IndexFilesEnableTheirViewers) {
    ShellState s;
    s.game_open = true;
    s.has_box_index = true;
    EXPECT_TRUE(CommandEnabled(cmd::kBoxScores, s));
    // Each index flag enables only its own viewer.
    EXPECT_FALSE(CommandEnabled(cmd::kGameLogs, s));
    s.has_log_index = true;
    EXPECT_TRUE(CommandEnabled(cmd::kGameLogs, s));
}

TEST(CommandTable, TheF7KeyIsNeverEnabled) {
    // Every mix of open or closed game and stages 0 to 5 leaves the dead key off, even with every
    // other field set high or true.
    for (const bool open : {false, true}) {
        for (int stage = 0; stage <= 5; ++stage) {
            ShellState s;
            s.game_open = open;
            s.saved_games_exist = true;
            s.stage = stage;
            s.week = 10;
            s.seasons = 10;
            s.has_box_index = s.has_log_index = true;
            EXPECT_FALSE(CommandEnabled(cmd::kDeadKey, s));
        }
    }
    EXPECT_FALSE(CommandEnabled(12345, ShellState{}));  // unknown ids are never enabled
}

TEST(CommandTable, IdsAreUniqueAndShortcutsMatchTheGame) {
    std::set<int> ids;
    std::string keys;
    for (const auto& c : Commands()) {
        // The second member of insert's result is false when the id was already seen.
        EXPECT_TRUE(ids.insert(c.id).second) << c.id;
        // A ctrl_key of 0 means the command has no shortcut.
        if (c.ctrl_key != 0) keys += c.ctrl_key;
    }
    std::sort(keys.begin(), keys.end());
    // Sorting makes the check independent of table order, and thirteen distinct letters also show
    // that no key is used twice.
    EXPECT_EQ(keys, "ABDGILMNOPRST");
    EXPECT_EQ(FindCommand(cmd::kStandings)->ctrl_key, 'A');
    EXPECT_EQ(FindCommand(cmd::kTeamSummary)->ctrl_key, 'M');
}

struct PromptCase {
    int id;
    std::string_view text;
    std::string_view prompt;
    std::string_view tooltip;  // empty where the design gives none
};

// Every status-bar prompt and menu text the game's documents give, word for word.
const PromptCase kPrompts[] = {
    {cmd::kSimulateGames, "Simulate &Games...", "Have the computer simulate games", "Simulate Games"},
    {cmd::kTeamRoster, "Team &Roster...", "View Team Rosters, Injury Reports and other information",
     "Team Roster"},
    {cmd::kOptions, "&Options...", "Set global game options", "Options"},
    {cmd::kVegas, "Diversion in &Vegas...", "Take a break and visit Las Vegas", ""},
    {cmd::kBeginStaffHiring, "Begin Staff &Hiring",
     "Begin staff hiring, transfer student movement and ticket price setting phase of year", ""},
    {cmd::kBeginScheduling, "Begin &Scheduling", "Begin the scheduling phase of the season", ""},
    {cmd::kScheduleRequest, "Schedule &Request", "Submit a request to play another team", ""},
    {cmd::kEndSeason, "&End Season...", "End the current season", ""},
    {cmd::kCoachingOpportunities, "&New Coaching Opportunities...",
     "View and accept new coaching opportunities", ""},
    {cmd::kViewEmail, "&Email Window", "View or hide the Email window", ""},
    {cmd::kChampions, "&Tarnwick Champions...", "View winners of the Tarnwick National Championship", ""},
    {cmd::kIndividualStats, "&Individual Statistics...", "View individual statistics", ""},
    {cmd::kTeamVsTeam, "Team &vs Team...", "View each team's record against other teams", ""},
};

TEST(CommandTable, PromptsAndTooltipsOfTheGame) {
    for (const PromptCase& c : kPrompts) {
        const CommandInfo* info = FindCommand(c.id);
        ASSERT_NE(info, nullptr) << c.id;
        EXPECT_EQ(info->text, c.text) << c.id;
        EXPECT_EQ(info->prompt, c.prompt) << c.id;
        // An empty tooltip in the case skips the tooltip check.
        if (!c.tooltip.empty()) {
            EXPECT_EQ(info->tooltip, c.tooltip) << c.id;
        }
    }
    // Separators have no command entry, and every real toolbar button must carry a tooltip.
    for (const int id : ToolbarOrder()) {
        if (id == cmd::kSeparator) continue;
        EXPECT_FALSE(FindCommand(id)->tooltip.empty()) << id;
    }
}

TEST(CommandTable, ToolbarOrder) {
    const std::vector<int> expected = {
        cmd::kNewGame,         cmd::kLoadGame,      cmd::kSaveGame,     cmd::kSeparator,
        cmd::kTeamRoster,      cmd::kDepthCharts,   cmd::kSeparator,    cmd::kRecordBook,
        cmd::kTeamSummary,     cmd::kSeparator,     cmd::kPowerRatings, cmd::kStandings,
        cmd::kIndividualStats, cmd::kSimulateGames, cmd::kSeparator,    cmd::kAbout};
    // ToolbarOrder is copied into a vector so that EXPECT_EQ can compare it with the expected
    // list.
    EXPECT_EQ(std::vector<int>(ToolbarOrder().begin(), ToolbarOrder().end()), expected);
}

TEST(CommandTable, EveryMenuItemBelongsToAKnownMenu) {
    const auto titles = MenuTitles();
    for (const auto& c : Commands()) {
        // Commands with an empty menu field appear in no menu and are skipped.
        if (c.menu.empty()) continue;
        EXPECT_NE(std::find(titles.begin(), titles.end(), c.menu), titles.end()) << c.text;
    }
}

}  // namespace
}  // namespace elm
