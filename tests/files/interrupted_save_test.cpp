// Saves killed at random instants, the way a power cut or a killed program stops them.
// Whatever instant the kill comes at, once the program has started again no temporary file of
// ours is left, the list names only games that load, and the game saved before is unchanged.

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <set>
#include <vector>

#include "engine/league_engine.h"
#include "files/atomic_file.h"
#include "files/checked_output.h"
#include "files/commit_record.h"
#include "files/patterned_league.h"
#include "files/program_settings.h"
#include "files/saved_game.h"
#include "files/saved_game_commands.h"
#include "files/saved_game_list.h"
#include "files/settings_file.h"
#include "platform/progress.h"
#include "platform/prompt.h"
#include "support/another_user.h"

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
        const fs::path settings_file = folders_.universe / kSettingsFileName;
        ProgramSettings settings(ReadSettingsFile(settings_file).settings, settings_file);
        int32_t& counter = settings.own().saved_game_counter;
        const auto list = ReadSavedGameList(folders_.universe / kSavedGameListFileName);
        counter = CounterPastSavedGames(counter, list.entries);
        ViewState state;
        state.game_open = true;
        state.named = true;
        GameFileNames names;
        names.current_base = folders_.universe / "00000001";
        names.next_base = folders_.universe / FormatGameKey(counter);
        LcgRandom rng;
        ScriptedPrompt prompt;
        NullProgress progress;
        CheckedOutput output(prompt);
        SavedGameCommands commands(folders_, settings, state, names, fixed_, output, prompt, progress);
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

bool RecordStep(CommitStep step, int) {
    recorded_steps.push_back(step);
    return true;
}
bool KillAtStep(CommitStep, int) {
    if (steps_before_kill-- == 0) raise(SIGKILL);
    return true;
}

// The steps a test makes fail, each with the file's place in the commit.
std::vector<std::pair<CommitStep, int>> failing_steps;

bool FailChosenSteps(CommitStep step, int file) {
    return std::find(failing_steps.begin(), failing_steps.end(), std::pair(step, file)) ==
           failing_steps.end();
}

class StoppedCommitTest : public InterruptedSaveTest {
protected:
    ~StoppedCommitTest() override { SetCommitStepHook(nullptr); }
    fs::path Base() const { return folders_.universe / "00000001"; }
    fs::path Path(const char* extension) const { return SavedGamePath(Base(), extension); }
    // The game of `year` whose record book starts with `record`.
    League Game(int year, int record) const {
        League game = league_;
        game.header[CLeagueHeader::Year] = year;
        game.record_book.career[0] = record;
        return game;
    }
    // Saves `league` under Base(); what the save tells the player goes to prompt_.
    SaveOutcome Save(const League& league) {
        NullProgress progress;
        CheckedOutput output(prompt_);
        return SaveGameFile(league, Base(), output, prompt_, progress);
    }
    LoadedGame Load() const {
        NullProgress progress;
        return ReadSavedGame(Base(), folders_.install, fixed_, progress);
    }
    std::set<std::string> Names() const {
        std::set<std::string> names;
        for (const auto& entry : fs::directory_iterator(folders_.universe))
            names.insert(entry.path().filename().string());
        return names;
    }

    // The new game (2005, a career record of 22) loads, and the start-up sweep after it leaves
    // the pair alone.
    void ExpectTheNewGameLoadsWhole() const {
        const LoadedGame loaded = Load();
        ASSERT_TRUE(loaded.ok()) << loaded.message;
        EXPECT_EQ(loaded.league->header[CLeagueHeader::Year], 2005);
        EXPECT_EQ(loaded.league->record_book.career[0], 22);
        RemoveStaleTemporaries(folders_.universe);
        EXPECT_EQ(Names(), whole_pair_);
    }

    ScriptedPrompt prompt_;
    const std::set<std::string> whole_pair_ = {"00000001.fga", "00000001.frc"};
};

// True when `text` says that the last save could not be finished and names `file`.
::testing::AssertionResult SaysUnfinished(const std::string& text, const fs::path& file) {
    if (text.find("could not be finished") != std::string::npos &&
        text.find(file.string()) != std::string::npos)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "\"" << text << "\" does not name " << file;
}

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

