// elmsworth-cli report KEY schedule|standings|power over a league built from the shipped data
// and played for a week.

#include <gtest/gtest.h>

#include <sstream>

#include "files/patterned_league.h"
#include "files/saved_game.h"
#include "files/startup_loader.h"
#include "platform/paths.h"
#include "platform/progress.h"
#include "shell/new_league_files.h"
#include "support/cli_run.h"
#include "support/cli_suite.h"

namespace elm {
namespace {

using test::CliRun;

// getline splits on '\n' and adds no empty element after a final newline, so "a\nb\n" gives {"a",
// "b"} and empty text gives no lines.
std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

// The whole suite shares one league: a new game for team 40, then one simulated week. Every test
// reads that same saved game.
class CliSeasonListsTest : public test::CliSuite {
protected:
    // Play runs the commands in order; the sim needs the game that new has just made.
    static void SetUpTestSuite() {
        Play({"--seed 5 new --first Avery --last Quill --team 40",
              std::string("--seed 5 sim ") + kKey + " --weeks 1 --no-logs"});
    }
    // The saved league and every school's name as the lists give them.
    static TeamNames SchoolNames(std::unique_ptr<League>& league) {
        // This resolves the folders from the home path, loads the start-up data and reads the
        // saved game into the caller's pointer. It returns the name table built from that league,
        // so callers must check the pointer before using it.
        const RunFolders folders = ResolveRunFolders((folder_->path() / "home").string());
        const StartupResult startup = StartupLoader(folders).Load();
        NullProgress progress;
        league = ReadSavedGame(folders.universe / kKey, folders.install, startup.fixed, progress).league;
        return SchoolNameTable(*league, startup.universe.schools, startup.universe.cities);
    }
};

TEST_F(CliSeasonListsTest, ScheduleOfTheUsersSchoolAfterItsFirstWeek) {
    std::unique_ptr<League> league;
    const TeamNames names = SchoolNames(league);
    ASSERT_TRUE(league);
    const int user = league->header[CLeagueHeader::UserSchool];
    const CliRun run = Report("schedule " + std::to_string(user));
    ASSERT_EQ(run.code, 0) << run.err;
    const auto lines = Lines(run.out);
    ASSERT_GT(lines.size(), 10u);
    EXPECT_EQ(lines[0], std::to_string(league->header[CLeagueHeader::Year]) + " " +
                            names.names[static_cast<std::size_t>(user)] + " Schedule");
    // The schedule's second line is three spaces.
    EXPECT_EQ(lines[1], "   ");
    EXPECT_EQ(lines.back(), "$$-Conference Games, ##-League Championship Games, **-Post-Season Games");
    // One printed line per scheduled week; a played week 1 shows its result.
    int scheduled = 0;
    // A week counts as scheduled when its site is below kOpenWeek. lines.end() - heading then
    // covers the heading, one row per scheduled week and three more lines ending with the legend:
    // with 11 scheduled weeks that is 15.
    for (int w = 1; w <= kWeeksPerSeason; ++w)
        scheduled += league->schedule_entry(user, w)[ScheduleEntry::Site] < kOpenWeek;
    const auto heading =
        std::find(lines.begin(), lines.end(),
                  "  Week  Opponent                   Result    Attendance  Weather     Television");
    ASSERT_NE(heading, lines.end());
    EXPECT_EQ(lines.end() - heading, scheduled + 4);
    // The result is only checked when week 1 has been played.
    const ScheduleEntry& first = league->schedule_entry(user, 1);
    if (first.played()) {
        // The result after the opponent and a blank: in this league a name that fills its column
        // moves it along.
        const std::string& line = *(heading + 1);
        // The result letter comes from the score, so 21-14 must appear as " W, 21-" and 14-14 as "
        // T, 14-".
        const std::string result = first[ScheduleEntry::PointsFor] > first[ScheduleEntry::PointsAgainst] ? "W"
                                   : first[ScheduleEntry::PointsFor] == first[ScheduleEntry::PointsAgainst]
                                       ? "T"
                                       : "L";
        EXPECT_NE(line.find(" " + result + ", " + std::to_string(first[ScheduleEntry::PointsFor]) + "-"),
                  std::string::npos)
            << line;
    }
    // The same schedule by the school's name, in any case.
    const CliRun by_name = Report("schedule '" + names.names[static_cast<std::size_t>(user)] + "'");
    // The name is quoted because school names may hold spaces, and asking by name must print
    // exactly what asking by number printed.
    EXPECT_EQ(by_name.out, run.out);
}

TEST_F(CliSeasonListsTest, EliteSchoolsAreNamedInScheduleAndStandings) {
    std::unique_ptr<League> league;
    const TeamNames names = SchoolNames(league);
    // The last school index is used as the elite school, and conference 15 is asked for next.
    const int last = league->num_schools() - 1;
    const std::string& elite = names.names[static_cast<std::size_t>(last)];
    ASSERT_FALSE(elite.empty());
    const CliRun schedule = Report("schedule " + std::to_string(last));
    ASSERT_EQ(schedule.code, 0) << schedule.err;
    EXPECT_NE(schedule.out.find(elite + " Schedule"), std::string::npos) << schedule.out;
    const CliRun standings = Report("standings --conference 15");
    ASSERT_EQ(standings.code, 0) << standings.err;
    const auto lines = Lines(standings.out);
    // Two title lines and the column heading (lines[2]) come first, then one row per elite school.
    ASSERT_EQ(lines.size(), 3u + kEliteSchools);
    EXPECT_EQ(lines[2], "  School                 W  L  T  Pct   PF  PA  W  L  T  Pct   PF  PA  Streak");
    EXPECT_NE(standings.out.find(elite), std::string::npos) << standings.out;
}

// Plain standings show the current year, and naming that year prints the same output. The year
// before is refused with code 2 and a message about the seasons kept. Conference 16 and --season
// with no value are usage errors.
TEST_F(CliSeasonListsTest, StandingsOfTheUsersConferenceAndTheSeasonsKept) {
    std::unique_ptr<League> league;
    SchoolNames(league);
    const int year = league->header[CLeagueHeader::Year];
    const CliRun run = Report("standings");
    ASSERT_EQ(run.code, 0) << run.err;
    const auto lines = Lines(run.out);
    ASSERT_GE(lines.size(), 4u);
    EXPECT_EQ(lines[0].rfind(std::to_string(year) + " Season Standings, ", 0), 0u) << lines[0];
    EXPECT_NE(run.out.find("**"), std::string::npos);  // the user's school is marked
    EXPECT_EQ(Report("standings --season " + std::to_string(year)).out, run.out);
    const CliRun earlier = Report("standings --season " + std::to_string(year - 1));
    EXPECT_EQ(earlier.code, 2);
    EXPECT_NE(earlier.err.find("keeps the seasons"), std::string::npos) << earlier.err;
    EXPECT_EQ(Report("standings --conference 16").code, 2);
    EXPECT_EQ(Report("standings --season").code, 2);
}

TEST_F(CliSeasonListsTest, PowerRatingsInEachModeInTheirDefaultOrder) {
    std::unique_ptr<League> league;
    SchoolNames(league);
    const std::size_t schools = static_cast<std::size_t>(league->num_schools());
    struct Case {
        const char* option;
        const char* title;
        std::size_t legend_lines;
    };
    for (const Case& c :
         {Case{"", "Overall Rankings", 3}, Case{" --mode overall", "Overall Rankings", 3},
          Case{" --mode computer", "Computer Ratings", 3}, Case{" --mode polls", "Voter Polls", 2}}) {
        const CliRun run = Report(std::string("power") + c.option);
        ASSERT_EQ(run.code, 0) << run.err;
        const auto lines = Lines(run.out);
        // Three heading lines, one row per school, one line after the rows and the legend, which
        // has three lines except in polls mode.
        ASSERT_EQ(lines.size(), 3 + schools + 1 + c.legend_lines) << c.option;
        EXPECT_EQ(lines[0], c.title);
    }
    // Overall: final rank 1 first, read from the last column.
    const auto overall = Lines(Report("power").out);
    // The offset is 24 + 8 + 6 * 6 = 68: past the 24-wide school column, one 8-wide column and six
    // 6-wide columns. stoi skips leading spaces and reads the rank, which must be 1 on the first
    // row.
    EXPECT_EQ(std::stoi(overall[3].substr(24 + 8 + 6 * 6)), 1);
    EXPECT_EQ(Report("power --mode best").code, 2);
}

// An unknown name, index 125 and a missing argument all end with code 2, and the unknown name is
// quoted in the message.
TEST_F(CliSeasonListsTest, UnknownSchoolIsAUsageError) {
    const CliRun run = Report("schedule Nowhere");
    EXPECT_EQ(run.code, 2);
    EXPECT_NE(run.err.find("no school 'Nowhere'"), std::string::npos) << run.err;
    EXPECT_EQ(Report("schedule 125").code, 2);
    EXPECT_EQ(Report("schedule").code, 2);
}

}  // namespace
}  // namespace elm
