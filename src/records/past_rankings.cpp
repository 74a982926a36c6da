/*
 * Builds the Past Team Rankings lists from one season-history entry. A fixed table gives each of
 * the nine measures its title, the per-school int it reads and its column heading, and the static
 * methods use it to name a measure, offer the seasons, format a stored int, and sort and print the
 * rows. Rows reads each school's int from the chosen entry and shows "---" for a season not yet
 * evaluated. PrintLines formats rows that Rows has already built. No state is kept between calls.
 */
#include "records/past_rankings.h"

#include <algorithm>
#include <array>

#include "engine/league.h"
#include "shell/report_cell.h"

namespace elm {

namespace {

using SH = SeasonHistoryRecord;

struct Measure {
    const char* name;
    SH::Field block;
    const char* column;
};

constexpr std::array<Measure, PastRankings::kMeasures> kMeasureTable = {{
    {"Performance Ranking", SH::PerformanceRank, "Rank"},
    {"Academic Ranking", SH::AcademicRank, "Rank"},
    {"Scoutline Recruiting Ranking", SH::RecruitingRank, "Rank"},
    {"TV Revenue Ranking", SH::TvRank, "Rank"},
    {"Ticket Revenue Ranking", SH::TicketRank, "Rank"},
    {"Donations Ranking", SH::DonationsRank, "Rank"},
    {"Grade Point Average", SH::GradePointAverage, "GPA"},
    {"Average Attendance", SH::Attendance, "Attendance"},
    {"Percent of Capacity", SH::AttendancePercent, "Percent"},
}};

// Positions in kMeasureTable that CellText formats specially; they must follow the table's order.
constexpr int kGpa = 6, kAttendance = 7, kPercent = 8;

const Measure& MeasureAt(int measure) {
    // An out-of-range measure is clamped to the nearest end, so -1 names the performance ranking
    // and 12 names percent of capacity, rather than reading past the table.
    return kMeasureTable[static_cast<std::size_t>(std::clamp(measure, 0, PastRankings::kMeasures - 1))];
}

int Block(const SeasonHistoryRecord& h, SH::Field block, int school) { return h.school_value(block, school); }

}  // namespace

const char* PastRankings::MeasureName(int measure) { return MeasureAt(measure).name; }
const char* PastRankings::ColumnHeading(int measure) { return MeasureAt(measure).column; }

std::vector<std::string> PastRankings::SeasonEntries(const League& lg) {
    std::vector<std::string> entries;
    for (int i = 0; i < static_cast<int>(lg.season_history.size()); ++i)
        entries.push_back(std::to_string(lg.header[CLeagueHeader::Year] - i));
    return entries;
}

int PastRankings::OpeningSeason(const League& lg) { return lg.season_history.size() > 1 ? 1 : 0; }

std::string PastRankings::CellText(int measure, int v) {
    switch (measure) {
        case kGpa:
            // GPA is stored in hundredths: 296 gives "2.96", and 305 gives "3.05" because a
            // remainder below 10 is padded with "0".
            return std::to_string(v / 100) + "." + (v % 100 < 10 ? "0" : "") + std::to_string(v % 100);
        case kAttendance: {
            // Attendance is stored in hundreds: 1005 gives "100," then "5" then "00", which is
            // "100,500". A value of 5 gives "500", and 0 gives "0" without the "00".
            std::string s = v > 9 ? std::to_string(v / 10) + "," : "";
            s += std::to_string(v % 10);
            if (v > 0) s += "00";
            return s;
        }
        case kPercent:
            // Percent is stored in tenths: 987 gives "98.7".
            return std::to_string(v / 10) + "." + std::to_string(v % 10);
        default:
            return std::to_string(v);
    }
}

std::vector<PastRankingRow> PastRankings::Rows(const League& lg, const std::vector<std::string>& names,
                                               int measure, int season) {
    std::vector<PastRankingRow> rows;
    if (season < 0 || season >= static_cast<int>(lg.season_history.size())) return rows;
    const SeasonHistoryRecord& h = lg.season_history_entry(season);
    const Measure& m = MeasureAt(measure);
    const int user = lg.header[CLeagueHeader::UserSchool];
    // Only as many schools as the history block has slots are listed, even when the league has
    // more.
    const int schools = std::clamp(lg.num_schools(), 0, SH::kSchoolSlots);
    for (int s = 0; s < schools; ++s) {
        PastRankingRow row;
        row.school = s;
        // When the names list is shorter than the school count, the name is blank, but the user's
        // school still gets "**".
        row.name = (s == user ? "**" : "") +
                   (s < static_cast<int>(names.size()) ? names[static_cast<std::size_t>(s)] : std::string());
        // Every school the evaluation reached has a performance rank; without one the season
        // has not been evaluated yet.
        if (Block(h, SH::PerformanceRank, s) == 0) {
            // Such rows keep key 0, so they sort first under a ranking and last under a value.
            row.value = "---";
        } else {
            row.key = Block(h, m.block, s);
            row.value = CellText(measure, row.key);
        }
        rows.push_back(std::move(row));
    }
    // stable_sort keeps schools with equal keys in index order.
    if (IsRanking(measure))
        std::stable_sort(rows.begin(), rows.end(),
                         [](const auto& a, const auto& b) { return a.key < b.key; });
    else
        std::stable_sort(rows.begin(), rows.end(),
                         [](const auto& a, const auto& b) { return a.key > b.key; });
    return rows;
}

std::vector<std::string> PastRankings::PrintLines(const League& lg, int measure, int season,
                                                  const std::vector<PastRankingRow>& rows) {
    // The title year uses the same year-minus-entry rule as SeasonEntries, so it matches the combo
    // text.
    std::vector<std::string> lines = {
        ReportLine(std::string(MeasureName(measure)) + " for " +
                   std::to_string(lg.header[CLeagueHeader::Year] - season)),
        ReportLine("   "), ReportLine(std::string("  School                 ") + ColumnHeading(measure))};
    for (const PastRankingRow& r : rows)
        lines.push_back(ReportLine(ReportRow().Whole(r.name, 25).Figure(r.value, 15).text()));
    return lines;
}

}  // namespace elm
