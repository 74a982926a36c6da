#pragma once
// The fixture of elmsworth-cli suites whose tests share one league, made once for the suite
// because playing seasons takes a while, and the check of a printed report against the golden
// file kept beside the test's source.
//
//   class CliStatsTest : public test::SharedLeagueSuite {
//   protected:
//       static void SetUpTestSuite() { MakeLeague({"--seed 4 new --first A --last B", ...}); }
//   };
//   ExpectGoldenReports(GoldenFolder(__FILE__, "stats"), {{"page.txt", "page 3"}});

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "files/patterned_league.h"
#include "support/cli_run.h"

namespace elm::test {

class SharedLeagueSuite : public ::testing::Test {
protected:
    // Runs `commands` in turn in a fresh home; the suite stops at the first that fails.
    static void MakeLeague(const std::vector<std::string>& commands) {
        folder_ = new TempFolder;
        for (const std::string& command : commands) {
            const CliRun run = Cli(command);
            ASSERT_EQ(run.code, 0) << command << ": " << run.err;
        }
    }
    static void TearDownTestSuite() {
        delete folder_;
        folder_ = nullptr;
    }
    static CliRun Cli(const std::string& arguments) {
        return RunCli("--home " + (folder_->path() / "home").string() + " " + arguments,
                      folder_->path() / "stderr.txt");
    }
    // A report of the league's saved game.
    static CliRun Report(const std::string& arguments) { return Cli("report 00000001 " + arguments); }

    struct GoldenReport {
        const char* file;
        const char* arguments;
    };
    // Each report as the golden file in `folder` keeps it (ExpectGolden).
    static void ExpectGoldenReports(const std::filesystem::path& folder,
                                    const std::vector<GoldenReport>& reports);
    // Each report refused with the usage exit code, a message and no output.
    static void ExpectUsageRefusals(const std::vector<std::string>& reports) {
        for (const std::string& arguments : reports) {
            const CliRun run = Report(arguments);
            EXPECT_EQ(run.code, 2) << arguments;
            EXPECT_TRUE(run.out.empty()) << arguments;
            EXPECT_FALSE(run.err.empty()) << arguments;
        }
    }

    inline static TempFolder* folder_ = nullptr;
};

// The folder `name` of golden files in the "golden" folder beside `source_file` (the caller's
// __FILE__, which the compiler may name relative to the build folder; ctest runs elsewhere).
inline std::filesystem::path GoldenFolder(const char* source_file, const char* name) {
    std::filesystem::path source(source_file);
    if (source.is_relative()) source = std::filesystem::path(ELMSWORTH_BUILD_DIR) / source;
    return source.parent_path() / "golden" / name;
}

// Expects `text` to be the golden file's. Set ELMSWORTH_UPDATE_GOLDEN=1 to write the files
// afresh after a deliberate change, and read the new files before committing them.
inline void ExpectGolden(const std::filesystem::path& file, const std::string& text,
                         const std::string& what) {
    if (std::getenv("ELMSWORTH_UPDATE_GOLDEN") != nullptr) std::ofstream(file, std::ios::binary) << text;
    std::ifstream in(file, std::ios::binary);
    std::stringstream kept;
    kept << in.rdbuf();
    EXPECT_EQ(text, kept.str()) << what;
}

inline void SharedLeagueSuite::ExpectGoldenReports(const std::filesystem::path& folder,
                                                   const std::vector<GoldenReport>& reports) {
    for (const GoldenReport& r : reports) {
        const CliRun run = Report(r.arguments);
        ASSERT_EQ(run.code, 0) << r.arguments << ": " << run.err;
        ExpectGolden(folder / r.file, run.out, r.arguments);
    }
}

}  // namespace elm::test
