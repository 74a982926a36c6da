#pragma once
// The names the honours screens show: every school of the open game (regular and elite, from
// the week's school-name table), the conferences, cities, states and bowls, and the people's
// names read from the name libraries. The screens and elmsworth-cli fill one; the rules only
// read it, so a missing name shows as an empty text rather than stopping anything.

#include <algorithm>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "engine/league.h"
#include "files/startup_loader.h"

namespace elm {

struct HonoursNames {
    std::vector<std::string> schools;  // every school, by school index
    std::vector<std::string> school_abbrevs;
    std::vector<std::string> conferences;  // conference-name order
    std::vector<std::string> conference_abbrevs;
    std::vector<std::string> bowls;              // bowl k (1-based) at k - 1
    std::vector<std::string> cities;             // city k (1-based) at k - 1
    std::function<std::string(int)> first_name;  // FNames id
    std::function<std::string(int)> last_name;   // LNames id
    std::function<std::string(int)> state_name;  // SNames id
    std::string coach_name;                      // the user's: first name, a blank, last name

    std::string School(int school) const { return At(schools, school); }
    std::string SchoolAbbrev(int school) const { return At(school_abbrevs, school); }
    std::string Conference(int name_index) const { return At(conferences, name_index); }
    std::string ConferenceAbbrev(int name_index) const { return At(conference_abbrevs, name_index); }
    std::string Bowl(int bowl) const { return At(bowls, bowl - 1); }
    std::string City(int city) const { return At(cities, city - 1); }
    std::string First(int id) const { return first_name ? first_name(id) : std::string(); }
    std::string Last(int id) const { return last_name ? last_name(id) : std::string(); }
    // A 1-based state's full name, and its short form (the postal code).
    std::string State(int state) const { return state_name ? state_name(state) : std::string(); }
    std::string StateShort(int state) const {
        return state_name ? state_name(StateShortNameId(state)) : std::string();
    }

private:
    static std::string At(const std::vector<std::string>& names, int i) {
        return i >= 0 && i < static_cast<int>(names.size()) ? names[static_cast<std::size_t>(i)]
                                                            : std::string();
    }
};

// A printed report's cell: cut to `width` and padded with blanks to it; an empty cell adds
// nothing, so a line whose last cells are empty ends early.
inline std::string PrintCell(const std::string& text, std::size_t width) {
    if (text.empty()) return {};
    std::string cell = text.substr(0, std::min(text.size(), width));
    cell.resize(width, ' ');
    return cell;
}

// Which name libraries a screen reads.
enum HonoursLibraries : int { kNoLibraries = 0, kPeopleNames = 1, kStateNames = 2 };

// The names of the open game: its school-name table (elite schools named after their cities),
// the universe's conference, bowl and city names, the user's coach name, and the libraries
// asked for, loaded here (a library that cannot be loaded is the fatal "Unable to Load
// Library" error, as on the screens).
HonoursNames MakeHonoursNames(const League& league, const UniverseNames& universe,
                              const NameLibraries& name_libraries, int libraries);

}  // namespace elm
