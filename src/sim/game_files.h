#pragma once
// The two text files a game can leave behind: the game log (".flg", the play-by-play) and the
// box score (".fbx", the scoring summary, team and player statistics and the drive chart).
// Both are built in memory while the game runs and written in one piece when it is over,
// with CR LF line ends exactly as the texts carry them.

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "files/index_file.h"
#include "sim/game_engine.h"
#include "sim/game_text.h"

namespace elm {

// Where each figure of the attendance (hundreds of spectators) sits in GameSetup::attendance:
// a pair per line, the figure and its bracketed companion (capacity). The sections follow the
// seat locations of the ticket rules (End Zone first), whatever order the log prints them in.
enum AttendanceFigure : int {
    AttendanceTotal = 0,
    AttendanceEndZone = 2,
    AttendanceUpperDeck = 4,
    AttendanceAlumniMezzanine = 6,
    AttendancePremiumSideline = 8,
    AttendanceStudentSeating = 10,
    AttendanceLuxuryBoxes = 12,
};

// Keeps the game log and the box score's running text (scoring lines and the MVP line).
class GameFileSink final : public GameTextSink {
public:
    void GameLog(std::string_view text) override { log += text; }
    void PlayByPlay(std::string_view) override {}
    void ScoringLine(std::string_view text) override { box += text; }
    std::string log;
    std::string box;
};

// "x.y" of total over count in tenths, integer arithmetic (0 for a count of 0).
void AppendTenths(std::string& out, int total, int count);
// A figure already in tenths (half sacks) as "x.y".
void AppendTenthsValue(std::string& out, int tenths);
// "Attendance: 52,300 (60,000)." for the pair at `first` (no line end).
void AppendAttendancePair(std::string& out, const GameSetup& setup, int first);

// The head of the game log, written before kick-off: title, attendance, weather and toss.
void AppendGameLogHead(std::string& out, const GameSetup& setup, int toss_winner);
// The head of the box score: title, the caller's site and title lines, attendance, weather.
void AppendBoxScoreHead(std::string& out, const GameSetup& setup, std::string_view site_line,
                        std::string_view title_line);
// The box score's body after the game: line score, team statistics, player statistics, and
// each side's drive chart and breakdowns.
void AppendBoxScoreBody(std::string& out, const GameEngine& game);

// "<folder>/<number, eight digits><extension>".
std::filesystem::path GameFilePath(const std::filesystem::path& folder, int number, const char* extension);
// The number after the highest eight-digit file with this extension in the folder.
int NextGameFileNumber(const std::filesystem::path& folder, const char* extension);
// Game files written without waiting for the disk, made durable together: a week of logged
// games waited on the disk once per file, which took longer than playing them.
class GameFileSync {
public:
    GameFileSync() = default;
    GameFileSync(const GameFileSync&) = delete;
    GameFileSync& operator=(const GameFileSync&) = delete;
    GameFileSync(GameFileSync&&) = default;
    GameFileSync& operator=(GameFileSync&&) = default;
    ~GameFileSync() { Sync(); }
    void Add(const std::filesystem::path& path) {
        // A game's file is written twice (made empty before kick-off, filled after).
        if (std::find(files_.begin(), files_.end(), path) == files_.end()) files_.push_back(path);
    }
    // Takes back a file added that is no longer to be synced (removed since).
    void Forget(const std::filesystem::path& path) { std::erase(files_, path); }
    // Syncs every file added since the last call; false when one of them failed.
    bool Sync();
    std::size_t pending() const { return files_.size(); }

private:
    std::vector<std::filesystem::path> files_;
};

// Writes the whole text in binary mode (no line-end translation) through a temporary file.
// With `later` the file reaches the disk when that batch is synced instead of before the
// write returns.
bool WriteGameTextFile(const std::filesystem::path& path, std::string_view text,
                       GameFileSync* later = nullptr);

// A game file's number this program holds alone. The file at it is made empty here, and only
// where nothing at all stood at its name: two programs playing two saved games of one universe
// write into the same folder, and a number whose file the other program made first (or a link,
// a folder, anything at the name) is passed over for the next. The finished game's text then
// replaces that very file, never one another program has put at the name.
class GameFileReservation {
public:
    GameFileReservation() = default;
    GameFileReservation(const GameFileReservation&) = delete;
    GameFileReservation& operator=(const GameFileReservation&) = delete;
    GameFileReservation(GameFileReservation&& other) noexcept;
    GameFileReservation& operator=(GameFileReservation&& other) noexcept;
    // Lets the held file go as it is (a game left unfinished leaves its empty file).
    ~GameFileReservation() { LetGo(); }

    // Makes the file of the first number from `number` on (after the last of the eight digits,
    // from 1) whose name is free, and holds it; the folder's entry reaches the disk with
    // `later`'s batch, or before this returns. False when a file could not be made for a reason
    // other than its name being taken, or a test fails the creation at the "game-file" seam:
    // nothing is held then, and number() is the number the search stopped at.
    bool Take(const std::filesystem::path& folder, int32_t number, const char* extension,
              GameFileSync* later = nullptr);
    // Replaces the held file with the whole text through a temporary file, as WriteGameTextFile
    // writes one, while the name still holds the very file Take made. False when the text could
    // not be written or the name no longer holds that file (whatever is there stays); the held
    // file stays held then.
    bool Fill(std::string_view text, GameFileSync* later = nullptr);
    // Removes the held file while the name holds it and it is still empty (a 0-byte regular
    // file), and lets it go; one that cannot be removed stays, passed over by the next game.
    void Release(GameFileSync* later = nullptr);

    bool held() const { return fd_ >= 0; }
    int32_t number() const { return number_; }
    const std::filesystem::path& path() const { return path_; }

private:
    // Whether the name still holds the file Take made, read without following a link.
    bool NameHoldsMadeFile(bool empty_only) const;
    void LetGo();

    std::filesystem::path path_;
    int32_t number_ = 0;
    // The file made stays open while it is held: a file removed meanwhile keeps its identity
    // (device and inode) taken while the descriptor is open, so a new file at the name never
    // passes for it.
    int fd_ = -1;
};

inline constexpr const char* kFileCreationCaption = "File Creation Error";
inline constexpr const char* kGameLogNotSaved = "Unable to save game log file. Game log will not be saved.";
inline constexpr const char* kBoxScoreNotSaved =
    "Unable to save box score file. Box score will not be saved.";

}  // namespace elm
