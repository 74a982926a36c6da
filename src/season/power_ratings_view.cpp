/*
 * Builds the power-ratings table. PowerRatingRows copies each school's standings and power-rating
 * values out of the engine into plain rows, one per school index. PowerRatingsView shows those
 * rows in one of three modes: overall, computer ratings or voter polls. SetMode resets the display
 * order to index order and sorts by the mode's default column, while SortBy re-sorts the current
 * order, so the previous sort settles ties. Cells formats one school's row, and both Rows and
 * PrintLines walk the sorted order, with PrintLines adding the mode's title, heading and legend
 * around fixed-width lines.
 */
#include "season/power_ratings_view.h"

#include <algorithm>
#include <numeric>

#include "season/list_text.h"
#include "shell/report_cell.h"

namespace elm {

namespace {

using E = CLeagueEngine;

// Per-mode text: the default sort column, the title, the printed heading that follows the fixed
// School/Record/Conf part, the on-screen legend, and up to three printed legend lines, where
// nullptr means no line.
struct ModeText {
    int default_sort;
    const char* title;
    const char* heading_tail;
    const char* legend;
    std::array<const char*, 3> printed_legend;
};

// Indexed by PowerMode's value, so entries must stay in Overall, Computer, Polls order. A default
// sort of 8 is value 5 (column minus 3): final rank in Overall and the computer average in
// Computer; the Polls default of 5 is value 2, the poll average.
const std::array<ModeText, 3> kModes = {{
    {8,
     "Overall Rankings",
     "Comp  Poll  Loss  Sched Total Rank\r\n",
     "Blue Highlight = Team on probation, ineligible for post-season play. Comp = Computer Ratings, Poll = "
     "Voter Polls, Loss = Number of Losses, Sched = Strength of Schedule, Rank = Final Ranking.",
     {"$$ = Team on probation, ineligible for post-season play.",
      "Comp = Computer Ratings, Poll = Voter Polls, Loss = Number of Losses,",
      "Sched = Strength of Schedule, Rank = Final Ranking.\r\n"}},
    {8,
     "Computer Ratings",
     "Tarn  Tovr  Vask  Yard  Hemn  Ave    Rank\r\n",
     "Tarn = Tarnwick Ratings, Tovr = Tovrel Ratings, Vask = Vask System, Yard = Yardage Ratings, Hemn = He-Man Strength System, Ave = Average Computer Rating (without lowest for each team), Rank = Final Overall Ranking.",
     {"Tarn = Tarnwick Ratings, Tovr = Tovrel Ratings, Vask = Vask System,",
      "Yard = Yardage Ratings, Hemn = He-Man Strength System, Ave = Average Computer",
      "Rating (without lowest for each team), Rank = Final Overall Ranking.\r\n"}},
    {5,
     "Voter Polls",
     "Coach Fans  Ave    Rank\r\n",
     "Coach = Coaches' Reputation Poll, Fans = National Fan Voter Poll, Ave = Average Voter Poll, Rank = Final Overall Ranking.",
     {"Coach = Coaches' Reputation Poll, Fans = National Fan Voter Poll,",
      "Ave = Average Voter Poll, Rank = Final Overall Ranking.", nullptr}},
}};

// Relies on PowerMode's values being 0..2 in kModes order.
const ModeText& TextOf(PowerMode mode) { return kModes[static_cast<std::size_t>(mode)]; }

// Which of a mode's values (from column 3 on) are hundredths rather than plain places.
bool IsHundredths(PowerMode mode, int value_index) {
    // Overall prints its first five values as hundredths and only the rank plainly; the other two
    // modes do so only for their average column.
    switch (mode) {
        case PowerMode::Overall:
            return value_index < 5;
        case PowerMode::Computer:
            return value_index == 5;
        case PowerMode::Polls:
            return value_index == 2;
    }
    return false;
}

// Character widths for the printed report, matching the heading spacing: the Polls average (column
// 5) and the Computer average (column 8) get 8, and the Computer rank (column 9) gets 4.
int PrintWidth(PowerMode mode, int column) {
    if (column == 0) return 24;
    if (column == 1) return 8;
    if (mode == PowerMode::Polls && column == 5) return 8;
    if (mode == PowerMode::Computer && column == 8) return 8;
    if (mode == PowerMode::Computer && column == 9) return 4;
    return 6;
}

}  // namespace

std::vector<PowerRatingRow> PowerRatingRows(const CLeagueEngine& engine, int schools) {
    // Row s is school index s; the count is held to 0..kMaxSchools.
    const int n = std::clamp(schools, 0, kMaxSchools);
    std::vector<PowerRatingRow> rows(static_cast<std::size_t>(n));
    for (int s = 0; s < n; ++s) {
        const auto& st = engine.standing(s);
        PowerRatingRow& r = rows[static_cast<std::size_t>(s)];
        r.wins = st[E::StWins];
        r.losses = st[E::StLosses];
        r.ties = st[E::StTies];
        r.percentage = st[E::StOverallPct];
        r.computer_ranks = {engine.power(s, E::PwRank1), engine.power(s, E::PwRank2),
                            engine.power(s, E::PwRank3), engine.power(s, E::PwRank4),
                            engine.power(s, E::PwRank5)};
        r.coach_place = engine.power(s, E::PwCoachesRank);
        r.fan_place = engine.power(s, E::PwFansRank);
        // Scaled by 100 so it prints as hundredths like the other Overall values: 3 losses gives
        // 300, shown as "3.00".
        r.loss_value = 100 * engine.power(s, E::PwLosses);
        r.schedule_value = engine.power(s, E::PwScheduleScore);
        r.computer_average = engine.power(s, E::PwComputerAverage);
        r.poll_average = engine.power(s, E::PwPollAverage);
        r.total = engine.power(s, E::PwOverallScore);
        r.final_rank = engine.power(s, E::PwOverallRank);
    }
    return rows;
}

// Splits whole units and cents, padding a single-digit cent: 1234 gives "12.34", and 705 gives
// "7.05".
std::string HundredthsText(int hundredths) {
    const int cents = hundredths % 100;
    return std::to_string(hundredths / 100) + "." + (cents < 10 ? "0" : "") + std::to_string(cents);
}

PowerRatingsView::PowerRatingsView(const League& league, std::vector<PowerRatingRow> rows,
                                   const std::vector<std::string>& names,
                                   const std::vector<std::string>& conference_abbrevs)
    : league_(league), rows_(std::move(rows)), names_(names), abbrevs_(conference_abbrevs) {
    // Keeps only as many rows as the league's count, the given rows and the school table all
    // cover, so Cells and Abbrev index schools the league holds.
    const int n = std::max(0, std::min({league_.num_schools(), static_cast<int>(rows_.size()),
                                        static_cast<int>(league_.schools.size())}));
    rows_.resize(static_cast<std::size_t>(n));
    SetMode(PowerMode::Overall);
}

void PowerRatingsView::SetMode(PowerMode mode) {
    mode_ = mode;
    order_.resize(rows_.size());
    // The order restarts from index order so that equal values under the default sort stay in
    // school-index order.
    std::iota(order_.begin(), order_.end(), 0);
    SortBy(TextOf(mode).default_sort);
}

void PowerRatingsView::SortBy(int column) {
    sort_column_ = column;
    // The stable sort keeps the previous order among equal values, so sorting by one column and
    // then another ranks by the second column and breaks its ties by the first.
    std::stable_sort(order_.begin(), order_.end(), [&](int a, int b) { return Compare(a, b, column) < 0; });
}

std::vector<PowerColumn> PowerRatingsView::Columns() const {
    // The three fixed columns come first; each mode's value columns are right-aligned, and the
    // numbers are width shares.
    std::vector<PowerColumn> columns = {{"Team", 160, PowerColumn::Left},
                                        {"Record", 80, PowerColumn::Centre},
                                        {"Conf", 50, PowerColumn::Left}};
    auto add = [&columns](std::initializer_list<std::pair<const char*, int>> more) {
        for (const auto& [heading, share] : more) columns.push_back({heading, share, PowerColumn::Right});
    };
    switch (mode_) {
        case PowerMode::Overall:
            add({{"Comp", 60}, {"Poll", 60}, {"Loss", 60}, {"Sched", 60}, {"Total", 60}, {"Rank", 60}});
            break;
        case PowerMode::Computer:
            add({{"Tarn", 50},
                 {"Tovr", 50},
                 {"Vask", 50},
                 {"Yard", 50},
                 {"Hemn", 50},
                 {"Ave", 60},
                 {"Rank", 50}});
            break;
        case PowerMode::Polls:
            add({{"Coach", 90}, {"Fans", 90}, {"Ave", 90}, {"Rank", 90}});
            break;
    }
    return columns;
}

std::string PowerRatingsView::Legend() const { return TextOf(mode_).legend; }

int PowerRatingsView::ModeColumns() const {
    // The number of value columns per mode must match the lists in Columns and the arrays in
    // ModeValue: 6, 7 and 4.
    static constexpr std::array<int, 3> kCounts = {6, 7, 4};
    return kCounts[static_cast<std::size_t>(mode_)];
}

// i is the value index, shown in column i + 3; in Computer mode, 0..4 are the five system ranks, 5
// the average and 6 the final rank.
int PowerRatingsView::ModeValue(int s, int i) const {
    const PowerRatingRow& r = rows_[static_cast<std::size_t>(s)];
    switch (mode_) {
        case PowerMode::Overall: {
            const std::array<int, 6> v = {r.computer_average, r.poll_average, r.loss_value,
                                          r.schedule_value,   r.total,        r.final_rank};
            return v[static_cast<std::size_t>(i)];
        }
        case PowerMode::Computer:
            return i < 5 ? r.computer_ranks[static_cast<std::size_t>(i)]
                         : (i == 5 ? r.computer_average : r.final_rank);
        case PowerMode::Polls: {
            const std::array<int, 4> v = {r.coach_place, r.fan_place, r.poll_average, r.final_rank};
            return v[static_cast<std::size_t>(i)];
        }
    }
    return 0;
}

const std::string& PowerRatingsView::Abbrev(int s) const {
    static const std::string kNone;
    const int conference = league_.school(s)[SchoolRecord::Conference];
    // The school's conference field is 1-based; 0 or a value past kConferences yields an empty
    // abbreviation.
    if (conference < 1 || conference > kConferences) return kNone;
    const int name = league_.conference(conference - 1)[ConferenceRecord::NameIndex];
    return SchoolNameOf(abbrevs_, name);
}

std::vector<std::string> PowerRatingsView::Cells(int s) const {
    const PowerRatingRow& r = rows_[static_cast<std::size_t>(s)];
    std::vector<std::string> cells;
    std::string marker;
    // Probation outranks the user's own mark: the blue row tells him his team cannot go bowling.
    if (league_.school(s)[SchoolRecord::Probation] == 1)
        marker = "$$";
    else if (s == league_.header[CLeagueHeader::UserSchool])
        marker = "**";
    cells.push_back(marker + SchoolNameOf(names_, s));
    std::string record = std::to_string(r.wins) + "-" + std::to_string(r.losses);
    // Ties appear only when there are some: "7-3" but "7-3-1".
    if (r.ties > 0) record += "-" + std::to_string(r.ties);
    cells.push_back(record);
    cells.push_back(Abbrev(s));
    for (int i = 0; i < ModeColumns(); ++i) {
        const int v = ModeValue(s, i);
        cells.push_back(IsHundredths(mode_, i) ? HundredthsText(v) : std::to_string(v));
    }
    return cells;
}

// Returns -1, 0 or 1. Name and conference compare case-insensitively; record sorts by percentage
// with the higher first; value columns sort ascending, so rank 1 leads; an unknown column returns
// 0 and leaves the order unchanged.
int PowerRatingsView::Compare(int a, int b, int column) const {
    auto sign = [](int x, int y) { return x < y ? -1 : (x > y ? 1 : 0); };
    if (column == 0) return CompareNoCase(SchoolNameOf(names_, a), SchoolNameOf(names_, b));
    if (column == 1)
        return sign(rows_[static_cast<std::size_t>(b)].percentage,
                    rows_[static_cast<std::size_t>(a)].percentage);
    if (column == 2) return CompareNoCase(Abbrev(a), Abbrev(b));
    const int i = column - 3;
    if (i < 0 || i >= ModeColumns()) return 0;
    return sign(ModeValue(a, i), ModeValue(b, i));
}

std::vector<PowerListRow> PowerRatingsView::Rows() const {
    std::vector<PowerListRow> rows;
    rows.reserve(order_.size());
    // Each list row carries its school index alongside its cells, in the current sorted order.
    for (const int s : order_) rows.push_back({s, Cells(s)});
    return rows;
}

std::vector<std::string> PowerRatingsView::PrintLines() const {
    const ModeText& text = TextOf(mode_);
    std::vector<std::string> lines;
    lines.push_back(text.title);
    lines.push_back("   ");
    // The heading's fixed part is spaced for the printed widths of Team (24), Record (8) and Conf
    // (6).
    lines.push_back(std::string("  School                Record  Conf  ") + text.heading_tail);
    for (const PowerListRow& row : Rows()) {
        ReportRow line;
        for (int c = 0; c < static_cast<int>(row.cells.size()); ++c) {
            const std::string& cell = row.cells[static_cast<std::size_t>(c)];
            const auto width = static_cast<std::size_t>(PrintWidth(mode_, c));
            // Only the team name goes through Whole; every other cell goes through Figure at its
            // PrintWidth.
            if (c == 0)
                line.Whole(cell, width);
            else
                line.Figure(cell, width);
        }
        // Each row ends with a CR-LF line ending, like the heading and the last legend line.
        lines.push_back(line.text() + "\r\n");
    }
    lines.push_back("   ");
    // The Polls mode has only two printed legend lines, so its third entry is skipped.
    for (const char* legend : text.printed_legend)
        if (legend != nullptr) lines.push_back(legend);
    return lines;
}

}  // namespace elm
