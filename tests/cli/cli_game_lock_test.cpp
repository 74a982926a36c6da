// A saved game is open in one program at a time: a command that finds it held by another program
// waits a short while, then refuses and leaves it whole; two commands on one game take turns.

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "files/game_lock.h"
#include "support/cli_fixture.h"
#include "support/kept_home.h"

namespace elm {
namespace {

namespace fs = std::filesystem;

// How long the elmsworth-cli runs started while it lives wait for a held game.
class LockWait {
public:
    explicit LockWait(const char* milliseconds) { setenv("ELMSWORTH_GAME_LOCK_WAIT_MS", milliseconds, 1); }
    ~LockWait() { unsetenv("ELMSWORTH_GAME_LOCK_WAIT_MS"); }
    LockWait(const LockWait&) = delete;
    LockWait& operator=(const LockWait&) = delete;
};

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
        const LockWait no_wait("0");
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
        const LockWait long_wait("600000");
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

}  // namespace
}  // namespace elm
