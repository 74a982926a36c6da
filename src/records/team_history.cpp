/*
 * Builds two record screens from the league data: a table of every school's all-time results and
 * one school's post-season games season by season. For the table, Rows reads each school's history
 * and prestige into display strings plus a parallel array of integer sort keys, Sort orders them,
 * and PrintLines formats them as a report. BowlHistory keeps a reference to the league, its own
 * copies of the name lists, the school being shown and a playoff flag fixed at construction.
 * ChooseSchool switches that school, after which Rows, the record texts and PrintLines all read
 * the new one.
 */
#include "records/team_history.h"

#include <algorithm>
#include <cctype>

#include "engine/league.h"
#include "files/game_options.h"
#include "records/season_history.h"
#include "shell/report_cell.h"

namespace elm {

namespace {

using TH = TeamHistoryRecord;
using SH = SeasonHistoryRecord;

// Each char goes through unsigned char before tolower, because passing a negative char value to
// tolower is undefined.
std::string Lower(std::string_view s) {
    std::string out(s);
    for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

// The count is the smallest of num_schools, kMaxSchools and the sizes of both vectors, and never
// below zero, so every index under it is valid for team_history(s) and school(s).
int Schools(const League& lg) {
    return std::clamp(lg.num_schools(), 0,
                      std::min({kMaxSchools, static_cast<int>(lg.team_histories.size()),
                                static_cast<int>(lg.schools.size())}));
}

// A negative or too-large index yields an empty string rather than failing, so callers can pass
// unchecked school or slot numbers.
std::string NameOf(const std::vector<std::string>& names, int school) {
    return school >= 0 && school < static_cast<int>(names.size()) ? names[static_cast<std::size_t>(school)]
                                                                  : std::string();
}

// For example, 7 and 3 become "7-3".
std::string Pair(int a, int b) { return std::to_string(a) + "-" + std::to_string(b); }

// Rounds in slot order: the final, then each earlier round's games.
struct Round {
    int first_slot;
    const char* name;
};
// The entries are in falling first_slot order, so the first match in RoundName is the latest round
// that starts at or below the slot.
constexpr Round kRounds[] = {
    {15, "First Round Game "}, {7, "Second Round Game "}, {3, "Quarterfinal Game "}, {1, "Semifinal Game "}};

}  // namespace

// Only an option value of exactly 1 counts as playoff mode; any other value means bowls.
bool PlayoffMode(const League& lg) { return lg.header.option(GameOptions::PostSeason) == 1; }

// Each pair is a heading and a number; only the third heading depends on the post-season mode.
std::vector<HistoryColumn> TeamHistory::Columns(const League& lg) {
    return {{"Team", 125}, {"Record", 60}, {PlayoffMode(lg) ? "Playoff" : "Bowls", 55},
            {"Champ", 45}, {"PStrk", 45},  {"LWSt", 45},
            {"LLSt", 45},  {"LPSt", 45},   {"Prestige", 105}};
}

// The record and post-season keys use wins alone, so 50-30 sorts as 50. Key 0 stays zero because
// column 0 sorts by name instead.
std::vector<TeamHistoryRow> TeamHistory::Rows(const League& lg, const std::vector<std::string>& names,
                                              int column) {
    std::vector<TeamHistoryRow> rows;
    // The "**" goes only into the display cell, so Sort, which reads names directly, is not
    // affected by it.
    const int user = lg.header[CLeagueHeader::UserSchool];
    for (int s = 0; s < Schools(lg); ++s) {
        const TeamHistoryRecord& t = lg.team_history(s);
        const int prestige = lg.school(s)[SchoolRecord::Prestige];
        TeamHistoryRow row;
        row.school = s;
        row.cells = {(s == user ? "**" : "") + NameOf(names, s),
                     Pair(t[TH::AllTimeWins], t[TH::AllTimeLosses]),
                     Pair(t[TH::PostSeasonWins], t[TH::PostSeasonLosses]),
                     std::to_string(t[TH::Championships]),
                     std::to_string(t[TH::PostSeasonStreak]),
                     std::to_string(t[TH::LongestWinStreak]),
                     std::to_string(t[TH::LongestLoseStreak]),
                     std::to_string(t[TH::LongestPostSeasonStreak]),
                     std::to_string(prestige)};
        row.keys = {0,
                    t[TH::AllTimeWins],
                    t[TH::PostSeasonWins],
                    t[TH::Championships],
                    t[TH::PostSeasonStreak],
                    t[TH::LongestWinStreak],
                    t[TH::LongestLoseStreak],
                    t[TH::LongestPostSeasonStreak],
                    prestige};
        rows.push_back(std::move(row));
    }
    Sort(rows, names, column);
    return rows;
}

// Both sorts are stable. Rows that tie keep their current order, which is index order when they
// come straight from Rows.
void TeamHistory::Sort(std::vector<TeamHistoryRow>& rows, const std::vector<std::string>& names, int column) {
    if (column <= 0) {
        std::stable_sort(rows.begin(), rows.end(),
                         [&names](const TeamHistoryRow& a, const TeamHistoryRow& b) {
                             return Lower(NameOf(names, a.school)) < Lower(NameOf(names, b.school));
                         });
        return;
    }
    // Columns above kPrestigeColumn fall back to prestige, so column 12 sorts by key 8 and never
    // reads past the nine keys.
    const auto k = static_cast<std::size_t>(std::min(column, kPrestigeColumn));
    std::stable_sort(rows.begin(), rows.end(),
                     [k](const TeamHistoryRow& a, const TeamHistoryRow& b) { return a.keys[k] > b.keys[k]; });
}

// The name cell goes through Whole and every other cell through Figure. The loop stops at
// whichever is shorter, the widths or the row's cells.
std::vector<std::string> TeamHistory::PrintLines(const League& lg, const std::vector<TeamHistoryRow>& rows) {
    static constexpr std::array<std::size_t, 9> kWidths = {24, 10, 10, 8, 6, 6, 6, 6, 6};
    std::vector<std::string> lines = {ReportLine("Team History"), ReportLine("   "),
                                      ReportLine(std::string("  Team                  Record    ") +
                                                 (PlayoffMode(lg) ? "Playoff   " : "Bowls     ") +
                                                 "Champ   PStrk LWSt  LLSt  LPSt  Prestige")};
    for (const TeamHistoryRow& r : rows) {
        ReportRow line;
        for (std::size_t c = 0; c < kWidths.size() && c < r.cells.size(); ++c) {
            if (c == 0)
                line.Whole(r.cells[c], kWidths[c]);
            else
                line.Figure(r.cells[c], kWidths[c]);
        }
        lines.push_back(ReportLine(line.text()));
    }
    lines.push_back(ReportLine("   "));
    lines.push_back(
        ReportLine("Champ - Tarnwick Championships, PStrk - Consecutive Post-Season Appearances,"));
    lines.push_back(
        ReportLine("LWSt - Longest Winning Streak, LLSt - Longest Losing Streak, LPSt - Longest"));
    lines.push_back(ReportLine("Post-Season Appearance Streak"));
    return lines;
}

// league_ is a reference, so the League must outlive this object. playoff_ is read only here and
// does not follow a later change to the option.
BowlHistory::BowlHistory(const League& league, std::vector<std::string> school_names,
                         std::vector<std::string> bowl_names, int school)
    : league_(league),
      school_names_(std::move(school_names)),
      bowl_names_(std::move(bowl_names)),
      playoff_(PlayoffMode(league)),
      school_(school) {}

// Slot 0 is the final. For slot 9, the checks at 15 fail and 7 matches, giving "Second Round Game
// 3". Slot 16 gives "First Round Game 2". A negative slot, or one at or above kPostSeasonSlots,
// gives an empty string.
std::string BowlHistory::RoundName(int slot) {
    if (slot == 0) return "Championship Game";
    for (const Round& r : kRounds)
        if (slot >= r.first_slot && slot < SH::kPostSeasonSlots)
            return r.name + std::to_string(slot - r.first_slot + 1);
    return {};
}

std::string BowlHistory::GameName(int slot) const {
    if (playoff_) return RoundName(slot);
    return NameOf(bowl_names_, slot);
}

// Every school is scanned without stopping early, so when two schools share the name the later
// index wins. An unknown name or the current school returns false and leaves school_ unchanged.
bool BowlHistory::ChooseSchool(const std::string& name) {
    int found = -1;
    for (int s = 0; s < Schools(league_); ++s)
        if (NameOf(school_names_, s) == name) found = s;
    if (found < 0 || found == school_) return false;
    school_ = found;
    return true;
}

std::string BowlHistory::Caption() const { return playoff_ ? "Playoff History" : "Bowl History"; }

std::vector<HistoryColumn> BowlHistory::Columns() const {
    return {{"Year", 60}, {playoff_ ? "Playoff Game" : "Bowl Game", 130}, {"Opponent", 120}, {"Result", 80}};
}

// A school outside the shown range reports 0-0 instead of indexing the history.
std::string BowlHistory::OverallText() const {
    if (school_ < 0 || school_ >= Schools(league_)) return "Overall Record: 0-0";
    const TeamHistoryRecord& t = league_.team_history(school_);
    return "Overall Record: " + Pair(t[TH::AllTimeWins], t[TH::AllTimeLosses]);
}

std::string BowlHistory::PostSeasonText() const {
    const std::string label = playoff_ ? "Playoff Record: " : "Bowl Record: ";
    if (school_ < 0 || school_ >= Schools(league_)) return label + "0-0";
    const TeamHistoryRecord& t = league_.team_history(school_);
    return label + Pair(t[TH::PostSeasonWins], t[TH::PostSeasonLosses]);
}

// Season entry s is taken as s seasons before the header year, so entry 0 shows Y and entry 2
// shows Y-2. Within a season, slots run from 0 upward, so in playoff mode the championship comes
// first.
std::vector<BowlHistoryRow> BowlHistory::Rows() const {
    std::vector<BowlHistoryRow> rows;
    const int year = league_.header[CLeagueHeader::Year];
    for (int s = 0; s < static_cast<int>(league_.season_history.size()); ++s) {
        // The history is only read here; SeasonHistory names the slots.
        const SeasonHistory season(const_cast<SeasonHistoryRecord&>(league_.season_history_entry(s)));
        for (int j = 0; j < SH::kPostSeasonSlots; ++j) {
            const PostSeasonGame g = season.PostSeason(j);
            if (g.empty() || (g.school_a != school_ && g.school_b != school_)) continue;
            // When the school is side A, its points are points_a. For example, 24 against 17 gives
            // "W, 24-17".
            const bool is_a = g.school_a == school_;
            const int ours = is_a ? g.points_a : g.points_b;
            const int theirs = is_a ? g.points_b : g.points_a;
            // A tie reads as a loss, as it always has on this screen.
            rows.push_back({std::to_string(year - s), GameName(j),
                            NameOf(school_names_, is_a ? g.school_b : g.school_a),
                            std::string(ours > theirs ? "W, " : "L, ") + Pair(ours, theirs)});
        }
    }
    return rows;
}

// An out-of-range school gives an empty name in the title. The year goes through Figure and the
// other three cells through Whole, with widths 6, 30, 25 and 15.
std::vector<std::string> BowlHistory::PrintLines(const std::vector<BowlHistoryRow>& rows) const {
    std::vector<std::string> lines = {
        ReportLine(std::string(playoff_ ? "Playoff History for " : "Bowl History for ") +
                   NameOf(school_names_, school_)),
        ReportLine("   "),
        ReportLine(std::string("Year  ") +
                   (playoff_ ? "Playoff Game                  " : "Bowl Game                     ") +
                   "Opponent                 Result")};
    for (const BowlHistoryRow& r : rows)
        lines.push_back(ReportLine(ReportRow()
                                       .Figure(r.year, 6)
                                       .Whole(r.game, 30)
                                       .Whole(r.opponent, 25)
                                       .Whole(r.result, 15)
                                       .text()));
    return lines;
}

}  // namespace elm
