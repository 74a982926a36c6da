#pragma once
// Replacing a file the player cares about (settings, a saved game, a name file): the data
// goes to a temporary file in the same folder and is renamed over the old one only when
// every byte was written, so a full disk or a crash never leaves a half-written save.

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <initializer_list>
#include <string>
#include <vector>

namespace elm {

class AtomicFile {
public:
    explicit AtomicFile(std::filesystem::path target);
    // A file of the same save as `partner`: its temporary file takes the same six-character
    // ending as the partner's, so that a commit record can tell the files of one save apart
    // from any other temporary file. Not open when that name is taken.
    AtomicFile(std::filesystem::path target, const AtomicFile& partner);
    ~AtomicFile();  // discards the temporary file unless committed
    AtomicFile(const AtomicFile&) = delete;
    AtomicFile& operator=(const AtomicFile&) = delete;

    // Binary stream to write to; nullptr when the temporary file could not be created.
    std::FILE* file() const { return file_; }
    bool is_open() const { return file_ != nullptr; }

    // Closes the temporary file and, when `write_ok` and the close succeeded, renames it over
    // the target. Returns true when the target now holds the new data; otherwise the old
    // target is untouched and the temporary file is removed. The data reaches the disk before
    // the rename unless the caller syncs it later itself (SyncWrittenFiles).
    enum class Sync { Now, Later };
    bool Commit(bool write_ok, Sync sync = Sync::Now);
    // After a Commit with Sync::Now that put the new data in place: whether the folder was synced
    // after the rename, so that the new name is known to be on the disk. When not, a crash may
    // still bring back the old file.
    bool synced() const { return synced_; }
    void Discard();

    // Replaces the targets of files that belong together (a saved game and its record book)
    // as one, even when the program is killed or the power fails half-way. Every file's data
    // is sent to the disk before any is waited for, and no target is replaced unless every
    // file was written (`write_ok`), closed and synced. Then a commit record naming the
    // temporary files, each with its size and content hash, is synced beside them
    // (CommitRecordPath of the first target); from that instant the new files are the save, and
    // the renames follow in order. A commit stopped before the record is in place leaves the old
    // targets; one stopped after it is finished by FinishInterruptedCommit (or
    // RemoveStaleTemporaries) at the next start or load.
    struct Pending {
        AtomicFile& file;
        bool write_ok;
    };
    struct Committed {
        bool done = false;  // every target holds its new data
        // Set when a rename failed once the record was in place: the target that did not take
        // its new file. The commit stopped there, so no later file stands beside an older one,
        // and the record and the files still waiting stay for the next start to finish.
        std::filesystem::path unfinished;
        // Set when every target took its new file but the folder's sync after the renames failed:
        // the new names are not known to be on the disk, and a crash may still bring back old
        // ones. The record stays, so the next start or load finishes the commit again.
        bool unsynced = false;
    };
    // When none is set, the old targets are untouched and every temporary file is removed.
    static Committed CommitTogether(std::initializer_list<Pending> files);

private:
    // Takes the newly created temporary `fd` at `temp` for writing, holding its lock.
    void Adopt(int fd, std::filesystem::path temp);
    bool StartWriting();
    bool Close(Sync sync);
    bool Rename();
    // Lets go of the temporary file without removing it (a commit record still names it).
    void Keep();
    // Writes CommitTogether's record of `files` through `record` and puts it in place on the
    // disk; false leaves no record. `record` keeps the record locked until it is removed.
    static bool PlaceRecord(AtomicFile& record, std::initializer_list<Pending> files);