// Hand-made records at the commit record's name, each beside the temporary files of a new save of
// this game, another game's temporary files and those of the list and the settings. Only a
// whole record of this game's own pair rolls the new pair forward; every other one loads the
// save made before, whole, touches no file of another game, the list or the settings, and no
// load waits on it. One that names a file of this game's new save that may be its only copy
// stays with that file.
TEST_F(StoppedCommitTest, OnlyAWholeRecordOfItsOwnPairIsHonoured) {
    League old_game = league_;
    old_game.header[CLeagueHeader::Year] = 2004;
    old_game.record_book.career[0] = 11;
    League new_game = league_;
    new_game.header[CLeagueHeader::Year] = 2005;
    new_game.record_book.career[0] = 22;
    ASSERT_TRUE(Save(new_game).record_book_written);
    const std::vector<uint8_t> new_fga = test::FileBytes(Base().string() + ".fga");
    const std::vector<uint8_t> new_frc = test::FileBytes(Base().string() + ".frc");
    ASSERT_TRUE(Save(old_game).record_book_written);
    const std::vector<uint8_t> old_fga = test::FileBytes(Base().string() + ".fga");
    const std::vector<uint8_t> old_frc = test::FileBytes(Base().string() + ".frc");

    const fs::path& u = folders_.universe;
    const fs::path record = CommitRecordPath(Base().string() + ".fga");
    const std::string own_fga = ".00000001.fga.Ab3xYz", own_frc = ".00000001.frc.Ab3xYz";
    const std::string fga_line = test::CommitRecordLine(own_fga, new_fga),
                      frc_line = test::CommitRecordLine(own_frc, new_frc);
    const std::string whole = "commit 2\n" + fga_line + "\n" + frc_line + "\nend\n";
    // Files that belong to others, with the bytes each must keep.
    const std::vector<std::pair<std::string, std::vector<uint8_t>>> others = {
        {"00000002.fga", {2, 1}},         {"00000002.frc", {2, 2}},         {".00000002.fga.Ab3xYz", {2, 3}},
        {".00000002.frc.Ab3xYz", {2, 4}}, {kSavedGameListFileName, {3, 1}}, {".zebrun.fff.Ab3xYz", {3, 2}},
        {kSettingsFileName, {4, 1}},      {".zebrun.fgr.Ab3xYz", {4, 2}},
    };
    auto text_record = [&](const std::string& text) {
        return [&record, text] { test::WriteBytes(record, std::vector<uint8_t>(text.begin(), text.end())); };
    };
    struct Case {
        const char* what;
        std::function<void()> make;
        bool rolls_forward = false;
        bool keeps = false;  // the record stays with the files it names, until the next save
    };
    const Case cases[] = {
        {"a whole record of its own pair", text_record(whole), true},
        {"a pipe", [&] { ASSERT_EQ(mkfifo(record.c_str(), 0600), 0); }},
        {"an empty folder", [&] { fs::create_directory(record); }},
        {"a folder that holds a file",
         [&] {
             fs::create_directory(record);
             test::WriteBytes(record / "kept", {7});
         }},
        {"a link to a whole record",
         [&] {
             test::WriteBytes(u / "elsewhere", std::vector<uint8_t>(whole.begin(), whole.end()));
             fs::create_symlink(u / "elsewhere", record);
         }},
        {"a name altered",
         text_record("commit 2\n" + test::CommitRecordLine(".00000001.fga.Ab3xYq", new_fga) + "\n" +
                     frc_line + "\nend\n"),
         false, true},
        {"an extension altered",
         text_record("commit 2\n" + test::CommitRecordLine(".00000001.fgb.Ab3xYz", new_fga) + "\n" +
                     frc_line + "\nend\n"),
         false, true},
        {"the first line lost", text_record("commit 2\n" + frc_line + "\nend\n"), false, true},
        {"the second line lost", text_record("commit 2\n" + fga_line + "\nend\n"), false, true},
        {"a key digit changed",
         text_record("commit 2\n" + fga_line + "\n" +
                     test::CommitRecordLine(".00000002.frc.Ab3xYz", new_frc) + "\nend\n"),
         false, true},
        {"another key's pair",
         text_record("commit 2\n" + test::CommitRecordLine(".00000002.fga.Ab3xYz", new_fga) + "\n" +
                     test::CommitRecordLine(".00000002.frc.Ab3xYz", new_frc) + "\nend\n")},
        {"the list and the settings",
         text_record("commit 2\n" + test::CommitRecordLine(".zebrun.fff.Ab3xYz", {3, 2}) + "\n" +
                     test::CommitRecordLine(".zebrun.fgr.Ab3xYz", {4, 2}) + "\nend\n")},
        {"the pair named twice",
         text_record("commit 2\n" + fga_line + "\n" + frc_line + "\n" + fga_line + "\n" + frc_line +
                     "\nend\n"),
         false, true},
        {"no sizes or hashes (an older record)",
         text_record("commit 1\n" + own_fga + "\n" + own_frc + "\nend\n"), false, true},
        {"a hash altered",
         text_record("commit 2\n" + fga_line.substr(0, fga_line.size() - 1) +
                     (fga_line.back() == '0' ? "1" : "0") + "\n" + frc_line + "\nend\n"),
         false, true},
        {"a size altered",
         text_record("commit 2\n" + own_fga + " 1 " + fga_line.substr(fga_line.size() - 16) + "\n" +
                     frc_line + "\nend\n"),
         false, true},
        {"the new .frc missing",
         [&] {
             fs::remove(u / own_frc);
             text_record(whole)();
         },
         false, true},
        {"the new .fga missing, its target the old one",
         [&] {
             fs::remove(u / own_fga);
             // The record comes after the old .fga was put in place, as a stopped commit's does.
             usleep(30000);
             text_record(whole)();
         },
         false, true},
        // The folder copied in the middle of the commit: the new .fga had been renamed away from
        // its temporary name, but the copy took the target before that; every copied file is
        // newer than the record.
        {"the new .fga missing, the old one put in place after the record",
         [&] {
             fs::remove(u / own_fga);
             text_record(whole)();
             usleep(30000);
             test::WriteBytes(Base().string() + ".fga", old_fga);
         },
         false, true},
        // The .fga renamed, then the clock set back (or the folder restored): its target is older
        // than the record, yet it is the new file.
        // Stopped after the .frc's rename and before the .fga's (a rename refused): every file is
        // whole, so the rest is renamed.
        {"the new .frc renamed, the new .fga still waiting",
         [&] {
             fs::remove(u / own_frc);
             test::WriteBytes(Base().string() + ".frc", new_frc);
             text_record(whole)();
         },
         true},
        {"the new .fga renamed before the record was written",
         [&] {
             fs::remove(u / own_fga);
             test::WriteBytes(Base().string() + ".fga", new_fga);
             usleep(30000);
             text_record(whole)();
         },
         true},
        {"the new .fga cut short",
         [&] {
             test::WriteBytes(u / own_fga, std::vector<uint8_t>(new_fga.begin(), new_fga.begin() + 1000));
             text_record(whole)();
         },
         false, true},
        {"both new files empty",
         [&] {
             test::WriteBytes(u / own_fga, {});
             test::WriteBytes(u / own_frc, {});
             text_record(whole)();
         }},
        {"empty", text_record("")},
        {"garbage", text_record(std::string("\x01\xff\n\n\x7f garbage\0\n", 15))},
        {"line ends CR LF", text_record("commit 2\r\n" + fga_line + "\r\n" + frc_line + "\r\nend\r\n"), false,
         true},
        {"over-long", text_record(whole + std::string(100000, '\n')), false, true},
        {"over-long names",
         text_record("commit 2\n" + std::string(5000, 'a') + fga_line + "\n" + frc_line + "\nend\n"), false,
         true},
    };
    for (const bool start_first : {true, false}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(::testing::Message() << c.what << ", start first " << start_first);
            for (const auto& entry : fs::directory_iterator(u)) fs::remove_all(entry.path());
            test::WriteBytes(Base().string() + ".fga", old_fga);
            test::WriteBytes(Base().string() + ".frc", old_frc);
            test::WriteBytes(u / own_fga, new_fga);
            test::WriteBytes(u / own_frc, new_frc);
            for (const auto& [name, bytes] : others) test::WriteBytes(u / name, bytes);
            c.make();

            // In a child that an alarm stops, so that a load that waits fails instead of
            // hanging the suite.
            const pid_t child = fork();
            ASSERT_GE(child, 0);
            if (child == 0) {
                alarm(20);
                if (start_first) RemoveStaleTemporaries(u);
                NullProgress progress;
                const LoadedGame loaded = ReadSavedGame(Base(), folders_.install, fixed_, progress);
                _exit(loaded.ok() ? loaded.league->header[CLeagueHeader::Year] - 2000 : 100);
            }
            int status = 0;
            waitpid(child, &status, 0);
            ASSERT_TRUE(WIFEXITED(status)) << "the load did not end";
            EXPECT_EQ(WEXITSTATUS(status), c.rolls_forward ? 5 : 4);
            EXPECT_EQ(test::FileBytes(Base().string() + ".fga"), c.rolls_forward ? new_fga : old_fga);
            EXPECT_EQ(test::FileBytes(Base().string() + ".frc"), c.rolls_forward ? new_frc : old_frc);
            for (const auto& [name, bytes] : others) {
                // The start clears every temporary file no writer holds; a load alone touches
                // none but its own.
                if (start_first && IsOurTemporaryName(name)) continue;
                EXPECT_EQ(test::FileBytes(u / name), bytes) << name;
            }
            std::error_code ec;
            const bool kept_folder = fs::exists(record / "kept", ec);
            EXPECT_EQ(fs::exists(fs::symlink_status(record, ec)), kept_folder || c.keeps);
            if (c.keeps) {
                // What may be the only copy of the new save stays with its record.
                EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(record, ec)));
                EXPECT_TRUE(fs::exists(u / own_fga) || fs::exists(u / own_frc));
            } else if (start_first || c.rolls_forward) {
                // The temporary files of this game's new save are used or gone.
                EXPECT_FALSE(fs::exists(u / own_fga));
                EXPECT_FALSE(fs::exists(u / own_frc));
            }
        }
    }
}

