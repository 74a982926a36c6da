/*
 * Each checked write makes its C stream call and, on EOF or a short write, goes through
 * ReportWriteFailure, which tells the sink only while the sticky disk_full_ flag is clear, so a
 * run of failures shows one message.
 */
#include "files/checked_output.h"

namespace elm {

void CheckedOutput::ReportWriteFailure() {
    if (disk_full_) return;
    sink_->Tell(kDiskFullMessage, kDiskFullCaption, PromptIcon::Error);
    disk_full_ = true;
}

bool CheckedOutput::PutCharChecked(int byte, std::FILE* file) {
    if (std::fputc(byte & 0xFF, file) == EOF) {
        ReportWriteFailure();
        return false;
    }
    return true;
}

bool CheckedOutput::PutBytesChecked(const void* data, std::size_t n, std::FILE* file) {
    // A zero-length write counts as success without calling fwrite.
    if (n > 0 && std::fwrite(data, 1, n, file) != n) {
        ReportWriteFailure();
        return false;
    }
    return true;
}

int CheckedOutput::PutStringChecked(const char* text, std::FILE* file) {
    const int r = std::fputs(text, file);
    if (r == EOF) ReportWriteFailure();
    return r;
}

bool CheckedOutput::FlushChecked(std::FILE* file) {
    if (std::fflush(file) == EOF) {
        ReportWriteFailure();
        return false;
    }
    return true;
}

}  // namespace elm
