// elmsworth-cli show KEY evaluation over a fixture league saved at the end of its season.

#include <gtest/gtest.h>

#include "engine/league_engine.h"
#include "files/patterned_league.h"
#include "files/saved_game.h"
#include "files/saved_game_list.h"
#include "files/startup_loader.h"
#include "platform/progress.h"
#include "platform/prompt.h"
#include "season/season_evaluation.h"
#include "season/year_end_world.h"
#include "support/cli_fixture.h"
#include "support/cli_run.h"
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

}  // namespace
}  // namespace elm
