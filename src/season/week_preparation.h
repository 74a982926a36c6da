#pragma once
// Readying a week's games before they are listed and played: every school's game strength,
// the weather of each game from its host city's climate, and the televised games.

#include "engine/league.h"
#include "engine/league_engine.h"

namespace elm {

struct GameWeather {
    int temperature = 0;  // degrees, -10..110
    int condition = 0;    // 0 fair, 1 rain, 2 storm, 3 snow
    int code() const { return condition * 1000 + temperature + 50; }
};

// The weather of a game in 1-based `city` in `week`: the climate slides from the early-season
// values in week 1 to the late-season ones in week 21.
GameWeather DrawGameWeather(const League& league, CLeagueEngine& engine, int city, int week);

// How much a game of `week` between `visitor` and `home` is worth televising: the match-up of
// the two schools' ranks and conferences, and what the standings put at stake (less after week
// 4 across conferences or when either school is out of its race). A school on probation leaves
// a tenth of each. The highest scores are televised.
struct TelevisionInterest {
    int match_up = 0;
    int stakes = 0;
    int score() const { return match_up + stakes; }
};
TelevisionInterest TelevisionInterestOf(const League& league, const CLeagueEngine& engine, int visitor,
                                        int home, int week);

// Prepares the week in the header: strengths (unless the post-season scheduling has already
// set them), weather into both teams' entries, and television values for up to 17 games.
void PrepareWeekGames(League& league, CLeagueEngine& engine, bool strengths_already_set = false);

// The home city of a game listed from `listing`'s entry of `week` (1-based city, 0 when none).
int GameHostCity(const League& league, int listing, int week);

}  // namespace elm
