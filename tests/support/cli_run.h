#pragma once
// Running the built elmsworth-cli from a test, and an install folder for it to read.
//
//   const test::CliRun run = test::RunCli("--home " + home + " list", folder / "stderr.txt");
//   EXPECT_EQ(run.code, 0) << run.err;

#include <sys/wait.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "support/shipped_files.h"

namespace elm::test {

struct CliRun {
    int code = -1;  // the exit code; -1 when the program did not exit normally
    std::string out;
    std::string err;
};

// A run of elmsworth-cli started by StartCli and not yet waited for.
struct StartedCli {
    FILE* pipe = nullptr;
    std::filesystem::path err_file;
};

// Starts the build's elmsworth-cli with `arguments` (passed through the shell as written), its
// standard error going to `err_file`, and returns at once; FinishCli waits for it. With `seconds`
// above 0 the program is stopped after that long (exit code 124 then), so that a run that would
// wait for ever fails instead of hanging the suite.
inline StartedCli StartCli(const std::string& arguments, const std::filesystem::path& err_file,
                           int seconds = 0) {
    const std::string command =
        (seconds > 0 ? "timeout " + std::to_string(seconds) + " " : std::string()) +
        (std::filesystem::path(ELMSWORTH_BUILD_DIR) / "bin" / "elmsworth-cli").string() + " " + arguments +
        " 2>" + err_file.string();
    return {popen(command.c_str(), "r"), err_file};
}

// Waits for a started run, collecting its standard output, and reads its standard error back.
inline CliRun FinishCli(const StartedCli& started) {
    CliRun run;
    std::array<char, 4096> buffer{};
    std::size_t n = 0;
    while ((n = std::fread(buffer.data(), 1, buffer.size(), started.pipe)) > 0)
        run.out.append(buffer.data(), n);
    const int status = pclose(started.pipe);
    run.code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    std::ifstream in(started.err_file, std::ios::binary);
    run.err.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    return run;
}

// Runs the build's elmsworth-cli to its end: StartCli, then FinishCli.
inline CliRun RunCli(const std::string& arguments, const std::filesystem::path& err_file, int seconds = 0) {
    return FinishCli(StartCli(arguments, err_file, seconds));
}

}  // namespace elm::test
