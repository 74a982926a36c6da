// A year end that stops before it can finish (a shipped file missing, a settings file the system
// will not replace) writes nothing: run again once the cause is gone, it leaves the same settings
// and saved game as a year end that never failed.

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "files/settings_file.h"
#include "support/cli_fixture.h"
#include "support/kept_home.h"

namespace elm {
namespace {

namespace fs = std::filesystem;

// The two ways a year end is stopped here: every schedule template moved out of the install
// folder, or the first write of the settings file refused (as a refused sync or rename refuses
// it). Planted while the object lives.
enum class Cause { MissingTemplates, UnwritableSettings };

class PlantedCause {
public:
    PlantedCause(Cause cause, const fs::path& install, const fs::path& aside)
        : cause_(cause), install_(install), aside_(aside) {
        if (cause_ == Cause::UnwritableSettings) {
            setenv("ELMSWORTH_TEST_FAULT", "settings-file@1", 1);
            return;
        }
        fs::create_directories(aside_);
        for (const auto& entry : fs::directory_iterator(install_)) {
            const std::string name = entry.path().filename().string();
            if (name.rfind("msched", 0) == 0) templates_.push_back(name);
        }
        for (const std::string& name : templates_) fs::rename(install_ / name, aside_ / name);
    }
    ~PlantedCause() {
        unsetenv("ELMSWORTH_TEST_FAULT");
        for (const std::string& name : templates_) fs::rename(aside_ / name, install_ / name);
    }
    PlantedCause(const PlantedCause&) = delete;
    PlantedCause& operator=(const PlantedCause&) = delete;
    bool planted() const { return cause_ == Cause::UnwritableSettings || !templates_.empty(); }

private:
    Cause cause_;
    fs::path install_, aside_;
    std::vector<std::string> templates_;
};

struct CauseCase {
    Cause cause;
    const char* home;
};
constexpr CauseCase kCauses[] = {{Cause::MissingTemplates, "no-templates"},
                                 {Cause::UnwritableSettings, "no-settings"}};

class CliFailedYearEndTest : public test::CliTest {
protected:
    void SetUp() override {
        fs::create_directories(Install());
        test::CopyShippedFiles(Install());
    }
    // Every run reads the shipped files from the test's own install folder.
    test::CliRun Run(const std::string& home, const std::string& arguments) const {
        return Cli(home, "--data " + Install().string() + " " + arguments);
    }
    std::vector<uint8_t> Bytes(const std::string& home, const std::string& name) const {
        return test::FileBytes(Universe(home) / name);
    }
    void CopyHome(const std::vector<test::KeptStep>& steps, const std::string& home) const {
        const test::KeptHome kept = test::CopyKeptHome(steps, Home(home));
        ASSERT_TRUE(kept.error.empty()) << kept.error;
        for (const test::CliRun& run : kept.runs) ASSERT_EQ(run.code, 0) << home << ": " << run.err;
    }
    // The error line a run stopped by `cause` in `home` begins with.
    std::string ErrorLine(Cause cause, const std::string& home) const {
        if (cause == Cause::MissingTemplates)
            return "Please Reinstall Game: The Schedule database has been corrupted\n";
        return std::string(kSettingsNotWrittenCaption) + ": " +
               SettingsNotWrittenText(Universe(home) / kSettingsFileName) + "\n";
    }
    // Runs `arguments` in `home` with `cause` planted.
    test::CliRun RunWith(Cause cause, const std::string& home, const std::string& arguments) const {
        const PlantedCause planted(cause, Install(), folder_.path() / "aside");
        EXPECT_TRUE(planted.planted());
        return Run(home, arguments);
    }
};

TEST_F(CliFailedYearEndTest, AYearEndThatCannotFinishWritesNothingAndCanBeRunAgain) {
    // Every home begins from the same played season, kept for the build (played from the shipped
    // files the install folder holds copies of).
    const std::vector<test::KeptStep> played = {"--seed 5 new --first A --last B",
                                                "--seed 5 sim 00000001 --to end-season --no-logs"};
    ASSERT_NO_FATAL_FAILURE(CopyHome(played, "straight"));
    ASSERT_EQ(Run("straight", "--seed 5 sim 00000001 --to coach-hiring --no-logs").code, 0);
    const test::CliRun straight_hall = Run("straight", "report 00000001 coach-hall");
    ASSERT_EQ(straight_hall.code, 0) << straight_hall.err;
    // The coaches' hall lists the season once.
    EXPECT_NE(straight_hall.out.find("\t2004\t"), std::string::npos) << straight_hall.out;

    for (const CauseCase& c : kCauses) {
        SCOPED_TRACE(c.home);
        ASSERT_NO_FATAL_FAILURE(CopyHome(played, c.home));
        const std::vector<uint8_t> settings_before = Bytes(c.home, kSettingsFileName);
        const std::vector<uint8_t> game_before = Bytes(c.home, "00000001.fga");
        const test::CliRun failed =
            RunWith(c.cause, c.home, "--seed 5 sim 00000001 --to coach-hiring --no-logs");
        EXPECT_EQ(failed.code, 1);
        EXPECT_NE(
            failed.err.find(ErrorLine(c.cause, c.home) +
                            "Simulate Games: the run stopped in End Season of 2004; nothing was saved\n"),
            std::string::npos)
            << failed.err;
        EXPECT_EQ(Bytes(c.home, kSettingsFileName), settings_before);
        EXPECT_EQ(Bytes(c.home, "00000001.fga"), game_before);

        const test::CliRun again = Run(c.home, "--seed 5 sim 00000001 --to coach-hiring --no-logs");
        ASSERT_EQ(again.code, 0) << again.err;
        EXPECT_EQ(Bytes(c.home, kSettingsFileName), Bytes("straight", kSettingsFileName));
        EXPECT_EQ(Bytes(c.home, "00000001.fga"), Bytes("straight", "00000001.fga"));
        EXPECT_EQ(Bytes(c.home, "00000001.frc"), Bytes("straight", "00000001.frc"));
        EXPECT_EQ(Run(c.home, "report 00000001 coach-hall").out, straight_hall.out);
    }
}

// A run of seasons whose year end cannot finish keeps the season it played: the league is saved
// as it stood before the year end, as a run to the season's end saves it, and the run ends with
// the year end's message.
TEST_F(CliFailedYearEndTest, ARunOfSeasonsThatStopsAtTheYearEndKeepsItsWeeks) {
    ASSERT_NO_FATAL_FAILURE(CopyHome({"--seed 5 new --first A --last B"}, "straight"));
    const std::vector<uint8_t> new_game = Bytes("straight", "00000001.fga");
    const test::CliRun straight = Run("straight", "--seed 5 sim 00000001 --to end-season --no-logs");
    ASSERT_EQ(straight.code, 0) << straight.err;

    for (const CauseCase& c : kCauses) {
        SCOPED_TRACE(c.home);
        ASSERT_NO_FATAL_FAILURE(CopyHome({"--seed 5 new --first A --last B"}, c.home));
        const test::CliRun failed = RunWith(c.cause, c.home, "--seed 5 sim 00000001 --seasons 1 --no-logs");
        EXPECT_EQ(failed.code, 1);
        EXPECT_NE(failed.err.find(ErrorLine(c.cause, c.home) +
                                  "Simulate Games: the run stopped in End Season of 2004; the league is "
                                  "saved as it stood before End Season of 2004\n"),
                  std::string::npos)
            << failed.err;
        EXPECT_NE(Bytes(c.home, "00000001.fga"), new_game);
        EXPECT_EQ(Bytes(c.home, "00000001.fga"), Bytes("straight", "00000001.fga"));
        EXPECT_EQ(Bytes(c.home, "00000001.frc"), Bytes("straight", "00000001.frc"));
        EXPECT_EQ(Bytes(c.home, kSettingsFileName), Bytes("straight", kSettingsFileName));
    }
}

}  // namespace
}  // namespace elm
