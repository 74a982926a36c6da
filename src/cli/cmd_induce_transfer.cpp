// elmsworth-cli induce-transfer: the Roster screen's Induce Transfer on another school's player
// during staff hiring. The question is answered with --yes or --no (the default); every message
// is printed, and the league is saved when the transfer or a refusal changed it.

#include <cstdio>

#include "cli/team_views.h"
#include "team/induce_transfer.h"
#include "team/roster_view.h"

namespace elm::cli {
namespace {

constexpr const char* kUsage = "induce-transfer KEY ID [--yes|--no]";

int RunInduceTransfer(const CliContext& context, const CliArgs& args) {
    if (args.size() < 2 || args.size() > 3) return UsageError(kUsage);
    if (!CheckGameKey(args[0])) return kExitUsage;
    bool yes = false;
    if (args.size() == 3) {
        if (args[2] != "--yes" && args[2] != "--no") return UsageError(kUsage, NoOption(args[2]));
        yes = args[2] == "--yes";
    }
    CliGame game(context);
    auto league = game.Load(args[0], LockUse::Change);
    if (!league) return 1;
    const int player = FindPlayerArg(*league, args[1]);
    if (player < 0) return kExitUsage;
    const int school = league->player(player)[PlayerRecord::School];
    if (!RosterView::InduceTransferEnabled(*league, true, school) || school < 0 ||
        school >= league->num_schools()) {
        std::fprintf(stderr,
                     "elmsworth-cli: Induce Transfer is offered only during staff hiring, for a player of "
                     "another school\n");
        return 1;
    }
    CLeagueEngine& engine = game.engine();
    PrintingPrompt prompt(yes);
    const TransferOutcome out = InduceTransfer::OnInduceTransfer(*league, engine, player, prompt);
    if (out.violation_points > 0) std::printf("violation points\t+%d\n", out.violation_points);
    if (out.transferred)
        std::printf("transferred\t%d\tfrom\t%d\tto\t%d\n", league->player(player)[PlayerRecord::Id], school,
                    league->header[CLeagueHeader::UserSchool]);
    // Counting the scholarships writes only the user's recomputed count; save when a rule moved
    // a player or added points.
    if (!out.transferred && out.violation_points == 0) return 0;
    const auto outcome = SaveGameFile(*league, game.folders().universe / args[0], game.output(),
                                      game.prompt(), game.progress());
    return outcome.game_written && outcome.record_book_written ? 0 : 1;
}

const CliHelp kInduceTransferHelp = {
    "  ID     the player's id (the roster report and 'show KEY players SCHOOL' print it)\n"
    "  --yes  answer Yes to the question (the default is --no)",
    "the saved game KEY after a change: the player moves to the user's school, or a refusal adds "
    "violation points. Only at the staff-hiring stage (stage 4).",
    "induce-transfer 00000001 51234 --yes", ""};

const CliRegistration kInduceTransfer(
    "induce-transfer",
    std::string(kUsage) +
        "\n      ask the player with id ID of another school to move to the user's school during\n"
        "      staff hiring (the Roster's Induce Transfer); the question is answered No unless\n"
        "      --yes; prints the messages, the violation points a refusal adds and the move, and\n"
        "      saves after a change",
    &RunInduceTransfer, kInduceTransferHelp);

}  // namespace
}  // namespace elm::cli
