/*
 * Builds the rows of the conference window from the league's standings and schedule.
 * BuildConferenceWindow checks the tables and computes standings with a draw source that always
 * returns zero. It lists the user's conference by place, then fills the last week's results and
 * the coming week's games through ConferenceGameLines. ConferenceGameLines walks each school's row
 * of one week and formats each game once with GameLine.
 */
#include "season/conference_window_rows.h"

#include <algorithm>
#include <memory>

#include "platform/random.h"

namespace elm {

namespace {

using SE = ScheduleEntry;
using LE = CLeagueEngine;

const ScheduleEntry& EntryOf(const League& league, int school, int week) {
    return league.schedule_entry(school, week);
}

// The record's conference is 1-based, so a school with 0 gets -1 and matches no 0-based
// conference.
int ConferenceOf(const League& league, int school) {
    return league.school(school)[SchoolRecord::Conference] - 1;
}

std::string NameOf(const TeamNames& names, int school) {
    // An index past the name table reads as "School 7" for school 7 rather than failing.
    if (school >= 0 && school < names.count()) return names.names[static_cast<std::size_t>(school)];
    return "School " + std::to_string(school);
}

std::string GameLine(const TeamNames& names, int s, int o, const ScheduleEntry& e) {
    const std::string mine = NameOf(names, s);
    const std::string theirs = NameOf(names, o);
    if (!e.played()) {
        const int site = e[SE::Site];
        // kGameAtHome means s plays at home, so the opponent is named as the visitor; a neutral
        // site uses "vs".
        std::string text = site == kGameAtHome   ? theirs + " at " + mine
                           : IsNeutralSite(site) ? theirs + " vs " + mine
                                                 : mine + " at " + theirs;
        // The biggest game of the day (level 5) is the first on television.
        const int level = e[SE::Level];
        // Level 5 gives TV1 and level 1 gives TV5; level 0 adds nothing.
        if (level > 0) text += ", TV" + std::to_string(6 - level);
        return text;
    }
    // Points come from s's own row, so PointsFor is s's score.
    const std::string own = mine + " " + std::to_string(e[SE::PointsFor]);
    const std::string other = theirs + " " + std::to_string(e[SE::PointsAgainst]);
    // The winner first; a tie reads like a loss, the higher-indexed school first.
    return e[SE::PointsFor] > e[SE::PointsAgainst] ? own + ", " + other : other + ", " + own;
}

// The draws of the window's standings: every one falls on the first of the schools still
// level, and those stand in school-index order.
class FirstOfTheLevel final : public RandomSource {
public:
    int Rand() override { return 0; }
    void Seed(uint32_t) override {}
    uint32_t StateWord() const override { return 0; }
};

// The window may be refreshed while a new league is still being built: its count of schools
// is set before its tables are filled.
bool TablesHold(const League& league, int n) {
    const auto at_least = [](std::size_t size, int rows) { return size >= static_cast<std::size_t>(rows); };
    return n > 0 && n <= kMaxSchools && at_least(league.schools.size(), n) &&
           at_least(league.schedule.size(), n * kWeeksPerSeason) && at_least(league.team_histories.size(), n);
}

}  // namespace

std::string RecordText(int wins, int losses, int ties) {
    // 7, 3, 0 reads "7-3"; 7, 3, 1 reads "7-3-1".
    std::string text = std::to_string(wins) + "-" + std::to_string(losses);
    if (ties > 0) text += "-" + std::to_string(ties);
    return text;
}

std::vector<ConferenceGameLine> ConferenceGameLines(const League& league, const TeamNames& names, int week,
                                                    int conference, int icon) {
    std::vector<ConferenceGameLine> lines;
    const int n = league.num_schools();
    const int user = league.header[CLeagueHeader::UserSchool];
    // A week outside 1..kWeeksPerSeason, or unbuilt tables, yields no lines.
    if (week < 1 || week > kWeeksPerSeason || !TablesHold(league, n)) return lines;
    for (int s = 0; s < n; ++s) {
        const ScheduleEntry& e = EntryOf(league, s, week);
        // The opponent field is 1-based, with 0 for an open week.
        const int o = e[SE::Opponent] - 1;
        // An open week, or an opponent that is no school of this league, shows nothing.
        if (o < 0 || o >= n || s >= o) continue;
        // Only the row with s < o passes, so each game appears once, in the lower index's order; a
        // game counts when either school is in the conference.
        if (ConferenceOf(league, s) != conference && ConferenceOf(league, o) != conference) continue;
        // If either school is the user's, the line is marked with "**".
        const std::string mark = s == user || o == user ? "**" : "";
        lines.push_back({mark + GameLine(names, s, o, e), icon});
    }
    return lines;
}

ConferenceWindowContent BuildConferenceWindow(League& league, const TeamNames& names) {
    ConferenceWindowContent c;
    const CLeagueHeader& h = league.header;
    const int n = league.num_schools();
    const int user = h[CLeagueHeader::UserSchool];
    // A user index outside 0..n-1, or unfilled tables, leaves every list empty.
    if (user < 0 || user >= n || !TablesHold(league, n)) return c;
    FirstOfTheLevel first;
    Draws ties(first);
    const auto standings = std::make_unique<std::array<LE::StandingsRow, kMaxSchools>>();
    LE::ComputeStandingsOf(league, ties, *standings);
    const int conference = ConferenceOf(league, user);
    const std::string year = std::to_string(h[CLeagueHeader::Year]);
    const int week = h[CLeagueHeader::Week];

    // A user school without a conference skips the standings but still gets results and coming
    // games.
    if (conference >= 0 && conference < kConferences) {
        const int members = league.conference(conference)[ConferenceRecord::Members];
        // Slot p holds the school in place p; slot 0 stays unused, and a negative member count
        // gives just that slot.
        std::vector<int> by_place(static_cast<std::size_t>(std::max(members, 0) + 1), -1);
        for (int s = 0; s < n; ++s) {
            const auto& row = (*standings)[static_cast<std::size_t>(s)];
            const int place = row[LE::StPlace];
            if (row[LE::StConference] == conference && place >= 1 && place <= members)
                by_place[static_cast<std::size_t>(place)] = s;
        }
        for (int p = 1; p <= members; ++p) {
            const int s = by_place[static_cast<std::size_t>(p)];
            if (s < 0) continue;  // a place no school holds
            const auto& row = (*standings)[static_cast<std::size_t>(s)];
            ConferenceStandingRow r;
            r.school = s;
            r.icon = row[LE::StRaceMark];
            const bool probation = league.school(s)[SchoolRecord::Probation] > 0;
            // Probation's "$$" wins over the user's "**", so a user school on probation shows only
            // "$$".
            r.team = (probation ? "$$" : s == user ? "**" : "") + NameOf(names, s);
            r.record = RecordText(row[LE::StWins], row[LE::StLosses], row[LE::StTies]);
            r.conference = RecordText(row[LE::StConfWins], row[LE::StConfLosses], row[LE::StConfTies]);
            c.standings.push_back(std::move(r));
        }
    }

    // Before week 2 nothing has been played, and past EndSeason the week no longer applies, so a
    // welcome line takes the results' place.
    if (week < 2 || h[CLeagueHeader::Stage] > EndSeason) {
        c.results_heading = year;
        c.results.push_back({"Welcome to the " + year + " season", kConferenceResultIcon});
    } else {
        // In week 4 this shows "Week 3" and its results.
        c.results_heading = "Week " + std::to_string(week - 1) + ", " + year;
        c.results = ConferenceGameLines(league, names, week - 1, conference, kConferenceResultIcon);
        // An empty week shows kNoGamesScheduled with the coming-games icon, not the result icon.
        if (c.results.empty()) c.results.push_back({kNoGamesScheduled, kConferenceComingIcon});
    }

    // Once week passes kWeeksPerSeason, the coming list holds only the season-complete line.
    if (week <= kWeeksPerSeason) {
        c.coming_heading = "Week " + std::to_string(week) + ", " + year;
        c.coming = ConferenceGameLines(league, names, week, conference, kConferenceComingIcon);
        if (c.coming.empty()) c.coming.push_back({kNoGamesScheduled, kConferenceComingIcon});
    } else {
        c.coming_heading = year;
        c.coming.push_back({year + " season complete", kConferenceComingIcon});
    }
    return c;
}

}  // namespace elm
