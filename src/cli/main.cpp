// elmsworth-cli: the headless driver. Tests, benchmarks and people use it to make and
// inspect leagues without the desktop program.

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include "cli/command.h"
#include "platform/fatal_error.h"
#include "platform/random.h"

namespace elm::cli {

std::vector<CliCommand>& Commands() {
    static std::vector<CliCommand> commands;
    return commands;
}

namespace {

// Only plain decimal digits that fit the generator's 32-bit seed: strtoul would also take a
// sign (wrapping "-1" round to 4294967295), blanks and values past the range.
std::optional<unsigned> ParseSeed(const std::string& text) {
    if (text.empty() || text.size() > 10) return std::nullopt;
    uint64_t value = 0;
    for (const char c : text) {
        if (c < '0' || c > '9') return std::nullopt;
        value = value * 10 + static_cast<uint64_t>(c - '0');
    }
    if (value > 4294967295u) return std::nullopt;
    return static_cast<unsigned>(value);
}

void Usage(std::FILE* out) {
    std::fprintf(out,
                 "usage: elmsworth-cli [--home DIR] [--data DIR] [--seed N] COMMAND [ARGS]\n"
                 "\n"
                 "Runs the game's own operations without the desktop window.\n"
                 "\n"
                 "options:\n"
                 "  --home DIR   keep settings and saved games in DIR/universe\n"
                 "               (default $ELMSWORTH_HOME/universe, else ~/.local/share/elmsworth/universe)\n"
                 "  --data DIR   read the shipped data files from DIR (default $ELMSWORTH_DATA, else the\n"
                 "               folder of this program)\n"
                 "  --seed N     start the random generator at N for a repeatable run\n"
                 "\n"
                 "Saved games are named by an eight-digit KEY (see 'list'). Errors are printed as\n"
                 "CAPTION: message. Exit code 0 on success, 1 when the command fails, 2 on a usage error.\n"
                 "\n"
                 "commands:\n");
    auto commands = Commands();
    std::sort(commands.begin(), commands.end(),
              [](const CliCommand& a, const CliCommand& b) { return a.name < b.name; });
    for (const auto& c : commands) std::fprintf(out, "  %s\n", c.usage.c_str());
}
}  // namespace

}  // namespace elm::cli

int main(int argc, char** argv) {
    using namespace elm::cli;
    std::vector<std::string> args(argv + 1, argv + argc);
    CliContext context;
    std::size_t i = 0;
    for (; i < args.size(); ++i) {
        if (args[i] == "--home" && i + 1 < args.size()) {
            context.home = args[++i];
        } else if (args[i] == "--data" && i + 1 < args.size()) {
            // The install folder is found through ELMSWORTH_DATA everywhere in the core.
            context.data = args[++i];
            setenv("ELMSWORTH_DATA", context.data.c_str(), 1);
        } else if (args[i] == "--seed" && i + 1 < args.size()) {
            const auto seed = ParseSeed(args[++i]);
            if (!seed) {
                std::fprintf(stderr, "elmsworth-cli: --seed takes a number from 0 to 4294967295\n");
                return kExitUsage;
            }
            context.seeded = true;
            context.seed = *seed;
            elm::SeedDefaultRandom(context.seed);
        } else if (args[i] == "--help" || args[i] == "-h") {
            Usage(stdout);
            return 0;
        } else {
            break;
        }
    }
    if (i >= args.size()) {
        Usage(stderr);
        return kExitUsage;
    }
    const std::string name = args[i];
    const CliArgs rest(args.begin() + static_cast<long>(i) + 1, args.end());
    for (const auto& command : Commands()) {
        if (command.name != name) continue;
        try {
            return command.run(context, rest);
        } catch (const elm::FatalError& e) {
            std::fprintf(stderr, "%s: %s\n", e.caption().c_str(), e.message().c_str());
            return elm::kFatalExitCode;
        } catch (const std::exception& e) {
            std::fprintf(stderr, "%s: %s\n", elm::fatal::kUnexpectedCaption,
                         elm::fatal::UnexpectedErrorText(e.what()).c_str());
            return elm::kFatalExitCode;
        }
    }
    std::fprintf(stderr, "elmsworth-cli: unknown command '%s'\n", name.c_str());
    Usage(stderr);
    return kExitUsage;
}
