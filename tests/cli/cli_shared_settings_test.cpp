// Two elmsworth-cli runs on two games of one universe share its settings file. Each used to write
// the whole file from the copy it read at its start, so the last one to write took back what the
// other had written meanwhile: a season of the hall of fame, an option just set. Every change is
// now made under the settings lock on the file as it stands then.

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <unistd.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "files/game_options.h"
#include "files/patterned_league.h"
#include "files/saved_game.h"
#include "files/settings_file.h"
#include "files/settings_store.h"
#include "support/cli_run.h"
#include "support/cli_settings.h"
#include "support/kept_home.h"

namespace elm {
namespace {

namespace fs = std::filesystem;

class CliSharedSettingsTest : public ::testing::Test {
protected:
    fs::path Home(const std::string& name) const { return folder_.path() / name; }
    static fs::path SettingsPath(const fs::path& home) { return home / "universe" / kSettingsFileName; }

    // Two games of one universe after `more` steps: 00000001 and 00000003, the counter moved on by the
    // first new game and by its Save As.
    fs::path TwoGames(const std::string& name, std::vector<test::KeptStep> more) const {
        std::vector<test::KeptStep> steps = {"--seed 5 new --first Avery --last Quill --team 40",
                                             "--seed 6 new --first Blair --last Rowe --team 41"};
        steps.insert(steps.end(), more.begin(), more.end());
        const test::KeptHome kept = test::CopyKeptHome(steps, Home(name));
        EXPECT_TRUE(kept.error.empty()) << kept.error;
        for (const test::CliRun& made : kept.runs) EXPECT_EQ(made.code, 0) << made.err;
        if (kept.runs.size() >= 2) {
            EXPECT_EQ(kept.runs[1].out, "00000003\n");
        }
        return Home(name);
    }

    test::StartedCli Start(const fs::path& home, const std::string& arguments, const std::string& err) const {
        return test::StartCli("--home " + home.string() + " " + arguments, folder_.path() / err, 600);
    }

