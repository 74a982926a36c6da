#pragma once
// The colour scheme a player picks by its number in Options (the last is the custom one).

#include "shell/list_rules.h"

namespace elm::test {

inline CColorScheme SchemeNumber(int choice) {
    GameOptions options;
    options[GameOptions::ColorSchemeChoice] = choice;
    CColorScheme scheme = StartColorScheme();
    ApplyColorScheme(options, CustomColors{}, scheme);
    return scheme;
}

}  // namespace elm::test
