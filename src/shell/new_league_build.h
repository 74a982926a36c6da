#pragma once
// Game / New Game without its dialog: builds a complete league from the player's choices, the
// new-league files and random draws: header, conferences, schools, coaches and staff, high
// schools and their recruits, college players, schedules and every empty history table, then
// the computer's team steps for every school. The result is open, unnamed and holds only the
// welcome e-mail.

#include <array>
#include <string>
#include <vector>

#include "engine/league_engine.h"
#include "engine/new_league_names.h"
#include "files/game_options.h"
#include "platform/progress.h"

namespace elm {

inline constexpr int kNewLeagueScouts = 1100;
inline constexpr int kNewLeagueCoordinators = 150;
inline constexpr int kNewLeaguePlayers = 10412;
inline constexpr int kUnattachedHeadCoaches = 8;
inline constexpr int kNewLeagueYear = 2004;
inline constexpr int kNewLeaguePriceLevel = 20;
inline constexpr const char* kBeginningNewGame = "Beginning New Game";

// What the Begin New Game screen hands over.
struct NewGameChoices {
    std::string first_name;
    std::string last_name;
    // Option words 6 to 15 are the player's choices; the others are the settings' own.
    GameOptions options;
    int elite_slot = 0;  // 0..7: the user's school among the elite eight, when he coaches there
};

// The new-league files, read: the conferences, the regular schools with their head coaches'
// style values, the high schools' locations (latitude, longitude) and the first schedule
// (20 weeks per school, elite schools included, weeks 16 to 20 open).
struct NewLeagueFiles {
    std::array<ConferenceRecord, kConferences> conferences{};
    std::vector<SchoolRecord> schools;
    std::vector<HeadCoachRecord> coaches;
    std::vector<std::array<int32_t, 2>> high_school_locations;
    std::vector<ScheduleEntry> schedule;
};

// Builds into the engine's league, which is replaced whole. `fixed` are the tables read at
// start-up; the league keeps its own copy (the cities' economy values are drawn per game).
void BuildNewLeague(const NewGameChoices& choices, const NewLeagueFiles& files, const FixedTables& fixed,
                    CLeagueEngine& engine, NameSource& names, Progress& progress);

// "First Last", or only the last name when the first is empty.
std::string CoachFullName(const std::string& first, const std::string& last);

// The 1-based partner of elite school k (1..8) in the rivalries 1/7, 2/6, 3/5, 4/8.
int EliteRival(int k);

// Ticket index from a market value v and the price level h; `slope` is 7.5 for the seats and
// 12.5 for the luxury boxes.
int MarketPrice(int v, int h, double slope);

}  // namespace elm
