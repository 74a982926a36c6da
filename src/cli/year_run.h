#pragma once
// elmsworth-cli's side of the league year after the weeks: each off-season step as the
// Progress commands run it, with the answers a headless run gives (End Season Yes, the
// grades continued with the run's draft request, every scheduling stage skipped), and the
// targets of `sim --to` and `sim --seasons`.

#include <optional>
#include <string>

#include "cli/cli_game.h"
#include "files/universe_files.h"
#include "season/year_stages.h"
#include "shell/new_league_files.h"

namespace elm::cli {

// Where `sim --to STAGE` stops.
enum class SimStop { EndSeason, CoachHiring, StaffHiring, Scheduling, NextSeason };
std::optional<SimStop> ParseSimStop(const std::string& word);
// The words ParseSimStop takes: "end-season, coach-hiring, ... or next-season".
std::string SimStopWords();

// The GameStage word a step line shows.
const char* StageWord(int stage);

// The user's record over the played weeks of the schedule: "W-L", or "W-L-T" with ties.
std::string UserRecordText(const League& league);

struct OffSeasonOptions {
    int draft_version = 0;  // 1..5 asks each year end for a draft file; 0 none
    bool stop_when_fired = false;
    bool save = true;  // false: the year end's autosave leaves the saved game as it was
};

class OffSeasonRun {
public:
    // `options` are the options in force for the run; the names are the schools' for the lines.
    OffSeasonRun(CliGame& game, League& league, const std::string& key, const GameOptions& options,
                 const TeamNames& school_names, const OffSeasonOptions& run_options);

    // What one step did: `failure` ("CAPTION: message") ends the run with exit code 1.
    struct Step {
        std::string what;
        std::string failure;
    };
    // The step the league's stage calls for (stages 2 to 5); prints its line.
    Step RunStep();
    // Schedule Request with the player's own screen: the stages it resolves, then pre-season
    // processing once the tenth is done. False when the league is not at scheduling.
    bool ScheduleRequest(SchedulingScreen& screen);
    // True once a step has run year-end processing since the last call.
    bool TakeYearEnded() {
        const bool ended = year_ended_;
        year_ended_ = false;
        return ended;
    }

private:
    Step EndSeason();
    Step BeginStaffHiring();
    Step BeginScheduling();
    Step Scheduling();
    // Before Begin Scheduling: the posts the player left open are filled, each named on a
    // line; the posts he filled stay as they are.
    void HireForOpenPosts();
    // The step's line with the user's record as it stands now, or with `record`.
    void PrintLine(const std::string& what) const;
    void PrintLine(const std::string& what, const std::string& record) const;
    // The dismissed user takes the best post offered to him; false when there is none.
    bool TakeOfferedPost();

    CliGame& game_;
    League& league_;
    CLeagueEngine& engine_;  // the game's own
    const TeamNames& school_names_;
    OffSeasonOptions run_options_;
    HeadlessGrades grades_;
    YearServices services_;
    LibraryNameSource people_names_;
    bool year_ended_ = false;
};

}  // namespace elm::cli
