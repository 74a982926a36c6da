#pragma once
// A saved league that every test of an elmsworth-cli suite shares (building and playing one takes
// a while), and the golden files its printed reports are kept in.
//
//   class CliFooTest : public test::CliSuite {
//   protected:
//       static void SetUpTestSuite() { Play({"--seed 5 new", "--seed 5 sim 00000001 --weeks 1"}); }
//   };
//   TEST_F(CliFooTest, Reports) {
//       ExpectGoldenReports(GoldenFolder(__FILE__, "foo"), {{"standings.txt", "standings"}});
//   }

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "files/patterned_league.h"
#include "support/cli_run.h"
#include "support/golden_diff.h"
#include "support/kept_home.h"

namespace elm::test {

// A report's golden file and the arguments after "report KEY" that print it.
struct GoldenReport {
    const char* file;
    const char* arguments;
};

// The folder `name` of the golden folder beside the test source `source_file` (__FILE__).
inline std::filesystem::path GoldenFolder(const char* source_file, const char* name) {
    // The compiler may name the file relative to the build folder; ctest runs elsewhere.
    std::filesystem::path source(source_file);
    if (source.is_relative()) source = std::filesystem::path(ELMSWORTH_BUILD_DIR) / source;
    return source.parent_path() / "golden" / name;
}

class CliSuite : public ::testing::Test {
protected:
    // The saved game the suite's runs make and its reports read.
    static constexpr const char* kKey = "00000001";

    // Makes the suite's home folder and runs each of `runs` in it; a run that fails fails the suite.
    // The played home is kept for the build (support/kept_home.h): the first process of a suite
    // plays it, the others copy it.
    static void Play(const std::vector<std::string>& runs) {
        folder_ = new TempFolder;
        const KeptHome kept =
            CopyKeptHome(std::vector<KeptStep>(runs.begin(), runs.end()), folder_->path() / "home");
        ASSERT_TRUE(kept.error.empty()) << kept.error;
        for (std::size_t k = 0; k < kept.runs.size(); ++k)
            ASSERT_EQ(kept.runs[k].code, 0) << runs[k] << ": " << kept.runs[k].err;
    }
    static void TearDownTestSuite() {
        delete folder_;
        folder_ = nullptr;
    }
    static CliRun Cli(const std::string& arguments) {
        return RunCli("--home " + (folder_->path() / "home").string() + " " + arguments,
                      folder_->path() / "stderr.txt");
    }
    static CliRun Report(const std::string& arguments) {
        return Cli(std::string("report ") + kKey + " " + arguments);
    }

    // Each report as printed, against its file in `folder`. With ELMSWORTH_UPDATE_GOLDEN set the
    // files are written afresh instead, after a deliberate change: read them before committing.
    static void ExpectGoldenReports(const std::filesystem::path& folder,
                                    const std::vector<GoldenReport>& reports) {
        const bool update = std::getenv("ELMSWORTH_UPDATE_GOLDEN") != nullptr;
        if (update) std::filesystem::create_directories(folder);
        for (const GoldenReport& r : reports) {
            const CliRun run = Report(r.arguments);
            ASSERT_EQ(run.code, 0) << r.arguments << ": " << run.err;
            if (update) std::ofstream(folder / r.file, std::ios::binary) << run.out;
            const std::vector<uint8_t> kept = FileBytes(folder / r.file);
            EXPECT_TRUE(SameAsGolden(run.out, std::string(kept.begin(), kept.end()), folder / r.file))
                << r.arguments;
        }
    }

    // Each report refused as a usage error: exit code 2, nothing printed, a message on standard error.
    static void ExpectUsageErrors(const std::vector<const char*>& reports) {
        for (const char* arguments : reports) {
            const CliRun run = Report(arguments);
            EXPECT_EQ(run.code, 2) << arguments;
            EXPECT_TRUE(run.out.empty()) << arguments;
            EXPECT_FALSE(run.err.empty()) << arguments;
        }
    }

    static inline TempFolder* folder_ = nullptr;
};

}  // namespace elm::test
