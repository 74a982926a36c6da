#pragma once
// A saved game is open in one program at a time: the program that loads it holds its lock until
// it saves it for the last time, gives it up for another game or ends, so that no second copy of
// the game (a window or a command line) reads a pair another is half-way through replacing, or
// saves over a game another has moved on. The lock is the system's advisory lock on a hidden file
// beside the game, ".00000001.lck": a program killed lets go of it at once, and the file, empty,
// is removed by the program that lets go (one killed leaves it, harmless, for the next to take).

#include <chrono>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace elm {

// What a program is told when the game it wants is held by another ("Saved game 00000001 is open
// in another program.").
std::string GameOpenElsewhereText(std::string_view key);

// What a command that will change saved game `key` is told when something that no program can lock
// stands at the name of its lock file `lock_file` (a folder, a FIFO, a link, a socket, another
// user's file it may not read).
std::string GameLockUnusableText(std::string_view key, const std::filesystem::path& lock_file);

// The hidden file whose lock stands for saved game `key` of `universe`.
std::filesystem::path GameLockPath(const std::filesystem::path& universe, std::string_view key);

// What a program takes a game's lock for: to read it only, or to change it (save it or delete it).
enum class LockUse { Read, Change };

class GameLock {
public:
    GameLock() = default;  // holds nothing
    ~GameLock() { Release(); }
    GameLock(GameLock&& other) noexcept;
    GameLock& operator=(GameLock&& other) noexcept;
    GameLock(const GameLock&) = delete;
    GameLock& operator=(const GameLock&) = delete;

    // Takes the lock of saved game `key`, waiting a short while (GameLockWait) for a program that
    // holds it to let go; nullopt when it still holds it. A folder where no lock file can be made
    // (read-only) gives a lock that holds nothing and never refuses: no program can save there to
    // begin with. Something at the lock's name that no program can lock (unusable) gives a lock
    // that holds nothing too: a command that only reads may go on with it, one that will change
    // the game must refuse (GameLockUnusableText). The lock file is never opened through a link
    // and never waited on when it is a FIFO.
    static std::optional<GameLock> Take(const std::filesystem::path& universe, std::string_view key);
    // Take's one try, which never waits: nullopt while another program holds the lock.
    static std::optional<GameLock> TryTake(const std::filesystem::path& universe, std::string_view key);

    const std::string& key() const { return key_; }
    bool held() const { return !key_.empty(); }
    // Whether something at the lock's name kept it from holding anything (see Take).
    bool unusable() const { return unusable_; }
    const std::filesystem::path& path() const { return path_; }
    // Lets go of the lock now; a lock that holds nothing stays as it is.
    void Release();

private:
    static std::optional<GameLock> Take(const std::filesystem::path& universe, std::string_view key,
                                        bool wait);

    std::filesystem::path path_;
    std::string key_;
    int fd_ = -1;
    bool unusable_ = false;
};

// How long a program waits for another that holds a lock it wants (a game's, or the saved-game
// list's) before it refuses: two seconds, or the milliseconds in ELMSWORTH_GAME_LOCK_WAIT_MS (for
// a test, which makes it short to see a refusal or long to see two programs take turns), or what
// SetGameLockWait set.
std::chrono::milliseconds GameLockWait();
void SetGameLockWait(std::chrono::milliseconds wait);

// The one rule by which every lock of the universe folder is waited for: `try_once` (a try that
// never waits, true when it is done with the lock: taken, or found to hold nothing) is tried again
// every little while for as long as another program holds the lock, for GameLockWait() in all.
// False when another program still held it then. A wait (a first try that found the lock held)
// is told to the lock-wait observer.
bool TryWithinLockWait(const std::function<bool()>& try_once);

// One try at the lock on the hidden file `path` (the saved-game list's, the settings file's),
// which never waits: true with `fd` holding the lock, or -1 when there is no lock to be had there
// (no file can be made, or what stands at the name is no ordinary file); false while another
// program holds it. The file is never opened through a link, and a pipe at its name never blocks
// the open. Its holder removes it as it lets go, so a lock taken on a file removed meanwhile is
// taken again on the one now at its name.
bool TryLockFileOnce(const std::filesystem::path& path, int& fd);

// What the program hears of a wait for a lock another program holds: that it begins (the first
// try found the lock held), that it goes on (before each pause between tries), and that it ends
// (the lock taken, or the wait given up). The window shows the wait cursor meanwhile and keeps
// itself painted; nothing else hears of it.
enum class LockWaitStep { Begins, GoesOn, Ends };
using LockWaitObserver = void (*)(LockWaitStep step);
// Sets the observer of the waits from now on (null, the default: none) and returns the one before.
LockWaitObserver SetLockWaitObserver(LockWaitObserver observer);

}  // namespace elm
