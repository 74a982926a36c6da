// Runs elmsworth-cli against a universe folder prepared with a patterned saved game.

#include <gtest/gtest.h>

#include <algorithm>

#include "engine/league_engine.h"
#include "files/checked_output.h"
#include "files/patterned_league.h"
#include "files/saved_game.h"
#include "files/saved_game_list.h"
#include "files/startup_loader.h"
#include "platform/progress.h"
#include "platform/prompt.h"
#include "support/cli_fixture.h"

namespace elm {
namespace {

namespace fs = std::filesystem;

// Each test gets install and universe folders, a patterned league, SaveLeague to write a saved
// game plus its entry in zebrun.fff, and Cli to run the program against those folders.
class CliSavedGamesTest : public test::CliTest {
protected:
    // The shipped files and the high-school file must be in place before StartupLoader runs,
    // because it is given the install folder and its result supplies the fixed data the league is
    // saved with.
    CliSavedGamesTest() {
        fs::create_directories(Universe());
        fs::create_directories(Install());
        // The shipped files the start-up needs, then a high-school file the test league fits.
        test::CopyShippedFiles(Install());
        test::WriteMatchingHighSchoolFile(Install(), league_);
        // The saved game carries one economy value per city the program knows at start-up.
        league_.fixed = StartupLoader(RunFolders{Install(), Universe()}).Load().fixed;
        // Each city gets 1 + c % 99, so values cycle from 1 to 99 and are never zero: city 0 gets
        // 1, city 98 gets 99 and city 99 gets 1 again.
        for (std::size_t c = 0; c < league_.fixed.cities.size(); ++c)
            league_.fixed.cities[c][CityRecord::Economy] = static_cast<int32_t>(1 + c % 99);
    }
    // Cli passes the same "home" name to the base fixture, so the CLI runs see the folder that
    // SaveLeague writes to.
    fs::path Universe() const { return CliTest::Universe("home"); }

    // This writes the game files under the key first, then appends the key and description to the
    // list. An ASSERT here only leaves this helper, and the calling test goes on.
    void SaveLeague(const std::string& key, const std::string& description) {
        LcgRandom rng;
        ScriptedPrompt prompt;
        NullProgress progress;
        CheckedOutput output(prompt);
        SaveGameFile(league_, Universe() / key, output, prompt, progress);
        ASSERT_TRUE(AddSavedGameEntry(Universe() / "zebrun.fff", key, description, output).ok);
    }

    // --data points the CLI at the install folder that the constructor filled with the shipped
    // files.
    test::CliRun Cli(const std::string& arguments) const {
        return CliTest::Cli("home", "--data " + Install().string() + " " + arguments);
    }