// A rename refused once the commit record is in place (a failing disk) stops the commit at that
// file and says so: no later file is put beside an older one. From the record on the new pair
// is the save, and the next start or load finishes it, whichever rename was refused.
TEST_F(StoppedCommitTest, ARefusedRenameStopsTheCommitAndTheNextStartFinishesIt) {
    const League old_game = Game(2004, 11), new_game = Game(2005, 22);
    for (const int refused : {0, 1}) {
        for (const bool start_first : {true, false}) {
            SCOPED_TRACE(::testing::Message()
                         << "rename " << refused << " refused, start first " << start_first);
            ASSERT_TRUE(Save(old_game).record_book_written);
            const std::vector<uint8_t> old_frc = test::FileBytes(Path(".frc"));
            failing_steps = {{CommitStep::RenameFile, refused}};
            SetCommitStepHook(&FailChosenSteps);
            prompt_.Clear();
            EXPECT_FALSE(Save(new_game).record_book_written);
            SetCommitStepHook(nullptr);
            ASSERT_EQ(prompt_.asked().size(), 1u);
            EXPECT_TRUE(SaysUnfinished(prompt_.asked()[0].text, Path(refused == 0 ? ".fga" : ".frc")));
            if (refused == 0) {
                EXPECT_EQ(test::FileBytes(Path(".frc")), old_frc) << "the new .frc beside the old .fga";
            }

            if (start_first) RemoveStaleTemporaries(folders_.universe);
            ExpectTheNewGameLoadsWhole();
        }
    }
}

