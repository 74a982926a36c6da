#pragma once
// Checked file output: every write of the game's files goes through one of these, so a full
// disk is reported once, not at every byte that did not reach the disk.

#include <cstddef>
#include <cstdio>

#include "platform/prompt.h"

namespace elm {

inline constexpr const char* kDiskFullMessage =
    "Your hard disk is full. Saved data will not be readable. Please make room on the disk "
    "before trying to save again";
inline constexpr const char* kDiskFullCaption = "Disk Full";

class CheckedOutput {
public:
    explicit CheckedOutput(Prompt& prompt) : prompt_(&prompt) {}

    // Each returns false when the write failed. The first failure through this object since it
    // was made or since BeginSave shows the "Disk Full" message and sets the sticky flag; later
    // failures show nothing.
    bool PutCharChecked(int byte, std::FILE* file);
    bool PutBytesChecked(const void* data, std::size_t n, std::FILE* file);
    int PutStringChecked(const char* text, std::FILE* file);
    bool FlushChecked(std::FILE* file);
    bool disk_full() const { return disk_full_; }
    // A new save (or any change of the saved games) reports its own full disk: one output kept
    // for a whole session says every save that fails, each once.
    void BeginSave() { disk_full_ = false; }
    // A write that failed through another output, said through this one (as its own first
    // failure would be): a write made under a lock says its full disk once the lock is let go.
    void ReportWriteFailure();

private:
    Prompt* prompt_;
    bool disk_full_ = false;
};

}  // namespace elm
