#pragma once
// Home folders played by elmsworth-cli once per build and copied for every test that starts from
// them. ctest runs each test in a process of its own, so a league that several tests (or several
// suites) begin with is kept under the build folder: the first process to ask for it plays it
// while holding a lock, the others wait and take a copy, and each test works on a copy of its own.
//
//   const test::KeptHome kept = test::CopyKeptHome(
//       {"--seed 5 new --first A --last B", "--seed 5 sim 00000001 --weeks 3"}, folder / "home");
//   ASSERT_TRUE(kept.error.empty()) << kept.error;
//   ASSERT_EQ(kept.runs[1].code, 0) << kept.runs[1].err;   // and what the week runs printed
//
// A kept home is named for its steps and for the program and shipped data that played them (the
// name, size and time of every file beside the built programs), so a rebuilt elmsworth-cli plays
// them afresh; the homes a former build played are removed then. A step made in code (a settings
// change, say) is named in the key, which then also holds the identity of the test program.

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

#include "support/cli_run.h"

namespace elm::test {

// One step of making a kept home: a run of elmsworth-cli with `arguments` after "--home HOME", or,
// with `change` set, a change the test makes to the home in code, which `arguments` then names
// (false when it could not be made).
struct KeptStep {
    // A run is written as its text, so that a list of steps reads as the command lines.
    KeptStep(std::string run) : arguments(std::move(run)) {}
    KeptStep(const char* run) : arguments(run) {}
    KeptStep(std::string name, std::function<bool(const std::filesystem::path& home)> edit)
        : arguments(std::move(name)), change(std::move(edit)) {}

