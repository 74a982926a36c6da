#pragma once
// The week: the only place where the season moves forward. It lists the games of any week,
// plays the current week's games one by one through a game runner, records every result,
// and runs the weekly steps in their fixed order. The week screen owns one and shows its rows;
// elmsworth-cli drives the same commands headless.

#include <array>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/league.h"
#include "engine/league_engine.h"
#include "files/checked_output.h"
#include "files/game_options.h"
#include "files/universe_files.h"
#include "platform/progress.h"
#include "platform/prompt.h"
#include "platform/random.h"
#include "season/game_attendance.h"
#include "season/postseason_schedule.h"
#include "season/week_preparation.h"
#include "sim/game_day.h"

namespace elm {

class PlayerOfYearBallot;

inline constexpr const char* kRecruitingConfirmText =
    "You have set your recruiting preferences to handle recruiting yourself, and you still have recruiting contacts (phone calls or visit requests) to spend for the week. "
    "Do you wish to proceed without using all available contacts?";
inline constexpr const char* kRecruitingConfirmCaption = "Confirm Simulate";
inline constexpr const char* kVoteQuestion =
    "Would you like to participate in the Player of the Year voting this season?";
inline constexpr const char* kVoteCaption = "Player of the Year Vote";
inline constexpr const char* kInjuredInDepthChart =
    "Your depth chart contains a player too seriously injured to compete. "
    "Please adjust your depth chart before continuing.";
inline constexpr const char* kInjuredCaption = "Depth Chart Warning";
inline constexpr const char* kInactiveInDepthChart =
    "Your depth chart contains a player no longer active on your roster. "
    "Please adjust your depth chart before continuing.";
inline constexpr const char* kDepthChartNotFilled =
    "Your depth chart is not filled at every position. Please adjust your depth chart before continuing.";
inline constexpr const char* kDepthChartErrorCaption = "Depth Chart Error";
inline constexpr const char* kGameLogIndexFailed =
    "Unable to save game log manager file. Game logs will not be saved.";
inline constexpr const char* kBoxScoreIndexFailed =
    "Unable to save box score manager file. Box scores will not be saved.";
inline constexpr const char* kIndexCaption = "Data File Creation Error";

// One listed game of the displayed week.
struct WeekGameRow {
    enum SimState : int { NotSelected = 0, Selected = 1, Done = 2 };
    int sim_state = 0;       // 2: played, or not playable because another week is shown
    int kept_selection = 0;  // the selection that survives a refill
    int column_value = 0;    // weather code or television value, by the view
    int spare = 0;
    int conference_key = 0;  // listing school's conference + 100 x mark (1 user, 2 his group, 3 other)
    int listing_school = 0;  // the visitor, or the lower-indexed school at a neutral site
    std::string sort_name;
    std::string conference_text;
    std::string game_text;
    int icon = 80;  // 80 not played; 84, 85, 86 the listing school won, lost, tied
};

// The week screen's buttons, enabled or not.
struct WeekButtons {
    bool previous = false, next = false, select_all = false, remove_selections = false;
    bool entire_week = false, entire_year = false, until_playoffs = false, selected_games = false;
    bool recruit = false;
};

// What a game runner is handed and gives back. A game not played (the screen's -1 or 3)
// leaves `played` false.
struct GameRunResult {
    bool played = false;
    std::array<int, 2> score{};  // home, visitor
    int stop_requested = 0;
    int timer_interval = 1000;
    bool game_log_written = false;
    bool box_score_written = false;
    // The numbers the files took at kick-off: the ones asked for (GameDayInputs), or the next
    // free ones when another program had taken those since. 0 when no game was played.
    int log_number = 0;
    int box_number = 0;
};
using GameRunner = std::function<GameRunResult(League&, CLeagueEngine&, Prompt&, const GameDayInputs&)>;
// Headless: a GameDay set up unwatched plays the game to its end and writes its files.
GameRunResult RunGameUnwatched(League& league, CLeagueEngine& engine, Prompt& prompt,
                               const GameDayInputs& inputs);
// The same on a game day the caller keeps from game to game.
GameRunResult RunGameUnwatchedOn(GameDay& day, const GameDayInputs& inputs);

// The names the week shows and hands to each game. Missing lookups give stand-ins.
struct WeekNames {
    TeamNames schools;                                  // every school, regular and elite
    std::function<std::string(int)> conference_abbrev;  // conference group 0..12
    std::function<std::string(int)> city_name;          // 1-based city
    std::function<std::string(int)> state_name;         // 1-based state
    std::function<std::string(int)> bowl_name;          // 1-based post-season game
    std::function<std::string(int)> first_name;         // name-library ids
    std::function<std::string(int)> last_name;
    std::string SchoolName(int school) const;
    std::string Abbreviation(int school) const;
};

// What the view hands in and takes back.
struct WeekSetup {
    GameOptions options;
    int32_t game_log_counter = 1;
    int32_t box_score_counter = 1;
    int32_t game_log_count = 0;  // entries of the open game's index files
    int32_t box_score_count = 0;
    std::filesystem::path base;    // the open game's files (universe/key); empty: no index files
    std::filesystem::path folder;  // where game logs and box scores go
    bool watched = false;
    int game_speed = 1000;
    // Writes the game-log and box-score counters given to the settings file (the view's other
    // settings as they are); true when they reached the disk, else it has told the player. The
    // week calls it before a game
    // takes a number the settings file does not cover yet, a run of numbers ahead, so that a
    // program killed after the game's files and index entries were written never hands one
    // of their numbers out again. Unset: the counters reach the disk only when the view takes
    // them back.
    std::function<bool(int32_t game_log_counter, int32_t box_score_counter)> keep_counters;
};

class WeekSimulator {
public:
    static constexpr int kRows = 200;

