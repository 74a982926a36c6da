/*
 * Draws "Name: NN%" on one standard-error line, rewriting it in place with a carriage return.
 */
#include "platform/progress.h"

#include <unistd.h>

#include <cstdio>

namespace elm {

TerminalProgress::TerminalProgress() : tty_(isatty(STDERR_FILENO) != 0) {}

void TerminalProgress::Begin(std::string_view name) {
    name_ = std::string(name);
    shown_ = -1;
    Set(0);
}

void TerminalProgress::Set(int position) {
    if (!tty_) return;
    // Positions run 0..1000, so 425 shows 42%; redrawing only on a new percent keeps tight loops
    // quiet.
    const int percent = position / 10;
    if (percent == shown_) return;
    shown_ = percent;
    std::fprintf(stderr, "\r%s: %3d%%", name_.c_str(), percent);
    std::fflush(stderr);
}

void TerminalProgress::End() {
    if (tty_ && shown_ >= 0) std::fprintf(stderr, "\n");
    shown_ = -1;
}

}  // namespace elm
