/*
 * Prints one table of a saved game's record book, or one entry of its season history, as text.
 * RunShowRecordView picks the path from the word after KEY. The records path checks the table name
 * and its options before the game is loaded. It then builds the school names, with elite schools
 * renamed after cities, and loads the first- and last-name readers only for individual tables,
 * before RecordRowsText formats the rows. The history path reads an optional entry number, loads
 * the game and prints SeasonHistoryText, or reports the entries the game keeps.
 */
#include "cli/show_records.h"

#include <cstdio>
#include <cstdlib>
#include <optional>

#include "cli/cli_game.h"
#include "files/name_libraries.h"
#include "records/record_views.h"

namespace elm::cli {

namespace {

constexpr const char* kRecordsUsage =
    "show KEY records career|season|game|team-season|team-game [--scope N] [--category C]";
constexpr const char* kHistoryUsage = "show KEY history [ENTRY]";

int RunRecords(const CliContext& context, const CliArgs& args) {
    if (args.size() < 3) return UsageError(kRecordsUsage);
    const auto table = RecordTableNamed(args[2]);
    if (!table)
        return UsageError(
            kRecordsUsage,
            "the tables are career, season, game, team-season and team-game, not '" + args[2] + "'");
    // The page is built before loading because its CategoryCount bounds --category.
    const RecordBookPage page(*table);
    int scope = RecordBook::kDivisionScope;
    // -1 is passed on when no --category is given; scope starts at the division scope.
    int category = -1;
    for (std::size_t i = 3; i < args.size(); i += 2) {
        if (args[i] != "--scope" && args[i] != "--category")
            return UsageError(kRecordsUsage, NoOption(args[i]));
        if (i + 1 >= args.size()) return UsageError(kRecordsUsage, TakesValue(args[i]));
        const bool scope_given = args[i] == "--scope";
        // Each option has its own bound: --scope takes 0 to kScopes - 1 and --category takes 0 to
        // CategoryCount() - 1, e.g. 0 to 5 for six categories. A repeated option keeps the last
        // value.
        const int highest = scope_given ? RecordBook::kScopes - 1 : page.CategoryCount() - 1;
        const std::optional<int> value = ParseNumber(args[i + 1], 0, highest);
        if (!value) return UsageError(kRecordsUsage, TakesNumber(args[i], 0, highest));
        (scope_given ? scope : category) = *value;
    }

    CliGame game(context);
    const auto league = game.Load(args[0]);
    if (!league) return 1;
    TeamNames schools = game.startup().universe.schools;
    NameEliteSchoolsAfterCities(*league, game.startup().universe.cities, schools);
    // Team tables keep both name readers null; only individual pages load them.
    RecordBookNames names{schools.names, schools.abbrevs, nullptr, nullptr};
    if (page.individual()) {
        // Loaded as the page loads them, first names then last names; a missing one is fatal.
        names.first_name = game.name_libraries().Reader(NameLibraryKind::FirstNames);
        names.last_name = game.name_libraries().Reader(NameLibraryKind::LastNames);
    }
    std::fputs(RecordRowsText(league->record_book, *table, scope, category, names).c_str(), stdout);
    return 0;
}

int RunHistory(const CliContext& context, const CliArgs& args) {
    if (args.size() > 3) return UsageError(kHistoryUsage);
    int entry = 0;
    if (args.size() == 3) {
        // ENTRY defaults to 0 and is read in 0 to 32767; whether it exists is known only after
        // loading.
        const auto value = ParseNumber(args[2], 0, 32767);
        if (!value) return UsageError(kHistoryUsage, TakesNumber("ENTRY", 0, 32767));
        entry = *value;
    }
    CliGame game(context);
    const auto league = game.Load(args[0]);
    if (!league) return 1;
    const auto text = SeasonHistoryText(*league, entry);
    if (!text) {
        std::fprintf(stderr, "elmsworth-cli: the game keeps history entries 0 to %d\n",
                     static_cast<int>(league->season_history.size()) - 1);
        return kExitUsage;
    }
    std::fputs(text->c_str(), stdout);
    return 0;
}

}  // namespace

int RunShowRecordView(const CliContext& context, const CliArgs& args) {
    // Any word other than records goes to the history path.
    return args[1] == "records" ? RunRecords(context, args) : RunHistory(context, args);
}

}  // namespace elm::cli
