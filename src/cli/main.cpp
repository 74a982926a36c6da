// elmsworth-cli: the headless driver. Tests, benchmarks and people use it to make and
// inspect leagues without the desktop program.

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "platform/fatal_error.h"
#include "platform/paths.h"
#include "platform/random.h"

namespace {

void Usage(std::FILE* out) {
    std::fprintf(out,
                 "usage: elmsworth-cli [--home DIR] [--seed N] COMMAND [ARGS]\n"
                 "\n"
                 "commands:\n"
                 "  folders   print the install and universe folders\n");
}

}  // namespace

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    std::string home;
    std::size_t i = 0;
    for (; i < args.size(); ++i) {
        if (args[i] == "--home" && i + 1 < args.size()) {
            home = args[++i];
        } else if (args[i] == "--seed" && i + 1 < args.size()) {
            elm::SeedDefaultRandom(static_cast<uint32_t>(std::strtoul(args[++i].c_str(), nullptr, 10)));
        } else if (args[i] == "--help" || args[i] == "-h") {
            Usage(stdout);
            return 0;
        } else {
            break;
        }
    }
    if (i >= args.size()) {
        Usage(stderr);
        return 2;
    }
    const std::string command = args[i];
    try {
        if (command == "folders") {
            const auto folders = elm::ResolveRunFolders(home);
            std::printf("install %s\nuniverse %s\n", folders.install.c_str(), folders.universe.c_str());
            return 0;
        }
        std::fprintf(stderr, "elmsworth-cli: unknown command '%s'\n", command.c_str());
        Usage(stderr);
        return 2;
    } catch (const elm::FatalError& e) {
        std::fprintf(stderr, "%s: %s\n", e.caption().c_str(), e.message().c_str());
        return elm::kFatalExitCode;
    }
}
