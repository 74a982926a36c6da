#include "files/game_options.h"

#include "engine/league_header.h"
#include "files/universe_files.h"

namespace elm {

void ApplyColorScheme(const GameOptions& options, const CustomColors& custom, CColorScheme& scheme) {
    const int choice = options[GameOptions::ColorSchemeChoice];
    if (choice >= 0 && choice < kColorPresets) {
        scheme.colors = kColorPresetTable[static_cast<std::size_t>(choice)].colors;
    } else if (choice == kCustomColorScheme) {
        for (int k = 0; k < CColorScheme::kSlots; ++k)
            scheme.colors[static_cast<std::size_t>(k)] = custom.slot(k);
    }
}

const std::array<OptionRange, GameOptions::kWords> kOptionRanges = {{
    {0, 2},                       // game logs: none, the user's games, every game
    {0, 2},                       // box scores, likewise
    {0, 3},                       // autosave bit and coaching-movement bit
    {0, 1},                       // scouts manage depth charts
    {0, 1},                       // assistants make minor decisions
    {0, kCustomColorScheme},      // the presets and the custom scheme
    {0, 4},                       // difficulty
    {0, 1},                       // academic reputations
    {0, 1},                       // suspensions
    {0, 1},                       // the user's school inside or outside the elite eight
    {0, 1},                       // powerhouses
    {0, 1},                       // elite conferences
    {0, 49},                      // home state, in the Begin New Game list of fifty
    {0, kMaxRegularSchools - 1},  // school outside the elite eight
    {0, 1},                       // job security
    {0, 1},                       // post-season
    {0, 1},                       // assistants recruit
    {0, 1},                       // scouts set the game plan
    {0, 1},                       // the president hires the staff
}};

void KeepOptionsInRange(GameOptions& options, CustomColors& custom) {
    for (std::size_t w = 0; w < options.words.size(); ++w)
        if (options.words[w] < kOptionRanges[w].low || options.words[w] > kOptionRanges[w].high)
            options.words[w] = GameOptions::kDefaults[w];
    for (std::size_t c = 0; c < custom.components.size(); ++c)
        if (custom.components[c] < 0 || custom.components[c] > 255)
            custom.components[c] = CustomColors::kDefaults[c];
}

void StoreOptions(const OptionsDialogValues& values, GameOptions& options, CustomColors& custom,
                  CColorScheme& scheme, CLeagueHeader* open_game_header) {
    for (const int word : kDialogOptionWords) {
        const auto w = static_cast<std::size_t>(word);
        options.words[w] = values.options.words[w];
        if (open_game_header) open_game_header->option(word) = values.options.words[w];
    }
    custom = values.custom_colors;
    ApplyColorScheme(options, custom, scheme);
}

}  // namespace elm
