#pragma once
// The global settings shared by every game: the 19 option words and the colour scheme.

#include <array>
#include <cstdint>

namespace elm {

struct GameOptions {
    static constexpr int kWords = 19;
    enum Word : int {
        SaveGameLogs = 0,
        SaveBoxScores = 1,
        AutosaveAndMovement = 2,  // bit 0 autosave, bit 1 high coaching movement
        ScoutsManageDepthCharts = 3,
        AssistantsMinorDecisions = 4,
        ColorSchemeChoice = 5,    // 0..13 presets, 14 custom
        Difficulty = 6,
        AcademicReputations = 7,
        Suspensions = 8,
        UserSchoolKind = 9,       // 0 elite eight, 1 outside
        Powerhouses = 10,
        EliteConferences = 11,
        EliteHomeState = 12,
        OutsideSchool = 13,
        JobSecurity = 14,
        PostSeason = 15,          // 0 bowls, 1 24-team tournament
        AssistantsRecruit = 16,
        ScoutsSetGamePlan = 17,
        PresidentHiresStaff = 18,
    };
    static constexpr std::array<int32_t, kWords> kDefaults = {0, 0, 1, 1, 1, 0, 2, 0, 0, 0,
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

}  // namespace elm
