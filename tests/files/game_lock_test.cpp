#include "files/game_lock.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "files/atomic_file.h"
#include "files/patterned_league.h"
#include "files/saved_game_commands.h"
#include "files/saved_game_list.h"
#include "support/another_user.h"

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

// A file a killed program or a hand left at the lock's name never keeps a game shut: it is
// taken over.
TEST_F(GameLockTest, AFileLeftAtTheLocksNameIsTakenOver) {
    test::WriteBytes(GameLockPath(Universe(), "00000001"), {});
    auto lock = GameLock::Take(Universe(), "00000001");
    ASSERT_TRUE(lock);
    EXPECT_TRUE(lock->held());
    EXPECT_FALSE(lock->unusable());
}

// Where no lock file can be made at all (a read-only folder) the lock holds nothing and is not
// unusable: commands go on as in any folder they cannot save in.
TEST_F(GameLockTest, AFolderWithoutRoomForALockFileLocksNothing) {
    const fs::path missing = Universe() / "not-there";
    auto lock = GameLock::Take(missing, "00000001");
    ASSERT_TRUE(lock);
    EXPECT_FALSE(lock->held());
    EXPECT_FALSE(lock->unusable());
    EXPECT_FALSE(fs::exists(missing));
}

// The ordinary user's view of another user's lock file of mode 000: Take's answer run as someone
// who may not read the file (for the superuser, in a child that has become "nobody"). 'u' when the
// lock is unusable, 'h' held, 'n' nothing and usable, 'x' refused.
char TakeAsAnotherUser(const fs::path& universe, const std::string& key) {
    const auto answer = [&] {
        const auto lock = GameLock::Take(universe, key);
        if (!lock) return 'x';
        return lock->unusable() ? 'u' : lock->held() ? 'h' : 'n';
    };
    return test::AsAnotherUser(answer);
}

// Something at the lock's name that no program can lock: the lock holds nothing and says it is
// unusable (a command that will change the game refuses on it), nothing waits on a FIFO, nothing
// is made or locked through a link, and what stands there is left as it was.
TEST_F(GameLockTest, SomethingNoProgramCanLockMakesTheLockUnusable) {
    const fs::path outside = folder_.path() / "outside";
    fs::create_directory(outside);
    const fs::path beside = outside / "file.txt";
    test::WriteBytes(beside, {'x'});
    struct OddKind {
        const char* name;
        std::function<void(const fs::path&)> make;
        fs::file_type type;
    };
    const std::vector<OddKind> kinds = {
        {"a folder", [](const fs::path& p) { fs::create_directory(p); }, fs::file_type::directory},
        {"a FIFO", [](const fs::path& p) { ASSERT_EQ(mkfifo(p.c_str(), 0644), 0); }, fs::file_type::fifo},
        {"a dangling link", [&](const fs::path& p) { fs::create_symlink(outside / "gone.lck", p); },
         fs::file_type::symlink},
        {"a link to a file outside", [&](const fs::path& p) { fs::create_symlink(beside, p); },
         fs::file_type::symlink},
        {"a socket",
         [](const fs::path& p) {
             const int fd = socket(AF_UNIX, SOCK_STREAM, 0);
             ASSERT_GE(fd, 0);
             sockaddr_un address{};
             address.sun_family = AF_UNIX;
             ASSERT_LT(p.string().size(), sizeof(address.sun_path));
             std::strcpy(address.sun_path, p.c_str());
             ASSERT_EQ(bind(fd, reinterpret_cast<const sockaddr*>(&address), sizeof(address)), 0);
             close(fd);
         },
         fs::file_type::socket},
    };
    int number = 1;
    for (const OddKind& kind : kinds) {
        const std::string key = FormatGameKey(number++);
        const fs::path path = GameLockPath(Universe(), key);
        kind.make(path);
        {
            auto lock = GameLock::Take(Universe(), key);
            ASSERT_TRUE(lock) << kind.name;
            EXPECT_FALSE(lock->held()) << kind.name;
            EXPECT_TRUE(lock->unusable()) << kind.name;
            EXPECT_EQ(lock->path(), path) << kind.name;
        }
        EXPECT_EQ(fs::symlink_status(path).type(), kind.type) << kind.name << ": left as it was";
        EXPECT_EQ(GameLockUnusableText(key, path),
                  "Saved game " + key +
                      " cannot be changed: its lock file is not an ordinary file this program may open (" +
                      path.string() + ")");
    }
    EXPECT_FALSE(fs::exists(outside / "gone.lck")) << "nothing made through a link";
    EXPECT_EQ(test::FileBytes(beside), std::vector<uint8_t>{'x'});

    // Another user's file of mode 000.
    const std::string key = FormatGameKey(number);
    const fs::path path = GameLockPath(Universe(), key);
    test::WriteBytes(path, {});
    fs::permissions(path, fs::perms::none);
    fs::permissions(Universe(), fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec |
                                    fs::perms::others_read | fs::perms::others_exec);
    EXPECT_EQ(TakeAsAnotherUser(Universe(), key), 'u');
    EXPECT_TRUE(fs::exists(path));
}

