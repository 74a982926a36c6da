/*
 * Reads a tab-separated source table into rows that can be queried by column name. Load skips
 * blank and '#' lines, takes the first remaining line as the header, maps each header name to its
 * cell index, and checks the required columns. Each later line becomes a TsvRow that shares that
 * one column map and carries its "file:line" label. Text, Int and Hundredths look cells up through
 * the map, and every failure goes through Fail as a SourceError prefixed with that label.
 */
#include "tsv.h"

#include <charconv>
#include <fstream>
#include <sstream>

namespace elm::packer {

namespace {
// Empty cells are kept: "a\t\tb" gives three cells, a trailing tab adds an empty last cell, and a
// line with no tab gives one cell.
std::vector<std::string> Split(const std::string& line) {
    std::vector<std::string> cells;
    std::size_t start = 0;
    while (true) {
        const auto tab = line.find('\t', start);
        cells.push_back(line.substr(start, tab == std::string::npos ? std::string::npos : tab - start));
        if (tab == std::string::npos) break;
        start = tab + 1;
    }
    return cells;
}
}  // namespace

void TsvRow::Fail(const std::string& message) const { throw SourceError(where_ + ": " + message); }

const std::string& TsvRow::Text(const std::string& column) const {
    const auto it = columns_->find(column);
    // An index past this row's cells is reported as a missing column rather than read out of
    // range.
    if (it == columns_->end() || it->second >= cells_.size()) Fail("missing column '" + column + "'");
    return cells_[it->second];
}

int TsvRow::Int(const std::string& column, int lo, int hi) const {
    const std::string& text = Text(column);
    int value = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The end check rejects trailing text such as "12a". The empty check gives a clear message for
    // a blank cell.
    if (ec != std::errc() || end != text.data() + text.size() || text.empty())
        Fail(column + " '" + text + "' is not a whole number");
    if (value < lo || value > hi)
        Fail(column + " " + text + " is outside " + std::to_string(lo) + ".." + std::to_string(hi));
    return value;
}

// The whole part and up to two decimals are read separately, with the decimals right-padded:
// "37.5" gives 37 and 50, so 3750; "37" gives 3700; "37.012" fails.
int TsvRow::Hundredths(const std::string& column) const {
    const std::string& text = Text(column);
    const auto dot = text.find('.');
    const std::string whole = text.substr(0, dot);
    std::string frac = dot == std::string::npos ? "" : text.substr(dot + 1);
    if (frac.size() > 2 || whole.empty()) Fail(column + " '" + text + "' is not degrees with two decimals");
    while (frac.size() < 2) frac += '0';
    int w = 0, f = 0;
    const auto r1 = std::from_chars(whole.data(), whole.data() + whole.size(), w);
    const auto r2 = std::from_chars(frac.data(), frac.data() + frac.size(), f);
    // Both parts must be consumed completely, and a negative whole part is refused.
    if (r1.ec != std::errc() || r1.ptr != whole.data() + whole.size() || r2.ec != std::errc() ||
        r2.ptr != frac.data() + frac.size() || w < 0)
        Fail(column + " '" + text + "' is not degrees with two decimals");
    return w * 100 + f;
}

TsvTable TsvTable::Load(const std::filesystem::path& path, const std::vector<std::string>& required) {
    std::ifstream in(path);
    if (!in) throw SourceError(path.string() + ": cannot be opened");
    TsvTable t;
    t.name_ = path.filename().string();
    std::string line;
    int number = 0;
    bool header = false;
    auto columns = std::make_shared<TsvRow::Columns>();
    while (std::getline(in, line)) {
        ++number;
        // Dropping a trailing '\r' lets files with CRLF line endings parse the same way.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        // Skipped lines still advance number, so messages cite the real line in the file.
        if (line.empty() || line[0] == '#') continue;
        auto cells = Split(line);
        if (!header) {
            // If a header name appears twice, the later index wins.
            for (std::size_t i = 0; i < cells.size(); ++i) (*columns)[cells[i]] = i;
            for (const auto& col : required)
                if (!columns->count(col)) throw SourceError(t.name_ + ": header lacks column '" + col + "'");
            header = true;
            continue;
        }
        // Each data row must have exactly as many cells as the map has distinct column names.
        if (cells.size() != columns->size())
            throw SourceError(t.name_ + ":" + std::to_string(number) + ": expected " +
                              std::to_string(columns->size()) + " columns, found " +
                              std::to_string(cells.size()));
        t.rows_.emplace_back(t.name_ + ":" + std::to_string(number), columns, std::move(cells));
    }
    if (!header) throw SourceError(t.name_ + ": no header line");
    return t;
}

}  // namespace elm::packer
