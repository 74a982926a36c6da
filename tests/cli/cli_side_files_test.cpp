// elmsworth-cli with the universe's side files at their edges: something other than a file at an
// index's name, counters at and past the ends of their eight digits, a settings file or a
// saved-game list cut short, and a settings file the system will not replace.

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdlib>
#include <string>

#include "engine/league_engine.h"
#include "files/checked_output.h"
#include "files/index_file.h"
#include "files/patterned_league.h"
#include "files/saved_game.h"
#include "files/saved_game_list.h"
#include "files/settings_file.h"
#include "files/settings_store.h"
#include "platform/prompt.h"
#include "season/week_simulator.h"
#include "support/cli_run.h"
#include "support/kept_home.h"

namespace elm {
namespace {

namespace fs = std::filesystem;

class CliSideFilesTest : public ::testing::Test {
protected:
    fs::path Home() const { return folder_.path() / "home"; }
    fs::path Universe() const { return Home() / "universe"; }

    // A new league whose settings save the logs and box scores of the user's games.
    void NewLeague() {
        const test::KeptHome kept = test::CopyKeptHome(
            {"--seed 5 new --first A --last B", {"save game logs and box scores", LogsOn}}, Home());
        ASSERT_TRUE(kept.error.empty()) << kept.error;
        for (const test::CliRun& made : kept.runs) ASSERT_EQ(made.code, 0) << made.err;
    }
    static bool LogsOn(const fs::path& home) {
        return ChangeSettings(home / "universe" / kSettingsFileName, [](Settings& s) {
            s.options[GameOptions::SaveGameLogs] = 1;
            s.options[GameOptions::SaveBoxScores] = 1;
        });
    }
    template <typename Change>
    static bool ChangeSettings(const fs::path& path, Change change) {
        SettingsRead read = ReadSettingsFile(path);
        change(read.settings);
        ScriptedPrompt prompt;
        CheckedOutput output(prompt);
        return WriteSettingsFile(read.settings, path, output);
    }

    // elmsworth-cli stopped after `seconds` (exit code 124 then), so that a run that would wait
    // for ever fails instead of hanging the suite.
    test::CliRun Cli(const std::string& arguments, int seconds = 600) const {
        return test::RunCli("--home " + Home().string() + " " + arguments, folder_.path() / "stderr.txt",
                            seconds);
    }

