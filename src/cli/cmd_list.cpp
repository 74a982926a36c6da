// elmsworth-cli list: the saved games, one "KEY<TAB>description" line each.

#include <cstdio>

#include "cli/cli_game.h"
#include "files/saved_game_list.h"

namespace elm::cli {
namespace {

int RunList(const CliContext& context, const CliArgs& args) {
    if (!args.empty()) return UsageError("list");
    CliGame game(context);
    const auto list = ReadSavedGameList(game.commands().list_path());
    for (const auto& entry : list.entries)
        std::printf("%s\t%s\n", entry.key.c_str(), entry.description.c_str());
    return 0;
}

const CliHelp kListHelp = {"", "nothing, but the universe folder is made when it is missing.", "list", ""};

const CliRegistration kRegistration("list", "list\n      one line per saved game: KEY<TAB>description",
                                    &RunList, kListHelp);

}  // namespace
}  // namespace elm::cli
