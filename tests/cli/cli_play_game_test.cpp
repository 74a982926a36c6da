// elmsworth-cli play-game on a fixture league saved through the saved-game writer.

#include <gtest/gtest.h>

#include <cstdlib>
#include <utility>

#include "engine/league_engine.h"
#include "files/checked_output.h"
#include "files/index_file.h"
#include "files/patterned_league.h"
#include "files/saved_game.h"
#include "files/saved_game_commands.h"
#include "files/saved_game_list.h"
#include "files/settings_file.h"
#include "files/startup_loader.h"
#include "platform/progress.h"
#include "platform/prompt.h"
#include "support/cli_fixture.h"
#include "support/fixture_league.h"
#include "support/tab_rows.h"

namespace elm {
namespace {

namespace fs = std::filesystem;

class CliPlayGameTest : public test::CliTest {
protected:
    CliPlayGameTest() {
        // The CLI names the schools as a loaded game does (elite schools after their cities).
        const TeamNames names = InstallNamed("home", league_);
        visitor_ = names.names[3];
        home_ = names.names[2];
        SaveListed("home", league_, "00000001", "fixture");
    }
    fs::path Universe() const { return CliTest::Universe("home"); }
    test::CliRun Cli(const std::string& arguments) const {
        return CliTest::Cli("home", "--seed 5 --data " + Install().string() + " " + arguments);
    }

