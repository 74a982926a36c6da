#include "files/startup_loader.h"

#include <gtest/gtest.h>
#include <sys/time.h>

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/league_engine.h"
#include "files/checked_output.h"
#include "files/index_file.h"
#include "files/patterned_league.h"
#include "files/saved_game.h"
#include "files/saved_game_list.h"
#include "files/status_text.h"
#include "platform/clock.h"
#include "platform/fatal_error.h"
#include "platform/progress.h"
#include "support/shipped_files.h"

namespace elm {
namespace {

namespace fs = std::filesystem;

class StartupLoaderTest : public ::testing::Test {
protected:
    StartupLoaderTest() {
        fs::create_directories(folders_.universe);
        fs::create_directories(folders_.install);
        test::CopyShippedFiles(folders_.install);
    }
    StartupResult Load() const { return StartupLoader(folders_).Load(); }
    void AddGame(const std::string& key) {
        ASSERT_TRUE(AddSavedGameEntry(folders_.universe / "zebrun.fff", key, "x", output_).ok);
    }
    int UniverseFiles() const {
        int n = 0;
        for ([[maybe_unused]] const auto& e : fs::directory_iterator(folders_.universe)) ++n;
        return n;
    }

    test::TempFolder folder_;
    RunFolders folders_{folder_.path() / "install", folder_.path() / "universe"};
    LcgRandom rng_;
    ScriptedPrompt prompt_;
    CheckedOutput output_{prompt_};
};

TEST_F(StartupLoaderTest, FirstStartWithAnEmptyUniverse) {
    const auto r = Load();
    EXPECT_FALSE(r.settings_existed);
    EXPECT_EQ(r.settings.own(), Settings{});
    EXPECT_EQ(r.settings.own().saved_game_counter, 1);
    EXPECT_EQ(r.settings.own().game_log_counter, 1);
    EXPECT_EQ(r.settings.own().box_score_counter, 1);
    EXPECT_EQ(r.names.game_number, 0);
    EXPECT_FALSE(r.state.saved_games_exist);
    EXPECT_FALSE(r.state.game_open);
    EXPECT_EQ(r.color_scheme.colors, kColorPresetTable[0].colors);
    EXPECT_EQ(r.week_memory, WeekDialogMemory{});
    EXPECT_EQ(r.week_memory.recruiting_board[13], 2000);
    EXPECT_EQ(StatusText(r.state, nullptr), "Select New Game to Begin");
    EXPECT_EQ(UniverseFiles(), 0);  // nothing written
}

TEST_F(StartupLoaderTest, SettingsAndListAreRead) {
    Settings s;
    s.saved_game_counter = 9;
    s.options[GameOptions::ColorSchemeChoice] = 13;
    WriteSettingsFile(s, folders_.universe / "zebrun.fgr", output_);
    AddGame("00000004");
    const auto r = Load();
    EXPECT_TRUE(r.settings_existed);
    EXPECT_EQ(r.settings.own().saved_game_counter, 9);
    EXPECT_EQ(r.names.game_number, 9);
    EXPECT_TRUE(r.state.saved_games_exist);
    EXPECT_EQ(r.color_scheme[CColorScheme::ScreenBackground], Rgb(0, 0, 223));
    EXPECT_EQ(StatusText(r.state, nullptr), "Select New Game or Load Game to Begin");
}

// Losing the settings file must not let the next Save As reuse a saved game's key.
TEST_F(StartupLoaderTest, CounterMovesPastTheSavedGames) {
    AddGame("00000001");
    AddGame("00000007");
    AddGame("00000003");
    EXPECT_EQ(Load().settings.own().saved_game_counter, 8);
}

// The settings file's counters name files. One out of the eight digits (negative, past the
// last number, near the top of 32 bits) goes on from the first number that names no file of
// its kind, and the start says so; one in range is kept, past the numbers in use.
TEST_F(StartupLoaderTest, CountersOutOfRangeGoOnFromTheFirstFreeNumber) {
    for (const char* name : {"00000001.flg", "00000002.flg", "00000001.fbx", "00000001.fga", "00000002.frc"})
        test::WriteBytes(folders_.universe / name, {1});
    // The logs and the box score are a game's, listed by its index files.
    for (int i = 0; i < 2; ++i)
        ASSERT_EQ(
            AppendIndexEntry(folders_.universe / "00000009.flo", kGameLogIndexTag, i, i + 1, "x", output_),
            IndexAppend::Appended);
    ASSERT_EQ(AppendIndexEntry(folders_.universe / "00000009.fbo", kBoxScoreIndexTag, 0, 1, "x", output_),
              IndexAppend::Appended);
    AddGame("00000003");
    struct Case {
        const char* what;
        std::array<int32_t, 3> written;  // saved game, game log, box score
        std::array<int32_t, 3> loaded;
        bool said;
    };
    const Case cases[] = {
        {"negative", {-5, -5, -1}, {4, 3, 2}, true},
        {"past the last number", {100000000, 100000000, 100000001}, {4, 3, 2}, true},
        {"near the top of 32 bits", {2147483647, 2147483600, 2147483647}, {4, 3, 2}, true},
        {"the last number", {99999999, 99999999, 99999999}, {99999999, 99999999, 99999999}, false},
        {"in range, on files in use", {2, 2, 1}, {4, 3, 2}, false},
        {"in range and free", {12, 40, 50}, {12, 40, 50}, false},
    };
    for (const Case& c : cases) {
        Settings s;
        s.saved_game_counter = test::kSettingsCounterMark;
        s.game_log_counter = test::kSettingsCounterMark + 1;
        s.box_score_counter = test::kSettingsCounterMark + 2;
        ASSERT_TRUE(WriteSettingsFile(s, folders_.universe / "zebrun.fgr", output_)) << c.what;
        ASSERT_TRUE(test::PatchSettingsCounters(folders_.universe / "zebrun.fgr", c.written)) << c.what;
        ASSERT_EQ(ReadSettingsFile(folders_.universe / "zebrun.fgr").settings.saved_game_counter,
                  c.written[0]);
        const auto r = Load();
        EXPECT_EQ(r.settings.own().saved_game_counter, c.loaded[0]) << c.what;
        EXPECT_EQ(r.settings.own().game_log_counter, c.loaded[1]) << c.what;
        EXPECT_EQ(r.settings.own().box_score_counter, c.loaded[2]) << c.what;
        EXPECT_EQ(r.notices,
                  c.said ? std::vector<std::string>{kSettingsCounterOutOfRange} : std::vector<std::string>{})
            << c.what;
    }
}

// A settings file or a list cut short is read as far as it is whole, and the start says so; a
// wrong tag still stops it.
TEST_F(StartupLoaderTest, FilesCutShortAreReadAndSaid) {
    AddGame("00000004");
    AddGame("00000005");
    Settings s;
    s.options[GameOptions::ColorSchemeChoice] = 13;
    ASSERT_TRUE(WriteSettingsFile(s, folders_.universe / "zebrun.fgr", output_));
    auto settings = test::FileBytes(folders_.universe / "zebrun.fgr");
    settings.resize(settings.size() - 3);  // inside the time-management values
    test::WriteBytes(folders_.universe / "zebrun.fgr", settings);
    auto list = test::FileBytes(folders_.universe / "zebrun.fff");
    list.resize(list.size() - 1);  // inside the second entry
    test::WriteBytes(folders_.universe / "zebrun.fff", list);

    const auto r = Load();
    EXPECT_EQ(r.notices, (std::vector<std::string>{kSettingsCutShort, kSavedGameListCutShort}));
    EXPECT_EQ(r.color_scheme[CColorScheme::ScreenBackground], Rgb(0, 0, 223));
    EXPECT_TRUE(r.state.saved_games_exist);
    EXPECT_EQ(r.settings.own().saved_game_counter, 5);  // past the whole entry
}

// The game logs and box scores that no index lists (a run killed after its games) go at the next
// start, but only when no other program is running: one that is might be about to list its own.
TEST_F(StartupLoaderTest, GameFilesNoIndexListsGoWhenNoOtherProgramRuns) {
    std::optional<StartupResult> running = Load();
    ASSERT_EQ(AppendIndexEntry(folders_.universe / "00000003.flo", kGameLogIndexTag, 0, 1, "x", output_),
              IndexAppend::Appended);
    for (const char* name : {"00000001.flg", "00000002.flg", "00000002.fbx"})
        test::WriteBytes(folders_.universe / name, {1});
    Load();
    EXPECT_TRUE(fs::exists(folders_.universe / "00000002.flg"));
    EXPECT_TRUE(fs::exists(folders_.universe / "00000002.fbx"));
    running.reset();
    Load();
    EXPECT_TRUE(fs::exists(folders_.universe / "00000001.flg"));
    EXPECT_FALSE(fs::exists(folders_.universe / "00000002.flg"));
    EXPECT_FALSE(fs::exists(folders_.universe / "00000002.fbx"));
}

// A temporary file in the universe folder may be another running program's, about to be locked or
// renamed: only a start that holds the folder alone clears them, and it reads the folder once.
TEST_F(StartupLoaderTest, TemporaryFilesGoOnlyWhenNoOtherProgramRuns) {
    const std::vector<std::string> temporaries = {".00000001.fga.Ab3xYz", ".00000004.flg.Qw12er",
                                                  ".zebrun.fff.Zz9yY8"};
    std::optional<StartupResult> running = Load();
    for (const std::string& name : temporaries) test::WriteBytes(folders_.universe / name, {1});
    Load();
    for (const std::string& name : temporaries) EXPECT_TRUE(fs::exists(folders_.universe / name)) << name;
    running.reset();
    Load();
    for (const std::string& name : temporaries) EXPECT_FALSE(fs::exists(folders_.universe / name)) << name;
}

// A whole saved game that the list does not name (a new game killed between its save and its list
// entry, or a list whose count was lowered) is listed again at start, described as Save As offers
// it on the day the game was saved, and the start says so; a game that is not whole is left as it
// is, and so is every game while another program runs.
TEST_F(StartupLoaderTest, AWholeSavedGameTheListLeavesOutIsListedAgain) {
    League league = test::PatternedLeague();
    league.fixed = Load().fixed;
    league.header[CLeagueHeader::UserSchool] = 0;
    league.school(0)[SchoolRecord::HomeCity] = 2;  // the elite schools are named after their cities
    test::WriteMatchingHighSchoolFile(folders_.install, league);
    NullProgress progress;
    const fs::path base = folders_.universe / "00000002";
    const std::time_t saved_on = 1100000000;  // Tue Nov  9 2004
    auto save = [&] {
        ASSERT_TRUE(SaveGameFile(league, base, output_, prompt_, progress).record_book_written);
        const timeval times[2] = {{saved_on, 0}, {saved_on, 0}};
        ASSERT_EQ(utimes(SavedGamePath(base, ".fga").c_str(), times), 0);
    };
    const std::string description =
        Load().universe.cities.names[1] + " on " + RecordDateText(FixedClock(saved_on));
    const fs::path list = folders_.universe / "zebrun.fff";
    struct Case {
        const char* what;
        std::function<void()> make;
        std::vector<SavedGameEntry> listed;
    };
    const Case cases[] = {
        {"no list yet", [] {}, {{"00000002", description}}},
        {"another game listed", [&] { AddGame("00000001"); }, {{"00000001", "x"}, {"00000002", description}}},
        {"the count lowered",
         [&] {
             AddGame("00000002");
             auto bytes = test::FileBytes(list);
             bytes[16] = 0;
             test::WriteBytes(list, bytes);
         },
         {{"00000002", description}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        for (const fs::path& path : {list, SavedGamePath(base, ".fga"), SavedGamePath(base, ".frc")})
            fs::remove(path);
        std::optional<StartupResult> running = Load();  // another program, running all along
        ASSERT_NO_FATAL_FAILURE(save());
        c.make();
        {
            const auto r = Load();
            EXPECT_EQ(ReadSavedGameList(list).entries.size() + 1, c.listed.size());
        }
        running.reset();
        const auto r = Load();
        EXPECT_EQ(ReadSavedGameList(list).entries, c.listed);
        EXPECT_EQ(r.notices, std::vector<std::string>{kSavedGamesRelisted});
        EXPECT_TRUE(r.state.saved_games_exist);
        EXPECT_TRUE(Load().notices.empty());  // listed once
    }

    // Half a pair, or a game file that does not load, stays out of the list.
    fs::remove(list);
    fs::remove(SavedGamePath(base, ".frc"));
    test::WriteBytes(folders_.universe / "00000005.fga", {'G', 'a', 'm', 'e'});
    test::WriteBytes(folders_.universe / "00000005.frc", {'R', 'e', 'c'});
    EXPECT_TRUE(Load().notices.empty());
    EXPECT_FALSE(fs::exists(list));
    EXPECT_TRUE(fs::exists(folders_.universe / "00000005.fga"));
}

TEST_F(StartupLoaderTest, EmptiedListMeansNoSavedGames) {
    AddGame("00000001");
    DeleteSavedGameEntry(folders_.universe / "zebrun.fff", "00000001", output_);
    EXPECT_FALSE(Load().state.saved_games_exist);
}

TEST_F(StartupLoaderTest, FatalCasesWriteNothing) {
    test::WriteBytes(folders_.universe / "zebrun.fff", {'S', 'a', 'v', 'E'});  // not our tag
    try {
        Load();
        FAIL();
    } catch (const FatalError& e) {
        EXPECT_EQ(e.message(), "The Saved Game database has been corrupted");
        EXPECT_EQ(e.caption(), "Please Reinstall Game");
    }
    EXPECT_EQ(UniverseFiles(), 1);
}

TEST_F(StartupLoaderTest, UniverseAndFixedTablesAreRead) {
    const auto r = Load();
    EXPECT_GT(r.universe.conferences.count(), 0);
    EXPECT_GT(r.universe.schools.count(), 0);
    EXPECT_LE(r.universe.schools.count(), 117);
    ASSERT_EQ(r.fixed.cities.size(), static_cast<std::size_t>(r.universe.cities.count()));
    ASSERT_EQ(r.city_marks.size(), r.fixed.cities.size());
    for (std::size_t c = 0; c < r.fixed.cities.size(); ++c) {
        EXPECT_EQ(r.fixed.cities[c][CityRecord::Economy], 0);
        EXPECT_EQ(r.city_marks[c], r.fixed.cities[c][CityRecord::Mark]);
    }
    EXPECT_EQ(r.fixed.states.size(), 51u);
    EXPECT_FALSE(r.fixed.courses.empty());
    EXPECT_FALSE(r.fixed.injuries.empty());
    EXPECT_FALSE(r.fixed.bowls.empty());
    EXPECT_GT(r.name_counts.first[0], 0);
    EXPECT_GT(r.name_counts.last[0], 0);
}

TEST_F(StartupLoaderTest, UserCopiesArePreferredFileByFile) {
    auto names = Load().universe.conferences;
    names.names[0] = "Edited Conference";
    ASSERT_TRUE(WriteConferenceNames(output_, folders_.universe / "zebrun.fcn", names));
    EXPECT_EQ(Load().universe.conferences.names[0], "Edited Conference");
    fs::remove(folders_.universe / "zebrun.fcn");
    EXPECT_NE(Load().universe.conferences.names[0], "Edited Conference");

    // A user copy of the bowl names carries each bowl's host city.
    auto r = Load();
    auto bowls = r.fixed.bowls;
    bowls[0][BowlRecord::HostCity] = 3;
    ASSERT_TRUE(WriteBowlNames(output_, folders_.universe / "zebrun.fbn", r.universe.bowls.names, bowls));
    EXPECT_EQ(Load().fixed.bowls[0][BowlRecord::HostCity], 3);
}

struct FatalCase {
    const char* what;
    std::function<void(const RunFolders&, CheckedOutput&)> damage;
    const char* message;
    const char* caption;
};

TEST_F(StartupLoaderTest, FatalStartUpCasesWriteNothing) {
    const std::vector<FatalCase> cases = {
        {"missing shipped file",
         [](const RunFolders& f, CheckedOutput&) { fs::remove(f.install / "teams.fdt"); },
         "A data file shipped with the game is missing", "Please Reinstall Game"},
        {"wrong tag",
         [](const RunFolders& f, CheckedOutput&) {
             test::WriteBytes(f.install / "states.fdt", std::vector<uint8_t>(40, 'x'));
         },
         "The state information database has been corrupted", "Please Reinstall Game"},
        {"settings tag",
         [](const RunFolders& f, CheckedOutput&) {
             test::WriteBytes(f.universe / "zebrun.fgr", std::vector<uint8_t>(40, 'x'));
         },
         "The General Manager Records database has been corrupted", "Please Reinstall Game"},
        {"one city more in the information",
         [](const RunFolders& f, CheckedOutput& output) {
             const auto r = StartupLoader(f).Load();
             auto cities = r.fixed.cities;
             cities.push_back(cities.back());
             auto names = r.universe.cities;
             ASSERT_TRUE(
                 WriteCityFiles(output, f.universe / "zebrun.fcy", f.universe / "zebrun.fct", names, cities));
             fs::remove(f.universe / "zebrun.fcy");  // the shipped names, one city fewer
         },
         "The city information database is incompatible with other databases", "Please Reinstall Game"},
        {"missing first-name library",
         [](const RunFolders& f, CheckedOutput&) { fs::remove(f.install / "FNames.str"); },
         "Check to ensure there is adequate hard disk space available.", "Unable to Load Library"},
    };
    for (const auto& c : cases) {
        test::TempFolder folder;
        const RunFolders f{folder.path() / "install", folder.path() / "universe"};
        fs::create_directories(f.universe);
        fs::copy(folders_.install, f.install);
        c.damage(f, output_);
        std::vector<fs::path> before;
        for (const auto& e : fs::directory_iterator(f.universe)) before.push_back(e.path());
        try {
            StartupLoader(f).Load();
            ADD_FAILURE() << c.what;
        } catch (const FatalError& e) {
            EXPECT_EQ(e.message(), c.message) << c.what;
            EXPECT_EQ(e.caption(), c.caption) << c.what;
        }
        std::vector<fs::path> after;
        for (const auto& e : fs::directory_iterator(f.universe)) after.push_back(e.path());
        EXPECT_EQ(before.size(), after.size()) << c.what;
    }
}

TEST(NameEliteSchools, AfterTheirHomeCities) {
    League league;
    league.header[CLeagueHeader::NumSchools] = 10;
    league.schools.resize(10);
    for (int s = 2; s < 10; ++s) league.schools[static_cast<std::size_t>(s)][SchoolRecord::HomeCity] = s;
    league.schools[9][SchoolRecord::HomeCity] = 99;  // beyond the city table: left unnamed
    CityNames cities;
    for (int c = 0; c < 9; ++c) {
        cities.names.push_back("City " + std::to_string(c));
        cities.abbrevs.push_back("C" + std::to_string(c) + "xx");
    }
    TeamNames schools{{"Alpha", "Beta"}, {"ALPH", "BETA"}};
    NameEliteSchoolsAfterCities(league, cities, schools);
    ASSERT_EQ(schools.count(), 10);
    EXPECT_EQ(schools.names[1], "Beta");
    EXPECT_EQ(schools.names[2], "City 1");
    EXPECT_EQ(schools.abbrevs[8], "C7xx");
    EXPECT_EQ(schools.names[9], "");
}

}  // namespace
}  // namespace elm
