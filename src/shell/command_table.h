#pragma once
// Every command of the main window: its id, menu place, shortcut, status-bar prompt, toolbar
// tooltip and the rule that says when it can be chosen. The desktop program builds its menu,
// toolbar and accelerators from these tables, and asks CommandEnabled before showing them.

#include <optional>
#include <span>
#include <string_view>

namespace elm {

// Command ids. They are the numbers the game has always used for its commands.
namespace cmd {
inline constexpr int kNewGame = 57600;
inline constexpr int kLoadGame = 57601;
inline constexpr int kSaveGame = 57603;
inline constexpr int kSaveAs = 57604;
inline constexpr int kDeleteGame = 32771;
inline constexpr int kOptions = 32772;
inline constexpr int kEditBowls = 32829;
inline constexpr int kEditCities = 32775;
inline constexpr int kEditColleges = 32773;
inline constexpr int kEditConferences = 32828;
inline constexpr int kExit = 57665;
inline constexpr int kViewToolbar = 59392;
inline constexpr int kViewStatusBar = 59393;
inline constexpr int kViewEmail = 32834;
inline constexpr int kViewConference = 32843;
inline constexpr int kInstantReplay = 32832;
inline constexpr int kHeadCoach = 32776;
inline constexpr int kHallOfFame = 32777;
inline constexpr int kYearlyAwards = 32780;
inline constexpr int kAllCountry = 32850;
inline constexpr int kElmToday = 32851;
inline constexpr int kCoachOfYear = 32839;
inline constexpr int kPlayerOfYear = 32840;
inline constexpr int kChampions = 32841;
inline constexpr int kRecordBook = 32778;
inline constexpr int kTeamPerformances = 32782;
inline constexpr int kPastRankings = 32784;
inline constexpr int kTeamVsTeam = 32785;
inline constexpr int kCoachingPerformances = 32783;
inline constexpr int kTopHighSchools = 32848;
inline constexpr int kCoachingBreakdown = 32796;
inline constexpr int kAcademicReputations = 32809;
inline constexpr int kTicketPrices = 32797;
inline constexpr int kFinancialReport = 32802;
inline constexpr int kCoachingOpportunities = 32835;
inline constexpr int kStaffOverview = 32799;
inline constexpr int kTeamRoster = 32821;
inline constexpr int kTimeManagement = 32849;
inline constexpr int kRosterStrength = 32822;
inline constexpr int kDepthCharts = 32824;
inline constexpr int kSimulateGames = 32810;
inline constexpr int kBowlList = 32830;
inline constexpr int kBoxScores = 32811;
inline constexpr int kGameLogs = 32812;
inline constexpr int kSchedules = 32813;
inline constexpr int kStandings = 32815;
inline constexpr int kPowerRatings = 32817;
inline constexpr int kIndividualStats = 32818;
inline constexpr int kPlayersOfWeek = 32842;
inline constexpr int kTeamStats = 32819;
inline constexpr int kTeamSummary = 32844;
inline constexpr int kVegas = 32833;
inline constexpr int kBeginStaffHiring = 32836;
inline constexpr int kBeginScheduling = 32837;
inline constexpr int kScheduleRequest = 32814;
inline constexpr int kEndSeason = 32791;
inline constexpr int kHelpTopics = 57667;
inline constexpr int kAbout = 57664;
// Keys without a menu item.
inline constexpr int kHelp = 57670;         // F1: help for the current task
inline constexpr int kContextHelp = 57669;  // Shift+F1: help on a clicked item
inline constexpr int kDeadKey = 32852;      // F7: bound to a command that never runs
inline constexpr int kSeparator = 0;        // toolbar and menu separator
}  // namespace cmd

// What the enabling rules look at.
struct ShellState {
    bool game_open = false;
    bool saved_games_exist = false;
    int stage = 0;    // GameStage of the league header
    int week = 0;     // the header's week
    int seasons = 0;  // entries in the season history (entry 0 is the season in progress)
    bool has_log_index = false;
    bool has_box_index = false;
    bool email_shown = true;
    bool conference_shown = true;
};

enum class EnableRule {
    Always,
    Never,
    SavedGamesExist,
    GameOpen,
    SeasonsAbove5,
    WeekAbove20OrTwoSeasons,
    StageUpTo2AndWeekFrom7,
    Stage2,
    SeasonsAbove1,
    TwoSeasonsOrStage2,
    Stage0,
    Stage3,
    Stage4,
    Stage5,
    StageUpTo2,
    StageUpTo2AndWeekFrom2,
    BoxScoreIndex,
    LogIndex,
};

// Which view flag puts a check mark beside an item.
enum class CheckRule { None, EmailShown, ConferenceShown, ToolbarShown, StatusBarShown };

struct CommandInfo {
    int id;
    std::string_view menu;     // top-level menu title, empty for key-only commands
    std::string_view text;     // menu item text, with & before the mnemonic
    char ctrl_key;             // Ctrl+letter, 0 for none
    std::string_view prompt;   // status-bar text while the item is highlighted
    std::string_view tooltip;  // toolbar tooltip; empty when the command has no button
    EnableRule rule;
    CheckRule check = CheckRule::None;
    bool separator_before = false;  // a menu separator above this item
};

// Every command in menu order (menus Game, View, Records, College, Roster, Season, Progress, Help),
// then the key-only commands.
std::span<const CommandInfo> Commands();
const CommandInfo* FindCommand(int id);

// The top-level menus in order.
std::span<const std::string_view> MenuTitles();

// Toolbar buttons left to right; cmd::kSeparator marks a gap.
std::span<const int> ToolbarOrder();

// The one place that decides whether a command can be chosen in a given state.
bool RuleAllows(EnableRule rule, const ShellState& state);
bool CommandEnabled(int id, const ShellState& state);

// Idle text of the message pane.
inline constexpr std::string_view kIdleMessage = "For Help, press F1 on any screen";

// The main window's title.
inline constexpr std::string_view kAppTitle = "Brackwater Football: Elmsworth";

}  // namespace elm
