// elmsworth-cli against damaged and unreadable files and bad command lines: every case ends with
// its message and exit code, never a terminate, and writes nothing.

#include <gtest/gtest.h>

#include <cstdlib>
#include <map>

#include "engine/league_engine.h"
#include "files/atomic_file.h"
#include "files/checked_output.h"
#include "files/commit_record.h"
#include "files/patterned_league.h"
#include "files/saved_game.h"
#include "files/saved_game_list.h"
#include "files/startup_loader.h"
#include "platform/progress.h"
#include "platform/prompt.h"
#include "support/cli_run.h"

namespace elm {
namespace {

namespace fs = std::filesystem;

// Every file under `folder` with its bytes (directories as an empty entry).
std::map<std::string, std::vector<uint8_t>> Snapshot(const fs::path& folder) {
    std::map<std::string, std::vector<uint8_t>> files;
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        const auto name = fs::relative(entry.path(), folder).string();
        files[name] = entry.is_regular_file() ? test::FileBytes(entry.path()) : std::vector<uint8_t>{};
    }
    return files;
}

class CliFileFailuresTest : public ::testing::Test {
protected:
    CliFileFailuresTest() {
        fs::create_directories(Universe());
        fs::create_directories(Install());
        test::CopyShippedFiles(Install());
    }
    fs::path Universe() const { return folder_.path() / "home" / "universe"; }
    fs::path Install() const { return folder_.path() / "install"; }

    // Saves `league` under `key` as the program's start-up sees the universe.
    void SaveLeague(League league, const std::string& key) {
        test::WriteMatchingHighSchoolFile(Install(), league);
        league.fixed = StartupLoader(RunFolders{Install(), Universe()}).Load().fixed;
        LcgRandom rng;
        ScriptedPrompt prompt;
        NullProgress progress;
        CheckedOutput output(prompt);
        ASSERT_TRUE(SaveGameFile(league, Universe() / key, output, prompt, progress).record_book_written);
        ASSERT_TRUE(AddSavedGameEntry(Universe() / "zebrun.fff", key, "game", output).ok);
    }

    test::CliRun Cli(const std::string& arguments) const {
        return test::RunCli("--home " + (folder_.path() / "home").string() + " --data " + Install().string() +
                                " " + arguments,
                            folder_.path() / "stderr.txt");
    }