    test::TempFolder folder_;
};

// The hall's entries of game `game_id`: its seasons (entries 0..7) or its careers (8..15).
int EntriesOf(const Settings& settings, int32_t game_id, bool careers) {
    int found = 0;
    for (int k = careers ? 8 : 0; k < (careers ? 16 : 8); ++k) {
        const GMRecord& r = settings.gm_records[static_cast<std::size_t>(k)];
        if (r.game_id == game_id && r.score > 0 && (careers || r.year == 2004)) ++found;
    }
    return found;
}

// Both games' year ends at once: the hall holds both coaches' 2004 seasons and careers, whichever
// wrote the file first.
TEST_F(CliSharedSettingsTest, TwoYearEndsAtOnceKeepBothCoachesInTheHall) {
    const test::LockWait as_long_as_it_takes("600000");
    const fs::path kept = TwoGames("kept", {"--seed 5 sim 00000001 --to end-season --no-logs",
                                            "--seed 6 sim 00000003 --to end-season --no-logs"});
    for (int trial = 0; trial < 4; ++trial) {
        SCOPED_TRACE(trial);
        const fs::path home = Home("t" + std::to_string(trial));
        fs::copy(kept, home, fs::copy_options::recursive);
        std::vector<test::StartedCli> started;
        for (const char* key : {"00000001", "00000003"})
            started.push_back(Start(home, "--seed 7 sim " + std::string(key) + " --to coach-hiring --no-logs",
                                    "err" + std::string(key)));
        for (const test::StartedCli& run : started) {
            const test::CliRun done = test::FinishCli(run);
            ASSERT_EQ(done.code, 0) << done.err;
        }
        const Settings after = ReadSettingsFile(SettingsPath(home)).settings;
        for (const int32_t game : {1, 3}) {
            EXPECT_EQ(EntriesOf(after, game, false), 1) << "game " << game;
            EXPECT_EQ(EntriesOf(after, game, true), 1) << "game " << game;
        }
    }
}

// The highest number among the universe's files with `extension`, 0 when there is none.
int32_t HighestFileNumber(const fs::path& universe, const std::string& extension) {
    int32_t highest = 0;
    for (const auto& entry : fs::directory_iterator(universe)) {
        const std::string name = entry.path().filename().string();
        if (name.size() == 8 + extension.size() && name.ends_with(extension))
            highest = std::max(highest, static_cast<int32_t>(std::stol(name.substr(0, 8))));
    }
    return highest;
}

// Options set for one game while another game's weeks write their game logs (and keep the
// counters ahead of them in the settings file): the scheme chosen stays, and the counters end past
// every file written (the week takes back only the numbers it kept ahead and did not use, which
// nobody else moved the counters past).
TEST_F(CliSharedSettingsTest, AnOptionSetWhileAnotherGamePlaysItsWeeksStays) {
    const test::LockWait as_long_as_it_takes("600000");
    const fs::path kept = TwoGames("kept", {{"save game logs and box scores", [](const fs::path& home) {
                                                 return test::SaveLogsAndBoxScores(home);
                                             }}});
    for (int trial = 0; trial < 3; ++trial) {
        SCOPED_TRACE(trial);
        const fs::path home = Home("t" + std::to_string(trial));
        fs::copy(kept, home, fs::copy_options::recursive);
        const test::StartedCli sim = Start(home, "--seed 5 sim 00000001 --weeks 8", "sim_err");
        // Once the first week is played (its counters kept ahead on the disk), the other game's
        // options are set.
        std::array<char, 512> line{};
        ASSERT_NE(std::fgets(line.data(), static_cast<int>(line.size()), sim.pipe), nullptr);
        const test::CliRun options =
            test::RunCli("--home " + home.string() + " options 00000003 color-scheme=3",
                         folder_.path() / "options_err", 600);
        EXPECT_EQ(options.code, 0) << options.err;
        const Settings between = ReadSettingsFile(SettingsPath(home)).settings;
        EXPECT_EQ(between.options[GameOptions::ColorSchemeChoice], 3);
        const test::CliRun done = test::FinishCli(sim);
        ASSERT_EQ(done.code, 0) << done.err;

        const Settings after = ReadSettingsFile(SettingsPath(home)).settings;
        EXPECT_EQ(after.options[GameOptions::ColorSchemeChoice], 3);
        const fs::path universe = home / "universe";
        EXPECT_GT(HighestFileNumber(universe, ".flg"), 0);
        EXPECT_GT(after.game_log_counter, HighestFileNumber(universe, ".flg"));
        EXPECT_GT(after.box_score_counter, HighestFileNumber(universe, ".fbx"));
    }
}

// A settings file another program holds past the wait: the change is refused with its message,
// the command fails and the file stays as it was.
TEST_F(CliSharedSettingsTest, ASettingsFileHeldElsewhereIsNotWrittenOver) {
    const fs::path home = TwoGames("home", {});
    const fs::path settings = SettingsPath(home);
    const auto bytes = [&] {
        std::FILE* f = std::fopen(settings.c_str(), "rb");
        std::string text;
        for (int c; f != nullptr && (c = std::fgetc(f)) != EOF;) text.push_back(static_cast<char>(c));
        if (f != nullptr) std::fclose(f);
        return text;
    };
    const std::string before = bytes();
    const int fd = open(SettingsLockPath(settings).c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    ASSERT_GE(fd, 0);
    ASSERT_EQ(flock(fd, LOCK_EX | LOCK_NB), 0);
    {
        const test::LockWait short_wait("200");
        const test::CliRun run = test::RunCli("--home " + home.string() + " options 00000003 color-scheme=3",
                                              folder_.path() / "err", 600);
        EXPECT_EQ(run.code, 1);
        EXPECT_NE(run.err.find(std::string(kSettingsNotWrittenCaption) + ": " + SettingsInUseText(settings)),
                  std::string::npos)
            << run.err;
    }
    EXPECT_TRUE(bytes() == before);  // byte for byte as it was
    close(fd);
    // Let go, the next change is made.
    EXPECT_EQ(
        test::RunCli("--home " + home.string() + " options 00000003 color-scheme=3", folder_.path() / "err")
            .code,
        0);
    EXPECT_EQ(ReadSettingsFile(settings).settings.options[GameOptions::ColorSchemeChoice], 3);
}

}  // namespace
}  // namespace elm
