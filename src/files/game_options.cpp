#include "files/game_options.h"

#include "engine/league_header.h"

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