// Another user's lock file that may be read still locks: it is no reason to refuse.
TEST_F(GameLockTest, AnotherUsersReadableLockFileStillLocks) {
    const fs::path path = GameLockPath(Universe(), "00000001");
    test::WriteBytes(path, {});
    fs::permissions(path, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    fs::permissions(Universe(), fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec |
                                    fs::perms::others_read | fs::perms::others_exec);
    EXPECT_EQ(TakeAsAnotherUser(Universe(), "00000001"), 'h');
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

// The observer of lock waits hears a wait only when the first try found the lock held: its
// beginning, each pause while it goes on, and its end, whether the holder let go or the wait ran out.
std::vector<LockWaitStep> g_steps;
std::optional<GameLock>* g_let_go = nullptr;  // released at the wait's first pause
void HearWait(LockWaitStep step) {
    g_steps.push_back(step);
    if (step == LockWaitStep::GoesOn && g_let_go != nullptr) g_let_go->reset();
}

TEST_F(GameLockTest, TheWaitObserverHearsOnlyAWaitAndItsEnd) {
    const LockWaitObserver before = SetLockWaitObserver(&HearWait);
    const auto told = [] {
        std::vector<LockWaitStep> steps;
        steps.swap(g_steps);
        return steps;
    };
    EXPECT_TRUE(GameLock::Take(Universe(), "00000001"));
    {
        SavedGameListLock list(Universe());
        EXPECT_TRUE(list.held());
    }
    EXPECT_TRUE(told().empty()) << "a lock taken at once is no wait";

    const struct {
        const char* what;
        bool let_go;
        int wait_ms;
    } cases[] = {{"the holder lets go", true, 600000}, {"the wait runs out", false, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        SetGameLockWait(std::chrono::milliseconds(c.wait_ms));
        std::optional<GameLock> holder = GameLock::Take(Universe(), "00000001");
        ASSERT_TRUE(holder.has_value());
        g_let_go = c.let_go ? &holder : nullptr;
        const auto taken = GameLock::Take(Universe(), "00000001");
        g_let_go = nullptr;
        EXPECT_EQ(taken.has_value(), c.let_go);
        const auto steps = told();
        ASSERT_GE(steps.size(), 2u);
        EXPECT_EQ(steps.front(), LockWaitStep::Begins);
        EXPECT_EQ(steps.back(), LockWaitStep::Ends);
        for (std::size_t i = 1; i + 1 < steps.size(); ++i) EXPECT_EQ(steps[i], LockWaitStep::GoesOn) << i;
        if (c.let_go) {
            EXPECT_EQ(steps.size(), 3u) << "taken at the try after the first pause";
        }
    }
    EXPECT_EQ(SetLockWaitObserver(before), &HearWait);
}

}  // namespace
}  // namespace elm
