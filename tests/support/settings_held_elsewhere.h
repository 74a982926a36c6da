#pragma once
// The settings file held by another program, for a test of this program's writes that the file
// refuses: the settings lock (".zebrun.fgr.lck") is held from a descriptor of its own, as another
// program holds it, and this program waits for it only a short while meanwhile.
//
//   test::SettingsHeldElsewhere other(universe / kSettingsFileName);
//   ...                 // every settings write is refused (SettingsStored::InUse)
//   other.Release();    // the next one goes through

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>

#include "files/game_lock.h"
#include "files/settings_store.h"

namespace elm::test {

class SettingsHeldElsewhere {
public:
    explicit SettingsHeldElsewhere(const std::filesystem::path& settings_file)
        : fd_(open(SettingsLockPath(settings_file).c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644)) {
        EXPECT_EQ(flock(fd_, LOCK_EX | LOCK_NB), 0);
        SetGameLockWait(std::chrono::milliseconds(100));
    }
    ~SettingsHeldElsewhere() { Release(); }
    SettingsHeldElsewhere(const SettingsHeldElsewhere&) = delete;
    SettingsHeldElsewhere& operator=(const SettingsHeldElsewhere&) = delete;
    void Release() {
        if (fd_ < 0) return;
        close(fd_);
        fd_ = -1;
        SetGameLockWait(std::chrono::milliseconds(2000));
    }

private:
    int fd_;
};

}  // namespace elm::test