    test::TempFolder folder_;
};

// A pipe at the game-log index used to hang the next sim for ever (the index was opened to be
// written, which waits for a reader), and a link to nowhere at the box-score index made the game
// write its index outside the universe folder. Neither is followed or waited on: the week is
// played, each index failure is said, and the pipe and the link stay as they were.
TEST_F(CliSideFilesTest, APipeOrALinkAtAnIndexNeitherHoldsUpTheWeekNorTakesItsEntries) {
    NewLeague();
    const fs::path outside = folder_.path() / "outside.fbo";
    ASSERT_EQ(mkfifo((Universe() / "00000001.flo").c_str(), 0644), 0);
    fs::create_symlink(outside, Universe() / "00000001.fbo");

    const auto run = Cli("--seed 5 sim 00000001 --weeks 2", 300);
    ASSERT_EQ(run.code, 0) << run.err;
    EXPECT_NE(run.err.find(kGameLogIndexFailed), std::string::npos) << run.err;
    EXPECT_NE(run.err.find(kBoxScoreIndexFailed), std::string::npos) << run.err;
    EXPECT_TRUE(fs::is_fifo(fs::symlink_status(Universe() / "00000001.flo")));
    EXPECT_TRUE(fs::is_symlink(fs::symlink_status(Universe() / "00000001.fbo")));
    EXPECT_FALSE(fs::exists(outside));
    // The game's own text files were written all the same.
    EXPECT_TRUE(fs::exists(Universe() / "00000001.flg"));
    EXPECT_TRUE(fs::exists(Universe() / "00000001.fbx"));
}

// Counters of the settings file at and past the ends of their eight digits. A counter past the
// end (or negative) used to be taken as written: 9- and 10-digit or negative file names, index
// entries that named other games' files (the number cut to eight digits), and an overflow in
// the settings kept ahead. Every game file now has an eight-digit name, every index entry names
// the file its game wrote, and files already there are never written over.
// Another game's index files, listing game log 1 and box scores 1 and 2.
void ListInAnotherGamesIndexes(const fs::path& universe) {
    ScriptedPrompt prompt;
    CheckedOutput output(prompt);
    ASSERT_EQ(AppendIndexEntry(universe / "00000007.flo", kGameLogIndexTag, 0, 1, "x", output),
              IndexAppend::Appended);
    for (int i = 0; i < 2; ++i)
        ASSERT_EQ(AppendIndexEntry(universe / "00000007.fbo", kBoxScoreIndexTag, i, i + 1, "x", output),
                  IndexAppend::Appended);
}

TEST_F(CliSideFilesTest, CountersAtTheirEndsNameOnlyNewEightDigitFiles) {
    struct Case {
        const char* what;
        int32_t log_counter;
        int32_t box_counter;
        int32_t saved_game_counter;
    };
    const Case cases[] = {
        {"at the last number", 99999999, 99999998, 99999999},
        {"one past the last", 100000000, 100000001, 100000000},
        {"negative", -5, -1, -7},
        {"near the top of 32 bits", 2147483600, 2147483647, 2147483647},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        fs::remove_all(Home());
        NewLeague();
        // Files of other games at the first numbers, which another game's index files list.
        for (const char* name : {"00000001.flg", "00000001.fbx", "00000002.fbx"})
            test::WriteBytes(Universe() / name, {'o', 't', 'h', 'e', 'r'});
        ASSERT_NO_FATAL_FAILURE(ListInAnotherGamesIndexes(Universe()));
        ASSERT_TRUE(ChangeSettings(Universe() / kSettingsFileName, [&](Settings& s) {
            s.saved_game_counter = test::kSettingsCounterMark;
            s.game_log_counter = test::kSettingsCounterMark + 1;
            s.box_score_counter = test::kSettingsCounterMark + 2;
        }));
        ASSERT_TRUE(test::PatchSettingsCounters(Universe() / kSettingsFileName,
                                                {c.saved_game_counter, c.log_counter, c.box_counter}));
        const auto run = Cli("--seed 5 sim 00000001 --weeks 3");
        ASSERT_EQ(run.code, 0) << run.err;

        for (const char* name : {"00000001.flg", "00000001.fbx", "00000002.fbx"})
            EXPECT_EQ(test::FileBytes(Universe() / name), std::vector<uint8_t>({'o', 't', 'h', 'e', 'r'}))
                << name;
        for (const auto& entry : fs::directory_iterator(Universe())) {
            const std::string name = entry.path().filename().string();
            if (name[0] == '.' || name.rfind("zebrun", 0) == 0) continue;
            EXPECT_EQ(name.find('.'), 8u) << name;
            EXPECT_TRUE(IsGameKey(name.substr(0, 8))) << name;
        }
        struct Index {
            const char* index;
            const char* tag;
            const char* text;
            const char* head;
        };
        for (const Index& i : {Index{"00000001.flo", kGameLogIndexTag, ".flg", "Game Log: "},
                               Index{"00000001.fbo", kBoxScoreIndexTag, ".fbx", "Box Score: "}}) {
            const auto entries = ReadIndexEntries(Universe() / i.index, i.tag);
            ASSERT_TRUE(entries.has_value()) << i.index;
            EXPECT_GE(entries->size(), 2u) << i.index;
            for (const IndexEntry& e : *entries) {
                const auto bytes = test::FileBytes(Universe() / (e.number + i.text));
                const std::string head(i.head);
                EXPECT_TRUE(bytes.size() > head.size() && std::equal(head.begin(), head.end(), bytes.begin()))
                    << e.number << i.text << " is not the game's file";
            }
        }
        // The counters the settings now keep are eight-digit numbers again, and the next start
        // finds nothing out of range.
        const Settings after = ReadSettingsFile(Universe() / kSettingsFileName).settings;
        for (const int32_t counter :
             {after.game_log_counter, after.box_score_counter, after.saved_game_counter}) {
            EXPECT_GE(counter, 1);
            EXPECT_LE(counter, kMaxFileNumber);
        }
        EXPECT_EQ(Cli("list").err.find(kSettingsCounterOutOfRange), std::string::npos);
    }
}

// A settings file or a saved-game list cut short used to stop every command with "Please
// Reinstall Game". Both are the universe's own files, which reinstalling does not touch: what is
// whole in them is read, the rest takes its default, and the command says what it found.
TEST_F(CliSideFilesTest, ASettingsFileOrListCutShortIsReadAsFarAsItIsWhole) {
    NewLeague();
    ScriptedPrompt prompt;
    CheckedOutput output(prompt);
    const fs::path list = Universe() / kSavedGameListFileName;
    ASSERT_TRUE(AddSavedGameEntry(list, "00000002", "second game", output).ok);
    ASSERT_TRUE(AddSavedGameEntry(list, "00000003", "third game", output).ok);
    const auto whole_list = test::FileBytes(list);
    const auto whole_settings = test::FileBytes(Universe() / kSettingsFileName);
    const std::size_t entries = (whole_list.size() - kListHeaderBytes) / kListEntryBytes;
    ASSERT_GE(entries, 3u);

    struct Case {
        const char* what;
        std::size_t settings_bytes;
        std::size_t list_bytes;
        std::size_t listed;
        bool settings_cut;
        bool relisted = false;  // the whole game the list lost is listed again
    };
    const std::size_t last_cut = kListHeaderBytes + kListEntryBytes * (entries - 1) + 20;
    const Case cases[] = {
        {"the list's last entry cut", whole_settings.size(), last_cut, entries - 1, false},
        {"the list empty", whole_settings.size(), 0, 0, false, true},
        {"the settings cut inside the counters", 16 + 16 * 18 + 5, whole_list.size(), entries, true},
        {"the settings empty, the list cut inside its tag", 0, 7, 0, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        test::WriteBytes(
            Universe() / kSettingsFileName,
            {whole_settings.begin(), whole_settings.begin() + static_cast<long>(c.settings_bytes)});
        test::WriteBytes(list, {whole_list.begin(), whole_list.begin() + static_cast<long>(c.list_bytes)});
        const auto run = Cli("list");
        ASSERT_EQ(run.code, 0) << run.err;
        std::string said;
        if (c.settings_cut)
            said += std::string(kUniverseFileDamagedCaption) + ": " + kSettingsCutShort + "\n";
        if (c.list_bytes < whole_list.size())
            said += std::string(kUniverseFileDamagedCaption) + ": " + kSavedGameListCutShort + "\n";
        if (c.relisted) {
            said += std::string(kUniverseFileDamagedCaption) + ": " + kSavedGamesRelisted + "\n";
            EXPECT_NE(run.out.find("00000001"), std::string::npos) << run.out;
        }
        EXPECT_EQ(run.err, said);
        if (c.listed > 0) {
            EXPECT_NE(run.out.find("00000001"), std::string::npos) << run.out;
            EXPECT_EQ(run.out.find("00000003") != std::string::npos, c.listed == entries) << run.out;
        }
    }
}

// A sim writes the settings file when its first logged game takes a number the file does not
// cover yet (the counters kept ahead), and again when the week's counters are taken back. Either
// write refused (as a refused write, sync or rename refuses it), or kept from the file because the
// file could not be read again under its lock (an I/O error: what another program wrote there
// would be lost), is said; a run whose last write of the settings failed ends with exit code 1,
// and one that wrote them again after a failure ends as it would have.
TEST_F(CliSideFilesTest, EveryRefusedSettingsWriteOfASimIsSaidAndTheLastOneSetsTheExitCode) {
    struct Case {
        const char* what;
        const char* place;  // of the seam
        int pass;
        int code;
    };
    const Case cases[] = {
        {"the counters kept ahead", "settings-file", 1, 0},
        {"the counters taken back", "settings-file", 2, 1},
        {"the counters kept ahead, the file unread", "settings-read", 1, 0},
        {"the counters taken back, the file unread", "settings-read", 2, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        fs::remove_all(Home());
        NewLeague();
        const fs::path settings = Universe() / kSettingsFileName;
        const bool unread = std::string(c.place) == "settings-read";
        const std::string said =
            std::string(kSettingsNotWrittenCaption) + ": " +
            (unread ? SettingsUnreadableText(settings) : SettingsNotWrittenText(settings)) + "\n";
        setenv("ELMSWORTH_TEST_FAULT", (std::string(c.place) + "@" + std::to_string(c.pass)).c_str(), 1);
        const auto run = Cli("--seed 5 sim 00000001 --weeks 2");
        unsetenv("ELMSWORTH_TEST_FAULT");
        EXPECT_EQ(run.code, c.code) << run.err;
        const std::size_t at = run.err.find(said);
        EXPECT_NE(at, std::string::npos) << run.err;
        if (at != std::string::npos) {
            EXPECT_EQ(run.err.find(said, at + 1), std::string::npos) << run.err;
        }
        // The week was played and saved either way.
        const auto entries = ReadIndexEntries(Universe() / "00000001.flo", kGameLogIndexTag);
        ASSERT_TRUE(entries.has_value());
        ASSERT_FALSE(entries->empty());
        const Settings after = ReadSettingsFile(settings).settings;
        if (c.code == 0) {
            EXPECT_GT(after.game_log_counter, std::stoi(entries->back().number));
        }
    }
}

}  // namespace
}  // namespace elm
