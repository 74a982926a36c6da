/*
 * Builds the Team Statistics screen as a table of integer rows: one row per school, then one total
 * row per conference and a division total. Each school row gets its raw figures copied from its
 * history record and is then given derived rates in fixed-point tenths or thousandths. Total rows
 * sum the raw figures, derive their rates from those sums and then store every value raised by
 * kTeamStatTotalsOffset. A category chooses which values become columns. OnCategory and
 * OnSelectConference return true when the shown list must be refilled. FillList builds and sorts
 * the rows for the current category and conference filter, and PrintReport turns those rows into
 * report lines.
 */
#include "records/team_statistics.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>

#include "records/team_vs_team.h"
#include "shell/list_rules.h"
#include "shell/report_cell.h"

namespace elm {

using namespace teamstat;

namespace {

using H = TeamHistoryRecord;
using F = Format;

// Where each stored value lives in a school's history record: a field, or the opponents'
// statistic of that number.
struct StoredField {
    H::Field field;
    bool opponents;
};
// Entry k is written to value index k of a row, so this order must match the Value indexes that
// Derive and the column tables read, starting with GP, RA and RY. Entries marked true go through
// opponent_stat. The opponent red-zone and sack figures are plain fields of the school's own
// record.
constexpr std::array<StoredField, kStored> kStoredField = {{
    {H::GamesPlayed, false},
    {H::Rushes, false},
    {H::RushingYards, false},
    {H::PassAttempts, false},
    {H::Completions, false},
    {H::PassingYards, false},
    {H::FumblesLost, false},
    {H::InterceptionsThrown, false},
    {H::ThirdDownConversions, false},
    {H::ThirdDownAttempts, false},
    {H::Points, false},
    {H::Penalties, false},
    {H::PenaltyYards, false},
    {H::Rushes, true},
    {H::RushingYards, true},
    {H::PassAttempts, true},
    {H::Completions, true},
    {H::PassingYards, true},
    {H::FumblesLost, true},
    {H::InterceptionsThrown, true},
    {H::ThirdDownConversions, true},
    {H::ThirdDownAttempts, true},
    {H::Points, true},
    {H::RedZoneVisits, false},
    {H::RedZoneTouchdowns, false},
    {H::RedZoneFieldGoals, false},
    {H::OpponentRedZoneVisits, false},
    {H::OpponentRedZoneTouchdowns, false},
    {H::OpponentRedZoneFieldGoals, false},
    {H::TimesSacked, false},
    {H::SackYardsLost, false},
    {H::OpponentTimesSacked, false},
    {H::OpponentSackYardsLost, false},
}};

// Integer division truncates, and a zero or negative divisor gives 0, so a school with no games
// shows zeros instead of dividing by zero.
int Rate(int top, int bottom) { return bottom <= 0 ? 0 : top / bottom; }

// Rates are scaled by 10 for tenths or 1000 for thousandths. For example, 1234 rushing yards over
// 10 games stores 1234, shown as 123.4, and 150 completions in 250 attempts stores 600. The rows
// must already hold their raw values when this runs.
void Derive(TeamStatistics::Values& v) {
    const auto at = [&v](Value k) -> int& { return v[static_cast<std::size_t>(k)]; };
    at(RushYardsPerGame) = Rate(at(RY) * 10, at(GP));
    at(YardsPerCarry) = Rate(at(RY) * 10, at(RA));
    // Sacks are taken out of rush attempts and sack yards are added back to rushing yards, so the
    // "RPly" and second "Yards"/"Avg" columns leave sacks out, as the legend says.
    at(RushPlays) = at(RA) - at(SKD);
    at(RushYardsNoSacks) = at(RY) + at(SKY);
    at(YardsPerCarryNoSacks) = Rate((at(RY) + at(SKY)) * 10, at(RA) - at(SKD));
    at(oRushYardsPerGame) = Rate(at(oRY) * 10, at(GP));
    at(oYardsPerCarry) = Rate(at(oRY) * 10, at(oRA));
    // On defence, the sacks a school makes (SK) are taken out of the opponents' rush attempts, and
    // the opponents' sack yards are added back.
    at(oRushPlays) = at(oRA) - at(SK);
    at(oRushYardsNoSacks) = at(oRY) + at(oSKY);
    at(oYardsPerCarryNoSacks) = Rate((at(oRY) + at(oSKY)) * 10, at(oRA) - at(SK));
    at(CompletionRate) = Rate(at(PC) * 1000, at(PA));
    at(YardsPerCompletion) = Rate(at(PY) * 10, at(PC));
    at(YardsPerAttempt) = Rate(at(PY) * 10, at(PA));
    at(PassYardsPerGame) = Rate(at(PY) * 10, at(GP));
    at(oCompletionRate) = Rate(at(oPC) * 1000, at(oPA));
    at(oYardsPerCompletion) = Rate(at(oPY) * 10, at(oPC));
    at(oYardsPerAttempt) = Rate(at(oPY) * 10, at(oPA));
    at(oPassYardsPerGame) = Rate(at(oPY) * 10, at(GP));
    at(PointsPerGame) = Rate(at(PTS) * 10, at(GP));
    at(oPointsPerGame) = Rate(at(oPTS) * 10, at(GP));
    // TurnoverMargin reads the two turnover totals computed just above it, so these three lines
    // must stay in this order.
    at(TurnoversLost) = at(FL) + at(IT);
    at(TurnoversGained) = at(oFL) + at(oIT);
    at(TurnoverMargin) = at(TurnoversGained) - at(TurnoversLost);
    at(ThirdDownRate) = Rate(at(C3) * 1000, at(A3));
    at(oThirdDownRate) = Rate(at(oC3) * 1000, at(oA3));
    // Each touchdown counts 7 points and each field goal 3, in tenths per visit. For example, 10
    // TDs and 4 FGs in 20 visits give 820/20 = 41, shown as 4.1.
    at(RedZonePoints) = Rate(70 * at(RZTD) + 30 * at(RZFG), at(RZ));
    at(oRedZonePoints) = Rate(70 * at(oRZTD) + 30 * at(oRZFG), at(oRZ));
}

// Offence and defence share headings and widths; only the value read changes. The sack columns
// read SK and oSKY on defence instead of SKD and SKY. The last number of each column is its
// printed width.
std::vector<Column> RushColumns(bool defence) {
    return {{"GP", 30, GP, F::Integer, 4},
            {"Rush", 36, defence ? oRA : RA, F::Integer, 6},
            {"Yards", 42, defence ? oRY : RY, F::Integer, 6},
            {"YPG", 48, defence ? oRushYardsPerGame : RushYardsPerGame, F::Tenths, 6},
            {"Avg", 39, defence ? oYardsPerCarry : YardsPerCarry, F::Tenths, 6},
            {"RPly", 36, defence ? oRushPlays : RushPlays, F::Integer, 6},
            {"Yards", 42, defence ? oRushYardsNoSacks : RushYardsNoSacks, F::Integer, 6},
            {"Avg", 39, defence ? oYardsPerCarryNoSacks : YardsPerCarryNoSacks, F::Tenths, 6},
            {"Sckd", 39, defence ? SK : SKD, F::Integer, 5},
            {"Yards", 42, defence ? oSKY : SKY, F::Integer, 6}};
}

std::vector<Column> PassColumns(bool defence) {
    return {{"GP", 30, GP, F::Integer, 4},
            {"Att", 36, defence ? oPA : PA, F::Integer, 6},
            {"Comp", 36, defence ? oPC : PC, F::Integer, 6},
            {"Pct", 48, defence ? oCompletionRate : CompletionRate, F::Thousandths, 6},
            {"Yards", 42, defence ? oPY : PY, F::Integer, 6},
            {"Yd/Cm", 48, defence ? oYardsPerCompletion : YardsPerCompletion, F::Tenths, 6},
            {"Yd/A", 48, defence ? oYardsPerAttempt : YardsPerAttempt, F::Tenths, 6},
            {"YPG", 48, defence ? oPassYardsPerGame : PassYardsPerGame, F::Tenths, 6}};
}

// The table is a function-local static, built once on first use and shared by every
// TeamStatistics. Each heading line and legend line already ends in "\r\n".
const std::array<Category, kTeamStatCategories>& Categories() {
    static const std::array<Category, kTeamStatCategories> categories = {{
        {"&Rushing Offense",
         "Team Statistics - Rushing Offense",
         523,
         4,
         RushColumns(false),
         "GP  Rush  Yards YPG   Avg   RPly  Yards Avg   Sckd Yards\r\n",
         {"GP - Games Played, Rush - Rushing Attempts, Yards - Rushing Yards,\r\n",
          "YPG - Rushing Yards per Game, Avg - Rushing Yards per Carry, RPly - Rushing\r\n",
          "Plays Attempted (does not include sacks), Yards - Rushing Yards not\r\n",
          "including Sacks, Sckd - Times Sacked, Yards - Sack Yards Lost.\r\n"}},
        {"Rushing &Defense",
         "Team Statistics - Rushing Defense",
         523,
         4,
         RushColumns(true),
         "GP  Rush  Yards YPG   Avg   RPly  Yards Avg   Sckd Yards\r\n",
         {"GP - Games Played, Rush - Rushing Attempts Allowed, Yards - Rushing Yards\r\n",
          "Allowed, YPG - Rushing Yards per Game, Avg - Rushing Yards per Carry,\r\n",
          "RPly - Rushing Plays Attempted (does not include sacks), Yards - Rushing\r\n",
          "Yards Allowed not including Sacks, Sckd - Sacks, Yards - Sack Yards Lost\r\n",
          "by Opponents.\r\n"}},
        {"Scoring/&Turnovers",
         "Team Statistics - Scoring/Turnovers",
         546,
         9,
         {{"Pts", 43, PointsPerGame, F::Tenths, 6},
          {"Opp", 43, oPointsPerGame, F::Tenths, 6},
          {"Fumb", 62, FL, F::Integer, 5},
          {"Int", 36, IT, F::Integer, 5},
          {"TO", 36, TurnoversLost, F::Integer, 5},
          {"OppFumb", 62, oFL, F::Integer, 8},
          {"Int", 36, oIT, F::Integer, 5},
          {"TO", 36, TurnoversGained, F::Integer, 5},
          {"Margin", 62, TurnoverMargin, F::Margin, 8}},
         "Pts   Opp   Fumb Int  TO   OppFumb Int  TO   Margin\r\n",
         {"Pts - Points Scored per Game, Opp - Points Allowed per Game, Fumb - Fumbles\r\n",
          "Lost, Int - Interceptions Lost, TO - Turnovers, OppFumb - Fumbles Lost by\r\n",
          "Opponents, Int - Interceptions, TO - Turnovers Recovered,\r\n", "Margin - Turnover Margin.\r\n"}},
        {"3rd Down/&Penalty",
         "Team Statistics - Third Downs/Penalties",
         528,
         3,
         {{"3rd", 36, C3, F::Integer, 6},
          {"Att", 36, A3, F::Integer, 6},
          {"Pct", 42, ThirdDownRate, F::Thousandths, 6},
          {"Opp3rd", 72, oC3, F::Integer, 8},
          {"Att", 36, oA3, F::Integer, 6},
          {"Pct", 42, oThirdDownRate, F::Thousandths, 6},
          {"Penalty", 72, PEN, F::Integer, 8},
          {"Yards", 42, PENY, F::Integer, 6}},
         "3rd   Att   Pct   Opp3rd  Att   Pct   Penalty Yards\r\n",
         {"3rd - Third Down Conversions, Att - Conversion Attempts, Pct - 3rd Down\r\n",
          "Conversion Percentage, Opp3rd - Opponents' Third Down Conversions,\r\n",
          "Att - Opponents' Conversion Attempts, Pct - Opponents' 3rd Down Conversion\r\n",
          "Percentage, Penalty - Penalties, Yards - Penalty Yards.\r\n"}},
        {"Red &Zone",
         "Team Statistics - Red Zone",
         522,
         4,
         {{"RZone", 48, RZ, F::Integer, 6},
          {"TD", 36, RZTD, F::Integer, 6},
          {"FG", 36, RZFG, F::Integer, 6},
          {"Pt/Visit", 54, RedZonePoints, F::Tenths, 9},
          {"OppRZn", 72, oRZ, F::Integer, 8},
          {"TD", 36, oRZTD, F::Integer, 6},
          {"FG", 36, oRZFG, F::Integer, 6},
          {"Pt/Visit", 54, oRedZonePoints, F::Tenths, 9}},
         "RZone TD    FG    Pt/Visit OppRZn  TD    FG    Pt/Visit\r\n",
         {"Rzone - Number of Times in the Red Zone (inside the opponents' 20-yard line),\r\n",
          "TD - Touchdowns, FG - Field Goals, Pt/Visit - Points per Red Zone Visit,\r\n",
          "OppRZn - Numbers of Times Opponents have been in Your Red Zone,\r\n",
          "TD - Touchdowns Allowed, FG - Field Goals Allowed, Pt/Visit - Points per\r\n",
          "Opponents' Red Zone Visit.\r\n"}},
        {"Passing &Offense",
         "Team Statistics - Passing Offense",
         466,
         8,
         PassColumns(false),
         "GP  Att   Cmp   Pct   Yards Yd/Gm Yd/A  YPG\r\n",
         {"GP - Games Played, Att - Passes Attempted, Comp - Completions,\r\n",
          "Pct - Completion Percentage, Yards - Passing Yards, Yd/Cm - Yards per\r\n",
          "Completion, Yd/A - Yards per Attempt, YPG - Passing Yards per Game.\r\n"}},
        {"Pa&ssing Defense",
         "Team Statistics - Passing Defense",
         466,
         8,
         PassColumns(true),
         "GP  Att   Cmp   Pct   Yards Yd/Gm Yd/A  YPG\r\n",
         {"GP - Games Played, Att - Passes Attempted by Opponents, Comp - Completions,\r\n",
          "Pct - Completion Percentage, Yards - Passing Yards Allowed, Yd/Cm - Yards\r\n",
          "per Completion, Yd/A - Yards per Attempt, YPG - Passing Yards Allowed\r\n", "per Game.\r\n"}},
    }};
    return categories;
}

}  // namespace

// Out-of-range numbers are clamped instead of rejected, so 0 gives the first category and 99 the
// last.
const Category& TeamStatCategory(int category) {
    return Categories()[static_cast<std::size_t>(std::clamp(category, 1, kTeamStatCategories) - 1)];
}

std::string ThousandthsText(int v) { return PercentText(v); }

// The school count is capped at kTeamStatFirstTotal, so school rows can never overlap the total
// rows after them. schools_ takes its value from the size of conference_of_, which is initialised
// before it.
TeamStatistics::TeamStatistics(const League& league, std::vector<std::string> school_names,
                               std::vector<std::string> conference_names)
    : school_names_(std::move(school_names)),
      conference_names_(std::move(conference_names)),
      conference_of_(ConferenceNameIndexes(league, std::clamp(league.num_schools(), 0, kTeamStatFirstTotal))),
      schools_(static_cast<int>(conference_of_.size())),
      user_(league.header[CLeagueHeader::UserSchool]) {
    // The name lists are padded with empty strings or cut to the counts used, so the later
    // indexing by school and by 13 conferences stays in range.
    school_names_.resize(static_cast<std::size_t>(schools_));
    conference_names_.resize(13);
    for (int k = 0; k < 13; ++k)
        labels_[static_cast<std::size_t>(kTeamStatFirstTotal + k)] =
            "$$" + conference_names_[static_cast<std::size_t>(k)];
    labels_[kTeamStatDivisionRow] = "$$Division Totals";
    for (int s = 0; s < schools_; ++s) {
        labels_[static_cast<std::size_t>(s)] =
            (s == user_ ? "**" : "") + school_names_[static_cast<std::size_t>(s)];
        // A school with no history record keeps only its label. Nothing is copied into it, it adds
        // nothing to the totals and Derive is not run for it.
        if (s >= static_cast<int>(league.team_histories.size())) continue;
        const H& h = league.team_history(s);
        Values& row = table_[static_cast<std::size_t>(s)];
        for (int k = 0; k < kStored; ++k) {
            const StoredField& stored = kStoredField[static_cast<std::size_t>(k)];
            row[static_cast<std::size_t>(k)] =
                stored.opponents ? h.opponent_stat(stored.field) : h[stored.field];
        }
        const int conf_row = conference_of_[static_cast<std::size_t>(s)];
        // Only the raw values are summed into the division row and, when the conference index is
        // not negative, that conference's total row. Summing before Derive means a total's rates
        // come from summed yards and games, not from averaging each school's rates.
        for (int total : {kTeamStatDivisionRow, conf_row >= 0 ? kTeamStatFirstTotal + conf_row : -1}) {
            if (total < 0) continue;
            for (int k = 0; k < kStored; ++k)
                table_[static_cast<std::size_t>(total)][static_cast<std::size_t>(k)] +=
                    row[static_cast<std::size_t>(k)];
        }
        Derive(row);
    }
    // The offset is added to every value of every total row, raw and derived alike, after Derive.
    // Cell takes it off for display, but CompareRows compares the stored value as it is.
    for (int r = kTeamStatFirstTotal; r < kTeamStatRows; ++r) {
        Derive(table_[static_cast<std::size_t>(r)]);
        for (int& v : table_[static_cast<std::size_t>(r)]) v += kTeamStatTotalsOffset;
    }
}

// A new category resets the sort column to that category's default_sort. Choosing the current or
// an invalid category changes nothing.
bool TeamStatistics::OnCategory(int category) {
    if (category < 1 || category > kTeamStatCategories || category == category_) return false;
    category_ = category;
    sort_column_ = TeamStatCategory(category).default_sort;
    return true;
}

// Filter 0 means all conferences and k+1 means conference k, so text that matches no conference
// name selects all of them.
bool TeamStatistics::OnSelectConference(const std::string& text) {
    int filter = 0;
    for (int k = 0; k < 13; ++k)
        if (conference_names_[static_cast<std::size_t>(k)] == text) filter = k + 1;  // the later name wins
    if (filter == filter_) return false;
    filter_ = filter;
    return true;
}

// For example, with the Margin format 3 shows "+3", 0 shows "0" and -2 shows "-2".
std::string TeamStatistics::Cell(int row, const Column& column) const {
    int v = table_[static_cast<std::size_t>(row)][static_cast<std::size_t>(column.value)];
    if (row >= kTeamStatFirstTotal) v -= kTeamStatTotalsOffset;
    switch (column.format) {
        case Format::Tenths:
            return TenthsText(v);
        case Format::Thousandths:
            return ThousandthsText(v);
        case Format::Margin:
            return (v > 0 ? "+" : "") + std::to_string(v);
        default:
            return std::to_string(v);
    }
}

// data holds the table row index that CompareRows reads later. School rows get icon 81. One total
// row follows with icon 83: the division row when there is no filter, otherwise row
// kTeamStatFirstTotal + filter_ - 1.
std::vector<TeamStatistics::Row> TeamStatistics::FillList() const {
    const Category& cat = TeamStatCategory(category_);
    std::vector<Row> rows;
    auto add = [&](int r, int icon) {
        Row row;
        row.data = r;
        row.icon = icon;
        row.cells.push_back(labels_[static_cast<std::size_t>(r)]);
        for (const Column& c : cat.columns) row.cells.push_back(Cell(r, c));
        rows.push_back(std::move(row));
    };
    for (int s = 0; s < schools_; ++s)
        if (filter_ == 0 || filter_ == conference_of_[static_cast<std::size_t>(s)] + 1) add(s, 81);
    add(filter_ == 0 ? kTeamStatDivisionRow : kTeamStatFirstTotal + filter_ - 1, 83);
    // Rows with equal keys keep their fill order.
    std::stable_sort(rows.begin(), rows.end(), [this](const Row& a, const Row& b) {
        return CompareRows(a.data, b.data, sort_column_) < 0;
    });
    return rows;
}

// Column 0 compares by school name, and every total row is named "ZZZ". Any other column is
// 1-based and is capped at the last column of the current category, so column 20 in a nine-column
// category reads the ninth.
int TeamStatistics::CompareRows(int a, int b, int column) const {
    if (column <= 0) {
        const auto name = [this](int r) {
            return r < kTeamStatFirstTotal ? school_names_[static_cast<std::size_t>(r)] : std::string("ZZZ");
        };
        return CompareNoCase(name(a), name(b));
    }
    const auto& columns = TeamStatCategory(category_).columns;
    const Value value =
        columns[static_cast<std::size_t>(std::min<int>(column, static_cast<int>(columns.size())) - 1)].value;
    const int x = table_[static_cast<std::size_t>(a)][static_cast<std::size_t>(value)];
    const int y = table_[static_cast<std::size_t>(b)][static_cast<std::size_t>(value)];
    return CompareListNumbers(x, y);
}

// Each row needs one label cell plus one cell per column of the current category. FillList
// provides that when both run under the same category_. The title, blank, heading and legend lines
// are added as they are, while only the data rows pass through ReportLine.
std::vector<std::string> TeamStatistics::PrintReport(const std::vector<Row>& rows) const {
    const Category& cat = TeamStatCategory(category_);
    std::vector<std::string> lines = {cat.title, "   ",
                                      std::string("  Team                  ") + cat.heading_line};
    for (const Row& r : rows) {
        ReportRow line;
        line.Whole(r.cells[0], 24);
        for (std::size_t c = 0; c < cat.columns.size(); ++c)
            line.Figure(r.cells[c + 1], static_cast<std::size_t>(cat.columns[c].print_width));
        lines.push_back(ReportLine(line.text()));
    }
    lines.push_back("   ");
    for (const char* l : cat.legend) lines.push_back(l);
    return lines;
}

}  // namespace elm