    // Plays the weeks of the engine's league with that engine, the game's own (its session's).
    WeekSimulator(CLeagueEngine& engine, const WeekSetup& setup, WeekNames names, Prompt& prompt,
                  Progress& progress);
    // The kept game day is bound to the engine.
    WeekSimulator(const WeekSimulator&) = delete;
    WeekSimulator& operator=(const WeekSimulator&) = delete;

    void SetGameRunner(GameRunner runner) { runner_ = std::move(runner); }
    // The Player of the Year vote's screen; without one a vote ends without a choice.
    void SetBallot(PlayerOfYearBallot* ballot) { ballot_ = ballot; }
    // Told when a run of several weeks has moved the displayed week on, before the new week's
    // first question or game, so a screen shows the week it is about to play.
    void SetWeekShownHook(std::function<void()> hook) { week_shown_ = std::move(hook); }

    // --- the screen's commands ----------------------------------------------------------
    void OnInitDialog();
    void FillGameList();
    void OnPreviousWeek();
    void OnNextWeek();
    void OnClickGame(int row);
    void OnSelectAll();
    void OnRemoveSelections();
    void OnViewWeather();
    void OnViewTelevision();
    void OnColumnClick(int column);
    void OnSimulateEntireWeek();
    void OnSimulateSelectedGames();
    void OnSimulateEntireYear();
    void OnSimulateUntilPlayoffs();
    // Headless only: moves the displayed current week on when it lists no game at all (a
    // post-season week nobody was scheduled into), with the same recruiting pass and weekly
    // steps as a played week. False when the week has a game, is not the current one, or
    // the user declined its recruiting pass.
    bool PassWeekWithoutGames();

    // --- the rules the commands use -----------------------------------------------------
    // Orders two rows by a column: 0 conference key, 1 name, 2 third column (descending),
    // 4 Sim state (descending). True when `a` goes before `b`.
    static bool CompareItems(const WeekGameRow& a, const WeekGameRow& b, int column);
    void PlayGame(int row);
    // The computer's steps for both teams before their game, visitor first in each step; false
    // when the user's depth chart stops the game.
    bool ComputerSteps(int visitor, int home);
    // Checks and cleans the user's depth chart; false (after its message) when he cannot play.
    bool CheckDepthChart(int school);
    void BuildTeamRecordNames();
    void RunWeeklyRecruiting();
    void PrepareWeekGames();
    GameWeather DrawGameWeather(int place, bool is_city);
    AttendanceBlock ComputeAttendance(int visitor, int home, int slot);
    AttendanceBlock ComputeNeutralSiteAttendance(int visitor, int home, int slot);
    // The weekly steps after the games, the post-season's weekly scheduling and the awards.
    void UpdateInjuries();
    void UpdateAcademics();
    void WeeklyUpdate();
    // The week's post-season games; the user's invitations are returned for the week step to post.
    std::vector<PostseasonInvitation> SchedulePostseason();
    // A 0-based city of `region` to host a post-season game (see the free function).
    int PickPostseasonSiteCity(int region);
    void RunSeasonAwards();

    // --- what the screen shows ----------------------------------------------------------
    const std::vector<WeekGameRow>& rows() const { return rows_; }
    // Row numbers in list order.
    const std::vector<int>& order() const { return order_; }
    const std::string& caption() const { return caption_; }
    WeekButtons buttons() const;
    const std::string& record_name(int school) const {
        return record_names_[static_cast<std::size_t>(school)];
    }
    int displayed_week() const { return displayed_; }
    bool weather_view() const { return weather_view_; }

