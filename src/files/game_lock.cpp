#include "files/game_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <thread>
#include <utility>

namespace elm {
namespace fs = std::filesystem;

namespace {

constexpr std::chrono::milliseconds kDefaultWait{2000};
constexpr std::chrono::milliseconds kPollEvery{50};

std::optional<std::chrono::milliseconds>& SetWait() {
    static std::optional<std::chrono::milliseconds> wait;
    return wait;
}

// Whether `fd` is still the file at `path`: a holder that let go in between removed it, and a
// lock on a file no longer in the folder stands for nothing.
bool StillThere(int fd, const fs::path& path) {
    struct stat held {
    }, named{};
    return fstat(fd, &held) == 0 && lstat(path.c_str(), &named) == 0 && held.st_dev == named.st_dev &&
           held.st_ino == named.st_ino;
}

LockWaitObserver& Observer() {
    static LockWaitObserver observer = nullptr;
    return observer;
}

// Tells the observer of a wait that it begins, and that it ends on the way out, however the
// wait ends; the observer of its beginning hears all of it.
class WaitTold {
public:
    WaitTold() : observer_(Observer()) { Tell(LockWaitStep::Begins); }
    ~WaitTold() { Tell(LockWaitStep::Ends); }
    WaitTold(const WaitTold&) = delete;
    WaitTold& operator=(const WaitTold&) = delete;
    void Tell(LockWaitStep step) const {
        if (observer_ != nullptr) observer_(step);
    }

private:
    LockWaitObserver observer_;
};

enum class Attempt { Taken, HeldElsewhere, NoLockFile, Unusable };

// Why an open of the lock's name failed: no file could be made there (a read-only folder, where
// no program can save either), or something stands there that no program can lock.
Attempt OpenFailure(const fs::path& path) {
    struct stat st {};
    if (lstat(path.c_str(), &st) != 0) return Attempt::NoLockFile;
    return Attempt::Unusable;
}

Attempt TryLock(const fs::path& path, int& fd) {
    // Never through a link (nothing outside the universe is made or locked), and never waiting
    // on a FIFO's other end.
    constexpr int kFlags = O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK;
    fd = open(path.c_str(), O_RDWR | O_CREAT | kFlags, 0644);
    if (fd < 0 && (errno == EACCES || errno == EROFS)) {
        // A lock file left where this program may not write (a read-only folder, another
        // user's file) still locks when it can be read.
        struct stat st {};
        if (lstat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode)) fd = open(path.c_str(), O_RDONLY | kFlags);
    }
    if (fd < 0) return OpenFailure(path);
    struct stat st {};
    if (fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        close(fd);
        fd = -1;
        return Attempt::Unusable;
    }
    if (flock(fd, LOCK_EX | LOCK_NB) == 0) {
        if (StillThere(fd, path)) return Attempt::Taken;
        // Taken from a holder that removed the file as it let go: the next try makes a new one.
        close(fd);
        fd = -1;
        return TryLock(path, fd);
    }
    close(fd);
    fd = -1;
    return Attempt::HeldElsewhere;
}

}  // namespace

std::string GameOpenElsewhereText(std::string_view key) {
    return "Saved game " + std::string(key) + " is open in another program.";
}

std::string GameLockUnusableText(std::string_view key, const fs::path& lock_file) {
    return "Saved game " + std::string(key) +
           " cannot be changed: its lock file is not an ordinary file this program may open (" +
           lock_file.string() + ")";
}

fs::path GameLockPath(const fs::path& universe, std::string_view key) {
    return universe / ("." + std::string(key) + ".lck");
}

std::chrono::milliseconds GameLockWait() {
    if (SetWait()) return *SetWait();
    if (const char* text = std::getenv("ELMSWORTH_GAME_LOCK_WAIT_MS"); text != nullptr && *text != '\0') {
        char* end = nullptr;
        const long ms = std::strtol(text, &end, 10);
        if (*end == '\0' && ms >= 0) return std::chrono::milliseconds(ms);
    }
    return kDefaultWait;
}

void SetGameLockWait(std::chrono::milliseconds wait) { SetWait() = wait; }

LockWaitObserver SetLockWaitObserver(LockWaitObserver observer) {
    return std::exchange(Observer(), observer);
}

bool TryWithinLockWait(const std::function<bool()>& try_once) {
    const auto give_up_at = std::chrono::steady_clock::now() + GameLockWait();
    if (try_once()) return true;
    const WaitTold told;
    for (;;) {
        if (std::chrono::steady_clock::now() >= give_up_at) return false;
        told.Tell(LockWaitStep::GoesOn);
        std::this_thread::sleep_for(kPollEvery);
        if (try_once()) return true;
    }
}

bool TryLockFileOnce(const fs::path& path, int& fd) {
    for (;;) {
        fd = open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK, 0644);
        if (fd < 0 && errno == EACCES)
            fd = open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK);
        if (fd < 0) return true;
        struct stat st {};
        struct stat named {};
        int taken = -1;
        int why = 0;
        if (fstat(fd, &st) == 0 && S_ISREG(st.st_mode)) {
            while ((taken = flock(fd, LOCK_EX | LOCK_NB)) != 0 && errno == EINTR) {
            }
            why = errno;
        }
        if (taken != 0) {
            close(fd);
            fd = -1;
            return why != EWOULDBLOCK;
        }
        if (lstat(path.c_str(), &named) == 0 && named.st_dev == st.st_dev && named.st_ino == st.st_ino)
            return true;
        close(fd);
        fd = -1;
    }
}

GameLock::GameLock(GameLock&& other) noexcept
    : path_(std::move(other.path_)),
      key_(std::exchange(other.key_, {})),
      fd_(std::exchange(other.fd_, -1)),
      unusable_(std::exchange(other.unusable_, false)) {}

GameLock& GameLock::operator=(GameLock&& other) noexcept {
    if (this != &other) {
        Release();
        path_ = std::move(other.path_);
        key_ = std::exchange(other.key_, {});
        fd_ = std::exchange(other.fd_, -1);
        unusable_ = std::exchange(other.unusable_, false);
    }
    return *this;
}

std::optional<GameLock> GameLock::Take(const fs::path& universe, std::string_view key) {
    return Take(universe, key, true);
}

std::optional<GameLock> GameLock::TryTake(const fs::path& universe, std::string_view key) {
    return Take(universe, key, false);
}

std::optional<GameLock> GameLock::Take(const fs::path& universe, std::string_view key, bool wait) {
    GameLock lock;
    lock.path_ = GameLockPath(universe, key);
    lock.key_ = std::string(key);
    Attempt attempt = Attempt::HeldElsewhere;
    const auto try_once = [&] {
        attempt = TryLock(lock.path_, lock.fd_);
        return attempt != Attempt::HeldElsewhere;
    };
    if (!(wait ? TryWithinLockWait(try_once) : try_once())) return std::nullopt;
    if (attempt != Attempt::Taken) {
        // Holds nothing: the key is what marks a lock that is held.
        lock.key_.clear();
        lock.unusable_ = attempt == Attempt::Unusable;
    }
    return lock;
}

void GameLock::Release() {
    if (fd_ >= 0) {
        // Removed while still held, so that no program takes a lock on a file about to go.
        unlink(path_.c_str());
        close(fd_);
        fd_ = -1;
    }
    key_.clear();
}

}  // namespace elm
