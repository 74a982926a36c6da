// A run of seasons that stops on an error nobody foresaw (a fault planted in the weekly update)
// keeps the steps before it, saved as they stood, and says in which step it stopped.

#include <gtest/gtest.h>

#include <cstdlib>
#include <map>
#include <string>
#include <vector>

#include "support/cli_fixture.h"
#include "support/kept_home.h"

namespace elm {
namespace {

namespace fs = std::filesystem;

constexpr const char* kNewLeague = "--seed 5 new --first A --last B";
constexpr const char* kOneSeason = "--seed 5 sim 00000001 --seasons 1 --no-logs";
constexpr const char* kTwoSeasons = "--seed 5 sim 00000001 --seasons 2 --no-logs";
// The error, and on the next line the step it stopped in.
constexpr const char* kUnexpected =
    "Elmsworth: The program stopped on an unexpected error: planted fault in weekly-update\n";

// Plants a fault (the weekly update's unless named) for the elmsworth-cli runs started while it
// lives.
class PlantedFault {
public:
    explicit PlantedFault(int pass, const std::string& place = "weekly-update") {
        setenv("ELMSWORTH_TEST_FAULT", (place + "@" + std::to_string(pass)).c_str(), 1);
    }
    ~PlantedFault() { unsetenv("ELMSWORTH_TEST_FAULT"); }
    PlantedFault(const PlantedFault&) = delete;
    PlantedFault& operator=(const PlantedFault&) = delete;
};

class CliSimFaultTest : public test::CliTest {
protected:
    // Every file of a home's universe folder by name, with its bytes.
    std::map<std::string, std::vector<uint8_t>> Files(const std::string& home) const {
        std::map<std::string, std::vector<uint8_t>> files;
        for (const auto& entry : fs::directory_iterator(Universe(home)))
            files[entry.path().filename().string()] = test::FileBytes(entry.path());
        return files;
    }
    void CopyHome(const std::vector<test::KeptStep>& steps, const std::string& home) const {
        const test::KeptHome kept = test::CopyKeptHome(steps, Home(home));
        ASSERT_TRUE(kept.error.empty()) << kept.error;
        for (const test::CliRun& run : kept.runs) ASSERT_EQ(run.code, 0) << home << ": " << run.err;
    }
    // The weekly updates of the new league's first season: one at the end of each of its weeks.
    static constexpr int kSeasonPasses = 20;
};

TEST_F(CliSimFaultTest, AFaultInTheSecondSeasonKeepsTheFirstSavedAsItStood) {
    ASSERT_NO_FATAL_FAILURE(CopyHome({kNewLeague}, "failed"));
    ASSERT_NO_FATAL_FAILURE(CopyHome({kNewLeague, kOneSeason}, "clean"));

    test::CliRun failed;
    {
        const PlantedFault fault(kSeasonPasses + 5);
        failed = Cli("failed", kTwoSeasons);
    }
    EXPECT_EQ(failed.code, 1);
    EXPECT_NE(failed.err.find(
                  std::string(kUnexpected) +
                  "Simulate Games: the run stopped in Week 5 of the 2005 season; the league is saved as "
                  "it stood before the weeks of the 2005 season\n"),
              std::string::npos)
        << failed.err;
    // The first season's lines were printed as it ran: its weeks, then its year's steps.
    EXPECT_NE(failed.out.find("2005\tseason-begins\tPre-Season Processing"), std::string::npos) << failed.out;

    // Saved as a clean run that stops at the same step saves it: the game, its record book, the
    // settings and the saved-game list, byte for byte, and nothing more.
    EXPECT_EQ(Files("failed"), Files("clean"));
}

// The year's last step runs the ten scheduling stages and then the pre-season processing: a fault
// in a stage names that stage as the scheduling screen titles it, and the step is put back to the
// stage it began at.
TEST_F(CliSimFaultTest, AFaultInASchedulingStageNamesTheStage) {
    ASSERT_NO_FATAL_FAILURE(CopyHome({kNewLeague}, "home"));
    test::CliRun failed;
    {
        const PlantedFault fault(3, "scheduling-stage");
        failed = Cli("home", kOneSeason);
    }
    EXPECT_EQ(failed.code, 1);
    EXPECT_NE(failed.err.find("Elmsworth: The program stopped on an unexpected error: planted fault in "
                              "scheduling-stage\n"
                              "Simulate Games: the run stopped in Scheduling for 2005 season, stage 3; the "
                              "league is saved as it stood before Scheduling for 2005 season, stage 1\n"),
              std::string::npos)
        << failed.err;
    EXPECT_NE(failed.out.find("2005\tscheduling\tBegin Scheduling"), std::string::npos) << failed.out;
}

TEST_F(CliSimFaultTest, AFaultTouchesNoSavedGameWithoutASaveOrBeforeTheFirstStepEnds) {
    struct Case {
        const char* name;
        int pass;
        const char* arguments;
        const char* step_text;
    };
    const Case cases[] = {
        {"second season, --no-save", kSeasonPasses + 5,
         "--seed 5 sim 00000001 --seasons 2 --no-logs --no-save",
         "Simulate Games: the run stopped in Week 5 of the 2005 season; the saved game is left as it was "
         "(--no-save)\n"},
        {"first week", 1, kTwoSeasons,
         "Simulate Games: the run stopped in Week 1 of the 2004 season; nothing was saved\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_NO_FATAL_FAILURE(CopyHome({kNewLeague}, "home"));
        const auto before = Files("home");
        test::CliRun failed;
        {
            const PlantedFault fault(c.pass);
            failed = Cli("home", c.arguments);
        }
        EXPECT_EQ(failed.code, 1);
        EXPECT_NE(failed.err.find(std::string(kUnexpected) + c.step_text), std::string::npos) << failed.err;
        const auto after = Files("home");
        for (const char* name : {"00000001.fga", "00000001.frc", "zebrun.fff"}) {
            ASSERT_EQ(after.count(name), 1u) << name;
            EXPECT_EQ(after.at(name), before.at(name)) << name;
        }
        fs::remove_all(Home("home"));
    }
}

}  // namespace
}  // namespace elm
