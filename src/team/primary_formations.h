#pragma once
// The Primary Formations editor's choices: twelve offensive formations and four defensive
// fronts with their texts and the tiles of their pictures in bitmap 199.

#include <array>

namespace elm {

struct FormationChoice {
    const char* text;
    const char* description;
};
inline constexpr int kOffensiveFormations = 12;
inline constexpr int kDefensiveFronts = 4;
const std::array<FormationChoice, kOffensiveFormations>& OffensiveFormationChoices();
const std::array<FormationChoice, kDefensiveFronts>& DefensiveFrontChoices();

inline constexpr const char* kPrimaryFormationsCaption = "Primary Formations";
// The seven lines of explanation above the two groups.
const std::array<const char*, 7>& PrimaryFormationsExplanation();

// The picture sheet: 8 columns at a pitch of 121 pixels, 2 rows at a pitch of 51; a tile is
// 120 x 50, drawn over the 120 x 50 background of bitmap 200.
inline constexpr int kFormationSheetBitmap = 199;
inline constexpr int kFormationBackgroundBitmap = 200;
inline constexpr int kTileWidth = 120;
inline constexpr int kTileHeight = 50;
inline constexpr int kTilePitchX = 121;
inline constexpr int kTilePitchY = 51;
struct TileOrigin {
    int x;
    int y;
};
// Formations 0-7 fill the first row, 8-11 the start of the second.
constexpr TileOrigin FormationTile(int formation) {
    return {kTilePitchX * (formation % 8), kTilePitchY * (formation / 8)};
}
// The fronts take the last four columns of the second row.
constexpr TileOrigin FrontTile(int front) { return {kTilePitchX * (4 + front), kTilePitchY}; }

// The offensive formation may change only while the year is at its start.
bool OffensiveFormationChangeable(int game_stage);

class PrimaryFormationsEditor {
public:
    PrimaryFormationsEditor(int offense, int defense, int game_stage)
        : offense_(offense), defense_(defense), offense_enabled_(OffensiveFormationChangeable(game_stage)) {}

    int offense() const { return offense_; }
    int defense() const { return defense_; }
    bool offense_enabled() const { return offense_enabled_; }
    // The combo selections; a disabled offensive combo takes no choice.
    void ChooseOffense(int formation);
    void ChooseDefense(int front);
    // Descriptions of the current choices ("" for a value outside the tables).
    const char* OffenseDescription() const;
    const char* DefenseDescription() const;
    void Ok() { accepted_ = true; }
    bool accepted() const { return accepted_; }

private:
    int offense_;
    int defense_;
    bool offense_enabled_;
    bool accepted_ = false;
};

}  // namespace elm
