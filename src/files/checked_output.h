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
    // A full disk is told through `sink`: the player's prompt, or messages kept under a lock.
    explicit CheckedOutput(MessageSink& sink) : sink_(&sink) {}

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
    MessageSink* sink_;
    bool disk_full_ = false;
};

// The output of work under a lock other programs wait for: its full disk is kept with the work's
// other messages, said once the lock is let go. Work under such a lock takes one of these (and
// the KeptMessages it keeps to), never an output over the player's prompt.
class KeptOutput final : public CheckedOutput {
public:
    explicit KeptOutput(KeptMessages& kept) : CheckedOutput(kept), kept_(&kept) {}
    KeptMessages& kept() const { return *kept_; }

private:
    KeptMessages* kept_;
};

// Runs `work`, which takes a lock other programs wait for and writes through the KeptOutput it is
// handed, and says a full disk of its writes through `output` once it returned, its lock let go:
// no other program waits for the lock while the player reads it. Returns what `work` returns.
template <typename Work>
auto WithFullDiskSaidAfter(CheckedOutput& output, Work work) {
    KeptMessages kept;
    KeptOutput under_lock(kept);
    auto result = work(under_lock);
    if (under_lock.disk_full()) output.ReportWriteFailure();
    return result;
}

}  // namespace elm
