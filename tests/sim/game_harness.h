#pragma once
// A game between two fixture schools, with a generator of the test's choosing.

#include <memory>
#include <string>
#include <vector>

#include "engine/league_engine.h"
#include "platform/prompt.h"
#include "sim/game_engine.h"
#include "sim_fixture.h"

namespace elm::simtest {

// The smallest generator value that makes RandInt(lo, hi) come out as `value`.
inline int RawFor(int lo, int hi, int value) {
    for (int r = 0; r <= 32767; ++r)
        if (lo + (static_cast<long long>(r) * (hi - lo + 1)) / 32767 >= value) return r;
    return 32767;
}

class RecordingSink final : public GameTextSink {
public:
    void GameLog(std::string_view text) override { log += text; }
    void PlayByPlay(std::string_view text) override { last_play = text; }
    void ScoringLine(std::string_view text) override { scoring += text; }
    std::string log, last_play, scoring;
};

template <class Rng>
struct GameHarness {
    explicit GameHarness(int home = 0, int visitor = 1, bool watched = true, uint32_t seed = 1,
                         int schools = 4)
        : league(MakeGameLeague(schools)) {
        rng.Seed(seed);
        setup.teams = {home, visitor};
        setup.week = 3;
        setup.names = {"Home College", "Visiting State"};
        setup.abbreviations = {"HOME", "VIS"};
        setup.watched = watched;
        setup.game_log_on = true;
        setup.box_score_on = true;
    }
    void Start() { game.SetUp(setup); }
    // Starts the game with `side` in possession and the depth usage set, ready for the units
    // to take the field.
    GameState& StartWithPossession(int side) {
        Start();
        GameState& s = game.state();
        s.Possession = side;
        game.SetDepthUsage();
        return s;
    }

    League league;
    Rng rng;
    ScriptedPrompt prompt;
    CLeagueEngine engine{league, rng};
    RecordingSink sink;
    GameSetup setup;
    GameEngine game{league, engine, sink};
};

}  // namespace elm::simtest
