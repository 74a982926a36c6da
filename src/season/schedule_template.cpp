/*
 * Builds each school's season schedule from one of the shipped templates, then adds the accepted
 * scheduling requests. The template is chosen by the ending year, read and checked, and written
 * into every school's entries after all their weeks are reset to open. Accepted requests then go
 * into weeks left open for both schools. Opponents in entries are 1-based school numbers and weeks
 * are 1-based, but request slots are 0-based, so slot 14 is week 15.
 */
#include "season/schedule_template.h"

#include <algorithm>
#include <utility>

#include "engine/league.h"
#include "files/universe_files.h"
#include "platform/fatal_error.h"
#include "season/year_end.h"

namespace elm {

namespace {

using SE = ScheduleEntry;
using Row = ScheduleRequestRow;

// Indexed by year mod 12; each template number appears twice, once plain and once mirrored.
constexpr std::array<ScheduleTemplateChoice, 12> kTemplateByYear = {{
    {1, false},
    {2, false},
    {4, true},
    {3, true},
    {5, false},
    {6, true},
    {4, false},
    {1, true},
    {2, true},
    {3, false},
    {5, true},
    {6, false},
}};
constexpr int kChampionshipSlot = 14;

// Schools with a whole row of weeks in the schedule table, capped at kMaxSchools; request rows are
// checked against this bound.
int Schools(const League& lg) {
    return std::clamp(std::min(lg.num_schools(), static_cast<int>(lg.schedule.size()) / kWeeksPerSeason), 0,
                      kMaxSchools);
}

bool Meets(League& lg, int school, int opponent) {
    for (int w = 1; w <= kWeeksPerSeason; ++w)
        if (lg.schedule_entry(school, w)[SE::Opponent] == opponent + 1) return true;
    return false;
}

bool OpenFor(League& lg, int school, int slot) {
    return lg.schedule_entry(school, slot + 1)[SE::Opponent] == kOpenWeek;
}

// Tries the slots in kRequestWeekSlots order and books the first week open for both schools,
// writing that 1-based week back into the row. When no week is open for both, the row and both
// schedules stay as they were.
void PlaceRequest(League& lg, Row& row) {
    const int n = Schools(lg);
    const int r = row[Row::Requester], q = row[Row::Requested];
    // A damaged row must not reach outside the schedule.
    if (r < 0 || r >= n || q < 0 || q >= n || r == q) return;
    if (Meets(lg, r, q)) return;
    // Week 15 is tried only when neither school's conference keeps it for a title game.
    const bool championship_free = !HoldsChampionshipWeek(lg, r) && !HoldsChampionshipWeek(lg, q);
    for (const int slot : kRequestWeekSlots) {
        if (slot == kChampionshipSlot && !championship_free) continue;
        if (!OpenFor(lg, r, slot) || !OpenFor(lg, q, slot)) continue;
        row[Row::Week] = slot + 1;
        SE& mine = lg.schedule_entry(r, slot + 1);
        SE& theirs = lg.schedule_entry(q, slot + 1);
        mine[SE::Opponent] = q + 1;
        theirs[SE::Opponent] = r + 1;
        mine[SE::ConferenceGame] = theirs[SE::ConferenceGame] = 0;
        // Only SiteHome puts the requester at home; every other site type places it away.
        const bool requester_home = row[Row::SiteType] == SiteHome;
        mine[SE::Site] = requester_home ? kGameAtHome : kGameAway;
        theirs[SE::Site] = requester_home ? kGameAway : kGameAtHome;
        return;
    }
}

}  // namespace

ScheduleTemplateChoice ScheduleTemplateFor(int year) {
    // Adding 12 before the second modulo keeps a negative year in range: year -1 gives -1 % 12 =
    // -1, then 11, the last entry.
    return kTemplateByYear[static_cast<std::size_t>((year % 12 + 12) % 12)];
}

bool HoldsChampionshipWeek(const League& league, int school) {
    if (school < 0 || static_cast<std::size_t>(school) >= league.schools.size()) return false;
    const int conference = league.school(school)[SchoolRecord::Conference];
    if (conference < 1 || conference > kConferences) return false;
    // A conference split into divisions settles its title in week 15.
    return league.conference(conference - 1)[ConferenceRecord::Division1] > 0;
}

void ApplyScheduleRequests(League& league) {
    for (Row& row : league.schedule_requests)
        if (row[Row::Status] == Row::kAccepted) PlaceRequest(league, row);
}

void ResetScheduleRequests(League& league) {
    for (Row& row : league.schedule_requests) {
        // The status is left as it stands, so ApplyScheduleRequests places a kept row next season
        // only if it was accepted.
        const int type = row[Row::SiteType];
        if (type == SiteHomeThenAway)
            row[Row::SiteType] = SiteAway;
        else if (type == SiteAwayThenHome)
            row[Row::SiteType] = SiteHome;
        else
            row.Clear();
    }
}

ScheduleTemplate ReadNextScheduleTemplate(const League& league, const std::filesystem::path& data_folder) {
    const ScheduleTemplateChoice choice = ScheduleTemplateFor(league.header[CLeagueHeader::Year]);
    const int n = std::clamp(league.num_schools(), 0, kMaxSchools);
    auto schedule = ReadScheduleTemplate(data_folder / ScheduleTemplateFileName(choice.number), n);
    // The templates ship with the game: without one no season can be scheduled.
    if (!schedule) throw FatalError(universe_msg::kSchedule, fatal::kReinstallCaption);
    // An opponent outside the league would send every later step outside the tables.
    for (const auto& weeks : *schedule)
        for (const TemplateWeek& t : weeks)
            if (t.opponent != kOpenWeek && (t.opponent < 1 || t.opponent > n))
                throw FatalError(universe_msg::kSchedule, fatal::kReinstallCaption);
    return std::move(*schedule);
}

void LoadScheduleTemplate(League& league, const std::filesystem::path& data_folder) {
    ApplyScheduleTemplate(league, ReadNextScheduleTemplate(league, data_folder));
}

void ApplyScheduleTemplate(League& league, const ScheduleTemplate& schedule) {
    const ScheduleTemplateChoice choice = ScheduleTemplateFor(league.header[CLeagueHeader::Year]);
    // The league and the template both bound the schools filled; the schedule table only grows
    // here, never shrinks.
    const int n =
        std::min(std::clamp(league.num_schools(), 0, kMaxSchools), static_cast<int>(schedule.size()));
    if (static_cast<int>(league.schedule.size()) < n * kWeeksPerSeason)
        league.schedule.resize(static_cast<std::size_t>(n * kWeeksPerSeason));
    // Every week of each school is reset to open first, so weeks outside the template carry
    // nothing over from the last season.
    for (int s = 0; s < n; ++s) {
        for (int w = 1; w <= kWeeksPerSeason; ++w) {
            SE& e = league.schedule_entry(s, w);
            e.Clear();
            e[SE::Site] = e[SE::ConferenceGame] = e[SE::Opponent] = kOpenWeek;
        }
        const auto& weeks = schedule[static_cast<std::size_t>(s)];
        for (int k = 0; k < kTemplateWeeks; ++k) {
            const TemplateWeek& t = weeks[static_cast<std::size_t>(k)];
            SE& e = league.schedule_entry(s, kTemplateFirstWeek + k);
            // A mirrored year swaps home and away for real games only; an open-week site is copied
            // unchanged.
            e[SE::Site] = choice.mirrored && t.site < kOpenWeek ? SwappedSide(t.site) : t.site;
            e[SE::ConferenceGame] = t.conference;
            e[SE::Opponent] = t.opponent;
        }
    }
    // Requests go in last, after the template has fixed the conference weeks, so they can only
    // fill weeks that are still open.
    ApplyScheduleRequests(league);
}

}  // namespace elm
