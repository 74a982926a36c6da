// Kickoffs, punts and field goals, each played many times from a set state with a seeded
// generator; the checks read the state and the game log each kick leaves.

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>

#include "game_harness.h"

namespace elm::simtest {
namespace {

using Harness = GameHarness<LcgRandom>;

// A fresh game in its first quarter with the clock and score as given.
void Place(Harness& h, int period, int minutes, int seconds, int possession, int spot) {
    GameState& s = h.game.state();
    s.GameStep = StepPlaying;
    s.Period = period;
    s.ClockMinutes = minutes;
    s.ClockSeconds = seconds;
    s.Possession = possession;
    s.BallSpot = spot;
    s.Down = 4;
    s.ToGo = 10;
    h.sink.log.clear();
}

// One game made once per test and started afresh for each seed: the same kick as from a harness
// of its own, without clearing two engines' tables every time.
class Rerun {
public:
    Harness& Start(uint32_t seed) {
        h_->rng.Seed(seed);
        h_->Start();
        h_->sink.log.clear();
        h_->sink.last_play.clear();
        h_->sink.scoring.clear();
        return *h_;
    }

private:
    std::unique_ptr<Harness> h_ = std::make_unique<Harness>(0, 1, true, 1);
};

// The number after `marker` in `text`, or -1.
int NumberAfter(const std::string& text, const std::string& marker) {
    const std::size_t at = text.find(marker);
    if (at == std::string::npos) return -1;
    return std::atoi(text.c_str() + at + marker.size());
}

TEST(Kickoff, TouchbackTakesNoTimeAndAReturnFromTheEndZoneReachesTheEleven) {
    int touchbacks = 0, end_zone_returns = 0;
    for (uint32_t seed = 1; seed <= 250; ++seed) {
        Harness h(0, 1, true, seed);
        h.Start();
        const int kicking = static_cast<int>(seed % 2);
        Place(h, 1, 9, 30, kicking, kicking == 1 ? 35 : 65);
        h.game.state().KickoffPending = 1;
        h.game.RunKickoff();
        const GameState& s = h.game.state();
        const std::string& log = h.sink.log;
        SCOPED_TRACE(log);
        ASSERT_EQ(s.KickoffPending == 0 || s.Score[0] + s.Score[1] > 0, true);
        if (log.find("Touchback.") != std::string::npos) {
            ++touchbacks;
            EXPECT_EQ(s.ClockMinutes * 60 + s.ClockSeconds, 9 * 60 + 30);
            EXPECT_EQ(s.Possession, 1 - kicking);
            EXPECT_EQ(s.BallSpot, kicking == 1 ? 80 : 20);
            continue;
        }
        const int d = NumberAfter(log, "kicked off ");
        ASSERT_GT(d, 0);
        const int caught_at = 65 - d;  // the receivers' own yard line where the ball came down
        const int returned = NumberAfter(log, "returned the ball ");
        if (caught_at <= 0 && returned >= 0) {
            ++end_zone_returns;
            EXPECT_GE(caught_at + returned, 11);
        }
        EXPECT_LT(s.ClockMinutes * 60 + s.ClockSeconds, 9 * 60 + 30);
    }
    EXPECT_GT(touchbacks, 0);
    EXPECT_GT(end_zone_returns, 0);
}

// A fumbled kickoff return that is advanced ends ". " + " Tackled by ": the screen shows the
// sentence as the log has it, two blanks included.
TEST(Kickoff, AdvancedReturnFumbleKeepsBothBlanksOnTheScreen) {
    Harness h(0, 1, true, 3);
    h.Start();
    int found = 0;
    for (int kick = 0; kick < 6000 && found < 5; ++kick) {
        const int kicking = kick % 2;
        Place(h, 1, 9, 30, kicking, kicking == 1 ? 35 : 65);
        h.game.state().KickoffPending = 1;
        h.game.RunKickoff();
        const std::string& log = h.sink.log;
        const std::size_t fumble = log.find("Ball was fumbled and recovered by ");
        if (fumble == std::string::npos || log.find(" Tackled by ", fumble) == std::string::npos) continue;
        ++found;
        const std::string sentence = log.substr(fumble, log.find("\r\n", fumble) + 2 - fumble);
        EXPECT_NE(sentence.find(".  Tackled by "), std::string::npos) << sentence;
        const std::string& screen = h.game.play_text();
        const std::size_t shown = screen.rfind("Ball was fumbled");
        ASSERT_NE(shown, std::string::npos);
        EXPECT_EQ(screen.substr(shown, sentence.size()), sentence);
    }
    EXPECT_GT(found, 0);
}

TEST(Kickoff, OnsideOnlyFromTheKickoffSpotAndAlwaysWhenTrailingLateWithOneTimeOut) {
    for (uint32_t seed = 1; seed <= 80; ++seed) {
        for (const bool free_kick : {false, true}) {
            Harness h(0, 1, true, seed);
            h.Start();
            Place(h, 4, 1, 20, 1, free_kick ? 20 : 35);
            GameState& s = h.game.state();
            s.Score = {17, 14};  // the kicking side trails by 3
            s.TimeOutsLeft = {3, 1};
            s.KickoffPending = 1;
            h.game.RunKickoff();
            const bool onside = h.sink.log.find("(onside)") != std::string::npos;
            EXPECT_EQ(onside, !free_kick) << h.sink.log;
        }
    }
}

TEST(Punt, NoFairCatchBeyondFortyEightYardsAndABlockedPuntSafetyScoresTwo) {
    int fair_catches = 0;
    Rerun game;
    for (uint32_t seed = 1; seed <= 600; ++seed) {
        Harness& h = game.Start(seed);
        const int punting = static_cast<int>(seed % 2);
        const int spot = punting == 0 ? 70 - static_cast<int>(seed % 40) : 30 + static_cast<int>(seed % 40);
        Place(h, 2, 8, 0, punting, spot);
        h.game.SelectPuntUnit();
        h.game.SelectPuntReturnUnit();
        h.game.MarkParticipants();
        h.game.WritePlayHeader();
        const int before = h.game.state().Score[1 - punting];
        h.game.RunPunt();
        const std::string& log = h.sink.log;
        SCOPED_TRACE(log);
        if (log.find("called for a fair catch") != std::string::npos) {
            ++fair_catches;
            EXPECT_LE(NumberAfter(log, "punted "), 48);
        }
        if (log.find("in the end zone for a safety") != std::string::npos) {
            EXPECT_EQ(h.game.state().Score[1 - punting], before + 2);
            EXPECT_EQ(h.game.state().KickoffPending, 1);
        }
        const int d = NumberAfter(log, "punted ");
        // A punt into the end zone is cut to the goal line.
        if (d > 0 && log.find("Touchback") != std::string::npos) {
            EXPECT_EQ(d, punting == 0 ? spot : 100 - spot);
        }
    }
    EXPECT_GT(fair_catches, 0);
}

// A punt that comes down on the receivers' 20 is not a punt inside the 20; one on the 19 is.
TEST(Punt, InsideTheTwentyMeansTheOneToTheNineteen) {
    Harness h(0, 1, true, 5);
    h.Start();
    auto inside_20 = [&h] {
        int n = 0;
        for (const GamePlayer& p : h.game.state().players) n += p[GamePlayer::PuntsInside20];
        return n;
    };
    int at_20 = 0, at_19 = 0;
    for (int punt = 0; punt < 4000 && (at_20 < 3 || at_19 < 3); ++punt) {
        const int punting = punt % 2;
        const int spot = punting == 0 ? 52 + punt % 12 : 48 - punt % 12;
        Place(h, 2, 8, 0, punting, spot);
        h.game.SelectPuntUnit();
        h.game.SelectPuntReturnUnit();
        h.game.MarkParticipants();
        h.game.WritePlayHeader();
        const int before = inside_20();
        h.game.RunPunt();
        const int d = NumberAfter(h.sink.log, "punted ");
        if (d <= 0) continue;                                         // blocked
        const int line = punting == 0 ? spot - d : 100 - (spot + d);  // the receivers' yard line
        EXPECT_EQ(inside_20() - before, line >= 1 && line <= 19 ? 1 : 0) << h.sink.log;
        at_20 += line == 20 ? 1 : 0;
        at_19 += line == 19 ? 1 : 0;
    }
    EXPECT_GT(at_20, 0);
    EXPECT_GT(at_19, 0);
}

TEST(FieldGoal, NothingIsGoodFromSeventyYardsAndAMissFromInsideTheTwentyComesOutToIt) {
    int misses_inside = 0;
    Rerun game;
    for (uint32_t seed = 1; seed <= 300; ++seed) {
        for (const int spot : {53, 60, 8}) {  // side 0 kicks toward 0: 70, 77 and 25 yards
            Harness& h = game.Start(seed);
            Place(h, 3, 7, 0, 0, spot);
            h.game.SelectFieldGoalUnit();
            h.game.CallDefense();
            h.game.MarkParticipants();
            h.game.WritePlayHeader();
            h.game.RunFieldGoal();
            const std::string& log = h.sink.log;
            const GameState& s = h.game.state();
            SCOPED_TRACE(log);
            if (spot != 8) {
                EXPECT_EQ(log.find("succeeded"), std::string::npos);
                EXPECT_EQ(s.Score[0], 0);
            } else if (log.find("and missed") != std::string::npos) {
                ++misses_inside;
                EXPECT_EQ(s.Possession, 1);
                EXPECT_EQ(s.BallSpot, 20);
                EXPECT_EQ(s.Down, 1);
                EXPECT_EQ(s.ToGo, 10);
            }
        }
    }
    EXPECT_GT(misses_inside, 0);
}

// Every kicked try counts one attempt for the kicker, good, missed or blocked; only a good one
// counts as made.
TEST(ExtraPoint, EveryKickCountsAnAttemptAndOnlyAGoodOneIsMade) {
    int good = 0, not_good = 0;
    Rerun game;
    for (uint32_t seed = 1; seed <= 200; ++seed) {
        Harness& h = game.Start(seed);
        Place(h, 1, 10, 0, 0, 30);
        GameState& s = h.game.state();
        s.Score = {6, 0};  // a lead of 6 after the touchdown: the kick
        h.game.RunConversionTry();
        const int kicker = s.OnField[0];
        const bool made = h.sink.log.find(" was good.") != std::string::npos;
        SCOPED_TRACE(h.sink.log);
        ASSERT_NE(h.sink.log.find("Extra point by "), std::string::npos);
        EXPECT_EQ(s.players[kicker][GamePlayer::ExtraPointAttempts], 1);
        EXPECT_EQ(s.players[kicker][GamePlayer::ExtraPointsMade], made ? 1 : 0);
        EXPECT_EQ(s.Score[0], made ? 7 : 6);
        (made ? good : not_good) += 1;
    }
    EXPECT_GT(good, 0);
    EXPECT_GT(not_good, 0);
}

}  // namespace
}  // namespace elm::simtest
