// elmsworth-cli sim killed at many instants while it writes game logs and box scores, then run
// on: every entry of the game's log and box-score indexes names a file that holds the game it
// describes, and no file number is listed twice.

#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/league_engine.h"
#include "files/checked_output.h"
#include "files/index_file.h"
#include "files/patterned_league.h"
#include "files/saved_game.h"
#include "files/settings_file.h"
#include "platform/random.h"
#include "support/cli_run.h"

namespace elm {
namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

std::string FileText(const fs::path& path) {
    const std::vector<uint8_t> bytes = test::FileBytes(path);
    return std::string(bytes.begin(), bytes.end());
}

std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::size_t at = 0;
    while (at < text.size()) {
        std::size_t end = text.find('\n', at);
        if (end == std::string::npos) end = text.size();
        std::string line = text.substr(at, end - at);
        if (!line.empty() && line.back() == '\r') line.pop_back();
        lines.push_back(line);
        at = end + 1;
    }
    return lines;
}

// What a box score says of its game, in the form of its index entry's description ("Week 02,
// 2004 -- VLWL 24, at RENT 21"), and the lines its game log shares with it.
struct BoxScoreGame {
    std::string description;
    std::string teams;       // "X at Y" of "Box Score: X at Y"
    std::string attendance;  // the "Attendance: " line
    std::string mvp;         // the "Game MVP: " line
};

std::string TwoDigits(const std::string& number) { return number.size() < 2 ? "0" + number : number; }

BoxScoreGame ReadBoxScore(const fs::path& path) {
    BoxScoreGame game;
    const std::vector<std::string> lines = Lines(FileText(path));
    std::string week, year, visitor, home;
    std::vector<std::string> finals;
    bool neutral = false;
    for (const std::string& line : lines) {
        if (line.rfind("Box Score: ", 0) == 0) {
            game.teams = line.substr(11);
            neutral = game.teams.find(" vs ") != std::string::npos;
        } else if (line.rfind("Week ", 0) == 0 && week.empty()) {
            const std::size_t comma = line.find(", ");
            week = line.substr(5, comma - 5);
            year = line.substr(comma + 2);
        } else if (line.rfind("Attendance: ", 0) == 0 && game.attendance.empty()) {
            game.attendance = line;
        } else if (line.rfind("Game MVP: ", 0) == 0) {
            game.mvp = line;
        } else if (line.rfind("Team Statistics\t\t", 0) == 0) {
            const std::string rest = line.substr(17);
            const std::size_t tabs = rest.find("\t\t");
            visitor = rest.substr(0, tabs);
            home = rest.substr(tabs + 2);
        } else if (const std::size_t dash = line.find("\t-\t");
                   dash != std::string::npos && finals.size() < 2) {
            finals.push_back(line.substr(dash + 3));
        }
    }
    if (week.empty() || visitor.empty() || finals.size() != 2) return game;
    game.description = "Week " + TwoDigits(week) + ", " + year + " -- " + visitor + " " +
                       TwoDigits(finals[0]) + (neutral ? ", vs " : ", at ") + home + " " +
                       TwoDigits(finals[1]);
    game.description = game.description.substr(0, 36);
    return game;
}

class CliSimKillTest : public ::testing::Test {
protected:
    fs::path Home() const { return folder_.path() / "home"; }
    fs::path Universe() const { return Home() / "universe"; }

    // Starts `sim` on the game with the run's own seed, so that a run that takes up an old
    // number writes another game under it; without `save` the game stays at its week.
    pid_t StartSim(const fs::path& home_folder, int seed, int weeks, bool save) const {
        const std::string cli = (fs::path(ELMSWORTH_BUILD_DIR) / "bin" / "elmsworth-cli").string();
        const std::string home = home_folder.string(), seed_text = std::to_string(seed),
                          weeks_text = std::to_string(weeks);
        const pid_t child = fork();
        if (child == 0) {
            const int null = open("/dev/null", O_WRONLY);
            dup2(null, 1);
            dup2(null, 2);
            execl(cli.c_str(), cli.c_str(), "--home", home.c_str(), "--seed", seed_text.c_str(), "sim",
                  "00000001", "--weeks", weeks_text.c_str(), save ? static_cast<char*>(nullptr) : "--no-save",
                  static_cast<char*>(nullptr));
            _exit(127);
        }
        return child;
    }
    static int Wait(pid_t child) {
        int status = 0;
        waitpid(child, &status, 0);
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }

    test::TempFolder folder_;
};