    // This member is initialised before the constructor body runs, so the constructor can
    // overwrite its fixed data.
    League league_ = test::PatternedLeague();
};

// An empty universe lists nothing. Each saved game is then printed as one line of key, a tab and
// its description, in the order they were saved.
TEST_F(CliSavedGamesTest, ListShowsKeysAndDescriptions) {
    EXPECT_EQ(Cli("list").out, "");
    SaveLeague("00000001", "Tarnwick on Tue Sep 14, 2004");
    SaveLeague("00000002", "second");
    const auto run = Cli("list");
    EXPECT_EQ(run.code, 0) << run.err;
    EXPECT_EQ(run.out, "00000001\tTarnwick on Tue Sep 14, 2004\n00000002\tsecond\n");
}

// Loading and saving an unchanged game must give back both of its files byte for byte.
TEST_F(CliSavedGamesTest, ResaveLeavesEveryByte) {
    SaveLeague("00000001", "x");
    const auto fga = test::FileBytes(Universe() / "00000001.fga");
    const auto frc = test::FileBytes(Universe() / "00000001.frc");
    const auto run = Cli("resave 00000001");
    EXPECT_EQ(run.code, 0) << run.err;
    EXPECT_EQ(test::FileBytes(Universe() / "00000001.fga"), fga);
    EXPECT_EQ(test::FileBytes(Universe() / "00000001.frc"), frc);
}

TEST_F(CliSavedGamesTest, ShowPrintsTables) {
    league_.players[0][PlayerRecord::School] = 0;
    SaveLeague("00000001", "x");
    auto run = Cli("show 00000001 schools");
    EXPECT_EQ(run.code, 0) << run.err;
    // One line per school plus one heading line, whose start is checked next with rfind(…, 0), a
    // starts-with test.
    EXPECT_EQ(std::count(run.out.begin(), run.out.end(), '\n'), league_.num_schools() + 1);
    EXPECT_EQ(run.out.rfind("school\tConference\tPrestige\t", 0), 0u);
    run = Cli("show 00000001 players 0");
    EXPECT_EQ(run.code, 0) << run.err;
    EXPECT_NE(run.out.find("\n0\t40000\t"), std::string::npos);
    EXPECT_EQ(Cli("show 00000001 conferences").code, 0);
    EXPECT_EQ(Cli("show 00000001 header").code, 0);
    EXPECT_EQ(Cli("show 00000001 mail").code, 0);
}

// Exit code 1 is for a command that fails at run time, such as a missing game or deleting a key
// never saved. Exit code 2 is for usage errors: a missing or unknown table, a non-numeric player,
// a missing key or an unknown option.
TEST_F(CliSavedGamesTest, FailuresAndUsage) {
    auto run = Cli("show 00000007 header");
    EXPECT_EQ(run.code, 1);
    EXPECT_EQ(run.err, "Game Load Error: Unable to load game data file. Saved game is missing.\n");
    EXPECT_EQ(Cli("show 00000001").code, 2);
    EXPECT_EQ(Cli("show 00000001 staff").code, 2);
    EXPECT_EQ(Cli("show 00000001 players x").code, 2);
    EXPECT_EQ(Cli("delete").code, 2);
    EXPECT_EQ(Cli("delete 00000001 --now").code, 2);
    EXPECT_EQ(Cli("resave").code, 2);
    EXPECT_EQ(Cli("delete 00000001").code, 1);
    const auto help = Cli("--help");
    EXPECT_EQ(help.code, 0);
    EXPECT_NE(help.out.find("resave KEY"), std::string::npos);
}

TEST_F(CliSavedGamesTest, DeleteRemovesTheGame) {
    SaveLeague("00000001", "one");
    SaveLeague("00000002", "two");
    const auto run = Cli("delete 00000001");
    EXPECT_EQ(run.code, 0) << run.err;
    EXPECT_FALSE(fs::exists(Universe() / "00000001.fga"));
    EXPECT_TRUE(fs::exists(Universe() / "00000002.fga"));
    EXPECT_EQ(Cli("list").out, "00000002\ttwo\n");
}

// The settings file holds six bytes that are not its tag. The run ends with code 1, the file keeps
// its six bytes, and the folder count of 1 shows that no other file was created.
TEST_F(CliSavedGamesTest, DamagedSettingsEndTheProgramAndNothingIsWritten) {
    test::WriteBytes(Universe() / "zebrun.fgr", {'G', 'M', 'R', 'E', 'C', 'S'});  // not its tag
    const auto run = Cli("list");
    EXPECT_EQ(run.code, 1);
    EXPECT_EQ(run.err, "Please Reinstall Game: The General Manager Records database has been corrupted\n");
    EXPECT_EQ(test::FileBytes(Universe() / "zebrun.fgr").size(), 6u);
    int files = 0;
    for ([[maybe_unused]] const auto& e : fs::directory_iterator(Universe())) ++files;
    EXPECT_EQ(files, 1);
}

// The message names the full path of the missing shipped file, and the universe folder is left
// empty.
TEST_F(CliSavedGamesTest, MissingShippedFileEndsTheProgram) {
    fs::remove(Install() / "cityda.fdt");
    const auto run = Cli("list");
    EXPECT_EQ(run.code, 1);
    EXPECT_EQ(run.err, "Please Reinstall Game: A data file shipped with the game is missing (" +
                           (Install() / "cityda.fdt").string() + ")\n");
    EXPECT_TRUE(fs::is_empty(Universe()));
}

}  // namespace
}  // namespace elm