    test::TempFolder folder_;
};

// A count that is wrong but in range used to load as a smaller game, and resave made the loss
// permanent.
TEST_F(CliFileFailuresTest, MisreadSavedGamesAreLoadErrorsAndStayUntouched) {
    const League league = test::ZeroTailLeague();
    SaveLeague(league, "00000001");
    const fs::path fga = Universe() / "00000001.fga";
    const auto good = test::FileBytes(fga);
    ASSERT_EQ(Cli("resave 00000001").code, 0);
    const std::size_t count_at = test::PlayerSeasonCountOffset(league, good.size());
    for (const auto& c : test::MisreadCases()) {
        auto bytes = good;
        c.damage(bytes, count_at);
        test::WriteBytes(fga, bytes);
        const auto before = Snapshot(Universe());
        const auto run = Cli("resave 00000001");
        EXPECT_EQ(run.code, 1) << c.what;
        EXPECT_EQ(run.err, std::string("Game Load Error: ") + kStaffCorrupted + "\n") << c.what;
        EXPECT_EQ(Snapshot(Universe()), before) << c.what;
    }
}

// A save stopped once its record was in place, whose .fga cannot take its name (a folder stands
// there): each command refuses the game, names the file and leaves the new files and their
// record for a start that can finish the save; once the folder is gone the new pair loads.
TEST_F(CliFileFailuresTest, AnUnfinishedSaveIsNamedAndFinishedOnceItCan) {
    SaveLeague(test::PatternedLeague(), "00000001");
    std::string record = "commit 2\n";
    for (const char* extension : {".fga", ".frc"}) {
        const fs::path target = Universe() / (std::string("00000001") + extension);
        const std::string temp = std::string(".00000001") + extension + ".Ab3xYz";
        record += test::CommitRecordLine(temp, test::FileBytes(target)) + "\n";
        fs::rename(target, Universe() / temp);
    }
    record += "end\n";
    test::WriteBytes(CommitRecordPath(Universe() / "00000001.fga"),
                     std::vector<uint8_t>(record.begin(), record.end()));
    const fs::path fga = Universe() / "00000001.fga";
    fs::create_directory(fga);
    test::WriteBytes(fga / "kept", {7});
    const auto before = Snapshot(Universe());
    const auto refused = Cli("show 00000001 header");
    EXPECT_EQ(refused.code, 1);
    EXPECT_EQ(refused.err, std::string("Game Load Error: ") + LastSaveNotFinished(fga) + "\n");
    EXPECT_EQ(Snapshot(Universe()), before);

    fs::remove_all(fga);
    const auto loaded = Cli("show 00000001 header");
    EXPECT_EQ(loaded.code, 0) << loaded.err;
    for (const auto& entry : fs::directory_iterator(Universe()))
        EXPECT_NE(entry.path().filename().string()[0], '.') << entry.path();
}

// Something that is not a file in the place of each kind of file the program reads.
TEST_F(CliFileFailuresTest, ADirectoryInPlaceOfAFileGivesItsMessage) {
    SaveLeague(test::PatternedLeague(), "00000001");
    struct Case {
        fs::path path;
        const char* command;
        std::string message;
    };
    const std::vector<Case> cases = {
        {Universe() / "00000001.fga", "show 00000001 header",
         std::string("Game Load Error: ") + kGameCorrupted},
        {Universe() / "00000001.frc", "show 00000001 header",
         std::string("Game Load Error: ") + kGameLogIndexCorrupted},
        {Install() / "states.fdt", "list",
         "Please Reinstall Game: The state information database has been corrupted"},
        {Install() / "muchdata.fdt", "show 00000001 header",
         "Please Reinstall Game: The High School Information database has been corrupted"},
        {Install() / "FNames.str", "list",
         "Unable to Load Library: Check to ensure there is adequate hard disk space available. (" +
             (Install() / "FNames.str").string() + ")"},
        {Universe() / "zebrun.fgr", "list",
         "Please Reinstall Game: The General Manager Records database has been corrupted"},
        {Universe() / "zebrun.fni", "list",
         "Please Reinstall Game: The team name database has been corrupted"},
        {Universe() / "zebrun.fff", "list",
         "Please Reinstall Game: The Saved Game database has been corrupted"},
        {Universe() / "zebrun.fff", "new --first Alder --last Quince",
         "Please Reinstall Game: The Saved Game database has been corrupted"},
    };
    for (const auto& c : cases) {
        const fs::path aside = c.path.string() + ".aside";
        if (fs::exists(c.path)) fs::rename(c.path, aside);
        fs::create_directory(c.path);
        const auto before = Snapshot(folder_.path() / "home");
        const auto run = Cli(c.command);
        EXPECT_EQ(run.code, 1) << c.path << " " << run.err;
        EXPECT_EQ(run.err, c.message + "\n") << c.path;
        EXPECT_EQ(run.out, "") << c.path;
        EXPECT_EQ(Snapshot(folder_.path() / "home"), before) << c.path;
        fs::remove(c.path);
        if (fs::exists(aside)) fs::rename(aside, c.path);
    }
}

// A read of the saved-game list that fails (the seam fails the n-th read of a run, as an I/O
// error would) never passes for a list of fewer games: wherever in the run it comes, the run
// either lists every game or stops with the list's message and exit 1, as at the start.
TEST_F(CliFileFailuresTest, AFailedReadOfTheListIsNeverAShorterList) {
    SaveLeague(test::PatternedLeague(), "00000001");
    SaveLeague(test::PatternedLeague(), "00000002");
    const test::CliRun whole = Cli("list");
    ASSERT_EQ(whole.code, 0) << whole.err;
    ASSERT_EQ(whole.out, "00000001\tgame\n00000002\tgame\n");
    int stopped = 0;
    for (int read = 1; read <= 6; ++read) {
        SCOPED_TRACE(read);
        setenv("ELMSWORTH_TEST_FAULT", ("saved-game-list@" + std::to_string(read)).c_str(), 1);
        const test::CliRun run = Cli("list");
        unsetenv("ELMSWORTH_TEST_FAULT");
        if (run.code == 0) {
            EXPECT_EQ(run.out, whole.out);
            continue;
        }
        ++stopped;
        EXPECT_EQ(run.code, 1);
        EXPECT_EQ(run.err, std::string("Please Reinstall Game: ") + kSavedGameListCorrupted + "\n");
        EXPECT_EQ(run.out, "");
    }
    EXPECT_GE(stopped, 2) << "the start's read and the command's own";
}

// An index file that cannot be read is only a damaged list of game logs or box scores: the game
// loads, says so, and its saved game stays as it was.
TEST_F(CliFileFailuresTest, ADamagedIndexFileLetsTheGameLoad) {
    SaveLeague(test::PatternedLeague(), "00000001");
    struct Case {
        const char* extension;
        bool folder;
        const char* notice;
    };
    for (const Case& c :
         {Case{".flo", true, kGameLogIndexDamaged}, Case{".flo", false, kGameLogIndexDamaged},
          Case{".fbo", true, kBoxScoreIndexDamaged}, Case{".fbo", false, kBoxScoreIndexDamaged}}) {
        const fs::path path = Universe() / (std::string("00000001") + c.extension);
        if (c.folder)
            fs::create_directory(path);
        else
            test::WriteBytes(path, {});
        const auto game = test::FileBytes(Universe() / "00000001.fga");
        const auto run = Cli("show 00000001 header");
        EXPECT_EQ(run.code, 0) << c.extension << " " << run.err;
        EXPECT_EQ(run.err, std::string(kIndexDamagedCaption) + ": " + c.notice + "\n") << c.extension;
        EXPECT_NE(run.out, "") << c.extension;
        EXPECT_EQ(test::FileBytes(Universe() / "00000001.fga"), game) << c.extension;
        fs::remove(path);
    }
}

// Bad command lines stop with exit 2 and a message before anything is read or written.
TEST_F(CliFileFailuresTest, BadCommandLinesChangeNothing) {
    SaveLeague(test::PatternedLeague(), "00000001");
    struct Case {
        const char* arguments;
        const char* says;  // part of the message
    };
    const Case cases[] = {
        {"--seed -1 list", "--seed"},
        {"--seed 4294967296 list", "--seed"},
        {"--seed 99999999999999999999 list", "--seed"},
        {"--seed abc list", "--seed"},
        {"--seed '' list", "--seed"},
        {"--seed ' 5' list", "--seed"},
        {"--seed +5 list", "--seed"},
        {"--seed 0x10 list", "--seed"},
        {"new --first '' --last Quince", "usage"},
        {"new --first Alder --last ''", "usage"},
        {"new --first \"$(printf 'Al\\tder')\" --last Quince", "--first"},
        {"new --first Alder --last \"$(printf 'Qui\\nnce')\"", "--last"},
        {"new --first Alder --last \"$(printf 'Quince\\r')\"", "--last"},
        {"resave 0000001", "KEY"},
        {"resave 000000001", "KEY"},
        {"resave 0000000a", "KEY"},
        {"resave ../../x", "KEY"},
        {"show 1234567 header", "KEY"},
        {"show abcdefgh standings", "KEY"},
        {"delete 0000001", "KEY"},
        {"play-game 0000001 0 1", "KEY"},
    };
    const auto before = Snapshot(folder_.path() / "home");
    for (const auto& c : cases) {
        const auto run = Cli(std::string(c.arguments));
        EXPECT_EQ(run.code, 2) << c.arguments << ": " << run.err;
        EXPECT_NE(run.err.find(c.says), std::string::npos) << c.arguments << ": " << run.err;
        EXPECT_EQ(Snapshot(folder_.path() / "home"), before) << c.arguments;
    }
    // The whole range of seeds is taken.
    for (const char* seed : {"0", "4294967295", "0042"})
        EXPECT_EQ(Cli(std::string("--seed ") + seed + " list").code, 0);
}

}  // namespace
}  // namespace elm
