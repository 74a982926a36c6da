// elmsworth-cli vegas: a visit played by the advice, reported by the letter with its winnings.

#include <gtest/gtest.h>

#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>

#include "files/patterned_league.h"
#include "support/cli_run.h"
#include "support/kept_home.h"
#include "support/tab_rows.h"

namespace elm {
namespace {

class CliVegasTest : public ::testing::Test {
protected:
    test::CliRun Cli(const std::string& arguments, const std::string& home = "home") const {
        return test::RunCli("--home " + (folder_.path() / home).string() + " " + arguments,
                            folder_.path() / "stderr.txt");
    }
    // A copy in `home` of the new league made once for the build.
    void NewLeague(const std::string& home = "home") {
        const test::KeptHome made =
            test::CopyKeptHome({"--seed 3 new --first A --last B"}, folder_.path() / home);
        ASSERT_TRUE(made.error.empty()) << made.error;
        ASSERT_EQ(made.runs.at(0).code, 0) << made.runs.at(0).err;
    }
    test::TempFolder folder_;
};

TEST_F(CliVegasTest, AVisitPostsItsNetWinningsAndIsRepeatable) {
    ASSERT_NO_FATAL_FAILURE(NewLeague());
    const auto visit = Cli("--seed 8 vegas 00000001 --rounds 40 --bet 30 --decks 4 --count");
    ASSERT_EQ(visit.code, 0) << visit.err;
    const auto rows = test::TabRows(visit.out);
    ASSERT_GE(rows.size(), 42u);
    EXPECT_EQ(rows[0][0], "round");
    EXPECT_EQ(rows[40][0], "40");
    EXPECT_NE(visit.out.find("You've won "), std::string::npos);
    const std::string winnings = rows[40][5];

    int letters = 0;
    for (const auto& row : test::TabRows(Cli("show 00000001 mail").out))
        if (row.size() > 4 && row[1] == "30") {
            ++letters;
            EXPECT_EQ(row[4], winnings);
        }
    EXPECT_EQ(letters, 1);

    // The same seed deals the same night.
    ASSERT_NO_FATAL_FAILURE(NewLeague("again"));
    EXPECT_EQ(Cli("--seed 8 vegas 00000001 --rounds 40 --bet 30 --decks 4 --count", "again").out, visit.out);
}

// Insurance is bought from a count of three per half deck. These nights deal the dealer an ace
// up at a count of exactly three: one round higher than needed would turn it down.
TEST_F(CliVegasTest, WithTheCountAtThreeTheVisitBuysInsurance) {
    ASSERT_NO_FATAL_FAILURE(NewLeague());
    const std::pair<int, std::size_t> nights[] = {{19, 14}, {26, 10}};
    for (const auto& [seed, round] : nights) {
        const auto visit = Cli("--seed " + std::to_string(seed) + " vegas 00000001 --rounds " +
                               std::to_string(round) + " --bet 30 --count");
        ASSERT_EQ(visit.code, 0) << visit.err;
        const auto rows = test::TabRows(visit.out);
        ASSERT_GT(rows.size(), round) << seed;
        EXPECT_EQ(rows[round][2].rfind("A", 0), 0u) << seed << ": " << rows[round][2];
        EXPECT_EQ(rows[round][3].rfind("insure,", 0), 0u) << seed << ": " << rows[round][3];
    }
}

// Each card is printed as its rank and suit letter: over forty rounds of one deck every rank
// turns up in more than one suit, and every card seen is a rank and one of C, D, H and S.
TEST_F(CliVegasTest, CardsArePrintedWithTheirSuits) {
    ASSERT_NO_FATAL_FAILURE(NewLeague());
    const auto visit = Cli("--seed 8 vegas 00000001 --rounds 40 --bet 30");
    ASSERT_EQ(visit.code, 0) << visit.err;
    const std::regex card("^(A|[2-9]|10|J|Q|K)([CDHS])$");
    std::map<std::string, std::set<std::string>> suits;  // by rank
    int cards = 0;
    for (const auto& row : test::TabRows(visit.out))
        for (std::size_t c = 1; c < row.size(); ++c) {
            std::istringstream words(row[c]);
            for (std::string word; words >> word;) {
                word.erase(word.find_last_not_of(",") + 1);
                std::smatch m;
                if (!std::regex_match(word, m, card)) continue;
                ++cards;
                suits[m[1]].insert(m[2]);
            }
        }
    EXPECT_GE(cards, 160);
    EXPECT_EQ(suits.size(), 13u);
    for (const auto& [rank, seen] : suits) EXPECT_GE(seen.size(), 2u) << rank;
}

TEST_F(CliVegasTest, OptionsOutsideTheTableAreUsageErrors) {
    ASSERT_NO_FATAL_FAILURE(NewLeague());
    for (const char* args : {"vegas 00000001 --bet 25", "vegas 00000001 --bet 60", "vegas 00000001 --decks 2",
                             "vegas 00000001 --rounds 0", "vegas 00000001 --bogus", "vegas 123"})
        EXPECT_EQ(Cli(args).code, 2) << args;
}

}  // namespace
}  // namespace elm
