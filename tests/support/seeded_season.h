#pragma once
// A new league of the shipped data (seed 5) played some weeks by elmsworth-cli, then loaded into
// a test window's view. Qt only: for the GUI tests.
//
//   test::Shell shell;
//   ASSERT_NO_FATAL_FAILURE(test::OpenSeededSeasonAfter(shell, 4));

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <utility>

#include "files/saved_game.h"
#include "platform/progress.h"
#include "support/cli_run.h"
#include "support/main_window_shell.h"

namespace elm::test {

inline void OpenSeededSeasonAfter(Shell& shell, int weeks) {
    const std::filesystem::path home = shell.folders.universe.parent_path();
    for (const std::string& args :
         {std::string("--seed 5 new --first A --last B"),
          "--seed 5 sim 00000001 --weeks " + std::to_string(weeks) + " --no-logs"}) {
        const CliRun run = RunCli("--home " + home.string() + " " + args, home / "stderr.txt");
        ASSERT_EQ(run.code, 0) << args;
    }
    CFootball& view = shell.view();
    NullProgress progress;
    LoadedGame loaded =
        ReadSavedGame(shell.folders.universe / "00000001", shell.folders.install, view.fixed(), progress);
    ASSERT_TRUE(loaded.ok()) << loaded.message;
    view.OpenGame(std::move(loaded.league));
    ASSERT_EQ(view.league()->header[CLeagueHeader::Week], weeks + 1);
}

}  // namespace elm::test
