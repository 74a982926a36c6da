#pragma once
// A saved game is open in one program at a time: the program that loads it holds its lock until
// it saves it for the last time, gives it up for another game or ends, so that no second copy of
// the game (a window or a command line) reads a pair another is half-way through replacing, or
// saves over a game another has moved on. The lock is the system's advisory lock on a hidden file
// beside the game, ".00000001.lck": a program killed lets go of it at once, and the file, empty,
// is removed by the program that lets go (one killed leaves it, harmless, for the next to take).

#include <chrono>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace elm {

// What a program is told when the game it wants is held by another ("Saved game 00000001 is open
// in another program.").
std::string GameOpenElsewhereText(std::string_view key);

// The hidden file whose lock stands for saved game `key` of `universe`.
std::filesystem::path GameLockPath(const std::filesystem::path& universe, std::string_view key);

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
    // (read-only, or something that is no file in its place) locks nothing and never refuses: no
    // program can save there to begin with.
    static std::optional<GameLock> Take(const std::filesystem::path& universe, std::string_view key);

    const std::string& key() const { return key_; }
    bool held() const { return !key_.empty(); }
    // Lets go of the lock now; a lock that holds nothing stays as it is.
    void Release();

private:
    std::filesystem::path path_;
    std::string key_;
    int fd_ = -1;
};

// How long Take waits for another program before it refuses: two seconds, or the milliseconds
// in ELMSWORTH_GAME_LOCK_WAIT_MS (for a test, which makes it short to see a refusal or long to
// see two programs take turns), or what SetGameLockWait set.
std::chrono::milliseconds GameLockWait();
void SetGameLockWait(std::chrono::milliseconds wait);

}  // namespace elm
