/*
 * Rates every school's depth at one position as seen from the user's school. FillList sets the
 * engine's default region to the user's region. It then asks SchoolValues for each school's
 * starter total and reserve average, built from the engine's estimated ratings. Both columns are
 * rescaled with Scale, and one row per school comes back in school order. The screen orders the
 * rows with Sort, where CompareItems picks the comparison by column, and PrintReport turns the
 * ordered rows into CRLF-terminated text lines.
 */
#include "team/roster_strength.h"

#include <algorithm>
#include <array>
#include <cctype>

#include "platform/index.h"
#include "shell/list_rules.h"
#include "shell/report_cell.h"

namespace elm {

namespace {

using PR = PlayerRecord;

// Starter count per position code, index 0 unused; e.g. wide receivers (5), guards (7) and tackles
// (8) count two, while quarterbacks (1) and centers (6) count one.
constexpr std::array<int, 17> kStarters = {0, 1, 1, 1, 1, 2, 1, 2, 2, 1, 1, 2, 2, 2, 2, 2, 2};
constexpr std::array<const char*, 17> kGroupNames = {"",
                                                     "Quarterbacks",
                                                     "Running Backs",
                                                     "Fullbacks",
                                                     "Tight Ends",
                                                     "Wide Receivers",
                                                     "Centers",
                                                     "Guards",
                                                     "Tackles",
                                                     "Punters",
                                                     "Kickers",
                                                     "Defensive Ends",
                                                     "Defensive Tackles",
                                                     "Inside Linebackers",
                                                     "Outside Linebackers",
                                                     "Cornerbacks",
                                                     "Safeties"};

}  // namespace

// An out-of-range position gives 0. SchoolValues then picks no starters and averages every active
// player at it as a reserve.
int RosterStrength::Starters(int position) {
    return position >= 1 && position <= kPositionCount ? kStarters[At(position)] : 0;
}

const char* RosterStrength::GroupName(int position) {
    return position >= 1 && position <= kPositionCount ? kGroupNames[At(position)] : "";
}

// Follows user school, then its home city, then the city's region. Home cities are 1-based, hence
// city - 1. Any link out of range falls back to region 0.
int RosterStrength::UserRegion(const League& league) {
    const int user = league.header[CLeagueHeader::UserSchool];
    if (user < 0 || At(user) >= league.schools.size()) return 0;
    const int city = league.school(user)[SchoolRecord::HomeCity];
    return city >= 1 && At(city) <= league.fixed.cities.size()
               ? league.fixed.city(city - 1)[CityRecord::Region]
               : 0;
}

// An invalid user school or region counts as having no scout. Scout slots are numbered from 1 by
// region, so region 0 checks slot 1.
bool RosterStrength::NoScout(const League& league, int user_region) {
    const int user = league.header[CLeagueHeader::UserSchool];
    if (user < 0 || At(user) >= league.staff_slots.size() || user_region < 0 || user_region >= kRegions)
        return true;
    return league.team_staff(user).scout(1 + user_region) == TeamStaffSlots::kVacant;
}

std::pair<int, int> RosterStrength::SchoolValues(const League& league, const CLeagueEngine& engine,
                                                 int school, int position) {
    AssertSameLeague(league, engine);
    const int user = league.header[CLeagueHeader::UserSchool];
    std::vector<int> estimates;
    // Only active players at the position are estimated, and each estimate is made on behalf of
    // the user's school, not the school being rated.
    for (const int32_t index : league.RosterOf(school)) {
        const PlayerRecord& p = league.player(index);
        if (p[PR::Position] != position || p[PR::Status] != Active) continue;
        estimates.push_back(engine.EstimatedRating(user, index));
    }
    std::vector<bool> picked(estimates.size(), false);
    int starters = 0;
    // Greedy pick: each turn takes the largest unpicked positive estimate, the earliest one on a
    // tie. Example with two starters and estimates {60, 0, 75, 40}: it picks 75, then 60, so
    // starters = 135; the 0 and 40 stay reserves and average 20.
    for (int turn = 0; turn < Starters(position); ++turn) {
        int best = -1;
        for (std::size_t i = 0; i < estimates.size(); ++i)
            if (!picked[i] && estimates[i] > 0 && (best < 0 || estimates[i] > estimates[At(best)]))
                best = static_cast<int>(i);
        // With fewer positive estimates than starter slots the selection ends early, and the total
        // covers fewer players.
        if (best < 0) break;
        picked[At(best)] = true;
        starters += estimates[At(best)];
    }
    int sum = 0, count = 0;
    for (std::size_t i = 0; i < estimates.size(); ++i)
        if (!picked[i]) sum += estimates[i], ++count;
    // The reserve value is a truncated integer average; a school with no reserves gets 0.
    return {starters, count > 0 ? sum / count : 0};
}

void RosterStrength::Scale(std::vector<int>& values) {
    if (values.empty()) return;
    const auto [low, high] = std::minmax_element(values.begin(), values.end());
    const int smin = *low, smax = *high;
    // If every value is zero or negative, the list is left unscaled.
    if (smax <= 0) return;
    // Example: {20, 50, 80} becomes {0, 50, 100}; integer division truncates, so {0, 1, 3} becomes
    // {0, 33, 100}.
    for (int& v : values) v = smax == smin ? 100 : (v - smin) * 100 / (smax - smin);
}

std::vector<StrengthRow> RosterStrength::FillList(const League& league, CLeagueEngine& engine,
                                                  const std::vector<std::string>& school_names,
                                                  int position) {
    AssertSameLeague(league, engine);
    // This is set before SchoolValues runs, so every estimate below is taken with the engine's
    // default region at the user's region.
    engine.default_region = UserRegion(league);
    const int schools = league.num_schools();
    const int user = league.header[CLeagueHeader::UserSchool];
    std::vector<int> starters, reserves;
    for (int s = 0; s < schools; ++s) {
        const auto [a, b] = SchoolValues(league, engine, s, position);
        starters.push_back(a);
        reserves.push_back(b);
    }
    Scale(starters);
    Scale(reserves);
    std::vector<StrengthRow> rows;
    rows.reserve(At(schools));
    for (int s = 0; s < schools; ++s) {
        StrengthRow row;
        row.school = s;
        row.plain_name = At(s) < school_names.size() ? school_names[At(s)] : std::string();
        // Only the shown name gets the marker; name sorting uses plain_name.
        row.name = (s == user ? "**" : "") + row.plain_name;
        row.starters = starters[At(s)];
        row.reserves = reserves[At(s)];
        rows.push_back(std::move(row));
    }
    return rows;
}

int RosterStrength::CompareItems(const StrengthRow& a, const StrengthRow& b, int column) {
    // Returns -1 when the first value is larger, so the rating columns sort high to low.
    auto larger_first = [](int x, int y) { return x > y ? -1 : (x < y ? 1 : 0); };
    switch (column) {
        case 0:
            return CompareNoCase(a.plain_name, b.plain_name);
        case 1:
            return larger_first(a.starters, b.starters);
        case 2:
            return larger_first(a.reserves, b.reserves);
        default:
            return 0;
    }
}

void RosterStrength::Sort(std::vector<StrengthRow>& rows, int column) {
    // The sort is stable, so rows that compare equal keep the school order FillList produced.
    std::stable_sort(rows.begin(), rows.end(), [column](const StrengthRow& a, const StrengthRow& b) {
        return CompareItems(a, b, column) < 0;
    });
}

std::vector<std::string> RosterStrength::PrintReport(const std::vector<StrengthRow>& rows, int position) {
    std::vector<std::string> lines;
    lines.push_back(std::string("Roster Strength, ") + GroupName(position) + "\r\n");
    lines.push_back("   \r\n");
    lines.push_back("  School                 Starters  Reserves\r\n");
    // The cell widths 25, 10 and 10 follow the column heading line pushed above.
    for (const StrengthRow& row : rows)
        lines.push_back(ReportLine(ReportRow()
                                       .Whole(row.name, 25)
                                       .Figure(std::to_string(row.starters), 10)
                                       .Figure(std::to_string(row.reserves), 10)
                                       .text()));
    return lines;
}

}  // namespace elm
