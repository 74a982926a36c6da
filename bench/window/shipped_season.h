#pragma once
// A new league built from the shipped files, with the options the command line gives the user's
// team and the game logs off, and a fresh copy of it for each run: what the window benchmarks
// start from.

#include <filesystem>

#include "files/patterned_league.h"
#include "files/startup_loader.h"
#include "season/week_rules.h"
#include "season/week_simulator.h"
#include "shell/new_league_files.h"

namespace elm {

struct ShippedSeason {
    ShippedSeason() : folders{std::filesystem::path(ELMSWORTH_BUILD_DIR) / "bin", universe.path()} {
        const StartupResult startup = StartupLoader(folders).Load();
        NewGameChoices choices;
        choices.first_name = "Ann";
        choices.last_name = "Lee";
        choices.elite_slot = 2;
        LcgRandom build_rng(2004);
        ScriptedPrompt build_prompt;
        NullProgress build_progress;
        CLeagueEngine engine(start, build_rng);
        BuildNewLeague(choices, startup, folders.install, engine, build_progress);
        setup.options = startup.settings.own().options;
        // What sim gives the user's team: his assistants do everything.
        for (const auto word : {GameOptions::ScoutsManageDepthCharts, GameOptions::AssistantsMinorDecisions,
                                GameOptions::AssistantsRecruit, GameOptions::ScoutsSetGamePlan,
                                GameOptions::PresidentHiresStaff})
            setup.options[word] = start.header.option(word) = 1;
        setup.options[GameOptions::SaveGameLogs] = setup.options[GameOptions::SaveBoxScores] = 0;
        setup.folder = universe.path();
        prompt.SetDefaultAnswer(PromptAnswer::Yes);
    }
    League& Fresh() {
        league = start;
        rng.Seed(7);
        return league;
    }

    test::TempFolder universe;
    RunFolders folders;
    League start;
    League league;
    WeekSetup setup;
    LcgRandom rng{7};
    ScriptedPrompt prompt;
};

}  // namespace elm
