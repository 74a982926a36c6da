/*
 * Builds what the week screen shows around the simulator's rows: the column layout, the third
 * column's cell values, the run button's caption, name lookups from the universe tables and name
 * libraries, and a tab-separated text form of the listed rows.
 */
#include "season/week_list.h"

#include "shell/new_league_files.h"

namespace elm {

namespace {

// The television cell's picture index counts in hundreds.
constexpr int kCellPictureStep = 100;
constexpr int kTopTelevisionLevel = 5;

template <typename Names>
std::function<std::string(int)> Lookup(const Names& names, int first) {
    // The lambda captures the table by copy and maps id k to entry k - first; any id outside the
    // table gives an empty string.
    return [names, first](int k) {
        const int i = k - first;
        return i >= 0 && i < static_cast<int>(names.size()) ? names[static_cast<std::size_t>(i)]
                                                            : std::string();
    };
}

}  // namespace

std::array<WeekListColumn, 4> WeekListColumns(bool weather_view) {
    // The shares add up to kWeekListWhole: 50 + 270 + 65 + 25 = 410.
    return {{{"Conference", 50}, {"Game", 270}, {weather_view ? "Weather" : "TV", 65}, {"Sim", 25}}};
}

const char* UntilButtonText(const League& league) {
    return league.header.option(GameOptions::PostSeason) == 1 ? kUntilPlayoffsText : kUntilBowlsText;
}

int TelevisionCellValue(int level) {
    if (level <= 0 || level > kTopTelevisionLevel) return 0;
    // Level 5 gives 501, level 3 gives 303 and level 1 gives 105: the hundreds pick the picture
    // and the units the place in the day's schedule.
    return level * kCellPictureStep + (kTopTelevisionLevel + 1 - level);
}

int ThirdColumnCell(const WeekGameRow& row, bool weather_view) {
    return weather_view ? row.column_value : TelevisionCellValue(row.column_value);
}

WeekNames MakeWeekNames(const League& league, const UniverseNames& universe, const NameLibraries& libraries) {
    WeekNames names;
    names.schools = SchoolNameTable(league, universe.schools, universe.cities);
    // Conference abbreviations are numbered from 0, while cities and bowls are numbered from 1.
    names.conference_abbrev = Lookup(universe.conferences.abbrevs, 0);
    names.city_name = Lookup(universe.cities.names, 1);
    names.bowl_name = Lookup(universe.bowls.names, 1);
    // A missing library only leaves the players unnamed on this screen; the game-day files
    // report it themselves when a game needs the names.
    if (const auto first = libraries.TryLibrary(NameLibraryKind::FirstNames))
        names.first_name = [first](int id) { return first->String(id); };
    if (const auto last = libraries.TryLibrary(NameLibraryKind::LastNames))
        names.last_name = [last](int id) { return last->String(id); };
    if (const auto states = libraries.TryLibrary(NameLibraryKind::StateNames))
        names.state_name = [states](int state) { return states->String(StateShortNameId(state)); };
    return names;
}

std::vector<std::string> WeekLineFields(const League& league, const WeekSimulator& week,
                                        const WeekGameRow& row) {
    // Schedule entries take weeks from 1, as PrepareWeekGames uses them, so the displayed week is
    // counted from 0 here.
    const ScheduleEntry& e = league.schedule_entry(row.listing_school, week.displayed_week() + 1);
    const bool neutral = IsNeutralSite(e[ScheduleEntry::Site]);
    return {std::to_string(row.sim_state), row.game_text, neutral ? "neutral" : "away",
            std::to_string(e[ScheduleEntry::Level]), row.conference_text};
}

std::string WeekListText(const League& league, const WeekSimulator& week) {
    std::string text;
    // Rows follow week.order(), whose entries index rows(). Every line, the last one included,
    // ends with a newline, and an empty order gives an empty string.
    for (const int r : week.order()) {
        const auto fields = WeekLineFields(league, week, week.rows()[static_cast<std::size_t>(r)]);
        for (std::size_t k = 0; k < fields.size(); ++k) {
            if (k > 0) text += '\t';
            text += fields[k];
        }
        text += '\n';
    }
    return text;
}

}  // namespace elm
