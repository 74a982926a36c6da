// elmsworth-cli sim and show schedule, end to end on a new league built from the shipped data.

#include <gtest/gtest.h>

#include <algorithm>

#include "engine/league_engine.h"
#include "files/checked_output.h"
#include "files/index_file.h"
#include "files/patterned_league.h"
#include "files/settings_file.h"
#include "season/week_simulator.h"
#include "support/cli_run.h"
#include "support/cli_settings.h"
#include "support/kept_home.h"
#include "support/tab_rows.h"

namespace elm {
namespace {

namespace fs = std::filesystem;

class CliSimTest : public ::testing::Test {
protected:
    static constexpr const char* kNew = "--seed 5 new --first A --last B";

    test::CliRun Cli(const std::string& home, const std::string& arguments) const {
        return test::RunCli("--home " + (folder_.path() / home).string() + " " + arguments,
                            folder_.path() / "stderr.txt");
    }
    fs::path Universe(const std::string& home) const { return folder_.path() / home / "universe"; }
    // The steps of a new league whose settings save the logs and box scores of the user's games,
    // then `runs`.
    static std::vector<test::KeptStep> NewLeagueSteps(const std::vector<std::string>& runs = {}) {
        std::vector<test::KeptStep> steps{kNew,
                                          {"save game logs and box scores", test::SaveLogsAndBoxScores}};
        steps.insert(steps.end(), runs.begin(), runs.end());
        return steps;
    }
    // Such a new league in `home`, copied from the one made once for the build.
    void NewLeague(const std::string& home) {
        const test::KeptHome kept = test::CopyKeptHome(NewLeagueSteps(), folder_.path() / home);
        ASSERT_TRUE(kept.error.empty()) << kept.error;
        for (const test::CliRun& made : kept.runs) ASSERT_EQ(made.code, 0) << made.err;
    }
    // A new league in `home` played on by `arguments`, and what that run printed. The league of
    // home "a" is played once for the build and copied; every other home makes and plays its own
    // here, so that the two agreeing shows that a seed plays the same way every time.
    test::CliRun Play(const std::string& home, const std::string& arguments) {
        test::CliRun failed;
        failed.err = "the new league was not made";
        if (home != "a") {
            const auto made = Cli(home, kNew);
            EXPECT_EQ(made.code, 0) << made.err;
            if (made.code != 0) return failed;
            EXPECT_TRUE(test::SaveLogsAndBoxScores(folder_.path() / home));
            return Cli(home, arguments);
        }
        test::KeptHome kept = test::CopyKeptHome(NewLeagueSteps({arguments}), folder_.path() / home);
        EXPECT_TRUE(kept.error.empty()) << kept.error;
        if (!kept.error.empty()) return failed;
        for (std::size_t k = 0; k + 1 < kept.runs.size(); ++k) {
            EXPECT_EQ(kept.runs[k].code, 0) << kept.runs[k].err;
            if (kept.runs[k].code != 0) return failed;
        }
        return kept.runs.back();
    }
    test::TempFolder folder_;
};

TEST_F(CliSimTest, FourteenWeeksAreRepeatableAndTheWeeksGoOnPastThem) {
    for (const std::string home : {"a", "b"}) {
        const auto run = Play(home, "--seed 5 sim 00000001 --weeks 14");
        ASSERT_EQ(run.code, 0) << run.err;
        const auto lines = test::TabRows(run.out);
        ASSERT_EQ(lines.size(), 14u) << run.out;
        for (std::size_t k = 0; k < lines.size(); ++k) {
            ASSERT_EQ(lines[k].size(), 5u);
            EXPECT_EQ(lines[k][0], "2004");
            EXPECT_EQ(lines[k][1], "Week " + std::to_string(k + 1));
            EXPECT_GT(std::stoi(lines[k][2]), 0);
        }
        const auto header = test::TabRows(Cli(home, "show 00000001 header").out);
        EXPECT_EQ(header[1][3], "15");  // Week
        EXPECT_EQ(header[1][2], "1");   // Stage: the regular season
        // The schedule shows every game of the first fourteen weeks played.
        const auto schedule = test::TabRows(Cli(home, "show 00000001 schedule 0").out);
        ASSERT_EQ(schedule.size(), 21u);
        EXPECT_EQ(schedule[0][0], "school");
        EXPECT_EQ(schedule[0][8], "Played");
        for (std::size_t w = 1; w <= 14; ++w)
            EXPECT_EQ(schedule[w][8], schedule[w][2] == "999" ? "0" : "1") << "week " << w;
        // --weeks goes on past the regular season: the end of week 14 scheduled week 15's title
        // games, one per conference with divisions.
        const auto next = Cli(home, "--seed 5 sim 00000001 --weeks 1 --no-save");
        ASSERT_EQ(next.code, 0) << next.err;
        const auto next_rows = test::TabRows(next.out);
        ASSERT_EQ(next_rows.size(), 1u) << next.out;
        EXPECT_EQ(next_rows[0][1], "Conference Championship Week");
        EXPECT_EQ(next_rows[0][2], "3");
    }
    for (const char* ext : {".fga", ".frc", ".flo", ".fbo"})
        EXPECT_EQ(test::FileBytes(Universe("a") / (std::string("00000001") + ext)),
                  test::FileBytes(Universe("b") / (std::string("00000001") + ext)))
            << ext;
    const auto logs = test::FileBytes(Universe("a") / "00000001.flo");
    EXPECT_GT(logs.size(), 20u);
}

// The value of a "field<TAB>value" row of `show history`.
std::string HistoryField(const std::vector<std::vector<std::string>>& rows, const std::string& field) {
    for (const auto& row : rows)
        if (row.size() == 2 && row[0] == field) return row[1];
    return "";
}

// The week-20 winner by the schedule (the visitor after a tie); -1 when no final was played.
int FinalWinner(const std::vector<std::vector<std::string>>& schedule) {
    // Columns: school, week, then the entry's fields; Opponent, PointsFor, PointsAgainst, Played.
    const auto& head = schedule[0];
    auto column = [&](const std::string& name) {
        return static_cast<std::size_t>(std::find(head.begin(), head.end(), name) - head.begin());
    };
    for (std::size_t r = 1; r < schedule.size(); ++r) {
        const auto& row = schedule[r];
        if (row[column("week")] != "20" || row[column("Played")] != "1") continue;
        const int school = std::stoi(row[column("school")]);
        const int opponent = std::stoi(row[column("Opponent")]) - 1;
        const int pf = std::stoi(row[column("PointsFor")]), pa = std::stoi(row[column("PointsAgainst")]);
        if (pf != pa) return pf > pa ? school : opponent;
        return row[column("Site")] == "0" ? school : opponent;
    }
    return -1;
}

TEST_F(CliSimTest, ToEndSeasonPlaysTheYearOutGivesTheAwardsAndEndsTheSeason) {
    for (const std::string home : {"a", "b"}) {
        const auto run = Play(home, "--seed 5 sim 00000001 --to end-season --no-logs");
        ASSERT_EQ(run.code, 0) << run.err;
        // Without --vote the vote is declined, and the answer written out as every answer is.
        EXPECT_NE(run.err.find(std::string(kVoteCaption) + ": " + kVoteQuestion + " (answered No)\n"),
                  std::string::npos)
            << run.err;
        const auto lines = test::TabRows(run.out);
        ASSERT_EQ(lines.size(), 20u) << run.out;
        EXPECT_EQ(lines[0][1], "Week 1");
        EXPECT_EQ(lines[14][1], "Conference Championship Week");
        const auto header = test::TabRows(Cli(home, "show 00000001 header").out);
        EXPECT_EQ(header[1][3], "21");  // Week
        EXPECT_EQ(header[1][2], "2");   // Stage: End Season
        bool season_over = false;
        for (const auto& row : test::TabRows(Cli(home, "show 00000001 mail").out))
            season_over = season_over || (row.size() >= 5 && row[1] == "32" && row[4] == "2004");
        EXPECT_TRUE(season_over);
        const auto history = test::TabRows(Cli(home, "show 00000001 history").out);
        EXPECT_EQ(HistoryField(history, "year"), "2004");
        const auto schedule = test::TabRows(Cli(home, "show 00000001 schedule").out);
        EXPECT_EQ(HistoryField(history, "national champion"), std::to_string(FinalWinner(schedule)));
        const auto awards = test::TabRows(Cli(home, "show 00000001 awards").out);
        ASSERT_EQ(awards.size(), 1u + AwardsSeason::kEntries);
        EXPECT_EQ(awards[0][0], "row");
        EXPECT_NE(awards[1][2], "-1") << "the nation's Player of the Year";
        EXPECT_NE(awards[1][2], "0");
        // Nothing is left to play.
        const auto again = Cli(home, "--seed 5 sim 00000001 --to end-season --no-save");
        EXPECT_EQ(again.code, 1);
        EXPECT_NE(again.err.find("the season's games are over"), std::string::npos) << again.err;
        // A year end run with --no-save leaves the saved game as it was, its autosave too.
        const auto fga = test::FileBytes(Universe(home) / "00000001.fga");
        const auto frc = test::FileBytes(Universe(home) / "00000001.frc");
        const auto year_end = Cli(home, "--seed 5 sim 00000001 --to coach-hiring --no-save");
        ASSERT_EQ(year_end.code, 0) << year_end.err;
        EXPECT_NE(year_end.out.find("End Season"), std::string::npos) << year_end.out;
        EXPECT_EQ(test::FileBytes(Universe(home) / "00000001.fga"), fga);
        EXPECT_EQ(test::FileBytes(Universe(home) / "00000001.frc"), frc);
    }
    for (const char* ext : {".fga", ".frc"})
        EXPECT_EQ(test::FileBytes(Universe("a") / (std::string("00000001") + ext)),
                  test::FileBytes(Universe("b") / (std::string("00000001") + ext)))
            << ext;
}

// Two whole league years, headless: the third season's first week, a game that loads and
// saves back byte for byte (the player table has outgrown a new league's by then), and the
// same files from the same seed.
TEST_F(CliSimTest, TwoSeasonsReachTheThirdSeasonAndSaveAGameThatLoads) {
    for (const std::string home : {"a", "b"}) {
        const auto run = Play(home, "--seed 5 sim 00000001 --seasons 2 --no-logs");
        ASSERT_EQ(run.code, 0) << run.err;
        const auto header = test::TabRows(Cli(home, "show 00000001 header").out);
        ASSERT_GE(header.size(), 2u);
        EXPECT_EQ(header[1][1], "2006");  // Year
        EXPECT_EQ(header[1][2], "0");     // Stage: the season begins
        EXPECT_EQ(header[1][3], "1");     // Week
        const auto saved = test::FileBytes(Universe(home) / "00000001.fga");
        const auto resave = Cli(home, "resave 00000001");
        ASSERT_EQ(resave.code, 0) << resave.err;
        EXPECT_EQ(test::FileBytes(Universe(home) / "00000001.fga"), saved);
    }
    for (const char* ext : {".fga", ".frc"})
        EXPECT_EQ(test::FileBytes(Universe("a") / (std::string("00000001") + ext)),
                  test::FileBytes(Universe("b") / (std::string("00000001") + ext)))
            << ext;
}

TEST_F(CliSimTest, PlayGameAndSimNeverReuseAFileNumber) {
    NewLeague("a");
    const auto single = Cli("a", "--seed 3 play-game 00000001 5 6 --log --box");
    ASSERT_EQ(single.code, 0) << single.err;
    EXPECT_NE(single.out.find("00000001.flg"), std::string::npos) << single.out;
    const auto run = Cli("a", "--seed 3 sim 00000001 --weeks 3");
    ASSERT_EQ(run.code, 0) << run.err;
    // The played game's log, which no index lists, went at the run's start; the week's logs come
    // after its number all the same.
    EXPECT_FALSE(fs::exists(Universe("a") / "00000001.flg"));
    const auto logs = ReadIndexEntries(Universe("a") / "00000001.flo", kGameLogIndexTag);
    ASSERT_TRUE(logs.has_value());
    ASSERT_FALSE(logs->empty());
    EXPECT_EQ(logs->front().number, "00000002");
    EXPECT_TRUE(fs::exists(Universe("a") / "00000002.flg"));
    SettingsRead settings = ReadSettingsFile(Universe("a") / kSettingsFileName);
    EXPECT_GT(settings.settings.game_log_counter, 2);
    EXPECT_EQ(settings.settings.options[GameOptions::ScoutsManageDepthCharts],
              GameOptions::kDefaults[GameOptions::ScoutsManageDepthCharts]);
}

TEST_F(CliSimTest, UsageAndAMissingGame) {
    NewLeague("a");
    EXPECT_EQ(Cli("a", "sim 00000001").code, 2);
    EXPECT_EQ(Cli("a", "sim 00000001 --weeks 0").code, 2);
    EXPECT_EQ(Cli("a", "sim 00000001 --weeks 2 --bogus").code, 2);
    EXPECT_EQ(Cli("a", "sim 00000001 --to").code, 2);
    EXPECT_EQ(Cli("a", "sim 00000001 --to week-3").code, 2);
    EXPECT_EQ(Cli("a", "sim 00000001 --weeks 2 --to end-season").code, 2);
    EXPECT_EQ(Cli("a", "show 00000001 awards 1 2").code, 2);
    EXPECT_EQ(Cli("a", "show 00000001 awards x").code, 2);
    EXPECT_EQ(Cli("a", "show 00000001 awards 7").code, 2);  // a new game keeps one season
    EXPECT_EQ(Cli("a", "show 00000001 schedule 1 2").code, 2);
    const auto missing = Cli("a", "sim 00000099 --weeks 1");
    EXPECT_EQ(missing.code, 1);
    const auto all = test::TabRows(Cli("a", "show 00000001 schedule").out);
    EXPECT_EQ(all.size(), 1u + 125u * 20u);
}

}  // namespace
}  // namespace elm
