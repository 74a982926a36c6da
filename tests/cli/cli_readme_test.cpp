// Every command line the README's "Command line" section shows runs on the league that section's
// own first line makes: each line is read from the README, its placeholders are filled and its
// first choice taken, and it runs on a copy of the league at the stage it needs.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "career/staff_hiring.h"
#include "support/cli_fixture.h"

namespace elm {
namespace {

namespace fs = std::filesystem;

// The command lines of the README's "Command line" section, without "elmsworth-cli" and comments.
std::vector<std::string> ReadmeCommandLines() {
    std::ifstream in(fs::path(ELMSWORTH_SOURCE_DIR) / "README.md");
    std::vector<std::string> lines;
    bool in_section = false;
    for (std::string line; std::getline(in, line);) {
        if (line.rfind("## ", 0) == 0) in_section = line == "## Command line";
        const std::string prefix = "    elmsworth-cli ";
        if (!in_section || line.rfind(prefix, 0) != 0) continue;
        line = line.substr(prefix.size());
        if (const auto hash = line.find(" #"); hash != std::string::npos) line.resize(hash);
        while (!line.empty() && line.back() == ' ') line.pop_back();
        lines.push_back(line);
    }
    return lines;
}

// One runnable form of a README line: optional parts left out, the first of each choice taken
// and every placeholder filled from `values`.
std::string ConcreteForm(std::string line, const std::map<std::string, std::string>& values) {
    for (auto open = line.find('['); open != std::string::npos; open = line.find('[')) {
        const auto close = line.find(']', open);
        line.erase(open > 0 ? open - 1 : open, close - open + 2);
    }
    if (const auto bar = line.find(" | "); bar != std::string::npos) line.resize(bar);
    // A choice runs to the end of the line ("release|number N|time S H W B R").
    if (const auto bar = line.find('|'); bar != std::string::npos) line.resize(bar);
    std::istringstream words(line);
    std::string out;
    for (std::string word; words >> word;) {
        if (const auto it = values.find(word); it != values.end()) word = it->second;
        out += (out.empty() ? "" : " ") + word;
    }
    return out;
}

class CliReadmeTest : public test::CliTest {
protected:
    void CopyHome(const std::string& from, const std::string& to) const {
        fs::remove_all(Home(to));
        fs::copy(Home(from), Home(to), fs::copy_options::recursive);
    }
};

TEST_F(CliReadmeTest, EveryCommandLineRunsOnTheLeagueItsFirstLineMakes) {
    const std::vector<std::string> lines = ReadmeCommandLines();
    ASSERT_GT(lines.size(), 20u);
    ASSERT_EQ(lines.front().rfind("--seed 7 new ", 0), 0u) << lines.front();
    const test::CliRun made = Cli("start", lines.front());
    ASSERT_EQ(made.code, 0) << made.err;
    const std::string key = made.out.substr(0, made.out.find('\n'));
    CopyHome("start", "staff");
    ASSERT_EQ(Cli("staff", "--seed 7 sim " + key + " --to staff-hiring --no-logs").code, 0) << Err();
    CopyHome("staff", "scheduling");
    ASSERT_EQ(Cli("scheduling", "--seed 7 sim " + key + " --to scheduling --no-logs").code, 0) << Err();

    // A player of the user's school, and a free scout of one region for the hire.
    const StartupResult startup = StartupLoader(RunFolders{InstallFolder(), Universe("staff")}).Load();
    NullProgress progress;
    const LoadedGame game = ReadSavedGame(Universe("staff") / key, InstallFolder(), startup.fixed, progress);
    ASSERT_TRUE(game.ok()) << game.message;
    const League& league = *game.league;
    const int user = league.header[CLeagueHeader::UserSchool];
    const int32_t player = league.RosterOf(user).front();
    int scout = -1;
    for (int i = 0; i < static_cast<int>(league.scouts.size()) && scout < 0; ++i)
        if (league.scouts[static_cast<std::size_t>(i)][ScoutRecord::School] == kNoSchool) scout = i;
    ASSERT_GE(scout, 0);
    const std::map<std::string, std::string> values = {
        {"KEY", key},
        {"SCHOOL", std::to_string(user)},
        {"VISITOR", "1"},
        {"HOME", "2"},
        {"ENTRY", "0"},
        {"SEASON", "0"},
        {"ID", std::to_string(league.players[static_cast<std::size_t>(player)][PlayerRecord::Id])},
        {"RECRUIT", "0"},
        {"INDEX", std::to_string(scout)},
        {"EDITOR", "offense"},
        {"NAME", "coach-hall"},
        {"SEED", "3"},
    };
    // A player of another school, whom the user may ask to transfer.
    const int other = (user + 1) % league.num_schools();
    const int32_t stranger = league.RosterOf(other).front();
    std::map<std::string, std::string> transfer_values = values;
    transfer_values["ID"] =
        std::to_string(league.players[static_cast<std::size_t>(stranger)][PlayerRecord::Id]);
    // The staff-hiring decisions run at staff hiring, the schedule requests at scheduling; every
    // other line on the new league.
    const std::vector<std::string> at_staff_hiring = {"hire", "set-prices", "induce-transfer"};
    int copies = 0;
    for (std::size_t k = 1; k < lines.size(); ++k) {
        const bool transfer = lines[k].rfind("induce-transfer ", 0) == 0;
        const std::string command = ConcreteForm(lines[k], transfer ? transfer_values : values);
        const std::string word = command.substr(0, command.find(' '));
        const bool staff =
            std::find(at_staff_hiring.begin(), at_staff_hiring.end(), word) != at_staff_hiring.end();
        const std::string home = "run" + std::to_string(++copies);
        CopyHome(word == "schedule" ? "scheduling" : staff ? "staff" : "start", home);
        const test::CliRun run = Cli(home, "--seed 7 " + command);
        if (word == "accept-job") {
            // Offers are answered at coach hiring only, which a new league first reaches after
            // three year ends and then only for a coach who has offers.
            EXPECT_EQ(run.code, 1) << command << ": " << run.err;
            EXPECT_NE(run.err.find("offers are answered only while coaches are being hired"),
                      std::string::npos)
                << run.err;
            continue;
        }
        EXPECT_EQ(run.code, 0) << lines[k] << "\n  ran as: " << command << "\n  " << run.err;
        fs::remove_all(Home(home));
    }
}

}  // namespace
}  // namespace elm
