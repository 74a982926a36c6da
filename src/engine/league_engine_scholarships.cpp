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

}  // namespace

void CLeagueEngine::CountScholarships(int school) {
    League& lg = *league_;
    if (school < 0 || static_cast<std::size_t>(school) >= lg.schools.size()) return;
    const auto held = std::count_if(lg.players.begin(), lg.players.end(), [school](const PlayerRecord& p) {
        return p[PlayerRecord::School] == school && Holds(p);
    });
    lg.schools[static_cast<std::size_t>(school)][SchoolRecord::ScholarshipsLeft] =
        kScholarshipLimit - static_cast<int>(held);
}

void CLeagueEngine::CountScholarshipsEx(int school) {
    League& lg = *league_;
    if (school < 0 || static_cast<std::size_t>(school) >= lg.schools.size()) return;
    SchoolRecord& sc = lg.schools[static_cast<std::size_t>(school)];
    // A freshman with little promise may be let go; he is not counted against recruiting.
    const int promise = std::max(sc[SchoolRecord::Prestige] - 45, 14);
    int staying = 0;
    for (const PlayerRecord& p : lg.players) {
        if (p[PlayerRecord::School] != school || !Holds(p)) continue;
        const int year = p[PlayerRecord::Class];
        if (year == kSenior) continue;
        if (year <= 1 && p[PlayerRecord::PotentialOverall] <= promise) continue;
        ++staying;
    }
    sc[SchoolRecord::ScholarshipsLeft] = kScholarshipLimit - staying;
}

void CLeagueEngine::AwardScholarships(int school) {
    League& lg = *league_;
    if (school < 0 || static_cast<std::size_t>(school) >= lg.schools.size()) return;
    int places =
        kScholarshipLimit -
        static_cast<int>(std::count_if(lg.players.begin(), lg.players.end(), [school](const PlayerRecord& p) {
            return p[PlayerRecord::School] == school && Holds(p);
        }));
    if (school == lg.header[CLeagueHeader::UserSchool] && lg.header[CLeagueHeader::AssistantsDecide] != 1)
        return;
    for (std::size_t i = 0; i < lg.players.size(); ++i) {
        PlayerRecord& p = lg.players[i];
        if (p[PlayerRecord::School] != school || p[PlayerRecord::Scholarship] != 0) continue;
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
