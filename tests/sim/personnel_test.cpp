/*
 * Tests how the engine fills the field: the units it sends out for scrimmage plays, punts and
 * kickoffs, the depth settings it derives from the game situation, and the pickers' fallbacks when
 * the usual players are unavailable. ExpectSoundUnits is the shared check for both units left in
 * OnField. Each test starts a harness, writes GameState fields directly and then calls the engine
 * method. Those fields are therefore exactly what the method reads.
 */
#include <gtest/gtest.h>

#include <set>

#include "game_harness.h"

namespace elm::simtest {
namespace {

using SeededGame = GameHarness<LcgRandom>;
using ScriptedGame = GameHarness<ScriptedRandom>;

// Checks the two units the play left on the field.
void ExpectSoundUnits(const GameEngine& game, const char* what) {
    const GameState& s = game.state();
    // OnField holds the offense's kUnitSize slots first and the defense's after them; a slot below
    // kSlotsPerSide belongs to side 0, so the offense's side is read from its first slot.
    const int offense_side = s.OnField[0] < kSlotsPerSide ? 0 : 1;
    std::set<int> seen;
    for (int i = 0; i < 2 * kUnitSize; ++i) {
        const int slot = s.OnField[i];
        const int side = i < kUnitSize ? offense_side : 1 - offense_side;
        ASSERT_TRUE(game.SlotValid(slot)) << what << " position " << i;
        ASSERT_EQ(slot < kSlotsPerSide ? 0 : 1, side) << what << " position " << i;
        // set::insert reports false for a slot already seen, which catches one slot used twice
        // within a unit or across both units.
        ASSERT_TRUE(seen.insert(slot).second) << what << ": slot " << slot << " twice";
    }
}

// Many seeded games, looked at after every snap: units are whole and sound, and no pass
// is called deeper than the room before the goal line allows.
TEST(Personnel, TenThousandSnaps) {
    // alignments counts each DefensiveAlignment seen on non-punt snaps; at least 5 of its 7 values
    // must turn up.
    int snaps = 0, close_passes = 0;
    std::array<int, 7> alignments{};
    // Seeds run until 10000 snaps have been checked; the teams come from the seed, so seed 1 pits
    // team 1 against team 3.
    for (uint32_t seed = 1; snaps < 10000; ++seed) {
        SeededGame h(static_cast<int>(seed % 4), static_cast<int>((seed + 2) % 4), true, seed);
        h.Start();
        h.game.StartGame();
        GameState& s = h.game.state();
        for (int tick = 0; tick < 5000 && s.GameStep != StepFinished; ++tick) {
            // The snap test, the distance and the score are read before Tick changes the state, so
            // the pass checks use the distance the play was called from.
            const bool snap = s.GameStep == StepPlaying && s.KickoffPending == 0;
            const int to_goal = h.game.YardsToGoal();
            const int scores = s.Score[0] + s.Score[1];
            h.game.Tick();
            if (!snap) continue;
            ++snaps;
            ExpectSoundUnits(h.game, "snap");
            // A changed score means the state may already describe the next play, so its pass
            // fields are not checked.
            if (s.Score[0] + s.Score[1] != scores) continue;  // a try may have followed
            if (s.PlayType == ScrimmagePlay && s.PassCalled == 1) {
                if (to_goal <= 10) {
                    ++close_passes;
                    EXPECT_LE(s.PlayKind, 2) << "pass from " << to_goal;
                }
                if (to_goal <= 20) {
                    EXPECT_LE(s.PlayKind, 3) << "pass from " << to_goal;
                }
            }
            if (s.PlayType != PuntPlay) ++alignments[s.DefensiveAlignment];
        }
        // Every game must finish within 5000 ticks and report no play cap faults.
        ASSERT_EQ(s.GameStep, StepFinished);
        EXPECT_EQ(h.game.play_cap_faults(), 0);
    }
    // Guards against the near-goal check never having run.
    EXPECT_GT(close_passes, 0);
    int used = 0;
    for (int n : alignments) used += n > 0;
    EXPECT_GE(used, 5) << "most alignments come up";
}

// With e = 50, level 5 gives 84 - 17 - 1 = 66, level 3 gives 90 - 14 - 1 = 75 and level 1 gives 96
// - 5 - 1 = 90; offense and defense share that limit. TrailedFlags[1] is set only when side 1 is
// behind.
TEST(SetDepthUsage, SettingsBySituation) {
    struct Case {
        int week, period, minutes, score0, score1;
        int mode, second;
        int level;
    };
    const Case cases[] = {
        {3, 1, 15, 0, 0, 82, 35, 3}, {16, 1, 15, 0, 0, 90, 25, 5}, {3, 2, 9, 42, 7, 0, 80, 1},
        {3, 4, 9, 33, 7, 22, 65, 1}, {3, 4, 2, 24, 7, 15, 65, 1},  {3, 3, 2, 24, 7, 82, 35, 3},
    };
    for (const Case& c : cases) {
        SeededGame h;
        h.league.header[CLeagueHeader::Week] = c.week;
        h.Start();
        GameState& s = h.game.state();
        s.Period = c.period;
        s.ClockMinutes = c.minutes;
        s.Score = {c.score0, c.score1};
        s.Possession = 1;
        h.game.SetDepthUsage();
        EXPECT_EQ(s.UsageMode, c.mode);
        EXPECT_EQ(s.SecondStringChance, c.second);
        const int e = 50;  // the fixture's depth weighting
        const int limit =
            c.level == 5 ? 84 - e * 5 / 14 - 1 : (c.level == 3 ? 90 - e * 2 / 7 - 1 : 96 - e / 10 - 1);
        EXPECT_EQ(s.FatigueLimit, limit);
        EXPECT_EQ(s.DefenseFatigueLimit, limit);
        EXPECT_EQ(s.TrailedFlags[1], c.score1 < c.score0 ? 1 : 0);
    }
}

// With nobody of its groups free the picker still names its last-resort entry.
TEST(Pickers, LastResortWhenEveryoneIsOnTheField) {
    // Every side 0 slot is marked as on the field, so no picker finds a free player and each
    // returns its fixed DressedList entry.
    SeededGame h;
    h.Start();
    GameState& s = h.game.state();
    s.Possession = 0;
    for (int k = 0; k < kSlotsPerSide; ++k) s.players[k][GamePlayer::OnFieldFlag] = 1;
    EXPECT_EQ(h.game.PickReceiver(), s.DressedList[0][16]);
    EXPECT_EQ(h.game.PickLineman(), s.DressedList[0][25]);
    EXPECT_EQ(h.game.PickDefensiveBack(), s.DressedList[0][54]);
    EXPECT_EQ(h.game.PickPunter(), s.DressedList[0][27]);
}

// Returners: with every wide receiver and cornerback worn out the picker falls to running
// backs and safeties.
TEST(Pickers, ReturnerFallsBackToBacksAndSafeties) {
    // Conditions of 50 sit below a DefenseFatigueLimit of 88; only slots 100 to 199 are altered.
    SeededGame h;
    h.Start();
    GameState& s = h.game.state();
    s.Possession = 1;
    s.DefenseFatigueLimit = 88;
    for (int k = 100; k < 200; ++k) {
        const int pos = s.players[k][GamePlayer::Position];
        if (pos == WR || pos == CB) s.players[k][GamePlayer::Condition] = 50;
    }
    const int slot = h.game.PickReturner();
    const int pos = s.players[slot][GamePlayer::Position];
    EXPECT_TRUE(pos == RB || pos == S) << pos;
}

// First and ten in style 0 with no one rested: the offense is taken straight from fixed
// DressedList entries, with positions 6 to 10 drawn from entries 17 to 21.
TEST(Personnel, StartersOpenTheGame) {
    SeededGame h;
    h.Start();
    GameState& s = h.game.state();
    s.Possession = 0;
    s.Down = 1;
    s.ToGo = 10;
    s.OffenseStyle = 0;  // I formation, no package
    h.game.SetDepthUsage();
    h.game.SelectOffensePersonnel();
    const auto& d = s.DressedList[0];
    EXPECT_EQ(s.OnField[0], d[0]);
    EXPECT_EQ(s.OnField[1], d[3]);
    EXPECT_EQ(s.OnField[2], d[6]);
    EXPECT_EQ(s.OnField[3], d[9]);
    EXPECT_EQ(s.OnField[4], d[12]);
    EXPECT_EQ(s.OnField[5], d[13]);
    for (int pos = 6; pos <= 10; ++pos) EXPECT_EQ(s.OnField[pos], d[17 + (pos - 6)]);
    // Rested quarterbacks hand the snap to the next one.
    s.RestFlags[0] = {1, 0, 0};
    h.game.SelectOffensePersonnel();
    EXPECT_EQ(s.OnField[0], d[1]);
    s.RestFlags[0] = {1, 1, 0};
    h.game.SelectOffensePersonnel();
    EXPECT_EQ(s.OnField[0], d[2]);
}

// Each kicking unit is chosen before its return unit, so ExpectSoundUnits catches a returner
// reused from the kicking side.
TEST(Personnel, PuntReturnerIsNeverOnTheFieldTwice) {
    for (uint32_t seed = 1; seed < 200; ++seed) {
        SeededGame h(0, 1, true, seed);
        GameState& s = h.StartWithPossession(0);
        s.StartersFirstPlay = {0, 0};
        h.game.SelectPuntUnit();
        h.game.SelectPuntReturnUnit();
        ExpectSoundUnits(h.game, "punt");
        h.game.SelectKickoffUnit();
        h.game.SelectKickReturnUnit();
        ExpectSoundUnits(h.game, "kickoff");
    }
}

}  // namespace
}  // namespace elm::simtest