    League league_ = test::BuildFixtureLeague();
    std::string visitor_, home_;  // the names of schools 3 and 2
};

TEST_F(CliPlayGameTest, PlaysWritesTheFilesAndSavesOnlyWhenAsked) {
    const auto saved = test::FileBytes(Universe() / "00000001.fga");
    auto run = Cli("play-game 00000001 3 2 --log --box --week 2");
    ASSERT_EQ(run.code, 0) << run.err;
    EXPECT_NE(run.out.find("00000001.flg\n"), std::string::npos) << run.out;
    EXPECT_NE(run.out.find("00000001.fbx\n"), std::string::npos);
    ASSERT_NE(run.out.find(visitor_ + " "), std::string::npos) << run.out;
    EXPECT_NE(run.out.find(", " + home_ + " "), std::string::npos);
    EXPECT_TRUE(fs::exists(Universe() / "00000001.flg"));
    const auto box = test::FileBytes(Universe() / "00000001.fbx");
    const std::string text(box.begin(), box.end());
    EXPECT_EQ(text.rfind("Box Score: " + visitor_ + " at " + home_ + "\r\n", 0), 0u);
    EXPECT_NE(text.find("Week 2, 2004"), std::string::npos);
    EXPECT_EQ(test::FileBytes(Universe() / "00000001.fga"), saved);  // no --save: untouched

    // The same seed plays the same game; the files take the next numbers.
    const auto again = Cli("play-game 00000001 3 2 --log --box --week 2");
    ASSERT_EQ(again.code, 0) << again.err;
    EXPECT_NE(again.out.find("00000002.flg\n"), std::string::npos);
    EXPECT_EQ(run.out.substr(run.out.rfind(visitor_)), again.out.substr(again.out.rfind(visitor_)));
    EXPECT_EQ(test::FileBytes(Universe() / "00000001.fga"), saved);
}

// Numbers whose files are there, from games the settings' counters no longer know of, are
// passed over: no game's file is written over.
TEST_F(CliPlayGameTest, AGameFileNumberInUseIsPassedOver) {
    test::WriteBytes(Universe() / "00000001.fbx", {'o', 'l', 'd'});
    test::WriteBytes(Universe() / "00000002.fbx", {'o', 'l', 'd'});
    test::WriteBytes(Universe() / "00000001.flg", {'o', 'l', 'd'});
    // Another saved game's index files list them.
    ScriptedPrompt prompt;
    CheckedOutput output(prompt);
    ASSERT_EQ(AppendIndexEntry(Universe() / "00000007.flo", kGameLogIndexTag, 0, 1, "x", output),
              IndexAppend::Appended);
    for (int i = 0; i < 2; ++i)
        ASSERT_EQ(AppendIndexEntry(Universe() / "00000007.fbo", kBoxScoreIndexTag, i, i + 1, "x", output),
                  IndexAppend::Appended);
    const auto run = Cli("play-game 00000001 3 2 --log --box --week 2");
    ASSERT_EQ(run.code, 0) << run.err;
    EXPECT_NE(run.out.find("00000002.flg\n"), std::string::npos) << run.out;
    EXPECT_NE(run.out.find("00000003.fbx\n"), std::string::npos) << run.out;
    for (const char* name : {"00000001.fbx", "00000002.fbx", "00000001.flg"})
        EXPECT_EQ(test::FileBytes(Universe() / name), std::vector<uint8_t>({'o', 'l', 'd'})) << name;
}

// A settings file that cannot be written keeps its old counters: the run names it and ends with
// exit code 1, as a sim whose last settings write failed does, and the next run passes over the
// files it wrote that an index keeps.
TEST_F(CliPlayGameTest, ASettingsFileThatCannotBeWrittenIsNamedAndNoFileIsWrittenOver) {
    const fs::path settings = Universe() / kSettingsFileName;
    const auto settings_before = test::FileBytes(settings);
    setenv("ELMSWORTH_TEST_FAULT", "settings-file@1", 1);
    const auto run = Cli("play-game 00000001 3 2 --log --week 2");
    unsetenv("ELMSWORTH_TEST_FAULT");
    EXPECT_EQ(run.code, 1) << run.err;
    EXPECT_NE(run.out.find(visitor_ + " "), std::string::npos) << run.out;  // the game was played
    EXPECT_NE(run.err.find(std::string(kSettingsNotWrittenCaption) + ": " + SettingsNotWrittenText(settings)),
              std::string::npos)
        << run.err;
    EXPECT_EQ(test::FileBytes(settings), settings_before);
    const auto log = test::FileBytes(Universe() / "00000001.flg");
    ASSERT_FALSE(log.empty());
    // Kept by a saved game's index: an exhibition's own text files no index lists go at the next
    // start.
    ScriptedPrompt prompt;
    CheckedOutput output(prompt);
    ASSERT_EQ(AppendIndexEntry(Universe() / "00000007.flo", kGameLogIndexTag, 0, 1, "x", output),
              IndexAppend::Appended);

    const auto again = Cli("play-game 00000001 3 2 --log --week 4");
    ASSERT_EQ(again.code, 0) << again.err;
    EXPECT_NE(again.out.find("00000002.flg\n"), std::string::npos) << again.out;
    EXPECT_EQ(test::FileBytes(Universe() / "00000001.flg"), log);
}

// The last eight-digit number is used, and the numbers go on from 1 after it, as the week's
// games number their files: the counter kept is never past the eight digits.
TEST_F(CliPlayGameTest, TheNumbersGoOnFromOneAfterTheLast) {
    const fs::path settings_path = Universe() / kSettingsFileName;
    Settings settings = ReadSettingsFile(settings_path).settings;
    settings.game_log_counter = kMaxFileNumber;
    ScriptedPrompt prompt;
    CheckedOutput output(prompt);
    ASSERT_TRUE(WriteSettingsFile(settings, settings_path, output));

    const auto last = Cli("play-game 00000001 3 2 --log --week 2");
    ASSERT_EQ(last.code, 0) << last.err;
    EXPECT_NE(last.out.find("99999999.flg\n"), std::string::npos) << last.out;
    EXPECT_EQ(ReadSettingsFile(settings_path).settings.game_log_counter, 1);

    const auto first = Cli("play-game 00000001 3 2 --log --week 2");
    ASSERT_EQ(first.code, 0) << first.err;
    EXPECT_TRUE(first.err.empty()) << first.err;
    EXPECT_NE(first.out.find("00000001.flg\n"), std::string::npos) << first.out;
}

TEST_F(CliPlayGameTest, UsageErrors) {
    EXPECT_EQ(Cli("play-game 00000001 3").code, 2);
    EXPECT_EQ(Cli("play-game 00000001 3 3").code, 2);
    EXPECT_EQ(Cli("play-game 00000001 3 99").code, 2);
    EXPECT_EQ(Cli("play-game 00000001 x 2").code, 2);
    EXPECT_EQ(Cli("play-game 00000001 3 2 --week 0").code, 2);
    EXPECT_EQ(Cli("play-game 00000001 3 2 --fast").code, 2);
    EXPECT_EQ(Cli("play-game 00000009 3 2").code, 1);
}

// --save records only the current week's scheduled game, the way round the week plays it, and
// records it as the week does: the week then goes on without playing it again, and every
// school's season statistics count its games once.
class CliPlayScheduledGameTest : public test::CliGameTest {
protected:
    std::vector<uint8_t> SavedBytes() const { return test::FileBytes(Folders().universe / "00000001.fga"); }
    // A week-1 game of two computer schools played away by its visitor, as (visitor, home);
    // (-1, -1) when there is none.
    static std::pair<int, int> ComputerGameOfWeekOne(const League& league) {
        const int user = league.header[CLeagueHeader::UserSchool];
        for (int s = 0; s < league.num_schools(); ++s) {
            const ScheduleEntry& e = league.schedule_entry(s, 1);
            const int opponent = e[ScheduleEntry::Opponent] - 1;
            if (e[ScheduleEntry::Site] == 0 && opponent >= 0 && opponent < league.num_schools() &&
                s != user && opponent != user)
                return {s, opponent};
        }
        return {-1, -1};
    }
};

TEST_F(CliPlayScheduledGameTest, SaveRecordsTheWeeksGameAndRefusesAnyOther) {
    const auto before = Load();
    ASSERT_TRUE(before);
    ASSERT_EQ(before->header[CLeagueHeader::Week], 1);
    // A week-1 game of two computer schools, and a school the visitor does not meet that week.
    const auto [visitor, home] = ComputerGameOfWeekOne(*before);
    ASSERT_GE(visitor, 0);
    int stranger = 0;
    while (stranger == visitor || stranger == home) ++stranger;
    const std::string v = std::to_string(visitor), h = std::to_string(home);

    const auto bytes = SavedBytes();
    for (const std::string& refused : {v + " " + std::to_string(stranger), h + " " + v,
                                       v + " " + h + " --neutral", v + " " + h + " --week 2"}) {
        const test::CliRun run = Cli("--seed 3 play-game 00000001 " + refused + " --save");
        EXPECT_EQ(run.code, 1) << refused;
        EXPECT_EQ(SavedBytes(), bytes) << refused;
    }
    const test::CliRun wrong_way = Cli("--seed 3 play-game 00000001 " + h + " " + v + " --save");
    EXPECT_NE(wrong_way.err.find("play-game KEY " + v + " " + h + " --save"), std::string::npos)
        << wrong_way.err;

    const test::CliRun played = Cli("--seed 3 play-game 00000001 " + v + " " + h + " --save");
    ASSERT_EQ(played.code, 0) << played.err;
    auto after = Load();
    ASSERT_TRUE(after);
    const ScheduleEntry& ve = after->schedule_entry(visitor, 1);
    const ScheduleEntry& he = after->schedule_entry(home, 1);
    ASSERT_TRUE(ve.played());
    ASSERT_TRUE(he.played());
    EXPECT_EQ(ve[ScheduleEntry::PointsFor], he[ScheduleEntry::PointsAgainst]);
    EXPECT_NE(played.out.find(" " + std::to_string(ve[ScheduleEntry::PointsFor]) + ", "), std::string::npos)
        << played.out;
    EXPECT_EQ(after->header[CLeagueHeader::Week], 1);  // the week's other games are still to come
    EXPECT_EQ(Cli("--seed 3 play-game 00000001 " + v + " " + h + " --save").code, 1);  // played already

    const test::CliRun week = Cli("--seed 3 sim 00000001 --weeks 1 --no-logs");
    ASSERT_EQ(week.code, 0) << week.err;
    after = Load();
    ASSERT_TRUE(after);
    ASSERT_EQ(after->header[CLeagueHeader::Week], 2);
    for (int s = 0; s < after->num_schools(); ++s) {
        int games = 0;
        for (int w = 1; w <= kWeeksPerSeason; ++w) games += after->schedule_entry(s, w).played() ? 1 : 0;
        const int counted =
            after->team_histories[static_cast<std::size_t>(s)][TeamHistoryRecord::GamesPlayed] -
            before->team_histories[static_cast<std::size_t>(s)][TeamHistoryRecord::GamesPlayed];
        EXPECT_EQ(counted, games) << "school " << s;
    }
}

// A saved game whose log moved the counters on, with the settings file refused: the game stays
// recorded and saved, the refusal is said, and the run ends with exit code 1.
TEST_F(CliPlayScheduledGameTest, ARefusedSettingsWriteAfterTheSaveEndsWithExitCodeOne) {
    const auto before = Load();
    ASSERT_TRUE(before);
    const auto [visitor, home] = ComputerGameOfWeekOne(*before);
    ASSERT_GE(visitor, 0);
    const fs::path settings = Folders().universe / kSettingsFileName;
    const auto settings_before = test::FileBytes(settings);
    setenv("ELMSWORTH_TEST_FAULT", "settings-file@1", 1);
    const test::CliRun played = Cli("--seed 3 play-game 00000001 " + std::to_string(visitor) + " " +
                                    std::to_string(home) + " --log --save");
    unsetenv("ELMSWORTH_TEST_FAULT");
    EXPECT_EQ(played.code, 1) << played.err;
    EXPECT_NE(
        played.err.find(std::string(kSettingsNotWrittenCaption) + ": " + SettingsNotWrittenText(settings)),
        std::string::npos)
        << played.err;
    EXPECT_EQ(test::FileBytes(settings), settings_before);
    const auto after = Load();
    ASSERT_TRUE(after);
    EXPECT_TRUE(after->schedule_entry(visitor, 1).played());
}

// The user's own game played on its own with --save: the week line of the sim that finishes the
// week shows its result as it shows a game the sim played.
TEST_F(CliPlayScheduledGameTest, TheUsersSavedGameShowsItsResultInTheWeekLine) {
    const auto before = Load();
    ASSERT_TRUE(before);
    const int user = before->header[CLeagueHeader::UserSchool];
    const ScheduleEntry& e = before->schedule_entry(user, 1);
    const int opponent = e[ScheduleEntry::Opponent] - 1;
    ASSERT_TRUE(opponent >= 0 && opponent < before->num_schools());
    const int site = e[ScheduleEntry::Site];
    const bool user_visits = IsNeutralSite(site) ? user < opponent : site != kGameAtHome;
    const int visitor = user_visits ? user : opponent, home = user_visits ? opponent : user;
    const test::CliRun played =
        Cli("--seed 3 play-game 00000001 " + std::to_string(visitor) + " " + std::to_string(home) +
            (IsNeutralSite(site) ? " --neutral" : "") + " --save");
    ASSERT_EQ(played.code, 0) << played.err;
    const auto after = Load();
    const ScheduleEntry& result = after->schedule_entry(user, 1);
    ASSERT_TRUE(result.played());

    const test::CliRun week = Cli("--seed 3 sim 00000001 --weeks 1 --no-logs");
    ASSERT_EQ(week.code, 0) << week.err;
    const auto rows = test::TabRows(week.out);
    ASSERT_EQ(rows.size(), 1u) << week.out;
    ASSERT_EQ(rows[0].size(), 5u) << week.out;
    const std::string& game = rows[0][4];
    EXPECT_EQ(game.rfind("Week 01, " + std::to_string(after->header[CLeagueHeader::Year]) + " -- ", 0), 0u)
        << game;
    const auto two = [](int points) { return std::string(points < 10 ? "0" : "") + std::to_string(points); };
    const int user_points = result[ScheduleEntry::PointsFor],
              opponent_points = result[ScheduleEntry::PointsAgainst];
    const std::string first = " " + two(user_visits ? user_points : opponent_points) + ", ";
    EXPECT_NE(game.find(first), std::string::npos) << game;
    EXPECT_EQ(game.substr(game.size() - 3), " " + two(user_visits ? opponent_points : user_points)) << game;
}

}  // namespace
}  // namespace elm
