/*
 * Builds the Your Record as Coach table from the season history. Rows walks every finished season
 * (entry 1 onward), takes the year as the header year minus the entry index, looks up the school's
 * name, asks ReachedPostSeason about the post-season games and adds the weighted Score. PrintLines
 * turns those same rows into fixed-width report text under a title and a heading line, followed by
 * a three-line legend. Columns describes the screen's twelve columns in the same order as each
 * row's cells.
 */
#include "career/coaching_breakdown.h"

#include "engine/league.h"
#include "records/season_history.h"
#include "shell/report_cell.h"

namespace elm {

namespace {

using SH = SeasonHistoryRecord;

}  // namespace

// The widths 60 + 120 + 60 + nine times 50 add up to 690, the header's kWhole.
const std::vector<CoachingColumn>& CoachingBreakdown::Columns() {
    static const std::vector<CoachingColumn> columns = {
        {"Year", 60, false}, {"Team", 120, false}, {"Record", 60, false}, {"Post.", 50, false},
        {"Rank", 50, true},  {"Perf", 50, true},   {"Acad.", 50, true},   {"Recr.", 50, true},
        {"TV", 50, true},    {"Tick.", 50, true},  {"Don.", 50, true},    {"Score", 50, true}};
    return columns;
}

int CoachingBreakdown::Score(int performance, int academic, int recruiting, int tv, int tickets,
                             int donations) {
    // The weights add up to 28, so six equal grades give that grade back: all 70 gives 1960 / 28 =
    // 70. Division truncates, so performance 80 with everything else 0 gives 640 / 28 = 22.
    return (8 * performance + 6 * academic + 2 * recruiting + 3 * tv + 4 * tickets + 5 * donations) / 28;
}

bool CoachingBreakdown::ReachedPostSeason(const League& lg, int entry, int school) {
    // An entry outside the history reads as no appearance instead of indexing past the table.
    if (entry < 0 || entry >= static_cast<int>(lg.season_history.size())) return false;
    const SeasonHistory season(const_cast<SeasonHistoryRecord&>(lg.season_history_entry(entry)));
    for (int j = 0; j < SH::kPostSeasonSlots; ++j) {
        const PostSeasonGame game = season.PostSeason(j);
        // A slot no game was played in holds zeros, which would otherwise name school 0.
        if (game.empty()) continue;
        if (game.school_a == school || game.school_b == school) return true;
    }
    return false;
}

std::vector<std::vector<std::string>> CoachingBreakdown::Rows(const League& lg,
                                                              const std::vector<std::string>& names) {
    std::vector<std::vector<std::string>> rows;
    // Entry 0 is skipped, and entry n is labelled n years before the header year: with a header
    // year of 2005, entry 1 shows as "2004".
    const int year = lg.header[CLeagueHeader::Year];
    for (int n = 1; n < static_cast<int>(lg.season_history.size()); ++n) {
        const SeasonHistoryRecord& h = lg.season_history_entry(n);
        const int school = h[SH::UserSchool];
        // A school index outside the name list leaves the Team cell empty rather than failing.
        const std::string name = school >= 0 && school < static_cast<int>(names.size())
                                     ? names[static_cast<std::size_t>(school)]
                                     : "";
        const int perf = h[SH::UserPerformanceGrade], acad = h[SH::UserAcademicGrade];
        const int recr = h[SH::UserRecruitingGrade], tv = h[SH::UserTvGrade];
        const int tick = h[SH::UserTicketGrade], don = h[SH::UserDonationsGrade];
        // Twelve cells in Columns order: year, team, wins-losses, post-season, rank, the six
        // grades and their Score.
        rows.push_back({std::to_string(year - n), name,
                        std::to_string(h[SH::UserWins]) + "-" + std::to_string(h[SH::UserLosses]),
                        ReachedPostSeason(lg, n, school) ? "Yes" : "No",
                        std::to_string(h[SH::UserPerformanceRank]), std::to_string(perf),
                        std::to_string(acad), std::to_string(recr), std::to_string(tv), std::to_string(tick),
                        std::to_string(don), std::to_string(Score(perf, acad, recr, tv, tick, don))});
    }
    return rows;
}

std::vector<std::string> CoachingBreakdown::PrintLines(const std::string& coach_name,
                                                       const std::vector<std::vector<std::string>>& rows) {
    std::vector<std::string> lines = {
        ReportLine(Title(coach_name)), ReportLine("   "),
        ReportLine("Year  Team                  Record Post Rank Perf Acad Recr TV   Tick Don  Score")};
    for (const auto& r : rows) {
        ReportRow line;
        // Widths 6, 22 and 7 for year, team and record, then 5 for each remaining cell, line up
        // with the heading text above.
        line.Figure(r[0], 6).Whole(r[1], 22).Figure(r[2], 7);
        for (std::size_t c = 3; c < r.size(); ++c) line.Figure(r[c], 5);
        lines.push_back(ReportLine(line.text()));
    }
    // The legend is split over three lines, so the printed text does not match kLegend.
    lines.push_back(ReportLine("   "));
    lines.push_back(
        ReportLine("Post - Post-Season Appearance, Perf - Team Performance Score, Acad - Academic"));
    lines.push_back(ReportLine("Performance Score, Recr - Recruiting Score, TV - Television Revenue Score,"));
    lines.push_back(ReportLine("Tick - Ticket Revenue Score, Don - Alumni Donations Score"));
    return lines;
}

}  // namespace elm
