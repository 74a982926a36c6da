#pragma once
// elmsworth-cli commands. Each command lives in its own file and registers itself with a
// static CliRegistration, so adding one never touches main().

#include <exception>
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

// What `elmsworth-cli COMMAND --help` prints after the usage: the command's options, what it
// changes on disk and one example run.
struct CliHelp {
    std::string options;  // one "  --option ARG   what it does" per line; empty for none
    std::string changes;  // the files the command writes, or that it writes nothing
    std::string example;  // one command line, without the program's name
    std::string notes;    // what else a player should know before running it; may be empty
};

struct CliCommand {
    std::string name;
    std::string usage;  // "name ARGS", then what it does on the lines below
    CliRun run;
    CliHelp help;
    // Usage text built when it is printed, for commands whose views register themselves.
    std::string (*usage_text)() = nullptr;

    std::string Usage() const { return usage_text != nullptr ? usage_text() : usage; }
};

std::vector<CliCommand>& Commands();

struct CliRegistration {
    CliRegistration(std::string name, std::string usage, CliRun run, CliHelp help,
                    std::string (*usage_text)() = nullptr) {
        Commands().push_back({std::move(name), std::move(usage), run, std::move(help), usage_text});
    }
};

// True when the arguments after the command's name ask for its help (--help or -h anywhere).
bool AsksForHelp(const std::vector<std::string>& args);
// The text `COMMAND --help` prints: usage, options, what it changes and an example.
std::string CommandHelp(const CliCommand& command);

// What main() shows of an error that ends a command: "CAPTION: message", the unexpected error's
// caption and text for anything but a fatal data error.
std::string ErrorText(const std::exception& e);

// Exit codes: 0 success, 1 fatal data error or failed command, 2 usage error, 3 a game the
// user's depth chart stopped (sim, play-game), which the player mends with 'edit-plan'.
constexpr int kExitUsage = 2;
constexpr int kExitDepthChart = 3;

}  // namespace elm::cli
