#include "files/saved_game.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <cstdio>
#include <exception>

#include "files/atomic_file.h"
#include "files/data_file.h"
#include "files/index_file.h"
#include "files/universe_files.h"
#include "platform/fatal_error.h"
#include "platform/progress.h"
#include "platform/prompt.h"
#include "platform/test_fault.h"

namespace elm {
namespace fs = std::filesystem;

namespace {

// Per-school tables are written for the header's number of schools; a row the league does not
// hold is written as zeros so the file always matches its counts.
template <typename Record>
void WriteRows(DataFileWriter& w, const std::vector<Record>& table, int rows) {
    const Record empty{};
    for (int i = 0; i < rows; ++i) {
        const auto idx = static_cast<std::size_t>(i);
        WriteRecord(w, idx < table.size() ? table[idx] : empty);
    }
}
template <typename Record>
void WriteCounted(DataFileWriter& w, const std::vector<Record>& table) {
    w.Word(static_cast<int32_t>(table.size()));
    WriteRows(w, table, static_cast<int>(table.size()));
}

// The per-school tables are written for the header's number of schools; a header that claims
// more than the league can hold would make the writer read past its tables, so it is bounded.
int SavedSchoolCount(const League& league) { return std::clamp(league.num_schools(), 0, kMaxSchools); }

void WriteStaffSection(DataFileWriter& w, const League& league, Progress& progress) {
    const int n = SavedSchoolCount(league);
    w.Tag(kStaffSectionTag);
    w.Word(static_cast<int32_t>(league.head_coaches.size()));
    w.Word(static_cast<int32_t>(league.scouts.size()));
    w.Word(static_cast<int32_t>(league.offensive_coords.size()));
    w.Word(static_cast<int32_t>(league.defensive_coords.size()));
    w.Word(static_cast<int32_t>(league.syndicate_coords.size()));
    WriteRows(w, league.head_coaches, static_cast<int>(league.head_coaches.size()));
    WriteRows(w, league.scouts, static_cast<int>(league.scouts.size()));
    WriteRows(w, league.offensive_coords, static_cast<int>(league.offensive_coords.size()));
    WriteRows(w, league.defensive_coords, static_cast<int>(league.defensive_coords.size()));
    WriteRows(w, league.syndicate_coords, static_cast<int>(league.syndicate_coords.size()));
    WriteRows(w, league.staff_slots, n);

    const int h = static_cast<int>(league.high_schools.size());
    w.Word(h);
    for (int i = 0; i < h; ++i) {
        WriteRecord(w, league.high_school(i));
        if (h > 0) progress.Set(900 + 25 * i / h);
    }

    w.Word(n);
    WriteRows(w, league.team_histories, n);
    w.Word(2 * n);
    WriteRows(w, league.players_of_week, 2 * n);
    for (const auto& row : league.schedule_requests) WriteRecord(w, row);
    for (const auto& city : league.fixed.cities) w.Word(city[CityRecord::Economy]);

    const int seasons = static_cast<int>(league.season_history.size());
    w.Word(seasons);
    for (const auto& entry : league.season_history) WriteRecord(w, entry);
    const AwardsSeason no_awards{};
    for (int s = 0; s < seasons; ++s) {
        const auto idx = static_cast<std::size_t>(s);
        const auto& block = idx < league.awards_history.size() ? league.awards_history[idx] : no_awards;
        for (const auto& entry : block.entries) WriteRecord(w, entry);
    }
    WriteCounted(w, league.hall_of_fame);
    w.Word(n);
    WriteRows(w, league.team_plans, n);
    w.Word(n);
    WriteRows(w, league.schedule, n * kWeeksPerSeason);
    WriteCounted(w, league.player_seasons);
    WriteCounted(w, league.recruits);

    w.Word(league.coach_name.length);
    w.Bytes(league.coach_name.text.data(), CCoachNameRecord::kTextBytes);
    for (int i = 0; i < n; ++i)
        for (int j = 0; j < n; ++j) w.Word(league.job_offers.at(i, j));
}

// The walk of one record-book table within a scope: every category and field of `entry`.
template <typename Shape, typename Visit>
void WalkEntry(int scope, int entry, Visit visit) {
    for (int c = 0; c < Shape::kCategories; ++c)
        for (int f = 0; f < Shape::kFields; ++f)
            visit(static_cast<std::size_t>(scope * Shape::kScopeSize + Shape::Index(c, f, entry)));
}

// The file order of the record book: per scope, the individual tables entry by entry, then
// per scope the team tables entry by entry.
template <typename Book, typename Value>
void WalkRecordBook(Book& book, Value value) {
    for (int scope = 0; scope < RecordBook::kScopes; ++scope)
        for (int e = 0; e < CareerRecordShape::kEntries; ++e) {
            WalkEntry<CareerRecordShape>(scope, e, [&](std::size_t i) { value(book.career[i]); });
            WalkEntry<SeasonRecordShape>(scope, e, [&](std::size_t i) { value(book.season[i]); });
            WalkEntry<GameRecordShape>(scope, e, [&](std::size_t i) { value(book.game[i]); });
        }
    for (int scope = 0; scope < RecordBook::kScopes; ++scope)
        for (int e = 0; e < TeamSeasonRecordShape::kEntries; ++e) {
            WalkEntry<TeamSeasonRecordShape>(scope, e, [&](std::size_t i) { value(book.team_season[i]); });
            WalkEntry<TeamGameRecordShape>(scope, e, [&](std::size_t i) { value(book.team_game[i]); });
        }
}

// Reading: each section names the message a damaged file gives.
struct LoadFailure {
    const char* message;
};

void Expect(bool condition, const char* message) {
    if (!condition) throw LoadFailure{message};
}

int ReadCount(DataFileReader& r, int max, const char* message) {
    const int count = r.Word();
    Expect(count >= 0 && count <= max, message);
    return count;
}

template <typename Record>
std::vector<Record> ReadRows(DataFileReader& r, int count) {
    return ReadTable<Record>(r, count);
}

void ReadPlayers(DataFileReader& r, League& league, Progress& progress) {
    Expect(r.ReadTag() == kPlayerSectionTag, kPlayersCorrupted);
    const int p = ReadCount(r, kMaxSavedCount, kPlayersCorrupted);
    if (static_cast<std::size_t>(p) * PlayerRecord::kSize * 2 > r.size() - r.position())
        throw LoadFailure{kPlayersCorrupted};
    league.players.assign(static_cast<std::size_t>(p), PlayerRecord{});
    for (int i = 0; i < p; ++i) {
        ReadRecord(r, league.player(i));
        if (i % 10 == 0) progress.Set(900 * i / p);
    }
}

bool EarlierSeasonsInTable(const League& league) {
    const auto seasons = static_cast<int64_t>(league.player_seasons.size());
    for (const auto& player : league.players)
        for (int k = 0; k < PlayerRecord::kEarlierSeasons; ++k)
            if (player.earlier_season(k) >= seasons) return false;
    return true;
}

void ReadStaffSection(DataFileReader& r, League& league, bool old_layout) {
    const char* bad = kStaffCorrupted;
    const int n = league.num_schools();
    Expect(r.ReadTag() == kStaffSectionTag, bad);
    int counts[5];
    for (int& c : counts) c = ReadCount(r, 32767, bad);
    league.head_coaches = ReadRows<HeadCoachRecord>(r, counts[0]);
    league.scouts = ReadRows<ScoutRecord>(r, counts[1]);
    league.offensive_coords = ReadRows<OffensiveCoordRecord>(r, counts[2]);
    league.defensive_coords = ReadRows<DefensiveCoordRecord>(r, counts[3]);
    league.syndicate_coords = ReadRows<SyndicateCoordRecord>(r, counts[4]);
    league.staff_slots.assign(kMaxSchools, TeamStaffSlots{});
    for (int i = 0; i < n; ++i) ReadRecord(r, league.team_staff(i));

    const int h = ReadCount(r, 32767, bad);
    league.high_schools.assign(static_cast<std::size_t>(h), HighSchoolRecord{});
    for (auto& school : league.high_schools)
        ReadRecord(r, school, old_layout ? kOldHighSchoolLayout : kStoredLayout<HighSchoolRecord>);

    Expect(r.Word() == n, bad);
    league.team_histories = ReadRows<TeamHistoryRecord>(r, n);
    Expect(r.Word() == 2 * n, bad);
    league.players_of_week = ReadRows<PlayersOfWeekRow>(r, 2 * n);
    for (auto& row : league.schedule_requests) ReadRecord(r, row);
    for (auto& city : league.fixed.cities) city[CityRecord::Economy] = r.Word();

    const int seasons = ReadCount(r, 32767, bad);
    league.season_history = ReadRows<SeasonHistoryRecord>(r, seasons);
    Expect(static_cast<std::size_t>(seasons) * AwardsSeason::kEntries * kStoredLayout<AwardsEntry>.Bytes() <=
               r.size() - r.position(),
           bad);
    league.awards_history.assign(static_cast<std::size_t>(seasons), AwardsSeason{});
    for (auto& block : league.awards_history)
        for (auto& entry : block.entries) ReadRecord(r, entry);

    // The game keeps no hall-of-fame table until someone is in it.
    const int famers = r.Word();
    league.hall_of_fame = ReadRows<HallOfFameRecord>(r, famers < 1 ? 0 : famers);
    Expect(r.Word() == n, bad);
    league.team_plans = ReadRows<TeamPlanRecord>(r, n);
    Expect(r.Word() == n, bad);
    league.schedule = ReadRows<ScheduleEntry>(r, n * kWeeksPerSeason);
    league.player_seasons = ReadRows<PlayerSeasonRecord>(r, ReadCount(r, 32767, bad));
    // Every earlier season a player names must be in the table: a count that is wrong but in
    // range would otherwise read every later table out of step.
    Expect(EarlierSeasonsInTable(league), bad);
    league.recruits = ReadRows<RecruitRecord>(r, ReadCount(r, RecruitRecord::kTableSize, bad));

    const int name_length = r.Word();
    Expect(name_length >= 0 && name_length <= CCoachNameRecord::kTextBytes, bad);
    league.coach_name.length = name_length;
    r.Bytes(league.coach_name.text.data(), CCoachNameRecord::kTextBytes);

    // A game saved in the older layout before job offers were kept ends here: its matrix starts
    // empty. A file of the current layout always holds the matrix, so one that ends here was
    // cut short, and loading it would lose every offer without a word.
    league.job_offers.Clear();
    if (old_layout && r.AtEnd()) return;
    Expect(!r.AtEnd(), bad);
    for (int i = 0; i < n; ++i)
        for (int j = 0; j < n; ++j) league.job_offers.at(i, j) = r.Word();
    // The matrix is the last thing the layout holds. Bytes left over mean a count was misread
    // somewhere before, and loading anyway would lose whatever they hold at the next save.
    Expect(r.AtEnd(), bad);
}

void ReadGameFile(DataFileReader& r, League& league, Progress& progress) {
    const std::string tag = r.ReadTag();
    const bool old_layout = tag == kSavedGameTagOld;
    Expect(tag == kSavedGameTag || old_layout, kGameCorrupted);
    try {
        ReadRecord(r, league.header);
    } catch (const DataFileError&) {
        throw LoadFailure{kGameCorrupted};
    }
    const char* section = kConferencesCorrupted;
    try {
        Expect(r.ReadTag() == kConferenceSectionTag, section);
        for (auto& conference : league.conferences) ReadRecord(r, conference);

        section = kSchoolsCorrupted;
        Expect(r.ReadTag() == kSchoolSectionTag, section);
        const int n = r.Word();
        // Every per-school table is sized by this count: it must be the header's and fit.
        Expect(n >= 1 && n <= kMaxSchools && n == league.num_schools(), section);
        Expect(league.header[CLeagueHeader::UserSchool] >= 0 && league.header[CLeagueHeader::UserSchool] < n,
               section);
        league.schools = ReadRows<SchoolRecord>(r, n);

        section = kPlayersCorrupted;
        ReadPlayers(r, league, progress);

        section = kStaffCorrupted;
        ReadStaffSection(r, league, old_layout);
    } catch (const DataFileError&) {
        throw LoadFailure{section};
    }
}

}  // namespace

const char* ReadSavedGameData(DataFileReader& r, League& league, Progress& progress) {
    try {
        ReadGameFile(r, league, progress);
    } catch (const LoadFailure& failure) {
        return failure.message;
    }
    return nullptr;
}

namespace {

void ReadRecordBookFile(const fs::path& path, RecordBook& book) {
    auto reader = DataFileReader::Open(path);
    Expect(reader && reader->MatchTag(kRecordBookTag), kGameLogIndexCorrupted);
    Expect(reader->size() >= static_cast<std::size_t>(kRecordBookFileBytes), kGameLogIndexCorrupted);
    WalkRecordBook(book, [&](int32_t& v) { v = reader->Word(); });
}

}  // namespace

int32_t NextFreeFileNumber(int32_t number, const std::function<bool(int32_t)>& taken) {
    if (number < 1 || number > kMaxFileNumber) number = 1;
    for (int32_t tried = 0; tried < kMaxFileNumber && taken(number); ++tried)
        number = number == kMaxFileNumber ? 1 : number + 1;
    return number;
}

fs::path SavedGamePath(const fs::path& base, const char* extension) {
    return fs::path(base.string() + extension);
}

void WriteSavedGame(DataFileWriter& w, const League& league, Progress& progress) {
    const int n = SavedSchoolCount(league);
    w.Tag(kSavedGameTag);
    WriteRecord(w, league.header);
    w.Tag(kConferenceSectionTag);
    for (const auto& conference : league.conferences) WriteRecord(w, conference);
    w.Tag(kSchoolSectionTag);
    w.Word(n);
    WriteRows(w, league.schools, n);

    w.Tag(kPlayerSectionTag);
    const int p = static_cast<int>(league.players.size());
    w.Word(p);
    for (int i = 0; i < p; ++i) {
        WriteRecord(w, league.player(i));
        if (i % 10 == 0) progress.Set(900 * i / p);
    }
    WriteStaffSection(w, league, progress);
}

void WriteRecordBook(DataFileWriter& w, const RecordBook& book) {
    w.Tag(kRecordBookTag);
    // The record book keeps 32 bits in memory but 16 in the file, as the history does: a
    // value that does not fit is saved at the nearest end of the range, or an "Allowed"
    // record would come back as a huge figure.
    WalkRecordBook(book, [&](int32_t v) { w.WordClamped(v); });
}

namespace {

template <typename Record>
std::size_t BytesOf(const std::vector<Record>& table) {
    return table.size() * sizeof(Record);
}

// No stored value takes more than the four bytes it has in memory, so the tables' own sizes
// bound the file: the buffer is sized once and never moves while the game is encoded.
std::size_t SavedGameBytesBound(const League& lg) {
    return sizeof lg.header + sizeof lg.conferences + BytesOf(lg.schools) + BytesOf(lg.players) +
           BytesOf(lg.player_seasons) + BytesOf(lg.recruits) + BytesOf(lg.high_schools) +
           BytesOf(lg.head_coaches) + BytesOf(lg.scouts) + BytesOf(lg.offensive_coords) +
           BytesOf(lg.defensive_coords) + BytesOf(lg.syndicate_coords) + BytesOf(lg.staff_slots) +
           BytesOf(lg.team_plans) + BytesOf(lg.schedule) + BytesOf(lg.team_histories) +
           BytesOf(lg.season_history) + BytesOf(lg.awards_history) + BytesOf(lg.hall_of_fame) +
           BytesOf(lg.players_of_week) + sizeof lg.schedule_requests + BytesOf(lg.fixed.cities) +
           sizeof lg.coach_name + BytesOf(lg.job_offers.cells) + 4096;
}

}  // namespace

std::string LastSaveNotFinished(const fs::path& file) {
    return "The last save could not be finished: unable to put its new file in place as " + file.string() +
           ".";
}

std::string LastSaveNotOnDisk(const fs::path& folder) {
    return "The last save could not be finished: unable to sync the folder " + folder.string() +
           " after putting its new files in place.";
}

std::string LastSaveRecordUnreadable(const fs::path& record) {
    return "Unable to read " + record.string() +
           ", the record of the last save. The game is loaded as it was before that save.";
}

namespace {

std::string PairInPlace(bool mixed) {
    return mixed ? "The game file in place is from that save, but the record book is from the save before it."
                 : "The game is loaded as it was before that save.";
}

}  // namespace

std::string LastSaveRecordKept(const fs::path& record, bool mixed) {
    return "The record of the last save, " + record.string() +
           ", does not match its files, or they cannot be read. " +
           (mixed ? PairInPlace(true) : "The game is loaded from the files in place.") +
           " The record and the files of that save are kept beside the game until it is saved again.";
}

std::string LastSaveRecordDropped(const fs::path& record, bool mixed) {
    return "The record of the last save, " + record.string() + ", did not match its files and was removed. " +
           PairInPlace(mixed);
}

namespace {

std::atomic<int> g_saves_in_progress{0};
std::atomic<bool> g_save_stopped{false};

}  // namespace

bool SaveInProgress() { return g_saves_in_progress.load() > 0 || g_save_stopped.load(); }

SaveInProgressMark::SaveInProgressMark() : errors_before_(std::uncaught_exceptions()) {
    ++g_saves_in_progress;
}

SaveInProgressMark::~SaveInProgressMark() {
    // An error leaving the save half-done is on its way to whoever ends the program.
    if (std::uncaught_exceptions() > errors_before_) g_save_stopped = true;
    --g_saves_in_progress;
}

bool TablesFitSavedGame(const League& league) {
    const std::size_t counts[] = {league.players.size(),          league.player_seasons.size(),
                                  league.head_coaches.size(),     league.scouts.size(),
                                  league.offensive_coords.size(), league.defensive_coords.size(),
                                  league.syndicate_coords.size(), league.high_schools.size(),
                                  league.season_history.size(),   league.hall_of_fame.size()};
    for (const std::size_t count : counts)
        if (count > static_cast<std::size_t>(kMaxSavedCount)) return false;
    return true;
}

SaveOutcome SaveGameFile(const League& league, const fs::path& base, CheckedOutput& output, MessageSink& say,
                         Progress& progress) {
    const SaveInProgressMark saving;
    output.BeginSave();
    SaveOutcome outcome;
    const auto cannot_save = [&say] {
        say.Tell(kCannotSaveGame, fatal::kCreationCaption, PromptIcon::Error);
    };
    // A table too long for its count word would be saved as a file no load accepts: refuse
    // the save and leave the game saved before as it is.
    if (!TablesFitSavedGame(league)) {
        cannot_save();
        return outcome;
    }
    AtomicFile game(SavedGamePath(base, ".fga"));
    if (!game.is_open()) {
        cannot_save();
        return outcome;
    }
    progress.Begin("Saving Game");
    DataFileWriter w(output, game.file());
    w.Reserve(SavedGameBytesBound(league));
    WriteSavedGame(w, league, progress);
    w.Flush();
    CheckTestFault("save-game");
    progress.Set(0);
    // The record book is written once the whole game is. Two renames cannot replace the pair
    // saved before in one step, so the commit puts a record of the new pair on the disk first:
    // a save that fails keeps both old files, and one killed between the renames is finished
    // from that record at the next start or load, never leaving a new game beside an old
    // record book.
    if (w.ok()) {
        AtomicFile book(SavedGamePath(base, ".frc"), game);
        if (!book.is_open()) {
            cannot_save();
        } else {
            DataFileWriter bw(output, book.file());
            WriteRecordBook(bw, league.record_book);
            bw.Flush();
            const auto both = AtomicFile::CommitTogether({{game, true}, {book, bw.ok()}});
            outcome.game_written = outcome.record_book_written = both.done;
            // A full disk while writing has been reported by the output; anything that stops
            // the files taking their names (a sync or rename refused) has not, and a save that
            // did not happen must never pass in silence.
            if (!both.unfinished.empty())
                say.Tell(LastSaveNotFinished(both.unfinished), fatal::kCreationCaption, PromptIcon::Error);
            else if (both.unsynced)
                say.Tell(LastSaveNotOnDisk(base.parent_path()), fatal::kCreationCaption, PromptIcon::Error);
            else if (!both.done && bw.ok())
                cannot_save();
        }
    }
    progress.End();
    return outcome;
}

void RestoreEliteHomeMarks(League& league) {
    auto& cities = league.fixed.cities;
    for (CityRecord& city : cities)
        if (city[CityRecord::Mark] == 2) city[CityRecord::Mark] = 0;
    for (int s = 0; s < league.num_schools() && s < static_cast<int>(league.schools.size()); ++s) {
        const SchoolRecord& school = league.school(s);
        const int city = school[SchoolRecord::HomeCity];
        if (school[SchoolRecord::Conference] == kEliteConference && city >= 1 &&
            city <= static_cast<int>(cities.size()))
            league.fixed.city(city - 1)[CityRecord::Mark] = 2;
    }
}

namespace {

// The entries of an index the loaded league holds (see ReadSavedGame); adds a notice when the
// file was damaged.
int32_t IndexCountForLoad(const fs::path& path, const char* tag, const League& league, const char* corrupted,
                          const char* damaged, std::vector<std::string>& notices) {
    const IndexFileRead read = ReadIndexFile(path, tag);
    switch (read.kind) {
        case IndexFileRead::Kind::Missing:
            return 0;
        case IndexFileRead::Kind::WrongTag:
            throw LoadFailure{corrupted};
        case IndexFileRead::Kind::Damaged:
            notices.emplace_back(damaged);
            return 0;
        case IndexFileRead::Kind::Read:
            break;
    }
    if (read.lost_entries()) notices.emplace_back(damaged);
    const auto held = static_cast<int32_t>(EntriesTheLeagueHolds(read.entries, league));
    // A file that cannot be written keeps its entries; the count still names only those held.
    if (held != static_cast<int32_t>(read.entries.size()) || read.needs_repair()) {
        // The games cut off were played after the save: their text files go with them, unless
        // another saved game's index lists them too.
        if (CutIndexFile(path, held))
            RemoveUnlistedGameFiles(path.parent_path(), tag,
                                    {read.entries.begin() + held, read.entries.end()});
    }
    return held;
}

}  // namespace

LoadedGame ReadSavedGame(const fs::path& base, const fs::path& install, const FixedTables& fixed,
                         Progress& progress) {
    LoadedGame result;
    // A save of this game stopped half-way is finished first; one that cannot be would load a
    // game beside another save's record book.
    const CommitFinish finish = FinishInterruptedCommit(SavedGamePath(base, ".fga"));
    if (finish.kind == CommitFinish::Kind::Unfinished) {
        result.message = LastSaveNotFinished(finish.file);
        return result;
    }
    if (finish.kind == CommitFinish::Kind::Unreadable)
        result.notices.push_back(LastSaveRecordUnreadable(finish.file));
    if (finish.kind == CommitFinish::Kind::Kept)
        result.notices.push_back(LastSaveRecordKept(finish.file, finish.mixed));
    if (finish.kind == CommitFinish::Kind::Dropped)
        result.notices.push_back(LastSaveRecordDropped(finish.file, finish.mixed));
    FileReadStatus status = FileReadStatus::Ok;
    auto reader = DataFileReader::Open(SavedGamePath(base, ".fga"), &status);
    if (!reader) {
        result.message = status == FileReadStatus::Missing ? kGameMissing : kGameCorrupted;
        return result;
    }
    auto league = std::make_unique<League>();
    league->fixed = fixed;
    progress.Begin("Opening Saved Game");
    try {
        ReadGameFile(*reader, *league, progress);
        reader.reset();
        RestoreEliteHomeMarks(*league);
        // The high schools' locations are not in the saved game: the shipped file has them.
        ApplyHighSchoolLocations(install / kHighSchoolsFile, league->high_schools);
        progress.Set(1000);
        ReadRecordBookFile(SavedGamePath(base, ".frc"), league->record_book);
        result.game_log_count =
            IndexCountForLoad(SavedGamePath(base, ".flo"), kGameLogIndexTag, *league, kGameLogIndexCorrupted,
                              kGameLogIndexDamaged, result.notices);
        result.box_score_count =
            IndexCountForLoad(SavedGamePath(base, ".fbo"), kBoxScoreIndexTag, *league,
                              kBoxScoreIndexCorrupted, kBoxScoreIndexDamaged, result.notices);
    } catch (const LoadFailure& failure) {
        progress.End();
        result.message = failure.message;
        return result;
    } catch (...) {
        progress.End();
        throw;
    }
    progress.End();
    result.league = std::move(league);
    return result;
}

}  // namespace elm
