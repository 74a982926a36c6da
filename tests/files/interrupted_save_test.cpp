// Saves killed at random instants, the way a power cut or a killed program stops them.
// Whatever instant the kill comes at, once the program has started again no temporary file of
// ours is left, the list names only games that load, and the game saved before is unchanged.

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <set>
#include <vector>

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

// The commit of a save, stopped in a child process at each of its steps in turn: whatever step
// it dies before, the next load gives the .fga and .frc of one and the same save, and the next
// start leaves no temporary file and no commit record.
std::vector<CommitStep> recorded_steps;
int steps_before_kill = -1;

void RecordStep(CommitStep step, int) { recorded_steps.push_back(step); }
void KillAtStep(CommitStep, int) {
    if (steps_before_kill-- == 0) raise(SIGKILL);
}

class StoppedCommitTest : public InterruptedSaveTest {
protected:
    fs::path Base() const { return folders_.universe / "00000001"; }
    SaveOutcome Save(const League& league) {
        LcgRandom rng;
        ScriptedPrompt prompt;
        NullProgress progress;
        CLeagueEngine engine(nullptr, rng, prompt);
        return SaveGameFile(league, Base(), engine, prompt, progress);
    }
    std::set<std::string> Names() const {
        std::set<std::string> names;
        for (const auto& entry : fs::directory_iterator(folders_.universe))
            names.insert(entry.path().filename().string());
        return names;
    }
};

TEST_F(StoppedCommitTest, EveryStopLoadsTheOldPairOrTheNewPairNeverAMix) {
    League old_game = league_;
    old_game.header[CLeagueHeader::Year] = 2004;
    old_game.record_book.career[0] = 11;
    League new_game = league_;
    new_game.header[CLeagueHeader::Year] = 2005;
    new_game.record_book.career[0] = 22;

    // The steps of one whole save, in order. Every file is on the disk before the record is
    // written, and the record is on the disk before any file replaces its target.
    ASSERT_TRUE(Save(new_game).record_book_written);
    const std::vector<uint8_t> new_fga = test::FileBytes(Base().string() + ".fga");
    const std::vector<uint8_t> new_frc = test::FileBytes(Base().string() + ".frc");
    SetCommitStepHook(&RecordStep);
    ASSERT_TRUE(Save(old_game).record_book_written);
    SetCommitStepHook(nullptr);
    const std::vector<uint8_t> old_fga = test::FileBytes(Base().string() + ".fga");
    const std::vector<uint8_t> old_frc = test::FileBytes(Base().string() + ".frc");
    ASSERT_NE(old_fga, new_fga);
    ASSERT_NE(old_frc, new_frc);
    using S = CommitStep;
    const std::vector<CommitStep> steps = {S::SyncFile,    S::SyncFile,    S::SyncRecord,
                                           S::PlaceRecord, S::SyncFolder,  S::RenameFile,
                                           S::RenameFile,  S::SyncRenames, S::RemoveRecord};
    ASSERT_EQ(recorded_steps, steps);

    const std::set<std::string> whole_pair = {"00000001.fga", "00000001.frc"};
    for (std::size_t stop = 0; stop <= steps.size(); ++stop) {
        for (const bool start_first : {true, false}) {
            SCOPED_TRACE(::testing::Message()
                         << "stopped before step " << stop << ", start first " << start_first);
            test::WriteBytes(Base().string() + ".fga", old_fga);
            test::WriteBytes(Base().string() + ".frc", old_frc);
            const pid_t child = fork();
            ASSERT_GE(child, 0);
            if (child == 0) {
                steps_before_kill = static_cast<int>(stop);
                SetCommitStepHook(&KillAtStep);
                _exit(Save(new_game).record_book_written ? 0 : 1);
            }
            int status = 0;
            waitpid(child, &status, 0);
            // Past the last step the save runs to its end.
            if (stop < steps.size()) {
                ASSERT_TRUE(WIFSIGNALED(status));
            } else {
                ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
            }

            // The program starts again (or, the other way, loads the game at once).
            if (start_first) RemoveStaleTemporaries(folders_.universe);
            NullProgress progress;
            const LoadedGame loaded = ReadSavedGame(Base(), folders_.install, fixed_, progress);
            ASSERT_TRUE(loaded.ok()) << loaded.message;
            // Once the record is in place, the new pair is the save.
            const bool committed = stop >= 4;
            EXPECT_EQ(loaded.league->header[CLeagueHeader::Year], committed ? 2005 : 2004);
            EXPECT_EQ(loaded.league->record_book.career[0], committed ? 22 : 11);
            EXPECT_EQ(test::FileBytes(Base().string() + ".fga"), committed ? new_fga : old_fga);
            EXPECT_EQ(test::FileBytes(Base().string() + ".frc"), committed ? new_frc : old_frc);
            if (!start_first) RemoveStaleTemporaries(folders_.universe);
            EXPECT_EQ(Names(), whole_pair);
        }
    }
}

// A commit record that is not one of ours whole (cut short, or naming a file outside the
// folder's temporary files) renames nothing and goes; the saved game stays as it was.
TEST_F(StoppedCommitTest, DamagedCommitRecordRenamesNothing) {
    ASSERT_TRUE(Save(league_).record_book_written);
    const std::vector<uint8_t> fga = test::FileBytes(Base().string() + ".fga");
    test::WriteBytes(folders_.universe / "intruder", {1, 2, 3});
    const std::string records[] = {
        "commit 1\n.00000001.fga.Ab3xYz\n",     // no end: never written whole
        "commit 1\n../intruder.Ab3xYz\nend\n",  // not a name in this folder
        "commit 1\n.intruder\nend\n",           // no temporary suffix
        "commit 2\n.intruder.Ab3xYz\nend\n",    // not our record
    };
    for (const std::string& record : records) {
        SCOPED_TRACE(record);
        test::WriteBytes(folders_.universe / ".intruder.Ab3xYz", {9});
        test::WriteBytes(CommitRecordPath(Base().string() + ".fga"),
                         std::vector<uint8_t>(record.begin(), record.end()));
        NullProgress progress;
        EXPECT_TRUE(ReadSavedGame(Base(), folders_.install, fixed_, progress).ok());
        EXPECT_FALSE(fs::exists(CommitRecordPath(Base().string() + ".fga")));
        EXPECT_EQ(test::FileBytes(Base().string() + ".fga"), fga);
        EXPECT_EQ(test::FileBytes(folders_.universe / "intruder"), std::vector<uint8_t>({1, 2, 3}));
    }
}

}  // namespace
}  // namespace elm