// The folder's sync after both renames refused (a failing disk): the new pair is in place, but its
// names are not known to be on the disk. The save says so and is not called done, and its record
// stays, so that the next start or load finishes the commit, with each file already at its target.
TEST_F(StoppedCommitTest, RenamesNotKnownToBeOnTheDiskKeepTheRecordForTheNextStart) {
    const League old_game = Game(2004, 11), new_game = Game(2005, 22);
    for (const bool start_first : {true, false}) {
        SCOPED_TRACE(::testing::Message() << "start first " << start_first);
        ASSERT_TRUE(Save(old_game).record_book_written);
        failing_steps = {{CommitStep::SyncRenames, 0}};
        SetCommitStepHook(&FailChosenSteps);
        prompt_.Clear();
        const SaveOutcome outcome = Save(new_game);
        SetCommitStepHook(nullptr);
        EXPECT_FALSE(outcome.game_written);
        EXPECT_FALSE(outcome.record_book_written);
        ASSERT_EQ(prompt_.asked().size(), 1u);
        EXPECT_EQ(prompt_.asked()[0].text, LastSaveNotOnDisk(folders_.universe));
        const std::set<std::string> with_record = {"00000001.fga", "00000001.frc",
                                                   CommitRecordPath(Path(".fga")).filename().string()};
        EXPECT_EQ(Names(), with_record);
        // A finish whose own sync of the folder is refused keeps the record as well.
        SetCommitStepHook(&FailChosenSteps);
        RemoveStaleTemporaries(folders_.universe);
        SetCommitStepHook(nullptr);
        EXPECT_EQ(Names(), with_record);

        if (start_first) RemoveStaleTemporaries(folders_.universe);
        ExpectTheNewGameLoadsWhole();
    }
}