    std::string arguments;
    std::function<bool(const std::filesystem::path& home)> change;
};

// A copied kept home: what each step's run printed and its exit code (a change made in code
// counts as a run that printed nothing and exited 0, or 1 when it failed), or why no home could
// be had.
struct KeptHome {
    std::vector<CliRun> runs;
    std::string error;  // empty when the home was made or copied
};

namespace kept_home_detail {

namespace fs = std::filesystem;

// An exclusive (or shared) lock on `path`, made when missing, for as long as the object lives.
class FileLock {
public:
    explicit FileLock(const fs::path& path, int how = LOCK_EX)
        : fd_(open(path.c_str(), O_CREAT | O_RDWR | O_CLOEXEC, 0644)) {
        if (fd_ >= 0) held_ = flock(fd_, how) == 0;
    }
    ~FileLock() {
        if (fd_ >= 0) close(fd_);  // closing lets the lock go
    }
    FileLock(const FileLock&) = delete;
    FileLock& operator=(const FileLock&) = delete;
    bool held() const { return held_; }

private:
    int fd_;
    bool held_ = false;
};

class Hash {
public:
    void Mix(const std::string& text) {
        for (const char c : text) value_ = (value_ ^ static_cast<unsigned char>(c)) * 1099511628211ull;
        value_ = (value_ ^ 0xffu) * 1099511628211ull;
    }
    void MixFile(const fs::path& file) {
        std::error_code ec;
        Mix(file.filename().string());
        Mix(std::to_string(fs::file_size(file, ec)));
        Mix(std::to_string(fs::last_write_time(file, ec).time_since_epoch().count()));
    }
    std::string Name() const {
        char name[17];
        std::snprintf(name, sizeof name, "%016llx", static_cast<unsigned long long>(value_));
        return name;
    }

private:
    uint64_t value_ = 1469598103934665603ull;
};

inline fs::path KeptRoot() { return fs::path(ELMSWORTH_BUILD_DIR) / "test-leagues"; }

// The name of the programs and shipped data the build put in bin/.
inline std::string BuildName() {
    const fs::path bin = fs::path(ELMSWORTH_BUILD_DIR) / "bin";
    std::vector<fs::path> files;
    std::error_code ec;
    for (const auto& entry : fs::directory_iterator(bin, ec))
        if (entry.is_regular_file()) files.push_back(entry.path());
    std::sort(files.begin(), files.end());
    Hash hash;
    for (const fs::path& file : files) hash.MixFile(file);
    return hash.Name();
}

// Removes the homes kept for builds other than `build`, leaving those a test is still using.
inline void RemoveFormerBuilds(const std::string& build) {
    std::error_code ec;
    std::vector<fs::path> former;
    for (const auto& entry : fs::directory_iterator(KeptRoot(), ec))
        if (entry.is_directory() && entry.path().filename() != build) former.push_back(entry.path());
    for (const fs::path& folder : former) {
        const FileLock in_use(folder.string() + ".lock", LOCK_EX | LOCK_NB);
        if (!in_use.held()) continue;
        fs::remove_all(folder, ec);
        fs::remove(folder.string() + ".lock", ec);
    }
}

inline void WriteText(const fs::path& path, const std::string& text) {
    std::ofstream(path, std::ios::binary) << text;
}

inline std::string ReadText(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Plays `steps` in `home` and keeps the home and what each run printed in `kept`; a run that ends
// abnormally or a change that fails leaves nothing kept.
inline KeptHome PlayAndKeep(const std::vector<KeptStep>& steps, const fs::path& home, const fs::path& kept) {
    KeptHome result;
    std::error_code ec;
    fs::remove_all(kept, ec);
    fs::create_directories(kept / "runs", ec);
    bool sound = true;
    for (std::size_t k = 0; k < steps.size(); ++k) {
        const KeptStep& step = steps[k];
        CliRun run;
        if (step.change) {
            run.code = step.change(home) ? 0 : 1;
            if (run.code != 0) run.err = "the change \"" + step.arguments + "\" failed\n";
            sound = sound && run.code == 0;
        } else {
            run = RunCli("--home " + home.string() + " " + step.arguments,
                         kept / "runs" / (std::to_string(k) + ".err"));
        }
        sound = sound && run.code >= 0;
        const std::string name = std::to_string(k);
        WriteText(kept / "runs" / (name + ".out"), run.out);
        WriteText(kept / "runs" / (name + ".err"), run.err);
        WriteText(kept / "runs" / (name + ".code"), std::to_string(run.code));
        result.runs.push_back(std::move(run));
    }
    fs::copy(home, kept / "home", fs::copy_options::recursive, ec);
    if (sound && !ec) WriteText(kept / "played", "played\n");
    return result;
}

inline KeptHome CopyKept(std::size_t steps, const fs::path& home, const fs::path& kept) {
    KeptHome result;
    std::error_code ec;
    fs::copy(kept / "home", home, fs::copy_options::recursive, ec);
    if (ec) {
        result.error = "copying " + (kept / "home").string() + ": " + ec.message();
        return result;
    }
    for (std::size_t k = 0; k < steps; ++k) {
        const std::string name = std::to_string(k);
        CliRun run;
        run.code =
            static_cast<int>(std::strtol(ReadText(kept / "runs" / (name + ".code")).c_str(), nullptr, 10));
        run.out = ReadText(kept / "runs" / (name + ".out"));
        run.err = ReadText(kept / "runs" / (name + ".err"));
        result.runs.push_back(std::move(run));
    }
    return result;
}

}  // namespace kept_home_detail

// Makes `home` (whatever was there is removed) the home folder that `steps` make from nothing,
// playing them only when no earlier test of this build has.
inline KeptHome CopyKeptHome(const std::vector<KeptStep>& steps, const std::filesystem::path& home) {
    namespace fs = std::filesystem;
    using namespace kept_home_detail;
    static const std::string build = BuildName();
    std::error_code ec;
    Hash key;
    bool changes = false;
    for (const KeptStep& step : steps) {
        key.Mix(step.change ? "change: " + step.arguments : step.arguments);
        changes = changes || static_cast<bool>(step.change);
    }
    if (changes) key.MixFile(fs::read_symlink("/proc/self/exe", ec));

    fs::remove_all(home, ec);
    const fs::path folder = KeptRoot() / build;
    fs::create_directories(KeptRoot(), ec);
    if (!fs::exists(folder, ec)) {
        const FileLock tidying(KeptRoot() / ".tidying.lock");
        if (!fs::exists(folder, ec)) RemoveFormerBuilds(build);
        fs::create_directories(folder, ec);
    }
    const FileLock in_use(folder.string() + ".lock", LOCK_SH);
    const fs::path kept = folder / key.Name();
    const FileLock playing(kept.string() + ".lock");
    if (fs::exists(kept / "played", ec)) return CopyKept(steps.size(), home, kept);
    return PlayAndKeep(steps, home, kept);
}

}  // namespace elm::test
