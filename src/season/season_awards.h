#pragma once
// The season's awards, given once when the week reaches 21: the season's record in the
// history, the national champion, and the award table of the nation and the thirteen
// conference groups. The score that ranks players and the conference order written into the
// history are plain functions so the award screens and the tests can use them alone.

#include <vector>

#include "engine/league.h"
#include "engine/league_engine.h"

namespace elm {

// The user's Player of the Year ballot. The vote screen supplies one; headless nobody votes.
class PlayerOfYearBallot {
public:
    virtual ~PlayerOfYearBallot() = default;
    // The chosen candidate's player index, or -1 when the ballot was closed without a choice.
    // `candidates` are player indexes, the strongest first.
    virtual int Vote(const League& league, const std::vector<int>& candidates) = 0;
};

class NoBallot final : public PlayerOfYearBallot {
public:
    int Vote(const League&, const std::vector<int>&) override { return -1; }
};

// Award-table rows: scope 0 is the nation, scope k (1 to 13) conference group k - 1.
constexpr int kAwardScopes = 14;
constexpr int AwardScopeFirstRow(int scope) { return scope == 0 ? 0 : 48 + 77 * scope; }
enum AwardRow : int {
    kPlayerOfYearRow = 0,
    kBestOffenseRow = 1,
    kBestDefenseRow = 2,
    kBestOffensiveFreshmanRow = 3,
    kBestDefensiveFreshmanRow = 4,
    kFirstTeamRow = 5,
    kSecondTeamRow = 29,
    kAcademicTeamRow = 53,
    kFreshmanTeamRow = 77,  // nation only
    kSeniorTeamRow = 101,   // nation only
};
// Players of each PositionCode (index 1 to 16) on a 24-player award team.
inline constexpr int kAwardTeamQuota[kPositionCount + 1] = {0, 1, 1, 1, 1, 2, 1, 2, 2,
                                                            1, 1, 2, 1, 2, 2, 2, 2};

// A player's season score; `team_wins` are his school's wins this season.
int AwardScore(const PlayerRecord& player, int team_wins);

// Wins, losses and ties of one school over its played schedule slots.
struct SeasonResults {
    int wins = 0, losses = 0, ties = 0;
};
std::vector<SeasonResults> CountSeasonResults(const League& league);

// The school of standings group `conference` (0-based) that holds `place` (1 = first) after
// ComputeStandings; 0 when no school does.
int SchoolAtConferencePlace(const League& league, const CLeagueEngine& engine, int conference, int place);
// Season-history entry 0's standings rows: per conference with members, in conference order,
// its schools by place.
void WriteConferenceStandings(League& league, const CLeagueEngine& engine,
                              const std::vector<SeasonResults>& results);

// The winner of the week-20 game (the visitor after a tie), -1 when none has been played.
int NationalChampion(League& league);

// The whole awards step. `vote` is the user's wish to vote; returns false when the ballot was
// closed without a choice (the week's vote flag is then cleared).
bool GiveSeasonAwards(League& league, CLeagueEngine& engine, bool vote, PlayerOfYearBallot& ballot);

}  // namespace elm
