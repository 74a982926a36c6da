/*
 * Turns one school's schedule entries into the viewer's rows, fact lines and printed report.
 * ScheduleView keeps references to the league, the names and the poll ranks, and holds the index
 * of the shown school. Every query first bounds the schools by the league count and the tables,
 * and returns an empty result when that bound is zero. Rows skips open weeks; PrintLines builds
 * its table from Rows, reading each row's entry again for its site.
 */
#include "season/schedule_view.h"

#include <algorithm>
#include <array>

#include "season/list_text.h"
#include "shell/report_cell.h"

namespace elm {

namespace {

using SE = ScheduleEntry;

constexpr int kChampionshipKind = 9;

// The game kind outranks the conference flag, so a post-season conference game shows only its
// kind's marker.
std::string WeekMarker(const ScheduleEntry& e) {
    if (e[SE::Kind] == kChampionshipKind) return "##";
    if (e[SE::Kind] > 0) return "**";
    if (e[SE::ConferenceGame] == 1) return "$$";
    return {};
}

const char* SitePrefix(int site) {
    if (site == kGameAway) return "at ";
    if (IsNeutralSite(site)) return "vs ";
    return "";
}

// Scores are from the shown school's side: 21 for and 14 against gives "W, 21-14".
std::string ResultText(const ScheduleEntry& e) {
    const int own = e[SE::PointsFor], theirs = e[SE::PointsAgainst];
    const char* mark = own > theirs ? "W, " : (own == theirs ? "T, " : "L, ");
    return mark + std::to_string(own) + "-" + std::to_string(theirs);
}

int OutcomeIcon(const ScheduleEntry& e) {
    if (!e.played()) return kScheduleIconUnplayed;
    if (e[SE::PointsFor] > e[SE::PointsAgainst]) return kScheduleIconWin;
    if (e[SE::PointsFor] == e[SE::PointsAgainst]) return kScheduleIconTie;
    return kScheduleIconLoss;
}

}  // namespace

std::string PrintedWeather(int code) {
    static constexpr std::array<const char*, 4> kConditions = {"Sunny, ", "Rain, ", "Stormy, ", "Snow, "};
    // The thousands give the condition and the rest gives the temperature offset by 50: code 1122
    // gives "Rain, 72".
    const int condition = code / 1000;
    // A damaged code prints its temperature without a condition rather than reading past the table.
    const char* word =
        condition >= 0 && condition < 4 ? kConditions[static_cast<std::size_t>(condition)] : "";
    return word + std::to_string(code % 1000 - 50);
}

ScheduleView::ScheduleView(const League& league, const std::vector<std::string>& names,
                           const std::vector<int>& poll_rank)
    : league_(league), names_(names), poll_rank_(poll_rank) {}

// Usable schools are bounded by the league's count, the school table and the whole rows of weeks
// in the schedule table; a negative count gives 0.
int ScheduleView::schools() const {
    const int n = league_.num_schools();
    const int tables =
        static_cast<int>(std::min(league_.schools.size(), league_.schedule.size() / kWeeksPerSeason));
    return n < 0 ? 0 : std::min(n, tables);
}

void ScheduleView::SetTeam(int school) {
    if (school >= 0 && school < schools()) team_ = school;
}

bool ScheduleView::SelectTeamByName(const std::string& text) {
    int found = -1;
    for (int s = 0; s < schools(); ++s)
        if (SchoolNameOf(names_, s) == text) found = s;
    if (found < 0) return false;
    team_ = found;
    return true;
}

// Out-of-range schools, including the -1 of a row without an opponent, read as rank 0 and so show
// no badge.
int ScheduleView::PollRank(int school) const {
    return school >= 0 && school < static_cast<int>(poll_rank_.size())
               ? poll_rank_[static_cast<std::size_t>(school)]
               : 0;
}

namespace {

bool Ranked(int rank) { return rank >= 1 && rank <= kShownRanks; }

}  // namespace

ScheduleFacts ScheduleView::Facts() const {
    ScheduleFacts f;
    if (schools() == 0) return f;
    const SchoolRecord& school = league_.school(team_);
    const int capacity = school[SchoolRecord::Capacity];
    // Season tickets are read from the school's week-1 entry.
    const int tickets = league_.schedule_entry(team_, 1)[SE::SeasonValue];
    f.title =
        std::to_string(league_.header[CLeagueHeader::Year]) + " " + SchoolNameOf(names_, team_) + " Schedule";
    // Capacity is kept in hundreds: 600 gives "60,000" and 523 gives "52,300".
    f.capacity =
        "Stadium Capacity: " + std::to_string(capacity / 10) + "," + std::to_string(capacity % 10) + "00";
    f.season_tickets = "Season Tickets Sold: " + HundredsCount(tickets);
    if (Ranked(PollRank(team_))) f.team_rank = "Team Rank: " + std::to_string(PollRank(team_));
    // The rival is stored 1-based.
    f.rival = "Rival: " + SchoolNameOf(names_, school[SchoolRecord::Rival] - 1);
    return f;
}

std::vector<ScheduleRow> ScheduleView::Rows() const {
    std::vector<ScheduleRow> rows;
    if (schools() == 0) return rows;
    for (int week = 1; week <= kWeeksPerSeason; ++week) {
        const ScheduleEntry& e = league_.schedule_entry(team_, week);
        // A site at or above kOpenWeek marks a week with no game, which yields no row.
        if (e[SE::Site] >= kOpenWeek) continue;
        ScheduleRow row;
        row.week = week;
        row.icon = OutcomeIcon(e);
        const int opponent = e[SE::Opponent] - 1;
        // Opponents are stored 1-based; a value outside the league leaves the row's opponent at
        // -1.
        row.opponent = opponent >= 0 && opponent < schools() ? opponent : -1;
        if (Ranked(PollRank(row.opponent))) row.badge_rank = PollRank(row.opponent);
        row.played = e.played();
        row.weather_code = e[SE::Weather];
        row.tv_level = e[SE::Level];
        row.week_text = WeekMarker(e) + std::to_string(week);
        const std::string& name = SchoolNameOf(names_, row.opponent);
        // Home games show the opponent in capitals, as the printed legend says.
        row.opponent_text = SitePrefix(e[SE::Site]) + (e[SE::Site] == kGameAtHome ? UpperCase(name) : name);
        if (row.played) {
            row.result = ResultText(e);
            row.attendance = HundredsCount(e[SE::ResultValue]);
            row.weather = std::to_string(row.weather_code);
        } else {
            row.result = " ";
            row.weather = " ";
        }
        row.tv = std::to_string(row.tv_level);
        rows.push_back(std::move(row));
    }
    return rows;
}

std::vector<std::string> ScheduleView::PrintLines() const {
    std::vector<std::string> lines;
    if (schools() == 0) return lines;
    const ScheduleFacts f = Facts();
    lines.push_back(f.title);
    lines.push_back("   ");
    if (!f.team_rank.empty()) lines.push_back(f.team_rank);
    lines.push_back(f.rival);
    lines.push_back(f.capacity);
    // On paper the hundreds are always written out, so no tickets read 000.
    const int tickets = league_.schedule_entry(team_, 1)[SE::SeasonValue];
    std::string sold = "Season Tickets Sold: ";
    if (tickets > 9) sold += std::to_string(tickets / 10) + ",";
    lines.push_back(sold + std::to_string(tickets % 10) + "00");
    lines.push_back("   ");
    lines.push_back("  Week  Opponent                   Result    Attendance  Weather     Television\r\n");
    for (const ScheduleRow& row : Rows()) {
        const ScheduleEntry& e = league_.schedule_entry(team_, row.week);
        std::string opponent = SitePrefix(e[SE::Site]);
        // The printed opponent cell carries the rank badge, which the list's opponent_text does
        // not.
        if (row.badge_rank > 0) opponent += "(" + std::to_string(row.badge_rank) + ") ";
        const std::string& name = SchoolNameOf(names_, row.opponent);
        opponent += e[SE::Site] == kGameAtHome ? UpperCase(name) : name;
        // A game not yet played leaves its result, attendance and weather blank.
        ReportRow line;
        line.Figure(row.week_text, 8, true).Whole(opponent, 27, true);
        line.Figure(row.played ? row.result : "", 10, true)
            .Figure(row.played ? row.attendance : "", 12, true)
            .Figure(row.played ? PrintedWeather(row.weather_code) : "", 12, true);
        // The printed number runs opposite to the stored level: level 1 prints "TV 5", and level 0
        // prints nothing.
        if (row.tv_level > 0) line.Figure("TV " + std::to_string(6 - row.tv_level), 0);
        lines.push_back(ReportLine(line.text()));
    }
    lines.push_back("   ");
    lines.push_back("Home Games in ALL CAPS\r\n");
    lines.push_back("$$-Conference Games, ##-League Championship Games, **-Post-Season Games\r\n");
    return lines;
}

}  // namespace elm
