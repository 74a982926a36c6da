#include "files/atomic_file.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <bit>
#include <cctype>
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <optional>
#include <string>
#include <system_error>

namespace elm {
namespace fs = std::filesystem;

namespace {

CommitStepHook commit_step_hook = nullptr;

// False when a test makes the step fail.
bool Step(CommitStep step, int file = 0) {
    return commit_step_hook == nullptr || commit_step_hook(step, file);
}

}  // namespace

void SetCommitStepHook(CommitStepHook hook) { commit_step_hook = hook; }

AtomicFile::AtomicFile(fs::path target) : target_(std::move(target)) {
    std::string pattern = (target_.parent_path() / ("." + target_.filename().string() + ".XXXXXX")).string();
    const int fd = mkstemp(pattern.data());
    if (fd >= 0) Adopt(fd, pattern);
}

AtomicFile::AtomicFile(fs::path target, const AtomicFile& partner) : target_(std::move(target)) {
    if (partner.temp_.empty()) return;
    const std::string partner_name = partner.temp_.filename().string();
    const std::string ending = partner_name.substr(partner_name.size() - 6);
    const fs::path temp = target_.parent_path() / ("." + target_.filename().string() + "." + ending);
    const int fd = open(temp.c_str(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (fd >= 0) Adopt(fd, temp);
}

void AtomicFile::Adopt(int fd, fs::path temp) {
    temp_ = std::move(temp);
    // Held until the file is renamed or removed: it tells RemoveStaleTemporaries the file is
    // in use. A file whose lock cannot be taken is not written at all.
    if (flock(fd, LOCK_EX | LOCK_NB) != 0) {
        close(fd);
        Discard();
        return;
    }
    lock_fd_ = fcntl(fd, F_DUPFD_CLOEXEC, 0);
    file_ = fdopen(fd, "wb");
    if (!file_) {
        close(fd);
        Discard();
    }
}

AtomicFile::~AtomicFile() { Discard(); }

void AtomicFile::Discard() {
    if (file_) {
        std::fclose(file_);
        file_ = nullptr;
    }
    if (!temp_.empty()) {
        std::error_code ec;
        fs::remove(temp_, ec);
        temp_.clear();
    }
    if (lock_fd_ >= 0) {
        close(lock_fd_);
        lock_fd_ = -1;
    }
}

void AtomicFile::Keep() {
    temp_.clear();
    Discard();
}

// Sends the data on its way to the disk without waiting for it.
bool AtomicFile::StartWriting() {
    if (!file_ || std::fflush(file_) != 0) return false;
    // Only a head start for the fsync in Close, which reports any failure.
    sync_file_range(fileno(file_), 0, 0, SYNC_FILE_RANGE_WRITE);
    return true;
}

bool AtomicFile::Close(Sync sync) {
    if (!file_) return false;
    bool ok = std::fflush(file_) == 0 && (sync == Sync::Later || fsync(fileno(file_)) == 0);
    ok = (std::fclose(file_) == 0) && ok;
    file_ = nullptr;
    return ok;
}

bool AtomicFile::Rename() {
    // mkstemp creates the file 0600; a game file is an ordinary user file.
    chmod(temp_.c_str(), 0644);
    std::error_code ec;
    fs::rename(temp_, target_, ec);
    if (ec) return false;
    temp_.clear();
    return true;
}

namespace {

bool SyncPath(const fs::path& path, int flags) {
    const int fd = open(path.c_str(), flags | O_CLOEXEC);
    if (fd < 0) return false;
    const bool ok = fsync(fd) == 0;
    close(fd);
    return ok;
}

fs::path FolderOf(const fs::path& file) {
    fs::path folder = file.parent_path();
    return folder.empty() ? fs::path(".") : folder;
}

bool SyncFolder(const fs::path& file) { return SyncPath(FolderOf(file), O_RDONLY | O_DIRECTORY); }

// "commit 2" records give each temporary file's size and content hash, so that a finish can tell
// a whole file from a cut one and a renamed one from a target that was there before. The older
// "commit 1" records named the files alone: they cannot be told apart, and such a record is
// dropped as any other that is not whole.
constexpr const char* kCommitRecordHead = "commit 2";
constexpr const char* kCommitRecordEnd = "end";
// A whole record is a few dozen bytes; one longer than this was not written by a save.
constexpr std::size_t kCommitRecordMostBytes = 4096;
// What a saved game's commit replaces, in the order it renames them.
constexpr std::array<const char*, 2> kCommittedExtensions = {".fga", ".frc"};
constexpr std::size_t kTemporaryEnding = 6;  // mkstemp's six characters

bool AllOf(const std::string& text, std::size_t from, std::size_t n, int (*is)(int)) {
    if (text.size() < from + n) return false;
    for (std::size_t i = from; i < from + n; ++i)
        if (!is(static_cast<unsigned char>(text[i]))) return false;
    return true;
}

int IsLowerLetter(int c) { return c >= 'a' && c <= 'z'; }
int IsDigit(int c) { return c >= '0' && c <= '9'; }
int IsLetterOrDigit(int c) { return IsLowerLetter(c) || (c >= 'A' && c <= 'Z') || IsDigit(c); }

// The key of a saved game's commit record: "." + eight digits + ".cmt" gives the digits.
std::optional<std::string> KeyOfCommitRecord(const std::string& name) {
    if (name.size() != 1 + 8 + 4 || name[0] != '.' || !AllOf(name, 1, 8, IsDigit) ||
        name.compare(9, 4, ".cmt") != 0)
        return std::nullopt;
    return name.substr(1, 8);
}

// A file's size and content hash as a commit record gives them.
struct FileDigest {
    uint64_t size = 0;
    uint64_t hash = 0;
    bool operator==(const FileDigest&) const = default;
};

// The digest of the regular file at `path` (never read through a link, never waited on as a
// pipe); nullopt when there is none or it cannot be read.
std::optional<FileDigest> DigestOfFile(const fs::path& path) {
    const int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK);
    if (fd < 0) return std::nullopt;
    struct stat st {};
    std::optional<FileDigest> digest;
    if (fstat(fd, &st) == 0 && S_ISREG(st.st_mode)) {
        FileDigest d;
        d.hash = kContentHashStart;
        // Each piece but the last fills the buffer, a whole number of the hash's eight-byte words.
        static thread_local std::array<uint8_t, 1 << 16> buffer{};
        ssize_t n = 1;
        while (n > 0) {
            std::size_t filled = 0;
            while (filled < buffer.size() &&
                   (n = read(fd, buffer.data() + filled, buffer.size() - filled)) > 0)
                filled += static_cast<std::size_t>(n);
            d.hash = ContentHash(buffer.data(), filled, d.hash);
            d.size += filled;
        }
        if (n == 0) digest = d;
    }
    close(fd);
    return digest;
}

std::string DigestText(const FileDigest& d) {
    char text[64];
    std::snprintf(text, sizeof text, " %llu %016llx", static_cast<unsigned long long>(d.size),
                  static_cast<unsigned long long>(d.hash));
    return text;
}

// " SIZE HASH" at the end of a record's line, as DigestText writes it: the digits of the size
// without a leading zero (but for 0 itself), then sixteen lower-case hex digits.
std::optional<FileDigest> ParseDigest(const std::string& text) {
    const std::size_t space = text.find(' ', 1);
    if (text.empty() || text[0] != ' ' || space == std::string::npos) return std::nullopt;
    const std::string size = text.substr(1, space - 1), hash = text.substr(space + 1);
    if (size.empty() || size.size() > 19 || !AllOf(size, 0, size.size(), IsDigit) ||
        (size.size() > 1 && size[0] == '0'))
        return std::nullopt;
    if (hash.size() != 16 || hash.find_first_not_of("0123456789abcdef") != std::string::npos)
        return std::nullopt;
    return FileDigest{std::stoull(size), std::stoull(hash, nullptr, 16)};
}

// What a whole record of a key's save names: each temporary file in the order of the targets,
// with the size and hash it had when the record was written.
struct CommitRecord {
    std::vector<std::string> temps;
    std::vector<FileDigest> digests;
};

// The record of `key` in `text`; nullopt when it is not a whole record of that key's save: the
// head, the temporary file of the key's .fga and of its .frc, both with the one ending they
// were made with and each one's size and hash, and the end, each line ended by a line feed and
// nothing else in the file.
std::optional<CommitRecord> ParseCommitRecord(const std::string& text, const std::string& key) {
    std::vector<std::string> lines;
    for (std::size_t at = 0; at < text.size();) {
        const std::size_t end = text.find('\n', at);
        if (end == std::string::npos) return std::nullopt;  // every line ends
        lines.push_back(text.substr(at, end - at));
        at = end + 1;
    }
    if (lines.size() != kCommittedExtensions.size() + 2 || lines.front() != kCommitRecordHead ||
        lines.back() != kCommitRecordEnd)
        return std::nullopt;
    CommitRecord record;
    for (std::size_t i = 1; i + 1 < lines.size(); ++i) {
        const std::string& line = lines[i];
        const std::size_t space = line.find(' ');
        if (space == std::string::npos) return std::nullopt;
        const auto digest = ParseDigest(line.substr(space));
        if (!digest) return std::nullopt;
        record.temps.push_back(line.substr(0, space));
        record.digests.push_back(*digest);
    }
    const std::string& first = record.temps.front();
    if (first.size() < kTemporaryEnding) return std::nullopt;
    const std::string ending = first.substr(first.size() - kTemporaryEnding);
    if (!AllOf(ending, 0, kTemporaryEnding, IsLetterOrDigit)) return std::nullopt;
    for (std::size_t i = 0; i < record.temps.size(); ++i)
        if (record.temps[i] != "." + key + kCommittedExtensions[i] + "." + ending) return std::nullopt;
    return record;
}

// The file a temporary file of ours replaces: "." + target + ".XXXXXX" gives the target.
std::string TargetOfTemporary(const std::string& name) {
    return name.substr(1, name.size() - 2 - kTemporaryEnding);
}

}  // namespace

uint64_t ContentHash(const uint8_t* data, std::size_t n, uint64_t hash) {
    constexpr uint64_t kPrime = 0x100000001b3ULL;
    std::size_t i = 0;
    for (; i + 8 <= n; i += 8) {
        // The eight bytes as one little-endian word, read in one load where the machine is one.
        uint64_t word = 0;
        if constexpr (std::endian::native == std::endian::little) {
            std::memcpy(&word, data + i, sizeof word);
        } else {
            for (int b = 7; b >= 0; --b) word = (word << 8) | data[i + static_cast<std::size_t>(b)];
        }
        hash = (hash ^ word) * kPrime;
        hash ^= hash >> 29;
    }
    for (; i < n; ++i) hash = (hash ^ data[i]) * kPrime;
    return hash;
}

fs::path CommitRecordPath(const fs::path& first_target) {
    return FolderOf(first_target) / ("." + first_target.stem().string() + ".cmt");
}

bool AtomicFile::Commit(bool write_ok, Sync sync) {
    const bool ok = write_ok && Close(sync) && Rename();
    // The new name lasts once the folder is synced; Sync::Later leaves that to the caller too.
    synced_ = ok && sync == Sync::Now && Step(CommitStep::SyncRenames) && SyncFolder(target_);
    Discard();
    return ok;
}

bool AtomicFile::PlaceRecord(AtomicFile& record, std::initializer_list<Pending> files) {
    // The temporary files in the order of their targets, each with the size and hash of what is
    // on the disk, read back once it was synced: a finish goes by them, never by times that a
    // copy, a restore or the clock can change.
    std::string text = std::string(kCommitRecordHead) + "\n";
    for (const Pending& p : files) {
        const auto digest = DigestOfFile(p.file.temp_);
        if (!digest) return false;
        text += p.file.temp_.filename().string() + DigestText(*digest) + "\n";
    }
    text += std::string(kCommitRecordEnd) + "\n";
    bool ok = record.is_open() && std::fwrite(text.data(), 1, text.size(), record.file()) == text.size();
    ok = ok && Step(CommitStep::SyncRecord) && record.Close(Sync::Now);
    ok = ok && Step(CommitStep::PlaceRecord) && record.Rename();
    if (ok && !(Step(CommitStep::SyncFolder) && SyncFolder(record.target_))) {
        // Not known to be on the disk: take it back, and the old files stay.
        unlink(record.target_.c_str());
        return false;
    }
    return ok;
}

AtomicFile::Committed AtomicFile::CommitTogether(std::initializer_list<Pending> files) {
    bool ok = files.size() > 0;
    for (const Pending& p : files) ok = ok && p.write_ok && p.file.StartWriting();
    int index = 0;
    for (const Pending& p : files) ok = ok && Step(CommitStep::SyncFile, index++) && p.file.Close(Sync::Now);
    // The record is on the disk before any file replaces its target, and stays locked until
    // it is removed.
    std::optional<AtomicFile> record;
    ok = ok && PlaceRecord(record.emplace(CommitRecordPath(files.begin()->file.target_)), files);
    if (!ok) {
        for (const Pending& p : files) p.file.Discard();
        return {};
    }
    // The new files are the save from here on. The first rename that fails stops the commit,
    // so that no later file stands beside an older one; the record and the files still
    // waiting stay for the next start to finish.
    index = 0;
    for (const Pending& p : files) {
        if (Step(CommitStep::RenameFile, index++) && p.file.Rename()) continue;
        for (const Pending& q : files) q.file.Keep();
        return {false, p.file.target_};
    }
    // The renames last once the folder is synced. Until then a crash may bring back old names:
    // the record stays, and the next start or load finishes the commit again, with each file it
    // names already at its target.
    if (!(Step(CommitStep::SyncRenames) && SyncFolder(record->target_))) {
        for (const Pending& p : files) p.file.Discard();
        return {false, {}, true};
    }
    if (Step(CommitStep::RemoveRecord)) unlink(record->target_.c_str());
    for (const Pending& p : files) p.file.Discard();
    return {true, {}};
}

namespace {

// Removes `path` only while it is still the file open at `fd`: a file put at that name since it
// was opened (a writer's new temporary file, a save's new record) stays.
bool UnlinkIfSame(const fs::path& path, int fd) {
    struct stat open_file {
    }, named{};
    if (fstat(fd, &open_file) != 0 || lstat(path.c_str(), &named) != 0) return false;
    if (open_file.st_dev != named.st_dev || open_file.st_ino != named.st_ino) return false;
    return unlink(path.c_str()) == 0;
}

// What became of a file RemoveUnlessHeld was asked to remove.
enum class Removal { Removed, NotThere, Kept };

// Removes the regular file at `path` when no writer holds its lock and the name is still the file
// that was locked: never through a link, and a pipe never blocks the open. NotThere when nothing,
// or nothing but a regular file, stands at the name. With `by_name_if_unreadable`, a file no one
// may open (another user's file of mode 000) holds no writer's lock and goes by its name alone.
Removal RemoveUnlessHeld(const fs::path& path, bool by_name_if_unreadable = false) {
    const int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK);
    if (fd < 0) {
        if (errno == ENOENT) return Removal::NotThere;
        if (errno == EACCES && by_name_if_unreadable)
            return unlink(path.c_str()) == 0 || errno == ENOENT ? Removal::Removed : Removal::Kept;
        return Removal::Kept;
    }
    struct stat st {};
    Removal result = Removal::NotThere;
    if (fstat(fd, &st) == 0 && S_ISREG(st.st_mode))
        result =
            flock(fd, LOCK_EX | LOCK_NB) == 0 && UnlinkIfSame(path, fd) ? Removal::Removed : Removal::Kept;
    close(fd);
    return result;
}

// Something that is no file at the record's name (a folder, a link, a pipe): it names nothing,
// and it goes so that the next save can put its record there. A folder goes only when it is
// empty; one that holds anything is left, and the game loads all the same.
void DropForeignRecord(const fs::path& record_path, const struct stat& st) {
    if (S_ISDIR(st.st_mode))
        rmdir(record_path.c_str());
    else
        unlink(record_path.c_str());
}

// The temporary files of `key`'s save that the record `text` names, each once.
std::vector<std::string> NamedTemporaries(const std::string& key, const std::string& text) {
    std::vector<std::string> names;
    std::size_t at = 0;
    while (at < text.size()) {
        std::size_t end = text.find('\n', at);
        if (end == std::string::npos) end = text.size();
        std::string name = text.substr(at, end - at);
        at = end + 1;
        if (!name.empty() && name.back() == '\r') name.pop_back();
        name = name.substr(0, name.find(' '));  // a line of the current form ends in the digest
        if (!IsOurTemporaryName(name) || name.compare(0, 1 + key.size() + 1, "." + key + ".") != 0) continue;
        if (std::find(names.begin(), names.end(), name) == names.end()) names.push_back(name);
    }
    return names;
}

// A record that cannot be honoured renames nothing: it goes, and so do the temporary files of
// its own key's save that it names (`named`) and no writer holds. The previous save stays whole.
// True when it named any file of its key's save.
bool DropDamagedRecord(const fs::path& record_path, const std::vector<std::string>& named) {
    const fs::path folder = FolderOf(record_path);
    for (const std::string& name : named) RemoveUnlessHeld(folder / name);
    unlink(record_path.c_str());
    return !named.empty();
}

// Whether `text`, a record of `key`'s save that cannot be honoured, shows the pair in place to be
// mixed: the game file in place is the one it names, and the record book in place is not.
bool ShowsMixedPair(const fs::path& folder, const std::string& key, const std::string& text) {
    std::optional<FileDigest> game, book;
    std::size_t at = 0;
    while (at < text.size()) {
        std::size_t end = text.find('\n', at);
        if (end == std::string::npos) end = text.size();
        std::string line = text.substr(at, end - at);
        at = end + 1;
        if (!line.empty() && line.back() == '\r') line.pop_back();
        const std::size_t space = line.find(' ');
        if (space == std::string::npos) continue;
        const std::string name = line.substr(0, space);
        const auto digest = ParseDigest(line.substr(space));
        if (!digest || !IsOurTemporaryName(name)) continue;
        if (name.rfind("." + key + kCommittedExtensions[0] + ".", 0) == 0) game = digest;
        if (name.rfind("." + key + kCommittedExtensions[1] + ".", 0) == 0) book = digest;
    }
    return game && book && DigestOfFile(folder / (key + kCommittedExtensions[0])) == game &&
           DigestOfFile(folder / (key + kCommittedExtensions[1])) != book;
}

// Whether a record of a save that cannot be honoured names (`named`) a file of that save that may be
// the only copy of its data: a regular file still at its temporary name that is not shown to be
// cut, by a size other than the record (`parsed`, when it is of the current form) gives it. A
// hash that differs at the right size may be the record's own damage; an older or damaged record,
// or a file that cannot be read, tells nothing.
bool NamesAFileToKeep(const fs::path& folder, const std::vector<std::string>& named,
                      const std::optional<CommitRecord>& parsed) {
    for (const std::string& name : named) {
        struct stat st {};
        if (lstat((folder / name).c_str(), &st) != 0 || !S_ISREG(st.st_mode)) continue;
        if (!parsed) return true;
        const auto at = std::find(parsed->temps.begin(), parsed->temps.end(), name);
        if (at == parsed->temps.end()) continue;
        const auto digest = DigestOfFile(folder / name);
        if (!digest ||
            digest->size == parsed->digests[static_cast<std::size_t>(at - parsed->temps.begin())].size)
            return true;
    }
    return false;
}

// A record that cannot be read may name the only copy of the last save: nothing is renamed or
// removed, and every temporary file of its key's save stays beside it (their names' beginnings
// go to `kept`).
CommitFinish UnreadableRecord(const fs::path& record_path, const std::string& key,
                              std::vector<std::string>& kept) {
    for (const char* extension : kCommittedExtensions) kept.push_back("." + key + extension + ".");
    return {CommitFinish::Kind::Unreadable, record_path};
}

// The whole text of the record open at `fd` (up to one byte past kCommitRecordMostBytes);
// nullopt when a read fails.
std::optional<std::string> ReadRecordText(int fd) {
    if (!Step(CommitStep::ReadRecord)) return std::nullopt;
    std::string text;
    char buffer[4096];
    ssize_t n = 0;
    while (text.size() <= kCommitRecordMostBytes && (n = read(fd, buffer, sizeof buffer)) > 0)
        text.append(buffer, static_cast<std::size_t>(n));
    if (n < 0) return std::nullopt;
    return text;
}

bool IsThere(const fs::path& path) {
    struct stat st {};
    return lstat(path.c_str(), &st) == 0;
}

// Each file the record names is whole as the record gives it: still waiting at its temporary
// name, or renamed, and then its target is that very file, in whatever order the commit
// stopped. Anything else (a temporary file cut or emptied, a target that is not the new file,
// as a folder copied half-way through the commit, a restore or a clock set back leave them) is
// no whole save, and the pair in place stays.
bool EveryFileWhole(const CommitRecord& record, const fs::path& folder) {
    for (std::size_t i = 0; i < record.temps.size(); ++i) {
        const fs::path temp = folder / record.temps[i];
        const fs::path checked = IsThere(temp) ? temp : folder / TargetOfTemporary(record.temps[i]);
        if (DigestOfFile(checked) != record.digests[i]) return false;
    }
    return true;
}

// Renames the files of a whole record that are still waiting, in order, then removes the
// record. The first rename that fails stops the finish, as it stops a commit, and the record
// and every file it names stay for the next start (their names go to `kept`).
CommitFinish RenameWaitingFiles(const fs::path& record_path, const CommitRecord& record,
                                std::vector<std::string>& kept) {
    const fs::path folder = FolderOf(record_path);
    for (std::size_t i = 0; i < record.temps.size(); ++i) {
        const fs::path temp = folder / record.temps[i];
        const fs::path target = folder / TargetOfTemporary(record.temps[i]);
        if (!IsThere(temp)) continue;  // renamed before the stop
        chmod(temp.c_str(), 0644);
        if (Step(CommitStep::FinishRename, static_cast<int>(i)) && rename(temp.c_str(), target.c_str()) == 0)
            continue;
        kept.insert(kept.end(), record.temps.begin(), record.temps.end());
        return {CommitFinish::Kind::Unfinished, target};
    }
    // The record goes only once the renames are known to be on the disk. One that stays (the
    // sync refused, or the unlink) names the files now in place: the next finish removes it.
    if (!(Step(CommitStep::SyncRenames) && SyncFolder(record_path))) return {};
    unlink(record_path.c_str());
    return {};
}

// Finishes the commit whose record `text` was read from `record_path`, or keeps or drops the
// record when it cannot be honoured. A start (`wait` false) leaves such a record that names files of its
// key's save, and those files, to the load of that game, which says so.
CommitFinish FinishFromText(const fs::path& record_path, const std::string& key, const std::string& text,
                            bool wait, std::vector<std::string>& kept) {
    const auto record = text.size() <= kCommitRecordMostBytes ? ParseCommitRecord(text, key) : std::nullopt;
    if (record && EveryFileWhole(*record, FolderOf(record_path)))
        return RenameWaitingFiles(record_path, *record, kept);
    const std::vector<std::string> named = NamedTemporaries(key, text);
    if (!wait && !named.empty()) {
        kept.insert(kept.end(), named.begin(), named.end());
        return {};
    }
    const bool mixed = ShowsMixedPair(FolderOf(record_path), key, text);
    // What the player last saved may stand only in these files: they and the record stay until
    // the game is saved again, and the load says so each time.
    if (NamesAFileToKeep(FolderOf(record_path), named, record)) {
        kept.insert(kept.end(), named.begin(), named.end());
        return {CommitFinish::Kind::Kept, record_path, mixed};
    }
    if (!DropDamagedRecord(record_path, named)) return {};
    return {CommitFinish::Kind::Dropped, record_path, mixed};
}

// Finishes the commit whose record is `record_path` (see FinishInterruptedCommit). `wait`: wait
// for a writer that holds the record, else leave it to him. The names (or the names'
// beginnings) of the temporary files that a record left unfinished or unread still needs go to
// `kept`.
CommitFinish FinishCommitRecord(const fs::path& record_path, bool wait, std::vector<std::string>& kept) {
    const auto key = KeyOfCommitRecord(record_path.filename().string());
    if (!key) return {};  // not a saved game's record: nothing of ours
    struct stat st {};
    if (lstat(record_path.c_str(), &st) != 0)
        return errno == ENOENT ? CommitFinish{} : UnreadableRecord(record_path, *key, kept);
    if (!S_ISREG(st.st_mode)) {
        DropForeignRecord(record_path, st);
        return {};
    }
    // Never followed through a link, and a pipe put there in between never blocks the open.
    const int fd = open(record_path.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK);
    if (fd < 0) return errno == ENOENT ? CommitFinish{} : UnreadableRecord(record_path, *key, kept);
    if (fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        close(fd);
        if (lstat(record_path.c_str(), &st) == 0 && !S_ISREG(st.st_mode)) DropForeignRecord(record_path, st);
        return {};
    }
    CommitFinish finish;
    // The writer holds the record until it is removed; one removed meanwhile was finished.
    if (flock(fd, wait ? LOCK_EX : LOCK_EX | LOCK_NB) != 0 || fstat(fd, &st) != 0) {
        finish = UnreadableRecord(record_path, *key, kept);
    } else if (st.st_nlink > 0) {
        const auto text = ReadRecordText(fd);
        finish = text ? FinishFromText(record_path, *key, *text, wait, kept)
                      : UnreadableRecord(record_path, *key, kept);
    }
    close(fd);
    return finish;
}

}  // namespace

CommitFinish FinishInterruptedCommit(const fs::path& first_target) {
    std::vector<std::string> kept;
    return FinishCommitRecord(CommitRecordPath(first_target), true, kept);
}

fs::path RemoveCommitLeftovers(const fs::path& first_target) {
    const fs::path folder = FolderOf(first_target);
    const fs::path record = CommitRecordPath(first_target);
    const std::string key = first_target.stem().string();
    std::vector<std::string> prefixes = {"." + record.filename().string() + "."};
    for (const char* extension : kCommittedExtensions) prefixes.push_back("." + key + extension + ".");
    std::vector<fs::path> files = {record};
    for (const std::string& name : FolderNames(folder))
        if (IsOurTemporaryName(name) &&
            std::any_of(prefixes.begin(), prefixes.end(),
                        [&](const std::string& p) { return name.rfind(p, 0) == 0; }))
            files.push_back(folder / name);
    for (const fs::path& file : files) {
        struct stat st {};
        if (lstat(file.c_str(), &st) != 0) continue;
        if (!S_ISREG(st.st_mode)) {
            if (file == record) DropForeignRecord(record, st);
        } else if (RemoveUnlessHeld(file, true) == Removal::Kept) {
            return file;
        }
    }
    return {};
}

bool SyncWrittenFiles(const std::vector<fs::path>& files) {
    bool ok = true;
    std::vector<fs::path> folders;
    for (const fs::path& file : files) {
        ok = SyncPath(file, O_RDONLY) && ok;
        fs::path folder = file.parent_path();
        if (folder.empty()) folder = ".";
        if (std::find(folders.begin(), folders.end(), folder) == folders.end()) folders.push_back(folder);
    }
    for (const fs::path& folder : folders) ok = SyncPath(folder, O_RDONLY | O_DIRECTORY) && ok;
    return ok;
}

bool IsOurTemporaryName(const std::string& name) {
    // "." stem "." ext3 "." XXXXXX, where the stem is eight digits or "zebrun"; and a saved
    // game's commit record being written, "." + ".00000001.cmt" + "." XXXXXX.
    std::size_t at = 0;
    if (name.size() < 1 || name[at++] != '.') return false;
    if (name.compare(at, 1, ".") == 0) {
        ++at;
        return name.size() == at + 8 + 4 + 1 + 6 && AllOf(name, at, 8, IsDigit) &&
               name.compare(at + 8, 5, ".cmt.") == 0 && AllOf(name, at + 13, 6, IsLetterOrDigit);
    }
    if (AllOf(name, at, 8, IsDigit))
        at += 8;
    else if (name.compare(at, 6, "zebrun") == 0)
        at += 6;
    else
        return false;
    if (name.size() != at + 1 + 3 + 1 + 6) return false;
    return name[at] == '.' && AllOf(name, at + 1, 3, IsLowerLetter) && name[at + 4] == '.' &&
           AllOf(name, at + 5, 6, IsLetterOrDigit);
}

std::vector<std::string> FolderNames(const fs::path& folder) {
    std::vector<std::string> names;
    DIR* dir = opendir(folder.c_str());
    if (dir == nullptr) return names;
    while (const dirent* entry = readdir(dir)) {
        const char* name = entry->d_name;
        if (std::strcmp(name, ".") != 0 && std::strcmp(name, "..") != 0) names.emplace_back(name);
    }
    closedir(dir);
    return names;
}

int RemoveStaleTemporaries(const fs::path& folder) {
    std::vector<std::string> names = FolderNames(folder);
    return RemoveStaleTemporaries(folder, names);
}

int RemoveStaleTemporaries(const fs::path& folder, std::vector<std::string>& names) {
    // Finishes the commits that were stopped, leaving any another copy is making; the names (or
    // the names' beginnings) of the temporary files that records left unfinished or unread
    // still need go to `kept`.
    std::vector<std::string> kept;
    std::vector<std::string> records;
    for (const std::string& name : names)
        if (KeyOfCommitRecord(name)) records.push_back(name);
    for (const std::string& record : records) {
        const std::size_t kept_before = kept.size();
        const CommitFinish finish = FinishCommitRecord(folder / record, false, kept);
        // A finished commit's files stand at their targets now.
        if (finish.kind == CommitFinish::Kind::Done && kept.size() == kept_before)
            for (const char* extension : kCommittedExtensions)
                names.push_back(record.substr(1, 8) + extension);
    }
    int removed = 0;
    for (std::string& name : names) {
        if (!IsOurTemporaryName(name)) continue;
        // A file of a save that could not be finished yet, or whose record could not be read:
        // the next start tries again.
        if (std::any_of(kept.begin(), kept.end(),
                        [&](const std::string& k) { return name.rfind(k, 0) == 0; }))
            continue;
        // A lock we cannot take belongs to a writer that is still running.
        if (RemoveUnlessHeld(folder / name) == Removal::Removed) {
            ++removed;
            name.clear();
        }
    }
    std::erase(names, std::string());
    return removed;
}

}  // namespace elm
