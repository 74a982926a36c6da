/*
 * Builds the PlayerNameBook. Its seven name lookups come from NameLibraries readers, and the
 * school, abbreviation and conference lists are moved in from the caller. The book's index lookups
 * give empty text when the index is out of range.
 */
#include "team/player_names.h"

#include <array>

#include "engine/position_names.h"

namespace elm {

namespace {

// Bounds-checked read: a negative or too-large i gives the empty string, so School(-1) or
// School(size) return "" instead of reading past the vector.
std::string At(const std::vector<std::string>& names, int i) {
    return i >= 0 && static_cast<std::size_t>(i) < names.size() ? names[static_cast<std::size_t>(i)]
                                                                : std::string();
}

}  // namespace

std::string PlayerNameBook::School(int school) const { return At(school_names, school); }
std::string PlayerNameBook::Abbrev(int school) const { return At(school_abbrevs, school); }
std::string PlayerNameBook::Conference(int conference) const { return At(conference_abbrevs, conference); }

// The three vectors are taken by value and moved into the book, so a caller passing them with
// std::move hands its lists over without a copy.
PlayerNameBook LoadPlayerNameBook(const NameLibraries& libraries, std::vector<std::string> school_names,
                                  std::vector<std::string> school_abbrevs,
                                  std::vector<std::string> conference_abbrevs) {
    PlayerNameBook book;
    book.injury_name = libraries.Reader(NameLibraryKind::InjuryNames);
    book.first_name = libraries.Reader(NameLibraryKind::FirstNames);
    book.last_name = libraries.Reader(NameLibraryKind::LastNames);
    book.state_name = libraries.Reader(NameLibraryKind::StateNames);
    book.major_name = libraries.Reader(NameLibraryKind::MajorNames);
    // High-school names and towns are read through the wider buffer.
    book.high_school_name = libraries.Reader(NameLibraryKind::HighSchoolNames, kWideLibraryReadBuffer);
    book.high_school_town = libraries.Reader(NameLibraryKind::HighSchoolTowns, kWideLibraryReadBuffer);
    book.school_names = std::move(school_names);
    book.school_abbrevs = std::move(school_abbrevs);
    book.conference_abbrevs = std::move(conference_abbrevs);
    return book;
}

std::string_view PositionLabel(int position) { return PositionAbbreviation(position); }

}  // namespace elm
