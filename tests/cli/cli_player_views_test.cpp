// elmsworth-cli show KEY player ID --view: the four views of Player Information as the screen's
// list shows them, over a league of the shipped data played two whole years, so that its players
// carry the earlier seasons real year ends filed.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "files/saved_game.h"
#include "files/startup_loader.h"
#include "platform/paths.h"
#include "platform/progress.h"
#include "support/cli_suite.h"
#include "support/tab_rows.h"

namespace elm {
namespace {

using PR = PlayerRecord;
using PS = PlayerSeasonRecord;

constexpr std::array<const char*, 6> kNumerals = {"", "I", "II", "III", "IV", "V"};

class CliPlayerViewsTest : public test::CliSuite {
protected:
    static void SetUpTestSuite() {
        Play({"--seed 5 new --first Pat --last Doe", "--seed 5 sim 00000001 --seasons 2 --no-logs"});
    }
    static std::unique_ptr<League> Load() {
        const RunFolders folders = ResolveRunFolders((folder_->path() / "home").string());
        const StartupResult startup = StartupLoader(folders).Load();
        NullProgress progress;
        return ReadSavedGame(folders.universe / kKey, folders.install, startup.fixed, progress).league;
    }
    static test::CliRun View(int id, const std::string& view) {
        return Cli(std::string("show ") + kKey + " player " + std::to_string(id) + " --view " + view);
    }
    // The last word of a course row's value: its term's numeral.
    static std::string Numeral(const std::string& value) { return value.substr(value.rfind(' ') + 1); }
};

// For players with none, one and two seasons behind them, each course row's numeral counts its
// term's year from the oldest season on file, I for the first; the current term is the newest.
TEST_F(CliPlayerViewsTest, AcademicTermsCountFromTheOldestSeason) {
    const auto league = Load();
    ASSERT_TRUE(league);
    std::map<int, int> tried;  // earlier seasons on file -> the player shown
    for (std::size_t i = 0; i < league->players.size(); ++i) {
        const PlayerRecord& p = league->players[i];
        if (p[PR::School] != league->header[CLeagueHeader::UserSchool]) continue;
        int earlier = 0;
        for (int n = 0; n < PR::kEarlierSeasons; ++n) earlier += p.earlier_season(n) >= 0 ? 1 : 0;
        if (tried.count(earlier) != 0) continue;
        tried[earlier] = p[PR::Id];

        // The expected numerals, in the page's order: the current term, then blocks 1 to 4.
        std::vector<std::pair<int, int>> terms;  // (year, courses)
        auto courses_of = [](const auto& season) {
            int n = 0;
            for (int k = 0; k < PS::kCourses; ++k) n += season.course(k) > 0 ? 1 : 0;
            return n;
        };
        terms.push_back({p[PR::SeasonYear], courses_of(p)});
        int oldest = p[PR::SeasonYear];
        for (int n = 0; n < PR::kEarlierSeasons; ++n) {
            if (p.earlier_season(n) < 0) continue;
            const PS& block = league->player_season(p.earlier_season(n));
            terms.push_back({block[PS::Year], courses_of(block)});
            oldest = std::min(oldest, block[PS::Year]);
        }
        std::vector<std::string> expected;
        for (const auto& [year, courses] : terms)
            for (int k = 0; k < courses; ++k)
                expected.push_back(kNumerals[static_cast<std::size_t>(year - oldest + 1)]);

        const test::CliRun run = View(p[PR::Id], "academic");
        ASSERT_EQ(run.code, 0) << run.err;
        const auto rows = test::TabRows(run.out);
        std::vector<std::string> shown;
        bool courses = false;
        for (const auto& row : rows) {
            ASSERT_EQ(row.size(), 2u) << run.out;
            if (courses) shown.push_back(Numeral(row[1]));
            courses = courses || (row[0] == "Grade" && row[1] == "Class");
        }
        EXPECT_TRUE(courses) << run.out;
        EXPECT_EQ(shown, expected) << earlier << " earlier seasons:\n" << run.out;
    }
    // Two year ends give the user's school players of each of these.
    for (const int earlier : {0, 1, 2}) EXPECT_EQ(tried.count(earlier), 1u) << earlier;
}

// Each view prints the rows its list draws: the label without its colour marker, a tab and the
// value; the scout report's bars as their figures, now/future.
TEST_F(CliPlayerViewsTest, EachViewPrintsItsRowsAsTheListDrawsThem) {
    const auto league = Load();
    ASSERT_TRUE(league);
    const int user = league->header[CLeagueHeader::UserSchool];
    const int id = league->player(league->RosterOf(user).front())[PR::Id];
    std::map<std::string, std::vector<std::vector<std::string>>> views;
    for (const char* view : {"scout", "honors", "academic", "time"}) {
        const test::CliRun run = View(id, view);
        ASSERT_EQ(run.code, 0) << view << ": " << run.err;
        views[view] = test::TabRows(run.out);
        ASSERT_FALSE(views[view].empty()) << view;
        for (const auto& row : views[view]) {
            ASSERT_EQ(row.size(), 2u) << view << ":\n" << run.out;
            for (const char* marker : {"##", "$$", "**"}) EXPECT_NE(row[0].rfind(marker, 0), 0u) << row[0];
        }
    }
    EXPECT_EQ(views["scout"][0][0], "Report From");
    for (std::size_t r = 1; r < views["scout"].size(); ++r) {
        const std::string& value = views["scout"][r][1];
        const std::size_t slash = value.find('/');
        const int now = std::stoi(value.substr(0, slash));
        EXPECT_LE(now, 100) << views["scout"][r][0] << "\t" << value;
        if (slash != std::string::npos) {
            EXPECT_GT(std::stoi(value.substr(slash + 1)), now) << value;
        }
    }
    EXPECT_EQ(views["honors"][0][0], "Popularity");
    EXPECT_EQ(views["academic"][0][0], "Major");
    EXPECT_EQ(views["academic"][4], (std::vector<std::string>{"Grade", "Class"}));
    EXPECT_EQ(views["time"][3], (std::vector<std::string>{"Activity", "Percentage of Time"}));
    EXPECT_EQ(views["time"].back()[0], "Extra Coaching");
}

// A view the screen has not is refused before the game is read: what is wrong, then the usage.
TEST_F(CliPlayerViewsTest, RefusesAViewTheScreenHasNot) {
    const std::string usage = "usage: elmsworth-cli show KEY player ID [--view scout|honors|academic|time]\n";
    const std::string player = std::string("show ") + kKey + " player 1 ";
    const std::pair<std::string, std::string> cases[] = {
        {"--view grades", "--view takes scout, honors, academic or time, not 'grades'"},
        {"--view Academic", "--view takes scout, honors, academic or time, not 'Academic'"},
        {"--view", "--view takes scout, honors, academic or time"},
        {"--sort 1", "'--sort' is not an option of show KEY player"},
        {"--view time --view scout", "show KEY player takes one --view"},
    };
    for (const auto& [options, why] : cases) {
        const test::CliRun run = Cli(player + options);
        EXPECT_EQ(run.code, 2) << options;
        EXPECT_TRUE(run.out.empty()) << options;
        EXPECT_EQ(run.err, "elmsworth-cli: " + why + "\n" + usage) << options;
    }
}

}  // namespace
}  // namespace elm
