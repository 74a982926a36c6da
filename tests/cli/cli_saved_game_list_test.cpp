// The saved-game list shared by every program of one home: two programs that make games at once
// make two games under two keys, a delete that cannot remove a file says so and leaves the game
// whole or gone (never listed again after the player was told it is gone), and a list that cannot
// be read at the start is never written over.

#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <sys/file.h>
#include <unistd.h>

#include <cstdlib>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "files/checked_output.h"
#include "files/game_lock.h"
#include "files/saved_game_list.h"
#include "files/settings_file.h"
#include "platform/prompt.h"
#include "support/cli_fixture.h"
#include "support/cli_settings.h"
#include "support/kept_home.h"

namespace elm {
namespace {

namespace fs = std::filesystem;

// The failure planted in the elmsworth-cli runs started while it lives (ELMSWORTH_TEST_FAULT).
class PlantedFault {
public:
    explicit PlantedFault(const std::string& place) { setenv("ELMSWORTH_TEST_FAULT", place.c_str(), 1); }
    ~PlantedFault() { unsetenv("ELMSWORTH_TEST_FAULT"); }
    PlantedFault(const PlantedFault&) = delete;
    PlantedFault& operator=(const PlantedFault&) = delete;
};

std::vector<std::string> Keys(const fs::path& universe) {
    std::vector<std::string> keys;
    for (const SavedGameEntry& entry : ReadSavedGameList(universe / kSavedGameListFileName).entries)
        keys.push_back(entry.key);
    return keys;
}

class CliSavedGameListTest : public test::CliTest {};

TEST_F(CliSavedGameListTest, TwoNewGamesStartedTogetherMakeTwoGames) {
    // Each waits for the other's hold on the list however long it takes here.
    const test::LockWait as_long_as_it_takes("600000");
    for (int trial = 0; trial < 3; ++trial) {
        SCOPED_TRACE(trial);
        const std::string home = "h" + std::to_string(trial);
        std::vector<test::StartedCli> started;
        for (const char* seed : {"5", "6"})
            started.push_back(test::StartCli("--home " + Home(home).string() + " --seed " + seed +
                                                 " new --first Avery --last Quill --team 40",
                                             folder_.path() / ("err" + std::string(seed)), 600));
        std::set<std::string> printed;
        for (const test::StartedCli& run : started) {
            const test::CliRun done = test::FinishCli(run);
            ASSERT_EQ(done.code, 0) << done.err;
            ASSERT_EQ(done.out.size(), 9u) << done.out;
            printed.insert(done.out.substr(0, 8));
        }
        ASSERT_EQ(printed.size(), 2u);
        const std::vector<std::string> keys = Keys(Universe(home));
        EXPECT_EQ(std::set<std::string>(keys.begin(), keys.end()), printed);
        EXPECT_EQ(keys.size(), 2u);
        // Each game is whole: the two seeds made two leagues.
        std::set<std::string> headers;
        for (const std::string& key : printed) {
            const test::CliRun shown = Cli(home, "show " + key + " header");
            EXPECT_EQ(shown.code, 0) << shown.err;
            headers.insert(shown.out);
        }
        EXPECT_EQ(headers.size(), 2u);
        // Deleting one leaves the other listed and whole.
        const std::string first = *printed.begin(), second = *printed.rbegin();
        EXPECT_EQ(Cli(home, "delete " + first).code, 0) << Err();
        EXPECT_EQ(Keys(Universe(home)), std::vector<std::string>{second});
        EXPECT_EQ(Cli(home, "show " + second + " header").code, 0) << Err();
    }
}

class CliDeleteGameTest : public test::CliGameTest {
protected:
    fs::path Universe() const { return folder_.path() / "home" / "universe"; }
    fs::path File(const char* extension) const { return Universe() / (std::string(kGameKey) + extension); }
};

// A removal refused (the seam fails the n-th file the delete removes) or the program stopped
// part-way (the seam throws after the n-th step): the game is either listed and whole or gone for
// good, and a delete that did not remove everything exits 1 naming the file.
TEST_F(CliDeleteGameTest, ADeleteStoppedPartWayLeavesTheWholeGameOrNone) {
    struct Case {
        const char* fault;
        const char* named;  // the file the failure names, or nothing
        bool listed_after;  // the game is listed, and whole, at the next start
    };
    const Case cases[] = {
        {"delete-file@1", ".fga", true},
        {"delete-file@2", ".frc", false},
        {"delete-game@1", nullptr, true},
        {"delete-game@2", nullptr, false},
    };
    const fs::path kept = folder_.path() / "kept";
    fs::copy(folder_.path() / "home", kept, fs::copy_options::recursive);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.fault);
        fs::remove_all(folder_.path() / "home");
        fs::copy(kept, folder_.path() / "home", fs::copy_options::recursive);
        test::CliRun run;
        {
            const PlantedFault fault(c.fault);
            run = Cli("delete 00000001");
        }
        EXPECT_NE(run.code, 0);
        if (c.named) {
            EXPECT_EQ(run.code, 1);
            EXPECT_NE(run.err.find("Unable to delete " + File(c.named).string()), std::string::npos)
                << run.err;
        }
        const test::CliRun listed = Cli("list");
        EXPECT_EQ(listed.code, 0) << listed.err;
        if (c.listed_after) {
            EXPECT_EQ(Keys(Universe()), std::vector<std::string>{kGameKey});
            const test::CliRun shown = Cli("show 00000001 header");
            EXPECT_EQ(shown.code, 0) << shown.err;
        } else {
            EXPECT_TRUE(Keys(Universe()).empty()) << listed.out;
            EXPECT_FALSE(fs::exists(File(".fga")));
        }
    }
}

