#pragma once
// Replacing a file the player cares about (settings, a saved game, a name file): the data
// goes to a temporary file in the same folder and is renamed over the old one only when
// every byte was written, so a full disk or a crash never leaves a half-written save.

#include <cstdio>
#include <filesystem>

namespace elm {

class AtomicFile {
public:
    explicit AtomicFile(std::filesystem::path target);
    ~AtomicFile();  // discards the temporary file unless committed
    AtomicFile(const AtomicFile&) = delete;
    AtomicFile& operator=(const AtomicFile&) = delete;

    // Binary stream to write to; nullptr when the temporary file could not be created.
    std::FILE* file() const { return file_; }
    bool is_open() const { return file_ != nullptr; }

    // Closes the temporary file and, when `write_ok` and the close succeeded, renames it over
    // the target. Returns true when the target now holds the new data; otherwise the old
    // target is untouched and the temporary file is removed.
    bool Commit(bool write_ok);
    void Discard();

private:
    std::filesystem::path target_;
    std::filesystem::path temp_;
    std::FILE* file_ = nullptr;
};

}  // namespace elm
