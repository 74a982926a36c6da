// Sixty scholarships a school: counting what is left, for the roster screens and for
// recruiting, and handing spare ones to walk-ons who have earned them on the field.

#include <algorithm>

#include "engine/league_engine.h"

namespace elm {

namespace {

constexpr int kSenior = 4;
// Games played plus four per start must pass this for a walk-on to earn a scholarship.
constexpr int kEarnedGames = 9;

bool Holds(const PlayerRecord& p) { return p[PlayerRecord::Scholarship] == 1; }

int HeldBy(const League& lg, int school) {
    int held = 0;
    for (const int32_t i : lg.RosterOf(school)) held += Holds(lg.player(i)) ? 1 : 0;
    return held;
}

}  // namespace

void CLeagueEngine::CountScholarships(int school) {
    League& lg = league_;
    if (school < 0 || static_cast<std::size_t>(school) >= lg.schools.size()) return;
    lg.school(school)[SchoolRecord::ScholarshipsLeft] = kScholarshipLimit - HeldBy(lg, school);
}

void CLeagueEngine::CountScholarshipsEx(int school) {
    League& lg = league_;
    if (school < 0 || static_cast<std::size_t>(school) >= lg.schools.size()) return;
    SchoolRecord& sc = lg.school(school);
    // A freshman with little promise may be let go; he is not counted against recruiting.
    const int promise = std::max(sc[SchoolRecord::Prestige] - 45, 14);
    int staying = 0;
    for (const int32_t i : lg.RosterOf(school)) {
        const PlayerRecord& p = lg.player(i);
        if (!Holds(p)) continue;
        const int year = p[PlayerRecord::Class];
        if (year == kSenior) continue;
        if (year <= 1 && p[PlayerRecord::PotentialOverall] <= promise) continue;
        ++staying;
    }
    sc[SchoolRecord::ScholarshipsLeft] = kScholarshipLimit - staying;
}

void CLeagueEngine::AwardScholarships(int school) {
    League& lg = league_;
    if (school < 0 || static_cast<std::size_t>(school) >= lg.schools.size()) return;
    int places = kScholarshipLimit - HeldBy(lg, school);
    if (school == lg.header[CLeagueHeader::UserSchool] && lg.header[CLeagueHeader::AssistantsDecide] != 1)
        return;
    for (const int32_t index : lg.RosterOf(school)) {
        const auto i = static_cast<std::size_t>(index);
        PlayerRecord& p = lg.players[i];
        if (p[PlayerRecord::Scholarship] != 0) continue;
        CareerStatTotals(static_cast<int>(i));
        const PlayerSeasonRecord& career = career_totals_[0];
        const int earned =
            career[PlayerSeasonRecord::GamesPlayed] + 4 * career[PlayerSeasonRecord::GamesStarted];
        if (earned > kEarnedGames && places > 0) {
            p[PlayerRecord::Scholarship] = 1;
            --places;
        }
    }
}

}  // namespace elm
