#pragma once
// The rules of the Global Game Options screen: which lamp is lit, what each button stores, the
// legend texts, and when the six colour buttons may be used. The screen edits a copy; nothing
// reaches the program's options before OK.

#include <array>
#include <string_view>
#include <vector>

#include "files/game_options.h"

namespace elm {

inline constexpr const char* kOptionsCaption = "Global Game Options";
inline constexpr const char* kOptionsLegend =
    "Set these buttons to control options that apply every time you run a game of Elmsworth. These "
    "options may be changed at any time.";

// Word 2 carries two choices: bit 0 autosave, bit 1 high coaching movement. Setting one keeps
// the other.
int WithAutosave(int word2, bool on);
int WithHighMovement(int word2, bool high);
inline bool AutosaveOn(int word2) { return word2 == 1 || word2 == 3; }
inline bool HighMovement(int word2) { return word2 == 2 || word2 == 3; }

// The buttons of the screen that set a value. Three-way groups take 0..2, Yes/No pairs 1/0.
enum class OptionButton {
    GameLogs,
    BoxScores,
    Autosave,
    DepthCharts,
    MinorDecisions,
    Recruiting,
    GamePlan,
    PresidentHires,
    Movement
};

// The groups in the order the screen shows them, top to bottom.
inline constexpr std::array<OptionButton, 9> kOptionButtons = {
    OptionButton::GameLogs,    OptionButton::BoxScores,      OptionButton::Autosave,
    OptionButton::DepthCharts, OptionButton::MinorDecisions, OptionButton::Recruiting,
    OptionButton::GamePlan,    OptionButton::PresidentHires, OptionButton::Movement};
inline constexpr const char* kColorSchemeTitle = "Color Scheme for Screens";

// The option word a button group sets (word 2 for autosave and movement).
GameOptions::Word OptionWordOf(OptionButton group);
// The group's caption on the screen ("Game Logs", "Scouts manage depth charts", ...).
std::string_view OptionTitle(OptionButton group);
// The values of the group's buttons, left to right: 0, 1, 2 for the three-way groups, 1 (Yes)
// then 0 (No) for the Yes/No pairs, 0 (Low) then 1 (High) for the coaching movement.
std::vector<int> OptionButtonValues(OptionButton group);
// The text of the group's button that sets `value` ("Don't Save", "Yes", "High"); empty for a
// value the group has no button for.
std::string_view OptionValueLabel(OptionButton group, int value);

// Legend text of `group`'s button that sets `value` (0..2 for the three-way groups; 1 Yes or
// High, 0 No or Low for the others).
std::string_view OptionLegend(OptionButton group, int value);
// Legend text of colour button k (0..5).
std::string_view ColorButtonLegend(int k);

// The value `group` shows lit in `options`.
int OptionValue(const GameOptions& options, OptionButton group);
// Stores `value` for `group`, keeping the other bit of word 2.
void SetOptionValue(GameOptions& options, OptionButton group, int value);

inline bool ColorButtonsEnabled(int scheme) { return scheme == kCustomColorScheme; }

}  // namespace elm
