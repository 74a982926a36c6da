#pragma once
// Names for the player and roster screens' tests: every library answers with a short text made
// from the id ("F12", "L7", ...), except the ids a test gives a text of its own.

#include <map>
#include <string>

#include "engine/league.h"
#include "team/player_names.h"

namespace elm::test {

struct TeamNamesFixture {
    std::map<int, std::string> first;
    std::map<int, std::string> last;
    std::map<int, std::string> injuries;

    PlayerNameBook Book(const League& league) const {
        PlayerNameBook book;
        auto table = [](const std::map<int, std::string>& own, std::string prefix) {
            return [own, prefix](int id) {
                const auto it = own.find(id);
                return it != own.end() ? it->second : prefix + std::to_string(id);
            };
        };
        book.first_name = table(first, "F");
        book.last_name = table(last, "L");
        book.injury_name = table(injuries, "Injury");
        book.state_name = [](int id) { return "State" + std::to_string(id); };
        book.major_name = [](int id) { return "Major" + std::to_string(id); };
        book.high_school_name = [](int id) { return "High" + std::to_string(id); };
        book.high_school_town = [](int id) { return "Town" + std::to_string(id); };
        for (int s = 0; s < league.num_schools(); ++s) {
            book.school_names.push_back("School " + std::to_string(s));
            book.school_abbrevs.push_back("S" + std::to_string(s));
        }
        for (int c = 0; c < 13; ++c) book.conference_abbrevs.push_back("C" + std::to_string(c));
        return book;
    }
};

}  // namespace elm::test
