/*
 * Supplies the standings screen with one conference's table for a chosen season. The view keeps
 * the engine's current rows in `current_` and shows a working copy, `standings_`. `SelectYear`
 * either restores that copy or overlays a history entry onto it through `LoadPastSeason`. `Rows`
 * then looks up each place of the shown conference in the working copy and formats the fourteen
 * cells. `PrintLines` lays those same rows out as fixed-width text under a heading built from
 * `year_` and the conference label.
 */
#include "season/standings_view.h"

#include <algorithm>
#include <cstdio>

#include "season/list_text.h"
#include "shell/conference_caption.h"
#include "shell/report_cell.h"

namespace elm {

namespace {

using E = CLeagueEngine;
using H = SeasonHistoryRecord;

// The history keeps a finished season's standings as eleven ints per school, conference by
// conference in order of place.
enum HistoryStanding : int {
    HsSchool = 0,
    HsWins = 1,
    HsLosses = 2,
    HsTies = 3,
    HsPointsFor = 4,
    HsPointsAgainst = 5,
    HsConfWins = 6,
    HsConfLosses = 7,
    HsConfTies = 8,
    HsConfPointsFor = 9,
    HsConfPointsAgainst = 10,
};

// One width per cell of a row, in cell order: the marked school name first, then the twelve
// figures, then the streak.
constexpr std::array<int, StandingsView::kColumns> kPrintWidths = {25, 3, 3, 3, 6, 4, 4,
                                                                   3,  3, 3, 6, 4, 4, 10};

// Returns a winning percentage in thousandths, with a tie counted as half a win. For example,
// 7-2-1 gives (1 + 14) * 500 / 10 = 750, which prints as ".750". A record with no games gives 0.
int HistoryPercent(int wins, int losses, int ties) {
    const int games = wins + losses + ties;
    return games > 0 ? (ties + 2 * wins) * 500 / games : 0;
}

}  // namespace

// Keeps the last three digits, zero-padded, so 45 prints as ".045". A value of 1000 or more gets a
// leading "1", so 1000 prints as "1.000".
std::string StandingsPercent(int thousandths) {
    char digits[8];
    std::snprintf(digits, sizeof digits, "%03d", thousandths % 1000);
    return std::string(thousandths >= 1000 ? "1" : "") + "." + digits;
}

std::string ConferenceLabel(const ConferenceRecord& record, const ConferenceNames& names) {
    // A name index outside the names list leaves the name empty, but the division suffix is still
    // appended.
    const int name = record[ConferenceRecord::NameIndex];
    std::string label = name >= 0 && name < names.count() ? names.names[static_cast<std::size_t>(name)] : "";
    return label + DivisionSuffix(record[ConferenceRecord::Division1], record[ConferenceRecord::Division2]);
}

std::vector<StandingsInts> CurrentStandings(const CLeagueEngine& engine, int schools) {
    // The count is clamped to 0..kMaxSchools before the engine is asked, and the rows are then
    // copied into an owned vector.
    const int n = std::clamp(schools, 0, kMaxSchools);
    const auto rows = engine.standings(n);
    return {rows.begin(), rows.end()};
}

StandingsView::StandingsView(const League& league, std::vector<StandingsInts> current,
                             const std::vector<std::string>& names, const ConferenceNames& conference_names)
    : league_(league), current_(std::move(current)), standings_(current_), names_(names) {
    year_ = league_.header[CLeagueHeader::Year];
    for (const ConferenceRecord& record : league_.conferences)
        labels_.push_back(ConferenceLabel(record, conference_names));
    // The school record's conference is 1-based, so it is lowered by one and clamped. An
    // out-of-range user school leaves conference 0 shown.
    const int user = league_.header[CLeagueHeader::UserSchool];
    if (user >= 0 && user < static_cast<int>(league_.schools.size()))
        conference_ = std::clamp(league_.school(user)[SchoolRecord::Conference] - 1, 0, kConferences - 1);
}

std::vector<std::string> StandingsView::YearLabels() const {
    // A league always has its season in progress, even when the history is empty.
    const int seasons = std::max<int>(1, static_cast<int>(league_.season_history.size()));
    std::vector<std::string> labels;
    for (int k = 0; k < seasons; ++k)
        labels.push_back(std::to_string(league_.header[CLeagueHeader::Year] - k));
    return labels;
}

bool StandingsView::SelectYear(int k) {
    // `YearLabels` always has at least one entry, so k = 0 is accepted even when the history is
    // empty.
    if (k < 0 || k >= static_cast<int>(YearLabels().size())) return false;
    year_index_ = k;
    year_ = league_.header[CLeagueHeader::Year] - k;
    // Copying back the whole current table undoes any past season laid over it before.
    if (k == 0)
        standings_ = current_;
    else
        LoadPastSeason(k);
    return true;
}

void StandingsView::LoadPastSeason(int k) {
    if (k >= static_cast<int>(league_.season_history.size())) return;
    const H& season = league_.season_history_entry(k);
    auto at = [&season](int entry, int field) { return season.standing(entry, field); };
    // Rows of schools that no entry names keep what they showed before.
    int entry = 0;
    // History entries are consumed conference by conference. Each conference takes as many entries
    // as its present member count, up to the history's slot limit, so the place given to each
    // entry follows those counts.
    for (int c = 0; c < kConferences; ++c) {
        const int members = league_.conference(c)[ConferenceRecord::Members];
        for (int place = 1; place <= members && entry < H::kSchoolSlots; ++place, ++entry) {
            const int school = at(entry, HsSchool);
            if (school < 0 || school >= static_cast<int>(standings_.size())) continue;
            StandingsInts& row = standings_[static_cast<std::size_t>(school)];
            row[E::StWins] = at(entry, HsWins);
            row[E::StLosses] = at(entry, HsLosses);
            row[E::StTies] = at(entry, HsTies);
            row[E::StConfWins] = at(entry, HsConfWins);
            row[E::StConfLosses] = at(entry, HsConfLosses);
            row[E::StConfTies] = at(entry, HsConfTies);
            row[E::StPointsFor] = at(entry, HsPointsFor);
            row[E::StPointsAgainst] = at(entry, HsPointsAgainst);
            row[E::StConfPointsFor] = at(entry, HsConfPointsFor);
            row[E::StConfPointsAgainst] = at(entry, HsConfPointsAgainst);
            row[E::StConference] = c;
            row[E::StPlace] = place;
            // A past season is finished, so its first place is marked clinched and every other
            // place is marked out.
            row[E::StRaceMark] = place == 1 ? E::kRaceClinched : E::kRaceOut;
            row[E::StOverallPct] = HistoryPercent(row[E::StWins], row[E::StLosses], row[E::StTies]);
            row[E::StConfPct] = HistoryPercent(row[E::StConfWins], row[E::StConfLosses], row[E::StConfTies]);
        }
    }
}

bool StandingsView::SelectConferenceByLabel(const std::string& label) {
    int found = -1;
    // The loop does not stop at a match, so with duplicate labels the last one is chosen.
    for (int c = 0; c < static_cast<int>(labels_.size()); ++c)
        if (labels_[static_cast<std::size_t>(c)] == label) found = c;
    if (found < 0 || found == conference_) return false;
    conference_ = found;
    return true;
}

bool StandingsView::SelectConference(int conference) {
    // Returning false for the conference already shown lets the caller skip a redraw.
    if (conference < 0 || conference >= kConferences || conference == conference_) return false;
    conference_ = conference;
    return true;
}

std::string StandingsView::Title() const { return std::to_string(year_) + " Season Standings"; }

std::vector<StandingsListRow> StandingsView::Rows() const {
    std::vector<StandingsListRow> rows;
    const int members =
        std::min<int>(league_.conference(conference_)[ConferenceRecord::Members], kMaxSchools);
    const int user = league_.header[CLeagueHeader::UserSchool];
    // Rows are read only for schools that have both a standings row and a school record, so the
    // `school()` lookups stay in range. Streaks are used only when the team histories cover all of
    // those schools.
    const int n = static_cast<int>(std::min(standings_.size(), league_.schools.size()));
    const int week_history = league_.team_histories.size() >= static_cast<std::size_t>(n) ? n : 0;
    // For each place, the schools are scanned for the one in this conference holding that place,
    // so a conference costs members times n checks.
    for (int place = 1; place <= members; ++place) {
        int school = -1;
        for (int s = 0; s < n && school < 0; ++s) {
            const StandingsInts& r = standings_[static_cast<std::size_t>(s)];
            if (r[E::StConference] == conference_ && r[E::StPlace] == place) school = s;
        }
        if (school < 0) continue;  // a place nobody holds shows no row
        const StandingsInts& r = standings_[static_cast<std::size_t>(school)];
        StandingsListRow row;
        row.school = school;
        row.icon = r[E::StRaceMark];
        std::string marker;
        // The probation marker appears only for the season in progress and takes precedence over
        // the user's "**".
        if (year_index_ == 0 && league_.school(school)[SchoolRecord::Probation] == 1)
            marker = "$$";
        else if (school == user)
            marker = "**";
        row.cells[0] = marker + SchoolNameOf(names_, school);
        // This maps cells 1..12 to standings fields. The -1 entries are the two Pct cells, 4 and
        // 10, which are filled just below from the thousandths fields.
        static constexpr std::array<int, 12> kNumbers = {
            E::StWins,     E::StLosses,     E::StTies,     -1, E::StPointsFor,     E::StPointsAgainst,
            E::StConfWins, E::StConfLosses, E::StConfTies, -1, E::StConfPointsFor, E::StConfPointsAgainst};
        for (std::size_t c = 0; c < kNumbers.size(); ++c)
            if (kNumbers[c] >= 0) row.cells[c + 1] = std::to_string(r[static_cast<std::size_t>(kNumbers[c])]);
        row.cells[4] = StandingsPercent(r[E::StOverallPct]);
        row.cells[10] = StandingsPercent(r[E::StConfPct]);
        std::string streak = "---";
        // Past seasons and schools without a team history keep "---".
        if (year_index_ == 0 && school < week_history) {
            const TeamHistoryRecord& h = league_.team_history(school);
            if (h[TeamHistoryRecord::WinStreak] > 0)
                streak = "Won " + std::to_string(h[TeamHistoryRecord::WinStreak]);
            else if (h[TeamHistoryRecord::LoseStreak] > 0)
                streak = "Lost " + std::to_string(h[TeamHistoryRecord::LoseStreak]);
        }
        row.cells[13] = streak;
        rows.push_back(std::move(row));
    }
    return rows;
}

std::vector<std::string> StandingsView::PrintLines() const {
    std::vector<std::string> lines;
    // The heading names the year and the conference shown, so it follows the last `SelectYear` and
    // `SelectConference` calls.
    lines.push_back(Title() + ", " + labels_[static_cast<std::size_t>(conference_)]);
    lines.push_back("   ");
    lines.push_back("  School                 W  L  T  Pct   PF  PA  W  L  T  Pct   PF  PA  Streak\r\n");
    for (const StandingsListRow& row : Rows()) {
        ReportRow line;
        // The name cell is laid out with `Whole` and every other cell with `Figure`, each at its
        // width from `kPrintWidths`.
        line.Whole(row.cells[0], static_cast<std::size_t>(kPrintWidths[0]));
        for (int c = 1; c < kColumns; ++c)
            line.Figure(row.cells[static_cast<std::size_t>(c)],
                        static_cast<std::size_t>(kPrintWidths[static_cast<std::size_t>(c)]));
        lines.push_back(line.text() + "\r\n");
    }
    return lines;
}

}  // namespace elm
