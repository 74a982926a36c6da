#pragma once
// elmsworth-cli commands. Each command lives in its own file and registers itself with a
// static CliRegistration, so adding one never touches main().

#include <string>
#include <vector>

namespace elm {
class Clock;
class RandomSource;
}  // namespace elm

namespace elm::cli {

// What every command is run with: the folders the options name and the services of this run.
// main() owns the generator (seeded from --seed, else from the clock) and the clock.
struct CliContext {
    std::string home;  // --home DIR, empty for the default universe folder
    std::string data;  // --data DIR, empty for the default install folder
    RandomSource* rng = nullptr;
    const Clock* clock = nullptr;
};

using CliArgs = std::vector<std::string>;
using CliRun = int (*)(const CliContext& context, const CliArgs& args);

struct CliCommand {
    std::string name;
    std::string usage;  // one line: "name ARGS   what it does"
    CliRun run;
    // Usage text built when it is printed, for commands whose views register themselves.
    std::string (*usage_text)() = nullptr;
};

std::vector<CliCommand>& Commands();

struct CliRegistration {
    CliRegistration(std::string name, std::string usage, CliRun run, std::string (*usage_text)() = nullptr) {
        Commands().push_back({std::move(name), std::move(usage), run, usage_text});
    }
};

// Exit codes: 0 success, 1 fatal data error or failed command, 2 usage error.
constexpr int kExitUsage = 2;

}  // namespace elm::cli
