#pragma once
// One game of the week as the game-day screen plays it: the game itself, its names, the two
// text files (game log and box score) with their heads, bodies and failure messages, and the
// preamble that the play-by-play box shows with the opening kickoff. The screen owns one and
// calls Tick() per timer tick; an unwatched game is played whole by SetUp() and never opens
// a window.

#include <array>
#include <filesystem>
#include <string>

#include "engine/league.h"
#include "engine/league_engine.h"
#include "platform/prompt.h"
#include "sim/game_engine.h"
#include "sim/game_files.h"
#include "sim/single_game.h"

namespace elm {

struct GameDayInputs {
    GameSetup setup;
    GameNameLookup names;
    std::filesystem::path folder;  // where the game's text files go
    int log_number = 1;
    int box_number = 1;
    std::string site_line;   // the box score's second line
    std::string title_line;  // the box score's week and year line
    // When set, the files are synced with the rest of the batch (the week's) instead of each
    // on its own.
    GameFileSync* sync = nullptr;
};

// What the week reads back after a game.
struct GameDayResult {
    std::array<int, 2> score{};
    int stop_requested = 0;
    int timer_interval = 1000;
    int mvp_player = 0;
    // A watched window closed before the final whistle leaves the game unplayed.
    bool finished = false;
    bool game_log_written = false;
    bool box_score_written = false;
    // The numbers the files took at kick-off, whether or not the game was finished (see
    // GameDay::log_number); 0 only in a result no game day filled in.
    int log_number = 0;
    int box_number = 0;
};

class GameDay {
public:
    GameDay(League& league, CLeagueEngine& engine, Prompt& prompt);

    // Dresses the teams, takes the files' numbers by making each file empty (the next free
    // number when another program took the one asked for; a file that cannot be made is turned
    // off, with its message), resets the game and writes the heads. A watched game then waits for its
    // ticks; an unwatched one is played to the end here and its files are written. A game day
    // may be set up again for the next game: it then plays as a new one would.
    void SetUp(const GameDayInputs& inputs);
    // One tick of a watched game; writes the files when the game has just finished.
    void Tick();

    // The play-by-play box's text after a step: the preamble with the opening kickoff, then
    // each step's play text alone.
    const std::string& ScreenText();

    GameEngine& game() { return game_; }
    const GameEngine& game() const { return game_; }
    const std::string& game_log() const { return sink_.log; }
    const std::string& box_score() const { return sink_.box; }
    std::filesystem::path log_path() const {
        return GameFilePath(inputs_.folder, inputs_.log_number, kGameLogExtension);
    }
    std::filesystem::path box_path() const {
        return GameFilePath(inputs_.folder, inputs_.box_number, kBoxScoreExtension);
    }
    // The numbers the files took at kick-off: the ones asked for, or the next free ones when
    // another program had taken those.
    int log_number() const { return inputs_.log_number; }
    int box_number() const { return inputs_.box_number; }
    bool files_written() const { return files_written_; }
    // Whether the game log (the box score) is on the disk whole once the game is over: it was to
    // be kept, and neither its write before kick-off nor the one after the game failed. An index
    // lists only such a file.
    bool game_log_written() const { return game_log_written_; }
    bool box_score_written() const { return box_score_written_; }

private:
    void NameSlots();
    void WriteFiles();
    // Removes the file a game made empty before kick-off and could not fill after it.
    void RemoveEmptyFile(GameFileReservation& file);

    League& league_;
    Prompt& prompt_;
    GameFileSink sink_;
    GameEngine game_;
    GameDayInputs inputs_;
    // The numbers the game log and the box score hold from kick-off until they are written.
    GameFileReservation log_file_;
    GameFileReservation box_file_;
    std::string preamble_;
    std::string screen_;
    bool files_written_ = false;
    bool game_log_written_ = false;
    bool box_score_written_ = false;
};

}  // namespace elm