TEST_F(CliSimKillTest, KilledRunsNeverHandOutAListedNumberAgain) {
    // A new league whose settings keep the log and the box score of every game.
    const test::CliRun made = test::RunCli("--home " + Home().string() + " --seed 7 new --first A --last B",
                                           folder_.path() / "err");
    ASSERT_EQ(made.code, 0) << made.err;
    const fs::path settings_path = Universe() / kSettingsFileName;
    SettingsRead read = ReadSettingsFile(settings_path);
    read.settings.options[GameOptions::SaveGameLogs] = 2;
    read.settings.options[GameOptions::SaveBoxScores] = 2;
    {
        LcgRandom rng;
        ScriptedPrompt prompt;
        CheckedOutput output(prompt);
        ASSERT_TRUE(WriteSettingsFile(read.settings, settings_path, output));
    }
    // How long a week takes, unkilled, on a copy of the home.
    fs::copy(Home(), folder_.path() / "timing", fs::copy_options::recursive);
    const auto start = Clock::now();
    ASSERT_EQ(Wait(StartSim(folder_.path() / "timing", 1, 1, false)), 0);
    const auto run_time = std::chrono::duration_cast<std::chrono::microseconds>(Clock::now() - start);

    // Kills spread over the whole run, from its start-up to past its end, so that some runs
    // also finish. Each plays the same week again, with games of its own.
    constexpr int kKills = 24;
    LcgRandom instants(43);
    int finished = 0;
    for (int k = 0; k < kKills; ++k) {
        const auto delay = run_time * (instants.Rand() % 1100) / 1000;
        const pid_t child = StartSim(Home(), 100 + k, 1, false);
        usleep(static_cast<useconds_t>(delay.count()));
        kill(child, SIGKILL);
        if (Wait(child) == 0) ++finished;
    }
    // And on to the season's middle, unkilled.
    ASSERT_EQ(Wait(StartSim(Home(), 999, 3, true)), 0);

    const auto logs = ReadIndexEntries(Universe() / "00000001.flo", kGameLogIndexTag);
    const auto boxes = ReadIndexEntries(Universe() / "00000001.fbo", kBoxScoreIndexTag);
    ASSERT_TRUE(logs && boxes);
    ASSERT_FALSE(boxes->empty());
    std::set<std::string> box_numbers, log_numbers;
    for (const IndexEntry& entry : *boxes) {
        EXPECT_TRUE(box_numbers.insert(entry.number).second)
            << "box score " << entry.number << " listed twice";
        const BoxScoreGame game = ReadBoxScore(Universe() / (entry.number + ".fbx"));
        EXPECT_EQ(game.description, entry.description) << entry.number << ".fbx";
    }
    // Every box score on disk by its game, for the game logs to be matched against. A run killed
    // between its two index entries has listed a game's log but not its box score, whose file
    // is there all the same under a number no later run takes.
    std::multimap<std::string, BoxScoreGame> by_description;
    for (const fs::directory_entry& file : fs::directory_iterator(Universe())) {
        if (file.path().extension() != ".fbx") continue;
        const BoxScoreGame game = ReadBoxScore(file.path());
        by_description.emplace(game.description, game);
    }
    for (const IndexEntry& entry : *logs) {
        EXPECT_TRUE(log_numbers.insert(entry.number).second)
            << "game log " << entry.number << " listed twice";
        const std::vector<std::string> lines = Lines(FileText(Universe() / (entry.number + ".flg")));
        ASSERT_FALSE(lines.empty()) << entry.number << ".flg";
        std::string attendance, mvp;
        for (const std::string& line : lines) {
            if (line.rfind("Attendance: ", 0) == 0 && attendance.empty()) attendance = line;
            if (line.rfind("Game MVP: ", 0) == 0) mvp = line;
        }
        // Some box score of the same description tells the same game.
        bool found = false;
        const auto [first, last] = by_description.equal_range(entry.description);
        for (auto it = first; it != last && !found; ++it)
            found = lines[0] == "Game Log: " + it->second.teams + "." &&
                    attendance == it->second.attendance && mvp == it->second.mvp;
        EXPECT_TRUE(found) << entry.number << ".flg does not hold " << entry.description;
    }
    RecordProperty("finished_runs", finished);
    RecordProperty("index_entries", static_cast<int>(boxes->size()));
}

