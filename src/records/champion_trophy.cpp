/*
 * Reads the league's season history to letter the national champion's trophy and to build the
 * champions list. ChampionShownEntry picks the first history entry shown: entry 0 at End Season,
 * else entry 1. EngraveChampionTrophy and ChampionRows both start from that entry and give entry k
 * the year Year minus k. School indexes are turned into names, and any index outside the supplied
 * name list gives an empty name.
 */
#include "records/champion_trophy.h"

#include <algorithm>

namespace elm {
namespace {

using H = SeasonHistoryRecord;

int Champion(const League& lg, int entry) { return lg.season_history_entry(entry)[H::NationalChampion]; }

std::string NameOf(const std::vector<std::string>& names, int school) {
    return school >= 0 && school < static_cast<int>(names.size()) ? names[static_cast<std::size_t>(school)]
                                                                  : std::string();
}

std::string Fit(std::string text, std::size_t width) {
    // Pads with spaces or truncates to exactly `width` bytes, so the printed columns line up.
    text.resize(width, ' ');
    return text;
}

}  // namespace

int ChampionShownEntry(const League& league) {
    return league.header[CLeagueHeader::Stage] == EndSeason ? 0 : 1;
}

ChampionTrophy EngraveChampionTrophy(const League& league, const std::vector<std::string>& school_names) {
    ChampionTrophy t;
    const int entry = ChampionShownEntry(league);
    t.year = league.header[CLeagueHeader::Year] - entry;
    t.glyphs = EngraveYear(t.year, kChampionYearX, kChampionYearY);
    // An entry the history does not hold leaves the school name empty; the year is still engraved.
    if (entry < static_cast<int>(league.season_history.size()))
        t.school = NameOf(school_names, Champion(league, entry));
    // The name's glyphs are appended after the year's, and name_start_x records where the name
    // line begins.
    const EngravedLine name = EngraveLine(t.school, kChampionNameBand);
    t.name_start_x = name.start_x;
    t.glyphs.insert(t.glyphs.end(), name.glyphs.begin(), name.glyphs.end());
    return t;
}

std::vector<ChampionRow> ChampionRows(const League& league, const std::vector<std::string>& school_names) {
    std::vector<ChampionRow> rows;
    const int user = league.header[CLeagueHeader::UserSchool];
    const int year = league.header[CLeagueHeader::Year];
    // Outside End Season the current season's entry 0 is skipped, because its champion is not
    // decided yet.
    for (int k = ChampionShownEntry(league); k < static_cast<int>(league.season_history.size()); ++k) {
        const int champion = Champion(league, k);
        ChampionRow row;
        row.entry = k;
        // With Year 2010 and user school 5, entry 1 won by school 5 gives "**2009". A negative
        // user index never marks a row.
        row.year = (champion == user && user >= 0 ? "**" : "") + std::to_string(year - k);
        row.champion = NameOf(school_names, champion);
        rows.push_back(std::move(row));
    }
    return rows;
}

std::vector<std::string> ChampionPrintLines(const std::vector<ChampionRow>& rows) {
    std::vector<std::string> lines = {"Tarnwick National Champion List", "   ", "Year      Champion\r\n"};
    for (const ChampionRow& r : rows) lines.push_back(Fit(r.year, 10) + Fit(r.champion, 25) + "\r\n");
    return lines;
}

}  // namespace elm
