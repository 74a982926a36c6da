// A saved game is open in one program at a time: a command that finds it held by another program
// waits a short while, then refuses and leaves it whole; two commands on one game take turns.

#include <gtest/gtest.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "files/game_lock.h"
#include "files/saved_game_list.h"
#include "support/cli_fixture.h"
#include "support/cli_settings.h"
#include "support/kept_home.h"

namespace elm {
namespace {

namespace fs = std::filesystem;

class CliGameLockTest : public test::CliGameTest {
protected:
    fs::path Universe() const { return folder_.path() / "home" / "universe"; }
    std::vector<uint8_t> Bytes(const fs::path& universe, const char* extension) const {
        return test::FileBytes(universe / (std::string(kGameKey) + extension));
    }
};

TEST_F(CliGameLockTest, AGameOpenInAnotherProgramIsRefusedAndLeftWhole) {
    auto held = GameLock::Take(Universe(), kGameKey);
    ASSERT_TRUE(held);
    const auto game = Bytes(Universe(), ".fga");
    const auto book = Bytes(Universe(), ".frc");
    const auto list = test::FileBytes(Universe() / "zebrun.fff");
    {
        const test::LockWait no_wait("0");
        for (const char* command : {"--seed 3 sim 00000001 --weeks 1 --no-logs", "show 00000001 header",
                                    "resave 00000001", "delete 00000001"}) {
            const test::CliRun run = Cli(command);
            EXPECT_EQ(run.code, 1) << command;
            EXPECT_NE(run.err.find(GameOpenElsewhereText(kGameKey) + "\n"), std::string::npos)
                << command << ": " << run.err;
        }
    }
    EXPECT_EQ(Bytes(Universe(), ".fga"), game);
    EXPECT_EQ(Bytes(Universe(), ".frc"), book);
    EXPECT_EQ(test::FileBytes(Universe() / "zebrun.fff"), list);

    held->Release();  // the other program ends
    const test::CliRun run = Cli("--seed 3 sim 00000001 --weeks 1 --no-logs");
    EXPECT_EQ(run.code, 0) << run.err;
    EXPECT_NE(Bytes(Universe(), ".fga"), game);
}

// Two runs of one week started together on one game: the second waits for the first to save and
// plays on from its save, so the game ends two weeks on, as after the two runs one by one.
TEST_F(CliGameLockTest, TwoProgramsOnOneGameTakeTurns) {
    const fs::path one_by_one = folder_.path() / "one-by-one";
    const test::KeptHome kept = test::CopyKeptHome({NewLeagueArguments()}, one_by_one);
    ASSERT_TRUE(kept.error.empty()) << kept.error;
    const std::string week = " --seed 3 sim 00000001 --weeks 1 --no-logs";
    for (int run = 0; run < 2; ++run)
        ASSERT_EQ(test::RunCli("--home " + one_by_one.string() + week, folder_.path() / "err.txt").code, 0);

    // Both are started while the test holds the game, so that both wait for it and then for each
    // other; the wait is long enough never to run out.
    auto held = GameLock::Take(Universe(), kGameKey);
    ASSERT_TRUE(held);
    std::vector<test::CliRun> runs;
    {
        const test::LockWait long_wait("600000");
        const std::string home = "--home " + (folder_.path() / "home").string();
        const test::StartedCli a = test::StartCli(home + week, folder_.path() / "a.txt", 900);
        const test::StartedCli b = test::StartCli(home + week, folder_.path() / "b.txt", 900);
        held->Release();
        runs = {test::FinishCli(a), test::FinishCli(b)};
    }
    for (const test::CliRun& run : runs) EXPECT_EQ(run.code, 0) << run.err;
    EXPECT_EQ(Bytes(Universe(), ".fga"), Bytes(one_by_one / "universe", ".fga"));
    EXPECT_EQ(Bytes(Universe(), ".frc"), Bytes(one_by_one / "universe", ".frc"));
    EXPECT_FALSE(fs::exists(GameLockPath(Universe(), kGameKey))) << "nothing left behind";
}

// Something at the game's lock name that no program can lock: a command that would change the game
// refuses, naming the lock file, and leaves the game whole (two week's runs can no longer both
// play the same week); a command that only reads goes on. Nothing waits on a FIFO.
TEST_F(CliGameLockTest, AnUnusableLockFileRefusesEveryChangeAndNoLook) {
    const fs::path lock = GameLockPath(Universe(), kGameKey);
    const std::vector<std::pair<const char*, std::function<void()>>> kinds = {
        {"a folder", [&] { fs::create_directory(lock); }},
        {"a FIFO", [&] { ASSERT_EQ(mkfifo(lock.c_str(), 0644), 0); }},
        {"a dangling link", [&] { fs::create_symlink(folder_.path() / "gone.lck", lock); }},
        {"a socket",
         [&] {
             const int fd = socket(AF_UNIX, SOCK_STREAM, 0);
             ASSERT_GE(fd, 0);
             sockaddr_un address{};
             address.sun_family = AF_UNIX;
             ASSERT_LT(lock.string().size(), sizeof(address.sun_path));
             std::strcpy(address.sun_path, lock.c_str());
             ASSERT_EQ(bind(fd, reinterpret_cast<const sockaddr*>(&address), sizeof(address)), 0);
             close(fd);
         }},
    };
    const auto game = Bytes(Universe(), ".fga");
    const auto book = Bytes(Universe(), ".frc");
    const std::string refusal =
        std::string(kGameLoadErrorCaption) + ": " + GameLockUnusableText(kGameKey, lock) + "\n";
    for (const auto& [kind, make] : kinds) {
        make();
        for (const char* command : {"--seed 3 sim 00000001 --weeks 1 --no-logs", "resave 00000001",
                                    "options 00000001 depth-charts=no", "delete 00000001"}) {
            const test::CliRun run = Cli(command);
            EXPECT_EQ(run.code, 1) << kind << ", " << command;
            // The delete refuses under its own caption, with the same words.
            const std::string expected = std::string_view(command).starts_with("delete")
                                             ? std::string(kDeleteGameErrorCaption) + ": " +
                                                   GameLockUnusableText(kGameKey, lock) + "\n"
                                             : refusal;
            EXPECT_NE(run.err.find(expected), std::string::npos)
                << kind << ", " << command << ": " << run.err;
        }
        EXPECT_EQ(Bytes(Universe(), ".fga"), game) << kind;
        EXPECT_EQ(Bytes(Universe(), ".frc"), book) << kind;
        EXPECT_EQ(ReadSavedGameList(Universe() / "zebrun.fff").entries.size(), 1u) << kind;
        const test::CliRun look = Cli("show 00000001 header");
        EXPECT_EQ(look.code, 0) << kind << ": " << look.err;
        EXPECT_NE(fs::symlink_status(lock).type(), fs::file_type::regular) << kind << ": left as it was";
        fs::remove(lock);
    }
    EXPECT_FALSE(fs::exists(folder_.path() / "gone.lck")) << "nothing made through the link";
}

}  // namespace
}  // namespace elm