// Every file under `folder` with its bytes.
std::map<std::string, std::vector<uint8_t>> Snapshot(const fs::path& folder) {
    std::map<std::string, std::vector<uint8_t>> files;
    for (const auto& entry : fs::recursive_directory_iterator(folder))
        files[fs::relative(entry.path(), folder).string()] =
            entry.is_regular_file() ? test::FileBytes(entry.path()) : std::vector<uint8_t>{};
    return files;
}

// The list held by another program (the test holds its lock file) past the short wait a game's
// lock waits too: a command that would change the list refuses, naming it, and nothing changes.
TEST_F(CliDeleteGameTest, AListHeldByAnotherProgramIsRefusedByName) {
    const fs::path lock_file = Universe() / kSavedGameListLockFileName;
    const int held = open(lock_file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    ASSERT_GE(held, 0);
    ASSERT_EQ(flock(held, LOCK_EX), 0);
    std::optional<test::LockWait> no_wait(std::in_place, "0");
    const std::string said = SavedGameListHeldText(Universe() / kSavedGameListFileName);
    struct Case {
        const char* command;
        const char* caption;
    };
    for (const Case& c : {Case{"delete 00000001", kDeleteGameErrorCaption},
                          Case{"delete 00000001 --with-logs", kDeleteGameErrorCaption},
                          Case{"--seed 4 new --first Alder --last Quince", kSaveGameErrorCaption}}) {
        SCOPED_TRACE(c.command);
        const auto before = Snapshot(folder_.path() / "home");
        // Stopped after a while, should it wait for ever.
        const test::CliRun run =
            test::RunCli("--home " + (folder_.path() / "home").string() + " " + c.command,
                         folder_.path() / "stderr.txt", 120);
        EXPECT_EQ(run.code, 1);
        EXPECT_EQ(run.err, std::string(c.caption) + ": " + said + "\n");
        EXPECT_TRUE(Snapshot(folder_.path() / "home") == before);
    }
    no_wait.reset();
    close(held);
    const test::CliRun deleted = Cli("delete 00000001");
    EXPECT_EQ(deleted.code, 0) << deleted.err;
    EXPECT_TRUE(Keys(Universe()).empty());
}

// The lock of `file` taken from the test, as another program holds it: the descriptor, or -1
// when that program already had it.
int HoldLockFile(const fs::path& file, bool wait) {
    const int fd = open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    if (fd < 0) return -1;
    if (flock(fd, LOCK_EX | (wait ? 0 : LOCK_NB)) == 0) return fd;
    close(fd);
    return -1;
}

// A game's lock before the list's, in every program: a delete of a game another program has open
// waits for the game alone and never holds the list meanwhile, so that the program with the game
// open can change the list (its Save renames the game's listing) while the delete waits, and the
// delete is refused by name.
TEST_F(CliDeleteGameTest, ADeleteWaitingForAnOpenGameNeverHoldsTheList) {
    const int game = HoldLockFile(GameLockPath(Universe(), kGameKey), true);
    ASSERT_GE(game, 0);
    const auto before = Snapshot(folder_.path() / "home");
    std::optional<test::LockWait> long_wait(std::in_place, "3000");
    const test::StartedCli started =
        test::StartCli("--home " + (folder_.path() / "home").string() + " delete 00000001",
                       folder_.path() / "stderr.txt", 120);
    long_wait.reset();
    // The list is tried, as the program with the game open would take it, for as long as the
    // delete runs: its end closes the pipe of its output.
    int list_held = 0;
    for (;;) {
        const int list = HoldLockFile(Universe() / kSavedGameListLockFileName, false);
        if (list < 0)
            ++list_held;
        else
            close(list);
        pollfd output{fileno(started.pipe), POLLIN, 0};
        if (poll(&output, 1, 10) > 0) break;
    }
    const test::CliRun run = test::FinishCli(started);
    close(game);
    EXPECT_EQ(list_held, 0);
    EXPECT_EQ(run.code, 1);
    EXPECT_EQ(run.err, std::string(kDeleteGameErrorCaption) + ": " + GameOpenElsewhereText(kGameKey) + "\n");
    auto after = Snapshot(folder_.path() / "home");
    std::erase_if(after, [](const auto& file) { return file.first.ends_with(".lck"); });
    auto kept = before;
    std::erase_if(kept, [](const auto& file) { return file.first.ends_with(".lck"); });
    EXPECT_TRUE(after == kept);
}

// A new game takes its key's lock before the list's, by a try that never waits: a key whose lock
// another program holds (it is saving a game under it) is passed over for the next, at once.
TEST_F(CliDeleteGameTest, ANewGameGivesAKeyAnotherProgramIsSavingUnderToItAndTakesTheNext) {
    // The key the settings' counter names next.
    const int32_t next = ReadSettingsFile(Universe() / kSettingsFileName).settings.saved_game_counter;
    ASSERT_GE(next, 2);
    const int taking = HoldLockFile(GameLockPath(Universe(), FormatGameKey(next)), true);
    ASSERT_GE(taking, 0);
    // A wait for the held key would outlast the run's stop.
    std::optional<test::LockWait> long_wait(std::in_place, "600000");
    const test::CliRun run = test::RunCli(
        "--home " + (folder_.path() / "home").string() + " --seed 4 new --first Alder --last Quince",
        folder_.path() / "stderr.txt", 120);
    long_wait.reset();
    close(taking);
    ASSERT_EQ(run.code, 0) << run.err;
    EXPECT_EQ(run.out, FormatGameKey(next + 1) + "\n");
    EXPECT_EQ(Keys(Universe()), (std::vector<std::string>{kGameKey, FormatGameKey(next + 1)}));
    EXPECT_FALSE(fs::exists(Universe() / (FormatGameKey(next) + ".fga")));
}

// Two games whose settings keep the game logs and box scores of the user's games, each with two
// weeks played: 00000001 is deleted, 00000003 must come through untouched.
class CliDeleteKilledTest : public ::testing::Test {
protected:
    fs::path Home() const { return folder_.path() / "home"; }
    fs::path Universe() const { return Home() / "universe"; }
    test::CliRun Cli(const std::string& arguments) const {
        return test::RunCli("--home " + Home().string() + " " + arguments, folder_.path() / "stderr.txt");
    }
    // The universe folder without the lock files, which a program killed leaves and the next
    // takes.
    std::map<std::string, std::vector<uint8_t>> Files() const {
        auto files = Snapshot(Universe());
        std::erase_if(files, [](const auto& file) { return file.first.ends_with(".lck"); });
        return files;
    }

    test::TempFolder folder_;
};

// A delete stopped after each of its steps (the seam throws after the entry went and after each
// file it removes or renames): the next start, which holds the universe alone, leaves either the
// whole game listed again (stopped before its game file went) or exactly what the whole delete
// leaves, with and without the game logs; the other game's files are never touched.
TEST_F(CliDeleteKilledTest, TheNextStartFinishesADeleteStoppedAtAnyStep) {
    const test::KeptHome kept =
        test::CopyKeptHome({"--seed 5 new --first A --last B",
                            {"save game logs and box scores", test::SaveLogsAndBoxScores},
                            "--seed 5 sim 00000001 --weeks 2",
                            "--seed 6 new --first C --last D",
                            "--seed 6 sim 00000003 --weeks 2"},
                           folder_.path() / "kept");
    ASSERT_TRUE(kept.error.empty()) << kept.error;
    for (const test::CliRun& made : kept.runs) ASSERT_EQ(made.code, 0) << made.err;
    const auto restore = [&] {
        fs::remove_all(Home());
        fs::copy(folder_.path() / "kept", Home(), fs::copy_options::recursive);
    };
    restore();
    const auto before = Files();
    for (const char* logs : {"1.flo", "1.fbo", "3.flo", "3.fbo"})
        ASSERT_TRUE(before.count(std::string("0000000") + logs)) << logs;
    for (const bool with_logs : {false, true}) {
        const std::string command = std::string("delete 00000001") + (with_logs ? " --with-logs" : "");
        restore();
        const test::CliRun whole = Cli(command);
        ASSERT_EQ(whole.code, 0) << whole.err;
        ASSERT_EQ(Cli("list").code, 0);
        const auto deleted = Files();
        ASSERT_EQ(deleted.count("00000001.frc"), 0u);
        EXPECT_EQ(deleted.count("00000001.flo"), with_logs ? 0u : 1u);
        int steps = 0;
        for (int step = 1; step <= 40; ++step) {
            SCOPED_TRACE(command + " stopped at step " + std::to_string(step));
            restore();
            test::CliRun run;
            {
                const PlantedFault fault("delete-game@" + std::to_string(step));
                run = Cli(command);
            }
            if (run.code == 0) break;  // past its last step
            ++steps;
            const test::CliRun listed = Cli("list");
            EXPECT_EQ(listed.code, 0) << listed.err;
            auto after = Files(), expected = step == 1 ? before : deleted;
            if (step == 1) {
                // Stopped before the game file went: the game is whole and listed again.
                after.erase(kSavedGameListFileName);
                expected.erase(kSavedGameListFileName);
                const std::vector<std::string> keys = Keys(Universe());
                EXPECT_EQ(std::set<std::string>(keys.begin(), keys.end()),
                          (std::set<std::string>{"00000001", "00000003"}));
            }
            for (const auto& [name, bytes] : expected)
                if (!after.count(name))
                    ADD_FAILURE() << "gone: " << name;
                else if (after.at(name) != bytes)
                    ADD_FAILURE() << "changed: " << name;
            for (const auto& [name, bytes] : after)
                if (!expected.count(name)) ADD_FAILURE() << "left: " << name;
        }
        // The entry, the game file, the record book and each index file and text file at least.
        EXPECT_GE(steps, with_logs ? 7 : 3);
    }
}

// A list that cannot be read when the start reads it again to list a game it left out stops the
// relisting: the list is not written over, and never names a game twice.
TEST_F(CliDeleteGameTest, AListThatCannotBeReadIsNotRewritten) {
    // A second whole game that the list leaves out.
    fs::copy_file(File(".fga"), Universe() / "00000002.fga");
    fs::copy_file(File(".frc"), Universe() / "00000002.frc");
    const fs::path kept = folder_.path() / "kept";
    fs::copy(folder_.path() / "home", kept, fs::copy_options::recursive);
    for (int read = 1; read <= 4; ++read) {
        SCOPED_TRACE(read);
        fs::remove_all(folder_.path() / "home");
        fs::copy(kept, folder_.path() / "home", fs::copy_options::recursive);
        {
            const PlantedFault fault("saved-game-list@" + std::to_string(read));
            Cli("list");
        }
        const std::vector<std::string> keys = Keys(Universe());
        EXPECT_EQ(std::set<std::string>(keys.begin(), keys.end()).size(), keys.size());
        // The next start lists both, once each.
        const test::CliRun listed = Cli("list");
        EXPECT_EQ(listed.code, 0) << listed.err;
        EXPECT_EQ(Keys(Universe()), (std::vector<std::string>{"00000001", "00000002"}));
    }
}

}  // namespace
}  // namespace elm
