// elmsworth-cli folders: where the program finds its shipped files and keeps the universe.

#include <cstdio>

#include "cli/command.h"
#include "platform/paths.h"

namespace elm::cli {
namespace {

// Takes no arguments. It resolves both folders from the context's home and data values and prints
// two lines, each a label and then a path.
int RunFolders(const CliContext& context, const CliArgs& args) {
    if (!args.empty()) {
        std::fprintf(stderr, "usage: elmsworth-cli folders\n");
        return kExitUsage;
    }
    const auto folders = ResolveRunFolders(context.home, context.data);
    std::printf("install %s\nuniverse %s\n", folders.install.c_str(), folders.universe.c_str());
    return 0;
}

// The help has no options and no notes, only the effect and an example.
const CliHelp kFoldersHelp = {"", "nothing, but the universe folder is made when it is missing.",
                              "--home /tmp/league folders", ""};

const CliRegistration kRegistration("folders", "folders   print the install and universe folders",
                                    &RunFolders, kFoldersHelp);

}  // namespace
}  // namespace elm::cli
