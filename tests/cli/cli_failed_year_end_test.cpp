// A year end that stops on a missing shipped file writes nothing: run again once the file is
// back, it leaves the same settings and saved game as a year end that never failed.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "files/settings_file.h"
#include "support/cli_fixture.h"
#include "support/kept_home.h"

namespace elm {
namespace {

namespace fs = std::filesystem;

class CliFailedYearEndTest : public test::CliTest {
protected:
    // Every run reads the shipped files from the test's own install folder.
    test::CliRun Run(const std::string& home, const std::string& arguments) const {
        return Cli(home, "--data " + Install().string() + " " + arguments);
    }
    std::vector<uint8_t> Bytes(const std::string& home, const std::string& name) const {
        return test::FileBytes(Universe(home) / name);
    }
};

TEST_F(CliFailedYearEndTest, AMissingScheduleTemplateStopsTheYearEndBeforeItWritesAnything) {
    fs::create_directories(Install());
    test::CopyShippedFiles(Install());
    // Both homes begin from the same played season, kept for the build (played from the shipped
    // files the install folder holds copies of).
    for (const std::string home : {"failed", "straight"}) {
        const test::KeptHome played = test::CopyKeptHome(
            {"--seed 5 new --first A --last B", "--seed 5 sim 00000001 --to end-season --no-logs"},
            Home(home));
        ASSERT_TRUE(played.error.empty()) << played.error;
        for (const test::CliRun& run : played.runs) ASSERT_EQ(run.code, 0) << home << ": " << run.err;
    }

    // The schedule templates are moved out of the install folder.
    const fs::path aside = folder_.path() / "aside";
    fs::create_directories(aside);
    std::vector<std::string> templates;
    for (const auto& entry : fs::directory_iterator(Install())) {
        const std::string name = entry.path().filename().string();
        if (name.rfind("msched", 0) == 0) templates.push_back(name);
    }
    ASSERT_FALSE(templates.empty());
    for (const std::string& name : templates) fs::rename(Install() / name, aside / name);

    const std::vector<uint8_t> settings_before = Bytes("failed", kSettingsFileName);
    const std::vector<uint8_t> game_before = Bytes("failed", "00000001.fga");
    const test::CliRun failed = Run("failed", "--seed 5 sim 00000001 --to coach-hiring --no-logs");
    EXPECT_EQ(failed.code, 1);
    EXPECT_NE(failed.err.find("\nPlease Reinstall Game: The Schedule database has been corrupted\n"),
              std::string::npos)
        << failed.err;
    EXPECT_EQ(Bytes("failed", kSettingsFileName), settings_before);
    EXPECT_EQ(Bytes("failed", "00000001.fga"), game_before);

    for (const std::string& name : templates) fs::rename(aside / name, Install() / name);
    for (const std::string home : {"failed", "straight"}) {
        const test::CliRun run = Run(home, "--seed 5 sim 00000001 --to coach-hiring --no-logs");
        ASSERT_EQ(run.code, 0) << home << ": " << run.err;
    }
    EXPECT_EQ(Bytes("failed", kSettingsFileName), Bytes("straight", kSettingsFileName));
    EXPECT_EQ(Bytes("failed", "00000001.fga"), Bytes("straight", "00000001.fga"));
    EXPECT_EQ(Bytes("failed", "00000001.frc"), Bytes("straight", "00000001.frc"));
    // The coaches' hall lists the season once, as the run that never failed does.
    const test::CliRun hall = Run("failed", "report 00000001 coach-hall");
    ASSERT_EQ(hall.code, 0) << hall.err;
    EXPECT_NE(hall.out.find("\t2004\t"), std::string::npos) << hall.out;
    EXPECT_EQ(hall.out, Run("straight", "report 00000001 coach-hall").out);
}

// A run of seasons whose year end stops on a missing shipped file keeps the season it played:
// the league is saved as it stood before the year end, as a run to the season's end saves it,
// and the run ends with the year end's message.
TEST_F(CliFailedYearEndTest, ARunOfSeasonsThatStopsAtTheYearEndKeepsItsWeeks) {
    fs::create_directories(Install());
    test::CopyShippedFiles(Install());
    for (const std::string home : {"failed", "straight"}) {
        const test::KeptHome made = test::CopyKeptHome({"--seed 5 new --first A --last B"}, Home(home));
        ASSERT_TRUE(made.error.empty()) << made.error;
        ASSERT_EQ(made.runs.at(0).code, 0) << made.runs.at(0).err;
    }
    const std::vector<uint8_t> new_game = Bytes("failed", "00000001.fga");
    const test::CliRun straight = Run("straight", "--seed 5 sim 00000001 --to end-season --no-logs");
    ASSERT_EQ(straight.code, 0) << straight.err;

    for (const auto& entry : fs::directory_iterator(Install()))
        if (entry.path().filename().string().rfind("msched", 0) == 0) fs::remove(entry.path());
    const test::CliRun failed = Run("failed", "--seed 5 sim 00000001 --seasons 1 --no-logs");
    EXPECT_EQ(failed.code, 1);
    EXPECT_NE(failed.err.find("Please Reinstall Game: The Schedule database has been corrupted\n"),
              std::string::npos)
        << failed.err;
    EXPECT_NE(Bytes("failed", "00000001.fga"), new_game);
    EXPECT_EQ(Bytes("failed", "00000001.fga"), Bytes("straight", "00000001.fga"));
    EXPECT_EQ(Bytes("failed", "00000001.frc"), Bytes("straight", "00000001.frc"));
    EXPECT_EQ(Bytes("failed", kSettingsFileName), Bytes("straight", kSettingsFileName));
}

}  // namespace
}  // namespace elm
