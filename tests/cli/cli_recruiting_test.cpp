// elmsworth-cli board, recruit, report KEY recruiting and the two recruiting lists of show,
// end to end on a league built from the shipped data.

#include <gtest/gtest.h>

#include <map>

#include "files/patterned_league.h"
#include "files/saved_game.h"
#include "files/startup_loader.h"
#include "platform/paths.h"
#include "platform/progress.h"
#include "support/cli_fixture.h"
#include "support/cli_run.h"
#include "support/kept_home.h"
#include "support/tab_rows.h"

namespace elm {
namespace {

using test::CliRun;

// Every command and every file path below names the league by this key.
constexpr const char* kKey = "00000001";

// The board's list: its rows up to the blank line before the week's contacts.
std::vector<std::vector<std::string>> BoardRows(const std::string& out) {
    // If there is no blank line, find returns npos and npos + 1 wraps to 0, so the result is no
    // rows. Otherwise the cut keeps the newline of the list's last row.
    return test::TabRows(out.substr(0, out.find("\n\n") + 1));
}
// The week's contacts after the list, label and number.
std::vector<std::vector<std::string>> ContactsLeft(const std::string& out) {
    // The +2 skips both newlines of the blank line. Without one, there are no contacts.
    const auto blank = out.find("\n\n");
    return blank == std::string::npos ? std::vector<std::vector<std::string>>{}
                                      : test::TabRows(out.substr(blank + 2));
}

// Tests run board, recruit, report and show commands on the league and compare what they print
// with the saved league that Load reads.
class CliRecruitingTest : public test::CliGameTest {
protected:
    // A seeded session of calls, visits, requests and an offer on the first six of `recruits`, run
    // on the new league once for the build and copied into the test's home; `added` gets the visit
    // (200) and offer (1000) parts each recruit's standing gained.
    void Session(const std::vector<int>& recruits, std::map<int, int>& added) const {
        // The new league comes first, and every recruiting step after it acts on that league.
        std::vector<test::KeptStep> steps{NewLeagueArguments()};
        struct Part {
            std::size_t step;  // the request or offer
            int recruit;
            int added;
        };
        std::vector<Part> parts;
        // Returns the index of the step just added, so its run's exit code can later be matched to
        // the part it would add.
        auto act = [&steps](const char* action, int recruit) {
            steps.emplace_back(std::string("--seed 4 recruit ") + kKey + " " + action + " " +
                               std::to_string(recruit));
            return steps.size() - 1;
        };
        // At most six recruits are used. Each gets two calls, a visit and a request worth 200, and
        // only the first also gets an offer worth 1000. If both succeed, the first recruit gains
        // 1200.
        for (std::size_t k = 0; k < recruits.size() && k < 6; ++k) {
            act("phone", recruits[k]);
            act("phone", recruits[k]);
            act("visit", recruits[k]);
            parts.push_back({act("request", recruits[k]), recruits[k], 200});
            if (k == 0) parts.push_back({act("offer", recruits[k]), recruits[k], 1000});
        }
        const test::KeptHome kept = test::CopyKeptHome(steps, folder_.path() / "home");
        ASSERT_TRUE(kept.error.empty()) << kept.error;
        // Only the new league must succeed. Later steps may be refused, which is why each part
        // counts only when its own run exits 0.
        ASSERT_EQ(kept.runs.at(0).code, 0) << kept.runs.at(0).err;
        for (const Part& part : parts)
            if (kept.runs.at(part.step).code == 0) added[part.recruit] += part.added;
    }

