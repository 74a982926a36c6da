/*
 * Checks how the option words choose a colour scheme and how the options dialog's values are
 * stored. ApplyColorScheme fills a scheme from a preset row, or from the custom colour array when
 * the choice is kCustomColorScheme, and leaves the scheme unchanged for an unknown choice.
 * StoreOptions copies only some dialog words into the program's options, and into a league header
 * when one is given, and refreshes the scheme from the stored choice.
 */
#include "files/game_options.h"

#include <gtest/gtest.h>

#include "engine/league_header.h"

namespace elm {
namespace {

TEST(ColorScheme, PresetsAndCustom) {
    GameOptions options;
    CustomColors custom;
    CColorScheme scheme = StartColorScheme();
    options[GameOptions::ColorSchemeChoice] = 13;
    ApplyColorScheme(options, custom, scheme);
    EXPECT_EQ(scheme[CColorScheme::ScreenBackground], Rgb(0, 0, 223));
    EXPECT_EQ(scheme[CColorScheme::ScreenText], Rgb(255, 255, 255));
    EXPECT_EQ(ColorSchemeName(13), "Ocean Blue - Dark");

    // The custom scheme with untouched colours is exactly preset 0.
    options[GameOptions::ColorSchemeChoice] = kCustomColorScheme;
    ApplyColorScheme(options, custom, scheme);
    EXPECT_EQ(scheme.colors, kColorPresetTable[0].colors);
    EXPECT_EQ(ColorSchemeName(14), "Custom - Use Buttons to Set Colors");

    // The custom array holds three entries per scheme colour, so index 3 * slot + 2 is the third
    // entry of that slot.
    custom[3 * CColorScheme::InactiveText + 2] = 7;  // blue of the inactive text
    ApplyColorScheme(options, custom, scheme);
    EXPECT_EQ(BlueOf(scheme[CColorScheme::InactiveText]), 7);

    // A value the game does not know leaves the colours alone.
    const CColorScheme before = scheme;
    // 15 lies just above 14, the last name shown, and -1 lies just below 0.
    options[GameOptions::ColorSchemeChoice] = 15;
    ApplyColorScheme(options, custom, scheme);
    EXPECT_EQ(scheme, before);
    options[GameOptions::ColorSchemeChoice] = -1;
    ApplyColorScheme(options, custom, scheme);
    EXPECT_EQ(scheme, before);
}

TEST(ColorScheme, EveryPresetHasANameAndSixColours) {
    // Each preset index from 0 below kColorPresets must have a name and copy its table row
    // unchanged.
    for (int k = 0; k < kColorPresets; ++k) {
        EXPECT_FALSE(ColorSchemeName(k).empty());
        GameOptions options;
        options[GameOptions::ColorSchemeChoice] = k;
        CColorScheme scheme;
        ApplyColorScheme(options, CustomColors{}, scheme);
        EXPECT_EQ(scheme.colors, kColorPresetTable[static_cast<std::size_t>(k)].colors);
    }
    EXPECT_EQ(kColorPresetTable[1].colors[CColorScheme::ScreenBackground], Rgb(79, 111, 127));
    EXPECT_EQ(kColorPresetTable[9].colors[CColorScheme::InactiveText], Rgb(239, 191, 175));
}

TEST(StoreOptions, OnlyTheDialogsWordsAreTaken) {
    GameOptions options;
    CustomColors custom;
    CColorScheme scheme;
    OptionsDialogValues values;
    for (int w = 0; w < GameOptions::kWords; ++w) values.options.words[static_cast<std::size_t>(w)] = 100 + w;
    values.options[GameOptions::ColorSchemeChoice] = 13;
    values.custom_colors[0] = 1;

    // No game open: the program's words change, no header is touched.
    StoreOptions(values, options, custom, scheme, nullptr);
    for (int w = 0; w < GameOptions::kWords; ++w) {
        // Only words 0 to 5 and 16 onward come from the dialog, so word 3 becomes 103 while word 6
        // keeps its GameOptions::kDefaults value.
        const bool edited = w <= 5 || w >= 16;
        EXPECT_EQ(options.words[static_cast<std::size_t>(w)],
                  edited ? values.options.words[static_cast<std::size_t>(w)]
                         : GameOptions::kDefaults[static_cast<std::size_t>(w)])
            << w;
    }
    EXPECT_EQ(custom[0], 1);
    // The scheme follows the stored choice 13, so it now carries that preset's background.
    EXPECT_EQ(scheme[CColorScheme::ScreenBackground], Rgb(0, 0, 223));

    CLeagueHeader header;
    // Setting every header word to -1 shows which ones StoreOptions overwrites.
    for (int w = 0; w < GameOptions::kWords; ++w) header.option(w) = -1;
    StoreOptions(values, options, custom, scheme, &header);
    EXPECT_EQ(header.option(0), 100);
    // Word 5 holds ColorSchemeChoice, so it reads 13 rather than the 105 the loop gave it.
    EXPECT_EQ(header.option(5), 13);
    EXPECT_EQ(header.option(6), -1);
    EXPECT_EQ(header.option(15), -1);
    // Word 18 lies in the range taken from the dialog, so it gets 100 + 18 = 118.
    EXPECT_EQ(header.option(18), 118);
}

}  // namespace
}  // namespace elm
