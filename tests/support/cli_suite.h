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

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "files/patterned_league.h"
#include "support/cli_run.h"
#include "support/golden_diff.h"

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
    // ctest runs every test in a process of its own, so the played home is kept under the build
    // folder, named for the runs and for the program and data that played them: the first
    // process of a suite plays it (holding a lock while it does), the others copy it.
    static void Play(const std::vector<std::string>& runs) {
        namespace fs = std::filesystem;
        folder_ = new TempFolder;
        const fs::path kept = KeptLeagueFolder(runs);
        fs::create_directories(kept.parent_path());
        const FolderLock lock(kept.string() + ".lock");
        std::error_code ec;
        if (fs::exists(kept / "played", ec)) {
            fs::copy(kept / "home", folder_->path() / "home", fs::copy_options::recursive, ec);
            ASSERT_FALSE(ec) << "copying " << kept << ": " << ec.message();
            return;
        }
        for (const std::string& arguments : runs) {
            const CliRun run = Cli(arguments);
            ASSERT_EQ(run.code, 0) << arguments << ": " << run.err;
        }
        fs::remove_all(kept, ec);
        fs::create_directories(kept, ec);
        fs::copy(folder_->path() / "home", kept / "home", fs::copy_options::recursive, ec);
        if (!ec) std::ofstream(kept / "played") << "played\n";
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
            EXPECT_TRUE(SameAsGolden(run.out, std::string(kept.begin(), kept.end()))) << r.arguments;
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

    // An exclusive lock on `path` (made when missing) for as long as the object lives.
    class FolderLock {
    public:
        explicit FolderLock(const std::string& path) : fd_(open(path.c_str(), O_CREAT | O_RDWR, 0644)) {
            if (fd_ >= 0) flock(fd_, LOCK_EX);
        }
        ~FolderLock() {
            if (fd_ >= 0) close(fd_);  // closing lets the lock go
        }
        FolderLock(const FolderLock&) = delete;
        FolderLock& operator=(const FolderLock&) = delete;

    private:
        int fd_;
    };

    // Where the home played by `runs` is kept: a name hashed from the runs and from the name,
    // size and time of every file beside the built programs (elmsworth-cli and the shipped data).
    static std::filesystem::path KeptLeagueFolder(const std::vector<std::string>& runs) {
        namespace fs = std::filesystem;
        uint64_t hash = 1469598103934665603ull;
        auto mix = [&hash](const std::string& text) {
            for (const char c : text) hash = (hash ^ static_cast<unsigned char>(c)) * 1099511628211ull;
            hash = (hash ^ 0xffu) * 1099511628211ull;
        };
        for (const std::string& arguments : runs) mix(arguments);
        const fs::path bin = fs::path(ELMSWORTH_BUILD_DIR) / "bin";
        std::vector<fs::path> files;
        std::error_code ec;
        for (const auto& entry : fs::directory_iterator(bin, ec))
            if (entry.is_regular_file()) files.push_back(entry.path());
        std::sort(files.begin(), files.end());
        for (const fs::path& file : files) {
            mix(file.filename().string());
            mix(std::to_string(fs::file_size(file, ec)));
            mix(std::to_string(fs::last_write_time(file, ec).time_since_epoch().count()));
        }
        char name[17];
        std::snprintf(name, sizeof name, "%016llx", static_cast<unsigned long long>(hash));
        return fs::path(ELMSWORTH_BUILD_DIR) / "test-leagues" / name;
    }

    static inline TempFolder* folder_ = nullptr;
};

}  // namespace elm::test
