#pragma once
// The global settings shared by every game: the 19 option words and the colour scheme.

#include <array>
#include <cstdint>
#include <string_view>

namespace elm {

struct GameOptions {
    static constexpr int kWords = 19;
    enum Word : int {
        SaveGameLogs = 0,
        SaveBoxScores = 1,
        AutosaveAndMovement = 2,  // bit 0 autosave, bit 1 high coaching movement
        ScoutsManageDepthCharts = 3,
        AssistantsMinorDecisions = 4,
        ColorSchemeChoice = 5,  // 0..13 presets, 14 custom
        Difficulty = 6,
        AcademicReputations = 7,
        Suspensions = 8,
        UserSchoolKind = 9,  // 0 elite eight, 1 outside
        Powerhouses = 10,
        EliteConferences = 11,
        EliteHomeState = 12,
        OutsideSchool = 13,
        JobSecurity = 14,
        PostSeason = 15,  // 0 bowls, 1 24-team tournament
        AssistantsRecruit = 16,
        ScoutsSetGamePlan = 17,
        PresidentHiresStaff = 18,
    };
    static constexpr std::array<int32_t, kWords> kDefaults = {0, 0, 1,  1,  1, 0, 2, 0, 0, 0,
                                                              1, 1, 46, 12, 0, 0, 1, 1, 1};
    std::array<int32_t, kWords> words = kDefaults;
    int32_t& operator[](Word w) { return words[static_cast<std::size_t>(w)]; }
    int32_t operator[](Word w) const { return words[static_cast<std::size_t>(w)]; }
    friend bool operator==(const GameOptions&, const GameOptions&) = default;
};

// A colour as the game stores it: red in the low byte, then green, then blue.
using ColorRef = uint32_t;
constexpr ColorRef Rgb(int r, int g, int b) {
    return static_cast<ColorRef>(r & 0xFF) | (static_cast<ColorRef>(g & 0xFF) << 8) |
           (static_cast<ColorRef>(b & 0xFF) << 16);
}
constexpr int RedOf(ColorRef c) { return static_cast<int>(c & 0xFF); }
constexpr int GreenOf(ColorRef c) { return static_cast<int>((c >> 8) & 0xFF); }
constexpr int BlueOf(ColorRef c) { return static_cast<int>((c >> 16) & 0xFF); }

// The six colours every dialog, window and owner-drawn control draws with.
struct CColorScheme {
    enum Slot : int {
        ListOne = 0,
        ListTwo = 1,
        ScreenBackground = 2,
        ButtonBackground = 3,
        ScreenText = 4,
        InactiveText = 5,
    };
    static constexpr int kSlots = 6;
    std::array<ColorRef, kSlots> colors{};
    ColorRef operator[](Slot s) const { return colors[static_cast<std::size_t>(s)]; }
    ColorRef& operator[](Slot s) { return colors[static_cast<std::size_t>(s)]; }
    friend bool operator==(const CColorScheme&, const CColorScheme&) = default;
};

// The custom scheme (option word 5 = 14): six red-green-blue triples in slot order.
struct CustomColors {
    static constexpr int kComponents = 18;
    // Until the player picks colours of his own, the custom scheme looks like preset 0.
    static constexpr std::array<int32_t, kComponents> kDefaults = {
        255, 255, 191, 255, 255, 223, 255, 255, 223, 255, 255, 207, 0, 0, 159, 159, 223, 223};
    std::array<int32_t, kComponents> components = kDefaults;