// A rename that is refused again at the next start (a failing disk, a folder at the target's
// name) leaves the record and every file still waiting where they are, for the new file may be
// the only copy of the save: the load refuses, names the file, and loads the new pair once the
// rename goes through.
TEST_F(StoppedCommitTest, ARenameStillRefusedKeepsEverythingAndTheLoadNamesTheFile) {
    struct Case {
        const char* what;
        int refused;         // the file whose rename fails, by its place in the commit
        bool folder_at_fga;  // a folder stands at the .fga's name instead of a refusing disk
    };
    const Case cases[] = {
        {"the .fga's rename refused", 0, false},
        {"the .frc's rename refused", 1, false},
        {"a folder at the .fga's name", 0, true},
    };
    const League old_game = Game(2004, 11), new_game = Game(2005, 22);
    for (const Case& c : cases) {
        for (const bool start_first : {true, false}) {
            SCOPED_TRACE(::testing::Message() << c.what << ", start first " << start_first);
            for (const auto& entry : fs::directory_iterator(folders_.universe)) fs::remove_all(entry.path());
            ASSERT_TRUE(Save(old_game).record_book_written);
            if (c.folder_at_fga) {
                fs::remove(Path(".fga"));
                fs::create_directory(Path(".fga"));
                test::WriteBytes(Path(".fga") / "kept", {7});
            } else {
                failing_steps = {{CommitStep::RenameFile, c.refused}, {CommitStep::FinishRename, c.refused}};
                SetCommitStepHook(&FailChosenSteps);
            }
            const fs::path refused_file = Path(c.refused == 0 ? ".fga" : ".frc");
            prompt_.Clear();
            EXPECT_FALSE(Save(new_game).record_book_written);
            ASSERT_EQ(prompt_.asked().size(), 1u);
            EXPECT_TRUE(SaysUnfinished(prompt_.asked()[0].text, refused_file));
            const std::set<std::string> after_save = Names();
            EXPECT_TRUE(after_save.count(CommitRecordPath(Path(".fga")).filename().string()));

            if (start_first) RemoveStaleTemporaries(folders_.universe);
            EXPECT_EQ(Names(), after_save);
            const LoadedGame refused = Load();
            EXPECT_FALSE(refused.ok());
            EXPECT_TRUE(SaysUnfinished(refused.message, refused_file));
            EXPECT_EQ(Names(), after_save);

            SetCommitStepHook(nullptr);
            if (c.folder_at_fga) fs::remove_all(Path(".fga"));
            ExpectTheNewGameLoadsWhole();
        }
    }
}

