#pragma once
// The national champion's trophy and the champions list: which season the trophy shows, the
// year and school name lettered on it, and the list's rows and printed lines.

#include <string>
#include <vector>

#include "engine/league.h"
#include "shell/trophy_engraving.h"

namespace elm {

inline constexpr int kTrophy1Width = 530;
inline constexpr int kTrophy1Height = 350;
inline constexpr std::array<int, 4> kChampionYearX = {194, 205, 216, 227};
inline constexpr int kChampionYearY = 241;
inline constexpr EngravingBand kChampionNameBand{137, 267, 255, 40};
inline constexpr int kChampionIcon = 83;

// The season entry the trophy shows and the list starts from: this season's at End Season,
// when its champion is decided, else the season before.
int ChampionShownEntry(const League& league);

struct ChampionTrophy {
    int year = 0;
    std::string school;                  // empty when the entry names no school of the league
    std::vector<GlyphPlacement> glyphs;  // the year's four digits, then the name
    int name_start_x = 0;
};

// `school_names` are the game's school names (elite schools named after their cities).
ChampionTrophy EngraveChampionTrophy(const League& league, const std::vector<std::string>& school_names);

struct ChampionRow {
    int entry = 0;
    std::string year;  // "**" first for a season the user's school won
    std::string champion;
};

std::vector<ChampionRow> ChampionRows(const League& league, const std::vector<std::string>& school_names);
std::vector<std::string> ChampionPrintLines(const std::vector<ChampionRow>& rows);

}  // namespace elm
