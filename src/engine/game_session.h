#pragma once
// The running game: the league, the one engine made with it and, in that engine, every table
// its rules work out from the league (standings, power table, school rankings, recruiting
// tables). Every screen and command of a game reaches the league and its rules through the
// session, so they read one set of tables. Opening, loading, beginning or closing a game
// replaces the whole session rather than changing the one there is: whatever still holds the
// old one reads the old league, never the new one by mistake.

#include <memory>
#include <stdexcept>
#include <utility>

#include "engine/league.h"
#include "engine/league_engine.h"
#include "platform/random.h"

namespace elm {

class GameSession {
public:
    // Takes over `league` (never null); its engine draws from `rng`, which outlives the session.
    GameSession(std::unique_ptr<League> league, RandomSource& rng)
        : league_(Checked(std::move(league))), engine_(*league_, rng) {}
    GameSession(const GameSession&) = delete;
    GameSession& operator=(const GameSession&) = delete;

    League& league() { return *league_; }
    const League& league() const { return *league_; }
    CLeagueEngine& engine() { return engine_; }
    const CLeagueEngine& engine() const { return engine_; }

private:
    static std::unique_ptr<League> Checked(std::unique_ptr<League> league) {
        if (league == nullptr) throw std::invalid_argument("a game session needs a league");
        return league;
    }
    std::unique_ptr<League> league_;
    CLeagueEngine engine_;
};

}  // namespace elm
