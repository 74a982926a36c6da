#pragma once
// The record book's pages and the season history as tab-separated text, for elmsworth-cli's
// `show KEY records ...` and `show KEY history ...`.

#include <optional>
#include <string>
#include <string_view>

#include "engine/league.h"
#include "records/record_book_page.h"

namespace elm {

// "career", "season", "game", "team-season" or "team-game".
std::optional<RecordTable> RecordTableNamed(std::string_view name);

// The column headings, then the rows the page lists for the record-book `scope` (0 to 138) and
// `category` (from 0 in table order; -1 "All Records"), one line each, cells joined by tabs.
std::string RecordRowsText(const RecordBook& book, RecordTable table, int scope, int category,
                           const RecordBookNames& names);

// The named fields of history entry `entry` ("field", "value" lines; the standings rows, the
// post-season games that were played and the per-school blocks of the league's schools as
// tables under their own headings). nullopt when the league has no such entry.
std::optional<std::string> SeasonHistoryText(League& league, int entry);

}  // namespace elm
