#include "files/saved_game_list.h"

#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <string_view>

#include "files/atomic_file.h"
#include "files/checked_output.h"
#include "files/data_file.h"
#include "files/game_lock.h"
#include "files/settings_file.h"
#include "platform/clock.h"
#include "platform/test_fault.h"
#include "platform/text_cut.h"

namespace elm {
namespace {

using Bytes = std::vector<uint8_t>;

int ReadCount(const Bytes& bytes) { return Join16(bytes[16], bytes[17]); }

void WriteCount(Bytes& bytes, int count) {
    int low = 0, high = 0;
    Split16(count, low, high);
    bytes[16] = static_cast<uint8_t>(low);
    bytes[17] = static_cast<uint8_t>(high);
}

std::size_t EntryOffset(int i) { return kListHeaderBytes + static_cast<std::size_t>(i) * kListEntryBytes; }

enum class ImageWrite { Written, NotCreated, DiskFull, NotReplaced };

// What a change of the list whose lock `lock` holds nothing gives: SavedGameListHeldText when
// another program holds the list, else `otherwise`.
template <typename Change>
Change NotLocked(const SavedGameListLock& lock, const std::filesystem::path& path, Change otherwise) {
    if (lock.held_elsewhere()) otherwise.message = SavedGameListHeldText(path);
    return otherwise;
}

// Writes the whole list image through a temporary file so an interrupted write leaves the old
// list in place. A full disk has been kept by the output; the other failures have not. Written
// only with the list held, so its full disk is said once the list is let go (WithFullDiskSaidAfter).
ImageWrite WriteImage(const std::filesystem::path& path, const Bytes& bytes, KeptOutput& output) {
    AtomicFile file(path);
    if (!file.is_open()) return ImageWrite::NotCreated;
    DataFileWriter w(output, file.file());
    w.Bytes(reinterpret_cast<const char*>(bytes.data()), bytes.size());
    w.Flush();
    if (!w.ok()) return ImageWrite::DiskFull;
    return file.Commit(true) ? ImageWrite::Written : ImageWrite::NotReplaced;
}

// The file's bytes when it is present and can be read; `status` says which it was.
std::optional<Bytes> ReadImage(const std::filesystem::path& path, FileReadStatus* status = nullptr) {
    // A test fails one read as a refused open would.
    if (TestFaultFires("saved-game-list")) {
        if (status) *status = FileReadStatus::Unreadable;
        return std::nullopt;
    }
    FileContents contents = ReadWholeFile(path);
    if (status) *status = contents.status;
    if (!contents.ok()) return std::nullopt;
    return std::move(contents.bytes);
}

// The list image with only the entries it holds whole. A list cut short (inside its tag, its
// count or an entry; an empty file too) is given the count of its whole entries and loses the
// part of an entry; `cut_short` says so. nullopt when the file is another's (its tag) or its
// count is negative: that is damage no cut makes.
std::optional<Bytes> WholeList(Bytes bytes, bool* cut_short = nullptr) {
    const std::string_view tag(kSavedGameListTag, kTagLength);
    if (!BeginsWithTag(bytes, tag)) return std::nullopt;
    bool cut = false;
    if (bytes.size() < kListHeaderBytes) {
        bytes.assign(tag.begin(), tag.end());
        bytes.resize(kListHeaderBytes, 0);
        cut = true;
    }
    const int count = ReadCount(bytes);
    if (count < 0) return std::nullopt;
    const auto held = static_cast<int>(std::min<std::size_t>(
        static_cast<std::size_t>(count), (bytes.size() - kListHeaderBytes) / kListEntryBytes));
    if (held < count) {
        WriteCount(bytes, held);
        bytes.resize(EntryOffset(held));
        cut = true;
    }
    if (cut_short) *cut_short = cut;
    return bytes;
}

// The list locks this program holds: their files, each with its descriptor and how many holders
// share it.
struct HeldListLock {
    std::string path;
    int fd = -1;
    int holders = 0;
};
std::vector<HeldListLock>& HeldListLocks() {
    static std::vector<HeldListLock> held;
    return held;
}

}  // namespace

std::string SavedGameListHeldText(const std::filesystem::path& list) {
    return "The list of saved games is in use by another program (" + list.string() + ").";
}

SavedGameListLock::SavedGameListLock(const std::filesystem::path& universe)
    : path_((universe / kSavedGameListLockFileName).string()) {
    auto& locks = HeldListLocks();
    for (HeldListLock& lock : locks)
        if (lock.path == path_) {
            ++lock.holders;
            held_ = true;
            return;
        }
    int fd = -1;
    if (!TryWithinLockWait([&] { return TryLockFileOnce(path_, fd); })) {
        held_elsewhere_ = true;
        return;
    }
    if (fd < 0) return;
    locks.push_back({path_, fd, 1});
    held_ = true;
}

SavedGameListLock::~SavedGameListLock() {
    if (!held_) return;
    auto& locks = HeldListLocks();
    for (auto it = locks.begin(); it != locks.end(); ++it)
        if (it->path == path_) {
            if (--it->holders == 0) {
                // Removed while still held: a program waiting for it takes the next one made.
                unlink(it->path.c_str());
                close(it->fd);
                locks.erase(it);
            }
            return;
        }
}

bool IsGameKey(std::string_view key) {
    return key.size() == kKeyLength &&
           std::all_of(key.begin(), key.end(), [](char c) { return c >= '0' && c <= '9'; });
}

std::string FormatGameKey(int32_t number) {
    char text[32];
    std::snprintf(text, sizeof text, "%08d", number);
    return text;
}

int32_t GameKeyNumber(std::string_view key) {
    int32_t n = 0;
    for (const char c : key) n = n * 10 + (c - '0');
    return n;
}

SavedGameListRead ReadSavedGameList(const std::filesystem::path& path) {
    SavedGameListRead result;
    FileReadStatus status = FileReadStatus::Ok;
    const auto bytes = ReadImage(path, &status);
    // A list that is there but cannot be read is as unusable as a damaged one; taking it for
    // missing would let the next save write a fresh list over it.
    if (status == FileReadStatus::Unreadable) result.status = ListStatus::Corrupted;
    if (!bytes) return result;
    result.status = ListStatus::Corrupted;
    const auto list = WholeList(*bytes, &result.cut_short);
    if (!list) return result;
    result.count = ReadCount(*list);
    for (int i = 0; i < result.count; ++i) {
        const char* at = reinterpret_cast<const char*>(list->data() + EntryOffset(i));
        SavedGameEntry entry;
        entry.key.assign(at, kKeyLength);
        const std::string_view description(at + kKeyLength, kDescriptionLength);
        entry.description = std::string(description.substr(0, description.find('\0')));
        result.entries.push_back(std::move(entry));
    }
    result.status = ListStatus::Ok;
    return result;
}

std::string DefaultSaveDescription(std::string_view school_name, const Clock& clock) {
    return std::string(school_name) + " on " + RecordDateText(clock);
}

namespace {

// The list image that `path` holds with the entries it holds whole, or a new empty list when there
// is none. nullopt when the list is there but cannot be read or is not ours: not ours to overwrite.
std::optional<Bytes> ListToExtend(const std::filesystem::path& path) {
    FileReadStatus status = FileReadStatus::Ok;
    auto existing = ReadImage(path, &status);
    if (status == FileReadStatus::Unreadable) return std::nullopt;
    // One cut short takes the new entries after the entries it holds whole: padding it out to its
    // count would invent entries.
    if (existing) return WholeList(std::move(*existing));
    Bytes bytes(kListHeaderBytes, 0);
    std::copy_n(kSavedGameListTag, kTagLength, bytes.begin());
    return bytes;
}

// Appends an entry to the list image; false when the list is full.
bool AppendEntry(Bytes& bytes, std::string_view key, std::string_view description) {
    const int count = ReadCount(bytes) + 1;
    if (count > kMaxListEntries) return false;
    WriteCount(bytes, count);
    const std::size_t at = EntryOffset(count - 1);
    if (bytes.size() < at + kListEntryBytes) bytes.resize(at + kListEntryBytes, 0);
    std::fill_n(bytes.begin() + static_cast<long>(at), kListEntryBytes, 0);
    std::copy_n(key.begin(), std::min<std::size_t>(key.size(), kKeyLength),
                bytes.begin() + static_cast<long>(at));
    const auto text = CutToCharacters(description, kDescriptionLength);
    std::copy(text.begin(), text.end(), bytes.begin() + static_cast<long>(at + kKeyLength));
    return true;
}

// The key of entry `i` of a whole list image, as stored.
std::string_view EntryKey(const Bytes& bytes, int i) {
    return {reinterpret_cast<const char*>(bytes.data() + EntryOffset(i)), kKeyLength};
}

// Whether the whole list image names `key`.
bool ListNames(const Bytes& bytes, std::string_view key) {
    const int n = ReadCount(bytes);
    for (int i = 0; i < n; ++i)
        if (EntryKey(bytes, i) == key) return true;
    return false;
}

// The change each public function below makes, with the list held from its read to its write.
ListChange AddEntryLocked(const std::filesystem::path& path, std::string_view key,
                          std::string_view description, KeptOutput& output) {
    const ListChange cannot_create{false, kCannotCreateGameFile, kSaveGameErrorCaption};
    const SavedGameListLock lock(path.parent_path());
    if (!lock.held()) return NotLocked(lock, path, cannot_create);
    auto bytes = ListToExtend(path);
    if (!bytes || ListNames(*bytes, key) || !AppendEntry(*bytes, key, description)) return cannot_create;
    switch (WriteImage(path, *bytes, output)) {
        case ImageWrite::Written:
            return {true, {}, {}};
        case ImageWrite::DiskFull:
            return {false, {}, {}};  // the output keeps it, to be said with the list let go
        case ImageWrite::NotCreated:
        case ImageWrite::NotReplaced:
            break;
    }
    return cannot_create;
}

ListDelete DeleteEntryLocked(const std::filesystem::path& path, std::string_view key, KeptOutput& output) {
    ListDelete result;
    result.message = kCannotAlterList;
    result.caption = kDeleteGameErrorCaption;
    const SavedGameListLock lock(path.parent_path());
    if (!lock.held()) return NotLocked(lock, path, result);
    const auto image = ReadImage(path);
    auto bytes = image ? WholeList(*image) : std::nullopt;
    if (!bytes || !ListNames(*bytes, key)) return result;
    const int n = ReadCount(*bytes);
    int write = 0;
    for (int i = 0; i < n; ++i) {
        if (EntryKey(*bytes, i) == key) continue;
        if (write != i)
            std::copy_n(bytes->begin() + static_cast<long>(EntryOffset(i)), kListEntryBytes,
                        bytes->begin() + static_cast<long>(EntryOffset(write)));
        ++write;
    }
    WriteCount(*bytes, write);
    std::fill(bytes->begin() + static_cast<long>(EntryOffset(write)),
              bytes->begin() + static_cast<long>(EntryOffset(n)), 0);
    const ImageWrite written = WriteImage(path, *bytes, output);
    if (written != ImageWrite::Written) {
        if (written == ImageWrite::DiskFull) result.message.clear(), result.caption.clear();
        return result;
    }
    result.ok = true;
    result.message.clear();
    result.caption.clear();
    result.list_now_empty = write == 0;
    return result;
}

ListChange PutBackEntryLocked(const std::filesystem::path& path, int index, const SavedGameEntry& entry,
                              KeptOutput& output) {
    const ListChange cannot_alter{false, kCannotAlterList, kDeleteGameErrorCaption};
    const SavedGameListLock lock(path.parent_path());
    if (!lock.held()) return NotLocked(lock, path, cannot_alter);
    auto bytes = ListToExtend(path);
    if (!bytes) return cannot_alter;
    if (ListNames(*bytes, entry.key)) return {true, {}, {}};
    if (!AppendEntry(*bytes, entry.key, entry.description)) return cannot_alter;
    // Moved up from the end to its place.
    const int last = ReadCount(*bytes) - 1;
    const int at = std::clamp(index, 0, last);
    std::rotate(bytes->begin() + static_cast<long>(EntryOffset(at)),
                bytes->begin() + static_cast<long>(EntryOffset(last)),
                bytes->begin() + static_cast<long>(EntryOffset(last + 1)));
    switch (WriteImage(path, *bytes, output)) {
        case ImageWrite::Written:
            return {true, {}, {}};
        case ImageWrite::DiskFull:
            return {false, {}, {}};  // the output keeps it, to be said with the list let go
        case ImageWrite::NotCreated:
        case ImageWrite::NotReplaced:
            break;
    }
    return cannot_alter;
}

ListChange FollowSchoolLocked(const std::filesystem::path& path, std::string_view key,
                              const std::vector<std::string>& school_names, const std::string& school,
                              KeptOutput& output) {
    const ListChange cannot_alter{false, kCannotAlterList, kSaveGameErrorCaption};
    const SavedGameListLock lock(path.parent_path());
    const SavedGameListRead list = ReadSavedGameList(path);
    const ListChange ok{true, {}, {}};
    // A game the list does not hold has no description to follow.
    if (list.status == ListStatus::Missing) return ok;
    if (list.status != ListStatus::Ok) return cannot_alter;
    const std::optional<int> index = FindSavedGame(list.entries, key);
    if (!index) return ok;
    const std::string& description = list.entries[static_cast<std::size_t>(*index)].description;
    // The longest name that opens it, so that "North Plains State" is not read as "North Plains".
    std::size_t old_length = 0;
    for (const std::string& name : school_names)
        if (!name.empty() && name.size() > old_length && description.starts_with(name + " on "))
            old_length = name.size();
    if (old_length == 0 || description.compare(0, old_length, school) == 0) return ok;
    if (!lock.held()) return NotLocked(lock, path, cannot_alter);
    const auto image = ReadImage(path);
    auto bytes = image ? WholeList(*image) : std::nullopt;
    if (!bytes) return cannot_alter;
    const std::size_t at = EntryOffset(*index) + kKeyLength;
    std::fill_n(bytes->begin() + static_cast<long>(at), kDescriptionLength, 0);
    const std::string followed = school + description.substr(old_length);
    const auto text = CutToCharacters(followed, kDescriptionLength);
    std::copy(text.begin(), text.end(), bytes->begin() + static_cast<long>(at));
    switch (WriteImage(path, *bytes, output)) {
        case ImageWrite::Written:
            return ok;
        case ImageWrite::DiskFull:
            return {false, {}, {}};  // the output keeps it, to be said with the list let go
        case ImageWrite::NotCreated:
        case ImageWrite::NotReplaced:
            break;
    }
    return cannot_alter;
}

}  // namespace

ListChange AddSavedGameEntry(const std::filesystem::path& path, std::string_view key,
                             std::string_view description, CheckedOutput& output) {
    return WithFullDiskSaidAfter(
        output, [&](KeptOutput& kept) { return AddEntryLocked(path, key, description, kept); });
}

bool AddSavedGameEntries(const std::filesystem::path& path, const std::vector<SavedGameEntry>& entries) {
    const SavedGameListLock lock(path.parent_path());
    if (!lock.held()) return false;
    auto bytes = ListToExtend(path);
    if (!bytes) return false;
    for (const SavedGameEntry& entry : entries)
        if (!ListNames(*bytes, entry.key) && !AppendEntry(*bytes, entry.key, entry.description)) return false;
    AtomicFile file(path);
    if (!file.is_open()) return false;
    return file.Commit(std::fwrite(bytes->data(), 1, bytes->size(), file.file()) == bytes->size());
}

ListDelete DeleteSavedGameEntry(const std::filesystem::path& path, std::string_view key,
                                CheckedOutput& output) {
    return WithFullDiskSaidAfter(output,
                                 [&](KeptOutput& kept) { return DeleteEntryLocked(path, key, kept); });
}

ListChange PutBackSavedGameEntry(const std::filesystem::path& path, int index, const SavedGameEntry& entry,
                                 CheckedOutput& output) {
    return WithFullDiskSaidAfter(
        output, [&](KeptOutput& kept) { return PutBackEntryLocked(path, index, entry, kept); });
}

ListChange FollowSchoolInDescription(const std::filesystem::path& path, std::string_view key,
                                     const std::vector<std::string>& school_names, const std::string& school,
                                     CheckedOutput& output) {
    return WithFullDiskSaidAfter(
        output, [&](KeptOutput& kept) { return FollowSchoolLocked(path, key, school_names, school, kept); });
}

std::optional<int> FindSavedGame(const std::vector<SavedGameEntry>& entries, std::string_view key) {
    for (std::size_t i = 0; i < entries.size(); ++i)
        if (entries[i].key == key) return static_cast<int>(i);
    return std::nullopt;
}

int32_t HighestGameKey(const std::vector<SavedGameEntry>& entries) {
    int32_t highest = 0;
    for (const auto& e : entries)
        if (IsGameKey(e.key)) highest = std::max(highest, GameKeyNumber(e.key));
    return highest;
}

}  // namespace elm
