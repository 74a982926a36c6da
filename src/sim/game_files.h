#pragma once
// The two text files a game can leave behind: the game log (".flg", the play-by-play) and the
// box score (".fbx", the scoring summary, team and player statistics and the drive chart).
// Both are built in memory while the game runs and written in one piece when it is over,
// with CR LF line ends exactly as the texts carry them.

#include <algorithm>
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

inline constexpr const char* kFileCreationCaption = "File Creation Error";
inline constexpr const char* kGameLogNotSaved = "Unable to save game log file. Game log will not be saved.";
inline constexpr const char* kBoxScoreNotSaved =
    "Unable to save box score file. Box score will not be saved.";

}  // namespace elm
