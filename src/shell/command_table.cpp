/*
 * Defines the constant command table behind the menus, toolbar and keys, and decides from a
 * ShellState whether a command is enabled. Each entry holds an id, its menu title, the item label
 * with '&' before its access letter, a key letter or 0, a status text, a short name, an enable
 * rule, a check rule and, on some entries, a trailing true flag. Lookups are linear scans of the
 * table, and the spans and pointers handed out refer to storage that lasts the whole program.
 */
#include "shell/command_table.h"

#include <algorithm>
#include <array>

namespace elm {
namespace {

using R = EnableRule;
using C = CheckRule;

// The menu bar's titles in order; each command's menu string is spelled exactly as one of these,
// or is empty for keys without a menu item.
constexpr std::array kMenuTitles = {
    std::string_view{"&Game"},     std::string_view{"&View"},   std::string_view{"&Records"},
    std::string_view{"&College"},  std::string_view{"R&oster"}, std::string_view{"&Season"},
    std::string_view{"&Progress"}, std::string_view{"&Help"},
};

// Entries are grouped by the menu they name, and Commands() exposes them in this declared order;
// FindCommand stops at the first entry with a given id. The Progress commands are gated by stage:
// End Season at stage 2, Begin Staff Hiring and New Coaching Opportunities at stage 3, Begin
// Scheduling at 4, Schedule Request at 5, while Diversion in Vegas needs only an open game.
// kDeadKey uses Never, so it is always disabled.
constexpr CommandInfo kCommands[] = {
    // Game
    {cmd::kNewGame, "&Game", "&New Game...", 'N', "Begin a new game", "New Game", R::Always},
    {cmd::kLoadGame, "&Game", "&Load Game...", 'L', "Load a saved game", "Load Game", R::SavedGamesExist},
    {cmd::kSaveGame, "&Game", "&Save Game", 'S', "Save the game in progress", "Save Game", R::GameOpen},
    {cmd::kSaveAs, "&Game", "Save &As...", 0, "Save the game in progress under a new name", "", R::GameOpen},
    {cmd::kDeleteGame, "&Game", "&Delete Game...", 0, "Delete a saved game", "", R::SavedGamesExist},
    {cmd::kOptions, "&Game", "&Options...", 0, "Set global game options", "Options", R::Always, C::None,
     true},
    {cmd::kEditBowls, "&Game", "Edit &Bowl Information...", 0, "Edit bowl names and sites", "", R::Always,
     C::None, true},
    {cmd::kEditCities, "&Game", "Edit C&ity Information...", 0, "Edit city names and information", "",
     R::Always},
    {cmd::kEditColleges, "&Game", "Edit &College Names...", 0, "Edit college names and abbreviations", "",
     R::Always},
    {cmd::kEditConferences, "&Game", "Edit Con&ference Names...", 0,
     "Edit conference names and abbreviations", "", R::Always},
    {cmd::kExit, "&Game", "E&xit", 0, "Quit the game", "Exit", R::Always, C::None, true},
    // View
    {cmd::kViewToolbar, "&View", "&Toolbar", 0, "Show or hide the toolbar", "Toggle Toolbar", R::Always,
     C::ToolbarShown},
    {cmd::kViewStatusBar, "&View", "&Status Bar", 0, "Show or hide the status bar", "Toggle Status Bar",
     R::Always, C::StatusBarShown},
    {cmd::kViewEmail, "&View", "&Email Window", 0, "View or hide the Email window", "Email Window", R::Always,
     C::EmailShown, true},
    {cmd::kViewConference, "&View", "&Conference Window", 0, "Show or hide the conference window",
     "Conference Window", R::Always, C::ConferenceShown},
    {cmd::kInstantReplay, "&View", "&Instant Replay", 0, "Watch the replay of a recent play",
     "Instant Replay", R::GameOpen, C::None, true},
    // Records
    {cmd::kHeadCoach, "&Records", "Hea&d Coach...", 0, "View all-time top coaching performances",
     "Head Coach", R::Always},
    {cmd::kHallOfFame, "&Records", "Hall of &Fame...", 0, "View team, conference and college Halls of Fame",
     "Hall of Fame", R::SeasonsAbove5},
    {cmd::kYearlyAwards, "&Records", "&Yearly Awards...", 0, "View the awards of past seasons",
     "Yearly Awards", R::WeekAbove20OrTwoSeasons},
    {cmd::kAllCountry, "&Records", "All-Country &List...", 0,
     "View the best high-school players in the country", "All-Country List", R::StageUpTo2AndWeekFrom7},
    {cmd::kElmToday, "&Records", "&ELM Today Rankings...", 0, "View the ELM Today recruiting class rankings",
     "ELM Today Rankings", R::Stage2},
    {cmd::kCoachOfYear, "&Records", "&Coach of the Year...", 0, "View the coaches of the year",
     "Coach of the Year", R::SeasonsAbove1},
    {cmd::kPlayerOfYear, "&Records", "&Player of the Year...", 0, "View the players of the year",
     "Player of the Year", R::TwoSeasonsOrStage2},
    {cmd::kChampions, "&Records", "&Tarnwick Champions...", 0,
     "View winners of the Tarnwick National Championship", "Tarnwick Champions", R::TwoSeasonsOrStage2},
    {cmd::kRecordBook, "&Records", "Record &Book...", 'B', "View the career, season and single-game records",
     "Record Book", R::GameOpen, C::None, true},
    {cmd::kTeamPerformances, "&Records", "Team Pe&rformances...", 0, "View the history of every team",
     "Team Performances", R::GameOpen},
    {cmd::kPastRankings, "&Records", "P&ast Rankings...", 0, "View the final rankings of past seasons",
     "Past Rankings", R::SeasonsAbove1},
    {cmd::kTeamVsTeam, "&Records", "Team &vs Team...", 0, "View each team's record against other teams",
     "Team vs Team", R::GameOpen},
    {cmd::kCoachingPerformances, "&Records", "C&oaching Performances...", 0,
     "View the records of every head coach", "Coaching Performances", R::GameOpen},
    {cmd::kTopHighSchools, "&Records", "Top High &Schools", 0, "View the best high-school programs",
     "Top High Schools", R::GameOpen},
    {cmd::kCoachingBreakdown, "&Records", "Coaching Brea&kdown...", 0, "View your own coaching record",
     "Coaching Breakdown", R::SeasonsAbove1},
    // College
    {cmd::kAcademicReputations, "&College", "&Academic Reputations Report...", 0,
     "View the academic reputation of every college", "Academic Reputations", R::GameOpen},
    {cmd::kTicketPrices, "&College", "&Ticket Prices...", 0, "Set ticket prices for home games",
     "Ticket Prices", R::GameOpen},
    {cmd::kFinancialReport, "&College", "&Financial Report...", 0,
     "View the revenue of your athletic program", "Financial Report", R::SeasonsAbove1},
    {cmd::kCoachingOpportunities, "&College", "&New Coaching Opportunities...", 0,
     "View and accept new coaching opportunities", "New Coaching Opportunities", R::Stage3, C::None, true},
    {cmd::kStaffOverview, "&College", "&Staff Overview...", 'O', "View and manage your coaching staff",
     "Staff Overview", R::GameOpen},
    // Roster
    {cmd::kTeamRoster, "R&oster", "Team &Roster...", 'R',
     "View Team Rosters, Injury Reports and other information", "Team Roster", R::GameOpen},
    {cmd::kTimeManagement, "R&oster", "&Time Management Overview...", 0,
     "Set how your players spend their time", "Time Management Overview", R::Stage0},
    {cmd::kRosterStrength, "R&oster", "Roster &Strength...", 0, "Compare the strength of every roster",
     "Roster Strength", R::GameOpen},
    {cmd::kDepthCharts, "R&oster", "&Depth Charts and Game Plans...", 'D', "Set depth charts and game plans",
     "Depth Charts and Game Plans", R::GameOpen},
    // Season
    {cmd::kSimulateGames, "&Season", "Simulate &Games...", 'G', "Have the computer simulate games",
     "Simulate Games", R::GameOpen},
    {cmd::kBowlList, "&Season", "&Bowl/Playoff List...", 0, "View the bowl games or the playoff bracket",
     "Bowl/Playoff List", R::GameOpen},
    {cmd::kBoxScores, "&Season", "Bo&x Scores...", 0, "View the box scores of saved games", "Box Scores",
     R::BoxScoreIndex, C::None, true},
    {cmd::kGameLogs, "&Season", "Game &Logs...", 0, "View the play-by-play logs of saved games", "Game Logs",
     R::LogIndex},
    {cmd::kSchedules, "&Season", "&Schedules...", 0, "View the schedule of every team", "Schedules",
     R::GameOpen, C::None, true},
    {cmd::kStandings, "&Season", "St&andings...", 'A', "View the conference standings", "Standings",
     R::GameOpen},
    {cmd::kPowerRatings, "&Season", "&Power Ratings and Polls...", 'P',
     "View the power ratings and the polls", "Power Ratings and Polls", R::GameOpen},
    {cmd::kIndividualStats, "&Season", "&Individual Statistics...", 'I', "View individual statistics",
     "Individual Statistics", R::GameOpen},
    {cmd::kPlayersOfWeek, "&Season", "Players of the &Week...", 0, "View the players of the week",
     "Players of the Week", R::StageUpTo2AndWeekFrom2},
    {cmd::kTeamStats, "&Season", "&Team Statistics...", 'T', "View the statistics of every team",
     "Team Statistics", R::GameOpen},
    {cmd::kTeamSummary, "&Season", "Team Su&mmary...", 'M', "View a summary of your team", "Team Summary",
     R::StageUpTo2},
    // Progress
    {cmd::kVegas, "&Progress", "Diversion in &Vegas...", 0, "Take a break and visit Las Vegas",
     "Diversion in Vegas", R::GameOpen},
    {cmd::kBeginStaffHiring, "&Progress", "Begin Staff &Hiring", 0,
     "Begin staff hiring, transfer student movement and ticket price setting phase of year",
     "Begin Staff Hiring", R::Stage3, C::None, true},
    {cmd::kBeginScheduling, "&Progress", "Begin &Scheduling", 0, "Begin the scheduling phase of the season",
     "Begin Scheduling", R::Stage4},
    {cmd::kScheduleRequest, "&Progress", "Schedule &Request", 0, "Submit a request to play another team",
     "Schedule Request", R::Stage5},
    {cmd::kEndSeason, "&Progress", "&End Season...", 0, "End the current season", "End Season", R::Stage2},
    // Help
    {cmd::kHelpTopics, "&Help", "&Help Topics", 0, "Show the play guide", "Help Topics", R::Always},
    {cmd::kAbout, "&Help", "&About Elmsworth...", 0,
     "Display program information, version number and copyright", "About", R::Always, C::None, true},
    // Keys without a menu item
    {cmd::kHelp, "", "", 0, "Show the play guide", "", R::Always},
    {cmd::kContextHelp, "", "", 0, "Show help on a clicked item", "", R::Always},
    {cmd::kDeadKey, "", "", 0, "", "", R::Never},
};

// Toolbar buttons from left to right; the cmd::kSeparator entries split the 12 buttons into five
// groups.
constexpr std::array kToolbar = {
    cmd::kNewGame,         cmd::kLoadGame,      cmd::kSaveGame,     cmd::kSeparator,
    cmd::kTeamRoster,      cmd::kDepthCharts,   cmd::kSeparator,    cmd::kRecordBook,
    cmd::kTeamSummary,     cmd::kSeparator,     cmd::kPowerRatings, cmd::kStandings,
    cmd::kIndividualStats, cmd::kSimulateGames, cmd::kSeparator,    cmd::kAbout,
};

}  // namespace

// The whole table in declared order; the span views static storage, so it stays valid for the life
// of the program.
std::span<const CommandInfo> Commands() { return kCommands; }

// Linear scan; returns nullptr for an id not in the table, otherwise a pointer into the static
// table.
const CommandInfo* FindCommand(int id) {
    const auto it = std::find_if(std::begin(kCommands), std::end(kCommands),
                                 [id](const CommandInfo& c) { return c.id == id; });
    return it == std::end(kCommands) ? nullptr : &*it;
}

std::span<const std::string_view> MenuTitles() { return kMenuTitles; }

std::span<const int> ToolbarOrder() { return kToolbar; }

// Always, Never and SavedGamesExist are settled before the game-open test, so they work with no
// game loaded; every other rule gives false while no game is open.
bool RuleAllows(EnableRule rule, const ShellState& s) {
    if (rule == R::Always) return true;
    if (rule == R::Never) return false;
    if (rule == R::SavedGamesExist) return s.saved_games_exist;
    if (!s.game_open) return false;
    switch (rule) {
        case R::GameOpen:
            return true;
        case R::SeasonsAbove5:
            // Strictly more than five seasons: five gives false, six gives true.
            return s.seasons > 5;
        case R::WeekAbove20OrTwoSeasons:
            // Either condition is enough: week 21 of the first season, or any week once seasons
            // reaches 2.
            return s.week > 20 || s.seasons >= 2;
        case R::StageUpTo2AndWeekFrom7:
            // Both conditions must hold: stage 0 to 2 and week 7 or later, so stage 3 at week 10
            // gives false.
            return s.stage <= 2 && s.week >= 7;
        case R::Stage2:
            return s.stage == 2;
        case R::SeasonsAbove1:
            return s.seasons > 1;
        case R::TwoSeasonsOrStage2:
            // True when seasons is at least 2 at any stage, or at stage 2 whatever the seasons
            // count.
            return s.seasons >= 2 || s.stage == 2;
        case R::Stage0:
            return s.stage == 0;
        case R::Stage3:
            // Stage 3 gates both Begin Staff Hiring and New Coaching Opportunities; stages 4 and 5
            // each open one scheduling command.
            return s.stage == 3;
        case R::Stage4:
            return s.stage == 4;
        case R::Stage5:
            return s.stage == 5;
        case R::StageUpTo2:
            return s.stage <= 2;
        case R::StageUpTo2AndWeekFrom2:
            // Needs stage 0 to 2 and week 2 or later, so week 1 gives false.
            return s.stage <= 2 && s.week >= 2;
        case R::BoxScoreIndex:
            // The box-score and log commands depend only on whether their index exists, not on
            // stage or week.
            return s.has_box_index;
        case R::LogIndex:
            return s.has_log_index;
        default:
            // Reached only by a rule value not listed above, since Always, Never and
            // SavedGamesExist already returned.
            return false;
    }
}

bool CommandEnabled(int id, const ShellState& state) {
    const CommandInfo* info = FindCommand(id);
    // An id missing from the table is reported as disabled rather than treated as an error.
    return info != nullptr && RuleAllows(info->rule, state);
}

}  // namespace elm
