#include <gtest/gtest.h>

#include "game_harness.h"

namespace elm::simtest {
namespace {

struct InjuryGame : GameHarness<ScriptedRandom> {
    InjuryGame() {
        StartWithPossession(0);
        game.SelectOffensePersonnel();
        game.SelectDefense43Personnel();
        sink.log.clear();
    }
    PlayerRecord& Quarterback() {
        const GameState& s = game.state();
        return league.players[static_cast<std::size_t>(s.players[s.OnField[0]][GamePlayer::PlayerIndex])];
    }
};

TEST(CheckInjury, NoLastingInjuryStillGetsTheLine) {
    InjuryGame h;
    const PlayerRecord before = h.Quarterback();
    // Offense hurt, first player; no type drawn (the 0..999 draw is not above 340).
    h.rng.Push({0, 0, 0, 0});
    h.game.CheckInjury();
    EXPECT_NE(h.sink.log.find(" was injured on the play.\r\n"), std::string::npos);
    EXPECT_EQ(h.Quarterback(), before);
}

TEST(CheckInjury, LastingInjuryTakesWeeksAndLowersCondition) {
    InjuryGame h;
    // Offense hurt, first player, severe types allowed, a type is drawn: the first (a sprain
    // of 1 to 3 weeks).
    h.rng.Push({0, 0, 32767, 32767, 0, 0});
    h.game.CheckInjury();
    const PlayerRecord& qb = h.Quarterback();
    EXPECT_EQ(qb[PlayerRecord::Injury], 1);
    EXPECT_EQ(qb[PlayerRecord::InjuryWeeks], 1);
    EXPECT_EQ(qb[PlayerRecord::InjuryLength], 1);
    EXPECT_EQ(qb[PlayerRecord::InjuryCount], 1);
    const GameState& s = h.game.state();
    EXPECT_EQ(s.players[s.OnField[0]][GamePlayer::Condition], 60);
    EXPECT_EQ(h.sink.log.find("serious"), std::string::npos);
}

TEST(CheckInjury, ARatingTakenBeforeTheInjuryIsNotKeptAfterIt) {
    InjuryGame h;
    PlayerRecord& qb = h.Quarterback();
    qb.development(10) = 80;
    qb.potential(10) = 90;
    qb[PlayerRecord::Attitude] = 50;
    GameState& s = h.game.state();
    s.OffenseStyle = 0;
    s.Period = 1;
    const int healthy = h.game.GetSlotPlayerRating(0, 0, 30);
    EXPECT_EQ(healthy, 95);
    // The sprain of the case above: the quarterback plays on at 60 percent, and every rating
    // of his from now on is taken at 60 percent.
    h.rng.Push({0, 0, 32767, 32767, 0, 0});
    h.game.CheckInjury();
    ASSERT_EQ(s.players[s.OnField[0]][GamePlayer::Condition], 60);
    // m = (100 - 10) x 90 / 100 x 60 / 100 = 48, plus the home edge 7; the week share's 108.
    EXPECT_EQ(h.game.GetSlotPlayerRating(0, 0, 30), 108 * 55 / 100);
    EXPECT_LT(h.game.GetSlotPlayerRating(0, 0, 30), healthy);
}

TEST(CheckInjury, MostPlaysHurtNobody) {
    InjuryGame h;
    h.rng.Push(32767);  // above both units' weights
    h.game.CheckInjury();
    EXPECT_TRUE(h.sink.log.empty());
    EXPECT_EQ(h.rng.remaining(), 0u);
}

// Each unit's chance of a hurt player is 42 in 5100 for healthy players, less a fifth or so of
// its own school's coordinator's injury prevention: the offense's coordinator for the offense,
// the defending school's for the defense; the other school's has no say.
TEST(CheckInjury, EachUnitIsGuardedByItsOwnCoordinator) {
    struct Case {
        const char* name;
        int own_offense, own_defense, other_defense;  // coordinators' injury prevention
        int draw;
        const char* hurt;  // the abbreviation leading the line; none when nobody is hurt
    };
    const Case cases[] = {
        {"plain: last offense draw", 0, 0, 0, 41, "HOME "},
        {"plain: first defense draw", 0, 0, 0, 42, "VIS "},
        {"plain: last defense draw", 0, 0, 0, 83, "VIS "},
        {"plain: nobody", 0, 0, 0, 84, nullptr},
        {"offense coordinator 100 takes 18", 100, 0, 0, 23, "HOME "},
        {"offense coordinator 100: defense from 24", 100, 0, 0, 24, "VIS "},
        {"defending coordinator 100 takes 18", 0, 0, 100, 65, "VIS "},
        {"defending coordinator 100: nobody from 66", 0, 0, 100, 66, nullptr},
        {"the possessing school's defense coach does not count", 0, 100, 0, 83, "VIS "},
    };
    for (const Case& c : cases) {
        InjuryGame h;
        GameState& s = h.game.state();
        for (int k = 0; k < 2 * kUnitSize; ++k) {
            PlayerRecord& p = h.league.players[static_cast<std::size_t>(
                s.players[s.OnField[static_cast<std::size_t>(k)]][GamePlayer::PlayerIndex])];
            p[PlayerRecord::InjuryCount] = 0;
            p[PlayerRecord::Injury] = 0;
        }
        h.league.offensive_coords[0][OffensiveCoordRecord::InjuryPrevention] = c.own_offense;
        h.league.defensive_coords[0][DefensiveCoordRecord::InjuryPrevention] = c.own_defense;
        h.league.defensive_coords[1][DefensiveCoordRecord::InjuryPrevention] = c.other_defense;
        h.rng.Push(RawFor(0, 5099, c.draw));
        h.game.CheckInjury();
        if (c.hurt == nullptr)
            EXPECT_TRUE(h.sink.log.empty()) << c.name;
        else
            EXPECT_EQ(h.sink.log.rfind(c.hurt, 0), 0u) << c.name << ": " << h.sink.log;
    }
}

TEST(ApplyPlayingTime, TiredQuarterbacksAreRested) {
    struct Case {
        std::array<int, 3> condition;
        std::array<int32_t, 3> before, after;
    };
    const Case cases[] = {
        {{50, 100, 100}, {0, 0, 0}, {1, 0, 0}},   // the starter is worn out
        {{100, 50, 100}, {1, 0, 0}, {1, 1, 0}},   // so is the backup
        {{100, 100, 50}, {0, 1, 0}, {0, 0, 1}},   // the third is out: the backup comes back
        {{100, 100, 100}, {0, 0, 0}, {0, 0, 0}},  // nothing new in the same series of downs
    };
    for (const Case& c : cases) {
        InjuryGame h;
        GameState& s = h.game.state();
        for (int k = 0; k < 3; ++k) s.players[s.DressedList[0][k]][GamePlayer::Condition] = c.condition[k];
        s.RestFlags[0] = c.before;
        s.PossessionChange = 0;
        h.game.ApplyPlayingTime();
        EXPECT_EQ(s.RestFlags[0], c.after);
    }
}

}  // namespace
}  // namespace elm::simtest
