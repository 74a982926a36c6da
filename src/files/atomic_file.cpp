#include "files/atomic_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <system_error>

namespace elm {
namespace fs = std::filesystem;

AtomicFile::AtomicFile(fs::path target) : target_(std::move(target)) {
    std::string pattern = (target_.parent_path() / ("." + target_.filename().string() + ".XXXXXX")).string();
    const int fd = mkstemp(pattern.data());
    if (fd < 0) return;
    temp_ = pattern;
    file_ = fdopen(fd, "wb");
    if (!file_) {
        close(fd);
        std::error_code ec;
        fs::remove(temp_, ec);
        temp_.clear();
    }
}

AtomicFile::~AtomicFile() { Discard(); }

void AtomicFile::Discard() {
    if (file_) {
        std::fclose(file_);
        file_ = nullptr;
    }
    if (!temp_.empty()) {
        std::error_code ec;
        fs::remove(temp_, ec);
        temp_.clear();
    }
}

bool AtomicFile::Commit(bool write_ok) {
    if (!file_) return false;
    bool ok = write_ok && std::fflush(file_) == 0 && fsync(fileno(file_)) == 0;
    ok = (std::fclose(file_) == 0) && ok;
    file_ = nullptr;
    if (!ok) {
        Discard();
        return false;
    }
    // mkstemp creates the file 0600; a game file is an ordinary user file.
    chmod(temp_.c_str(), 0644);
    std::error_code ec;
    fs::rename(temp_, target_, ec);
    if (ec) {
        Discard();
        return false;
    }
    temp_.clear();
    return true;
}

}  // namespace elm