// A record that cannot be read (a failing disk; as an ordinary user, a record of mode 000) may
// name the only copy of the last save: nothing is renamed or removed, the load says which file
// it could not read and loads the pair in place, and once the record reads the save is finished.
TEST_F(StoppedCommitTest, ARecordThatCannotBeReadDeletesNothing) {
    ASSERT_TRUE(Save(Game(2005, 22)).record_book_written);
    const std::vector<uint8_t> new_fga = test::FileBytes(Path(".fga")),
                               new_frc = test::FileBytes(Path(".frc"));
    const fs::path& u = folders_.universe;
    const fs::path record = CommitRecordPath(Path(".fga"));
    const std::string whole = "commit 2\n" + test::CommitRecordLine(".00000001.fga.Ab3xYz", new_fga) + "\n" +
                              test::CommitRecordLine(".00000001.frc.Ab3xYz", new_frc) + "\nend\n";
    // Root reads a file of any mode, so the mode is tried only as an ordinary user.
    std::vector<bool> faults = {false};
    if (geteuid() != 0) faults.push_back(true);
    for (const bool by_mode : faults) {
        for (const bool start_first : {true, false}) {
            SCOPED_TRACE(::testing::Message() << "by mode " << by_mode << ", start first " << start_first);
            ASSERT_TRUE(Save(Game(2004, 11)).record_book_written);
            test::WriteBytes(u / ".00000001.fga.Ab3xYz", new_fga);
            test::WriteBytes(u / ".00000001.frc.Ab3xYz", new_frc);
            test::WriteBytes(record, std::vector<uint8_t>(whole.begin(), whole.end()));
            if (by_mode) {
                fs::permissions(record, fs::perms::none);
            } else {
                failing_steps = {{CommitStep::ReadRecord, 0}};
                SetCommitStepHook(&FailChosenSteps);
            }
            const std::set<std::string> before = Names();

            if (start_first) RemoveStaleTemporaries(u);
            const LoadedGame loaded = Load();
            ASSERT_TRUE(loaded.ok()) << loaded.message;
            EXPECT_EQ(loaded.league->header[CLeagueHeader::Year], 2004);
            ASSERT_EQ(loaded.notices.size(), 1u);
            EXPECT_NE(loaded.notices[0].find(record.string()), std::string::npos) << loaded.notices[0];
            EXPECT_EQ(Names(), before);

            SetCommitStepHook(nullptr);
            fs::permissions(record, fs::perms::owner_read | fs::perms::owner_write);
            const LoadedGame finished = Load();
            ASSERT_TRUE(finished.ok()) << finished.message;
            EXPECT_EQ(finished.league->header[CLeagueHeader::Year], 2005);
            EXPECT_TRUE(finished.notices.empty());
            RemoveStaleTemporaries(u);
            EXPECT_EQ(Names(), whole_pair_);
        }
    }
}

// A record that names this game's files but cannot be honoured (an older form, line ends
// changed, a hash that does not match) renames nothing, and the load says so and names it; a pair
// the record shows to be mixed (its new game file in place, the record book not) is said to be
// mixed. While a file it names may be the only copy of that save, the record and its files stay,
// each load says so again, and the next save of the game clears them; a record whose files are
// all gone is removed. Never by another start.
TEST_F(StoppedCommitTest, ARecordThatCannotBeHonouredKeepsTheLastSaveUntilTheNextSave) {
    ASSERT_TRUE(Save(Game(2005, 22)).record_book_written);
    const std::vector<uint8_t> new_fga = test::FileBytes(Path(".fga")),
                               new_frc = test::FileBytes(Path(".frc"));
    const fs::path& u = folders_.universe;
    const fs::path record = CommitRecordPath(Path(".fga"));
    const std::string fga = ".00000001.fga.Ab3xYz", frc = ".00000001.frc.Ab3xYz";
    const std::string fga_line = test::CommitRecordLine(fga, new_fga),
                      frc_line = test::CommitRecordLine(frc, new_frc);
    std::string altered = frc_line;
    altered.back() = altered.back() == '0' ? '1' : '0';
    struct Case {
        const char* what;
        std::string text;
        bool fga_in_place;  // the new .fga was renamed before the stop
        bool frc_waiting;   // the new .frc is still at its temporary name
        bool mixed;
    };
    const Case cases[] = {
        {"the older form", "commit 1\n" + fga + "\n" + frc + "\nend\n", true, true, false},
        {"line ends CR LF", "commit 2\r\n" + fga_line + "\r\n" + frc_line + "\r\nend\r\n", false, true,
         false},
        {"the record book's hash altered, the game file renamed",
         "commit 2\n" + fga_line + "\n" + altered + "\nend\n", true, true, true},
        {"the record book's hash altered, its file gone",
         "commit 2\n" + fga_line + "\n" + altered + "\nend\n", true, false, true},
    };
    for (const Case& c : cases) {
        for (const bool start_first : {true, false}) {
            SCOPED_TRACE(::testing::Message() << c.what << ", start first " << start_first);
            ASSERT_TRUE(Save(Game(2004, 11)).record_book_written);
            if (c.fga_in_place)
                test::WriteBytes(Path(".fga"), new_fga);
            else
                test::WriteBytes(u / fga, new_fga);
            if (c.frc_waiting) test::WriteBytes(u / frc, new_frc);
            test::WriteBytes(record, std::vector<uint8_t>(c.text.begin(), c.text.end()));
            const std::set<std::string> before = Names();
            if (start_first) {
                RemoveStaleTemporaries(u);
                EXPECT_EQ(Names(), before);
            }
            const bool keeps = c.frc_waiting || !c.fga_in_place;
            const std::string notice =
                keeps ? LastSaveRecordKept(record, c.mixed) : LastSaveRecordDropped(record, c.mixed);
            for (int load = 0; load < 2; ++load) {
                const LoadedGame loaded = Load();
                ASSERT_TRUE(loaded.ok()) << loaded.message;
                EXPECT_EQ(loaded.league->header[CLeagueHeader::Year], c.fga_in_place ? 2005 : 2004);
                EXPECT_EQ(loaded.league->record_book.career[0], 11);
                if (keeps || load == 0) {
                    ASSERT_EQ(loaded.notices.size(), 1u);
                    EXPECT_EQ(loaded.notices[0], notice);
                } else {
                    EXPECT_TRUE(loaded.notices.empty());
                }
                RemoveStaleTemporaries(u);
                EXPECT_EQ(Names(), keeps ? before : whole_pair_);
            }
            // The player saves what was loaded: that is the last save now.
            ASSERT_TRUE(Save(Game(2006, 33)).record_book_written);
            RemoveStaleTemporaries(u);
            EXPECT_EQ(Names(), whole_pair_);
            const LoadedGame saved = Load();
            ASSERT_TRUE(saved.ok()) << saved.message;
            EXPECT_EQ(saved.league->header[CLeagueHeader::Year], 2006);
            EXPECT_TRUE(saved.notices.empty());
        }
    }
}

