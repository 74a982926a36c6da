#include "files/saved_game_commands.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <unistd.h>

#include <algorithm>
#include <fstream>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>

#include "engine/league_engine.h"
#include "files/atomic_file.h"
#include "files/checked_output.h"
#include "files/file_size_limit.h"
#include "files/game_lock.h"
#include "files/patterned_league.h"
#include "files/saved_game.h"
#include "files/saved_game_list.h"
#include "files/school_names.h"
#include "files/settings_store.h"
#include "platform/fatal_error.h"
#include "platform/progress.h"
#include "platform/prompt.h"
#include "platform/test_fault.h"
#include "support/inside_lock_wait.h"
#include "support/settings_held_elsewhere.h"

namespace elm {
namespace {

using test::FileBytes;

class SavedGameCommandsTest : public ::testing::Test {
protected:
    SavedGameCommandsTest() {
        std::filesystem::create_directories(folders_.install);
        std::filesystem::create_directories(folders_.universe);
        test::WriteMatchingHighSchoolFile(folders_.install, league_);
        fixed_ = test::PatternedFixedTables(static_cast<int>(league_.fixed.cities.size()));
        // As a new game leaves things: open, unnamed, stored under the counter's key.
        state_.game_open = true;
        names_.current_base = folders_.universe / FormatGameKey(settings_.saved_game_counter);
        names_.next_base = names_.current_base;
        settings_.saved_game_counter += 1;
    }
    std::filesystem::path Universe(const std::string& name) const { return folders_.universe / name; }

