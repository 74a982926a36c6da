#pragma once
// The settings that outlive any one game (universe/zebrun.fgr): the best coaching seasons and
// careers, the counters that number saved games, game logs and box scores, the option words,
// the custom colours and the time-management defaults.

#include <array>
#include <cstdint>
#include <filesystem>
#include <string>

#include "files/game_options.h"
#include "platform/file_read.h"

namespace elm {

class CheckedOutput;
class Clock;

inline constexpr const char* kSettingsFileName = "zebrun.fgr";
inline constexpr const char* kSettingsTag = "GMRecsDataFile12";
inline constexpr const char* kSettingsTagV11 = "GMRecsDataFile11";  // no time-management values
inline constexpr const char* kSettingsCorrupted = "The General Manager Records database has been corrupted";
inline constexpr const char* kSettingsCutShort =
    "The settings file was cut short. "
    "The settings it held whole were kept; the others take their default values.";
inline constexpr const char* kSettingsCounterOutOfRange =
    "A file counter in the settings file was out of range. It goes on from the first number that "
    "names no file.";
// A settings file that could not be replaced (a write, sync or rename the system refused): the old
// file stays as it was.
inline constexpr const char* kSettingsNotWrittenCaption = "Settings File Error";
std::string SettingsNotWrittenText(const std::filesystem::path& path);
// What the desktop program adds: nothing it was to hold is lost while the program runs, and when
// it writes them again.
inline constexpr const char* kSettingsKeptText =
    "The program keeps its settings and writes them again with the next change of the settings, Save, "
    "Save As, Load, new game or Exit.";
// What elmsworth-cli adds: a command keeps its settings only until it ends, and its exit code says
// whether they reached the file.
inline constexpr const char* kCommandSettingsKeptText =
    "The command keeps its settings and writes them again with its next settings write; if they are "
    "still unwritten at its end, it ends with exit code 1.";
// The caption of what start-up found damaged in the universe's own files and went on without.
inline constexpr const char* kUniverseFileDamagedCaption = "Data File Warning";

// One entry of the head coaches' hall: 0..7 best single seasons, 8..15 best careers.
struct GMRecord {
    static constexpr int kNameSlot = 40;
    static constexpr int kSchoolSlot = 40;
    static constexpr int kDateSlot = 30;
    std::string coach_name;
    int32_t score = 0;
    int32_t year = 0;
    int32_t difficulty = 0;
    int32_t wins = 0;
    int32_t losses = 0;
    int32_t game_id = 0;  // number of the saved game the coach played in (16 bits in the file)
    std::string school_name;
    std::string date;  // "Tue Sep 14, 2004"
    friend bool operator==(const GMRecord&, const GMRecord&) = default;
};

constexpr int kGMRecords = 16;
constexpr int kTimeManagementValues = 38;
inline constexpr std::array<int32_t, kTimeManagementValues> kTimeManagementDefaults = {
    25, 10, 35, 16, 26, 16, 27, 17, 26, 26, 17, 17, 25, 31, 13, 17, 25, 28, 17,
    16, 26, 23, 20, 17, 27, 17, 24, 18, 30, 17, 19, 20, 14, 12, 9,  35, 25, 210};

struct Settings {
    std::array<GMRecord, kGMRecords> gm_records{};
    int32_t saved_game_counter = 1;
    int32_t game_log_counter = 1;
    int32_t box_score_counter = 1;
    GameOptions options;
    CustomColors custom_colors;
    std::array<int32_t, kTimeManagementValues> time_management = kTimeManagementDefaults;
    friend bool operator==(const Settings&, const Settings&) = default;
};

// A game id as the settings file keeps it: a signed 16-bit word. Compare game numbers with the
// records' ids through this, so a career's records match its game after a reload.
constexpr int32_t GameIdAsStored(int32_t game_number) {
    const int32_t low = ((game_number % 65536) + 65536) % 65536;
    return low < 32768 ? low : low - 65536;
}

// The date a record is stamped with: weekday, month and day of today's ctime() text, ", " and
// the year ("Tue Sep 14, 2004").
std::string RecordDateText(const Clock& clock);

struct SettingsRead {
    Settings settings;
    bool existed = false;    // false: the file was missing and the defaults apply
    bool cut_short = false;  // the file ended early: what came after the cut has its defaults
};

// Reads the settings file. A missing file gives the defaults. A file cut short (also empty, or
// cut inside its tag) keeps every setting it holds whole and gives the others their defaults;
// a wrong tag, or damage that is no cut (a negative text length), throws FatalError.
SettingsRead ReadSettingsFile(const std::filesystem::path& path);
// The same for the file's contents as ReadWholeFile gave them (a file that could not be read
// throws FatalError, as a damaged one does).
SettingsRead ReadSettingsContents(FileContents contents);

// Rewrites the settings file whole, always as the current version. The new file replaces the
// old one only when every byte was written; a full disk shows "Disk Full" through the output
// (once per output) and leaves the old file as it was. Returns whether the file was replaced and
// its new name is known to be on the disk; the caller tells the player when it was not
// (SettingsNotWrittenText). A file that cannot be created
// at all is fatal.
bool WriteSettingsFile(const Settings& settings, const std::filesystem::path& path, CheckedOutput& output);

}  // namespace elm
