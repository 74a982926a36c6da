// elmsworth-cli list: the saved games, one "KEY<TAB>description" line each.

#include <algorithm>
#include <cstdio>
#include <string>

#include "cli/cli_game.h"
#include "files/saved_game_list.h"
#include "files/settings_file.h"

namespace elm::cli {
namespace {

int RunList(const CliContext& context, const CliArgs& args) {
    if (!args.empty()) return UsageError("list");
    CliGame game(context);
    // A list that cannot be read ends the command as it ends the start: never a shorter list.
    const auto list = game.commands().ReadList();
    // One cut short since the start read it is said as the start says it.
    const auto& notices = game.startup().notices;
    if (list.cut_short && std::find(notices.begin(), notices.end(), kSavedGameListCutShort) == notices.end())
        std::fprintf(stderr, "%s: %s\n", kUniverseFileDamagedCaption, kSavedGameListCutShort);
    for (const auto& entry : list.entries)
        std::printf("%s\t%s\n", entry.key.c_str(), entry.description.c_str());
    return 0;
}

const CliHelp kListHelp = {"", "nothing, but the universe folder is made when it is missing.", "list", ""};

const CliRegistration kRegistration("list", "list\n      one line per saved game: KEY<TAB>description",
                                    &RunList, kListHelp);

}  // namespace
}  // namespace elm::cli
