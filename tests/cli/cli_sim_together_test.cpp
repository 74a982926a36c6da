// Two saved games of one universe played by two elmsworth-cli runs at the same time: the game logs
// and box scores of both go into the one universe folder under numbers each game's index lists.

#include <gtest/gtest.h>

#include <map>
#include <regex>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "files/index_file.h"
#include "support/cli_fixture.h"
#include "support/cli_settings.h"

namespace elm {
namespace {

namespace fs = std::filesystem;

class CliSimTogetherTest : public test::CliTest {};

// What an index entry's description says of its game: "Week 02, 2004 -- ORRI 03, at ALDE 28".
// The index keeps 36 characters of a description, which four-letter abbreviations and two-digit
// scores fill exactly: in a description of that length a three-digit score can have cut the home
// points short, and only their first digits are known.
struct DescribedGame {
    std::string visitor, home;
    std::string visitor_points, home_points;
    bool home_points_may_be_cut = false;
};

constexpr std::size_t kKeptDescription = 36;

bool ReadDescription(const std::string& description, DescribedGame& game) {
    static const std::regex kGame(R"(-- (\S+) (\d+), (?:at|vs) (\S+) (\d+)$)");
    std::smatch m;
    if (!std::regex_search(description, m, kGame)) return false;
    const bool cut = description.size() == kKeptDescription;
    game = {m[1], m[3], std::to_string(std::stoi(m[2])), cut ? m[4].str() : std::to_string(std::stoi(m[4])),
            cut};
    return true;
}

// A line-score total against the described points: whole, or, for points that may be cut short,
// as the first digits of the total written with at least two digits.
bool SamePoints(const std::string& text, std::size_t at, const std::string& points, bool cut) {
    if (!cut) return text.compare(at, points.size() + 2, points + "\r\n") == 0;
    const std::size_t end = text.find("\r\n", at);
    if (end == std::string::npos) return false;
    std::string total = text.substr(at, end - at);
    if (total.size() < 2) total.insert(0, 2 - total.size(), '0');
    return total.size() >= points.size() && total.compare(0, points.size(), points) == 0;
}

// Whether the text of a box score is the one of the described game: its team statistics head
// names the two schools, visitor first, and the line score ends on each side's points.
bool BoxScoreOf(const std::string& text, const DescribedGame& game) {
    if (text.find("Team Statistics\t\t" + game.visitor + "\t\t" + game.home + "\r\n") == std::string::npos)
        return false;
    const std::size_t visitor_total = text.find("\t-\t");
    if (visitor_total == std::string::npos) return false;
    const std::size_t home_total = text.find("\t-\t", visitor_total + 3);
    return home_total != std::string::npos &&
           SamePoints(text, visitor_total + 3, game.visitor_points, false) &&
           SamePoints(text, home_total + 3, game.home_points, game.home_points_may_be_cut);
}

// The "Game MVP: " line of a game's text; empty when it has none.
std::string MvpLine(const std::string& text) {
    const std::size_t at = text.rfind("Game MVP: ");
    return at == std::string::npos ? std::string() : text.substr(at, text.find('\n', at) - at);
}

std::string Text(const fs::path& path) {
    const std::vector<uint8_t> bytes = test::FileBytes(path);
    return {bytes.begin(), bytes.end()};
}

// Both games' weeks played at once, round after round: the two programs hand out numbers from the
// same counters of the universe's settings file, and each file goes to one game alone. No number
// is listed by both games' indexes, and each listed file holds the very game its entry describes:
// the box score by its schools and line score, the game log by its schools and by the MVP line it
// shares with that game's box score.
TEST_F(CliSimTogetherTest, TwoGamesPlayedAtOnceNeverShareAGameLogOrBoxScore) {
    const std::string home = "together";
    std::vector<std::string> keys;
    for (const char* made : {"--seed 5 new --first Avery --last Quill --team 40",
                             "--seed 6 new --first Blair --last Moss --team 41"}) {
        const test::CliRun run = Cli(home, made);
        ASSERT_EQ(run.code, 0) << run.err;
        ASSERT_EQ(run.out.size(), 9u) << run.out;
        keys.push_back(run.out.substr(0, 8));
    }
    ASSERT_NE(keys[0], keys[1]);
    // Every game's files, so that the two programs write many numbers each week.
    ASSERT_TRUE(test::SaveLogsAndBoxScoresOf(Home(home), 2));

    constexpr int kRounds = 5;
    for (int round = 0; round < kRounds; ++round) {
        SCOPED_TRACE("round " + std::to_string(round + 1));
        std::vector<test::StartedCli> started;
        for (const std::string& key : keys)
            started.push_back(
                test::StartCli("--home " + Home(home).string() + " --seed 7 sim " + key + " --weeks 1",
                               folder_.path() / ("err" + key), 600));
        for (const test::StartedCli& run : started) {
            const test::CliRun done = test::FinishCli(run);
            ASSERT_EQ(done.code, 0) << done.err;
            EXPECT_EQ(done.err, "");
        }
    }

    // Number: the key of the game whose index lists it, for the logs and the box scores.
    std::map<std::string, std::string> log_of, box_of;
    std::vector<std::string> shared;
    for (const std::string& key : keys) {
        SCOPED_TRACE(key);
        const auto logs = ReadIndexEntries(Game(home, key, ".flo"), kGameLogIndexTag);
        const auto boxes = ReadIndexEntries(Game(home, key, ".fbo"), kBoxScoreIndexTag);
        ASSERT_TRUE(logs.has_value());
        ASSERT_TRUE(boxes.has_value());
        // Every game of the weeks wrote both files.
        ASSERT_EQ(logs->size(), boxes->size());
        EXPECT_GE(logs->size(), static_cast<std::size_t>(kRounds * 20));
        for (std::size_t k = 0; k < logs->size(); ++k) {
            const IndexEntry& log = (*logs)[k];
            const IndexEntry& box = (*boxes)[k];
            ASSERT_EQ(log.description, box.description);
            for (auto [listed, number, extension] : {std::tuple{&log_of, log.number, kGameLogExtension},
                                                     std::tuple{&box_of, box.number, kBoxScoreExtension}}) {
                const auto [at, first] = listed->emplace(number, key);
                if (!first) shared.push_back(number + extension + " (" + at->second + ", " + key + ")");
            }
            DescribedGame game;
            ASSERT_TRUE(ReadDescription(log.description, game)) << log.description;
            const std::string box_text = Text(Universe(home) / (box.number + kBoxScoreExtension));
            const std::string log_text = Text(Universe(home) / (log.number + kGameLogExtension));
            EXPECT_TRUE(BoxScoreOf(box_text, game)) << box.number << kBoxScoreExtension << " listed as \""
                                                    << box.description << "\" holds another game";
            EXPECT_TRUE(log_text.rfind("Game Log: ", 0) == 0 &&
                        log_text.find(" " + game.visitor + " ") != std::string::npos &&
                        log_text.find(" " + game.home + " ") != std::string::npos &&
                        !MvpLine(log_text).empty() && MvpLine(log_text) == MvpLine(box_text))
                << log.number << kGameLogExtension << " listed as \"" << log.description
                << "\" holds another game";
        }
    }
    EXPECT_EQ(shared.size(), 0u) << "listed by both games: " << ::testing::PrintToString(shared);
}

}  // namespace
}  // namespace elm
