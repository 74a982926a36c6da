#include "files/settings_store.h"

#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <optional>
#include <span>
#include <vector>

#include "files/checked_output.h"
#include "files/game_lock.h"
#include "files/saved_game.h"
#include "platform/fatal_error.h"
#include "platform/file_read.h"
#include "platform/prompt.h"
#include "platform/test_fault.h"

namespace elm {
namespace fs = std::filesystem;

namespace {

constexpr int kSeasonRecords = kGMRecords / 2;  // entries 0-7 seasons, 8-15 careers
constexpr int kNoLowest = 999;

// The entry with the lowest score of the half from `first`; the first of equals.
int LowestOf(const GMRecords& records, int first) {
    int lowest = kNoLowest, at = first;
    for (int k = first; k < first + kSeasonRecords; ++k) {
        if (records[static_cast<std::size_t>(k)].score < lowest) {
            lowest = records[static_cast<std::size_t>(k)].score;
            at = k;
        }
    }
    return at;
}

// The settings lock, held from its taking to the end of its scope. It waits for another program
// by the universe folder's one rule (TryWithinLockWait); `in_use` when another still held it
// then. Where no lock file can be made or locked (a read-only folder, something that is no file at
// its name) it holds nothing, and the write goes on as it would without other programs.
class SettingsLock {
public:
    explicit SettingsLock(const fs::path& settings_file) : path_(SettingsLockPath(settings_file)) {
        in_use_ = !TryWithinLockWait([this] { return TryLockFileOnce(path_, fd_); });
    }
    ~SettingsLock() {
        if (fd_ < 0) return;
        // Removed while still held: a program waiting for it takes the next one made.
        unlink(path_.c_str());
        close(fd_);
    }
    SettingsLock(const SettingsLock&) = delete;
    SettingsLock& operator=(const SettingsLock&) = delete;
    bool in_use() const { return in_use_; }

private:
    fs::path path_;
    int fd_ = -1;
    bool in_use_ = false;
};

int32_t MergeCounter(int32_t base, int32_t mine, int32_t disk) {
    if (mine == base) return disk;
    if (disk == base) return mine;
    return CounterDistance(base, mine) >= CounterDistance(base, disk) ? mine : disk;
}

// Each value this program changed from `base`, over the disk's.
void MergeValues(std::span<const int32_t> base, std::span<const int32_t> mine, std::span<int32_t> merged) {
    for (std::size_t k = 0; k < merged.size(); ++k)
        if (mine[k] != base[k]) merged[k] = mine[k];
}

// The entries of `of`'s half from `first` that `in`'s same half does not hold, one for one
// (an entry twice in `of` and once in `in` is once in the result). Empty entries are no entries.
std::vector<GMRecord> EntriesNotIn(const GMRecords& of, const GMRecords& in, int first) {
    std::vector<GMRecord> left(in.begin() + first, in.begin() + first + kSeasonRecords);
    std::vector<GMRecord> missing;
    for (int k = first; k < first + kSeasonRecords; ++k) {
        const GMRecord& r = of[static_cast<std::size_t>(k)];
        if (r == GMRecord{}) continue;
        auto found = std::find(left.begin(), left.end(), r);
        if (found != left.end())
            left.erase(found);
        else
            missing.push_back(r);
    }
    return missing;
}

GMRecords MergeHall(const GMRecords& base, const GMRecords& mine, const GMRecords& disk) {
    if (mine == base) return disk;
    if (disk == base) return mine;
    GMRecords merged = disk;
    for (const int first : {0, kSeasonRecords}) {
        // What this program took out goes from the disk's hall too, where it is still there.
        for (const GMRecord& gone : EntriesNotIn(base, mine, first)) {
            for (int k = first; k < first + kSeasonRecords; ++k)
                if (merged[static_cast<std::size_t>(k)] == gone) {
                    merged[static_cast<std::size_t>(k)] = GMRecord{};
                    break;
                }
        }
        for (const GMRecord& added : EntriesNotIn(mine, base, first)) {
            if (first == 0)
                PlaceSeasonRecord(merged, added);
            else
                PlaceCareerRecord(merged, added);
        }
    }
    return merged;
}

}  // namespace

fs::path SettingsLockPath(const fs::path& settings_file) {
    return settings_file.parent_path() / ("." + settings_file.filename().string() + ".lck");
}

std::string SettingsInUseText(const fs::path& settings_file) {
    return "The settings file " + settings_file.string() + " is in use by another program.";
}

bool PlaceSeasonRecord(GMRecords& records, const GMRecord& season) {
    // The settings file is written before the game is saved: a year end run again (after a run
    // that did not save, or one stopped between the two files) finds its season already there
    // and rewrites that entry in its place instead of taking a second one.
    int same_season = -1;
    for (int k = 0; k < kSeasonRecords; ++k) {
        const GMRecord& r = records[static_cast<std::size_t>(k)];
        if (r.game_id == season.game_id && r.year == season.year && r.coach_name == season.coach_name)
            same_season = k;
    }
    if (same_season >= 0) {
        records[static_cast<std::size_t>(same_season)] = season;
        return true;
    }
    const int lowest_season = LowestOf(records, 0);
    if (records[static_cast<std::size_t>(lowest_season)].score >= season.score) return false;
    records[static_cast<std::size_t>(lowest_season)] = season;
    return true;
}

bool PlaceCareerRecord(GMRecords& records, const GMRecord& career) {
    // A game's career has one entry, rewritten every year; a new career competes for a place like
    // a season does.
    int own = -1;
    for (int k = kSeasonRecords; k < kGMRecords; ++k)
        if (records[static_cast<std::size_t>(k)].game_id == career.game_id) own = k;
    if (own < 0) {
        const int lowest_career = LowestOf(records, kSeasonRecords);
        if (records[static_cast<std::size_t>(lowest_career)].score < career.score) own = lowest_career;
    }
    if (own < 0) return false;
    records[static_cast<std::size_t>(own)] = career;
    return true;
}

std::string SettingsUnreadableText(const fs::path& settings_file) {
    return "The settings file " + settings_file.string() + " could not be read, so it was not written.";
}

std::string SettingsNotStoredText(SettingsStored outcome, const fs::path& settings_file) {
    switch (outcome) {
        case SettingsStored::InUse:
            return SettingsInUseText(settings_file);
        case SettingsStored::Unreadable:
            return SettingsUnreadableText(settings_file);
        case SettingsStored::Written:
        case SettingsStored::NotWritten:
            break;
    }
    return SettingsNotWrittenText(settings_file);
}

int64_t CounterDistance(int32_t from, int32_t to) {
    constexpr int64_t kRound = kMaxFileNumber;
    const int64_t ahead = ((static_cast<int64_t>(to) - from) % kRound + kRound) % kRound;
    return ahead > kRound / 2 ? ahead - kRound : ahead;
}

Settings MergeSettings(const Settings& base, const Settings& mine, const Settings& disk) {
    if (disk == base) return mine;
    Settings merged = disk;
    merged.gm_records = MergeHall(base.gm_records, mine.gm_records, disk.gm_records);
    merged.saved_game_counter =
        MergeCounter(base.saved_game_counter, mine.saved_game_counter, disk.saved_game_counter);
    merged.game_log_counter =
        MergeCounter(base.game_log_counter, mine.game_log_counter, disk.game_log_counter);
    merged.box_score_counter =
        MergeCounter(base.box_score_counter, mine.box_score_counter, disk.box_score_counter);
    MergeValues(base.options.words, mine.options.words, merged.options.words);
    MergeValues(base.custom_colors.components, mine.custom_colors.components,
                merged.custom_colors.components);
    MergeValues(base.time_management, mine.time_management, merged.time_management);
    return merged;
}

namespace {

// The read, merge and write of StoreSettings, with the settings file's lock held from the read to
// the write (InUse when another program still holds it). When written, `on_disk` becomes what was
// written. It is handed no prompt: its full disk is kept by `output`, said once the lock is let go.
SettingsStored StoreUnderLock(const Settings& mine, Settings& on_disk, const fs::path& path,
                              KeptOutput& output) {
    const SettingsLock lock(path);
    if (lock.in_use()) return SettingsStored::InUse;
    // A test fails the read here as the system's I/O error would.
    FileContents contents = ReadWholeFile(path);
    if (TestFaultFires("settings-read")) contents.status = FileReadStatus::Unreadable;
    if (contents.status == FileReadStatus::Unreadable) return SettingsStored::Unreadable;
    // The file as it stands now. One that is missing, cut short or damaged holds nothing to keep:
    // this program's settings replace it whole, as they always did.
    std::optional<Settings> disk;
    try {
        SettingsRead read = ReadSettingsContents(std::move(contents));
        if (read.existed && !read.cut_short) disk = std::move(read.settings);
    } catch (const FatalError&) {
    }
    Settings merged = disk ? MergeSettings(on_disk, mine, *disk) : mine;
    if (!WriteSettingsFile(merged, path, output)) return SettingsStored::NotWritten;
    on_disk = std::move(merged);
    return SettingsStored::Written;
}

}  // namespace

SettingsStore StoreSettings(const Settings& mine, Settings& on_disk, const fs::path& path,
                            CheckedOutput& output) {
    // Nothing is said while the lock is held: the write's full disk is said through the caller's
    // output once the lock is let go, so no other program's settings write waits on the player.
    SettingsStore store;
    store.outcome = WithFullDiskSaidAfter(
        output, [&](KeptOutput& under_lock) { return StoreUnderLock(mine, on_disk, path, under_lock); });
    // What was written is this program's settings from now on; a refused write keeps its own.
    store.settings = store.outcome == SettingsStored::Written ? on_disk : mine;
    return store;
}

}  // namespace elm
