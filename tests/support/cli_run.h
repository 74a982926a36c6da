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

// Runs the build's elmsworth-cli with `arguments` (passed through the shell as written), collects
// its standard output, sends its standard error to `err_file` and reads that back as well. With
// `seconds` above 0 the program is stopped after that long (exit code 124 then), so that a run
// that would wait for ever fails instead of hanging the suite.
inline CliRun RunCli(const std::string& arguments, const std::filesystem::path& err_file, int seconds = 0) {
    const std::string command =
        (seconds > 0 ? "timeout " + std::to_string(seconds) + " " : std::string()) +
        (std::filesystem::path(ELMSWORTH_BUILD_DIR) / "bin" / "elmsworth-cli").string() + " " + arguments +
        " 2>" + err_file.string();
    CliRun run;
    FILE* pipe = popen(command.c_str(), "r");
    std::array<char, 4096> buffer{};
    std::size_t n = 0;
    while ((n = std::fread(buffer.data(), 1, buffer.size(), pipe)) > 0) run.out.append(buffer.data(), n);
    const int status = pclose(pipe);
    run.code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    std::ifstream in(err_file, std::ios::binary);
    run.err.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    return run;
}

}  // namespace elm::test
