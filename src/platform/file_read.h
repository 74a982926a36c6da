#pragma once
// Reading a whole file with checked calls. The standard streams either throw from deep inside
// a read (a directory opens but cannot be read) or quietly return what they had; a game file
// that cannot be read must instead give that file's own message, so every reader of a game
// file comes through here and is told which of the three things happened.

#include <cstdint>
#include <filesystem>
#include <vector>

namespace elm {

enum class FileReadStatus {
    Ok,
    Missing,     // nothing at that path
    Unreadable,  // something is there but it is not a file we can read (a directory, an I/O error)
};

struct FileContents {
    FileReadStatus status = FileReadStatus::Missing;
    std::vector<uint8_t> bytes;
    bool ok() const { return status == FileReadStatus::Ok; }
};

// Only regular files are read; anything else at the path (a directory, a pipe, a device) is
// Unreadable, so a reader can never block or read without end.
FileContents ReadWholeFile(const std::filesystem::path& path);

}  // namespace elm
