// elmsworth-cli universe: the shipped universe, an edited copy, and a missing install folder.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "engine/league_engine.h"
#include "files/checked_output.h"
#include "files/universe_files.h"
#include "support/cli_fixture.h"

namespace elm {
namespace {
namespace fs = std::filesystem;

// Fixture for the universe and folders commands, run as the CLI home "home" against an install
// folder each test picks.
class CliUniverseTest : public test::CliTest {
protected:
    // Hides CliTest::Universe(home) by name, so the tests below reach the base accessor as
    // CliTest::Universe. Stderr is copied out only when err_out is given, for the test that
    // expects the failure message there.
    std::pair<int, std::string> Universe(const fs::path& install, std::string* err_out = nullptr) const {
        const test::CliRun run = Cli("home", "--data " + install.string() + " universe");
        if (err_out) *err_out = run.err;
        return {run.code, run.out};
    }
};

TEST_F(CliUniverseTest, ShowsShippedThenEditedFiles) {
    // The build's bin folder serves as the install folder here, and the first run must report
    // every count as shipped.
    const fs::path install = fs::path(ELMSWORTH_BUILD_DIR) / "bin";
    auto [code, out] = Universe(install);
    ASSERT_EQ(code, 0) << out;
    EXPECT_NE(out.find("conferences 13 (shipped)"), std::string::npos) << out;
    EXPECT_NE(out.find("schools 117 (shipped) + 8 elite"), std::string::npos) << out;
    EXPECT_NE(out.find("states 51, courses 61, injury types 68"), std::string::npos) << out;

    // An edited copy of the team names in the universe folder takes over.
    TeamNames names;
    // One name and one abbreviation for each of the 117 schools the shipped report counts; the
    // abbreviations run T100 to T216, so no two are alike.
    for (int i = 0; i < 117; ++i) {
        names.names.push_back("Team " + std::to_string(i));
        names.abbrevs.push_back("T" + std::to_string(100 + i));
    }
    LcgRandom rng;
    ScriptedPrompt prompt;
    CheckedOutput output(prompt);
    // Written into home "home"'s universe folder, the folder the next universe run reads: the
    // school line turns to edited while the 8 elite schools stay.
    ASSERT_TRUE(WriteTeamNames(output, CliTest::Universe("home") / kUserTeamNamesFile, names));
    std::tie(code, out) = Universe(install);
    ASSERT_EQ(code, 0) << out;
    EXPECT_NE(out.find("schools 117 (edited) + 8 elite"), std::string::npos) << out;
}

TEST_F(CliUniverseTest, MissingShippedFilesEndWithTheGamesMessage) {
    fs::create_directories(folder_.path() / "empty");
    std::string err;
    // An existing but empty install folder must end the run with code 1 and the missing-file
    // message on stderr, which is why err is captured.
    const auto [code, out] = Universe(folder_.path() / "empty", &err);
    EXPECT_EQ(code, 1);
    EXPECT_NE(err.find("A data file shipped with the game is missing"), std::string::npos) << err;
}

// folders prints the two folders the options name, and makes the universe folder it will use.
TEST_F(CliUniverseTest, FoldersNamesTheInstallAndUniverseFolders) {
    // The test never creates this folder; folders must still exit 0 and print the path as given.
    const fs::path install = folder_.path() / "data";
    const test::CliRun run = Cli("home", "--data " + install.string() + " folders");
    ASSERT_EQ(run.code, 0) << run.err;
    EXPECT_EQ(run.out,
              "install " + install.string() + "\nuniverse " + CliTest::Universe("home").string() + "\n");
    // Running folders has made the universe folder for home "a".
    EXPECT_TRUE(fs::is_directory(CliTest::Universe("home")));
    // An extra argument after folders is a usage error, exit code 2.
    EXPECT_EQ(Cli("home", "folders extra").code, 2);
}

}  // namespace
}  // namespace elm
