#include "files/startup_loader.h"

#include <gtest/gtest.h>

#include "engine/league_engine.h"
#include "files/patterned_league.h"
#include "files/status_text.h"
#include "platform/fatal_error.h"

namespace elm {
namespace {

namespace fs = std::filesystem;

class StartupLoaderTest : public ::testing::Test {
protected:
    StartupLoaderTest() {
        fs::create_directories(folders_.universe);
        fs::create_directories(folders_.install);
        std::error_code ec;
        for (const auto& entry : fs::directory_iterator(fs::path(ELMSWORTH_BUILD_DIR) / "bin", ec))
            if (entry.is_regular_file()) fs::copy_file(entry.path(), folders_.install / entry.path().filename(), ec);
    }
    StartupResult Load() const { return StartupLoader(folders_).Load(); }
    void AddGame(const std::string& key) {
        ASSERT_TRUE(AddSavedGameEntry(folders_.universe / "zebrun.fff", key, "x", engine_).ok);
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
    CLeagueEngine engine_{nullptr, rng_, prompt_};
};

TEST_F(StartupLoaderTest, FirstStartWithAnEmptyUniverse) {
    const auto r = Load();
    EXPECT_FALSE(r.settings_existed);
    EXPECT_EQ(r.settings, Settings{});
    EXPECT_EQ(r.settings.saved_game_counter, 1);
    EXPECT_EQ(r.settings.game_log_counter, 1);
    EXPECT_EQ(r.settings.box_score_counter, 1);
    EXPECT_EQ(r.names.game_number, 0);
    EXPECT_FALSE(r.state.saved_games_exist);
    EXPECT_FALSE(r.state.game_open);
    EXPECT_EQ(r.color_scheme.colors, kColorPresetTable[0].colors);
    EXPECT_EQ(r.week_memory, WeekDialogMemory{});
    EXPECT_EQ(r.week_memory.values[13], 2000);
    EXPECT_EQ(StatusText(r.state, nullptr), "Select New Game to Begin");
    EXPECT_EQ(UniverseFiles(), 0);  // nothing written
}

TEST_F(StartupLoaderTest, SettingsAndListAreRead) {
    Settings s;
    s.saved_game_counter = 9;
    s.options[GameOptions::ColorSchemeChoice] = 13;
    WriteSettingsFile(s, folders_.universe / "zebrun.fgr", engine_);
    AddGame("00000004");
    const auto r = Load();
    EXPECT_TRUE(r.settings_existed);
    EXPECT_EQ(r.settings.saved_game_counter, 9);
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
    EXPECT_EQ(Load().settings.saved_game_counter, 8);
}

TEST_F(StartupLoaderTest, EmptiedListMeansNoSavedGames) {
    AddGame("00000001");
    DeleteSavedGameEntry(folders_.universe / "zebrun.fff", 0, engine_);
    EXPECT_FALSE(Load().state.saved_games_exist);
}

TEST_F(StartupLoaderTest, FatalCasesWriteNothing) {
    test::WriteBytes(folders_.universe / "zebrun.fff", {'S', 'a', 'v', 'e'});
    try {
        Load();
        FAIL();
    } catch (const FatalError& e) {
        EXPECT_EQ(e.message(), "The Saved Game database has been corrupted");
        EXPECT_EQ(e.caption(), "Please Reinstall Game");
    }
    EXPECT_EQ(UniverseFiles(), 1);
}

}  // namespace
}  // namespace elm
