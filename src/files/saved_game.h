#pragma once
// A saved game: base + ".fga" (the whole league), base + ".frc" (the record book), and the
// game-log and box-score index files base + ".flo" / ".fbo" that the week's games extend.
// The base is the universe folder and an eight-digit key.

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/league.h"

namespace elm {

class CheckedOutput;
class MessageSink;
class Progress;
class DataFileWriter;
class DataFileReader;

inline constexpr const char* kSavedGameTag = "GameINDataFile11";
inline constexpr const char* kSavedGameTagOld = "GameInDataFile11";  // high schools without Strength
inline constexpr const char* kConferenceSectionTag = "ConferDataFile11";
inline constexpr const char* kSchoolSectionTag = "SchoolDataFile11";
inline constexpr const char* kPlayerSectionTag = "PlayerDataFile11";
inline constexpr const char* kStaffSectionTag = "ScoutsDataFile11";
inline constexpr const char* kRecordBookTag = "RecordDataFile11";
inline constexpr const char* kGameLogIndexTag = "GLogMaDataFile11";
inline constexpr const char* kBoxScoreIndexTag = "GBoxMaDataFile11";

inline constexpr const char* kGameLoadErrorCaption = "Game Load Error";
inline constexpr const char* kGameMissing = "Unable to load game data file. Saved game is missing.";
inline constexpr const char* kGameCorrupted = "Unable to load game data file. Saved game is corrupted.";
inline constexpr const char* kConferencesCorrupted =
    "Unable to load conference data file. Saved game is corrupted.";
inline constexpr const char* kSchoolsCorrupted =
    "Unable to load school information file. Saved game is corrupted.";
inline constexpr const char* kPlayersCorrupted =
    "Unable to load player information file. Saved game is corrupted.";
inline constexpr const char* kStaffCorrupted =
    "Unable to load staff information file. Saved game is corrupted.";
inline constexpr const char* kGameLogIndexCorrupted =
    "Unable to load game log manager data file. Saved game is corrupted.";
inline constexpr const char* kBoxScoreIndexCorrupted =
    "Unable to load box score manager data file. Saved game is corrupted.";
// A load goes on past a damaged index file (it is only the list of the game's text files) and
// says so with these; a wrongly tagged one still stops it.
inline constexpr const char* kIndexDamagedCaption = "Game Load Warning";
inline constexpr const char* kGameLogIndexDamaged =
    "The list of game logs was damaged. Only the game logs that could be read are listed.";
inline constexpr const char* kBoxScoreIndexDamaged =
    "The list of box scores was damaged. Only the box scores that could be read are listed.";
inline constexpr const char* kCannotSaveGame = "Unable to save game data file. Please restart system.";
// A save stopped once its new pair was recorded, because `file` could not take its new data (a
// refused rename, a folder at its name): its new files wait beside it, and the next start or
// load finishes the save. Said by the save and, while it stays unfinished, by each load.
std::string LastSaveNotFinished(const std::filesystem::path& file);
// A save whose new pair took its names in `folder`, whose sync then failed: the names are not known
// to be on the disk, and the next start or load finishes the save again. Said by the save.
std::string LastSaveNotOnDisk(const std::filesystem::path& folder);
// The record of the last save, `record`, could not be read: the load goes on with the files in
// place (caption kIndexDamagedCaption), and nothing the record may name is removed.
std::string LastSaveRecordUnreadable(const std::filesystem::path& record);
// The record of the last save, `record`, names files of that save it does not match (or that
// cannot be read) that may be the only copy of what was saved: the load goes on with the pair in
// place (`mixed`: the record shows it to be the game file of that save beside the record book of
// the one before), and the record and those files stay until the game is saved again. Said by
// each load until then (caption kIndexDamagedCaption).
std::string LastSaveRecordKept(const std::filesystem::path& record, bool mixed);
// The record of the last save, `record`, named files it did not match, none of them left to keep,
// and the load removed it:
// the pair in place is of the save before (or, `mixed`, the game file of that save beside the
// record book of the one before). Said by the load (caption kIndexDamagedCaption).
std::string LastSaveRecordDropped(const std::filesystem::path& record, bool mixed);

// Capacities of the tables the game keeps at fixed size. The player table starts a new league
// at kPlayerTableSize and may grow at each year end; every table's count is saved as one
// packed word, so kMaxSavedCount is the most rows any table can hold in a saved game.
constexpr int kPlayerTableSize = 10412;
constexpr int kMaxSavedCount = 32767;
constexpr int kRecordBookFileBytes = 1946016;
constexpr int kIndexEntryBytes = 44;  // eight-digit file number, 36-byte description
// Saved games, game logs and box scores are named by eight-digit numbers from 1.
constexpr int32_t kMaxFileNumber = 99999999;

// The first number from `number` on (going on from 1 after kMaxFileNumber) for which `taken` is
// false; a `number` out of 1..kMaxFileNumber starts from 1. A counter set back, damaged or run
// to its end thus never names a file another game wrote.
int32_t NextFreeFileNumber(int32_t number, const std::function<bool(int32_t)>& taken);

std::filesystem::path SavedGamePath(const std::filesystem::path& base, const char* extension);

// Writes the league's sections ("GameINDataFile11" onwards) and the record book. Both go
// through the writer's checked output; `progress` runs 0..900 over the players and 900..925
// over the high schools.
void WriteSavedGame(DataFileWriter& w, const League& league, Progress& progress);
void WriteRecordBook(DataFileWriter& w, const RecordBook& book);

// Whether a saved game's files or its list entry are being written at this moment, or a save was
// stopped part-way by an error. A program an error stops at any other moment ends without writing
// anything, and the game on disk is as it was last saved.
bool SaveInProgress();
// Marks a save in progress for as long as it lives; for good when an error ends it.
class SaveInProgressMark {
public:
    SaveInProgressMark();
    ~SaveInProgressMark();
    SaveInProgressMark(const SaveInProgressMark&) = delete;
    SaveInProgressMark& operator=(const SaveInProgressMark&) = delete;

private:
    int errors_before_;  // the exceptions already in flight when the save began
};

struct SaveOutcome {
    bool game_written = false;         // base.fga replaced
    bool record_book_written = false;  // base.frc replaced
};

// True when every table's count fits its count word (kMaxSavedCount).
bool TablesFitSavedGame(const League& league);

// `CFootball::SaveGameFile`: base.fga, then base.frc. The two replace the old pair together,
// and only when all of both was written: a failed save leaves both old files as they were, and
// a save killed between its renames is finished by the next start or load (AtomicFile). A
// file that cannot be created shows "Unable to save game data file. Please restart system.";
// a failed write shows "Disk Full" once per save. A pair put in place whose names are not known
// to be on the disk shows LastSaveNotOnDisk, and neither file counts as written. When the game
// file fails the record book is not attempted. The messages go to `say`: the player's prompt, or
// the messages kept while a Save As holds the saved-game list.
SaveOutcome SaveGameFile(const League& league, const std::filesystem::path& base, CheckedOutput& output,
                         MessageSink& say, Progress& progress);

struct LoadedGame {
    std::unique_ptr<League> league;  // null when the load failed
    int32_t game_log_count = 0;      // entries of base.flo (0 when it is missing)
    int32_t box_score_count = 0;
    std::string message;  // why the load failed (caption "Game Load Error")
    // What the load found damaged but went on without (caption kIndexDamagedCaption).
    std::vector<std::string> notices;
    bool ok() const { return league != nullptr; }
};

// Finishes a save of base that was killed half-way (FinishInterruptedCommit; one that still
// cannot be finished stops the load with LastSaveNotFinished, an unreadable record adds
// LastSaveRecordUnreadable to the notices), then reads
// base.fga, the two shipped values of each high school from the install folder's
// muchdata.fdt, base.frc and the counts of the index files into a fresh League whose fixed
// tables are a copy of `fixed` (the cities' economy values come from the saved game). A
// damaged saved game gives the game's load-error message and no league; a missing or damaged
// muchdata.fdt is fatal (FatalError), as the shipped files are.
// Each index file is left listing only the games the saved league holds: entries of games
// played after the save (a program killed, or a game left unsaved) are cut off, and so is
// anything after the whole entries. A wrongly tagged index stops the load; one that cannot be
// read at all (empty, cut inside its head, a folder) counts 0 entries and adds a notice.
LoadedGame ReadSavedGame(const std::filesystem::path& base, const std::filesystem::path& install,
                         const FixedTables& fixed, Progress& progress);

// The .fga's sections from `r` into `league` (whose fixed tables are already set): nullptr
// when they are whole and end exactly where the layout ends, else the load-error message.
const char* ReadSavedGameData(DataFileReader& r, League& league, Progress& progress);

// The home cities of the elite schools are marked 2 in the city table; the saved game does not
// keep the marks, so a loaded league sets them again from its schools.
void RestoreEliteHomeMarks(League& league);

}  // namespace elm
