#include "platform/file_read.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

namespace elm {

namespace {

// Closes the descriptor on every way out.
class Descriptor {
public:
    explicit Descriptor(int fd) : fd_(fd) {}
    ~Descriptor() {
        if (fd_ >= 0) close(fd_);
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    int get() const { return fd_; }

private:
    int fd_;
};

}  // namespace

FileContents ReadWholeFile(const std::filesystem::path& path) {
    FileContents result;
    // Non-blocking, so that a pipe left at the path cannot hang the open.
    const Descriptor fd(open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK));
    if (fd.get() < 0) {
        result.status =
            (errno == ENOENT || errno == ENOTDIR) ? FileReadStatus::Missing : FileReadStatus::Unreadable;
        return result;
    }
    result.status = FileReadStatus::Unreadable;
    struct stat info {};
    if (fstat(fd.get(), &info) != 0 || !S_ISREG(info.st_mode)) return result;
    // The whole file in one read straight into its buffer; a file that grows meanwhile is
    // followed to its end.
    auto read_some = [&](uint8_t* to, std::size_t room) -> ssize_t {
        for (;;) {
            const ssize_t n = read(fd.get(), to, room);
            if (n >= 0 || errno != EINTR) return n;
        }
    };
    std::size_t filled = 0;
    result.bytes.resize(info.st_size > 0 ? static_cast<std::size_t>(info.st_size) : 0);
    while (filled < result.bytes.size()) {
        const ssize_t n = read_some(result.bytes.data() + filled, result.bytes.size() - filled);
        if (n < 0) {
            result.bytes.clear();
            return result;
        }
        if (n == 0) break;
        filled += static_cast<std::size_t>(n);
    }
    result.bytes.resize(filled);
    for (;;) {
        uint8_t more[65536];
        const ssize_t n = read_some(more, sizeof more);
        if (n < 0) {
            result.bytes.clear();
            return result;
        }
        if (n == 0) break;
        result.bytes.insert(result.bytes.end(), more, more + n);
    }
    result.status = FileReadStatus::Ok;
    return result;
}

}  // namespace elm
