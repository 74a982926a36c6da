// elmsworth-cli show KEY records ... and show KEY history ... over a fixture league saved with
// a few records and two seasons of history.

#include <gtest/gtest.h>

#include "engine/league_engine.h"
#include "files/name_library.h"
#include "files/patterned_league.h"
#include "files/saved_game.h"
#include "files/saved_game_commands.h"
#include "files/saved_game_list.h"
#include "files/startup_loader.h"
#include "platform/progress.h"
#include "platform/prompt.h"
#include "records/record_book_offers.h"
#include "records/season_history.h"
#include "support/cli_fixture.h"
#include "support/cli_run.h"
#include "support/fixture_league.h"
#include "support/tab_rows.h"

namespace elm {
namespace {

namespace fs = std::filesystem;
using Rows = std::vector<std::vector<std::string>>;

// The league is built in code, given record-book entries and two seasons of history, and saved
// under key 00000001 in the home "home". Every test then reads it back through `show`.
class CliRecordsTest : public test::CliTest {
protected:
    CliRecordsTest() {
        // The returned names and abbreviations are what the printed record rows are checked
        // against.
        names_ = InstallNamed("home", league_);

        // The career test reads this entry back on the passing-yards row as first name 7 with last
        // name 5, 4,321, school 2's abbreviation and 2004.
        OfferCareer(league_.record_book, 138, 1, 5, 7, 4321, 2, 2004);
        // The team-game test reads this back with `--scope 2 --category 4` as 63 points by school
        // 2, with school 1's abbreviation and 2004.
        OfferTeamGame(league_.record_book, 2, 4, 63, 2004, 2, 1);
        StartSeasonHistory(league_);
        // Entry 0 gets 2003 before OpenNewSeason, and `history 1` then shows 2003. So the season
        // opened here is entry 0, the 2003 season is entry 1, and `history 2` is refused.
        league_.season_history[0][SeasonHistoryRecord::Year] = 2003;
        OpenNewSeason(league_);
        // The edits below go to the newly opened entry, the one that plain `history` shows.
        SeasonHistory h(league_.season_history[0]);
        h[SeasonHistoryRecord::UserSchool] = 4;
        h.SetSchool(SchoolBlock::GradePointAverage, 1, 312);
        RecordPostSeasonGame(league_, 1, {3, 6, 28, 24});

        // The save comes last, so every change above is in the file the command line reads.
        SaveListed("home", league_, "00000001", "fixture");
    }
    fs::path Universe() const { return CliTest::Universe("home"); }
    test::CliRun Cli(const std::string& arguments) const {
        return CliTest::Cli("home", "--data " + Install().string() + " show 00000001 " + arguments);
    }
    Rows Shown(const std::string& arguments) const {
        const test::CliRun run = Cli(arguments);
        EXPECT_EQ(run.code, 0) << arguments << ": " << run.err;
        return test::TabRows(run.out);
    }
    // The row of `rows` whose first cell is `name`.
    static std::vector<std::string> Field(const Rows& rows, const std::string& name) {
        for (const auto& row : rows)
            if (!row.empty() && row[0] == name) return row;
        return {};
    }

    // The rows under the table heading whose first cell is `heading`, up to the blank line.
    static Rows Section(const Rows& rows, const std::string& heading) {
        Rows out;
        bool in = false;
        for (const auto& row : rows) {
            if (in && row.empty()) break;
            if (in) out.push_back(row);
            if (!row.empty() && row[0] == heading) in = true;
        }
        return out;
    }

    // This default initializer runs before the constructor body, which needs a built league.
    League league_ = test::BuildFixtureLeague();
    TeamNames names_;
};

TEST_F(CliRecordsTest, RecordsPrintThePagesRows) {
    const Rows all = Shown("records career");
    // One heading row plus 19 categories. The categories without a record print "No Qualifiers".
    ASSERT_EQ(all.size(), 1u + 19u);
    EXPECT_EQ(all[0], (std::vector<std::string>{"Category", "Player", "Record", "Team", "Year"}));
    const std::string player = NameLibrary::Load(Install() / kFirstNamesLibrary).String(7) + " " +
                               NameLibrary::Load(Install() / kLastNamesLibrary).String(5);
    EXPECT_EQ(all[2],
              (std::vector<std::string>{"Passing Yards", player, "4,321", names_.abbrevs[2], "2004"}));
    EXPECT_EQ(all[1], (std::vector<std::string>{"Pass Completions", "No Qualifiers", "0", "---", "---"}));

    EXPECT_EQ(Shown("records career --category 1").size(), 2u);
    EXPECT_EQ(Shown("records career --category 0").size(), 1u);
    // With scope 2, the passing-yards row (row 2) has no qualifying record.
    EXPECT_EQ(Shown("records career --scope 2").at(2).at(1), "No Qualifiers");

    const Rows team = Shown("records team-game --scope 2 --category 4");
    ASSERT_EQ(team.size(), 2u);
    EXPECT_EQ(team[1],
              (std::vector<std::string>{"Points Scored", names_.names[2], "63", names_.abbrevs[1], "2004"}));
    const Rows team_all = Shown("records team-season");
    // One heading row plus 8 categories, none with a record in this league.
    ASSERT_EQ(team_all.size(), 1u + 8u);
    EXPECT_EQ(team_all[1], (std::vector<std::string>{"Points Scored", "No Qualifiers", "---", "---"}));
}

TEST_F(CliRecordsTest, HistoryPrintsAnEntrysNamedFields) {
    const Rows now = Shown("history");
    EXPECT_EQ(Field(now, "user school"), (std::vector<std::string>{"user school", "4"}));
    EXPECT_EQ(Section(now, "post-season slot"), (Rows{{"0", "3", "6", "28", "24"}}));
    EXPECT_EQ(Section(now, "standings").size(), static_cast<std::size_t>(league_.num_schools()));
    const Rows schools = Section(now, "school");
    ASSERT_EQ(schools.size(), static_cast<std::size_t>(league_.num_schools()));
    // Row 1 is school 1, whose grade-point average was set to 312.
    EXPECT_EQ(schools[1].at(3), "312");  // the grade-point average column

    const Rows last_year = Shown("history 1");
    EXPECT_EQ(Field(last_year, "year"), (std::vector<std::string>{"year", "2003"}));
    // Only two history entries exist, so index 2 is out of range and exits with code 2.
    EXPECT_EQ(Cli("history 2").code, 2);
}

// Each malformed or out-of-range argument must exit with code 2 and print the usage text.
TEST_F(CliRecordsTest, BadArgumentsAreUsageErrors) {
    for (const char* args : {"records", "records bench", "records career --category 19",
                             "records team-game --category 9", "records season --scope 139",
                             "records game --scope", "records game --colour 1", "history x", "history 1 2"}) {
        const test::CliRun run = Cli(args);
        EXPECT_EQ(run.code, 2) << args;
        EXPECT_NE(run.err.find("usage:"), std::string::npos) << args;
    }
}

}  // namespace
}  // namespace elm
