#include <gtest/gtest.h>

#include <functional>

#include "engine/league_engine.h"
#include "season/school_economics.h"
#include "season/season_evaluation.h"
#include "season/week_preparation.h"
#include "shell/mail_window.h"
#include "support/fixture_league.h"
#include "team/roster_strength.h"

namespace elm {
namespace {

// A rule handed one game's league and another game's engine stops before it changes either,
// in the build the tests run as in any other: rules of the season, the mail window and the
// team screens alike.
TEST(SameLeagueCheckDeathTest, ARuleHandedTheEngineOfAnotherLeagueStops) {
    struct Case {
        const char* rule;
        std::function<void(League&, CLeagueEngine&)> call;
    };
    const Case cases[] = {
        {"PrepareWeekGames", [](League& l, CLeagueEngine& e) { PrepareWeekGames(l, e); }},
        {"UpdateSchoolEconomics", [](League& l, CLeagueEngine& e) { UpdateSchoolEconomics(l, e, 0); }},
        {"EvaluateFinishedSeason", [](League& l, CLeagueEngine& e) { EvaluateFinishedSeason(l, e); }},
        {"MailDelete", [](League& l, CLeagueEngine& e) { MailDelete(l, e, -1); }},
        {"RosterStrength::SchoolValues",
         [](League& l, CLeagueEngine& e) { RosterStrength::SchoolValues(l, e, 0, 1); }},
    };
    test::FixtureWorld game;
    test::FixtureWorld other;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.rule);
        EXPECT_DEATH(c.call(other.league, game.engine), "the engine works on another league");
    }
}

}  // namespace
}  // namespace elm
