// The printed reports that list schools by name keep a blank between a long school name and the
// column after it: a league built from the shipped data after one week.

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <fstream>
#include <regex>
#include <sstream>

#include "support/cli_suite.h"

namespace elm {
namespace {

using test::CliRun;

class CliReportColumnsTest : public test::CliSuite {
protected:
    static void SetUpTestSuite() {
        Play({"--seed 5 new --first Avery --last Quill --team 47",
              std::string("--seed 5 sim ") + kKey + " --weeks 1 --no-logs"});
    }
};

// The shipped school names of 24 and 25 characters.
std::vector<std::string> LongestShippedNames() {
    std::ifstream in(std::string(ELMSWORTH_SOURCE_DIR) + "/data/schools.tsv");
    std::vector<std::string> names;
    bool header = true;
    for (std::string line; std::getline(in, line);) {
        if (line.empty() || line[0] == '#') continue;
        if (header) {
            header = false;
            continue;
        }
        const std::string name = line.substr(0, line.find('\t'));
        if (name.size() >= 24) names.push_back(name);
    }
    return names;
}

TEST_F(CliReportColumnsTest, LongSchoolNamesNeverRunIntoTheNextColumn) {
    const std::vector<std::string> longest = LongestShippedNames();
    ASSERT_GE(longest.size(), 4u);
    const std::regex touching("[A-Za-z][0-9]");
    for (const char* report : {"standings", "power", "power --mode computer", "power --mode polls",
                               "team-history", "team-vs-team 0"}) {
        const CliRun run = Report(report);
        ASSERT_EQ(run.code, 0) << report << ": " << run.err;
        std::istringstream in(run.out);
        int named = 0;
        for (std::string line; std::getline(in, line);) {
            bool long_name = false;
            for (const std::string& name : longest)
                long_name = long_name || line.find(name.substr(0, 20)) != std::string::npos;
            if (!long_name) continue;
            ++named;
            EXPECT_FALSE(std::regex_search(line, touching)) << report << ": " << line;
        }
        EXPECT_GT(named, 0) << report;
    }
}

// Whether `line` holds one of `names` whole, followed by a blank or the line's end, for each of
// the names whose first 20 characters it shows.
::testing::AssertionResult NamesWhole(const std::string& line, const std::vector<std::string>& names,
                                      int& named) {
    for (const std::string& name : names) {
        const std::string start = name.substr(0, 20);
        if (line.find(start) == std::string::npos) continue;
        ++named;
        const bool whole = std::any_of(names.begin(), names.end(), [&](const std::string& n) {
            if (n.compare(0, 20, start) != 0) return false;
            const auto at = line.find(n);
            return at != std::string::npos && (at + n.size() == line.size() || line[at + n.size()] == ' ');
        });
        if (!whole) return ::testing::AssertionFailure() << "'" << start << "...' cut or run on: " << line;
    }
    return ::testing::AssertionSuccess();
}

// Every report that lists schools keeps a 24- or 25-character name whole, as the lists show it
// or in capitals for a home game, and a blank before the next column, even where the name and
// its marks fill the column: the figures after it move along instead.
TEST_F(CliReportColumnsTest, LongSchoolNamesStayWholeWithABlankBeforeTheNextColumn) {
    std::vector<std::string> names = LongestShippedNames();
    ASSERT_GE(names.size(), 4u);
    for (std::size_t k = 0, n = names.size(); k < n; ++k) {
        std::string upper = names[k];
        for (char& c : upper) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
        names.push_back(upper);
    }
    // The user's school, 47, has one of the long names: its summary heads a column with it.
    std::vector<std::string> reports = {"roster-strength", "revenue-summary", "past-rankings 0 0",
                                        "academic",        "team-summary 47", "standings",
                                        "power",           "team-history",    "team-vs-team 0"};
    for (int category = 1; category <= 7; ++category)
        reports.push_back("team-stats " + std::to_string(category));
    // Schedules with a long-named opponent, played (school 3) and to come.
    for (const int school : {3, 11, 14, 16, 32, 47}) reports.push_back("schedule " + std::to_string(school));
    reports.push_back("schools");
    const std::regex touching("[A-Za-z][0-9]");
    for (const std::string& report : reports) {
        const CliRun run = Report(report);
        ASSERT_EQ(run.code, 0) << report << ": " << run.err;
        std::istringstream in(run.out);
        int named = 0;
        for (std::string line; std::getline(in, line);) {
            EXPECT_TRUE(NamesWhole(line, names, named)) << report;
            if (line.find(names.front().substr(0, 20)) != std::string::npos) {
                EXPECT_FALSE(std::regex_search(line, touching)) << report << ": " << line;
            }
        }
        EXPECT_GT(named, 0) << report;
    }
}

// The individual statistics keep a blank between a player's name and his position, and the
// recruiting list between a high school's name, however long, and its region.
TEST_F(CliReportColumnsTest, PlayerAndHighSchoolNamesKeepABlankBeforeTheNextColumn) {
    const std::regex name_on_position("[a-z,.'](QB|RB|FB|TE|WR|C|G|T|P|K|DE|DT|ILB|OLB|CB|S) +[A-Z]{2,4} ");
    for (int category = 1; category <= 9; ++category) {
        const CliRun run = Report("individual " + std::to_string(category));
        ASSERT_EQ(run.code, 0) << category << ": " << run.err;
        std::istringstream in(run.out);
        for (std::string line; std::getline(in, line);)
            EXPECT_FALSE(std::regex_search(line, name_on_position)) << category << ": " << line;
    }
    const CliRun run = Report("recruiting");
    ASSERT_EQ(run.code, 0) << run.err;
    // "New Orleans West High SchDS   82": a name cut and run into the region.
    const std::regex cut("[a-z][A-Z]{2} +[0-9]");
    // A name of words one blank apart, then the region after one blank.
    const std::regex named_region("  ([A-Za-z.'-]+( [A-Za-z.'-]+)*) [A-Z]{2} +[0-9]");
    std::istringstream in(run.out);
    int long_names = 0;
    for (std::string line; std::getline(in, line);) {
        EXPECT_FALSE(std::regex_search(line, cut)) << line;
        std::smatch m;
        if (std::regex_search(line, m, named_region) && m[1].length() >= 25) ++long_names;
    }
    EXPECT_GT(long_names, 0) << run.out;
}

// The schools' indexes, which the other commands take, beside their names in one list; the
// user's school marked.
TEST_F(CliReportColumnsTest, TheSchoolsReportListsEveryIndexBesideItsName) {
    const CliRun run = Report("schools");
    ASSERT_EQ(run.code, 0) << run.err;
    EXPECT_EQ(std::count(run.out.begin(), run.out.end(), '\n'), 3 + 125);
    EXPECT_EQ(run.out.rfind("Schools\n   \nNo. School                       Conference\n0   ", 0), 0u)
        << run.out;
    EXPECT_NE(run.out.find("\n27  University of Yarrowdale     Southern Crescent Conference\n"),
              std::string::npos)
        << run.out;
    EXPECT_NE(run.out.find("\n47  ##University of Sorrelmarch  Lakeshore Conference\n"), std::string::npos)
        << run.out;
}

}  // namespace
}  // namespace elm
