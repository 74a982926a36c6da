#pragma once
// The tab-separated tables the league views print, split into rows of cells.

#include <sstream>
#include <string>
#include <vector>

namespace elm::test {

// One row per line of `text`, one cell per tab-separated field.
inline std::vector<std::vector<std::string>> TabRows(const std::string& text) {
    std::vector<std::vector<std::string>> rows;
    std::istringstream in(text);
    std::string line;
    while (std::getline(in, line)) {
        rows.emplace_back();
        std::istringstream cells(line);
        std::string cell;
        while (std::getline(cells, cell, '\t')) rows.back().push_back(cell);
    }
    return rows;
}

}  // namespace elm::test
