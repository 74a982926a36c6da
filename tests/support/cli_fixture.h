#pragma once
// The fixture of the elmsworth-cli tests: a scratch folder holding the universe homes the runs
// use (--home <folder>/<home>) and, when a test makes one, an install folder of its own.
//
//   class CliListTest : public test::CliTest {};
//   const test::CliRun run = Cli("a", "--seed 3 list");   // --home <folder>/a --seed 3 list
//   EXPECT_EQ(run.code, 0) << Err();

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/league_engine.h"
#include "files/checked_output.h"
#include "files/patterned_league.h"
#include "files/saved_game.h"
#include "files/saved_game_commands.h"
#include "files/saved_game_list.h"
#include "files/startup_loader.h"
#include "platform/paths.h"
#include "platform/progress.h"
#include "platform/prompt.h"
#include "platform/random.h"
#include "support/cli_run.h"
#include "support/kept_home.h"

namespace elm::test {

class CliTest : public ::testing::Test {
protected:
    std::filesystem::path Home(const std::string& home) const { return folder_.path() / home; }
    std::filesystem::path Universe(const std::string& home) const { return Home(home) / "universe"; }
    std::filesystem::path Install() const { return folder_.path() / "install"; }
    // A saved game's file in a home's universe folder.
    std::filesystem::path Game(const std::string& home, const std::string& key, const char* ext) const {
        return Universe(home) / (key + ext);
    }

    // Runs elmsworth-cli with the home `home` and then `arguments` as written.
    CliRun Cli(const std::string& home, const std::string& arguments) const {
        return RunCli("--home " + Home(home).string() + " " + arguments, folder_.path() / "stderr.txt");
    }
    // Fills Install() with the shipped files and a high-school file that matches `league`, and
    // returns what the program reads at start-up from there and `home`'s universe.
    StartupResult InstallFor(const std::string& home, const League& league) const {
        std::filesystem::create_directories(Universe(home));
        std::filesystem::create_directories(Install());
        CopyShippedFiles(Install());
        WriteMatchingHighSchoolFile(Install(), league);
        return StartupLoader(RunFolders{Install(), Universe(home)}).Load();
    }
    // InstallFor(), then gives `league` the fixed tables read there and returns the school names
    // as a loaded game shows them (elite schools named after their cities).
    TeamNames InstallNamed(const std::string& home, League& league) const {
        const StartupResult startup = InstallFor(home, league);
        league.fixed = startup.fixed;
        TeamNames names = startup.universe.schools;
        NameEliteSchoolsAfterCities(league, startup.universe.cities, names);
        return names;
    }
    // Saves `league` in `home`'s universe as `key` and lists it as `description`; true when
    // both files and the list entry were written.
    bool SaveListed(const std::string& home, const League& league, const std::string& key,
                    const std::string& description) const {
        LcgRandom rng;
        ScriptedPrompt prompt;
        NullProgress progress;
        CheckedOutput output(prompt);
        const bool saved =
            SaveGameFile(league, Universe(home) / key, output, prompt, progress).record_book_written;
        // A game saved again over its own key is listed already; the list never names a key twice.
        const std::filesystem::path list = Universe(home) / "zebrun.fff";
        if (FindSavedGame(ReadSavedGameList(list).entries, key)) return saved;
        return AddSavedGameEntry(list, key, description, output).ok && saved;
    }

    // What the last run wrote to standard error.
    std::string Err() const {
        const std::vector<uint8_t> bytes = FileBytes(folder_.path() / "stderr.txt");
        return std::string(bytes.begin(), bytes.end());
    }

    TempFolder folder_;
};

// The fixture of the commands that work on one saved game: the home "home" whose universe holds
// the game kGameKey, made by `new` with NewLeagueArguments() (none when that is empty). Each test
// gets a copy of its own of the home that `new` made once for the build (support/kept_home.h).
//
//   class CliRosterTest : public test::CliGameTest {};
//   const test::CliRun run = Cli("show 00000001 roster");   // --home <folder>/home show ...
class CliGameTest : public ::testing::Test {
protected:
    static constexpr const char* kGameKey = "00000001";

    void SetUp() override {
        const std::string arguments = NewLeagueArguments();
        if (arguments.empty()) return;
        const KeptHome made = CopyKeptHome({arguments}, folder_.path() / "home");
        ASSERT_TRUE(made.error.empty()) << made.error;
        ASSERT_EQ(made.runs.at(0).code, 0) << made.runs.at(0).err;
    }
    virtual std::string NewLeagueArguments() const {
        return "--seed 21 new --first Avery --last Quill --team 40";
    }

    CliRun Cli(const std::string& arguments) const {
        return RunCli("--home " + (folder_.path() / "home").string() + " " + arguments,
                      folder_.path() / "stderr.txt");
    }
    RunFolders Folders() const { return ResolveRunFolders((folder_.path() / "home").string()); }
    // The saved game as the program would load it.
    std::unique_ptr<League> Load() const {
        const RunFolders folders = Folders();
        const StartupResult startup = StartupLoader(folders).Load();
        NullProgress progress;
        return ReadSavedGame(folders.universe / kGameKey, folders.install, startup.fixed, progress).league;
    }
    // Writes `league` back over the saved game.
    void Save(const League& league) const {
        LcgRandom rng;
        ScriptedPrompt prompt;
        NullProgress progress;
        CheckedOutput output(prompt);
        ASSERT_TRUE(SaveGameFile(league, Folders().universe / kGameKey, output, prompt, progress)
                        .record_book_written);
    }

    TempFolder folder_;
};

}  // namespace elm::test