    int32_t& operator[](int i) { return components[static_cast<std::size_t>(i)]; }
    int32_t operator[](int i) const { return components[static_cast<std::size_t>(i)]; }
    ColorRef slot(int k) const { return Rgb((*this)[3 * k], (*this)[3 * k + 1], (*this)[3 * k + 2]); }
    friend bool operator==(const CustomColors&, const CustomColors&) = default;
};

struct ColorPreset {
    std::string_view name;
    std::array<ColorRef, CColorScheme::kSlots> colors;
};

constexpr int kColorPresets = 14;
constexpr int kCustomColorScheme = 14;
inline constexpr std::string_view kCustomSchemeName = "Custom - Use Buttons to Set Colors";

// The schemes the options dialog offers, in its order (list one, list two, screen background,
// button background, screen text, inactive text).
inline constexpr std::array<ColorPreset, kColorPresets> kColorPresetTable = {{
    {"Tarnwick Yellow - Light",
     {Rgb(255, 255, 191), Rgb(255, 255, 223), Rgb(255, 255, 223), Rgb(255, 255, 207), Rgb(0, 0, 159),
      Rgb(159, 223, 223)}},
    {"Tarnwick Yellow - Dark",
     {Rgb(255, 255, 191), Rgb(255, 255, 223), Rgb(79, 111, 127), Rgb(95, 127, 159), Rgb(255, 255, 223),
      Rgb(159, 159, 159)}},
    {"Ice Blue - Light",
     {Rgb(223, 247, 247), Rgb(239, 247, 247), Rgb(239, 247, 247), Rgb(223, 247, 247), Rgb(0, 0, 95),
      Rgb(191, 191, 191)}},
    {"Ice Blue - Dark",
     {Rgb(223, 247, 247), Rgb(239, 247, 247), Rgb(31, 31, 127), Rgb(63, 63, 159), Rgb(239, 247, 247),
      Rgb(159, 159, 159)}},
    {"Balance Sheet Green - Light",
     {Rgb(239, 239, 239), Rgb(207, 239, 207), Rgb(207, 239, 207), Rgb(239, 239, 239), Rgb(47, 47, 47),
      Rgb(191, 191, 191)}},
    {"Balance Sheet Green - Dark",
     {Rgb(239, 239, 239), Rgb(207, 239, 207), Rgb(31, 127, 95), Rgb(31, 159, 127), Rgb(239, 239, 239),
      Rgb(175, 175, 143)}},
    {"Rose Pastel - Light",
     {Rgb(239, 239, 223), Rgb(239, 223, 207), Rgb(239, 223, 207), Rgb(239, 239, 223), Rgb(95, 15, 15),
      Rgb(239, 191, 159)}},
    {"Rose Pastel - Dark",
     {Rgb(239, 239, 223), Rgb(239, 223, 207), Rgb(143, 15, 31), Rgb(191, 15, 31), Rgb(239, 239, 223),
      Rgb(175, 143, 143)}},
    {"Autumn Orange - Light",
     {Rgb(255, 207, 127), Rgb(255, 255, 255), Rgb(255, 255, 255), Rgb(255, 207, 127), Rgb(47, 47, 47),
      Rgb(191, 191, 191)}},
    {"Autumn Orange - Dark",
     {Rgb(255, 255, 255), Rgb(255, 207, 127), Rgb(255, 207, 127), Rgb(255, 255, 255), Rgb(47, 47, 47),
      Rgb(239, 191, 175)}},
    {"Mountain Purple - Light",
     {Rgb(231, 199, 247), Rgb(255, 255, 255), Rgb(255, 255, 255), Rgb(231, 199, 247), Rgb(0, 0, 159),
      Rgb(175, 175, 175)}},
    {"Mountain Purple - Dark",
     {Rgb(231, 199, 247), Rgb(255, 255, 255), Rgb(127, 63, 127), Rgb(159, 79, 159), Rgb(255, 255, 255),
      Rgb(159, 159, 159)}},
    {"Ocean Blue - Light",
     {Rgb(175, 207, 255), Rgb(255, 255, 255), Rgb(255, 255, 255), Rgb(175, 207, 255), Rgb(0, 0, 159),
      Rgb(175, 175, 175)}},
    {"Ocean Blue - Dark",
     {Rgb(175, 207, 255), Rgb(255, 255, 255), Rgb(0, 0, 223), Rgb(111, 111, 255), Rgb(255, 255, 255),
      Rgb(191, 175, 223)}},
}};

// Name of scheme `choice` (0..14) as the options dialog lists it; empty for anything else.
constexpr std::string_view ColorSchemeName(int choice) {
    if (choice >= 0 && choice < kColorPresets)
        return kColorPresetTable[static_cast<std::size_t>(choice)].name;
    return choice == kCustomColorScheme ? kCustomSchemeName : std::string_view{};
}

// The colours the program starts with before the settings are read.
constexpr CColorScheme StartColorScheme() {
    return CColorScheme{{Rgb(207, 207, 207), Rgb(239, 239, 239), Rgb(0, 0, 0), Rgb(0, 0, 0),
                         Rgb(255, 255, 255), Rgb(63, 63, 63)}};
}

// Sets the scheme from option word 5: a preset, the custom triples, or (for a value the game
// does not know) the colours it already has.
void ApplyColorScheme(const GameOptions& options, const CustomColors& custom, CColorScheme& scheme);

// The values each option word allows, lowest and highest.
struct OptionRange {
    int32_t low;
    int32_t high;
};
extern const std::array<OptionRange, GameOptions::kWords> kOptionRanges;

// What a settings file read from disk may hold is kept to what the game can run with: an option
// word outside its values takes its default, a custom colour component outside 0..255 takes the
// default scheme's. Everything in range is kept as it is.
void KeepOptionsInRange(GameOptions& options, CustomColors& custom);

struct CLeagueHeader;

// What the options dialog hands back on OK: the nine words it edits (0..5, 16..18) and its
// copy of the custom colours.
struct OptionsDialogValues {
    GameOptions options;
    CustomColors custom_colors;
};

// Stores the options dialog's values: the nine edited words into the program's options and,
// when a game is open, into its header's option copy; the custom colours; then re-applies the
// scheme. Words 6..15 belong to the league and are never taken from the dialog. The caller
// then writes the settings file and recolours the open windows.
void StoreOptions(const OptionsDialogValues& values, GameOptions& options, CustomColors& custom,
                  CColorScheme& scheme, CLeagueHeader* open_game_header);

// The option words the options dialog edits.
inline constexpr std::array<int, 9> kDialogOptionWords = {0, 1, 2, 3, 4, 5, 16, 17, 18};

}  // namespace elm