// Runs `answer` as a user who may not read another user's file of mode 000, with the test's
// folder made his when that user is "nobody" (see AsAnotherUser). '?' when that cannot be done.
char AsAnotherUserOf(const fs::path& folder, const std::function<char()>& answer) {
    if (geteuid() == 0) {
        for (const auto& entry : fs::recursive_directory_iterator(folder))
            if (lchown(entry.path().c_str(), 65534, 65534) != 0) return '?';
        if (chown(folder.c_str(), 65534, 65534) != 0) return '?';
    }
    return test::AsAnotherUser(answer);
}

// A whole record one of whose files cannot be read (another user's file of mode 000, as an
// ordinary user meets it): neither file is taken for cut, the record and both stay, the load says
// so, and once the file can be read the save is finished.
TEST_F(StoppedCommitTest, AFileOfAWholeRecordThatCannotBeReadIsKept) {
    ASSERT_TRUE(Save(Game(2005, 22)).record_book_written);
    const std::vector<uint8_t> new_fga = test::FileBytes(Path(".fga")),
                               new_frc = test::FileBytes(Path(".frc"));
    ASSERT_TRUE(Save(Game(2004, 11)).record_book_written);
    const fs::path& u = folders_.universe;
    const fs::path record = CommitRecordPath(Path(".fga"));
    const std::string fga = ".00000001.fga.Ab3xYz", frc = ".00000001.frc.Ab3xYz";
    const std::string whole = "commit 2\n" + test::CommitRecordLine(fga, new_fga) + "\n" +
                              test::CommitRecordLine(frc, new_frc) + "\nend\n";
    test::WriteBytes(u / fga, new_fga);
    test::WriteBytes(u / frc, new_frc);
    test::WriteBytes(record, std::vector<uint8_t>(whole.begin(), whole.end()));
    fs::permissions(u / frc, fs::perms::none);
    const std::set<std::string> before = Names();

    const char kind = AsAnotherUserOf(folder_.path(), [&] {
        RemoveStaleTemporaries(u);
        const CommitFinish finish = FinishInterruptedCommit(Path(".fga"));
        if (finish.file != record) return 'f';
        return finish.kind == CommitFinish::Kind::Kept      ? 'k'
               : finish.kind == CommitFinish::Kind::Dropped ? 'd'
                                                            : 'o';
    });
    EXPECT_EQ(kind, 'k');
    EXPECT_EQ(Names(), before);

    fs::permissions(u / frc, fs::perms::owner_read | fs::perms::owner_write);
    const LoadedGame loaded = Load();
    ASSERT_TRUE(loaded.ok()) << loaded.message;
    EXPECT_EQ(loaded.league->header[CLeagueHeader::Year], 2005);
    EXPECT_TRUE(loaded.notices.empty());
    RemoveStaleTemporaries(u);
    EXPECT_EQ(Names(), whole_pair_);
}

}  // namespace
}  // namespace elm
