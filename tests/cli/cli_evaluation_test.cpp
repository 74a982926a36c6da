// elmsworth-cli show KEY evaluation over a fixture league saved at the end of its season, and
// over a new league of the shipped data at the end of its first season.

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "engine/league_engine.h"
#include "files/patterned_league.h"
#include "files/saved_game.h"
#include "files/saved_game_list.h"
#include "files/startup_loader.h"
#include "platform/progress.h"
#include "platform/prompt.h"
#include "season/season_evaluation.h"
#include "season/season_rankings.h"
#include "season/year_end_world.h"
#include "support/cli_fixture.h"
#include "support/cli_run.h"
#include "support/cli_suite.h"
#include "support/fixture_league.h"
#include "support/tab_rows.h"

namespace elm {
namespace {

namespace fs = std::filesystem;

class CliEvaluationTest : public test::CliTest {
protected:
    CliEvaluationTest() {
        const StartupResult startup = InstallFor("home", league_);
        league_.fixed = startup.fixed;
        test::FinishFixtureSeason(league_);
        SaveListed("home", league_, "00000001", "fixture");
    }
    fs::path Universe() const { return CliTest::Universe("home"); }
    test::CliRun Cli(const std::string& arguments) const {
        return CliTest::Cli("home", "--data " + Install().string() + " --seed 9 show " + arguments);
    }
    // The game as the program reads it back.
    League Loaded() const {
        NullProgress progress;
        auto loaded = ReadSavedGame(Universe() / "00000001", Install(), league_.fixed, progress);
        EXPECT_TRUE(loaded.ok()) << loaded.message;
        return *loaded.league;
    }

    League league_ = test::BuildFixtureLeague(test::FixtureOptions{.recruits = 30});
};

TEST_F(CliEvaluationTest, PrintsTheEvaluationOfACopyAndLeavesTheGameAsItWas) {
    const std::vector<uint8_t> before = test::FileBytes(Universe() / "00000001");
    const test::CliRun run = Cli("00000001 evaluation");
    ASSERT_EQ(run.code, 0) << run.err;
    EXPECT_EQ(test::FileBytes(Universe() / "00000001"), before);

    // The same steps with the same generator give the same text.
    League league = Loaded();
    LcgRandom rng(9);
    ScriptedPrompt prompt;
    CLeagueEngine engine(league, rng);
    const SeasonEvaluation evaluation = EvaluateFinishedSeason(league, engine);
    EXPECT_EQ(run.out, SeasonEvaluationText(league, evaluation));

    const auto rows = test::TabRows(run.out);
    ASSERT_EQ(rows.size(), 1u + static_cast<std::size_t>(league_.num_schools()));
    EXPECT_EQ(rows[0].front(), "school");
    EXPECT_EQ(rows[0].back(), "coach of the year");
    EXPECT_EQ(rows[0].size(), rows[1].size());
    EXPECT_EQ(Cli("00000001 evaluation").out, run.out);
}

TEST_F(CliEvaluationTest, ExtraArgumentsAreAUsageError) {
    const test::CliRun run = Cli("00000001 evaluation 3");
    EXPECT_EQ(run.code, 2);
    EXPECT_NE(run.err.find("usage:"), std::string::npos);
}

// A new league played through its first season from a fixed seed.
class CliFirstEvaluationTest : public test::CliSuite {
protected:
    static void SetUpTestSuite() {
        Play({"--seed 11 new --first Pat --last Doe", "--seed 11 sim 00000001 --to end-season --no-logs"});
    }
    // The rows of `show KEY table` as maps from column heading to cell.
    static std::vector<std::map<std::string, int>> Shown(const std::string& table) {
        const test::CliRun run = Cli(std::string("show ") + kKey + " " + table);
        EXPECT_EQ(run.code, 0) << run.err;
        const auto rows = test::TabRows(run.out);
        std::vector<std::map<std::string, int>> out;
        for (std::size_t r = 1; r < rows.size(); ++r) {
            if (rows[r].size() != rows[0].size()) continue;
            std::map<std::string, int>& row = out.emplace_back();
            for (std::size_t c = 0; c < rows[0].size(); ++c) row[rows[0][c]] = std::stoi(rows[r][c]);
        }
        return out;
    }
};

// No season lies behind the league's first: its evaluation places last season's television by
// the schools' prestige and last season's donations by their money scale (int 9 of the school
// record), as the places the year before the league kept revenue history.
TEST_F(CliFirstEvaluationTest, LastSeasonsPlacesFollowPrestigeAndTheMoneyScale) {
    const auto schools = Shown("schools");
    const auto evaluation = Shown("evaluation");
    ASSERT_EQ(evaluation.size(), schools.size());
    ASSERT_GT(schools.size(), 100u);
    std::vector<int> prestige, money, last_tv, last_donations, prestige_places;
    for (std::size_t s = 0; s < schools.size(); ++s) {
        prestige.push_back(schools[s].at("Prestige"));
        money.push_back(schools[s].at("int 9"));
        last_tv.push_back(evaluation[s].at("last tv place"));
        last_donations.push_back(evaluation[s].at("last donations place"));
        prestige_places.push_back(evaluation[s].at("prestige place"));
    }
    EXPECT_EQ(last_tv, PlaceByValue(prestige));
    EXPECT_EQ(last_tv, prestige_places);
    EXPECT_EQ(last_donations, PlaceByValue(money));
}

}  // namespace
}  // namespace elm
