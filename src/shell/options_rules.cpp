/*
 * Maps each button group of the Global Game Options screen to the option word it stores in, its
 * caption, its button labels and its legend texts, all from one table kept in screen order.
 * OptionValue and SetOptionValue read and write a group's value. Word 2 carries both the autosave
 * bit and the coaching-movement bit, so those two groups each read or change only their own bit.
 * Every other group stores its button value directly in its word.
 */
#include "shell/options_rules.h"

#include <array>

namespace elm {
namespace {

// One row per button group. Labels and legends are indexed by the value a button sets, so a Yes/No
// pair keeps No at 0 and Yes at 1 and leaves slot 2 empty.
struct GroupTexts {
    OptionButton group;
    GameOptions::Word word;
    std::string_view title;
    std::array<std::string_view, 3> labels;  // by value
    std::array<std::string_view, 3> legend;  // by value
};

constexpr std::string_view kYes = "Yes", kNo = "No";

// Autosave and Movement both name AutosaveAndMovement. The bit handling in OptionValue and
// SetOptionValue stops either group from overwriting the other's half of word 2.
constexpr std::array<GroupTexts, 9> kGroups = {{
    {OptionButton::GameLogs,
     GameOptions::SaveGameLogs,
     "Game Logs",
     {"Don't Save", "Your Team", "Save All"},
     {"Set this button to save disk space by not saving play-by-play recaps once a game is played.",
      "Set this button to save a play-by-play recap for every game played by the team you control.",
      "Set this button to save a play-by-play recap for every game played by every team."}},
    {OptionButton::BoxScores,
     GameOptions::SaveBoxScores,
     "Box Scores",
     {"Don't Save", "Your Team", "Save All"},
     {"Set this button to save disk space by not saving box scores once a game is played.",
      "Set this button to save a box score for every game played by the team you control.",
      "Set this button to save a box score for every game played by every team."}},
    {OptionButton::Autosave,
     GameOptions::AutosaveAndMovement,
     "Autosave after each season",
     {kNo, kYes, {}},
     {"Set this button to indicate that you do not want the game to automatically save your progress at "
      "the end of each season.",
      "Set this button to indicate that you want the game to automatically save your progress at the end "
      "of each season.",
      {}}},
    {OptionButton::DepthCharts,
     GameOptions::ScoutsManageDepthCharts,
     "Scouts manage depth charts",
     {kNo, kYes, {}},
     {"Set this button to indicate that you do not want your assistants to set your team's depth chart "
      "prior to each game.",
      "Set this button to indicate that you want your assistants to set your team's depth chart prior to each game.",
      {}}},
    {OptionButton::MinorDecisions,
     GameOptions::AssistantsMinorDecisions,
     "Assistants make minor decisions",
     {kNo, kYes, {}},
     {"Set this button to indicate that you do not want your assistants to handle minor player decisions for you.",
      "Set this button to indicate that you want your assistants to handle minor player decisions for "
      "you, such as how to allocate each player's time blocks.",
      {}}},
    {OptionButton::Recruiting,
     GameOptions::AssistantsRecruit,
     "Assistants handle recruiting",
     {kNo, kYes, {}},
     {"Set this button to indicate that you want to handle recruiting of high school players yourself each week",
      "Set this button to allow your assists to handle the recruiting of new high school players each "
      "week. Since recruiting is a very complex and detailed function, it's recommended you use this "
      "option when new to Elmsworth.",
      {}}},
    {OptionButton::GamePlan,
     GameOptions::ScoutsSetGamePlan,
     "Scouts adjust game plan",
     {kNo, kYes, {}},
     {"Set this button to indicate that you do not want your assistants to set your team's game plan "
      "prior to each game.",
      "Set this button to indicate that you want your assistants to set your team's game plan prior to each game.",
      {}}},
    {OptionButton::PresidentHires,
     GameOptions::PresidentHiresStaff,
     "Automatically hire assistants",
     {kNo, kYes, {}},
     {"Set this button to indicate that you want to make staff hiring decisions on your own.",
      "Set this button to indicate that you want your college president to make staff hiring decisions for you.",
      {}}},
    {OptionButton::Movement,
     GameOptions::AutosaveAndMovement,
     "Coach Movement (when Hiring option is enabled)",
     {"Low", "High", {}},
     {"Set this button to indicate you want less coaching movement when the coach hiring function is "
      "enabled. This option is ideal when you plan to play a career of more than 30 seasons.",
      "Set this button to indicate you want high coaching movement when the coach hiring function is "
      "enabled. This option is ideal for short careers.",
      {}}},
}};

// Indexed by colour button 0 to 5. The first two buttons both pick a list bar colour, so they
// share the same text.
constexpr std::array<std::string_view, 6> kColorLegends = {
    "Select this button to choose one of the two colors used for bars when drawing lists. You should "
    "always choose a light color to ensure visible text.",
    "Select this button to choose one of the two colors used for bars when drawing lists. You should "
    "always choose a light color to ensure visible text.",
    "Select this button to choose the color used for screen backgrounds.",
    "Select this button to choose the color used for button backgrounds.",
    "Select this button to choose the color used for text on each screen. This color should contrast "
    "with the background and is not used when drawing lists.",
    "Select this button to choose the color used for the text of inactive screen elements, such as a disabled button.",
};

// A linear search over the nine rows; a group that is not found falls back to the first row, Game
// Logs.
const GroupTexts& Group(OptionButton group) {
    for (const GroupTexts& g : kGroups)
        if (g.group == group) return g;
    return kGroups[0];
}

}  // namespace

// Values 0 and 1 have the movement bit clear and 2 and 3 have it set; this keeps that half and
// changes only bit 0. Example: word2 = 2 with on gives 3, and word2 = 3 with off gives 2.
int WithAutosave(int word2, bool on) {
    if (on) return word2 < 2 ? 1 : 3;
    return word2 < 2 ? 0 : 2;
}

// The autosave bit is read first so it survives the change. Example: word2 = 1 with high gives 3,
// and word2 = 3 with low gives 1.
int WithHighMovement(int word2, bool high) {
    const bool autosave = AutosaveOn(word2);
    if (high) return autosave ? 3 : 2;
    return autosave ? 1 : 0;
}

GameOptions::Word OptionWordOf(OptionButton group) { return Group(group).word; }

std::string_view OptionTitle(OptionButton group) { return Group(group).title; }

// Yes/No pairs list Yes first, so their values run 1 then 0. Coaching movement lists Low (0)
// before High (1).
std::vector<int> OptionButtonValues(OptionButton group) {
    if (group == OptionButton::GameLogs || group == OptionButton::BoxScores) return {0, 1, 2};
    if (group == OptionButton::Movement) return {0, 1};
    return {1, 0};
}

// Values outside 0 to 2 return empty instead of indexing past the three slots; slot 2 of a
// two-button group is already empty.
std::string_view OptionValueLabel(OptionButton group, int value) {
    if (value < 0 || value > 2) return {};
    return Group(group).labels[static_cast<std::size_t>(value)];
}

std::string_view OptionLegend(OptionButton group, int value) {
    if (value < 0 || value > 2) return {};
    return Group(group).legend[static_cast<std::size_t>(value)];
}

std::string_view ColorButtonLegend(int k) {
    if (k < 0 || k >= static_cast<int>(kColorLegends.size())) return {};
    return kColorLegends[static_cast<std::size_t>(k)];
}

// Autosave and Movement reduce word 2 to 0 or 1 for their own bit. Every other group shows the
// stored word as it stands.
int OptionValue(const GameOptions& options, OptionButton group) {
    const int word = options[OptionWordOf(group)];
    if (group == OptionButton::Autosave) return AutosaveOn(word) ? 1 : 0;
    if (group == OptionButton::Movement) return HighMovement(word) ? 1 : 0;
    return word;
}

// The word is bound by reference, so the change lands directly in `options`. For the two word-2
// groups, any nonzero value counts as on or high.
void SetOptionValue(GameOptions& options, OptionButton group, int value) {
    int32_t& word = options[OptionWordOf(group)];
    if (group == OptionButton::Autosave) {
        word = WithAutosave(word, value != 0);
    } else if (group == OptionButton::Movement) {
        word = WithHighMovement(word, value != 0);
    } else {
        word = value;
    }
}

}  // namespace elm
