#pragma once
// The colour scheme a player picks by its number in Options (the last is the custom one), and
// every scheme a player may see: the presets and a custom one of a player's own.

#include <string>
#include <vector>

#include "shell/list_rules.h"

namespace elm::test {

inline CColorScheme SchemeNumber(int choice) {
    GameOptions options;
    options[GameOptions::ColorSchemeChoice] = choice;
    CColorScheme scheme = StartColorScheme();
    ApplyColorScheme(options, CustomColors{}, scheme);
    return scheme;
}

struct NamedScheme {
    std::string name;
    CColorScheme colors;
};

// The fourteen schemes the options offer and a custom one of a player's own: a dark screen
// with mid-brown buttons, whose pale text no preset pairs with that face.
inline std::vector<NamedScheme> EveryScheme() {
    std::vector<NamedScheme> schemes;
    for (int choice = 0; choice < kColorPresets; ++choice)
        schemes.push_back({std::string(ColorSchemeName(choice)), SchemeNumber(choice)});
    GameOptions options;
    options[GameOptions::ColorSchemeChoice] = kCustomColorScheme;
    CustomColors custom;
    custom.components = {255, 239, 207, 239, 223, 191, 63, 39, 23, 143, 99, 63, 255, 231, 191, 159, 143, 127};
    CColorScheme colors = StartColorScheme();
    ApplyColorScheme(options, custom, colors);
    schemes.push_back({"Custom (dark screen, brown buttons)", colors});
    return schemes;
}

}  // namespace elm::test
