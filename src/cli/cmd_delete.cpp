// elmsworth-cli delete: removes a saved game from the list and deletes its files, as the
// Delete Saved Game screen does after the player confirms.

#include <cstdio>

#include "cli/cli_game.h"
#include "files/saved_game_list.h"

namespace elm::cli {
namespace {

// Shared by the usage errors and the registration text.
constexpr const char* kUsage = "delete KEY [--with-logs]";

// A second argument must be exactly --with-logs, and the key is checked before the list is read.
// The list is read first so that an unknown key is told with the Delete screen's caption rather
// than handed to DeleteGame. The command exits 1 both for an unknown key and for a failed delete.
int RunDelete(const CliContext& context, const CliArgs& args) {
    if (args.empty() || args.size() > 2) return UsageError(kUsage);
    const bool with_logs = args.size() == 2;
    if (with_logs && args[1] != "--with-logs") return UsageError(kUsage, NoOption(args[1]));
    if (!CheckGameKey(args[0])) return kExitUsage;
    CliGame game(context);
    const auto list = game.commands().ReadList();
    if (!FindSavedGame(list.entries, args[0])) {
        std::fprintf(stderr, "%s: There is no saved game %s\n", kDeleteGameErrorCaption, args[0].c_str());
        return 1;
    }
    return game.commands().DeleteGame(args[0], with_logs).ok ? 0 : 1;
}

// The help's option, effect and example, with no further notes.
const CliHelp kDeleteHelp = {
    "  --with-logs   also delete the game's game logs (.flg) and box scores (.fbx)",
    "removes the saved game KEY from the universe folder: its list entry in zebrun.fff and its "
    "files; with --with-logs its game logs and box scores as well. It cannot be undone.",
    "delete 00000001 --with-logs", ""};

const CliRegistration kRegistration(
    "delete",
    "delete KEY [--with-logs]\n"
    "      delete a saved game: its list entry and its .fga, .frc and numbered files;\n"
    "      --with-logs also deletes its game logs and box scores, even those another\n"
    "      saved game lists",
    &RunDelete, kDeleteHelp);

}  // namespace
}  // namespace elm::cli
