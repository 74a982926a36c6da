// elmsworth-cli show KEY week: the week screen's rows of a new league, by week, with the elite
// schools named as the screens name them.

#include <gtest/gtest.h>

#include <algorithm>

#include "files/patterned_league.h"
#include "files/saved_game.h"
#include "files/startup_loader.h"
#include "platform/paths.h"
#include "shell/new_league_files.h"
#include "support/cli_run.h"
#include "support/kept_home.h"
#include "support/tab_rows.h"

namespace elm {
namespace {

namespace fs = std::filesystem;

// Each test gets a fresh temporary folder whose "a" subfolder is the CLI home; stderr of every run
// goes to stderr.txt beside it.
class CliWeekTest : public ::testing::Test {
protected:
    test::CliRun Cli(const std::string& arguments) const {
        return test::RunCli("--home " + (folder_.path() / "a").string() + " " + arguments,
                            folder_.path() / "stderr.txt");
    }
    // The universe folder under home "a", where the league keyed 00000001 is saved.
    fs::path Universe() const { return folder_.path() / "a" / "universe"; }
    // A copy of the new league made once for the build.
    void NewLeague() {
        // Its ASSERTs only return from this void helper, so callers wrap it in
        // ASSERT_NO_FATAL_FAILURE to stop the test when the copy fails.
        const test::KeptHome made =
            test::CopyKeptHome({"--seed 5 new --first A --last B"}, folder_.path() / "a");
        ASSERT_TRUE(made.error.empty()) << made.error;
        ASSERT_EQ(made.runs.at(0).code, 0) << made.runs.at(0).err;
    }
    test::TempFolder folder_;
};

TEST_F(CliWeekTest, RowsOfTheCurrentAndAnotherWeekWithEliteSchoolsNamed) {
    ASSERT_NO_FATAL_FAILURE(NewLeague());
    const test::CliRun run = Cli("--seed 5 show 00000001 week");
    ASSERT_EQ(run.code, 0) << run.err;
    const auto rows = test::TabRows(run.out);
    ASSERT_GT(rows.size(), 40u);
    EXPECT_EQ(rows[0], std::vector<std::string>{"2004 Season, Week 1"});
    // After the title each row has five columns. In this unplayed league the first column is 0,
    // the third is only away or neutral, and no team column contains a "School " name.
    for (std::size_t r = 1; r < rows.size(); ++r) {
        ASSERT_EQ(rows[r].size(), 5u) << r;
        EXPECT_EQ(rows[r][0], "0");
        EXPECT_TRUE(rows[r][2] == "away" || rows[r][2] == "neutral") << rows[r][2];
        EXPECT_EQ(rows[r][1].find("School "), std::string::npos) << rows[r][1];
    }

    // The elite schools are named after their cities, as every screen of this game names them.
    const RunFolders folders{InstallFolder(), Universe()};
    // The league is loaded the way the game loads it, so the name table built from it matches the
    // screens' own, and the elite names come from the data rather than fixed strings.
    const StartupResult startup = StartupLoader(folders).Load();
    NullProgress progress;
    const LoadedGame game = ReadSavedGame(Universe() / "00000001", folders.install, startup.fixed, progress);
    ASSERT_TRUE(game.ok()) << game.message;
    const TeamNames names = SchoolNameTable(*game.league, startup.universe.schools, startup.universe.cities);
    // Universe schools take the first indices; from this count up to names.count() the table holds
    // the elite schools, and the assert requires at least one.
    const int elite_first = startup.universe.schools.count();
    ASSERT_LT(elite_first, names.count());
    bool elite_named = false;
    // An elite school need not appear in a given week, so weeks 1 to 14 are scanned, stopping
    // after the first week whose rows name any elite school.
    for (int week = 1; week <= 14 && !elite_named; ++week) {
        const auto week_rows =
            test::TabRows(Cli("--seed 5 show 00000001 week --week " + std::to_string(week)).out);
        for (int s = elite_first; s < names.count(); ++s)
            for (std::size_t r = 1; r < week_rows.size(); ++r)
                elite_named = elite_named || week_rows[r][1].find(names.names[static_cast<std::size_t>(s)]) !=
                                                 std::string::npos;
    }
    EXPECT_TRUE(elite_named);

    // Week 3 can be shown before it is played; each of its rows carries 2 in the first column
    // where week 1's carried 0.
    const auto later = test::TabRows(Cli("--seed 5 show 00000001 week --week 3").out);
    ASSERT_FALSE(later.empty());
    EXPECT_EQ(later[0], std::vector<std::string>{"2004 Season, Week 3"});
    for (std::size_t r = 1; r < later.size(); ++r)
        EXPECT_EQ(later[r][0], "2") << "another week cannot be played";
}

TEST_F(CliWeekTest, TheFirstAndLastWeeksOfTheSeasonCanBeShown) {
    ASSERT_NO_FATAL_FAILURE(NewLeague());
    // Week 20 is the highest week accepted and is titled Championship Tier rather than by number.
    const std::pair<int, const char*> weeks[] = {{1, "2004 Season, Week 1"},
                                                 {20, "2004 Season, Championship Tier"}};
    for (const auto& [week, title] : weeks) {
        const auto shown = Cli("--seed 5 show 00000001 week --week " + std::to_string(week));
        EXPECT_EQ(shown.code, 0) << week << shown.err;
        const auto rows = test::TabRows(shown.out);
        ASSERT_FALSE(rows.empty()) << week;
        EXPECT_EQ(rows[0], std::vector<std::string>{title});
    }
}

TEST_F(CliWeekTest, AWeekOutsideTheSeasonIsAUsageError) {
    ASSERT_NO_FATAL_FAILURE(NewLeague());
    // Weeks 0 and 21 lie outside 1 to 20; a non-number, a misspelled option and a bare argument
    // are refused the same way, with exit code 2.
    for (const char* args : {"week --week 0", "week --week 21", "week --week x", "week --weeks 3", "week 3"})
        EXPECT_EQ(Cli(std::string("show 00000001 ") + args).code, 2) << args;
}

}  // namespace
}  // namespace elm
