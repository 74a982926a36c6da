// elmsworth-cli between a year end and the next season's first week: what the views and the
// weeks say while the calendar already shows the coming season.

#include <string>

#include "support/cli_suite.h"

namespace elm {
namespace {

class CliAfterYearEndTest : public test::CliSuite {
protected:
    static void SetUpTestSuite() {
        Play({"--seed 5 new --first Pat --last Doe", "--seed 5 sim 00000001 --to staff-hiring --no-logs"});
    }
};

TEST_F(CliAfterYearEndTest, GradesAreCaptionedWithTheGradedSeason) {
    const test::CliRun run = Cli("show 00000001 grades");
    ASSERT_EQ(run.code, 0) << run.err;
    EXPECT_EQ(run.out.substr(0, run.out.find('\n')), "2004 Grades from Professor Vurorur");
}

TEST_F(CliAfterYearEndTest, WeeksBeforeTheNextSeasonNameTheStageAndTheWayOn) {
    for (const char* stage : {"staff-hiring", "scheduling"}) {
        if (std::string(stage) == "scheduling") {
            ASSERT_EQ(Cli("sim 00000001 --to scheduling --no-logs").code, 0);
        }
        const test::CliRun run = Cli("sim 00000001 --weeks 1 --no-logs");
        EXPECT_EQ(run.code, 1) << stage;
        EXPECT_TRUE(run.out.empty()) << run.out;
        EXPECT_EQ(run.err, std::string("Simulate Games: the league is at the ") + stage +
                               " stage, before the 2005 season's first week; 'sim 00000001 --to next-season' "
                               "moves it on to that week\n");
    }
}

}  // namespace
}  // namespace elm
