#pragma once
// The Coach of the Year and Player of the Year screens: the season each shows, the two name
// lines and year engraved on its trophy, and the winners' lists with their printed reports.

#include <array>
#include <string>
#include <utility>
#include <vector>

#include "engine/league.h"
#include "season/honours_names.h"
#include "shell/trophy_engraving.h"

namespace elm {

// Where a trophy's year and names go, and which picture it is.
struct TrophyLayout {
    const char* picture;  // file in the pictures folder
    std::array<int, 4> year_x;
    int year_y = 197;
    int base_x = 0;
    int line1_y = 221;
    int line2_y = 241;
};
inline constexpr TrophyLayout kCoachTrophy{"trophy4.bmp", {157, 168, 179, 190}, 197, 129, 221, 241};
inline constexpr TrophyLayout kPlayerTrophy{"trophy2.bmp", {273, 284, 295, 306}, 197, 251, 221, 241};
inline constexpr int kTrophyWidth = 530;
inline constexpr int kTrophyHeight = 350;
inline constexpr int kTrophyBand = 149;
inline constexpr const char* kNoWinner = "---";

struct Trophy {
    int season = 0;
    int year = 0;
    std::string line1, line2;
    std::vector<GlyphPlacement> glyphs;  // the year's digits, then line 1, then line 2
};

// The user's coach name on two lines: up to its first blank, and the rest.
std::pair<std::string, std::string> SplitCoachName(const std::string& name);
// The placements of a trophy's year and two lines.
std::vector<GlyphPlacement> EngraveTrophy(const TrophyLayout& layout, int year, const std::string& line1,
                                          const std::string& line2);

// Coach of the Year: always the season completed last.
Trophy CoachOfYearTrophy(const League& league, const HonoursNames& names);
// Player of the Year: the season just played at End Season, else the one completed last.
int PlayerOfYearFirstSeason(const League& league);
Trophy PlayerOfYearTrophy(const League& league, const HonoursNames& names);

struct WinnerRow {
    int season = 0;
    std::string year;  // "**" first for a row of the user's
    std::string name;
    std::string team;
};
inline constexpr int kWinnerIcon = 83;

std::vector<WinnerRow> CoachOfYearRows(const League& league, const HonoursNames& names);
std::vector<WinnerRow> PlayerOfYearRows(const League& league, const HonoursNames& names);
std::vector<std::string> CoachOfYearPrintLines(const std::vector<WinnerRow>& rows);
std::vector<std::string> PlayerOfYearPrintLines(const std::vector<WinnerRow>& rows);

}  // namespace elm
