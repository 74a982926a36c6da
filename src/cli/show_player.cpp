// elmsworth-cli show KEY player ID [--view V]: the Player Information screen of one player as
// text, or the rows of one of its four views.

#include <array>
#include <cstdio>
#include <optional>
#include <string>

#include "cli/team_views.h"
#include "cli/views.h"
#include "team/player_info_pages.h"

namespace elm::cli {
namespace {

constexpr const char* kUsage = "show KEY player ID [--view scout|honors|academic|time]";

// Pairs a --view word with the page it selects.
struct ViewWord {
    const char* word;
    PlayerInfoPages::View view;
};
// The screen's Choose View buttons, in their order.
constexpr std::array<ViewWord, 4> kViewWords = {{
    {"scout", PlayerInfoPages::kScout},
    {"honors", PlayerInfoPages::kHonors},
    {"academic", PlayerInfoPages::kAcademic},
    {"time", PlayerInfoPages::kTime},
}};
constexpr const char* kViewTakes = "--view takes scout, honors, academic or time";

// Exact, case-sensitive match against the four words; anything else gives an empty result, which
// leads to the kViewTakes error.
std::optional<PlayerInfoPages::View> ViewNamed(const std::string& word) {
    for (const ViewWord& w : kViewWords)
        if (word == w.word) return w.view;
    return std::nullopt;
}

int RunShowPlayer(const CliContext& context, const CliArgs& args) {
    // args are KEY, the view word and ID, then optionally --view V; each malformed shape gets its
    // own message.
    if (args.size() < 3) return UsageError(kUsage, "show KEY player takes a player's id");
    std::optional<PlayerInfoPages::View> view;
    if (args.size() > 3) {
        if (args[3] != "--view")
            return UsageError(kUsage, "'" + args[3] + "' is not an option of show KEY player");
        if (args.size() == 4) return UsageError(kUsage, kViewTakes);
        view = ViewNamed(args[4]);
        if (!view) return UsageError(kUsage, std::string(kViewTakes) + ", not '" + args[4] + "'");
        // Anything after V is refused, so at most one view prints.
        if (args.size() > 5) return UsageError(kUsage, "show KEY player takes one --view");
    }
    CliGame game(context);
    auto league = game.Load(args[0]);
    if (!league) return 1;
    // A negative index means ID named no player, and the command exits with kExitUsage.
    const int player = FindPlayerArg(*league, args[2]);
    if (player < 0) return kExitUsage;
    const PlayerNameBook names = LoadTeamNames(game, *league);
    CLeagueEngine& engine = game.engine();
    PlayerInfoPages pages(*league, engine, names);
    // ShowPlayer comes before every page read below, for --view and for the default pages alike.
    pages.ShowPlayer(player);
    // With --view, only that view's label/value rows print; the banner, biography and statistics
    // are skipped.
    if (view) {
        // The rows of the view list as the screen draws them, from the page the screen fills it with.
        for (const ShownInfoRow& row : ShownRows(pages.ViewPage(*view)))
            std::printf("%s\t%s\n", row.label.c_str(), row.value.c_str());
        return 0;
    }
    std::printf("%s\n", pages.Banner().c_str());
    for (const InfoRow& row : pages.Biography())
        std::printf("%s\t%s\n", row.label.c_str(), row.value.c_str());
    // The statistics category is the default for the player's Position field.
    const StatTable table =
        pages.Statistics(PlayerInfoPages::DefaultCategory(league->player(player)[PlayerRecord::Position]));
    std::string heading;
    // Headings and cells are joined with tabs, with none before the first, and the heading line
    // follows a blank line.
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
    "player ID [--view scout|honors|academic|time]\n"
    "  Player Information of the player with id ID: the banner, the biography rows and the\n"
    "  statistics rows of his position's default category; with --view, that view's rows\n"
    "  instead, as the screen's list shows them (label, then value; scout is the staff\n"
    "  report on another school's player, and a scout's bar reads now/future, as 55/70)",
    &RunShowPlayer);

}  // namespace
}  // namespace elm::cli
