#include "files/settings_store.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <iterator>
#include <string>

#include "files/checked_output.h"
#include "files/file_size_limit.h"
#include "files/game_lock.h"
#include "files/patterned_league.h"
#include "platform/prompt.h"
#include "platform/test_fault.h"

namespace elm {
namespace {

namespace fs = std::filesystem;

// The counters of two programs: each counter alone, the others as the base has them.
TEST(MergeSettings, CountersOnlyGoForwardButAProgramMayTakeBackItsOwn) {
    struct Case {
        const char* what;
        int32_t base, mine, disk, merged;
    };
    const Case cases[] = {
        {"nobody moved it", 5, 5, 5, 5},
        {"only this program moved it", 5, 9, 5, 9},
        {"only another moved it", 5, 5, 12, 12},
        {"both, the other further", 5, 9, 12, 12},
        {"both, this one further", 5, 14, 12, 14},
        {"its own take-back, nobody moved it since", 15, 8, 15, 8},
        {"its take-back after another moved it on", 15, 8, 20, 20},
        {"another's take-back while this one moved on", 10, 12, 7, 12},
        {"this one round the end of the eight digits", 99999990, 3, 99999995, 3},
        {"the other round the end", 99999990, 99999995, 2, 2},
        {"from the last number to the first", 99999999, 1, 99999999, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        for (int32_t Settings::*counter :
             {&Settings::saved_game_counter, &Settings::game_log_counter, &Settings::box_score_counter}) {
            Settings base, mine, disk;
            base.*counter = c.base;
            mine.*counter = c.mine;
            disk.*counter = c.disk;
            const Settings merged = MergeSettings(base, mine, disk);
            EXPECT_EQ(merged.*counter, c.merged);
            Settings expected = base;
            expected.*counter = c.merged;
            EXPECT_EQ(merged, expected);  // nothing else moved
        }
    }
}

TEST(MergeSettings, EachOptionColourAndTimeValueIsTheOneItsProgramSet) {
    const Settings base;
    Settings mine = base, disk = base;
    mine.options.words[GameOptions::ColorSchemeChoice] = 13;
    disk.options.words[GameOptions::SaveGameLogs] = 2;
    mine.options.words[GameOptions::AutosaveAndMovement] = 3;  // both set it: this program's is the later
    disk.options.words[GameOptions::AutosaveAndMovement] = 0;
    mine.custom_colors.components[4] = 200;
    disk.custom_colors.components[5] = 100;
    mine.time_management[0] = 40;
    disk.time_management[37] = 190;
    const Settings merged = MergeSettings(base, mine, disk);
    EXPECT_EQ(merged.options.words[GameOptions::ColorSchemeChoice], 13);
    EXPECT_EQ(merged.options.words[GameOptions::SaveGameLogs], 2);
    EXPECT_EQ(merged.options.words[GameOptions::AutosaveAndMovement], 3);
    EXPECT_EQ(merged.custom_colors.components[4], 200);
    EXPECT_EQ(merged.custom_colors.components[5], 100);
    EXPECT_EQ(merged.time_management[0], 40);
    EXPECT_EQ(merged.time_management[37], 190);
    // What neither touched stays.
    EXPECT_EQ(merged.options.words[GameOptions::SaveBoxScores],
              base.options.words[GameOptions::SaveBoxScores]);
    EXPECT_EQ(merged.time_management[1], base.time_management[1]);
}

// A file whose values are away from their defaults: what this program changed is told from the
// file as it read it, never from the defaults. One value of each kind it sets back to its default
// stays so; another, which it left alone and another program changed, takes that change.
TEST(MergeSettings, AChangeIsToldFromTheFileAsReadNotFromTheDefaults) {
    const Settings defaults;
    Settings base = defaults;
    for (const auto k : {GameOptions::ColorSchemeChoice, GameOptions::SaveGameLogs})
        base.options.words[k] = defaults.options.words[k] + 7;
    for (const std::size_t k : {std::size_t{4}, std::size_t{5}})
        base.custom_colors.components[k] = defaults.custom_colors.components[k] + 7;
    for (const std::size_t k : {std::size_t{0}, std::size_t{1}})
        base.time_management[k] = defaults.time_management[k] + 7;
    Settings mine = base, disk = base;
    mine.options.words[GameOptions::ColorSchemeChoice] =
        defaults.options.words[GameOptions::ColorSchemeChoice];
    mine.custom_colors.components[4] = defaults.custom_colors.components[4];
    mine.time_management[0] = defaults.time_management[0];
    disk.options.words[GameOptions::SaveGameLogs] = base.options.words[GameOptions::SaveGameLogs] + 1;
    disk.custom_colors.components[5] = base.custom_colors.components[5] + 1;
    disk.time_management[1] = base.time_management[1] + 1;

    const Settings merged = MergeSettings(base, mine, disk);
    Settings expected = disk;
    expected.options.words[GameOptions::ColorSchemeChoice] =
        defaults.options.words[GameOptions::ColorSchemeChoice];
    expected.custom_colors.components[4] = defaults.custom_colors.components[4];
    expected.time_management[0] = defaults.time_management[0];
    EXPECT_EQ(merged.options.words, expected.options.words);
    EXPECT_EQ(merged.custom_colors.components, expected.custom_colors.components);
    EXPECT_EQ(merged.time_management, expected.time_management);
    EXPECT_EQ(merged, expected);
}

GMRecord Season(const char* coach, int32_t game, int32_t year, int32_t score) {
    GMRecord r;
    r.coach_name = coach;
    r.game_id = game;
    r.year = year;
    r.score = score;
    r.school_name = "School";
    r.date = "Tue Sep 14, 2004";
    return r;
}

// A hall with `seasons` and `careers` placed by the hall's rules.
GMRecords Hall(std::initializer_list<GMRecord> seasons, std::initializer_list<GMRecord> careers) {
    GMRecords records{};
    for (const GMRecord& r : seasons) PlaceSeasonRecord(records, r);
    for (const GMRecord& r : careers) PlaceCareerRecord(records, r);
    return records;
}

int Count(const GMRecords& records, const GMRecord& r) {
    return static_cast<int>(std::count(records.begin(), records.end(), r));
}

TEST(MergeSettings, TheHallTakesWhatEachProgramAddedByItsOwnRules) {
    const GMRecord old_season = Season("Old", 3, 2001, 40), old_career = Season("Old", 3, 2001, 35);
    const GMRecord a_season = Season("Avery", 1, 2004, 60), a_career = Season("Avery", 1, 2004, 58);
    const GMRecord b_season = Season("Blair", 2, 2004, 55), b_career = Season("Blair", 2, 2004, 53);
    Settings base;
    base.gm_records = Hall({old_season}, {old_career});

    struct Case {
        const char* what;
        GMRecords mine, disk;
        std::vector<GMRecord> kept, gone;
    };
    GMRecords updated_career = base.gm_records;  // this program's game 3 had another year
    const GMRecord old_career_later = Season("Old", 3, 2002, 45);
    PlaceCareerRecord(updated_career, old_career_later);
    GMRecords full = base.gm_records;  // the other filled every season with better ones
    for (int k = 0; k < 8; ++k) PlaceSeasonRecord(full, Season("Best", 9, 1990 + k, 90));
    GMRecords low = base.gm_records;  // ... or with worse ones
    for (int k = 0; k < 8; ++k) PlaceSeasonRecord(low, Season("Low", 9, 1990 + k, 10 + k));
    GMRecords rerun_mine = Hall({old_season, a_season}, {old_career});
    GMRecord a_again = a_season;  // the year end run again: its season in its place, a new date
    a_again.date = "Wed Sep 15, 2004";
    PlaceSeasonRecord(rerun_mine, a_again);
    const GMRecords rerun_base = Hall({old_season, a_season}, {old_career});
    GMRecords rerun_disk = rerun_base;
    PlaceSeasonRecord(rerun_disk, b_season);

    const std::vector<Case> cases = {
        {"two programs' year ends",
         Hall({old_season, b_season}, {old_career, b_career}),
         Hall({old_season, a_season}, {old_career, a_career}),
         {old_season, old_career, a_season, a_career, b_season, b_career},
         {}},
        {"a career updated while another added a season",
         updated_career,
         Hall({old_season, a_season}, {old_career}),
         {old_season, a_season, old_career_later},
         {old_career}},
        {"the hall erased while another added a season",
         GMRecords{},
         Hall({old_season, a_season}, {old_career}),
         {a_season},
         {old_season, old_career}},
        {"a season that no longer ranks",
         Hall({old_season, b_season}, {old_career}),
         full,
         {old_career},
         {b_season, old_season}},
        {"a season that takes the lowest place",
         Hall({old_season, b_season}, {old_career}),
         low,
         {b_season, old_season, old_career, Season("Low", 9, 1992, 12)},
         {Season("Low", 9, 1991, 11), Season("Low", 9, 1990, 10)}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Settings mine = base, disk = base;
        mine.gm_records = c.mine;
        disk.gm_records = c.disk;
        const GMRecords merged = MergeSettings(base, mine, disk).gm_records;
        for (const GMRecord& r : c.kept) EXPECT_EQ(Count(merged, r), 1) << r.coach_name << " " << r.score;
        for (const GMRecord& r : c.gone) EXPECT_EQ(Count(merged, r), 0) << r.coach_name << " " << r.score;
    }
    // A year end run again rewrites its season in its place, once.
    Settings base2, mine2, disk2;
    base2.gm_records = rerun_base;
    mine2.gm_records = rerun_mine;
    disk2.gm_records = rerun_disk;
    const GMRecords merged = MergeSettings(base2, mine2, disk2).gm_records;
    EXPECT_EQ(Count(merged, a_again), 1);
    EXPECT_EQ(Count(merged, a_season), 0);
    EXPECT_EQ(Count(merged, b_season), 1);
}

class StoreSettingsTest : public ::testing::Test {
protected:
    fs::path Path() const { return folder_.path() / kSettingsFileName; }
    std::string Bytes() const {
        std::ifstream in(Path(), std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }
    void Write(const Settings& s) { ASSERT_TRUE(WriteSettingsFile(s, Path(), output_)); }

    test::TempFolder folder_;
    ScriptedPrompt prompt_;
    CheckedOutput output_{prompt_};
};

// Nobody else wrote the file: this program's settings are written as they are, byte for byte.
TEST_F(StoreSettingsTest, AFileNobodyElseChangedTakesThisProgramsSettingsWhole) {
    Settings on_disk;
    on_disk.game_log_counter = 40;
    Write(on_disk);
    Settings mine = on_disk;
    mine.game_log_counter = 30;  // a take-back
    mine.options.words[GameOptions::ColorSchemeChoice] = 4;
    const SettingsStore stored = StoreSettings(mine, on_disk, Path(), output_);
    EXPECT_EQ(stored.outcome, SettingsStored::Written);
    EXPECT_EQ(stored.settings, mine);
    EXPECT_EQ(on_disk, mine);
    const std::string written = Bytes();
    Write(mine);
    EXPECT_EQ(Bytes(), written);
    EXPECT_FALSE(fs::exists(SettingsLockPath(Path())));  // the lock file goes with the lock
}

// Another program's change meanwhile is kept, and this program sees it from now on.
TEST_F(StoreSettingsTest, AnotherProgramsChangeIsKeptAndSeen) {
    Settings on_disk;
    Write(on_disk);
    Settings other = on_disk;
    other.box_score_counter = 9;
    other.time_management[2] = 50;
    Write(other);
    Settings mine = on_disk;
    mine.options.words[GameOptions::ColorSchemeChoice] = 4;
    const SettingsStore stored = StoreSettings(mine, on_disk, Path(), output_);
    ASSERT_EQ(stored.outcome, SettingsStored::Written);
    Settings expected = other;
    expected.options.words[GameOptions::ColorSchemeChoice] = 4;
    EXPECT_EQ(stored.settings, expected);
    EXPECT_EQ(on_disk, expected);
    EXPECT_EQ(ReadSettingsFile(Path()).settings, expected);
}

// A file missing, cut short or damaged when the change is made holds nothing to merge: this
// program's settings replace it whole, and its change is never lost.
TEST_F(StoreSettingsTest, AMissingCutOrDamagedFileTakesThisProgramsSettingsWhole) {
    struct Case {
        const char* what;
        std::function<void(const fs::path&)> damage;
    };
    const Case cases[] = {
        {"missing", [](const fs::path& p) { fs::remove(p); }},
        {"cut short", [](const fs::path& p) { fs::resize_file(p, 100); }},
        {"another file's tag",
         [](const fs::path& p) {
             std::ofstream out(p, std::ios::binary);
             out << "SomethingElse123 and more";
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Settings on_disk;
        Settings other = on_disk;
        other.saved_game_counter = 7;
        Write(other);
        c.damage(Path());
        Settings mine = on_disk;
        mine.game_log_counter = 12;
        const SettingsStore stored = StoreSettings(mine, on_disk, Path(), output_);
        ASSERT_EQ(stored.outcome, SettingsStored::Written);
        EXPECT_EQ(ReadSettingsFile(Path()).settings, mine);
        EXPECT_EQ(on_disk, mine);
    }
}

// The file not replaced, or held by another past the wait: it stays as it was, and so does what
// this program knows of it.
TEST_F(StoreSettingsTest, AWriteRefusedOrAFileHeldElsewhereChangesNothing) {
    Settings on_disk;
    on_disk.game_log_counter = 3;
    Write(on_disk);
    const std::string before = Bytes();
    const Settings known = on_disk;
    Settings mine = on_disk;
    mine.game_log_counter = 8;

    ArmTestFault("settings-file");
    SettingsStore stored = StoreSettings(mine, on_disk, Path(), output_);
    ArmTestFault("");
    EXPECT_EQ(stored.outcome, SettingsStored::NotWritten);
    EXPECT_EQ(Bytes(), before);
    EXPECT_EQ(on_disk, known);

    const int fd = open(SettingsLockPath(Path()).c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    ASSERT_GE(fd, 0);
    ASSERT_EQ(flock(fd, LOCK_EX | LOCK_NB), 0);
    SetGameLockWait(std::chrono::milliseconds(100));
    stored = StoreSettings(mine, on_disk, Path(), output_);
    SetGameLockWait(std::chrono::milliseconds(2000));
    close(fd);
    EXPECT_EQ(stored.outcome, SettingsStored::InUse);
    EXPECT_EQ(Bytes(), before);
    EXPECT_EQ(on_disk, known);
    EXPECT_EQ(SettingsInUseText(Path()),
              "The settings file " + Path().string() + " is in use by another program.");
}

// A read of the file that fails under the lock (an I/O error, planted here by the seam) is no
// damaged file: what another program wrote may be there, so nothing is written over it, and the
// player is told why.
TEST_F(StoreSettingsTest, AReadThatFailsWritesNothing) {
    Settings on_disk;
    Write(on_disk);
    Settings other = on_disk;
    other.options.words[GameOptions::ColorSchemeChoice] = 3;  // set by another program meanwhile
    Write(other);
    const std::string before = Bytes();
    const Settings known = on_disk;
    Settings mine = on_disk;
    mine.game_log_counter = 8;

    ArmTestFault("settings-read");
    const SettingsStore stored = StoreSettings(mine, on_disk, Path(), output_);
    ArmTestFault("");
    EXPECT_EQ(stored.outcome, SettingsStored::Unreadable);
    EXPECT_EQ(stored.settings, mine);
    EXPECT_EQ(Bytes(), before);
    EXPECT_EQ(on_disk, known);
    EXPECT_FALSE(fs::exists(SettingsLockPath(Path())));
    EXPECT_EQ(SettingsNotStoredText(SettingsStored::Unreadable, Path()),
              "The settings file " + Path().string() + " could not be read, so it was not written.");

    // The next write, with the read back, keeps both changes.
    ASSERT_EQ(StoreSettings(mine, on_disk, Path(), output_).outcome, SettingsStored::Written);
    const Settings now = ReadSettingsFile(Path()).settings;
    EXPECT_EQ(now.options.words[GameOptions::ColorSchemeChoice], 3);
    EXPECT_EQ(now.game_log_counter, 8);
}

// Says "Disk Full" and tries, while it is said, to take the settings lock as another program would.
class LockProbingPrompt final : public Prompt {
public:
    explicit LockProbingPrompt(fs::path lock) : lock_(std::move(lock)) {}
    PromptAnswer Ask(const PromptRequest& request) override {
        asked.push_back(request.caption);
        int fd = -1;
        lock_free.push_back(TryLockFileOnce(lock_, fd) && fd >= 0);
        if (fd >= 0) {
            unlink(lock_.c_str());
            close(fd);
        }
        return PromptAnswer::Ok;
    }
    std::vector<std::string> asked;
    std::vector<bool> lock_free;

private:
    fs::path lock_;
};

// A full disk is said once the settings lock is let go: another program's settings write does not
// wait on the player reading the box.
TEST_F(StoreSettingsTest, AFullDiskIsSaidOnceTheLockIsLetGo) {
    Settings on_disk;
    Write(on_disk);
    const std::string before = Bytes();
    LockProbingPrompt prompt(SettingsLockPath(Path()));
    CheckedOutput output(prompt);
    Settings mine = on_disk;
    mine.game_log_counter = 8;
    SettingsStore stored;
    {
        test::FileSizeLimit limit(100);
        stored = StoreSettings(mine, on_disk, Path(), output);
    }
    EXPECT_EQ(stored.outcome, SettingsStored::NotWritten);
    EXPECT_EQ(Bytes(), before);
    EXPECT_TRUE(output.disk_full());
    ASSERT_EQ(prompt.asked, std::vector<std::string>{kDiskFullCaption});
    EXPECT_TRUE(prompt.lock_free[0]);
}

}  // namespace
}  // namespace elm
