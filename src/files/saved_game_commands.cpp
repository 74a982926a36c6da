#include "files/saved_game_commands.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <optional>
#include <string_view>
#include <system_error>
#include <utility>

#include "files/atomic_file.h"
#include "files/data_file.h"
#include "files/index_file.h"
#include "files/saved_game.h"
#include "files/school_names.h"
#include "platform/fatal_error.h"
#include "platform/prompt.h"
#include "platform/test_fault.h"

namespace elm {
namespace fs = std::filesystem;

namespace {

// How many keys a new game tries before it gives up. A key is passed over only when another
// program takes it between the look and the lock, so a few programs saving at once need a few
// tries; this many means keys taken one after another without end.
constexpr int kMaxNewKeyTries = 100;

std::string KeyOf(const fs::path& base) { return base.filename().string(); }

void RemoveIfThere(const fs::path& path) {
    std::error_code ec;
    fs::remove(path, ec);
}

// The lock of saved game `key` of `universe` for a command about to open it: an empty lock when
// it is the open game's own (`open_game`), nullopt when another program has it, or when the game
// is to be changed and its lock file cannot be used; what the player is to be told then is kept
// in `kept`, to be said by a caller that holds no lock.
std::optional<GameLock> TakeGameLock(const fs::path& universe, std::string_view key,
                                     const GameLock& open_game, const char* caption, LockUse use,
                                     KeptMessages& kept) {
    // Anything but a game's eight digits (a damaged list entry) names no file of ours to hold.
    if (!IsGameKey(key) || (open_game.held() && open_game.key() == key)) return GameLock();
    auto lock = GameLock::Take(universe, key);
    if (!lock) {
        kept.Keep(GameOpenElsewhereText(key), caption);
    } else if (lock->unusable() && use == LockUse::Change) {
        kept.Keep(GameLockUnusableText(key, lock->path()), caption);
        return std::nullopt;
    }
    return lock;
}

// `lock` is the open game's (`open_game`) from now on, when it holds one.
void HoldAsOpenGame(GameLock& open_game, GameLock& lock) {
    if (lock.held()) open_game = std::move(lock);
}

// LoadGame's read of saved game `key` with it held: both files of the pair are read under its
// lock, so no other program replaces them meanwhile. The lock is the open game's (`open_game`)
// once the game loaded; a game that did not load is let go before the player is told why
// (another program may open or delete it while he reads). It is handed no prompt: nullopt, with
// what the player is to be told kept in `kept`, when the game could not be held.
std::optional<LoadedGame> ReadHeldGame(const RunFolders& folders, std::string_view key,
                                       const FixedTables& fixed, GameLock& open_game, Progress& progress,
                                       KeptMessages& kept) {
    auto lock = TakeGameLock(folders.universe, key, open_game, kGameLoadErrorCaption, LockUse::Change, kept);
    if (!lock) return std::nullopt;
    LoadedGame loaded = ReadSavedGame(folders.universe / std::string(key), folders.install, fixed, progress);
    if (loaded.ok()) HoldAsOpenGame(open_game, *lock);
    return loaded;
}

// `counter`, or the first number after it (within the eight digits) that names no saved game of
// `universe`: neither the list nor the universe folder's files, which the next Save As would
// write over.
int32_t FreeGameNumber(const fs::path& universe, int32_t counter) {
    const auto listed = ReadSavedGameList(SavedGameListPath(universe));
    return NextFreeFileNumber(
        counter, [&](int32_t number) { return SavedGameNumberInUse(universe, listed.entries, number); });
}

// The same refusals AddSavedGameEntry makes to a game saved in `universe`, found before anything
// is written.
ListChange CanAddToList(const fs::path& universe) {
    const auto list = ReadSavedGameList(SavedGameListPath(universe));
    if (list.status == ListStatus::Corrupted || list.count >= kMaxListEntries)
        return {false, kCannotCreateGameFile, kSaveGameErrorCaption};
    return {true, {}, {}};
}

// Copies the index file with `extension` of the game at `from_base` to `to_base`'s; true when a
// copy was written.
bool CopyIndexFile(const fs::path& from_base, const char* extension, const fs::path& to_base) {
    const fs::path from = SavedGamePath(from_base, extension);
    const fs::path to = SavedGamePath(to_base, extension);
    if (from == to) return false;
    auto reader = DataFileReader::Open(from);
    if (!reader) return false;  // nothing to carry over; a failed copy is not an error
    std::vector<char> bytes(reader->size());
    reader->Bytes(bytes.data(), bytes.size());
    AtomicFile file(to);
    if (!file.is_open()) return false;
    const bool ok = std::fwrite(bytes.data(), 1, bytes.size(), file.file()) == bytes.size();
    return file.Commit(ok);
}

// Takes the key a new game of `universe` is saved under, from `next_base`'s on: its lock and
// then the list's, with the key free under both (`next_base` becomes the key taken). False, with
// what the player is to be told in `kept` (said once the locks are let go), when no key could be
// taken.
bool ReserveNewKey(const fs::path& universe, fs::path& next_base, std::optional<GameLock>& lock,
                   std::optional<SavedGameListLock>& list_lock, KeptMessages& kept) {
    // Every change of the universe takes a game's lock before the list's, so that a program that
    // holds its open game while it waits for the list is never waited for by one that holds the
    // list. The new key's lock is taken first, by a try that never waits: a key whose lock another
    // program holds is one it is saving a new game under, and this one takes the next. The list is
    // then held from the check of the key to the entry, so that two programs saving new games at
    // once never take one key: the second finds the first's files and entry, and tries again.
    // A key taken in the meantime (its entry, or a game file of its own) gives way to the next
    // free one: a new game never writes over files it did not make.
    const auto key_taken = [&universe](const std::string& chosen,
                                       const std::vector<SavedGameEntry>& entries) {
        return !IsGameKey(chosen) || FindSavedGame(entries, chosen) ||
               FileNumberInUse(universe, GameKeyNumber(chosen), {".fga", ".frc"});
    };
    for (int tries = 0;; ++tries) {
        // Only keys that other programs take one after another, without end, could keep it
        // looking: it gives up then as it would on a list that cannot take the entry.
        if (tries == kMaxNewKeyTries) {
            kept.Keep(kCannotCreateGameFile, kSaveGameErrorCaption);
            return false;
        }
        if (const std::string chosen = KeyOf(next_base);
            key_taken(chosen, ReadSavedGameList(SavedGameListPath(universe)).entries))
            next_base = universe / FormatGameKey(FreeGameNumber(
                                       universe, IsGameKey(chosen) ? GameKeyNumber(chosen) : 1));
        const std::string key = KeyOf(next_base);
        const auto next_key = [&] {
            next_base = universe / FormatGameKey(FreeGameNumber(universe, GameKeyNumber(key) + 1));
        };
        lock = GameLock::TryTake(universe, key);
        if (!lock) {
            next_key();
            continue;
        }
        if (lock->unusable()) {
            kept.Keep(GameLockUnusableText(key, lock->path()), kSaveGameErrorCaption);
            return false;
        }
        list_lock.emplace(universe);
        if (!list_lock->held()) {
            kept.Keep(list_lock->held_elsewhere() ? SavedGameListHeldText(SavedGameListPath(universe))
                                                  : kCannotCreateGameFile,
                      kSaveGameErrorCaption);
            return false;
        }
        if (const auto can_add = CanAddToList(universe); !can_add.ok) {
            kept.Keep(can_add.message, can_add.caption);
            return false;
        }
        if (!key_taken(key, ReadSavedGameList(SavedGameListPath(universe)).entries)) return true;
        list_lock.reset();
        lock.reset();
        next_key();
    }
}

// Save As's work with the new key and the saved-game list held: it holds the universe folder, the
// open game's files, the progress and the output that keeps what the work says, and no prompt,
// so nothing it does can show a box while another program waits for either lock.
class NewGameSave {
public:
    NewGameSave(const fs::path& universe, const fs::path& current_base, KeptOutput& output,
                Progress& progress)
        : universe_(universe), current_base_(current_base), output_(output), progress_(progress) {}

