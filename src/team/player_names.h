#pragma once
// The names the player and roster screens show: the seven name libraries and the schools' and
// conferences' names of the open game.

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "files/name_libraries.h"

namespace elm {

using NameLookup = std::function<std::string(int)>;

struct PlayerNameBook {
    // By the libraries' own string ids.
    NameLookup first_name;
    NameLookup last_name;
    NameLookup state_name;  // 1..51 the names, 52..102 the short forms
    NameLookup injury_name;
    NameLookup major_name;                        // majors and course names
    NameLookup high_school_name;                  // by 1-based high school
    NameLookup high_school_town;                  // by 1-based high school
    std::vector<std::string> school_names;        // regular and elite schools, by school index
    std::vector<std::string> school_abbrevs;      // by school index
    std::vector<std::string> conference_abbrevs;  // by conference name index 0..12

    std::string School(int school) const;
    std::string Abbrev(int school) const;
    std::string Conference(int conference) const;
    // Every lookup is safe to call; an unset one gives the empty text.
    static std::string Look(const NameLookup& lookup, int id) { return lookup ? lookup(id) : std::string(); }
};

// Reads through the seven libraries, loading any not loaded yet. A library that cannot be loaded
// throws the game's "Unable to Load Library" FatalError, which ends the program.
PlayerNameBook LoadPlayerNameBook(const NameLibraries& libraries, std::vector<std::string> school_names,
                                  std::vector<std::string> school_abbrevs,
                                  std::vector<std::string> conference_abbrevs);

// "QB" .. "S" for PositionCode 1..16; "" for anything else.
std::string_view PositionLabel(int position);

}  // namespace elm
