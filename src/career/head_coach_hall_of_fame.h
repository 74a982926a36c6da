#pragma once
// The Head Coach Hall of Fame: the user's best single seasons and careers kept in the settings
// file across games, best first, and the request to erase them all.

#include <array>
#include <string>
#include <vector>

#include "files/settings_file.h"

namespace elm {

inline constexpr const char* kEraseGMRecordsText =
    "Erasing the general manager records is a permanent action. "
    "Are you sure you want to erase these records?";
inline constexpr const char* kEraseGMRecordsCaption = "Erase GM Records";

struct CoachHallRow {
    static constexpr int kSeasonIcon = 71;
    static constexpr int kCareerIcon = 72;
    int entry = 0;  // 0..7 single seasons, 8..15 careers
    std::string name;
    std::string team;
    std::string rating;
    std::string season;
    std::string record;  // wins "-" losses
    std::string date;
};

class HeadCoachHallOfFame {
public:
    static constexpr int kSeasonEntries = 8;  // entries 0..7; 8..15 are careers

    // The entries of one list with a score above 0, highest score first, the lower entry on a tie.
    static std::vector<int> SeasonOrder(const Settings& settings);
    static std::vector<int> CareerOrder(const Settings& settings);
    static std::vector<CoachHallRow> SeasonRows(const Settings& settings);
    static std::vector<CoachHallRow> CareerRows(const Settings& settings);

    // What the opener does after the erase was confirmed: every number 0, every text empty.
    static void EraseAll(Settings& settings);
};

}  // namespace elm
