// elmsworth-cli show KEY player ID: the Player Information screen of one player as text.

#include <cstdio>

#include "cli/team_views.h"
#include "cli/views.h"
#include "team/player_info_pages.h"

namespace elm::cli {
namespace {

constexpr const char* kUsage = "show KEY player ID";

int RunShowPlayer(const CliContext& context, const CliArgs& args) {
    if (args.size() != 3) return UsageError(kUsage);
    CliGame game(context);
    auto league = game.Load(args[0]);
    if (!league) return 1;
    const int player = FindPlayerArg(*league, args[2]);
    if (player < 0) return kExitUsage;
    const PlayerNameBook names = LoadTeamNames(game, *league);
    CLeagueEngine& engine = game.engine();
    PlayerInfoPages pages(*league, engine, names);
    pages.ShowPlayer(player);
    std::printf("%s\n", pages.Banner().c_str());
    for (const InfoRow& row : pages.Biography())
        std::printf("%s\t%s\n", row.label.c_str(), row.value.c_str());
    const StatTable table =
        pages.Statistics(PlayerInfoPages::DefaultCategory(league->player(player)[PlayerRecord::Position]));
    std::string heading;
    for (const StatColumn& c : table.columns) heading += (heading.empty() ? "" : "\t") + c.header;
    std::printf("\n%s\n", heading.c_str());
    for (const StatRow& row : table.rows) {
        std::string line;
        for (const std::string& cell : row.cells) line += (line.empty() ? "" : "\t") + cell;
        std::printf("%s\n", line.c_str());
    }
    return 0;
}

const ShowViewRegistration kShowPlayer(
    "player",
    "player ID\n  Player Information of the player with id ID: the banner, the biography rows and the\n"
    "  statistics rows of his position's default category",
    &RunShowPlayer);

}  // namespace
}  // namespace elm::cli
