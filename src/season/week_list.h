#pragma once
// What the week screen shows around the simulator's rows: the list's columns and their shares,
// the values its picture cells draw, the run button's caption, the names it shows, and the rows
// as text lines for the command line.

#include <array>
#include <string>
#include <vector>

#include "engine/league.h"
#include "files/startup_loader.h"
#include "season/week_simulator.h"

namespace elm {

struct WeekListColumn {
    const char* heading;
    int share;  // of kWeekListWhole
};
inline constexpr int kWeekListWhole = 410;
// Conference, Game, Weather or TV by the view, Sim.
std::array<WeekListColumn, 4> WeekListColumns(bool weather_view);

inline constexpr const char* kUntilPlayoffsText = "Simulate &Until Playoffs";
inline constexpr const char* kUntilBowlsText = "Simulate &Until Bowls";
// The run button's caption: a league that plays bowls runs "until bowls".
const char* UntilButtonText(const League& league);

// The list's small pictures: a game not played yet, and the listing school's win, loss or tie.
inline constexpr int kWeekIconUnplayed = 80;

// The television cell draws the level's picture and the game's place in the day's schedule:
// the level-5 game is "TV 1", a level-1 game "TV 5". No television: an empty cell.
int TelevisionCellValue(int level);
// The third column's cell value: the weather code, or the television cell of the row's level.
int ThirdColumnCell(const WeekGameRow& row, bool weather_view);

// The school names the week shows (regular and elite schools, the elite named after their
// cities) with the conference, city and bowl names and the people's and states' names. A library
// that cannot be loaded leaves its names empty on this screen.
WeekNames MakeWeekNames(const League& league, const UniverseNames& universe, const NameLibraries& libraries);

// One listed row as the command line prints it: Sim state, game text, site ("away" when the
// listing school visits, "neutral"), television level, the conference column with its mark.
std::vector<std::string> WeekLineFields(const League& league, const WeekSimulator& week,
                                        const WeekGameRow& row);
// Every listed row of the displayed week in list order, one tab-separated line each.
std::string WeekListText(const League& league, const WeekSimulator& week);

}  // namespace elm