    // Writes `league` under a new key from `next_base`'s on (`next_base` becomes the key taken):
    // the index files carried over, the game, and its list entry last. The new key's lock, the
    // list let go, when the game is written and listed; nullopt, both let go, when not: the new
    // key's files are removed again then, and what went wrong is kept by the output.
    std::optional<GameLock> Save(const League& league, std::string_view description, fs::path& next_base) {
        std::optional<GameLock> lock;
        std::optional<SavedGameListLock> list_lock;  // let go before the key's lock
        KeptMessages& kept = output_.kept();
        if (!ReserveNewKey(universe_, next_base, lock, list_lock, kept)) return std::nullopt;
        const std::string key = KeyOf(next_base);
        // The logs and box scores played so far stay listed under the new key.
        const bool copied_logs = CopyIndexFile(current_base_, ".flo", next_base);
        const bool copied_boxes = CopyIndexFile(current_base_, ".fbo", next_base);
        // Takes the files of the new key away again when the save does not complete: unlisted,
        // they would only take up space.
        const auto give_up = [&] {
            RemoveIfThere(SavedGamePath(next_base, ".fga"));
            RemoveIfThere(SavedGamePath(next_base, ".frc"));
            if (copied_logs) RemoveIfThere(SavedGamePath(next_base, ".flo"));
            if (copied_boxes) RemoveIfThere(SavedGamePath(next_base, ".fbo"));
            return std::nullopt;
        };
        const auto outcome = SaveGameFile(league, next_base, output_, kept, progress_);
        if (!outcome.game_written || !outcome.record_book_written) return give_up();
        const auto added = AddSavedGameEntry(SavedGameListPath(universe_), key, description, output_);
        if (!added.ok) {
            if (!added.message.empty()) kept.Keep(added.message, added.caption);
            return give_up();
        }
        return lock;
    }

private:
    const fs::path& universe_;
    const fs::path& current_base_;
    KeptOutput& output_;
    Progress& progress_;
};

}  // namespace

SavedGameCommands::SavedGameCommands(RunFolders folders, ProgramSettings& settings, ViewState& state,
                                     GameFileNames& names, const FixedTables& fixed, CheckedOutput& output,
                                     Prompt& prompt, Progress& progress)
    : folders_(std::move(folders)),
      settings_(settings),
      state_(state),
      names_(names),
      fixed_(fixed),
      output_(output),
      prompt_(prompt),
      progress_(progress) {}

bool SavedGameCommands::HoldGame(std::string_view key, const char* caption, LockUse use) {
    KeptMessages kept;
    auto lock = TakeGameLock(folders_.universe, key, open_game_lock_, caption, use, kept);
    if (lock) HoldAsOpenGame(open_game_lock_, *lock);
    kept.SayThrough(prompt_);
    return lock.has_value();
}

SaveResult SavedGameCommands::SaveGame(const League* league, SettingsStored told) {
    if (!state_.game_open || !league) return SaveResult::NoGame;
    if (!state_.named) return SaveResult::NeedsName;
    // The settings go first, as at the year end: the hall's season is on the disk before the
    // game that is past it.
    settings_.WriteKept(output_, prompt_, told);
    const auto outcome = SaveGameFile(*league, names_.current_base, output_, prompt_, progress_);
    return outcome.game_written && outcome.record_book_written ? SaveResult::Saved : SaveResult::Failed;
}

ListChange SavedGameCommands::FollowSchoolInList(const League& league, std::string_view key,
                                                 const TeamNames& teams, const CityNames& cities) {
    const TeamNames schools = SchoolNameTable(league, teams, cities);
    const int user = league.header[CLeagueHeader::UserSchool];
    if (user < 0 || user >= schools.count()) return {true, {}, {}};
    return FollowSchoolInDescription(list_path(), key, schools.names,
                                     schools.names[static_cast<std::size_t>(user)], output_);
}

SaveResult SavedGameCommands::SaveGameAs(const League& league, std::string_view description,
                                         SettingsStored told) {
    const SaveInProgressMark saving;
    // The list is the index of the games that exist, so its entry is written last, once the
    // game's files are complete: a save killed or stopped by a full disk half-way leaves no
    // entry that names missing files. A list that cannot take the entry is found first, so
    // that nothing at all changes then (and again under the lock).
    if (const auto can_add = CanAddToList(folders_.universe); !can_add.ok) {
        prompt_.Message(can_add.message, can_add.caption);
        return SaveResult::Failed;
    }
    // The open game's own index files are carried over to the new key as they are.
    fs::path next_base = names_.next_base;
    // What the save says while it holds the new key or the list (a key or a list refused, a full
    // disk, a save or an entry refused) is said once both are let go: another program's Save As,
    // new game or delete waits for no box. Once the list holds the game, another program may
    // change it again while the settings are written and a refusal of theirs is told.
    KeptMessages kept;
    KeptOutput under_lock(kept);
    auto lock = NewGameSave(folders_.universe, names_.current_base, under_lock, progress_)
                    .Save(league, description, next_base);
    kept.SayThrough(prompt_);
    if (!lock) return SaveResult::Failed;
    HoldAsOpenGame(open_game_lock_, *lock);
    const std::string key = KeyOf(next_base);
    names_.current_base = next_base;
    // The game id is the key the game is stored under, so the head-coach records of one
    // career always name the saved game they came from.
    names_.game_number = GameKeyNumber(key);
    int32_t& counter = settings_.own().saved_game_counter;
    counter += 1;
    // A key taken past the counter moves the counter past it.
    if (next_base != names_.next_base) counter = std::max(counter, GameKeyNumber(key) + 1);
    if (counter > kMaxSavedGameCounter) counter = 1;
    counter = FreeGameNumber(folders_.universe, counter);
    names_.next_base = BaseOf(FormatGameKey(counter));
    state_.named = true;
    settings_.Write(output_, prompt_, told);
    state_.saved_games_exist = true;
    return SaveResult::Saved;
}

SavedGameListRead SavedGameCommands::ReadList() const {
    SavedGameListRead list = ReadSavedGameList(list_path());
    if (list.status == ListStatus::Corrupted)
        throw FatalError(kSavedGameListCorrupted, fatal::kReinstallCaption);
    return list;
}

std::optional<std::vector<SavedGameEntry>> SavedGameCommands::ListForLoad() {
    auto list = ReadList();
    if (list.status == ListStatus::Missing || list.entries.empty()) {
        prompt_.Message(kNoSavedGames, kNoSavedGamesCaption);
        return std::nullopt;
    }
    return std::move(list.entries);
}

LoadResult SavedGameCommands::LoadGame(std::string_view key, std::unique_ptr<League>& open_league) {
    if (!IsGameKey(key)) {
        prompt_.Message(kGameMissing, kGameLoadErrorCaption);
        return LoadResult::Failed;
    }
    if (state_.game_open && prompt_.Ask({kLoadConfirmText, kLoadConfirmCaption, PromptButtons::YesNo,
                                         PromptIcon::Exclamation}) != PromptAnswer::Yes)
        return LoadResult::Cancelled;

    const fs::path base = BaseOf(key);
    KeptMessages kept;
    auto read = ReadHeldGame(folders_, key, fixed_, open_game_lock_, progress_, kept);
    kept.SayThrough(prompt_);
    if (!read) return LoadResult::Failed;
    LoadedGame loaded = std::move(*read);
    if (!loaded.ok()) {
        prompt_.Message(loaded.message, kGameLoadErrorCaption);
        return LoadResult::Failed;
    }
    for (const std::string& notice : loaded.notices) prompt_.Message(notice, kIndexDamagedCaption);
    open_league = std::move(loaded.league);
    names_.current_base = base;
    names_.game_number = GameKeyNumber(key);
    state_.game_open = true;
    state_.named = true;
    state_.background = 1;
    state_.game_log_count = loaded.game_log_count;
    state_.box_score_count = loaded.box_score_count;
    if (regular_schools_ && city_names_ && game_schools_)
        *game_schools_ = SchoolNameTable(*open_league, *regular_schools_, *city_names_);

    Settings& settings = settings_.own();
    settings.saved_game_counter = FreeGameNumber(folders_.universe, settings.saved_game_counter + 1);
    names_.next_base = BaseOf(FormatGameKey(settings.saved_game_counter));
    settings_.Write(output_, prompt_);
    return LoadResult::Loaded;
}

namespace {

// Removes `path`; true when it is gone (or was never there). A test stops the delete after each
// file it removes.
bool RemoveGameFile(const fs::path& path) {
    if (TestFaultFires("delete-file")) return false;  // as a refused unlink leaves it
    if (unlink(path.c_str()) != 0) return errno == ENOENT;
    CheckTestFault("delete-game");
    return true;
}

// Removes the game logs (or box scores) `index` lists and the index; false, with the first file
// that could not be removed in `failed`, when one stays.
bool DeleteGameLogs(const fs::path& universe, const fs::path& index, const char* tag,
                    const char* log_extension, fs::path& failed) {
    bool ok = true;
    if (auto entries = ReadIndexEntries(index, tag)) {
        for (const auto& entry : *entries) {
            if (!IsGameKey(entry.number)) continue;
            const fs::path log = universe / (entry.number + log_extension);
            if (!RemoveGameFile(log) && ok) ok = false, failed = log;
        }
    }
    if (!RemoveGameFile(index) && ok) ok = false, failed = index;
    return ok;
}

// What a delete removes once the game file of `key` is under its deletion name: the record book,
// the numbered files, what its commits left and, `with_logs`, its game logs and box scores, then
// the game file last. The first file that could not be removed, or an empty path.
fs::path RemoveDeletedGame(const fs::path& universe, const std::string& key, bool with_logs) {
    const fs::path base = universe / key;
    fs::path failed;
    std::vector<fs::path> files = {SavedGamePath(base, ".frc")};
    for (int i = 0; i <= 999; ++i) {
        char extension[8];
        std::snprintf(extension, sizeof extension, ".%03d", i);
        files.push_back(SavedGamePath(base, extension));
    }
    for (const fs::path& file : files)
        if (!RemoveGameFile(file) && failed.empty()) failed = file;
    // A record kept from a save that could not be honoured, and its files, go with the game.
    if (fs::path left = RemoveCommitLeftovers(SavedGamePath(base, ".fga")); !left.empty() && failed.empty())
        failed = left;
    if (with_logs) {
        fs::path log_failed;
        if (!DeleteGameLogs(universe, SavedGamePath(base, ".flo"), kGameLogIndexTag, ".flg", log_failed) &&
            failed.empty())
            failed = log_failed;
        if (!DeleteGameLogs(universe, SavedGamePath(base, ".fbo"), kBoxScoreIndexTag, ".fbx", log_failed) &&
            failed.empty())
            failed = log_failed;
    }
    // Gone whatever stayed, which the player is told: the delete is over.
    const fs::path deleting = DeletingGamePath(universe, key, with_logs);
    if (!RemoveGameFile(deleting) && failed.empty()) failed = deleting;
    return failed;
}

// Renames `game_file` to its deletion name `deleting`; a listed game whose game file is gone
// gets an empty file there. False when neither could be done: a folder at its name stays, as an
// unlink refuses it, and a refused rename leaves the file.
bool MarkDeleted(const fs::path& game_file, const fs::path& deleting) {
    bool marked = false, missing = false;
    struct stat st {};
    const bool folder = lstat(game_file.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
    if (!folder && !TestFaultFires("delete-file")) {
        marked = rename(game_file.c_str(), deleting.c_str()) == 0;
        missing = !marked && errno == ENOENT;
    }
    if (missing) {
        const int fd = open(deleting.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0644);
        marked = fd >= 0;
        if (fd >= 0) close(fd);
    }
    return marked;
}

// The endings of a game file's deletion names: the game alone, and the game with its game logs
// and box scores.
constexpr std::string_view kDeletedEnding = ".fga.deleted";
constexpr std::string_view kDeletedWithLogsEnding = ".fga.deleted-with-logs";

// The key and the choice of a deletion name (DeletingGamePath), or nullopt for any other name.
std::optional<std::pair<std::string, bool>> DeletionOf(const std::string& name) {
    if (name.size() < 1 + kKeyLength || name[0] != '.' || !IsGameKey(name.substr(1, kKeyLength)))
        return std::nullopt;
    const std::string_view ending = std::string_view(name).substr(1 + kKeyLength);
    if (ending != kDeletedEnding && ending != kDeletedWithLogsEnding) return std::nullopt;
    return std::pair{name.substr(1, kKeyLength), ending == kDeletedWithLogsEnding};
}

// DeleteGame's work with the saved-game list of `universe` held (and the game): what it says, and
// its writes' full disk, are kept by `output` for the player to read once both are let go; it is
// handed no prompt. `open_key` is the open game's key, or empty.
DeleteResult DeleteListedGame(const fs::path& universe, std::string_view key, bool with_logs,
                              std::string_view open_key, KeptOutput& output) {
    const fs::path list_path = SavedGameListPath(universe);
    KeptMessages& kept = output.kept();
    DeleteResult result;
    // The list is held from its read to the last file: no other program lists the game again or
    // takes its key meanwhile.
    const SavedGameListLock list_lock(universe);
    if (list_lock.held_elsewhere()) {
        kept.Keep(SavedGameListHeldText(list_path), kDeleteGameErrorCaption);
        return result;
    }
    const auto list = ReadSavedGameList(list_path);
    const auto index =
        list_lock.held() && list.status == ListStatus::Ok ? FindSavedGame(list.entries, key) : std::nullopt;
    if (!index) {
        kept.Keep(kCannotAlterList, kDeleteGameErrorCaption);
        return result;
    }
    const SavedGameEntry entry = list.entries[static_cast<std::size_t>(*index)];
    // The entry goes first and the game file next: a program stopped between the two leaves a
    // whole game that the next start lists again. The game file is not removed but renamed to
    // its deletion name (DeletingGamePath), which says what the delete takes with it, and goes
    // last: a program stopped after it leaves a delete that the next start finishes. A game
    // file that cannot be renamed puts the entry back, and the game stays as it was.
    const auto removed = DeleteSavedGameEntry(list_path, key, output);
    if (!removed.ok) {
        if (!removed.message.empty()) kept.Keep(removed.message, removed.caption);
        return result;
    }
    CheckTestFault("delete-game");
    const bool listed_open_game = !open_key.empty() && open_key == key;
    // Only a well-formed key names files of ours: anything else in the list is left on disk.
    fs::path failed;
    if (IsGameKey(key)) {
        const fs::path game_file = SavedGamePath(universe / std::string(key), ".fga");
        if (!MarkDeleted(game_file, DeletingGamePath(universe, key, with_logs))) {
            // An entry that could not be put back leaves the game unlisted, which the player is
            // told as it is.
            const bool listed = PutBackSavedGameEntry(list_path, *index, entry, output).ok;
            kept.Keep(listed ? GameFileNotDeleted(game_file, true) : GameFileNotDeletedUnlisted(game_file),
                      kDeleteGameErrorCaption);
            return result;
        }
        CheckTestFault("delete-game");
        failed = RemoveDeletedGame(universe, std::string(key), with_logs);
    }
    result.ok = failed.empty();
    result.game_deleted = true;
    result.list_now_empty = removed.list_now_empty;
    result.deleted_open_game = listed_open_game;
    if (!failed.empty()) kept.Keep(GameFileNotDeleted(failed, false), kDeleteGameErrorCaption);
    return result;
}

// DeleteGame's work: the game's lock is taken first and the list's next, the order every change
// of the universe takes them in, and the game is let go with its deletion (the open game's own
// lock `open_game` too, when it is the game deleted). What it says, and why the game could not be
// held, are kept by `output`: it is handed no prompt.
DeleteResult DeleteHeldGame(const fs::path& universe, std::string_view key, bool with_logs,
                            std::string_view open_key, GameLock& open_game, KeptOutput& output) {
    const auto lock =
        TakeGameLock(universe, key, open_game, kDeleteGameErrorCaption, LockUse::Change, output.kept());
    if (!lock) return {};
    const DeleteResult result = DeleteListedGame(universe, key, with_logs, open_key, output);
    if (result.deleted_open_game) open_game.Release();
    return result;
}

}  // namespace

std::string GameFileNotDeleted(const fs::path& file, bool game_kept) {
    return "Unable to delete " + file.string() +
           (game_kept ? ". The saved game is kept." : ". The saved game is deleted; the file is left.");
}

std::string GameFileNotDeletedUnlisted(const fs::path& file) {
    return "Unable to delete " + file.string() +
           ". The saved game is kept, but the list of saved games no longer names it.";
}

fs::path DeletingGamePath(const fs::path& universe, std::string_view key, bool with_logs) {
    return universe /
           ("." + std::string(key) + std::string(with_logs ? kDeletedWithLogsEnding : kDeletedEnding));
}

std::vector<fs::path> FinishInterruptedDeletes(const fs::path& universe, std::vector<std::string>& names) {
    std::vector<fs::path> left;
    std::optional<SavedGameListRead> list;
    for (const std::string& name : std::vector<std::string>(names)) {
        const auto deletion = DeletionOf(name);
        if (!deletion) continue;
        const auto& [key, with_logs] = *deletion;
        // The list is read only when there is a delete to finish; one that cannot be read says
        // nothing of which games are still there, and every file stays.
        if (!list) list = ReadSavedGameList(SavedGameListPath(universe));
        if (list->status == ListStatus::Corrupted || list->cut_short) break;
        std::error_code ec;
        // The key is a game's again (a new game took it since): only the old game file goes.
        if (FindSavedGame(list->entries, key) ||
            fs::exists(fs::symlink_status(SavedGamePath(universe / key, ".fga"), ec))) {
            if (!RemoveGameFile(universe / name)) left.push_back(universe / name);
            continue;
        }
        if (fs::path failed = RemoveDeletedGame(universe, key, with_logs); !failed.empty())
            left.push_back(failed);
    }
    if (list) names = FolderNames(universe);
    return left;
}

DeleteResult SavedGameCommands::DeleteGame(std::string_view key, bool with_logs) {
    const SaveInProgressMark saving;  // the list and a saved game's files change
    // What the delete says while it holds the game and the list is said once both are let go:
    // another program's Save As, new game, load or delete waits for no box.
    KeptMessages kept;
    KeptOutput under_lock(kept);
    const std::string open_key = state_.named ? KeyOf(names_.current_base) : std::string();
    const DeleteResult result =
        DeleteHeldGame(folders_.universe, key, with_logs, open_key, open_game_lock_, under_lock);
    kept.SayThrough(prompt_);

    if (result.list_now_empty) state_.saved_games_exist = false;
    if (result.deleted_open_game) {
        state_.named = false;
        if (!fs::exists(SavedGamePath(names_.current_base, ".flo"))) state_.game_log_count = 0;
        if (!fs::exists(SavedGamePath(names_.current_base, ".fbo"))) state_.box_score_count = 0;
    }
    return result;
}

void NameEliteSchoolsAfterCities(const League& league, const CityNames& cities, TeamNames& school_names) {
    const int n = league.num_schools();
    if (n <= 0 || n > static_cast<int>(league.schools.size())) return;
    school_names.names.resize(static_cast<std::size_t>(n));
    school_names.abbrevs.resize(static_cast<std::size_t>(n));
    for (int s = std::max(0, n - kEliteSchools); s < n; ++s) {
        const int city = league.school(s)[SchoolRecord::HomeCity] - 1;
        if (city < 0 || city >= cities.count()) continue;  // a damaged city number names nothing
        school_names.names[static_cast<std::size_t>(s)] = cities.names[static_cast<std::size_t>(city)];
        school_names.abbrevs[static_cast<std::size_t>(s)] = cities.abbrevs[static_cast<std::size_t>(city)];
    }
}

int32_t CounterPastSavedGames(int32_t counter, const std::vector<SavedGameEntry>& entries) {
    const int32_t highest = HighestGameKey(entries);
    return counter <= highest ? highest + 1 : counter;
}

bool FileNumberInUse(const fs::path& folder, int32_t number, std::initializer_list<const char*> extensions) {
    const std::string name = FormatGameKey(number);
    for (const char* extension : extensions) {
        std::error_code ec;
        if (fs::exists(fs::symlink_status(folder / (name + extension), ec))) return true;
    }
    return false;
}

bool SavedGameNumberInUse(const fs::path& universe, const std::vector<SavedGameEntry>& listed,
                          int32_t number) {
    return FindSavedGame(listed, FormatGameKey(number)) ||
           FileNumberInUse(universe, number, {".fga", ".frc", ".flo", ".fbo"});
}

}  // namespace elm
