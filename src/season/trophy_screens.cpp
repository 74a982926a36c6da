/*
 * Builds the Coach of the Year and Player of the Year trophies and winners' lists from the
 * league's season history and awards history. Each trophy picks one season: season 1 for the
 * coach, and 0 or 1 for the player depending on the header's stage. It turns the winner's stored
 * name indexes into two text lines through HonoursNames, and EngraveTrophy turns the year and both
 * lines into glyph placements. The list builders walk the kept seasons from that first season into
 * WinnerRows, marked "**" for the user, and the print helpers format those rows as fixed-width
 * report lines. Season index s always stands for the header's Year minus s.
 */
#include "season/trophy_screens.h"

#include <tuple>

#include "platform/index.h"

namespace elm {

namespace {

using SH = SeasonHistoryRecord;
// Value in a season's CoachOfYearSchool slot that makes CoachOf name the user from HonoursNames
// instead of from the record's name fields.
constexpr int kUserWon = 999;

// Count of seasons in the history; CoachOf accepts indexes 1 up to this count minus one.
int Kept(const League& league) { return static_cast<int>(league.season_history.size()); }

// The coach of a season: his name and school, or the dashes when the winning school had no
// head coach (nobody to name).
struct CoachOfSeason {
    // Left false when nobody can be named, so the trophy keeps its lines empty and shows only its
    // year.
    bool known = false;
    // Set only for the user's coach; CoachOfYearRows prefixes such a row's year with "**".
    bool user = false;
    std::string name, team, line1, line2;
};

CoachOfSeason CoachOf(const League& league, const HonoursNames& names, int season) {
    CoachOfSeason c;
    // Season 0 and seasons past the history give known false with a blank name and team, not the
    // dashes.
    if (season < 1 || season >= Kept(league)) return c;
    const SeasonHistoryRecord& h = league.season_history_entry(season);
    const int school = h[SH::CoachOfYearSchool];
    if (school == kUserWon) {
        c.known = c.user = true;
        c.name = names.coach_name;
        std::tie(c.line1, c.line2) = SplitCoachName(names.coach_name);
        // The school comes from that season's UserSchool field, not from the header's current
        // school.
        c.team = names.School(h[SH::UserSchool]);
        return c;
    }
    // Any other index outside the league's schools shows dashes in the list and leaves known
    // false.
    if (school < 0 || school >= league.num_schools()) {
        c.name = c.team = kNoWinner;
        return c;
    }
    c.known = true;
    c.line1 = names.First(h[SH::CoachOfYearFirstName]);
    c.line2 = names.Last(h[SH::CoachOfYearLastName]);
    c.name = c.line1 + " " + c.line2;
    c.team = names.School(school);
    return c;
}

const AwardsEntry* PlayerOfYearEntry(const League& league, int season) {
    // Returns null for a negative season or one past the awards history. Otherwise both the trophy
    // and the list read that season's first entry.
    if (season < 0 || At(season) >= league.awards_history.size()) return nullptr;
    return &league.awards_season(season).entries[0];
}

std::vector<std::string> WinnerPrintLines(const char* title, const char* heading,
                                          const std::vector<WinnerRow>& rows) {
    // The report opens with the title, a spacer and the heading. Each row is then the year in 10
    // columns, and the name and team in 25 each, ending in CRLF like the heading.
    std::vector<std::string> lines{title, "   ", heading};
    for (const WinnerRow& r : rows)
        lines.push_back(PrintCell(r.year, 10) + PrintCell(r.name, 25) + PrintCell(r.team, 25) + "\r\n");
    return lines;
}

}  // namespace

std::pair<std::string, std::string> SplitCoachName(const std::string& name) {
    const auto blank = name.find(' ');
    if (blank == std::string::npos) return {name, ""};
    return {name.substr(0, blank), name.substr(blank + 1)};
}

std::vector<GlyphPlacement> EngraveTrophy(const TrophyLayout& layout, int year, const std::string& line1,
                                          const std::string& line2) {
    std::vector<GlyphPlacement> glyphs = EngraveYear(year, layout.year_x, layout.year_y);
    for (const auto& [text, y] : {std::pair{&line1, layout.line1_y}, std::pair{&line2, layout.line2_y}}) {
        const EngravedLine line = EngraveLine(*text, {layout.base_x, y, kTrophyBand, 0});
        glyphs.insert(glyphs.end(), line.glyphs.begin(), line.glyphs.end());
    }
    return glyphs;
}

Trophy CoachOfYearTrophy(const League& league, const HonoursNames& names) {
    Trophy t;
    t.season = 1;
    // Season 1 is the season completed last, so a header Year of 10 engraves 9.
    t.year = league.header[CLeagueHeader::Year] - 1;
    const CoachOfSeason c = CoachOf(league, names, t.season);
    // A season without a coach to name is engraved with its year alone.
    if (c.known) {
        t.line1 = c.line1;
        t.line2 = c.line2;
    }
    t.glyphs = EngraveTrophy(kCoachTrophy, t.year, t.line1, t.line2);
    return t;
}

int PlayerOfYearFirstSeason(const League& league) {
    // At EndSeason the season just played (index 0) already holds its award; at any other stage
    // both the trophy and the list start from season 1.
    return league.header[CLeagueHeader::Stage] == EndSeason ? 0 : 1;
}

Trophy PlayerOfYearTrophy(const League& league, const HonoursNames& names) {
    Trophy t;
    t.season = PlayerOfYearFirstSeason(league);
    t.year = league.header[CLeagueHeader::Year] - t.season;
    // A LastName of 0 or below, or no entry at all, leaves both lines empty, so only the year is
    // engraved.
    if (const AwardsEntry* e = PlayerOfYearEntry(league, t.season);
        e != nullptr && (*e)[AwardsEntry::LastName] > 0) {
        t.line1 = names.First((*e)[AwardsEntry::FirstName]);
        t.line2 = names.Last((*e)[AwardsEntry::LastName]);
    }
    t.glyphs = EngraveTrophy(kPlayerTrophy, t.year, t.line1, t.line2);
    return t;
}

std::vector<WinnerRow> CoachOfYearRows(const League& league, const HonoursNames& names) {
    std::vector<WinnerRow> rows;
    for (int s = 1; s < Kept(league); ++s) {
        const CoachOfSeason c = CoachOf(league, names, s);
        WinnerRow row;
        row.season = s;
        // With header Year 10 and season 3 this gives "7", or "**7" when the user's coach won.
        row.year = (c.user ? "**" : "") + std::to_string(league.header[CLeagueHeader::Year] - s);
        row.name = c.name;
        row.team = c.team;
        rows.push_back(row);
    }
    return rows;
}

std::vector<WinnerRow> PlayerOfYearRows(const League& league, const HonoursNames& names) {
    std::vector<WinnerRow> rows;
    // Rows are marked against the user's school now, not the school the user had in that season.
    const int user = league.header[CLeagueHeader::UserSchool];
    for (int s = PlayerOfYearFirstSeason(league); s < Kept(league); ++s) {
        const AwardsEntry* e = PlayerOfYearEntry(league, s);
        // The list ends at the first season without an awards entry. Unlike the trophy, it lists a
        // row even when LastName is 0.
        if (e == nullptr) break;
        WinnerRow row;
        row.season = s;
        row.year = ((*e)[AwardsEntry::School] == user ? "**" : "") +
                   std::to_string(league.header[CLeagueHeader::Year] - s);
        row.name = names.First((*e)[AwardsEntry::FirstName]) + " " + names.Last((*e)[AwardsEntry::LastName]);
        row.team = names.School((*e)[AwardsEntry::School]);
        rows.push_back(row);
    }
    return rows;
}

std::vector<std::string> CoachOfYearPrintLines(const std::vector<WinnerRow>& rows) {
    return WinnerPrintLines("Coach of the Year List", "Year      Coach                    Team\r\n", rows);
}

std::vector<std::string> PlayerOfYearPrintLines(const std::vector<WinnerRow>& rows) {
    return WinnerPrintLines("Player of the Year List", "Year      Player                   Team\r\n", rows);
}

}  // namespace elm