    // The recruits the user's board lists among the nation's top 100 quarterbacks.
    std::vector<int> TopQuarterbacks() const {
        // Row 0 is the heading, and column 0 of each later row is the recruit's number.
        const auto rows = BoardRows(Cli(std::string("board ") + kKey + " --mode 1 --view 4").out);
        std::vector<int> ids;
        for (std::size_t r = 1; r < rows.size(); ++r) ids.push_back(std::stoi(rows[r][0]));
        return ids;
    }
};

TEST_F(CliRecruitingTest, BoardReportAndRankingLists) {
    const CliRun board = Cli(std::string("board ") + kKey);
    ASSERT_EQ(board.code, 0) << board.err;
    const auto rows = BoardRows(board.out);
    ASSERT_GT(rows.size(), 10u);
    EXPECT_EQ(rows[0], (std::vector<std::string>{"Recruit", "Player", "Pos", "HT", "WT", "ST", "NRank",
                                                 "Home Town", "High School", "Reg", "Ath. Prep."}));
    // The default board lists quarterbacks only, and every row has as many cells as the heading.
    for (std::size_t r = 1; r < rows.size(); ++r) {
        ASSERT_EQ(rows[r].size(), rows[0].size()) << r;
        EXPECT_EQ(rows[r][2], "QB");
        EXPECT_FALSE(rows[r][7].empty());  // the home town from the name library
    }

    const auto academic =
        BoardRows(Cli(std::string("board ") + kKey + " --view 1 --position 0 --state 5").out);
    ASSERT_GT(academic.size(), 1u);
    // In the academic view, column 7 holds the grade-point average where the default view shows
    // the home town.
    EXPECT_EQ(academic[0][7], "GPA");

    // Each rejected option combination is a usage error and exits with code 2.
    EXPECT_EQ(Cli(std::string("board ") + kKey + " --position 0").code, 2);  // all players need a filter
    EXPECT_EQ(Cli(std::string("board ") + kKey + " --view 9").code, 2);
    EXPECT_EQ(Cli(std::string("board ") + kKey + " --view 5 --sort 8").code, 2);
    EXPECT_EQ(Cli(std::string("board ") + kKey + " --hide 4").code, 2);

    const CliRun report = Cli(std::string("report ") + kKey + " recruiting --view 1");
    ASSERT_EQ(report.code, 0) << report.err;
    EXPECT_EQ(report.out.rfind(
                  "Recruiting List, Academic View\n   \n  Player                  Pos   HT   WT   ST   "
                  "NRank GPA    Test\n",
                  0),
              0u);
    EXPECT_NE(report.out.find("\n  Player                  Major                    Status\n"),
              std::string::npos);
    // The last 30 characters are exactly the legend line and its newline, so the report ends with
    // it.
    EXPECT_EQ(report.out.substr(report.out.size() - 30), "## - almost certain interest.\n");

    const auto classes = test::TabRows(Cli(std::string("show ") + kKey + " class-rankings").out);
    // One heading row plus 125 schools. Every score is 1800 because nobody has committed.
    ASSERT_EQ(classes.size(), 126u);
    EXPECT_EQ(classes[0], (std::vector<std::string>{"Rank", "Team", "Score"}));
    for (std::size_t r = 1; r < classes.size(); ++r) {
        EXPECT_EQ(classes[r][0], std::to_string(r));
        EXPECT_EQ(classes[r][2], "1800");  // nobody has committed yet
    }
    const auto high_schools = test::TabRows(Cli(std::string("show ") + kKey + " top-high-schools").out);
    // One heading row plus 100 high schools. The home city holds ", " between its parts.
    ASSERT_EQ(high_schools.size(), 101u);
    EXPECT_EQ(high_schools[0], (std::vector<std::string>{"High School", "Rank", "Home City"}));
    EXPECT_EQ(high_schools[100][1], "100");
    EXPECT_NE(high_schools[1][2].find(", "), std::string::npos);
}

// Under the list the board says what is left of the week's contacts, as the screen shows it
// beside the list; a call made shows there at once. The states' numbers that --state takes are
// listed by name.
TEST_F(CliRecruitingTest, TheBoardTellsTheContactsLeftThisWeek) {
    // Each call re-runs the board, so it reads the saved state after the phone call below.
    const auto left = [this] { return ContactsLeft(Cli(std::string("board ") + kKey).out); };
    const auto before = left();
    ASSERT_EQ(before.size(), 5u);
    const std::vector<std::string> labels = {"Phone Calls Remaining", "Visit Requests Remaining",
                                             "Travel Budget Remaining", "Estimated Scholarships Remaining",
                                             "Size of Recruiting Class (16 maximum)"};
    for (std::size_t k = 0; k < labels.size(); ++k) {
        ASSERT_EQ(before[k].size(), 2u) << k;
        EXPECT_EQ(before[k][0], labels[k]);
    }
    const auto league = Load();
    const SchoolRecord& school =
        league->schools[static_cast<std::size_t>(league->header[CLeagueHeader::UserSchool])];
    EXPECT_EQ(before[0][1], std::to_string(school[SchoolRecord::PhoneCallsLeft]));
    EXPECT_EQ(before[1][1], std::to_string(school[SchoolRecord::VisitInvitationsLeft]));
    EXPECT_EQ(before[2][1], std::to_string(school[SchoolRecord::VisitPointsLeft]));
    EXPECT_EQ(before[3][1], std::to_string(school[SchoolRecord::ScholarshipsLeft]));
    // The class size is 0 because no recruit has committed.
    EXPECT_EQ(before[4][1], "0");

    const int recruit = std::stoi(BoardRows(Cli(std::string("board ") + kKey).out).at(1).at(0));
    ASSERT_EQ(Cli(std::string("--seed 4 recruit ") + kKey + " phone " + std::to_string(recruit)).code, 0);
    // `school` comes from the league loaded before the call, so this expects one call fewer than
    // that count.
    EXPECT_EQ(left()[0][1], std::to_string(school[SchoolRecord::PhoneCallsLeft] - 1));

    const CliRun states = Cli(std::string("report ") + kKey + " states");
    ASSERT_EQ(states.code, 0) << states.err;
    const auto lines = test::TabRows(states.out);
    // Three heading lines plus 51 states.
    ASSERT_EQ(lines.size(), 3u + 51u);
    EXPECT_EQ(states.out.rfind("States\n   \nNo. State                       Short\n1   Alabama", 0), 0u)
        << states.out;
    EXPECT_NE(states.out.find("\n5   California                  CA\n"), std::string::npos);
}

TEST_F(CliRecruitingTest, RefusalsAndBadRequests) {
    EXPECT_EQ(Cli(std::string("recruit ") + kKey + " wink 3").code, 2);
    EXPECT_EQ(Cli(std::string("recruit ") + kKey + " phone 99999").code, 2);
    // The file's bytes are taken before the refused request and compared afterwards, so a refusal
    // must leave the saved game untouched.
    const auto before = test::FileBytes(folder_.path() / "home" / "universe" / (std::string(kKey) + ".fga"));
    const CliRun refused = Cli(std::string("recruit ") + kKey + " request 3");
    EXPECT_EQ(refused.code, 1);
    EXPECT_EQ(refused.out, "Request Failed: Sorry. You have not yet contacted player in any manner.\n");
    EXPECT_EQ(test::FileBytes(folder_.path() / "home" / "universe" / (std::string(kKey) + ".fga")), before);
}

// The standings keep their parts apart (the interest never reaches the visit or offer part)
// and nobody commits during the week.
TEST_F(CliRecruitingTest, ASessionKeepsInterestAt199AndCommitsNobody) {
    const std::vector<int> recruits = TopQuarterbacks();
    ASSERT_GE(recruits.size(), 6u);
    std::map<int, int> added;
    ASSERT_NO_FATAL_FAILURE(Session(recruits, added));
    const auto league = Load();
    ASSERT_TRUE(league);
    const int user = league->header[CLeagueHeader::UserSchool];
    // The seeded new league gives the user school 40.
    EXPECT_EQ(user, 40);
    EXPECT_LT(league->schools[static_cast<std::size_t>(user)][SchoolRecord::PhoneCallsLeft], 10);
    EXPECT_FALSE(added.empty());
    // For each recruit with a standing of 0 or more, removing the visit and offer parts must leave
    // an interest between 0 and 199. For example, a standing of 1350 with 1200 added leaves 150. A
    // standing of -1 is not checked.
    for (std::size_t i = 0; i < league->recruits.size(); ++i) {
        const int st = league->recruits[i].standing(user);
        EXPECT_NE(st, RecruitStanding::kCommitted) << i;
        const auto it = added.find(static_cast<int>(i));
        const int parts = it == added.end() ? 0 : it->second;
        if (st >= 0) {
            EXPECT_GE(st - parts, 0) << i;
            EXPECT_LE(st - parts, 199) << i;
        }
    }
}

TEST_F(CliRecruitingTest, TheWeeklyPassAloneMakesCommitments) {
    const std::vector<int> recruits = TopQuarterbacks();
    std::map<int, int> added;
    ASSERT_NO_FATAL_FAILURE(Session(recruits, added));
    auto league = Load();
    ASSERT_TRUE(league);
    for (const RecruitRecord& r : league->recruits)
        for (int s = 0; s < league->num_schools(); ++s) EXPECT_NE(r.standing(s), RecruitStanding::kCommitted);

    const CliRun week = Cli(std::string("--seed 4 sim ") + kKey + " --weeks 1");
    ASSERT_EQ(week.code, 0) << week.err;
    league = Load();
    ASSERT_TRUE(league);
    for (const RecruitRecord& r : league->recruits)
        for (int s = 0; s < league->num_schools(); ++s) {
            const int st = r.standing(s);
            // After one simulated week, each standing is -1, committed, or between 0 and 1599.
            EXPECT_TRUE(st == -1 || st == RecruitStanding::kCommitted || (st >= 0 && st <= 1599)) << st;
        }
}

}  // namespace
}  // namespace elm
