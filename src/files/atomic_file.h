#pragma once
// Replacing a file the player cares about (settings, a saved game, a name file): the data
// goes to a temporary file in the same folder and is renamed over the old one only when
// every byte was written, so a full disk or a crash never leaves a half-written save.

#include <cstdio>
#include <filesystem>
#include <initializer_list>
#include <vector>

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
    // target is untouched and the temporary file is removed. The data reaches the disk before
    // the rename unless the caller syncs it later itself (SyncWrittenFiles).
    enum class Sync { Now, Later };
    bool Commit(bool write_ok, Sync sync = Sync::Now);
    void Discard();

    // Replaces the targets of files that belong together (a saved game and its record book)
    // as one. Every file's data is sent to the disk before any is waited for, so the disk
    // writes them in one go instead of one sync after another; and no target is replaced
    // unless every file was written (`write_ok`), closed and synced. Returns true when every
    // target now holds its new data. Otherwise every temporary file is removed and the old
    // targets are untouched, unless a rename itself failed after all were on the disk.
    struct Pending {
        AtomicFile& file;
        bool write_ok;
    };
    static bool CommitTogether(std::initializer_list<Pending> files);

private:
    bool StartWriting();
    bool Close(Sync sync);
    bool Rename();

    std::filesystem::path target_;
    std::filesystem::path temp_;
    std::FILE* file_ = nullptr;
};

// Makes files committed with Sync::Later durable: each file's data, then each folder's
// entries once. False when any of them could not be synced.
bool SyncWrittenFiles(const std::vector<std::filesystem::path>& files);

// True when `name` is a temporary file an AtomicFile makes for one of the universe folder's
// files: "." + an eight-digit key and a three-letter extension, or "zebrun." and a three-letter
// extension, then "." and six letters or digits (".00000001.fga.Ab3xYz").
bool IsOurTemporaryName(const std::string& name);

// Removes the temporary files a program killed in the middle of a write left in `folder`.
// Only names IsOurTemporaryName accepts are touched, and only when no writer holds them: a
// writer keeps its temporary file locked until it is renamed, so another running copy of the
// game never loses a save in progress. Returns how many were removed.
int RemoveStaleTemporaries(const std::filesystem::path& folder);

}  // namespace elm
