#include "files/atomic_file.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <system_error>

namespace elm {
namespace fs = std::filesystem;

AtomicFile::AtomicFile(fs::path target) : target_(std::move(target)) {
    std::string pattern = (target_.parent_path() / ("." + target_.filename().string() + ".XXXXXX")).string();
    const int fd = mkstemp(pattern.data());
    if (fd < 0) return;
    temp_ = pattern;
    // Held until the file is closed: it tells RemoveStaleTemporaries the file is in use.
    flock(fd, LOCK_EX | LOCK_NB);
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

// Sends the data on its way to the disk without waiting for it.
bool AtomicFile::StartWriting() {
    if (!file_ || std::fflush(file_) != 0) return false;
    // Only a head start for the fsync in Close, which reports any failure.
    sync_file_range(fileno(file_), 0, 0, SYNC_FILE_RANGE_WRITE);
    return true;
}

bool AtomicFile::Close(Sync sync) {
    if (!file_) return false;
    bool ok = std::fflush(file_) == 0 && (sync == Sync::Later || fsync(fileno(file_)) == 0);
    ok = (std::fclose(file_) == 0) && ok;
    file_ = nullptr;
    return ok;
}

bool AtomicFile::Rename() {
    // mkstemp creates the file 0600; a game file is an ordinary user file.
    chmod(temp_.c_str(), 0644);
    std::error_code ec;
    fs::rename(temp_, target_, ec);
    if (ec) return false;
    temp_.clear();
    return true;
}

bool AtomicFile::Commit(bool write_ok, Sync sync) {
    const bool ok = write_ok && Close(sync) && Rename();
    Discard();
    return ok;
}

bool AtomicFile::CommitTogether(std::initializer_list<Pending> files) {
    bool ok = true;
    for (const Pending& p : files) ok = ok && p.write_ok && p.file.StartWriting();
    for (const Pending& p : files) ok = ok && p.file.Close(Sync::Now);
    for (const Pending& p : files) ok = ok && p.file.Rename();
    // Whatever was not renamed goes.
    for (const Pending& p : files) p.file.Discard();
    return ok;
}

namespace {

bool SyncPath(const fs::path& path, int flags) {
    const int fd = open(path.c_str(), flags | O_CLOEXEC);
    if (fd < 0) return false;
    const bool ok = fsync(fd) == 0;
    close(fd);
    return ok;
}

}  // namespace

bool SyncWrittenFiles(const std::vector<fs::path>& files) {
    bool ok = true;
    std::vector<fs::path> folders;
    for (const fs::path& file : files) {
        ok = SyncPath(file, O_RDONLY) && ok;
        fs::path folder = file.parent_path();
        if (folder.empty()) folder = ".";
        if (std::find(folders.begin(), folders.end(), folder) == folders.end()) folders.push_back(folder);
    }
    for (const fs::path& folder : folders) ok = SyncPath(folder, O_RDONLY | O_DIRECTORY) && ok;
    return ok;
}

namespace {

bool AllOf(const std::string& text, std::size_t from, std::size_t n, int (*is)(int)) {
    if (text.size() < from + n) return false;
    for (std::size_t i = from; i < from + n; ++i)
        if (!is(static_cast<unsigned char>(text[i]))) return false;
    return true;
}

int IsLowerLetter(int c) { return c >= 'a' && c <= 'z'; }
int IsDigit(int c) { return c >= '0' && c <= '9'; }
int IsLetterOrDigit(int c) { return IsLowerLetter(c) || (c >= 'A' && c <= 'Z') || IsDigit(c); }

}  // namespace

bool IsOurTemporaryName(const std::string& name) {
    // "." stem "." ext3 "." XXXXXX, where the stem is eight digits or "zebrun".
    std::size_t at = 0;
    if (name.size() < 1 || name[at++] != '.') return false;
    if (AllOf(name, at, 8, IsDigit))
        at += 8;
    else if (name.compare(at, 6, "zebrun") == 0)
        at += 6;
    else
        return false;
    if (name.size() != at + 1 + 3 + 1 + 6) return false;
    return name[at] == '.' && AllOf(name, at + 1, 3, IsLowerLetter) && name[at + 4] == '.' &&
           AllOf(name, at + 5, 6, IsLetterOrDigit);
}

int RemoveStaleTemporaries(const fs::path& folder) {
    int removed = 0;
    std::error_code ec;
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        const fs::path path = it->path();
        if (!IsOurTemporaryName(path.filename().string())) continue;
        std::error_code type_ec;
        if (!it->is_regular_file(type_ec) || it->is_symlink(type_ec)) continue;
        const int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK);
        if (fd < 0) continue;
        // A lock we cannot take belongs to a writer that is still running.
        if (flock(fd, LOCK_EX | LOCK_NB) == 0) {
            std::error_code remove_ec;
            if (fs::remove(path, remove_ec)) ++removed;
        }
        close(fd);
    }
    return removed;
}

}  // namespace elm
