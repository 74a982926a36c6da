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

// One printed row built cell by cell on the same fixed columns, with at least one blank between
// two cells. A name longer than its column less one is cut to leave the blank; a figure is never
// cut: one that fills or overruns its column is followed by a blank and pushes the cells after
// it along until one of them has the room to come back to its column. A name the reader needs
// whole (a school's, a player's) goes in as `Whole`, which is never cut either. An empty cell
// adds nothing unless `pad_empty` is set, when it takes its column's blanks.
class ReportRow {
public:
    ReportRow& Name(std::string_view text, std::size_t width, bool pad_empty = false) {
        if (width > 0 && text.size() >= width) text = text.substr(0, width - 1);
        return Put(text, width, pad_empty);
    }
    ReportRow& Figure(std::string_view text, std::size_t width, bool pad_empty = false) {
        return Put(text, width, pad_empty);
    }
    ReportRow& Whole(std::string_view text, std::size_t width, bool pad_empty = false) {
        return Put(text, width, pad_empty);
    }
    const std::string& text() const { return line_; }

private:
    ReportRow& Put(std::string_view text, std::size_t width, bool pad_empty) {
        if (text.empty() && !pad_empty) return *this;
        if (blank_owed_) line_ += ' ';
        column_end_ += width;
        line_ += text;
        blank_owed_ = line_.size() >= column_end_;
        if (!blank_owed_) line_.resize(column_end_, ' ');
        return *this;
    }
    std::string line_;
    std::size_t column_end_ = 0;
    bool blank_owed_ = false;  // the last cell reached its column's end: a blank before the next
};

// A report line as the printer takes it: ended by CR LF.
inline std::string ReportLine(std::string text) { return text + "\r\n"; }

}  // namespace elm
