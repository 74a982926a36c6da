// elmsworth-cli resave: loads a saved game and saves it again under the same key. A sound
// saved game comes out byte for byte the same, so this checks the reader against the writer.

#include "cli/cli_game.h"

namespace elm::cli {
namespace {

int RunResave(const CliContext& context, const CliArgs& args) {
    if (args.size() != 1) return UsageError("resave KEY");
    if (!CheckGameKey(args[0])) return kExitUsage;
    CliGame game(context);
    const auto league = game.Load(args[0], LockUse::Change);
    if (!league) return 1;
    const auto outcome = SaveGameFile(*league, game.folders().universe / args[0], game.output(),
                                      game.prompt(), game.progress());
    return outcome.game_written && outcome.record_book_written ? 0 : 1;
}

const CliHelp kResaveHelp = {"", "rewrites the saved game KEY's files.", "resave 00000001", ""};

const CliRegistration kRegistration("resave",
                                    "resave KEY\n      load a saved game and write it again under the same "
                                    "key (a sound game\n      comes out byte for byte the same)",
                                    &RunResave, kResaveHelp);

}  // namespace
}  // namespace elm::cli
