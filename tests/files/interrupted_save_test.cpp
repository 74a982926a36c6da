// Saves killed at random instants, the way a power cut or a killed program stops them.
// Whatever instant the kill comes at, once the program has started again no temporary file of
// ours is left, the list names only games that load, and the game saved before is unchanged.

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>

#include "engine/league_engine.h"
#include "files/atomic_file.h"
#include "files/patterned_league.h"
#include "files/saved_game.h"
#include "files/saved_game_commands.h"
#include "platform/progress.h"
#include "platform/prompt.h"

namespace elm {
namespace {

namespace fs = std::filesystem;

class InterruptedSaveTest : public ::testing::Test {
protected:
    InterruptedSaveTest() {
        fs::create_directories(folders_.install);
        fs::create_directories(folders_.universe);
        test::WriteMatchingHighSchoolFile(folders_.install, league_);
        fixed_ = test::PatternedFixedTables(static_cast<int>(league_.fixed.cities.size()));
    }

    // What the program does from its start: the counter from the settings file, kept clear of
    // every listed game, then Save As of the open game (saved before under 00000001).
    void StartAndSaveAs(const std::string& description) {
        RemoveStaleTemporaries(folders_.universe);
        Settings settings = ReadSettingsFile(folders_.universe / kSettingsFileName).settings;
        const auto list = ReadSavedGameList(folders_.universe / kSavedGameListFileName);
        settings.saved_game_counter = CounterPastSavedGames(settings.saved_game_counter, list.entries);
        ViewState state;
        state.game_open = true;
        state.named = true;
        GameFileNames names;
        names.current_base = folders_.universe / "00000001";
        names.next_base = folders_.universe / FormatGameKey(settings.saved_game_counter);
        LcgRandom rng;
        ScriptedPrompt prompt;
        NullProgress progress;
        CLeagueEngine engine(nullptr, rng, prompt);
        SavedGameCommands commands(folders_, settings, state, names, fixed_, engine, prompt, progress);
        commands.SaveGameAs(league_, description);
    }

    // Runs StartAndSaveAs in a child process and kills it after `delay` (or lets it finish).
    void SaveInChild(const std::string& description, std::chrono::microseconds delay, bool kill_it) {
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            StartAndSaveAs(description);
            _exit(0);
        }
        if (kill_it) {
            usleep(static_cast<useconds_t>(delay.count()));
            kill(child, SIGKILL);
        }
        int status = 0;
        waitpid(child, &status, 0);
    }

    test::TempFolder folder_;
    RunFolders folders_{folder_.path() / "install", folder_.path() / "universe"};
    // Big enough that a save takes a while, so the kills land all through it.
    League league_ = test::PatternedLeague(test::LeagueShape{.players = 1500});
    FixedTables fixed_;
};

TEST_F(InterruptedSaveTest, FiftyKilledSavesLeaveNoTraceButTheirCompleteGames) {
    // The first game, saved whole; and how long one save takes.
    const auto start = std::chrono::steady_clock::now();
    SaveInChild("first", {}, false);
    const auto save_time =
        std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now() - start);
    ASSERT_TRUE(fs::exists(folders_.universe / "00000001.fga"));
    const auto first_fga = test::FileBytes(folders_.universe / "00000001.fga");
    const auto first_frc = test::FileBytes(folders_.universe / "00000001.frc");

    LcgRandom instants(2024);
    for (int i = 0; i < 50; ++i) {
        // Spread over the whole save and a little past it, so some saves also complete.
        const auto delay = save_time * (instants.Rand() % 1200) / 1000;
        SaveInChild("try " + std::to_string(i), delay, true);
    }

    // The program starts again.
    RemoveStaleTemporaries(folders_.universe);
    for (const auto& entry : fs::directory_iterator(folders_.universe))
        EXPECT_FALSE(IsOurTemporaryName(entry.path().filename().string())) << entry.path();
    const auto list = ReadSavedGameList(folders_.universe / kSavedGameListFileName);
    ASSERT_EQ(list.status, ListStatus::Ok);
    ASSERT_GE(list.entries.size(), 1u);
    EXPECT_EQ(list.entries[0].key, "00000001");
    NullProgress progress;
    for (const auto& entry : list.entries) {
        const auto loaded = ReadSavedGame(folders_.universe / entry.key, folders_.install, fixed_, progress);
        EXPECT_TRUE(loaded.ok()) << entry.key << ": " << loaded.message;
    }
    EXPECT_EQ(test::FileBytes(folders_.universe / "00000001.fga"), first_fga);
    EXPECT_EQ(test::FileBytes(folders_.universe / "00000001.frc"), first_frc);
}

}  // namespace
}  // namespace elm