    std::filesystem::path target_;
    std::filesystem::path temp_;
    std::FILE* file_ = nullptr;
    // A second descriptor of the temporary file that holds its lock from creation until it is
    // renamed or removed, so that no other copy of the game takes it for a stale one while it
    // waits, closed, for its rename.
    int lock_fd_ = -1;
    bool synced_ = false;
};

// The 64-bit content hash a commit record gives for each file: an FNV-style multiply and xor
// over the bytes taken eight at a time (little-endian words), then the last bytes one by one.
// A file read in pieces goes on from the hash of the pieces before, each piece but the last a
// whole number of words; the first starts from kContentHashStart.
inline constexpr uint64_t kContentHashStart = 0xcbf29ce484222325ULL;
uint64_t ContentHash(const uint8_t* data, std::size_t n, uint64_t hash = kContentHashStart);

// Where CommitTogether keeps the commit record of files whose first target is `first_target`:
// a hidden file beside it, "." + the target's stem + ".cmt" (".00000001.cmt" for a saved game).
std::filesystem::path CommitRecordPath(const std::filesystem::path& first_target);

// Finishes a saved game's commit (first target `first_target`, KEY.fga) that was stopped after
// its record was in place: renames the temporary files the record names that are still there,
// in order, then removes the record. The record is honoured only when it is a regular file
// (never read through a link, never waited on as a pipe) that names exactly the temporary files
// of its own key's .fga and .frc, with the one ending they share (AtomicFile's partner), and
// each file is, by its size and content hash, the one the record names: still at its temporary
// name, or already at its target, in whatever order the commit stopped. Nothing goes by file
// times. Any other record renames nothing. While a file of its own key's save that it names is
// still there and may be the only copy of that save's data (whole as a record of the current form
// gives it, or not to be told: an older record, one damaged, a file that cannot be read), the
// record and those files stay until the game is saved again, and each load says so (Kept); a
// record that names no such file is removed (Dropped). Either way the pair in place loads, and
// `mixed` tells when the record shows it to be the game file of that save beside an older record
// book. A start's sweep leaves a record that names files of its save, and those files, to the
// load of its game. A folder at the record's name goes when it is empty and is passed over
// otherwise; a link or a pipe there goes. Waits for a commit another copy of the game is making.
struct CommitFinish {
    enum class Kind {
        Done,        // no commit is left unfinished (none was, or its record named no file of its save)
        Unfinished,  // a rename failed: the record and every file still waiting stay
        Unreadable,  // the record could not be read: nothing was renamed or removed
        Kept,        // not honoured: the record and the files of its save it names stay
        Dropped,     // not honoured and removed, with no file of its save left to keep
    };
    Kind kind = Kind::Done;
    // Unfinished: the target that did not take its new file; the others: the record.
    std::filesystem::path file;
    // Kept, Dropped: the pair in place is, as the record shows it, the game file of that save
    // beside the record book of the save before.
    bool mixed = false;
};
CommitFinish FinishInterruptedCommit(const std::filesystem::path& first_target);

// Removes what a saved game's commits (first target `first_target`, KEY.fga) may have left beside
// it: the commit record, a record being written and the temporary files of the key's .fga and
// .frc, each only when no writer holds it. For a game being deleted. Returns the first that could
// not be removed, or an empty path.
std::filesystem::path RemoveCommitLeftovers(const std::filesystem::path& first_target);

// Every step of CommitTogether that reaches the disk, in order, for a test that stops a commit
// at each or makes one fail: the sync of each file, the record's sync, its rename into place,
// the folder's sync that makes it last, each file's rename, the folder's sync after them (also
// the one after a single file's rename by Commit, and a finish's) and the record's removal; then
// the steps of a finish at the next start or load: the record's read and the rename of each file
// it names that is still waiting.
enum class CommitStep {
    SyncFile,
    SyncRecord,
    PlaceRecord,
    SyncFolder,
    RenameFile,
    SyncRenames,
    RemoveRecord,
    ReadRecord,
    FinishRename
};
// Called before each step with the step and the file's place in the commit (0 for the steps of
// the record and the folder). False makes the step fail as a refused system call would. Null
// (the default) lets every step run.
using CommitStepHook = bool (*)(CommitStep step, int file);
void SetCommitStepHook(CommitStepHook hook);

// Makes files committed with Sync::Later durable: each file's data, then each folder's
// entries once. False when any of them could not be synced.
bool SyncWrittenFiles(const std::vector<std::filesystem::path>& files);

// True when `name` is a temporary file an AtomicFile makes for one of the universe folder's
// files: "." + an eight-digit key and a three-letter extension, or "zebrun." and a three-letter
// extension, then "." and six letters or digits (".00000001.fga.Ab3xYz"); or a saved game's
// commit record being written ("..00000001.cmt.Ab3xYz").
bool IsOurTemporaryName(const std::string& name);

// The names of everything in `folder` (not "." and ".."), read once for the sweeps of a start;
// empty when it cannot be read.
std::vector<std::string> FolderNames(const std::filesystem::path& folder);

// Removes the temporary files a program killed in the middle of a write left in `folder`, after
// finishing every commit of files together that was stopped after its record was in place (a
// commit another copy of the game is making is left to it). Only names IsOurTemporaryName
// accepts are removed, never the files of a commit that could not be finished or whose record
// could not be read, and only when no writer holds them and the name is still the file that was
// locked. A start makes this sweep only while it holds the universe folder alone (UniverseLock),
// so no running program's temporary file is ever in its way. Returns how many were removed.
int RemoveStaleTemporaries(const std::filesystem::path& folder);
// The same over `names`, the folder's names as FolderNames read them: the files removed leave
// the names and the targets of the commits finished join them.
int RemoveStaleTemporaries(const std::filesystem::path& folder, std::vector<std::string>& names);

}  // namespace elm