    test::TempFolder folder_;
    RunFolders folders_{folder_.path() / "install", folder_.path() / "universe"};
    League league_ = test::PatternedLeague();
    FixedTables fixed_;
    ProgramSettings program_settings_{Settings{}, folders_.universe / kSettingsFileName};
    Settings& settings_ = program_settings_.own();
    ViewState state_;
    GameFileNames names_;
    LcgRandom rng_;
    ScriptedPrompt prompt_;
    NullProgress progress_;
    CheckedOutput output_{prompt_};
    SavedGameCommands commands_{folders_, program_settings_, state_,  names_,
                                fixed_,   output_,           prompt_, progress_};
};

TEST_F(SavedGameCommandsTest, SaveOfAnUnnamedGameNeedsSaveAs) {
    EXPECT_EQ(commands_.SaveGame(&league_), SaveResult::NeedsName);
    state_.game_open = false;
    EXPECT_EQ(commands_.SaveGame(&league_), SaveResult::NoGame);
}

TEST_F(SavedGameCommandsTest, SaveAsNamesTheGameAndMovesTheCounter) {
    ASSERT_EQ(commands_.SaveGameAs(league_, "Tarnwick on Tue Sep 14, 2004"), SaveResult::Saved);
    EXPECT_TRUE(state_.named);
    EXPECT_TRUE(state_.saved_games_exist);
    EXPECT_EQ(names_.current_base, Universe("00000001"));
    EXPECT_EQ(names_.next_base, Universe("00000003"));
    EXPECT_EQ(settings_.saved_game_counter, 3);
    // The game id is the key it is stored under.
    EXPECT_EQ(names_.game_number, 1);
    EXPECT_TRUE(std::filesystem::exists(Universe("00000001.fga")));
    EXPECT_TRUE(std::filesystem::exists(Universe("00000001.frc")));
    EXPECT_EQ(ReadSettingsFile(program_settings_.path()).settings.saved_game_counter, 3);
    const auto list = ReadSavedGameList(commands_.list_path());
    ASSERT_EQ(list.entries.size(), 1u);
    EXPECT_EQ(list.entries[0].key, "00000001");

    // Save after Save As: same base, no dialog, counter untouched.
    const auto settings_bytes = FileBytes(program_settings_.path());
    league_.header[CLeagueHeader::Year] = 2011;
    EXPECT_EQ(commands_.SaveGame(&league_), SaveResult::Saved);
    EXPECT_EQ(settings_.saved_game_counter, 3);
    EXPECT_EQ(FileBytes(program_settings_.path()), settings_bytes);
    EXPECT_EQ(ReadSavedGameList(commands_.list_path()).entries.size(), 1u);
}

// A list that cannot take the entry is found before anything is written: the player is told,
// and the game, its files, the counter and the settings file stay as they were.
TEST_F(SavedGameCommandsTest, SaveAsWithAnUnwritableListChangesNothing) {
    std::filesystem::create_directory(commands_.list_path());
    EXPECT_EQ(commands_.SaveGameAs(league_, "first"), SaveResult::Failed);
    ASSERT_EQ(prompt_.asked().size(), 1u);
    EXPECT_EQ(prompt_.asked()[0].text, kCannotCreateGameFile);
    EXPECT_EQ(prompt_.asked()[0].caption, kSaveGameErrorCaption);
    EXPECT_FALSE(state_.named);
    EXPECT_EQ(settings_.saved_game_counter, 2);
    EXPECT_EQ(names_.next_base, Universe("00000001"));
    std::vector<std::string> files;
    for (const auto& entry : std::filesystem::directory_iterator(folders_.universe))
        files.push_back(entry.path().filename().string());
    EXPECT_EQ(files, std::vector<std::string>{"zebrun.fff"});
}

// The list is the index of the games that exist: a save that cannot be completed adds no entry
// and leaves no files under the new key.
TEST_F(SavedGameCommandsTest, SaveAsThatFailsLeavesNoEntryAndNoFiles) {
    ASSERT_EQ(commands_.SaveGameAs(league_, "first"), SaveResult::Saved);
    const auto list = FileBytes(commands_.list_path());
    const auto settings = FileBytes(program_settings_.path());
    test::WriteBytes(Universe("00000001.flo"), {'G', 'L', 'o', 'g', 'M', 'a', 'D', 'a', 't', 'a',
                                                'F', 'i', 'l', 'e', '1', '1', 0,   0,   0,   0});
    // The disk fills up while the game is written.
    {
        test::FileSizeLimit limit(50000);
        EXPECT_EQ(commands_.SaveGameAs(league_, "second"), SaveResult::Failed);
    }
    EXPECT_EQ(prompt_.asked().back().caption, "Disk Full");
    EXPECT_EQ(FileBytes(commands_.list_path()), list);
    // A list that cannot take the entry: another file's tag.
    test::WriteBytes(commands_.list_path(), {'S', 'a', 'v', 'e', 'G', 'M'});
    const auto damaged = FileBytes(commands_.list_path());
    EXPECT_EQ(commands_.SaveGameAs(league_, "third"), SaveResult::Failed);
    EXPECT_EQ(FileBytes(commands_.list_path()), damaged);
    test::WriteBytes(commands_.list_path(), list);

    EXPECT_EQ(FileBytes(program_settings_.path()), settings);
    EXPECT_EQ(names_.current_base, Universe("00000001"));
    EXPECT_EQ(names_.next_base, Universe("00000003"));
    for (const char* extension : {".fga", ".frc", ".flo", ".fbo"})
        EXPECT_FALSE(std::filesystem::exists(Universe(std::string("00000003") + extension))) << extension;
    // The game that was saved before is still listed and loads.
    std::unique_ptr<League> open;
    state_.game_open = false;
    EXPECT_EQ(commands_.LoadGame("00000001", open), LoadResult::Loaded);
}

// One output serves a whole session of the window: every save the full disk stops is said, not
// only the first.
TEST_F(SavedGameCommandsTest, EverySaveAFullDiskStopsIsSaid) {
    ASSERT_EQ(commands_.SaveGameAs(league_, "first"), SaveResult::Saved);
    for (int attempt = 0; attempt < 3; ++attempt) {
        const std::size_t asked = prompt_.asked().size();
        {
            test::FileSizeLimit limit(50000);
            EXPECT_EQ(commands_.SaveGame(&league_), SaveResult::Failed);
        }
        ASSERT_EQ(prompt_.asked().size(), asked + 1) << attempt;
        EXPECT_EQ(prompt_.asked().back().caption, "Disk Full");
    }
}

// A key another program took after this one chose it (a second `new`, the window's Save As) gives
// way to the next free key: the other game's files and entry stay as they were.
TEST_F(SavedGameCommandsTest, SaveAsPassesOverAKeyAnotherProgramTook) {
    League other = league_;
    other.header[CLeagueHeader::Year] = 2010;
    GameFileNames their_names = names_;
    ProgramSettings their_settings = program_settings_;
    ViewState their_state = state_;
    SavedGameCommands theirs{folders_, their_settings, their_state, their_names,
                             fixed_,   output_,        prompt_,     progress_};
    ASSERT_EQ(theirs.SaveGameAs(other, "theirs"), SaveResult::Saved);
    ASSERT_EQ(their_names.current_base, Universe("00000001"));
    const auto their_game = FileBytes(Universe("00000001.fga"));

    ASSERT_EQ(commands_.SaveGameAs(league_, "ours"), SaveResult::Saved);
    EXPECT_EQ(names_.current_base, Universe("00000002"));
    EXPECT_EQ(names_.game_number, 2);
    EXPECT_EQ(FileBytes(Universe("00000001.fga")), their_game);
    EXPECT_EQ(ReadSavedGameList(commands_.list_path()).entries,
              (std::vector<SavedGameEntry>{{"00000001", "theirs"}, {"00000002", "ours"}}));
    EXPECT_GT(settings_.saved_game_counter, 2);
}

TEST_F(SavedGameCommandsTest, SaveAsCarriesTheIndexFilesToTheNewKey) {
    ASSERT_EQ(commands_.SaveGameAs(league_, "first"), SaveResult::Saved);
    const std::vector<uint8_t> index = {'G', 'L', 'o', 'g', 'M', 'a', 'D', 'a', 't', 'a',
                                        'F', 'i', 'l', 'e', '1', '1', 0,   0,   0,   0};
    test::WriteBytes(Universe("00000001.flo"), index);
    ASSERT_EQ(commands_.SaveGameAs(league_, "second"), SaveResult::Saved);
    EXPECT_EQ(names_.current_base, Universe("00000003"));
    EXPECT_EQ(FileBytes(Universe("00000003.flo")), index);
    EXPECT_FALSE(std::filesystem::exists(Universe("00000003.fbo")));
    EXPECT_EQ(names_.game_number, 3);
}

TEST_F(SavedGameCommandsTest, CounterWrapsPastTenMillion) {
    settings_.saved_game_counter = 10000000;
    names_.next_base = Universe("10000000");
    ASSERT_EQ(commands_.SaveGameAs(league_, "x"), SaveResult::Saved);
    EXPECT_EQ(settings_.saved_game_counter, 1);
    EXPECT_EQ(names_.next_base, Universe("00000001"));
    EXPECT_EQ(names_.game_number, 10000000);
}

// The counter never goes on to a number that names a saved game (listed, or files of one in
// the folder) nor past the eight digits: the next Save As would write over that game, or save
// under a key the list cannot hold.
TEST_F(SavedGameCommandsTest, TheCounterPassesOverSavedGamesAndStaysWithinEightDigits) {
    ASSERT_EQ(commands_.SaveGameAs(league_, "first"), SaveResult::Saved);  // 00000001
    test::WriteBytes(Universe("00000002.fga"), {1});                       // an unlisted game's file
    settings_.saved_game_counter = kMaxSavedGameCounter;
    names_.next_base = Universe("10000000");
    ASSERT_EQ(commands_.SaveGameAs(league_, "x"), SaveResult::Saved);
    EXPECT_EQ(settings_.saved_game_counter, 3);
    EXPECT_EQ(names_.next_base, Universe("00000003"));

    std::unique_ptr<League> open;
    state_.game_open = false;
    settings_.saved_game_counter = kMaxFileNumber;
    ASSERT_EQ(commands_.LoadGame("00000001", open), LoadResult::Loaded);
    EXPECT_EQ(settings_.saved_game_counter, 3);
    EXPECT_EQ(names_.next_base, Universe("00000003"));
    EXPECT_EQ(ReadSettingsFile(program_settings_.path()).settings.saved_game_counter, 3);
}

TEST_F(SavedGameCommandsTest, LoadReplacesTheOpenGameOnlyOnSuccess) {
    ASSERT_EQ(commands_.SaveGameAs(league_, "saved"), SaveResult::Saved);
    auto open = std::make_unique<League>(test::PatternedLeague());
    open->header[CLeagueHeader::Year] = 1999;
    state_.named = false;

    // No: the open game stays.
    prompt_.Queue(PromptAnswer::No);
    EXPECT_EQ(commands_.LoadGame("00000001", open), LoadResult::Cancelled);
    EXPECT_EQ(open->header[CLeagueHeader::Year], 1999);
    EXPECT_EQ(prompt_.asked().back().text, kLoadConfirmText);
    EXPECT_EQ(prompt_.asked().back().caption, "Load Game");

    // A damaged saved game: the open game stays, and so does its state.
    auto bytes = FileBytes(Universe("00000001.fga"));
    auto damaged = bytes;
    damaged.resize(20000);
    test::WriteBytes(Universe("00000001.fga"), damaged);
    const int32_t counter = settings_.saved_game_counter;
    EXPECT_EQ(commands_.LoadGame("00000001", open), LoadResult::Failed);
    EXPECT_EQ(open->header[CLeagueHeader::Year], 1999);
    EXPECT_FALSE(state_.named);
    EXPECT_EQ(settings_.saved_game_counter, counter);
    EXPECT_EQ(prompt_.asked().back().caption, "Game Load Error");

    test::WriteBytes(Universe("00000001.fga"), bytes);
    EXPECT_EQ(commands_.LoadGame("00000001", open), LoadResult::Loaded);
    EXPECT_EQ(open->header, league_.header);
    EXPECT_TRUE(state_.named);
    EXPECT_EQ(state_.background, 1);
    EXPECT_EQ(names_.current_base, Universe("00000001"));
    EXPECT_EQ(names_.game_number, 1);
    EXPECT_EQ(settings_.saved_game_counter, counter + 1);
    EXPECT_EQ(names_.next_base, Universe(FormatGameKey(counter + 1)));
    EXPECT_EQ(ReadSettingsFile(program_settings_.path()).settings.saved_game_counter, counter + 1);
}

// A box-score list that cannot be read does not keep the game from loading: the player is told,
// and the game opens without box scores listed.
TEST_F(SavedGameCommandsTest, LoadGoesOnPastADamagedIndexAndSaysSo) {
    ASSERT_EQ(commands_.SaveGameAs(league_, "one"), SaveResult::Saved);
    std::filesystem::create_directory(Universe("00000001.fbo"));
    std::unique_ptr<League> open;
    state_.game_open = false;
    EXPECT_EQ(commands_.LoadGame("00000001", open), LoadResult::Loaded);
    ASSERT_NE(open, nullptr);
    EXPECT_EQ(state_.box_score_count, 0);
    ASSERT_FALSE(prompt_.asked().empty());
    EXPECT_EQ(prompt_.asked().back().caption, kIndexDamagedCaption);
    EXPECT_EQ(prompt_.asked().back().text, kBoxScoreIndexDamaged);
}

TEST_F(SavedGameCommandsTest, LoadRefusesKeysThatAreNotFileNames) {
    std::unique_ptr<League> open;
    state_.game_open = false;
    EXPECT_EQ(commands_.LoadGame("../../etc", open), LoadResult::Failed);
    EXPECT_EQ(open, nullptr);
}

TEST_F(SavedGameCommandsTest, ListForLoad) {
    EXPECT_FALSE(commands_.ListForLoad().has_value());
    EXPECT_EQ(prompt_.asked().back().text, "There are no saved games files available");
    EXPECT_EQ(prompt_.asked().back().caption, "Please Begin a New Game");
    test::WriteBytes(commands_.list_path(), {'x'});
    EXPECT_THROW(commands_.ListForLoad(), FatalError);
}

TEST_F(SavedGameCommandsTest, DeleteRemovesTheGameAndItsNumberedFiles) {
    ASSERT_EQ(commands_.SaveGameAs(league_, "one"), SaveResult::Saved);
    test::WriteBytes(Universe("00000001.007"), {1});
    test::WriteBytes(Universe("00000001.flo"), {'G', 'L', 'o', 'g', 'M', 'a', 'D', 'a', 't', 'a',
                                                'F', 'i', 'l', 'e', '1', '1', 0,   0,   0,   0});
    // A record kept from a save that could not be honoured, with its files, goes with the game;
    // another game's record and files, and a log's temporary file, stay.
    const std::vector<std::string> leftovers = {".00000001.cmt", ".00000001.fga.Ab3xYz",
                                                ".00000001.frc.Ab3xYz", "..00000001.cmt.Zz9aaa"};
    const std::vector<std::string> others = {".00000002.cmt", ".00000002.frc.Ab3xYz", ".00000001.flg.Ab3xYz"};
    for (const auto& names : {leftovers, others})
        for (const std::string& name : names) test::WriteBytes(Universe(name), {1});
    const auto result = commands_.DeleteGame("00000001", false);
    EXPECT_TRUE(result.ok);
    EXPECT_TRUE(result.deleted_open_game);
    EXPECT_TRUE(result.list_now_empty);
    EXPECT_FALSE(state_.saved_games_exist);
    EXPECT_FALSE(state_.named);
    EXPECT_FALSE(std::filesystem::exists(Universe("00000001.fga")));
    EXPECT_FALSE(std::filesystem::exists(Universe("00000001.frc")));
    EXPECT_FALSE(std::filesystem::exists(Universe("00000001.007")));
    EXPECT_TRUE(std::filesystem::exists(Universe("00000001.flo")));  // kept without the check box
    for (const std::string& name : leftovers) EXPECT_FALSE(std::filesystem::exists(Universe(name))) << name;
    for (const std::string& name : others) EXPECT_TRUE(std::filesystem::exists(Universe(name))) << name;
}

// Game logs shared by two saved games (Save As copies the index) go for both.
TEST_F(SavedGameCommandsTest, DeleteWithLogsRemovesTheListedLogs) {
    ASSERT_EQ(commands_.SaveGameAs(league_, "one"), SaveResult::Saved);
    std::vector<uint8_t> index = {'G', 'L', 'o', 'g', 'M', 'a', 'D', 'a', 't', 'a',
                                  'F', 'i', 'l', 'e', '1', '1', 2,   0,   0,   0};
    for (const std::string number : {"00000005", "../../x0"}) {
        index.insert(index.end(), number.begin(), number.end());
        index.insert(index.end(), 36, 0);
    }
    test::WriteBytes(Universe("00000001.flo"), index);
    test::WriteBytes(Universe("00000005.flg"), {1});
    test::WriteBytes(Universe("00000009.flg"), {1});
    ASSERT_EQ(commands_.SaveGameAs(league_, "two"), SaveResult::Saved);
    EXPECT_TRUE(std::filesystem::exists(Universe("00000003.flo")));

    const auto result = commands_.DeleteGame("00000001", true);
    EXPECT_TRUE(result.ok);
    EXPECT_FALSE(result.deleted_open_game);  // the open game is 00000003
    EXPECT_FALSE(result.list_now_empty);
    EXPECT_TRUE(state_.saved_games_exist);
    EXPECT_TRUE(state_.named);
    EXPECT_FALSE(std::filesystem::exists(Universe("00000005.flg")));
    EXPECT_TRUE(std::filesystem::exists(Universe("00000009.flg")));
    EXPECT_FALSE(std::filesystem::exists(Universe("00000001.flo")));
    EXPECT_TRUE(std::filesystem::exists(Universe("00000003.flo")));
}

// A delete stopped part-way is finished only for a game that is gone: a key the list names again,
// or one a game file stands at (a new game took it since), keeps its files and loses only the old
// game file; a list that is cut short (it may have lost the key's entry) stops every finish.
TEST_F(SavedGameCommandsTest, AStoppedDeleteIsFinishedOnlyForAGameThatIsGone) {
    struct Case {
        const char* what;
        bool listed;
        bool game_file;
        bool cut_list;
        bool finished;  // the record book and, with the logs, the index go; else every file stays
    };
    const Case cases[] = {
        {"gone", false, false, false, true},
        {"listed again", true, false, false, false},
        {"a new game file", false, true, false, false},
        {"a list cut short", false, false, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::filesystem::remove_all(folders_.universe);
        std::filesystem::create_directories(folders_.universe);
        const std::filesystem::path deleting = DeletingGamePath(folders_.universe, "00000004", true);
        test::WriteBytes(deleting, {1});
        for (const char* name : {"00000004.frc", "00000004.flo", "00000002.fga", "00000002.frc"})
            test::WriteBytes(Universe(name), {2});
        if (c.game_file) test::WriteBytes(Universe("00000004.fga"), {3});
        ASSERT_TRUE(AddSavedGameEntry(commands_.list_path(), "00000002", "two", output_).ok);
        if (c.listed) {
            ASSERT_TRUE(AddSavedGameEntry(commands_.list_path(), "00000004", "four", output_).ok);
        }
        if (c.cut_list) {
            std::vector<uint8_t> list = FileBytes(commands_.list_path());
            list.pop_back();
            test::WriteBytes(commands_.list_path(), list);
        }
        std::vector<std::string> names = FolderNames(folders_.universe);
        EXPECT_TRUE(FinishInterruptedDeletes(folders_.universe, names).empty());
        EXPECT_EQ(std::filesystem::exists(deleting), c.cut_list);
        for (const char* name : {"00000004.frc", "00000004.flo"})
            EXPECT_EQ(std::filesystem::exists(Universe(name)), !c.finished) << name;
        EXPECT_EQ(std::filesystem::exists(Universe("00000004.fga")), c.game_file);
        for (const char* name : {"00000002.fga", "00000002.frc"})
            EXPECT_TRUE(std::filesystem::exists(Universe(name))) << name;
        EXPECT_EQ(std::find(names.begin(), names.end(), deleting.filename().string()) != names.end(),
                  c.cut_list);
    }
}

TEST_F(SavedGameCommandsTest, DeleteOfAnUnknownKeyChangesNothing) {
    ASSERT_EQ(commands_.SaveGameAs(league_, "one"), SaveResult::Saved);
    const auto list = FileBytes(commands_.list_path());
    EXPECT_FALSE(commands_.DeleteGame("00000002", false).ok);
    EXPECT_EQ(FileBytes(commands_.list_path()), list);
    EXPECT_EQ(prompt_.asked().back().caption, "Delete Game Error");
}

TEST(CounterPastSavedGames, MovesPastTheHighestKey) {
    EXPECT_EQ(CounterPastSavedGames(1, {}), 1);
    EXPECT_EQ(CounterPastSavedGames(1, {{"00000004", ""}, {"00000002", ""}}), 5);
    EXPECT_EQ(CounterPastSavedGames(9, {{"00000004", ""}}), 9);
}

// The open game is held from its Save As or its load until another is opened: another program
// can neither load it nor delete it, and a game another program holds is refused in turn with the
// open game left as it was.
TEST_F(SavedGameCommandsTest, TheOpenGameIsHeldUntilAnotherIsOpened) {
    SetGameLockWait(std::chrono::milliseconds(0));
    const auto held_elsewhere = [&](const std::string& key) {
        return !GameLock::Take(folders_.universe, key);
    };
    ASSERT_EQ(commands_.SaveGameAs(league_, "first"), SaveResult::Saved);
    const std::string first = names_.current_base.filename().string();
    EXPECT_TRUE(held_elsewhere(first));
    ASSERT_EQ(commands_.SaveGameAs(league_, "second"), SaveResult::Saved);
    const std::string second = names_.current_base.filename().string();
    EXPECT_TRUE(held_elsewhere(second));
    EXPECT_FALSE(held_elsewhere(first)) << "let go for the game saved under a new number";

    auto open = std::make_unique<League>(league_);
    const League* before = open.get();
    {
        auto other = GameLock::Take(folders_.universe, first);
        ASSERT_TRUE(other);
        EXPECT_EQ(commands_.LoadGame(first, open), LoadResult::Failed);
        EXPECT_EQ(open.get(), before);
        EXPECT_EQ(prompt_.asked().back().text, GameOpenElsewhereText(first));
        EXPECT_EQ(prompt_.asked().back().caption, kGameLoadErrorCaption);
        EXPECT_FALSE(commands_.DeleteGame(first, false).ok);
        EXPECT_EQ(prompt_.asked().back().text, GameOpenElsewhereText(first));
        EXPECT_EQ(prompt_.asked().back().caption, kDeleteGameErrorCaption);
        EXPECT_TRUE(std::filesystem::exists(Universe(first + ".fga")));
        EXPECT_EQ(ReadSavedGameList(commands_.list_path()).entries.size(), 2u);
        EXPECT_TRUE(held_elsewhere(second)) << "the open game is still held";
    }
    ASSERT_EQ(commands_.LoadGame(first, open), LoadResult::Loaded);
    EXPECT_TRUE(held_elsewhere(first));
    EXPECT_FALSE(held_elsewhere(second));
    commands_.ReleaseGame();  // a new game is begun
    EXPECT_FALSE(held_elsewhere(first));
    SetGameLockWait(std::chrono::milliseconds(2000));
}

// A settings file the system does not replace is named to the player, who learns that nothing
// is lost while the program runs.
TEST_F(SavedGameCommandsTest, ASettingsFileNotReplacedIsTold) {
    ArmTestFault("settings-file");
    EXPECT_FALSE(program_settings_.Write(output_, prompt_));
    ArmTestFault("");
    ASSERT_EQ(prompt_.asked().size(), 1u);
    EXPECT_EQ(prompt_.asked()[0].text,
              SettingsNotWrittenText(program_settings_.path()) + " " + kSettingsKeptText);
    EXPECT_EQ(prompt_.asked()[0].caption, kSettingsNotWrittenCaption);
    EXPECT_FALSE(std::filesystem::exists(program_settings_.path()));
    EXPECT_TRUE(program_settings_.Write(output_, prompt_));
}

// A settings write refused (the year end's hall season on a full disk) stays waiting: the next
// Save, Save As and Load write it, not only the next change of the settings.
TEST_F(SavedGameCommandsTest, ARefusedSettingsWriteIsWrittenAgainByTheNextSaveSaveAsOrLoad) {
    ASSERT_EQ(commands_.SaveGameAs(league_, "first"), SaveResult::Saved);
    struct Case {
        const char* what;
        std::function<bool()> command;
    };
    auto open = std::make_unique<League>(test::PatternedLeague());
    const Case cases[] = {
        {"Save", [&] { return commands_.SaveGame(&league_) == SaveResult::Saved; }},
        {"Save As", [&] { return commands_.SaveGameAs(league_, "again") == SaveResult::Saved; }},
        {"Load", [&] { return commands_.LoadGame("00000001", open) == LoadResult::Loaded; }},
    };
    int32_t year = 2001;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        GMRecord season;
        season.coach_name = "Ada Pell";
        season.score = 90;
        season.year = ++year;
        season.game_id = 1;
        PlaceSeasonRecord(settings_.gm_records, season);
        ArmTestFault("settings-file");
        EXPECT_FALSE(program_settings_.Write(output_, prompt_));
        ArmTestFault("");
        EXPECT_TRUE(program_settings_.kept());
        const auto on_file = [&] { return ReadSettingsFile(program_settings_.path()).settings.gm_records; };
        const GMRecords refused = on_file();
        EXPECT_EQ(std::count(refused.begin(), refused.end(), season), 0);
        prompt_.Clear();
        ASSERT_TRUE(c.command());
        EXPECT_FALSE(program_settings_.kept());
        const GMRecords hall = on_file();
        EXPECT_EQ(std::count(hall.begin(), hall.end(), season), 1);
        for (const PromptRequest& asked : prompt_.asked())
            EXPECT_NE(asked.caption, kSettingsNotWrittenCaption);
        state_.named = true;
    }
}

// Refused again at the Save, the settings are said to be kept once more and still wait; the game
// itself is saved all the same.
TEST_F(SavedGameCommandsTest, ASaveWhoseSettingsAreRefusedAgainSavesTheGameAndSaysIt) {
    ASSERT_EQ(commands_.SaveGameAs(league_, "first"), SaveResult::Saved);
    settings_.options.words[GameOptions::ColorSchemeChoice] = 4;
    ArmTestFault("settings-file");
    EXPECT_FALSE(program_settings_.Write(output_, prompt_));
    ArmTestFault("settings-read");
    prompt_.Clear();
    EXPECT_EQ(commands_.SaveGame(&league_), SaveResult::Saved);
    ArmTestFault("");
    EXPECT_TRUE(program_settings_.kept());
    ASSERT_EQ(prompt_.asked().size(), 1u);
    EXPECT_EQ(prompt_.asked()[0].text,
              SettingsUnreadableText(program_settings_.path()) + " " + kSettingsKeptText);
    EXPECT_NE(
        ReadSettingsFile(program_settings_.path()).settings.options.words[GameOptions::ColorSchemeChoice], 4);
    EXPECT_EQ(program_settings_.StoreKept(output_), SettingsStored::Written);
    EXPECT_FALSE(program_settings_.kept());
    EXPECT_EQ(
        ReadSettingsFile(program_settings_.path()).settings.options.words[GameOptions::ColorSchemeChoice], 4);
    // Nothing waits: nothing is written.
    const auto bytes = FileBytes(program_settings_.path());
    ArmTestFault("settings-file");
    EXPECT_EQ(program_settings_.StoreKept(output_), SettingsStored::Written);
    ArmTestFault("");
    EXPECT_EQ(FileBytes(program_settings_.path()), bytes);
}

// Whether another program could take the lock on the hidden file `path` now. The program's own
// list lock is taken again by the same program without a wait, so the test takes the lock file as
// another program would, from a descriptor of its own, and lets it go at once.
bool FreeForAnotherProgram(const std::filesystem::path& path) {
    int fd = -1;
    if (!TryLockFileOnce(path, fd)) return false;
    if (fd >= 0) {
        unlink(path.c_str());
        close(fd);
    }
    return true;
}

// Notes with every message whether another program could take each lock it might wait for as
// the message is shown: the saved-game list's, the settings file's and, when one is watched, a
// saved game's.
class LockWatchingPrompt final : public Prompt {
public:
    explicit LockWatchingPrompt(std::filesystem::path universe, std::string game = {})
        : universe_(std::move(universe)), game_(std::move(game)) {}
    PromptAnswer Ask(const PromptRequest& request) override {
        seen.push_back({request.caption, request.text,
                        FreeForAnotherProgram(universe_ / kSavedGameListLockFileName),
                        FreeForAnotherProgram(SettingsLockPath(universe_ / kSettingsFileName)),
                        game_.empty() || FreeForAnotherProgram(GameLockPath(universe_, game_))});
        return PromptAnswer::Ok;
    }
    struct Seen {
        std::string caption;
        std::string text;
        bool list_free = false;
        bool settings_free = false;
        bool game_free = false;
    };
    std::vector<Seen> seen;

private:
    std::filesystem::path universe_;
    std::string game_;
};

// Save As writes the settings once the game is listed; a refusal of theirs is told after the list
// is let go, so that no other program's Save As, new game or delete waits on the player reading it.
TEST_F(SavedGameCommandsTest, SaveAsTellsARefusedSettingsWriteWithTheListLetGo) {
    const struct {
        const char* what;
        const char* fault;  // the seam that refuses the write, or null: another program holds the file
    } cases[] = {{"not replaced", "settings-file"},
                 {"not read again", "settings-read"},
                 {"held by another program", nullptr}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        LockWatchingPrompt prompt(folders_.universe);
        CheckedOutput output(prompt);
        SavedGameCommands commands{folders_, program_settings_, state_, names_, fixed_, output,
                                   prompt,   progress_};
        std::optional<test::SettingsHeldElsewhere> other;
        if (c.fault != nullptr)
            ArmTestFault(c.fault);
        else
            other.emplace(program_settings_.path());
        EXPECT_EQ(commands.SaveGameAs(league_, c.what), SaveResult::Saved);
        ArmTestFault("");
        other.reset();
        EXPECT_TRUE(program_settings_.kept());
        ASSERT_EQ(prompt.seen.size(), 1u);
        EXPECT_EQ(prompt.seen[0].caption, kSettingsNotWrittenCaption);
        EXPECT_TRUE(prompt.seen[0].list_free) << "told while the saved-game list was held";
    }
}

// The saved-game list held by another program from a descriptor of its own, until Release.
class ListHeldElsewhere {
public:
    explicit ListHeldElsewhere(const std::filesystem::path& universe)
        : fd_(open((universe / kSavedGameListLockFileName).c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644)) {
        EXPECT_EQ(flock(fd_, LOCK_EX | LOCK_NB), 0);
    }
    ~ListHeldElsewhere() { Release(); }
    ListHeldElsewhere(const ListHeldElsewhere&) = delete;
    ListHeldElsewhere& operator=(const ListHeldElsewhere&) = delete;
    void Release() {
        if (fd_ >= 0) close(fd_);
        fd_ = -1;
    }

private:
    int fd_;
};

// Whatever Save As and Delete say while they hold the saved-game list (a list that cannot take
// the entry, a save the disk refused, a game the list does not name, a game file that stays) is
// said once the list is let go: no other program's Save As, new game or delete waits on the
// player reading it.
TEST_F(SavedGameCommandsTest, SaveAsAndDeleteSayWhatWentWrongWithTheListLetGo) {
    const std::filesystem::path list = folders_.universe / kSavedGameListFileName;
    std::optional<test::InsideNextLockWait> inside;
    const struct {
        const char* what;
        bool delete_game;  // else Save As
        std::function<void()> before;
        std::function<void()> after;
    } cases[] = {
        {"Save As: the list damaged while it waited for it", false,
         [&] {
             auto other = std::make_shared<ListHeldElsewhere>(folders_.universe);
             inside.emplace([other, list] {
                 std::ofstream(list, std::ios::binary) << "not a list of saved games";
                 other->Release();
             });
         },
         [&] { inside.reset(); }},
        {"Save As: the game's files not put on the disk", false,
         [] { SetCommitStepHook([](CommitStep step, int) { return step != CommitStep::SyncFile; }); },
         [] { SetCommitStepHook(nullptr); }},
        {"Delete: a game another program took out of the list", true, [&] { std::filesystem::remove(list); },
         [] {}},
        {"Delete: a game file that cannot be removed", true, [] { ArmTestFault("delete-file"); },
         [] { ArmTestFault(""); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        std::filesystem::remove_all(folders_.universe);
        std::filesystem::create_directories(folders_.universe);
        names_.current_base = names_.next_base = Universe(FormatGameKey(settings_.saved_game_counter));
        LockWatchingPrompt prompt(folders_.universe);
        CheckedOutput output(prompt);
        SavedGameCommands commands{folders_, program_settings_, state_, names_, fixed_, output,
                                   prompt,   progress_};
        if (c.delete_game) {
            ASSERT_EQ(commands.SaveGameAs(league_, "to delete"), SaveResult::Saved);
            commands.ReleaseGame();
        }
        const std::string key = names_.current_base.filename().string();
        c.before();
        if (c.delete_game)
            EXPECT_FALSE(commands.DeleteGame(key, false).ok);
        else
            EXPECT_EQ(commands.SaveGameAs(league_, c.what), SaveResult::Failed);
        c.after();
        ASSERT_FALSE(prompt.seen.empty());
        for (const auto& seen : prompt.seen)
            EXPECT_TRUE(seen.list_free)
                << "\"" << seen.caption << "\" shown while the saved-game list was held";
    }
}

// Whatever a Save after a job change, a Load or a Delete says went wrong is said with every lock
// another program may be waiting for let go: the saved-game list's, the settings file's and the
// game's own (unless it is the open game, which stays held). Another program's Save As, load or
// delete of that game meanwhile is not told it is open elsewhere.
TEST_F(SavedGameCommandsTest, WhatWentWrongIsSaidWithEveryLockLetGo) {
    TeamNames teams, cities;
    for (int s = 0; s < league_.num_schools(); ++s) {
        teams.names.push_back("School " + std::to_string(s));
        teams.abbrevs.push_back("SC" + std::to_string(s % 10) + "X");
    }
    for (std::size_t c = 0; c < league_.fixed.cities.size(); ++c) {
        cities.names.push_back("City " + std::to_string(c));
        cities.abbrevs.push_back("CT" + std::to_string(c % 10) + "X");
    }
    // Every school of the small league is named after its home city.
    for (int s = 0; s < league_.num_schools(); ++s)
        league_.school(s)[SchoolRecord::HomeCity] = 1 + s % cities.count();
    const TeamNames schools = SchoolNameTable(league_, teams, cities);
    // The game was saved while the user coached another school: a Save renames its entry.
    const std::string description = schools.names[0] + " on Tue Sep 14, 2004";
    ASSERT_NE(league_.header[CLeagueHeader::UserSchool], 0);
    using Run = std::function<void(SavedGameCommands&, const std::string&)>;
    const struct {
        const char* what;
        const char* caption;  // of the message the player must read
        bool open_game;       // the game is the open one
        bool game_let_go;     // it is not held by the end (the open game is held while it is open)
        Run run;
    } cases[] = {
        {"a Save after a job change, the entry's rename refused by a full disk", kDiskFullCaption, true,
         false,
         [&](SavedGameCommands& commands, const std::string& key) {
             const test::FileSizeLimit limit(10);
             EXPECT_FALSE(commands.FollowSchoolInList(league_, key, teams, cities).ok);
         }},
        {"a Load of a damaged game", kGameLoadErrorCaption, false, true,
         [&](SavedGameCommands& commands, const std::string& key) {
             auto bytes = FileBytes(Universe(key + ".fga"));
             bytes.resize(20000);
             test::WriteBytes(Universe(key + ".fga"), bytes);
             state_.game_open = false;
             std::unique_ptr<League> open;
             EXPECT_EQ(commands.LoadGame(key, open), LoadResult::Failed);
         }},
        {"a Delete whose game file stays", kDeleteGameErrorCaption, false, true,
         [&](SavedGameCommands& commands, const std::string& key) {
             ArmTestFault("delete-file");
             EXPECT_FALSE(commands.DeleteGame(key, false).game_deleted);
             ArmTestFault("");
         }},
        {"a Delete of the open game whose record book stays", kDeleteGameErrorCaption, true, true,
         [&](SavedGameCommands& commands, const std::string& key) {
             ArmTestFault("delete-file", 2);
             const DeleteResult deleted = commands.DeleteGame(key, false);
             ArmTestFault("");
             EXPECT_TRUE(deleted.game_deleted);
             EXPECT_FALSE(deleted.ok);
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        std::filesystem::remove_all(folders_.universe);
        std::filesystem::create_directories(folders_.universe);
        names_.current_base = names_.next_base = Universe(FormatGameKey(settings_.saved_game_counter));
        state_.game_open = true;
        state_.named = false;
        const std::string key = names_.next_base.filename().string();
        LockWatchingPrompt prompt(folders_.universe, c.game_let_go ? key : "");
        CheckedOutput output(prompt);
        SavedGameCommands commands{folders_, program_settings_, state_, names_, fixed_, output,
                                   prompt,   progress_};
        ASSERT_EQ(commands.SaveGameAs(league_, description), SaveResult::Saved);
        ASSERT_EQ(names_.current_base.filename().string(), key);
        if (!c.open_game) commands.ReleaseGame();
        prompt.seen.clear();
        c.run(commands, key);
        EXPECT_TRUE(std::any_of(prompt.seen.begin(), prompt.seen.end(),
                                [&](const auto& seen) { return seen.caption == c.caption; }));
        for (const auto& seen : prompt.seen) {
            EXPECT_TRUE(seen.list_free)
                << "\"" << seen.caption << "\" shown while the saved-game list was held";
            EXPECT_TRUE(seen.settings_free)
                << "\"" << seen.caption << "\" shown while the settings were held";
            EXPECT_TRUE(seen.game_free) << "\"" << seen.caption << "\" shown while the game was held";
        }
    }
}

// A game file that cannot be renamed, and an entry that then cannot be put back: the game is kept,
// and the player reads that the list no longer names it.
TEST_F(SavedGameCommandsTest, ADeleteThatCannotPutTheEntryBackSaysTheGameIsNoLongerListed) {
    ASSERT_EQ(commands_.SaveGameAs(league_, "one"), SaveResult::Saved);
    commands_.ReleaseGame();
    // A folder at the game file's name is never renamed; the third read of the list, the put-back's,
    // is refused.
    std::filesystem::remove(Universe("00000001.fga"));
    std::filesystem::create_directory(Universe("00000001.fga"));
    prompt_.Clear();
    ArmTestFault("saved-game-list", 3);
    const DeleteResult deleted = commands_.DeleteGame("00000001", false);
    ArmTestFault("");
    EXPECT_FALSE(deleted.game_deleted);
    ASSERT_TRUE(ReadSavedGameList(commands_.list_path()).entries.empty()) << "the entry was put back";
    EXPECT_TRUE(std::filesystem::exists(Universe("00000001.frc")));
    ASSERT_FALSE(prompt_.asked().empty());
    EXPECT_EQ(prompt_.asked().back().caption, kDeleteGameErrorCaption);
    EXPECT_EQ(prompt_.asked().back().text, GameFileNotDeletedUnlisted(Universe("00000001.fga")));
    EXPECT_EQ(prompt_.asked().back().text,
              "Unable to delete " + Universe("00000001.fga").string() +
                  ". The saved game is kept, but the list of saved games no longer names it.");
}

// A listed game whose game file is already gone, its delete stopped once the game was marked: the
// deletion name is made all the same, and the next start finishes the delete, leaving none of the
// game's record book, numbered files or game logs behind.
TEST_F(SavedGameCommandsTest, AStoppedDeleteOfAGameWithoutItsGameFileIsFinishedByTheNextStart) {
    ASSERT_EQ(commands_.SaveGameAs(league_, "one"), SaveResult::Saved);
    commands_.ReleaseGame();
    test::WriteBytes(Universe("00000001.007"), {1});
    test::WriteBytes(Universe("00000001.flo"), {'G', 'L', 'o', 'g', 'M', 'a', 'D', 'a', 't', 'a',
                                                'F', 'i', 'l', 'e', '1', '1', 0,   0,   0,   0});
    std::filesystem::remove(Universe("00000001.fga"));
    // The first step is the entry's removal, the second the game file's marking.
    ArmTestFault("delete-game", 2);
    EXPECT_THROW(commands_.DeleteGame("00000001", true), std::out_of_range);
    ArmTestFault("");
    EXPECT_TRUE(ReadSavedGameList(commands_.list_path()).entries.empty());
    const std::filesystem::path deleting = DeletingGamePath(folders_.universe, "00000001", true);
    EXPECT_TRUE(std::filesystem::exists(deleting)) << "the game was not marked deleted";

    std::vector<std::string> names = FolderNames(folders_.universe);
    EXPECT_TRUE(FinishInterruptedDeletes(folders_.universe, names).empty());
    for (const char* name : {"00000001.frc", "00000001.007", "00000001.flo"})
        EXPECT_FALSE(std::filesystem::exists(Universe(name))) << name;
    EXPECT_FALSE(std::filesystem::exists(deleting));
}

}  // namespace
}  // namespace elm
