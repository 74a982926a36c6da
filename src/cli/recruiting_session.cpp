/*
 * Gathers what the recruiting board commands share: school names and abbreviations for the open
 * league, the high school name readers, and RecruitingBoardSettings built from command-line
 * options. ParseBoardOptions only changes the fields of the settings the caller passes in, so the
 * caller's defaults stand for any option not given. After reading all options it checks the
 * combination as a whole. Every error is printed through Bad, which returns false so that callers
 * can return its result directly.
 */
#include "cli/recruiting_session.h"

#include <cstdio>
#include <cstdlib>

#include "cli/cli_game.h"
#include "files/name_libraries.h"
#include "files/saved_game_commands.h"

namespace elm::cli {

namespace {

// Always false, so each check can end with a single `return Bad(...)`.
bool Bad(const std::string& why) {
    std::fprintf(stderr, "elmsworth-cli: %s\n", why.c_str());
    return false;
}

}  // namespace

RecruitingNames LoadRecruitingNames(CliGame& game, const League& league) {
    RecruitingNames names = RecruitingLibraryNames(game.name_libraries());
    // A copy: NameEliteSchoolsAfterCities renames schools in it for this league, and the startup's
    // universe names stay as they were.
    TeamNames schools = game.startup().universe.schools;
    NameEliteSchoolsAfterCities(league, game.startup().universe.cities, schools);
    // Each school of the league gets a name, even beyond the universe's list: with 60 names,
    // school 70 becomes "School 70" with the abbreviation "S70".
    for (int s = 0; s < league.num_schools(); ++s) {
        const bool known = s < schools.count();
        names.school_names.push_back(known ? schools.names[static_cast<std::size_t>(s)]
                                           : "School " + std::to_string(s));
        names.school_abbrevs.push_back(known ? schools.abbrevs[static_cast<std::size_t>(s)]
                                             : "S" + std::to_string(s));
    }
    return names;
}

HighSchoolNames LoadHighSchoolNames(CliGame& game) {
    const NameLibraries& libraries = game.name_libraries();
    HighSchoolNames names;
    names.name = libraries.Reader(NameLibraryKind::HighSchoolNames);
    names.home_town = libraries.Reader(NameLibraryKind::HighSchoolTowns, kWideLibraryReadBuffer);
    names.state_name = libraries.Reader(NameLibraryKind::StateNames);
    return names;
}

bool ParseBoardOptions(const CliArgs& args, std::size_t first, RecruitingBoardSettings& s) {
    for (std::size_t i = first; i < args.size(); ++i) {
        const std::string& a = args[i];
        const bool more = i + 1 < args.size();
        // Options that take a value are caught here when they come last, so a trailing "--view" is
        // reported as needing a value rather than as an unknown option.
        const bool takes_value = a == "--view" || a == "--mode" || a == "--state" || a == "--position" ||
                                 a == "--hide" || a == "--sort";
        if (takes_value && !more) return Bad(TakesValue(a));
        // --test needs two words after it; with fewer, it fails here before the branches below are
        // reached.
        if (a == "--test" && i + 2 >= args.size())
            return Bad("--test takes the lowest and the highest test score");
        if (a == "--view" && more) {
            int view = 0;
            if (!ParseNumber(args[++i], 0, kBoardViews - 1, view))
                return Bad("--view takes a view from 0 to 5");
            s.column_view = view;
            // Choosing a view resets the sort to that view's default column, so a --sort given
            // before --view is lost and one given after it wins.
            s.sort_column = RecruitingBoard::DefaultSortColumn(view);
        } else if (a == "--mode" && more) {
            if (!ParseNumber(args[++i], 0, 2, s.view_mode))
                return Bad("--mode takes 0 (all), 1 (top 100) or 2 (contacted)");
        } else if (a == "--committed") {
            s.committed = 1;
        } else if (a == "--state" && more) {
            if (!ParseNumber(args[++i], 0, kStates, s.state))
                return Bad("--state takes a state from 1 to 51, or 0 for all");
            // A value of 0 turns the state filter off; any other value turns it on. --position
            // below works the same way.
            s.state_filter = s.state > 0 ? 1 : 0;
        } else if (a == "--position" && more) {
            if (!ParseNumber(args[++i], 0, kPositionCount, s.position))
                return Bad("--position takes a position from 1 to 16, or 0 for all");
            s.position_filter = s.position > 0 ? 1 : 0;
        } else if (a == "--hide" && more) {
            // Each digit sets one hide flag: "13" hides 1 and 3, and repeats do no harm. Flags
            // never clear, and an empty word hides nothing.
            for (const char c : args[++i]) {
                if (c < '0' || c > '3') return Bad("--hide takes the colours to hide, digits 0 to 3");
                s.hide[static_cast<std::size_t>(c - '0')] = 1;
            }
        } else if (a == "--test" && i + 2 < args.size()) {
            if (!ParseNumber(args[i + 1], 0, 99999999, s.lowest_test) ||
                !ParseNumber(args[i + 2], 0, 99999999, s.highest_test))
                return Bad("--test takes the lowest and the highest test score");
            i += 2;
        } else if (a == "--sort" && more) {
            // Only a rough 0 to 99 check here; whether the view has that column is checked after
            // the loop, once --view may also have been read.
            if (!ParseNumber(args[++i], 0, 99, s.sort_column))
                return Bad("--sort takes a column number from 0");
        } else {
            return Bad("unknown board option '" + a + "'");
        }
    }
    if (s.sort_column >= RecruitingBoard::ColumnCount(s.column_view))
        return Bad("--sort names a column the view does not have");
    // Mode 0 without a state or position filter is turned away after all options are read, so the
    // filter may come before or after --mode.
    if (s.view_mode == 0 && s.state_filter == 0 && s.position_filter == 0)
        return Bad("--mode 0 lists all players of a state or a position: give --state or --position");
    return true;
}

}  // namespace elm::cli
