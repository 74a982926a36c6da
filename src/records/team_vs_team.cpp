/*
 * Shows the chosen school's wins, losses and ties against each other school, read from its team
 * history, with one total row for all conferences or for the filtered conference. FillList
 * rebuilds records_ on every call. It fills school rows first, adds them into conference and
 * all-conference sums, then computes a winning percentage in thousandths. Total rows carry a large
 * offset in records_, so their figures compare larger than any school's when sorting, and the
 * shown cells subtract it again. The team and conference selectors only change chosen_ and filter_
 * and return true when the list must be filled again.
 */
#include "records/team_vs_team.h"

#include <algorithm>
#include <cctype>

#include "shell/list_rules.h"
#include "shell/report_cell.h"

namespace elm {
namespace {

using History = TeamHistoryRecord;

}  // namespace

// Formats thousandths with no leading zero: 667 gives ".667", 50 gives ".050", 1000 gives "1.000".
std::string PercentText(int v) {
    std::string text = v >= 1000 ? "1." : ".";
    const int rest = v % 1000;
    if (rest < 100) text += "0";
    if (rest < 10) text += "0";
    return text + std::to_string(rest);
}

std::vector<int> ConferenceNameIndexes(const League& league, int schools) {
    // One entry per school: -1 where the conference number is outside 1 to kConferences or its
    // name index is outside the 13 names.
    std::vector<int> names(static_cast<std::size_t>(std::max(schools, 0)), -1);
    for (int s = 0; s < schools; ++s) {
        const int conf = league.school(s)[SchoolRecord::Conference];
        if (conf < 1 || conf > kConferences) continue;
        const int name = league.conference(conf - 1)[ConferenceRecord::NameIndex];
        if (name >= 0 && name < 13) names[static_cast<std::size_t>(s)] = name;
    }
    return names;
}

// Schools are capped at the first total row, so school rows and total rows in records_ and
// sort_names_ never share an index.
TeamVsTeam::TeamVsTeam(const League& league, std::vector<std::string> school_names,
                       std::vector<std::string> conference_names)
    : league_(league),
      school_names_(std::move(school_names)),
      conference_names_(std::move(conference_names)),
      conference_of_(
          ConferenceNameIndexes(league, std::clamp(league.num_schools(), 0, kFirstConferenceTotalRow))),
      schools_(static_cast<int>(conference_of_.size())) {
    school_names_.resize(static_cast<std::size_t>(schools_));
    conference_names_.resize(13);
    for (int s = 0; s < schools_; ++s)
        sort_names_[static_cast<std::size_t>(s)] = school_names_[static_cast<std::size_t>(s)];
    // Total rows sort by the fixed name "ZZZ".
    for (int r = schools_; r < kTeamVsTeamRows; ++r) sort_names_[static_cast<std::size_t>(r)] = "ZZZ";
    const int user = league.header[CLeagueHeader::UserSchool];
    chosen_ = user >= 0 && user < schools_ ? user : 0;
}

bool TeamVsTeam::OnSelectTeam(const std::string& text) {
    // The first school with a matching name is chosen.
    const auto it = std::find(school_names_.begin(), school_names_.end(), text);
    if (it == school_names_.end()) return false;
    const int school = static_cast<int>(it - school_names_.begin());
    if (school == chosen_) return false;
    chosen_ = school;
    return true;
}

bool TeamVsTeam::OnSelectConference(const std::string& text) {
    const auto it = std::find(conference_names_.begin(), conference_names_.end(), text);
    // Filter 0 shows all conferences; otherwise it is the name's index plus one. Text that isn't
    // found resets to all.
    const int filter =
        it == conference_names_.end() ? 0 : static_cast<int>(it - conference_names_.begin()) + 1;
    if (filter == filter_) return false;
    filter_ = filter;
    return true;
}

std::vector<TeamVsTeam::Row> TeamVsTeam::FillList() {
    for (auto& r : records_) r = {0, 0, 0, 0};
    const History* history =
        chosen_ < static_cast<int>(league_.team_histories.size()) ? &league_.team_history(chosen_) : nullptr;
    for (int i = 0; i < schools_ && history != nullptr; ++i) {
        // The chosen school's own row stays 0-0-0 and is never listed.
        if (i == chosen_) continue;
        const int w = history->wins_vs(i), l = history->losses_vs(i), t = history->ties_vs(i);
        records_[static_cast<std::size_t>(i)] = {w, l, t, 0};
        const int conf = conference_of_[static_cast<std::size_t>(i)];
        // Each result adds to the all-conferences row and, when the school's conference is known,
        // to that conference's total row.
        for (int row : {kAllConferencesRow, conf >= 0 ? kFirstConferenceTotalRow + conf : -1}) {
            if (row < 0) continue;
            auto& total = records_[static_cast<std::size_t>(row)];
            total[0] += w;
            total[1] += l;
            total[2] += t;
        }
    }
    for (auto& r : records_) {
        const int n = r[0] + r[1] + r[2];
        // A tie counts as half a win, rounded to the nearest thousandth: 3-1-0 gives (6 x 5000 / 4
        // + 5) / 10 = 750; 2-1-1 gives 625.
        r[3] = n == 0 ? 0 : ((r[2] + 2 * r[0]) * 5000 / n + 5) / 10;
    }
    // The offset is added after the percentage, so it never enters the rate.
    for (int row = kFirstConferenceTotalRow; row < kTeamVsTeamRows; ++row)
        for (int& v : records_[static_cast<std::size_t>(row)]) v += kTotalsOffset;

    std::vector<Row> rows;
    auto cells = [this](int r, std::string team) {
        const auto& rec = records_[static_cast<std::size_t>(r)];
        const int off = r >= kFirstConferenceTotalRow ? kTotalsOffset : 0;
        return std::array<std::string, 5>{std::move(team), std::to_string(rec[0] - off),
                                          std::to_string(rec[1] - off), std::to_string(rec[2] - off),
                                          PercentText(rec[3] - off)};
    };
    const int own = conference_of_.empty() ? -1 : conference_of_[static_cast<std::size_t>(chosen_)];
    for (int j = 0; j < schools_; ++j) {
        if (j == chosen_) continue;
        const int conf = conference_of_[static_cast<std::size_t>(j)];
        if (filter_ != 0 && filter_ != conf + 1) continue;
        // With no filter, schools in the chosen school's conference get a "$$" prefix.
        const bool marked = filter_ == 0 && conf >= 0 && conf == own;
        rows.push_back({j, kTeamVsTeamSchoolIcon,
                        cells(j, (marked ? "$$" : "") + school_names_[static_cast<std::size_t>(j)])});
    }
    // The filtered conference's total row is kFirstConferenceTotalRow + filter - 1, the same row
    // its schools added into.
    const int total = filter_ == 0 ? kAllConferencesRow : kFirstConferenceTotalRow - 1 + filter_;
    const std::string label =
        "**" + (filter_ == 0 ? std::string("All Conferences")
                             : conference_names_[static_cast<std::size_t>(filter_ - 1)]);
    rows.push_back({total, kTeamVsTeamTotalIcon, cells(total, label)});
    // Rows with equal keys keep their fill order.
    std::stable_sort(rows.begin(), rows.end(), [this](const Row& a, const Row& b) {
        return CompareRows(a.data, b.data, sort_column_) < 0;
    });
    return rows;
}

int TeamVsTeam::CompareRows(int a, int b, int column) const {
    // Column 0 or below sorts by the stored sort names.
    if (column <= 0)
        return CompareNoCase(sort_names_[static_cast<std::size_t>(a)],
                             sort_names_[static_cast<std::size_t>(b)]);
    // Columns 1 to 4 are wins, losses, ties and percentage; any column past 4 reads as the
    // percentage.
    const int k = std::min(column, 4) - 1;
    const int x = records_[static_cast<std::size_t>(a)][static_cast<std::size_t>(k)];
    const int y = records_[static_cast<std::size_t>(b)][static_cast<std::size_t>(k)];
    return CompareListNumbers(x, y);
}

std::vector<std::string> TeamVsTeam::PrintReport(const std::vector<Row>& rows) const {
    std::vector<std::string> lines = {
        "Team vs Team Records", "   ",
        school_names_[static_cast<std::size_t>(chosen_)] + " against " +
            (filter_ == 0 ? std::string("All Conferences")
                          : conference_names_[static_cast<std::size_t>(filter_ - 1)]),
        "   ", "  Team                  Wins    Losses  Ties    Pct.\r\n"};
    for (const Row& r : rows) {
        ReportRow line;
        line.Whole(r.cells[0], 24, true);
        // Each figure is an 8-wide column after the 24-wide team cell.
        for (int c = 1; c < 5; ++c) line.Figure(r.cells[static_cast<std::size_t>(c)], 8, true);
        lines.push_back(line.text() + "\r\n");
    }
    return lines;
}

}  // namespace elm
