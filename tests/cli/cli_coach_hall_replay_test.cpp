// The Head Coach hall of fame lives in the settings file, which the year end writes before the
// game is saved: a year end run again over the same game (after a run that did not save, or
// one stopped between the two files) lists its season once.

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "support/cli_fixture.h"
#include "support/kept_home.h"
#include "support/tab_rows.h"

namespace elm {
namespace {

namespace fs = std::filesystem;

class CliCoachHallReplayTest : public test::CliTest {
protected:
    // A home whose league has played its first season to the end.
    void SeasonPlayed(const std::string& home) {
        const test::KeptHome played = test::CopyKeptHome(
            {"--seed 5 new --first A --last B", "--seed 5 sim 00000001 --to end-season --no-logs"},
            Home(home));
        ASSERT_TRUE(played.error.empty()) << played.error;
        for (const test::CliRun& run : played.runs) ASSERT_EQ(run.code, 0) << run.err;
    }
    void Run(const std::string& home, const std::string& arguments) {
        const test::CliRun run = Cli(home, arguments);
        ASSERT_EQ(run.code, 0) << arguments << ": " << run.err;
    }
    // The Single Season rows of the coaches' hall, by season.
    std::map<std::string, int> SeasonsListed(const std::string& home) {
        return Listed(home, "Single Season");
    }
    // The rows of one part of the coaches' hall ("Single Season" or "Career"), by their fourth
    // cell.
    std::map<std::string, int> Listed(const std::string& home, const std::string& part) {
        const test::CliRun run = Cli(home, "report 00000001 coach-hall");
        EXPECT_EQ(run.code, 0) << run.err;
        std::map<std::string, int> rows;
        bool in_part = false;
        for (const std::vector<std::string>& cells : test::TabRows(run.out)) {
            if (cells.empty()) continue;
            if (cells[0] == "Single Season" || cells[0] == "Career") {
                in_part = cells[0] == part;
                continue;
            }
            if (in_part && cells.size() >= 4) ++rows[cells[3]];
        }
        return rows;
    }
};

TEST_F(CliCoachHallReplayTest, AYearEndRunFirstWithoutSavingListsItsSeasonOnce) {
    ASSERT_NO_FATAL_FAILURE(SeasonPlayed("twice"));
    ASSERT_NO_FATAL_FAILURE(SeasonPlayed("once"));
    ASSERT_NO_FATAL_FAILURE(Run("twice", "--seed 5 sim 00000001 --to next-season --no-save --no-logs"));
    ASSERT_NO_FATAL_FAILURE(Run("twice", "--seed 5 sim 00000001 --to next-season --no-logs"));
    ASSERT_NO_FATAL_FAILURE(Run("once", "--seed 5 sim 00000001 --to next-season --no-logs"));
    const std::map<std::string, int> seasons = SeasonsListed("twice");
    ASSERT_TRUE(seasons.count("2004")) << "the season is listed";
    EXPECT_EQ(seasons.at("2004"), 1);
    EXPECT_EQ(seasons, SeasonsListed("once"));
}

// A kill after the settings file was renamed into place and before the game was: the game's
// files are those of the season's end again, the settings file already holds the season.
TEST_F(CliCoachHallReplayTest, AYearEndRunAgainAfterAStopBetweenTheTwoFilesListsItsSeasonOnce) {
    ASSERT_NO_FATAL_FAILURE(SeasonPlayed("stopped"));
    ASSERT_NO_FATAL_FAILURE(SeasonPlayed("once"));
    const fs::path aside = folder_.path() / "aside";
    fs::create_directories(aside);
    std::vector<std::string> game_files;
    for (const auto& entry : fs::directory_iterator(Universe("stopped"))) {
        const std::string name = entry.path().filename().string();
        if (name.rfind("00000001.", 0) != 0) continue;
        fs::copy_file(entry.path(), aside / name);
        game_files.push_back(name);
    }
    ASSERT_FALSE(game_files.empty());
    ASSERT_NO_FATAL_FAILURE(Run("stopped", "--seed 5 sim 00000001 --to coach-hiring --no-logs"));
    ASSERT_EQ(SeasonsListed("stopped").count("2004"), 1u) << "the settings file holds the season";
    std::vector<fs::path> written;
    for (const auto& entry : fs::directory_iterator(Universe("stopped")))
        if (entry.path().filename().string().rfind("00000001.", 0) == 0) written.push_back(entry.path());
    for (const fs::path& path : written) fs::remove(path);
    for (const std::string& name : game_files) fs::copy_file(aside / name, Universe("stopped") / name);

    ASSERT_NO_FATAL_FAILURE(Run("stopped", "--seed 5 sim 00000001 --to coach-hiring --no-logs"));
    ASSERT_NO_FATAL_FAILURE(Run("once", "--seed 5 sim 00000001 --to coach-hiring --no-logs"));
    const std::map<std::string, int> seasons = SeasonsListed("stopped");
    ASSERT_TRUE(seasons.count("2004"));
    EXPECT_EQ(seasons.at("2004"), 1);
    EXPECT_EQ(seasons, SeasonsListed("once"));
}

// Two saved games of one home each pass a year end: the coaches' hall keeps a season and a
// career for each, told apart by the game they belong to, though coach and season are the same.
TEST_F(CliCoachHallReplayTest, TwoGamesYearEndsKeepACareerEach) {
    ASSERT_NO_FATAL_FAILURE(SeasonPlayed("two"));
    for (const auto& entry : fs::directory_iterator(Universe("two"))) {
        const std::string name = entry.path().filename().string();
        if (name.rfind("00000001.", 0) == 0)
            fs::copy_file(entry.path(), Universe("two") / ("00000002" + name.substr(8)));
    }
    ASSERT_NO_FATAL_FAILURE(Run("two", "--seed 5 sim 00000001 --to coach-hiring --no-logs"));
    ASSERT_NO_FATAL_FAILURE(Run("two", "--seed 5 sim 00000002 --to coach-hiring --no-logs"));
    const std::map<std::string, int> seasons = SeasonsListed("two");
    ASSERT_TRUE(seasons.count("2004"));
    EXPECT_EQ(seasons.at("2004"), 2);
    int careers = 0;
    for (const auto& [cell, count] : Listed("two", "Career")) careers += count;
    EXPECT_EQ(careers, 2);
}

}  // namespace
}  // namespace elm
