/*
 * Lays report text out on a PrintDevice. The constructor turns the device width into a line length
 * in characters. PrintWrapped splits long text into PrintLine calls, and PrintLine breaks the page
 * when needed, expands the line and draws it. The PrintPosition and PrintState are held by
 * reference, so the caller sees y, the page count and continue_printing change. A failed page
 * start or header clears continue_printing and returns -1 up through every caller.
 */
#include "shell/text_printer.h"

#include <algorithm>

namespace elm {
namespace {

// Report columns: the first tab of a line goes to column 18, each further one 7 on, and from
// the ninth tab on the last stop is used again.
constexpr int kFirstTabStop = 18;
constexpr int kTabStep = 7;
constexpr int kTabStops = 9;

// Tab 0 stops at 18, tab 1 at 25, and tab 8 and every later one at 18 + 7 * 8 = 74.
int TabStop(int tab_index) { return kFirstTabStop + kTabStep * std::min(tab_index, kTabStops - 1); }

bool Printable(char c) { return c >= 0x20 && c <= 0x7E; }

}  // namespace

CTextPrinter::CTextPrinter(PrintDevice& device, PrintPosition& position, PrintState& state)
    : device_(device), position_(position), state_(state) {
    // At least 1, so a device that reports a zero width cannot divide by zero.
    const int avg = std::max(1, device_.AverageCharWidth());
    const int per_line = device_.HorizontalResolution() / avg;
    // For example, resolution 1000 and width 10 give 100 characters, kept as 98. Fewer than 12
    // fall back to 10.
    chars_per_line_ = per_line < 12 ? 10 : per_line - 2;
}

int CTextPrinter::PageHeight() const { return device_.VerticalResolution(); }

int CTextPrinter::LineHeight() const { return device_.TextHeight("W"); }

std::string CTextPrinter::ExpandLine(std::string_view text) {
    std::string out;
    out.reserve(text.size() + 16);
    int tabs = 0;
    for (const char c : text) {
        if (c == '\t') {
            const int stop = TabStop(tabs++);
            // Text already at or past the stop gets one blank instead of padding. If the first tab
            // comes at size 20, stop 18 is passed, so size becomes 21. At size 5 the line is
            // padded to 18.
            if (static_cast<int>(out.size()) >= stop) {
                out.push_back(' ');
            } else {
                out.resize(static_cast<std::size_t>(stop), ' ');
            }
        } else {
            // Each character stays one column wide, so the tab stops line up in every report line.
            out.push_back(Printable(c) ? c : ' ');
        }
    }
    return out;
}

int CTextPrinter::PrintLine(std::string_view text) {
    // A new page starts when the next line's top lies within one line height of the page bottom.
    // The old page is ended before the count goes up.
    if (position_.y >= PageHeight() - LineHeight()) {
        device_.EndPage();
        ++state_.pages;
        position_.y = 0;
        // The header itself resets y and moves it below the name.
        if (!device_.StartPage() || PrintPageHeader() < 0) {
            state_.continue_printing = 0;
            return -1;
        }
    }
    const std::string line = ExpandLine(text);
    device_.DrawText(position_.x, position_.y, line);
    // Advances by the height of the line actually drawn, not by LineHeight.
    position_.y += device_.TextHeight(line);
    return 1;
}

int CTextPrinter::PrintWrapped(std::string_view text) {
    const auto limit = static_cast<std::size_t>(chars_per_line_);
    if (text.size() <= limit) return PrintLine(text);
    while (!text.empty()) {
        if (text.size() <= limit) return PrintLine(text);
        // A blank right after the limit still lets the piece end exactly at the limit.
        const std::size_t blank = text.substr(0, limit + 1).rfind(' ');
        const bool at_blank = blank != std::string_view::npos;
        const std::size_t cut = at_blank ? blank : limit;
        // The first line that fails stops the rest.
        if (PrintLine(text.substr(0, cut)) < 0) return -1;
        text.remove_prefix(at_blank ? cut + 1 : cut);
    }
    return 1;
}

int CTextPrinter::PrintPageHeader() {
    position_.y = 0;
    // Drawn at the page's top left whatever position_.x holds.
    if (!device_.DrawText(0, 0, kPrintHeaderName)) {
        state_.continue_printing = 0;
        return -1;
    }
    // Two header heights leave one empty line under the name.
    position_.y += 2 * device_.TextHeight(kPrintHeaderName);
    return 1;
}

}  // namespace elm
