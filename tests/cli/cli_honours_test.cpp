// elmsworth-cli report KEY bowls | awards | coach-of-year | player-of-year | players-of-week,
// and sim --vote, end to end on a new league built from the shipped data.

#include <gtest/gtest.h>

#include "files/patterned_league.h"
#include "season/week_simulator.h"
#include "support/cli_run.h"
#include "support/kept_home.h"
#include "support/tab_rows.h"

namespace elm {
namespace {

namespace fs = std::filesystem;

// Each test builds its own league in its own temporary home; nothing is shared between tests.
class CliHonoursTest : public ::testing::Test {
protected:
    test::CliRun Cli(const std::string& arguments) const {
        return test::RunCli("--home " + (folder_.path() / "home").string() + " " + arguments,
                            folder_.path() / "stderr.txt");
    }
    // A copy of the new league made once for the build.
    void NewLeague() {
        // A non-empty error means the home could not be copied; the run's code then checks that
        // `new` itself succeeded.
        const test::KeptHome made =
            test::CopyKeptHome({"--seed 5 new --first A --last B"}, folder_.path() / "home");
        ASSERT_TRUE(made.error.empty()) << made.error;
        ASSERT_EQ(made.runs.at(0).code, 0) << made.runs.at(0).err;
    }
    std::vector<std::string> Lines(const std::string& arguments) const {
        const auto run = Cli(arguments);
        EXPECT_EQ(run.code, 0) << arguments << ": " << run.err;
        std::vector<std::string> lines;
        std::size_t start = 0;
        // Splits the output at each newline; any text after the last newline is dropped.
        for (std::size_t end; (end = run.out.find('\n', start)) != std::string::npos; start = end + 1)
            lines.push_back(run.out.substr(start, end - start));
        return lines;
    }
    test::TempFolder folder_;
};

TEST_F(CliHonoursTest, BeforeThePostSeasonTheBowlsShowTheirTieInsAndPayoffs) {
    NewLeague();
    const auto lines = Lines("report 00000001 bowls");
    // Three opening lines, 23 matchup rows, two lines up to the second heading, then 23 rows of
    // location and payoff: 51 lines, with the second heading at index 27.
    ASSERT_EQ(lines.size(), 3u + 23u + 2u + 23u);
    EXPECT_TRUE(lines[0] == "Bowl Games for 2004" || lines[0] == "Playoff Games for 2004") << lines[0];
    EXPECT_EQ(lines[2], "  Game                   Matchup");
    EXPECT_EQ(lines[27], "  Game                   Location                 Payoff");
    // Every row after that heading must show a payoff in dollars.
    for (std::size_t i = 28; i < lines.size(); ++i)
        EXPECT_NE(lines[i].find("$"), std::string::npos) << lines[i];
}

TEST_F(CliHonoursTest, AfterAWeekThePlayersOfTheWeekAreFourPerGame) {
    NewLeague();
    const auto week = Cli("--seed 5 sim 00000001 --weeks 1 --no-logs");
    ASSERT_EQ(week.code, 0) << week.err;
    const auto played = test::TabRows(week.out);
    ASSERT_EQ(played.size(), 1u);
    const auto rows = test::TabRows(Cli("report 00000001 players-of-week").out);
    // The week's one output row gives the games played in column 2; four players per game are
    // expected, so 30 games would mean 120 rows.
    EXPECT_EQ(rows.size(), 4u * static_cast<std::size_t>(std::stoi(played[0][2])));
    ASSERT_FALSE(rows.empty());
    // Sorted by statistics: quarterbacks first.
    EXPECT_EQ(rows[0][1], "QB");
    int marked = 0;
    for (const auto& row : rows) {
        ASSERT_EQ(row.size(), 5u);
        EXPECT_NE(row[0].find(", "), std::string::npos);
        // Exactly one row may start with the "**" marker.
        marked += row[0].rfind("**", 0) == 0;
    }
    EXPECT_EQ(marked, 1);
    const auto by_name = test::TabRows(Cli("report 00000001 players-of-week --sort 0").out);
    // Sorted by column 0, the first row must begin with one of the two markers.
    EXPECT_TRUE(by_name[0][0].rfind("$$", 0) == 0 || by_name[0][0].rfind("**", 0) == 0);
}

TEST_F(CliHonoursTest, ASeasonWithTheUsersVoteGivesAPlayerOfTheYear) {
    NewLeague();
    const auto season = Cli("--seed 5 sim 00000001 --to end-season --vote 3 --no-logs");
    ASSERT_EQ(season.code, 0) << season.err;
    // The question the vote answers is written out with its answer, once.
    const std::string asked = std::string(kVoteCaption) + ": " + kVoteQuestion + " (answered Yes)\n";
    // The vote's question must appear once: a second search from just past the first match must
    // find nothing.
    const std::size_t at = season.err.find(asked);
    EXPECT_NE(at, std::string::npos) << season.err;
    EXPECT_EQ(season.err.find(asked, at + 1), std::string::npos) << season.err;
    // At End Season the list starts with the season just played.
    const auto list = Lines("report 00000001 player-of-year");
    // Title, one line, the heading, and one row for the only season played.
    ASSERT_EQ(list.size(), 4u);
    EXPECT_EQ(list[0], "Player of the Year List");
    EXPECT_EQ(list[2], "Year      Player                   Team");
    // The player's name takes the 25 characters after the ten-character year column and must not
    // be all blanks.
    const std::string winner = list[3].substr(10, 25);
    EXPECT_NE(winner.find_first_not_of(' '), std::string::npos);
    // The awards of the season just played name the same League MVP.
    const auto awards = Lines("report 00000001 awards");
    ASSERT_EQ(awards.size(), 8u);
    EXPECT_EQ(awards[0], "League-Wide Awards Major Awards for 2004");
    EXPECT_EQ(awards[3].substr(awards[3].rfind("League MVP"), 10), "League MVP");
    // The winner's name, with its trailing padding trimmed, must appear on the same awards line as
    // League MVP.
    EXPECT_NE(awards[3].find(winner.substr(0, winner.find_last_not_of(' ') + 1)), std::string::npos);
    const auto first_team = Lines("report 00000001 awards --team first --conference 1");
    ASSERT_EQ(first_team.size(), 3u + 24u);
    EXPECT_NE(first_team[0].find(" First-Team Awards for 2004"), std::string::npos) << first_team[0];
    // The first-team list's first row must name the quarterback within its first three characters.
    EXPECT_LE(first_team[3].find("Quarterback"), 2u);
    // No season has been completed yet: the coach list is empty.
    EXPECT_EQ(Lines("report 00000001 coach-of-year").size(), 3u);
}

TEST_F(CliHonoursTest, BadOptionsAreUsageErrors) {
    NewLeague();
    for (const char* args :
         {"sim 00000001 --to end-season --vote 10", "sim 00000001 --to end-season --vote x",
          "report 00000001 awards --team nope", "report 00000001 awards --season",
          "report 00000001 players-of-week --sort 5", "report 00000001 bowls extra"}) {
        const auto run = Cli(args);
        // Each of these must be refused as a usage error with exit code 2.
        EXPECT_EQ(run.code, 2) << args << ": " << run.err;
    }
    const auto far = Cli("report 00000001 awards --season 5");
    EXPECT_EQ(far.code, 2);
    // A new league has only season 0, so the refusal must name that range.
    EXPECT_NE(far.err.find("seasons 0 to 0"), std::string::npos) << far.err;
}

}  // namespace
}  // namespace elm