    // --- flags and what the view takes back ---------------------------------------------
    bool stop() const { return stop_; }
    bool declined() const { return declined_; }
    bool game_played() const { return game_played_; }
    bool vote() const { return vote_; }
    int national_champion() const { return national_champion_; }
    int games_played_in_command() const { return games_this_command_; }
    const WeekSetup& setup() const { return setup_; }
    // True when the settings file was given counters ahead of the ones in use (keep_counters):
    // the view writes the counters back when it takes them, even when they did not move.
    bool counters_kept() const { return counters_kept_; }
    // The last message that stopped a game (depth chart), caption and text; empty when none.
    const std::string& stop_caption() const { return stop_caption_; }
    const std::string& stop_message() const { return stop_message_; }
    // The depth slot (0 to 63) at fault when the depth chart stopped a game, and its injured
    // player (table index; -1 for a slot emptied or left empty); -1 when none.
    int stop_slot() const { return stop_slot_; }
    int stop_player() const { return stop_player_; }
    const WeekNames& names() const { return names_; }
    // The description of the user's game of `week`: the one this screen played, or, for a game
    // played before it opened (a single game saved on its own), the same line made from the
    // schedule's result. Empty when the user has no played game that week.
    std::string UserGameDescription(int week) const;

    CLeagueEngine& engine() { return engine_; }

private:
    void SimulateWeek(bool selected_only);
    bool WeekRecruitingPass();
    void AdvanceWeek();
    void RunWeeks(int last_index);
    void ClearSelections();
    bool AnyRow(int state) const;
    void SetRegionOf(int school);
    void RecordResult(WeekGameRow& row, int visitor, int home, int v_points, int h_points,
                      const GameRunResult& run);
    // Before a game that writes a game log (`log`) or a box score (`box`): the settings file
    // covers its numbers, or is told a run of numbers ahead.
    void KeepCountersAhead(bool log, bool box);
    // Moves each counter past the numbers whose file is already there.
    void SkipNumbersInUse(bool log, bool box);
    void AddIndexEntries(const GameRunResult& run, int visitor, int home, int v_points, int h_points,
                         bool neutral);
    std::string GameText(int listing, int opponent, bool neutral, bool played, bool current) const;
    std::string RankMark(int school, const char* prefix) const;
    bool playoffs() const;

    League& league_;
    WeekSetup setup_;
    WeekNames names_;
    Prompt& prompt_;
    Progress& progress_;
    CLeagueEngine& engine_;
    CheckedOutput output_;  // the index files' entries
    GameRunner runner_;
    // While the runner is RunGameUnwatched itself, the games are played on this game day,
    // made at the first game and set up afresh for each: a game day is large, and making a
    // new one (clearing all of it) for every game costs more than setting it up again.
    std::unique_ptr<GameDay> kept_day_;
    GameRunResult RunGame(const GameDayInputs& inputs);
    PlayerOfYearBallot* ballot_ = nullptr;
    std::function<void()> week_shown_;

    std::vector<WeekGameRow> rows_;
    std::vector<int> order_;
    int listed_ = 0;
    std::vector<std::string> record_names_;
    std::vector<int> power_rank_;
    std::string caption_;
    int displayed_ = 0;
    int sort_column_ = 2;
    bool stop_ = false;
    bool run_ = false;
    int first_week_ = 1;
    bool declined_ = false;
    bool weather_view_ = false;
    bool game_played_ = false;
    bool vote_ = false;
    int national_champion_ = -1;
    int first_game_ = 1;
    int games_this_command_ = 0;
    int attendance_ = 0;
    // Set by the post-season scheduling once it has worked out the week's strengths itself.
    bool postseason_strengths_set_ = false;
    std::string stop_caption_;
    std::string stop_message_;
    int stop_slot_ = -1;
    int stop_player_ = -1;
    std::string user_game_;
    // The game logs and box scores written since the last sync.
    GameFileSync file_sync_;
    // The counters the settings file holds since keep_counters last wrote them (0: not yet).
    int32_t kept_log_counter_ = 0;
    int32_t kept_box_counter_ = 0;
    bool counters_kept_ = false;
};

// The view's side after the week screen closes: a game played moves the season from its
// beginning to the regular season, and a finished season to its end (mail 32).
void FinishSimulateGames(League& league, CLeagueEngine& engine, bool game_played);

// Whether the week screen opens the recruiting board on the current week: during the season's
// stages (before the season, its weeks and End Season), before any game of the week is played,
// and always once the games are over. From coach hiring to the end of scheduling the class is
// not recruited.
bool RecruitingBoardOpen(const League& league);

}  // namespace elm
