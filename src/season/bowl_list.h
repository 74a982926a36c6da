#pragma once
// The season's 23 post-season games as the bowl and playoff list shows them (name, matchup,
// host city, payoff, history description), and each game's results in every season kept.

#include <array>
#include <string>
#include <vector>

#include "engine/league.h"
#include "season/honours_names.h"

namespace elm {

inline constexpr int kPostSeasonGames = 23;
inline constexpr const char* kPlayoffDescription =
    "New playoff game sites are selected by city managers each season.";
inline constexpr const char* kMatchupNotDetermined = "Matchup not yet determined";
inline constexpr const char* kOpponentToBeDetermined = "opponent to be determined";
inline constexpr const char* kNoLocation = "   ";
inline constexpr const char* kBowlListNote =
    "Double-click an entry in this list to view past results of that game.";

// The week game j (0 to 22) is played in, and its icon before it is played (+5 after).
int PostSeasonWeek(int game);
int PostSeasonIcon(int game);
// The playoff name of game j.
std::string PlayoffGameName(int game);

// "$" and the payoff C (in $10,000) with thousands separators: 50 reads "$500,000".
std::string PayoffText(int c);
// The 23 payoffs in $10,000, each truncated toward zero.
std::array<int, kPostSeasonGames> PostSeasonPayoffs(const League& league);
// The conference-name index ranked k-th by strength at k - 1, the strongest first.
std::array<int, 13> ConferenceStrengthOrder(const League& league);

struct BowlGameRow {
    int game = 0;
    int icon = 0;
    int team_a = -1, team_b = -1;
    int points_a = 0, points_b = 0;
    bool played = false;
    int host_city = 0;  // 1-based; 0 none
    int payoff = 0;
    std::string name, matchup, location, payoff_text, description;
};

struct BowlList {
    bool playoffs = false;
    std::string caption;  // "Bowl Games for 2005"
    std::vector<BowlGameRow> rows;
};

BowlList BuildBowlList(const League& league, const HonoursNames& names);
std::vector<std::string> BowlListPrintLines(const BowlList& list);

// One season's result of a game in the history screen.
struct BowlGameHistoryRow {
    int season = 0;  // 0 the season in progress
    int year = 0;
    std::string result;
};
std::vector<BowlGameHistoryRow> BowlHistoryRows(const League& league, int game, const HonoursNames& names);
std::string BowlHistoryCaption(bool playoffs);
std::vector<std::string> BowlHistoryPrintLines(bool playoffs, const std::string& game_name,
                                               const std::vector<BowlGameHistoryRow>& rows);

}  // namespace elm
