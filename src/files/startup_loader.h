#pragma once
// Everything the program reads before the first command: the settings, the colour scheme, the
// saved-game list, the names of the league's universe, the fixed tables and the name counts
// (the first- and last-name libraries stay loaded in name_libraries).
// The loader either hands back a complete result or throws FatalError with the game's message
// and caption. It writes only to clear away what a program killed in the universe folder left
// (UniverseLock).

#include <array>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/league.h"
#include "files/game_options.h"
#include "files/name_libraries.h"
#include "files/program_settings.h"
#include "files/saved_game_commands.h"
#include "files/settings_file.h"
#include "files/universe_files.h"
#include "files/view_state.h"
#include "platform/paths.h"

namespace elm {

// What the week screen remembers between runs of Simulate Games.
struct WeekDialogMemory {
    // The recruiting board's fourteen saved settings (its filters, position, view, colours, sort
    // column and test-score range), handed to the week screen and taken back.
    std::array<int32_t, 14> recruiting_board{0, 0, 0, 0, 1, 1, 0, 0, 0, 0, 0, 0, 0, 2000};
    int32_t scoreboard = 0;     // 1: each game is watched on the scoreboard
    int32_t game_speed = 3000;  // the scoreboard's speed
    friend bool operator==(const WeekDialogMemory&, const WeekDialogMemory&) = default;
};

// The names of the league's universe, from the user's edited copies where there are any.
struct UniverseNames {
    ConferenceNames conferences;
    BowlNames bowls;
    CityNames cities;
    TeamNames schools;  // the regular schools; an open game adds its elite schools after them
    friend bool operator==(const UniverseNames&, const UniverseNames&) = default;
};

// Every program holds the universe folder, shared, for as long as it runs. A start-up that finds
// no other program there holds it alone while it clears away what killed runs left: the game
// logs and box scores no index lists and the saved games the list does not name, which a running
// program might still be about to list.
class UniverseLock {
public:
    // Takes `universe` alone when no other program holds it, else shared (waiting for a start-up
    // that holds it alone).
    explicit UniverseLock(const std::filesystem::path& universe);
    ~UniverseLock();
    UniverseLock(const UniverseLock&) = delete;
    UniverseLock& operator=(const UniverseLock&) = delete;
    bool alone() const { return alone_; }
    // Lets other programs start beside this one.
    void Share();

private:
    int fd_ = -1;
    bool alone_ = false;
};

struct StartupResult {
    // The program's settings (own()), with the settings file as read, before start-up moved its
    // counters or applied the colours: what this program last saw on the disk, which its next
    // write of the file changes (StoreSettings).
    ProgramSettings settings;
    bool settings_existed = false;
    CColorScheme color_scheme;
    ViewState state;
    GameFileNames names;  // game number: the saved-game counter, 0 without a settings file
    UniverseNames universe;
    FixedTables fixed;                // cities (economy 0), states, courses, injuries, bowls
    std::vector<int32_t> city_marks;  // every city's Mark as read, which a new league restores
    NameCounts name_counts;
    // The install folder's name libraries, each loaded at its first use and kept for the run.
    NameLibraries name_libraries;
    WeekDialogMemory week_memory;
    // Every school of the open game, regular and elite, made at New Game and Load; the
    // universe's team names above stay the regular schools only.
    TeamNames game_schools;
    // What the load found cut short in the settings file or the saved-game list, or left out of
    // the list, and went on without, for the player (caption kUniverseFileDamagedCaption).
    std::vector<std::string> notices;
    // This program's hold on the universe folder, for as long as it runs.
    std::shared_ptr<UniverseLock> universe_lock;
};

class StartupLoader {
public:
    explicit StartupLoader(RunFolders folders) : folders_(std::move(folders)) {}
    StartupResult Load() const;

private:
    RunFolders folders_;
};

}  // namespace elm