// A run that played weeks and never saved them (as one killed before its save), then settings
// whose file counters were set back: the next run lists only the games the saved league holds,
// each once, never writes over a saved game's file, and takes the unsaved games' files away with
// their entries.
TEST_F(CliSimKillTest, OnlySavedGamesAreListedAndNoGameFileIsWrittenTwice) {
    const std::string home = "--home " + Home().string() + " ";
    const fs::path err = folder_.path() / "err";
    const test::CliRun made = test::RunCli(home + "--seed 7 new --first A --last B", err);
    ASSERT_EQ(made.code, 0) << made.err;
    const fs::path settings_path = Universe() / kSettingsFileName;
    LcgRandom rng;
    ScriptedPrompt prompt;
    CheckedOutput output(prompt);
    SettingsRead read = ReadSettingsFile(settings_path);
    read.settings.options[GameOptions::SaveGameLogs] = 2;
    read.settings.options[GameOptions::SaveBoxScores] = 2;
    ASSERT_TRUE(WriteSettingsFile(read.settings, settings_path, output));
    // The games a run played, from its week lines ("year, round, games, ...").
    auto games = [](const std::string& out) {
        int total = 0;
        for (const std::string& line : Lines(out)) {
            const std::size_t a = line.find('\t'), b = line.find('\t', a + 1), c = line.find('\t', b + 1);
            if (c != std::string::npos) total += std::stoi(line.substr(b + 1, c - b - 1));
        }
        return total;
    };

    const test::CliRun first = test::RunCli(home + "--seed 1 sim 00000001 --weeks 1", err);
    ASSERT_EQ(first.code, 0) << first.err;
    // The game files of the run that saved, by name.
    std::map<std::string, std::vector<uint8_t>> saved_files;
    for (const fs::directory_entry& file : fs::directory_iterator(Universe()))
        if (file.path().extension() == ".fbx" || file.path().extension() == ".flg")
            saved_files[file.path().filename().string()] = test::FileBytes(file.path());
    ASSERT_TRUE(saved_files.count("00000001.fbx") && saved_files.count("00000001.flg"));
    const test::CliRun unsaved = test::RunCli(home + "--seed 2 sim 00000001 --weeks 2 --no-save", err);
    ASSERT_EQ(unsaved.code, 0) << unsaved.err;
    ASSERT_GT(games(unsaved.out), 0);
    // An older settings file: both counters back at 1.
    read = ReadSettingsFile(settings_path);
    read.settings.game_log_counter = read.settings.box_score_counter = 1;
    ASSERT_TRUE(WriteSettingsFile(read.settings, settings_path, output));
    const test::CliRun second = test::RunCli(home + "--seed 3 sim 00000001 --weeks 1", err);
    ASSERT_EQ(second.code, 0) << second.err;

    for (const auto& [name, bytes] : saved_files)
        EXPECT_EQ(test::FileBytes(Universe() / name), bytes) << name;
    const auto logs = ReadIndexEntries(Universe() / "00000001.flo", kGameLogIndexTag);
    const auto boxes = ReadIndexEntries(Universe() / "00000001.fbo", kBoxScoreIndexTag);
    ASSERT_TRUE(logs && boxes);
    const std::size_t saved_games = static_cast<std::size_t>(games(first.out) + games(second.out));
    EXPECT_EQ(logs->size(), saved_games);
    EXPECT_EQ(boxes->size(), saved_games);
    std::set<std::string> numbers;
    for (const IndexEntry& entry : *boxes) {
        EXPECT_TRUE(numbers.insert(entry.number).second) << entry.number << " listed twice";
        EXPECT_EQ(entry.description.rfind("Week 03", 0), std::string::npos) << entry.description;
        EXPECT_EQ(ReadBoxScore(Universe() / (entry.number + ".fbx")).description, entry.description);
    }
    std::set<std::string> log_numbers;
    for (const IndexEntry& entry : *logs) {
        EXPECT_TRUE(log_numbers.insert(entry.number).second) << entry.number << " listed twice";
        EXPECT_EQ(entry.description.rfind("Week 03", 0), std::string::npos) << entry.description;
    }
    // The unsaved games' files went with their entries: every game file left is listed.
    for (const fs::directory_entry& file : fs::directory_iterator(Universe())) {
        const std::string number = file.path().stem().string();
        if (file.path().extension() == ".fbx") {
            EXPECT_EQ(numbers.count(number), 1u) << file.path();
        } else if (file.path().extension() == ".flg") {
            EXPECT_EQ(log_numbers.count(number), 1u) << file.path();
        }
    }
}

}  // namespace
}  // namespace elm
