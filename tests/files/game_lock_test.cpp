#include "files/game_lock.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>

#include "files/atomic_file.h"
#include "files/patterned_league.h"
#include "files/saved_game_commands.h"

namespace elm {
namespace {

namespace fs = std::filesystem;

// Every Take refuses at once rather than wait for a holder that is never going to let go.
class GameLockTest : public ::testing::Test {
protected:
    void SetUp() override { SetGameLockWait(std::chrono::milliseconds(0)); }
    void TearDown() override { SetGameLockWait(std::chrono::milliseconds(2000)); }
    fs::path Universe() const { return folder_.path(); }
    test::TempFolder folder_;
};

TEST_F(GameLockTest, OneHolderAtATimeAndNothingLeftWhenItLetsGo) {
    auto first = GameLock::Take(Universe(), "00000001");
    ASSERT_TRUE(first);
    EXPECT_TRUE(first->held());
    EXPECT_TRUE(fs::exists(GameLockPath(Universe(), "00000001")));
    // A second holder in the same program is another program to the lock.
    EXPECT_FALSE(GameLock::Take(Universe(), "00000001"));
    EXPECT_TRUE(GameLock::Take(Universe(), "00000002")) << "another game is free";

    GameLock moved = std::move(*first);
    EXPECT_FALSE(GameLock::Take(Universe(), "00000001")) << "a moved lock is still held";
    moved.Release();
    EXPECT_FALSE(fs::exists(GameLockPath(Universe(), "00000001")));
    EXPECT_TRUE(GameLock::Take(Universe(), "00000001"));
    EXPECT_EQ(GameOpenElsewhereText("00000001"), "Saved game 00000001 is open in another program.");
}

// The lock file is no temporary file of a save and names no saved game: the start-up's sweep
// leaves it to its holder, and no game number counts as taken by it.
TEST_F(GameLockTest, TheLockFileIsNeitherATemporaryFileNorASavedGame) {
    auto lock = GameLock::Take(Universe(), "00000001");
    ASSERT_TRUE(lock);
    const fs::path path = GameLockPath(Universe(), "00000001");
    EXPECT_FALSE(IsOurTemporaryName(path.filename().string()));
    EXPECT_EQ(RemoveStaleTemporaries(Universe()), 0);
    EXPECT_TRUE(fs::exists(path));
    EXPECT_FALSE(SavedGameNumberInUse(Universe(), {}, 1));
}

// What a killed program or a hand leaves at the lock's name never keeps a game shut: a file left
// behind is taken over, and something that is no file locks nothing.
TEST_F(GameLockTest, WhatIsLeftAtTheLocksNameNeverRefuses) {
    test::WriteBytes(GameLockPath(Universe(), "00000001"), {});
    EXPECT_TRUE(GameLock::Take(Universe(), "00000001"));
    fs::create_directory(GameLockPath(Universe(), "00000002"));
    auto lock = GameLock::Take(Universe(), "00000002");
    ASSERT_TRUE(lock);
    EXPECT_TRUE(GameLock::Take(Universe(), "00000002"));
    EXPECT_TRUE(fs::is_directory(GameLockPath(Universe(), "00000002")));
}

// A program that holds the game and is killed lets go of it at once.
TEST_F(GameLockTest, AKilledHolderLetsGo) {
    int ready[2];
    ASSERT_EQ(pipe(ready), 0);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        auto held = GameLock::Take(Universe(), "00000001");
        const char c = held ? 'y' : 'n';
        (void)!write(ready[1], &c, 1);
        pause();
        _exit(0);
    }
    char c = 0;
    ASSERT_EQ(read(ready[0], &c, 1), 1);
    close(ready[0]);
    close(ready[1]);
    ASSERT_EQ(c, 'y');
    EXPECT_FALSE(GameLock::Take(Universe(), "00000001"));
    kill(child, SIGKILL);
    waitpid(child, nullptr, 0);
    EXPECT_TRUE(fs::exists(GameLockPath(Universe(), "00000001"))) << "left by the kill";
    EXPECT_TRUE(GameLock::Take(Universe(), "00000001"));
}

}  // namespace
}  // namespace elm
