// elmsworth-cli's player and roster views and the Manage Player and Induce Transfer commands,
// end to end on a league built from the shipped data.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <sstream>
#include <utility>
#include <vector>

#include "engine/league_engine.h"
#include "files/patterned_league.h"
#include "files/saved_game.h"
#include "files/startup_loader.h"
#include "platform/paths.h"
#include "platform/progress.h"
#include "support/cli_fixture.h"
#include "support/cli_run.h"

namespace elm {
namespace {

using test::CliRun;
using PR = PlayerRecord;

// Key of the saved game every command below names; it is spliced into each command line ahead of
// the view or action, and Load and Save act on the same game.
constexpr const char* kKey = "00000001";

// Adds one text helper to the game fixture so report lengths can be checked against roster and
// school counts.
class CliRosterTest : public test::CliGameTest {
protected:
    // Counts newline characters, so a last line without a trailing '\n' is not counted: "a\nb\n"
    // gives 2 and "a\nb" gives 1.
    static std::size_t Lines(const std::string& text) {
        return static_cast<std::size_t>(std::count(text.begin(), text.end(), '\n'));
    }
};

TEST_F(CliRosterTest, ShowPlayerPrintsBannerBiographyAndStatistics) {
    const auto league = Load();
    ASSERT_TRUE(league);
    const int user = league->header[CLeagueHeader::UserSchool];
    // RosterOf yields indices into players, so the first of the user's players is read straight
    // from that vector.
    const PlayerRecord& p = league->players[static_cast<std::size_t>(league->RosterOf(user).front())];
    const CliRun run = Cli("show " + std::string(kKey) + " player " + std::to_string(p[PR::Id]));
    ASSERT_EQ(run.code, 0) << run.err;
    // rfind with position 0 only matches at the very start, so the banner must open with the
    // uniform number followed by two spaces.
    EXPECT_EQ(run.out.rfind(std::to_string(p[PR::Uniform]) + "  ", 0), 0u) << run.out;
    // The height is printed as Height / 100 followed by a dash; a Height of 602 must appear as a
    // line starting "Height\t6-".
    EXPECT_NE(run.out.find("\nHeight\t" + std::to_string(p[PR::Height] / 100) + "-"), std::string::npos);
    EXPECT_NE(run.out.find("\nYear\tTeam\tGP\tGS\t"), std::string::npos);
    // Player id 0 matches no player and is a usage error, exit code 2, not a refusal.
    EXPECT_EQ(Cli("show " + std::string(kKey) + " player 0").code, 2);
}

// Each printed roster line starts with the id the player commands take: every player of the
// school once, on the line that carries his own uniform number.
TEST_F(CliRosterTest, RosterReportGivesEachPlayersId) {
    const auto league = Load();
    ASSERT_TRUE(league);
    const int user = league->header[CLeagueHeader::UserSchool];
    const CliRun run = Cli("report " + std::string(kKey) + " roster " + std::to_string(user));
    ASSERT_EQ(run.code, 0) << run.err;
    std::istringstream in(run.out);
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    // Needs the heading at index 2 plus at least one player row after it.
    ASSERT_GT(lines.size(), 3u);
    const std::string& heading = lines[2];
    ASSERT_EQ(heading.rfind("  Id    ", 0), 0u) << heading;
    // The column of '#' itself, one past the space that find locates; if " # " starts at column
    // 20, each row's uniform is read from column 21.
    const std::size_t uniform_at = heading.find(" # ") + 1;
    std::vector<int> listed;
    // Rows end at the first line too short to reach the uniform column or at the three-space line
    // that closes the list.
    for (std::size_t i = 3; i < lines.size() && lines[i].size() > uniform_at && lines[i] != "   "; ++i) {
        // atoi reads the leading id and stops at the first non-digit, so the rest of the row is
        // ignored.
        const int id = std::atoi(lines[i].c_str());
        const int index = league->PlayerIndexById(id);
        ASSERT_GE(index, 0) << lines[i];
        const PlayerRecord& p = league->players[static_cast<std::size_t>(index)];
        EXPECT_EQ(p[PR::School], user) << lines[i];
        EXPECT_EQ(std::atoi(lines[i].c_str() + uniform_at), p[PR::Uniform]) << lines[i];
        listed.push_back(index);
    }
    std::vector<int> roster = league->RosterOf(user);
    // Both lists are sorted so the order of printing does not matter; the equality still catches a
    // player left out or printed twice.
    std::sort(roster.begin(), roster.end());
    std::sort(listed.begin(), listed.end());
    EXPECT_EQ(listed, roster);
}

TEST_F(CliRosterTest, RosterAndRosterStrengthReports) {
    const auto league = Load();
    const int user = league->header[CLeagueHeader::UserSchool];
    const CliRun run =
        Cli("report " + std::string(kKey) + " roster " + std::to_string(user) + " --view 4 --sort 9");
    ASSERT_EQ(run.code, 0) << run.err;
    EXPECT_NE(run.out.find(" Roster, Time Management\n"), std::string::npos);
    EXPECT_NE(run.out.find("Pos  Elig  Prc   Std   Wei   Ply   Rlx   Attention\n"), std::string::npos);
    // One line per roster player plus nine fixed lines of title, headings and the lines around
    // them.
    EXPECT_EQ(Lines(run.out), league->RosterOf(user).size() + 9);

    const CliRun strength = Cli("report " + std::string(kKey) + " roster-strength --position 5 --sort 0");
    ASSERT_EQ(strength.code, 0) << strength.err;
    EXPECT_EQ(strength.out.rfind("Roster Strength, Wide Receivers\n", 0), 0u);
    // One line per school plus three fixed lines.
    EXPECT_EQ(Lines(strength.out), static_cast<std::size_t>(league->num_schools()) + 3);
    // An unknown school and an unknown view are both usage errors, exit 2.
    EXPECT_EQ(Cli("report " + std::string(kKey) + " roster 999").code, 2);
    EXPECT_EQ(Cli("report " + std::string(kKey) + " roster 0 --view 6").code, 2);
}

TEST_F(CliRosterTest, ManagePlayerChangesAndSaves) {
    auto league = Load();
    const int user = league->header[CLeagueHeader::UserSchool];
    const int index = league->RosterOf(user).front();
    const int id = league->players[static_cast<std::size_t>(index)][PR::Id];
    const std::string base = "manage-player " + std::string(kKey) + " " + std::to_string(id) + " ";

    // Five shares of 20 that add up to 100.
    const CliRun time = Cli(base + "time 20 20 20 20 20");
    ASSERT_EQ(time.code, 0) << time.err;
    // The screen's question and the command's answer on one line.
    const std::size_t asked = time.out.find("Confirm Practice Time Change: ");
    ASSERT_NE(asked, std::string::npos) << time.out;
    // The 16 characters ending at the newline after the question must be " (answered Yes)\n"; the
    // substring starts 15 characters before that newline.
    EXPECT_EQ(time.out.substr(time.out.find('\n', asked) - 15, 16), " (answered Yes)\n") << time.out;
    // Reloaded so the checks read what the command saved, not the copy in memory.
    league = Load();
    // The first share is the school's practice share, kept in its team plan.
    EXPECT_EQ(league->team_plans[static_cast<std::size_t>(user)][TeamPlanRecord::PracticeShare], 20);
    for (const int32_t i : league->RosterOf(user)) {
        const PlayerRecord& p = league->players[static_cast<std::size_t>(i)];
        // The other four shares, 80 in all, are checked on every player of the roster.
        EXPECT_EQ(
            p[PR::StudyShare] + p[PR::TrainingShare] + p[PR::FootballStudyShare] + p[PR::RelaxationShare],
            80);
    }
    // Shares adding up to 101 are rejected as a usage error.
    EXPECT_EQ(Cli(base + "time 20 20 20 20 21").code, 2);

    const CliRun release = Cli(base + "release");
    ASSERT_EQ(release.code, 0) << release.err;
    EXPECT_NE(release.out.find("Confirm Release: "), std::string::npos);
    league = Load();
    EXPECT_EQ(league->players[static_cast<std::size_t>(index)][PR::School], kNoSchool);
    // Exit 1, a refusal, differs from exit 2, a usage error.
    EXPECT_EQ(Cli(base + "release").code, 1);  // no longer the user's player
}

// The actions the screen takes at once, each saved: a free number, a scholarship, a time block
// and the red-shirt marker.
TEST_F(CliRosterTest, ManagePlayerActionsAreSaved) {
    auto league = Load();
    const int user = league->header[CLeagueHeader::UserSchool];
    const int index = league->RosterOf(user).front();
    PlayerRecord& p = league->players[static_cast<std::size_t>(index)];
    // Each field is set so that every action below can succeed. A budget of 2 means one time block
    // leaves exactly 1.
    p[PR::Scholarship] = 0;
    p[PR::RedshirtUsed] = 0;
    p[PR::Status] = Active;
    const int tutoring = p[PR::Tutoring];
    league->schools[static_cast<std::size_t>(user)][SchoolRecord::TutoringBudget] = 2;
    // Marks each number worn on the roster, modulo 100, and takes the first free one from 1 up; if
    // 1 and 2 are worn, 3 is chosen.
    std::array<bool, 100> worn{};
    for (const int32_t i : league->RosterOf(user))
        worn[static_cast<std::size_t>(league->players[static_cast<std::size_t>(i)][PR::Uniform] % 100)] =
            true;
    const int free_number = static_cast<int>(std::find(worn.begin() + 1, worn.end(), false) - worn.begin());
    ASSERT_LT(free_number, 100);
    // Saved so the CLI runs see these conditions.
    Save(*league);
    const std::string base = "manage-player " + std::string(kKey) + " " + std::to_string(p[PR::Id]) + " ";
    // Each action is its own run, in this order, and each one saves before the next starts.
    for (const std::string& action : {"number " + std::to_string(free_number), std::string("scholarship"),
                                      std::string("time-block"), std::string("redshirt")}) {
        const CliRun run = Cli(base + action);
        EXPECT_EQ(run.code, 0) << action << ": " << run.err;
    }
    league = Load();
    const PlayerRecord& after = league->players[static_cast<std::size_t>(index)];
    EXPECT_EQ(after[PR::Uniform], free_number);
    EXPECT_EQ(after[PR::Scholarship], 1);
    EXPECT_EQ(after[PR::Tutoring], tutoring + 1);
    EXPECT_EQ(league->schools[static_cast<std::size_t>(user)][SchoolRecord::TutoringBudget], 1);
    EXPECT_EQ(after[PR::Status], Redshirted);
}

// A refused Manage Player action says why and leaves the saved game as it was.
TEST_F(CliRosterTest, ManagePlayerRefusalsNameTheReason) {
    auto league = Load();
    const int user = league->header[CLeagueHeader::UserSchool];
    const auto roster = league->RosterOf(user);
    PlayerRecord& p = league->players[static_cast<std::size_t>(roster[0])];
    const PlayerRecord& mate = league->players[static_cast<std::size_t>(roster[1])];
    // Each field is set so that one action is refused. EndSeason closes both the time block and
    // the time split.
    p[PR::Scholarship] = 1;
    p[PR::RedshirtUsed] = 1;
    league->header[CLeagueHeader::Stage] = EndSeason;
    Save(*league);
    // The game file's bytes before any refused run, so that a write by any refusal shows up at the
    // end.
    const std::vector<uint8_t> before = test::FileBytes(Folders().universe / (std::string(kKey) + ".fga"));
    const std::string base = "manage-player " + std::string(kKey) + " " + std::to_string(p[PR::Id]) + " ";
    const std::string worn = std::to_string(mate[PR::Uniform]);
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"number " + worn,
         "number " + worn + " is in use: player " + std::to_string(mate[PR::Id]) + " wears it"},
        {"scholarship", "he already has a scholarship"},
        {"redshirt", "he has already used his red-shirt year"},
        {"time-block", "time blocks are given only until the season's end"},
        {"time 20 20 20 20 20", "the week's time is split only before the season (stage 0, season begins)"},
    };
    for (const auto& [action, reason] : cases) {
        const CliRun run = Cli(base + action);
        EXPECT_EQ(run.code, 1) << action;
        EXPECT_NE(
            run.err.find("Manage Player refuses '" + action.substr(0, action.find(' ')) + "': " + reason),
            std::string::npos)
            << action << ": " << run.err;
    }
    EXPECT_EQ(test::FileBytes(Folders().universe / (std::string(kKey) + ".fga")), before);

