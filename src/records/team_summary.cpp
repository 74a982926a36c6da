/*
 * Builds one school's season page from league records: its players' season values and sums, its
 * schedule with results, four leader lists, and a summary of team and opponent statistics ranked
 * against every school. Fill runs the steps in a fixed order because each one feeds the next.
 * CollectPlayers gathers the roster and sums, FillSchedule counts the record and games played,
 * FillLeaders uses that game count for its entry bar, and FillSummary uses the record. Every step
 * reads chosen_, which the constructor or a selection sets. PrintReport only lays out the rows the
 * last Fill left behind.
 */
#include "records/team_summary.h"

#include <algorithm>
#include <cstdlib>

#include "engine/position_names.h"
#include "shell/list_rules.h"
#include "shell/report_cell.h"

namespace elm {

using namespace summary;

namespace {

using H = TeamHistoryRecord;
using PS = PlayerSeasonRecord;

// Where each value lives in the player's season block.
constexpr std::array<PS::Field, kValues> kSeasonField = {
    PS::PassAttempts,
    PS::PassCompletions,
    PS::PassYards,
    PS::PassTouchdowns,
    PS::PassInterceptions,
    PS::Sacked,
    PS::SackYards,
    PS::Rushes,
    PS::RushYards,
    PS::RushTouchdowns,
    PS::RushStuffed,
    PS::RushYardsLost,
    PS::Targets,
    PS::Catches,
    PS::ReceivingYards,
    PS::YardsAfterCatch,
    PS::ReceivingTouchdowns,
    PS::Tackles,
    PS::Assists,
    PS::TacklesForLoss,
    PS::SacksTenths,
    PS::Interceptions,
    PS::PassesDefended,
};

// Marks a LeaderColumn field as unused: no added value or no divisor.
constexpr int kNone = -1;

// How a value is shown: plain count, hundredths with two decimals, tenths, or a margin with a plus
// sign when positive.
enum class Kind { Count, Hundredths, Tenths, Margin };

// A leader-list cell: `value` (plus `also`), or value x 100 or x 10 per `per`, or a value kept
// in tenths.
struct LeaderColumn {
    int value;
    // A second value added to `value` before any rate, as Rushing's stuffs plus sacks.
    int also = kNone;
    Kind kind = Kind::Count;
    // The divisor of a rate; kNone shows the value itself.
    int per = kNone;
};

struct LeaderList {
    const char* heading_line;
    Value key;
    int games_per_bar;  // listed with a key of at least this many per game counted
    // The six figure columns that follow the name and position cells.
    std::array<LeaderColumn, 6> columns;
};

// The lists in Leader order. Rushing folds sacks into stuffs and sack yards into lost yards, and
// Receiving's Y/Ctc and Defense's sacks are kept as tenths.
const std::array<LeaderList, kLeaders> kLeaderLists = {{
    {"Passing             Pos   Att   Comp  Yards Y/Att TD    Int\r\n",
     PassAttempts,
     2,
     {{{PassAttempts},
       {Completions},
       {PassYards},
       {PassYards, kNone, Kind::Hundredths, PassAttempts},
       {PassTouchdowns},
       {Intercepted}}}},
    {"Rushing             Pos   Att   Yards Y/Att TD    Stff  YdLst\r\n",
     Rushes,
     2,
     {{{Rushes},
       {RushYards},
       {RushYards, kNone, Kind::Hundredths, Rushes},
       {RushTouchdowns},
       {Stuffed, Sacked},
       {StuffedYards, SackYards}}}},
    {"Receiving           Pos   Targ  Catch Yards Y/Ctc YAC   TD\r\n",
     Targets,
     1,
     {{{Targets},
       {Catches},
       {ReceivingYards},
       {ReceivingYards, kNone, Kind::Tenths, Catches},
       {YardsAfterCatch},
       {ReceivingTouchdowns}}}},
    {"Defense             Pos   Tack  Asst  Sack  TFL   Ints  Defn\r\n",
     Tackles,
     1,
     {{{Tackles},
       {Assists},
       {SacksTenths, kNone, Kind::Tenths},
       {TacklesForLoss},
       {Interceptions},
       {PassesDefended}}}},
}};

// Truncating quotient. A divisor below one, such as no attempts yet, gives 0 instead of a division
// by zero.
int Rate(long long top, int bottom) { return bottom < 1 ? 0 : static_cast<int>(top / bottom); }

// "4.05", "-1.50": a value kept in hundredths.
std::string Hundredths(int v) {
    // Works on the magnitude, so the sign is written once and the remainder is never negative:
    // -150 gives 1 and 50, then "-1.50"; 5 gives "0.05".
    const long long a = std::llabs(static_cast<long long>(v));
    const long long cents = a % 100;
    return (v < 0 ? "-" : "") + std::to_string(a / 100) + "." + (cents < 10 ? "0" : "") +
           std::to_string(cents);
}

// Margin writes a plus only above zero, so 0 stays "0" and negatives keep their own minus; Count
// prints plain digits.
std::string ValueText(int v, Kind kind) {
    switch (kind) {
        case Kind::Hundredths:
            return Hundredths(v);
        case Kind::Tenths:
            return TenthsText(v);
        case Kind::Margin:
            return (v > 0 ? "+" : "") + std::to_string(v);
        default:
            return std::to_string(v);
    }
}

std::string LeaderCell(const TeamSummary::Values& v, const LeaderColumn& c) {
    const auto at = [&v](int k) { return v[static_cast<std::size_t>(k)]; };
    const int value = at(c.value) + (c.also == kNone ? 0 : at(c.also));
    if (c.per == kNone) return ValueText(value, c.kind);
    // A rate is scaled first to keep its decimals. 2450 pass yards on 300 attempts gives 245000 /
    // 300 = 816, shown "8.16". Tenths columns such as Y/Ctc scale by 10 instead.
    return ValueText(Rate(value * (c.kind == Kind::Hundredths ? 100LL : 10LL), at(c.per)), c.kind);
}

// The summary's ranked rows: the school's figures (rows 4-14), then its opponents' (16-25).
constexpr int kTeamRanked = 11;
// 21 rows: eleven of the school (ten statistics and the turnover margin), then ten of its
// opponents, which have no margin row.
constexpr int kRankedRows = kTeamRanked + 10;
struct RankedRow {
    const char* category;
    Kind kind;
    bool more_is_better;
};
// more_is_better sets the rank direction. The school ranks higher with fewer turnovers. On the
// opponents' side it ranks higher with fewer of every statistic except turnovers, where more is
// better.
constexpr std::array<RankedRow, kRankedRows> kRanked = {{
    {"Rushes", Kind::Count, true},
    {"Rushing Yards", Kind::Count, true},
    {"Yards Per Carry", Kind::Hundredths, true},
    {"Pass Attempts", Kind::Count, true},
    {"Completions", Kind::Count, true},
    {"Passing Yards", Kind::Count, true},
    {"Yards Per Attempt", Kind::Hundredths, true},
    {"3rd Down Conversions", Kind::Tenths, true},
    {"Points Per Game", Kind::Tenths, true},
    {"Turnovers", Kind::Count, false},
    {"Turnover Margin", Kind::Margin, true},
    {"Rushes", Kind::Count, false},
    {"Rushing Yards", Kind::Count, false},
    {"Yards Per Carry", Kind::Hundredths, false},
    {"Pass Attempts", Kind::Count, false},
    {"Completions", Kind::Count, false},
    {"Passing Yards", Kind::Count, false},
    {"Yards Per Attempt", Kind::Hundredths, false},
    {"3rd Down Conversions", Kind::Tenths, false},
    {"Points Per Game", Kind::Tenths, false},
    {"Turnovers", Kind::Count, true},
}};

// A school's values of the ranked rows, in row order. Both sides read the same statistics, the
// opponents' from the second block; points per game are per the school's own games.
std::array<int, kRankedRows> RankedValues(const H& h) {
    std::array<int, kRankedRows> v{};
    std::size_t k = 0;
    // Each side's turnovers (fumbles lost plus interceptions thrown) are kept for the margin
    // written after the loop.
    std::array<int, 2> turnovers{};
    for (const int side : {0, 1}) {
        const auto at = [&h, side](H::Field field) {
            return side == 0 ? h.stat(field) : h.opponent_stat(field);
        };
        v[k++] = at(H::Rushes);
        v[k++] = at(H::RushingYards);
        // Yards per carry in hundredths: 1200 yards on 250 rushes gives 120000 / 250 = 480, shown
        // 4.80.
        v[k++] = Rate(at(H::RushingYards) * 100LL, at(H::Rushes));
        v[k++] = at(H::PassAttempts);
        v[k++] = at(H::Completions);
        v[k++] = at(H::PassingYards);
        v[k++] = Rate(at(H::PassingYards) * 100LL, at(H::PassAttempts));
        // Third-down rate in tenths of a percent: 45 conversions on 100 attempts gives 450.
        v[k++] = Rate(at(H::ThirdDownConversions) * 1000LL, at(H::ThirdDownAttempts));
        // Both sides divide by the school's own games, so the opponents' value is points allowed
        // per game.
        v[k++] = Rate(at(H::Points) * 10LL, h[H::GamesPlayed]);
        turnovers[static_cast<std::size_t>(side)] = at(H::FumblesLost) + at(H::InterceptionsThrown);
        v[k++] = turnovers[static_cast<std::size_t>(side)];
        if (side == 0) ++k;  // the margin, once both sides are counted
    }
    // Margin is turnovers gained minus turnovers lost: opponents losing 14 against the school's 9
    // gives +5.
    v[kTeamRanked - 1] = turnovers[1] - turnovers[0];
    return v;
}

// A schedule cell on paper: an empty one reads "---".
std::string ScheduleCell(const std::string& text) { return text.empty() ? "---" : text; }

// Player names longer than this are cut to this many characters.
constexpr std::size_t kNameLength = 80;

}  // namespace

// Ties don't lower the rank. For values {7, 9, 9, 4}, school 1 and more better, no school is above
// 9 and school 2 ties, giving "1 (T)". An index outside the values gives "---".
std::string NationalRank(const std::vector<int>& values, int school, bool more_is_better) {
    if (school < 0 || school >= static_cast<int>(values.size())) return "---";
    const int own = values[static_cast<std::size_t>(school)];
    int better = 0;
    bool tied = false;
    for (std::size_t s = 0; s < values.size(); ++s) {
        if (static_cast<int>(s) == school) continue;
        const int v = values[s];
        if (v == own)
            tied = true;
        else if (more_is_better ? v > own : v < own)
            ++better;
    }
    return std::to_string(better + 1) + (tied ? " (T)" : "");
}

// The school count is the league's count limited to the school records present, so a larger header
// count is never used as an index.
TeamSummary::TeamSummary(const League& league, std::vector<std::string> school_names,
                         std::vector<std::string> school_abbrevs, std::vector<int> ranks,
                         NameLookup last_name)
    : league_(league),
      school_names_(std::move(school_names)),
      school_abbrevs_(std::move(school_abbrevs)),
      ranks_(std::move(ranks)),
      last_name_(std::move(last_name)),
      schools_(std::clamp(league.num_schools(), 0, static_cast<int>(league.schools.size()))) {
    // The name, abbreviation and rank lists are cut or padded to the school count, so indexing
    // them by school stays in range.
    school_names_.resize(static_cast<std::size_t>(schools_));
    school_abbrevs_.resize(static_cast<std::size_t>(schools_));
    ranks_.resize(static_cast<std::size_t>(schools_));
    const int user = league.header[CLeagueHeader::UserSchool];
    // The user's school is chosen first when it is valid, else school 0.
    chosen_ = user >= 0 && user < schools_ ? user : 0;
}

bool TeamSummary::OnSelectTeam(const std::string& text) {
    // The last school of that name is the one chosen.
    const auto it = std::find(school_names_.rbegin(), school_names_.rend(), text);
    if (it == school_names_.rend()) return false;
    // A reverse iterator's distance from rend is one past its index. For {A, B, A} the match on A
    // sits at rbegin, and 3 - 1 gives school 2.
    const int school = static_cast<int>(school_names_.rend() - it) - 1;
    // Selecting the school already chosen asks for no refill.
    if (school == chosen_) return false;
    chosen_ = school;
    return true;
}

// An index outside the league gives an empty name.
std::string TeamSummary::SchoolName(int school) const {
    return school >= 0 && school < schools_ ? school_names_[static_cast<std::size_t>(school)] : std::string();
}

std::string TeamSummary::FormationText() const {
    std::string text = "Primary Formation: ";
    // Only the label is returned when the school has no plan or its formation index has no name.
    if (chosen_ < static_cast<int>(league_.team_plans.size())) {
        const int formation = league_.team_plan(chosen_)[TeamPlanRecord::PrimaryOffense];
        if (formation >= 0 && formation < static_cast<int>(kOffensiveFormationNames.size()))
            text += kOffensiveFormationNames[static_cast<std::size_t>(formation)];
    }
    return text;
}

// The order matters. FillLeaders needs the entries from CollectPlayers and the game count from
// FillSchedule, and FillSummary reads the record FillSchedule counted.
void TeamSummary::Fill() {
    CollectPlayers();
    FillSchedule();
    FillLeaders();
    FillSummary();
}

void TeamSummary::CollectPlayers() {
    // Cleared before the early return, so an empty league leaves no stale players or sums.
    entries_.clear();
    sums_.fill(0);
    if (schools_ == 0) return;
    // Every player of the school, however many the roster holds.
    for (const int32_t index : league_.RosterOf(chosen_)) {
        const PlayerRecord& p = league_.player(index);
        Entry e;
        e.player = index;
        e.position = p[PlayerRecord::Position];
        // Without a lookup the name is only the uniform number and a space.
        e.name = std::to_string(p[PlayerRecord::Uniform]) + " " +
                 (last_name_ ? last_name_(p[PlayerRecord::LastName]) : std::string());
        if (e.name.size() > kNameLength) e.name.resize(kNameLength);
        for (int k = 0; k < kValues; ++k) {
            const int v = p.season(kSeasonField[static_cast<std::size_t>(k)]);
            e.values[static_cast<std::size_t>(k)] = v;
            // Sums cover every player, listed or not, and become the leader lists' Team row.
            sums_[static_cast<std::size_t>(k)] += v;
        }
        entries_.push_back(std::move(e));
    }
}

void TeamSummary::FillSchedule() {
    schedule_.clear();
    wins_ = losses_ = ties_ = 0;
    int played = 0;
    // Walks the weeks in order and stops at the first week whose entry lies past the schedule
    // table.
    for (int w = 1; w <= kWeeksPerSeason && schools_ > 0; ++w) {
        const std::size_t at = static_cast<std::size_t>(ScheduleIndex(chosen_, w));
        if (at >= league_.schedule.size()) break;
        const ScheduleEntry& e = league_.schedule[at];
        const int site = e[ScheduleEntry::Site];
        // Open weeks add no row, so the Week cell, not the row position, tells the week.
        if (site == kOpenWeek) continue;
        // Opponents are stored counting from 1. Zero or an index past the schools shows "---", and
        // ScheduleSchool rejects that row data.
        const int opponent = e[ScheduleEntry::Opponent] - 1;
        const bool known = opponent >= 0 && opponent < schools_;
        Row row;
        row.data = opponent;
        row.icon = kScheduleUnplayedIcon;
        // "at " for away, "vs " for a neutral site and nothing for home, then the opponent's
        // abbreviation and rank.
        std::string team, versus = site == kGameAway ? "at " : (IsNeutralSite(site) ? "vs " : ""), oppnt;
        versus += known ? school_abbrevs_[static_cast<std::size_t>(opponent)] + " (" +
                              std::to_string(ranks_[static_cast<std::size_t>(opponent)]) + ")"
                        : std::string("---");
        // Unplayed games keep both score cells empty and the unplayed icon. A played game is a
        // win, loss or tie by comparing the scores.
        if (e.played()) {
            ++played;
            const int pf = e[ScheduleEntry::PointsFor], pa = e[ScheduleEntry::PointsAgainst];
            team = std::to_string(pf);
            oppnt = std::to_string(pa);
            if (pf > pa) {
                row.icon = kScheduleWinIcon;
                ++wins_;
            } else if (pf < pa) {
                row.icon = kScheduleLossIcon;
                ++losses_;
            } else {
                row.icon = kScheduleTieIcon;
                ++ties_;
            }
        }
        row.cells = {std::to_string(w), team, versus, oppnt};
        schedule_.push_back(std::move(row));
    }
    // Before the first game every bar is measured against one game.
    games_ = std::max(played, 1);
}

void TeamSummary::FillLeaders() {
    for (int l = 0; l < kLeaders; ++l) {
        const LeaderList& list = kLeaderLists[static_cast<std::size_t>(l)];
        std::vector<Row>& rows = leaders_[static_cast<std::size_t>(l)];
        rows.clear();
        // Largest key first; equal keys keep the table order.
        std::vector<const Entry*> listed;
        // Passing needs 2 attempts a game, so after 5 games only players with 10 or more attempts
        // are listed.
        const int bar = list.games_per_bar * games_;
        for (const Entry& e : entries_)
            if (e.values[list.key] >= bar) listed.push_back(&e);
        std::stable_sort(listed.begin(), listed.end(), [&list](const Entry* a, const Entry* b) {
            return a->values[list.key] > b->values[list.key];
        });
        const auto add = [&rows, &list](int data, int icon, std::string name, std::string position,
                                        const Values& v) {
            Row row{data, icon, {std::move(name), std::move(position)}};
            for (const LeaderColumn& c : list.columns) row.cells.push_back(LeaderCell(v, c));
            rows.push_back(std::move(row));
        };
        for (const Entry* e : listed) {
            add(e->player, kSummaryPlayerIcon, e->name, PositionAbbreviation(e->position), e->values);
        }
        // The Team row always comes last, carries -1 as data and shows every player's sums, not
        // just those listed.
        add(-1, kSummaryTeamIcon, "Team", "---", sums_);
    }
}

void TeamSummary::FillSummary() {
    summary_.clear();
    // Each row's data is its position in summary_, which puts the headings at rows 3 and 15 where
    // PrintReport expects them.
    const auto add = [this](int icon, std::string category, std::string value, std::string rank) {
        summary_.push_back({static_cast<int>(summary_.size()),
                            icon,
                            {std::move(category), std::move(value), std::move(rank)}});
    };
    // Ties show only when there are any: 7-3, or 7-3-1.
    std::string record = std::to_string(wins_) + "-" + std::to_string(losses_);
    if (ties_ > 0) record += "-" + std::to_string(ties_);
    const int rank =
        chosen_ < static_cast<int>(ranks_.size()) ? ranks_[static_cast<std::size_t>(chosen_)] : 0;
    add(kSummaryValueIcon, "Year", std::to_string(league_.header[CLeagueHeader::Year]), "---");
    add(kSummaryValueIcon, "Record", record, "---");
    add(kSummaryValueIcon, "Rank", std::to_string(rank), "---");

    // Every school's values, one column a row, for the national ranks.
    const int histories = std::min(schools_, static_cast<int>(league_.team_histories.size()));
    std::array<std::vector<int>, kRankedRows> columns;
    for (int s = 0; s < histories; ++s) {
        const auto v = RankedValues(league_.team_history(s));
        for (std::size_t k = 0; k < v.size(); ++k) columns[k].push_back(v[k]);
    }
    for (std::size_t k = 0; k < kRanked.size(); ++k) {
        if (k == 0) add(kSummaryHeadingIcon, "**" + SchoolName(chosen_), "Team", "Rank");
        if (k == kTeamRanked) add(kSummaryHeadingIcon, "**Opponents", "Team", "Rank");
        const RankedRow& r = kRanked[k];
        // A chosen school without a history shows 0, and NationalRank then gives "---" because its
        // index lies outside the column.
        const int own = chosen_ < histories ? columns[k][static_cast<std::size_t>(chosen_)] : 0;
        add(kSummaryValueIcon, r.category, ValueText(own, r.kind),
            NationalRank(columns[k], chosen_, r.more_is_better));
    }
}

// Skips the Team row, whose data is -1.
std::vector<int> TeamSummary::PlayersOf(const std::vector<Row>& rows) {
    std::vector<int> players;
    for (const Row& r : rows)
        if (r.data >= 0) players.push_back(r.data);
    return players;
}

std::vector<std::string> TeamSummary::PrintReport() const {
    const std::string name = SchoolName(chosen_);
    // Reads the value cell of summary rows 1 and 2 (record and rank), or nothing when the summary
    // is shorter.
    const auto value = [this](std::size_t row) {
        return row < summary_.size() ? summary_[row].cells[1] : std::string();
    };
    std::vector<std::string> lines = {
        std::to_string(league_.header[CLeagueHeader::Year]) + " Summary for " + name,
        "   ",
        "Record: " + value(1),
        "Rank: " + value(2),
        "   ",
        ReportLine(ReportRow().Whole(name, 24, true).Figure("Team", 10).Figure("Rank", 4).text())};
    const auto summary_rows = [&](std::size_t first, std::size_t last) {
        for (std::size_t r = first; r <= last && r < summary_.size(); ++r) {
            const auto& c = summary_[r].cells;
            lines.push_back(ReportLine(ReportRow().Whole(c[0], 24).Figure(c[1], 10).Figure(c[2], 10).text()));
        }
    };
    // Team figures lie strictly between the two headings (rows 4 to 14). The opponents' figures
    // run from just after the second heading to the end.
    summary_rows(kSummaryTeamHeadingRow + 1, kSummaryOpponentHeadingRow - 1);
    lines.push_back("   ");
    lines.push_back("Opponents               Team      Rank\r\n");
    summary_rows(kSummaryOpponentHeadingRow + 1, summary_.size() - 1);
    lines.insert(lines.end(), {"   ", FormationText(), "   ", "Week  Team  Versus        Oppnt\r\n"});
    // Unplayed games' empty score cells, and any other empty cell, print as "---".
    for (const Row& r : schedule_)
        lines.push_back(ReportLine(ReportRow()
                                       .Figure(ScheduleCell(r.cells[0]), 6)
                                       .Figure(ScheduleCell(r.cells[1]), 6)
                                       .Whole(ScheduleCell(r.cells[2]), 14)
                                       .Figure(ScheduleCell(r.cells[3]), 6)
                                       .text()));
    for (int l = 0; l < kLeaders; ++l) {
        lines.push_back("   ");
        lines.push_back(kLeaderLists[static_cast<std::size_t>(l)].heading_line);
        for (const Row& r : leaders_[static_cast<std::size_t>(l)]) {
            ReportRow line;
            line.Whole(r.cells[0], 20);
            // Position and each figure take six characters after a 20-character name.
            for (std::size_t c = 1; c < r.cells.size(); ++c) line.Figure(r.cells[c], 6);
            lines.push_back(ReportLine(line.text()));
        }
    }
    return lines;
}

}  // namespace elm
