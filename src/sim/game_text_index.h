#pragma once
// The rules behind the box-score and game-log choosers and the game text viewer: reading a
// saved game's index file with the messages for a missing or damaged one, the list order,
// the text file an entry names, and the viewer's text and tab stops.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "files/index_file.h"
#include "files/saved_game.h"

namespace elm {

enum class GameTextKind { BoxScore, GameLog };

struct GameTextIndex {
    bool ok = false;
    std::vector<IndexEntry> entries;
    std::string message;  // when not ok
    std::string caption;
};

// The whole index: the entries in file order, or the message for a missing or damaged file.
GameTextIndex LoadGameTextIndex(GameTextKind kind, const std::filesystem::path& index_path);

// The list's order over entry indexes: with the flag 0 oldest first, with 1 newest first.
// Never 0, as the list's sort expects.
inline int CompareGameTextEntries(int flag, int64_t a, int64_t b) {
    if (flag == 0) return a < b ? -1 : 1;
    return b < a ? -1 : 1;
}

// The text file of an entry: folder / number + ".fbx" or ".flg".
std::filesystem::path GameTextPath(GameTextKind kind, const std::filesystem::path& folder,
                                   const std::string& number);

inline constexpr const char* kGameTextMissing = "Unable to load file. Saved game is missing.";

// A game text file for the viewer, its line ends made plain ("\n"); nullopt when it is missing.
std::optional<std::string> ReadGameText(const std::filesystem::path& path);
// The file's lines as printed (line ends removed); nullopt when it is missing.
std::optional<std::vector<std::string>> ReadGameTextLines(const std::filesystem::path& path);

// The viewer's 12 tab stops in dialog units: a = (box width / 15) / (base unit / 4), stops at
// 3a, 4a, ..., 14a.
std::vector<int> GameTextTabStops(int box_width_dialog_units, int base_unit);

// The width the viewer's tab formula divides, in dialog units, and the standard horizontal
// dialog base unit it divides by (the system's, not the box font's). Both are fixed, so a is
// always 36 units, nine average characters of whatever font the player has: the columns keep
// their width in characters, never follow the window's width, and "Tackle", "Yd/Att" or a
// drive's "OWN 21" fit in one.
inline constexpr int kGameTextTabSpanUnits = 1080;
inline constexpr int kStandardDialogBaseUnit = 8;

// The stops in pixels for a box font whose average character width is `font_base` pixels: a
// dialog unit on the screen is a quarter of it.
std::vector<double> GameTextTabPixels(int font_base);

}  // namespace elm