    // In the season itself a time block is refused only for want of blocks.
    league->header[CLeagueHeader::Stage] = RegularSeason;
    league->schools[static_cast<std::size_t>(user)][SchoolRecord::TutoringBudget] = 0;
    Save(*league);
    const CliRun in_season = Cli(base + "time-block");
    EXPECT_EQ(in_season.code, 1);
    EXPECT_NE(in_season.err.find("Manage Player refuses 'time-block': the school has no time blocks left"),
              std::string::npos)
        << in_season.err;
}

TEST_F(CliRosterTest, InduceTransferOnlyDuringStaffHiring) {
    auto league = Load();
    const int user = league->header[CLeagueHeader::UserSchool];
    // The next school along, wrapping to school 0 after the last, so the player is never the
    // user's.
    const int other = (user + 1) % league->num_schools();
    const int index = league->RosterOf(other).front();
    const std::string id = std::to_string(league->players[static_cast<std::size_t>(index)][PR::Id]);
    // Outside staff hiring it is refused, whether No is given or taken; an answer that is
    // neither --yes nor --no is a usage error.
    const std::pair<const char*, int> answers[] = {{"", 1}, {" --no", 1}, {" --maybe", 2}};
    for (const auto& [answer, code] : answers)
        EXPECT_EQ(Cli("induce-transfer " + std::string(kKey) + " " + id + answer).code, code) << answer;

    league->header[CLeagueHeader::Stage] = StaffHiring;
    // One year of eligibility left makes the transfer fail on eligibility. The command still exits
    // 0 and prints the decline.
    league->players[static_cast<std::size_t>(index)][PR::EligibilityLeft] = 1;
    Save(*league);
    const CliRun run = Cli("induce-transfer " + std::string(kKey) + " " + id + " --yes");
    ASSERT_EQ(run.code, 0) << run.err;
    EXPECT_NE(run.out.find("Transfer Declined: This player does not have enough eligibility"),
              std::string::npos)
        << run.out;
}

}  // namespace
}  // namespace elm
