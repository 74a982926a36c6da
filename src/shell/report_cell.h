#pragma once
// Printed reports line their columns up by cutting or padding every cell to a fixed width of
// characters; an empty cell adds nothing, so a row with a missing value closes up.

#include <string>
#include <string_view>

namespace elm {

inline std::string ReportCell(std::string_view text, std::size_t width) {
    if (text.empty()) return {};
    std::string cell(text.substr(0, width));
    cell.resize(width, ' ');
    return cell;
}

// A report line as the printer takes it: ended by CR LF.
inline std::string ReportLine(std::string text) { return text + "\r\n"; }

}  // namespace elm
