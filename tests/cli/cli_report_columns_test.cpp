// The printed reports that list schools by name keep a blank between a long school name and the
// column after it: a league built from the shipped data after one week.

#include <gtest/gtest.h>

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

}  // namespace
}  // namespace elm
