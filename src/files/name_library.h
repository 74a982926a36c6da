#pragma once
// The seven name libraries (first names, last names, state names, injury names, fields of
// study, high-school names and high-school towns). People, recruits and high schools store
// integer string ids, which the screens and reports look up through the install folder's
// NameLibraries (files/name_libraries.h), the one place that loads the files.
//
// Each library is a string-table file of our own in the install folder:
//   16-byte tag "NamLibDataFile11", a PackedLong count, then per string, in rising id
//   order, the id as a PackedLong and the text as a PackedString.
// An id that the table does not hold reads as the empty text, as a missing string
// resource does. Texts are read through an 80-character buffer, so at most 79 characters
// come back (the callers that show high-school names and towns pass 200).

#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace elm {

class CheckedOutput;
class Draws;

inline constexpr const char* kNameLibraryTag = "NamLibDataFile11";

// File names of the libraries in the install folder.
inline constexpr const char* kFirstNamesLibrary = "FNames.str";
inline constexpr const char* kLastNamesLibrary = "LNames.str";
inline constexpr const char* kStateNamesLibrary = "SNames.str";
inline constexpr const char* kInjuryNamesLibrary = "INames.str";
inline constexpr const char* kMajorNamesLibrary = "MNames.str";
inline constexpr const char* kHighSchoolTownsLibrary = "HCNames.str";
inline constexpr const char* kHighSchoolNamesLibrary = "HSNames.str";

// String ids that hold the sizes of the name groups.
inline constexpr int kFirstNameCountIds[4] = {999, 1999, 2999, 3999};
inline constexpr int kLastNameCountIds[2] = {999, 9999};
// State names: ids 1-51 the names (1-50 offered as home states), 52-102 the short forms.
inline constexpr int kStateShortNameOffset = 51;
// The string id of a 1-based state's short form (its postal code).
constexpr int StateShortNameId(int state) { return state + kStateShortNameOffset; }

inline constexpr int kLibraryReadBuffer = 80;
// High-school names and towns are read through a wider buffer where whole names are shown.
inline constexpr int kWideLibraryReadBuffer = 200;

// A loaded library.
class NameLibrary {
public:
    // Throws FatalError ("Check to ensure there is adequate hard disk space available.",
    // caption "Unable to Load Library", naming `path` as its file) when the file is missing or is
    // not a name library.
    static NameLibrary Load(const std::filesystem::path& path);

    // The text of string `id`, cut to buffer - 1 characters; empty when the id is absent.
    std::string String(int id, int buffer = kLibraryReadBuffer) const;
    bool Has(int id) const { return strings_.count(id) != 0; }
    std::size_t size() const { return strings_.size(); }
    const std::map<int, std::string>& strings() const { return strings_; }

private:
    std::map<int, std::string> strings_;
};

// Loads the library at `path`, reads one string and frees it again.
std::string LoadLibraryString(const std::filesystem::path& path, int id, int buffer = kLibraryReadBuffer);

// Writes a library file (the packer uses it). Returns false when the file could not be
// written completely; the old file is then left as it was.
bool WriteNameLibrary(CheckedOutput& output, const std::filesystem::path& path,
                      const std::map<int, std::string>& strings);

// The sizes of the four first-name groups and the two last-name groups, read once at
// start-up from their count strings (a decimal number; a text that is not one counts 0).
struct NameCounts {
    int first[4] = {0, 0, 0, 0};  // F1..F4: ids 1..F1, 1001..1000+F2, 2001.., 3001..
    int last[2] = {0, 0};         // L1, L2: ids 1..L1, 1001..1000+L2
};
// From loaded libraries; files/name_libraries.h reads them from the install folder.
NameCounts ReadNameCounts(const NameLibrary& first_names, const NameLibrary& last_names);

// Random name ids. `kind` is the player's position code (10 kicker, 17 the syndicate
// coordinator, 1 other staff); `year` the league year (staff pass 2000).
int RandomLastNameId(Draws& draws, const NameCounts& counts);
int RandomFirstNameId(Draws& draws, const NameCounts& counts, int kind, int year);
// A partner's first name: flag 1 draws from the men's groups, 0 from the women's group.
// Callers pass 1 when the person's own first-name id is above 3000.
int RandomNameIdInGroup(Draws& draws, const NameCounts& counts, int flag);

}  // namespace elm
