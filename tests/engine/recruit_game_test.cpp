/*
 * Runs CLeagueEngine::SimulateRecruitGame on one recruit of one high school and checks the
 * high-school lines it adds. Most tests use a fixture with a seeded LcgRandom and loop many games,
 * asserting bounds that must hold for any draw: no game at playing level 0, a quarterback's
 * per-game counts, punters against kickers, a guard's tackles turning on run defence 150, and each
 * position adding only to its own lines. Two tests script the random values instead, so exact
 * totals and the number of draws can be checked.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/league_engine.h"
#include "files/record_codec.h"

namespace elm {
namespace {

using R = RecruitRecord;

// lg and rng are declared before engine because members are built in declaration order and engine
// is given both; the fixed seed makes every run draw the same sequence.
struct RecruitGame {
    League lg;
    LcgRandom rng{2024};
    ScriptedPrompt prompt;
    CLeagueEngine engine{lg, rng};
    RecruitGame(int position, int input, int level = 50, int value = 180) {
        lg.high_schools.resize(1);
        lg.high_schools[0][HighSchoolRecord::PlayingLevel] = level;
        lg.recruits.resize(1);
        R& r = recruit();
        r[R::HighSchool] = 1;
        r[R::Position] = position;
        r[R::PlayingTimeInput] = input;
        r[R::ValueBase] = value;
    }
    R& recruit() { return lg.recruits[0]; }
    int stat(R::Field f) { return recruit()[f]; }
};

TEST(SimulateRecruitGame, NeverPlaysWhenTheDrawRangeIsZero) {
    RecruitGame g(QB, 0, 0);
    for (int i = 0; i < 50; ++i) g.engine.SimulateRecruitGame(0);
    // Treats the fields from HsPassAttempts to HsGames as one run of field numbers, so each of
    // them must still be 0 after 50 calls.
    for (int f = FieldNumber(R::HsPassAttempts); f <= FieldNumber(R::HsGames); ++f)
        EXPECT_EQ(g.recruit().raw(f, RecordCodec::kPass), 0) << f;
}

TEST(SimulateRecruitGame, QuarterbackLinesStayInTheirRanges) {
    for (const int input : {0, 7, 29, 200}) {
        RecruitGame g(QB, input);
        g.recruit().attribute(7) = 59;  // running skill below 20 on the shown scale
        int games = 0;
        for (int i = 0; i < 300; ++i) {
            const R before = g.recruit();
            g.engine.SimulateRecruitGame(0);
            // A call adds at most one game; when it adds none the whole record must compare equal
            // to the copy taken before, so a skipped game writes nothing.
            const int played = g.stat(R::HsGames) - before[R::HsGames];
            ASSERT_TRUE(played == 0 || played == 1);
            games += played;
            const int attempts = g.stat(R::HsPassAttempts) - before[R::HsPassAttempts];
            const int carries = g.stat(R::HsRushes) - before[R::HsRushes];
            if (played) {
                EXPECT_GE(attempts, 2);
                EXPECT_LE(attempts, 47);
                EXPECT_LE(g.stat(R::HsPassCompletions) - before[R::HsPassCompletions], attempts);
                EXPECT_LE(carries, 2);
                EXPECT_GE(g.stat(R::HsRushYards) - before[R::HsRushYards], -2 * carries);
            } else {
                EXPECT_TRUE(before == g.recruit());
            }
            EXPECT_EQ(g.stat(R::HsReceptions) + g.stat(R::HsTackles) + g.stat(R::HsPunts), 0);
        }
        // More than 250 games out of 300 at every input, so no input here keeps the quarterback
        // off the field.
        EXPECT_GT(games, 250) << "input " << input;
    }
}

TEST(SimulateRecruitGame, KickersAndPunters) {
    {
        RecruitGame g(P, 0);  // punter whose input leaves no field-goal tries
        for (int i = 0; i < 200; ++i) {
            const int punts = g.stat(R::HsPunts);
            const int games = g.stat(R::HsGames);
            g.engine.SimulateRecruitGame(0);
            if (g.stat(R::HsGames) > games) {
                EXPECT_GE(g.stat(R::HsPunts) - punts, 2);
                EXPECT_LE(g.stat(R::HsPunts) - punts, 9);
            }
        }
        EXPECT_EQ(g.stat(R::HsFieldGoals), 0);
        // Greater than 27 * punts - 1 means at least 27 yards a punt, averaged over the season.
        EXPECT_GT(g.stat(R::HsPuntYards), 27 * g.stat(R::HsPunts) - 1);
    }
    {
        RecruitGame g(K, 0);  // kicker whose input leaves no punts
        for (int i = 0; i < 200; ++i) g.engine.SimulateRecruitGame(0);
        EXPECT_EQ(g.stat(R::HsPunts), 0);
        EXPECT_EQ(g.stat(R::HsPuntYards), 0);
        EXPECT_GT(g.stat(R::HsFieldGoals), 0);
    }
}

TEST(SimulateRecruitGame, LinemenDefendOnlyWithRunDefence) {
    // 149 and 150 bracket the point where a guard starts to defend: at 149 no tackles or sacks in
    // 200 games, at 150 some tackles.
    for (const int run_defence : {149, 150}) {
        RecruitGame g(G, 11);
        g.recruit().attribute(35) = run_defence;
        for (int i = 0; i < 200; ++i) g.engine.SimulateRecruitGame(0);
        EXPECT_GT(g.stat(R::HsGames), 0);
        EXPECT_EQ(g.stat(R::HsInterceptions), 0) << "class 0 never intercepts";
        // Sacks are kept in tenths and the total stays a multiple of 5, so each sack added is a
        // half or whole one.
        EXPECT_EQ(g.stat(R::HsSacksTenths) % 5, 0);
        if (run_defence < 150) {
            EXPECT_EQ(g.stat(R::HsTackles), 0);
            EXPECT_EQ(g.stat(R::HsSacksTenths), 0);
        } else {
            EXPECT_GT(g.stat(R::HsTackles), 0);
        }
    }
}

TEST(SimulateRecruitGame, EveryPositionOnlyAddsToItsLines) {
    for (int position = QB; position <= S; ++position) {
        // Every attribute at 240 and value 270 make each line likely to appear within 100 games,
        // so the checks below can tell which positions earn tackles, passes and punts.
        RecruitGame g(position, 98, 80, 270);  // 98: a kicker never punts
        for (int k = 1; k <= kRatedAttributes; ++k) g.recruit().attribute(k) = 240;
        R before = g.recruit();
        for (int i = 0; i < 100; ++i) {
            g.engine.SimulateRecruitGame(0);
            for (int f = FieldNumber(R::HsPassAttempts); f <= FieldNumber(R::HsGames); ++f) {
                if (f == FieldNumber(R::HsRushYards) || f == FieldNumber(R::HsPassYards))
                    continue;  // a carry can lose yards
                EXPECT_GE(g.recruit().raw(f, RecordCodec::kPass), before.raw(f, RecordCodec::kPass))
                    << "position " << position << " int " << f;
            }
            before = g.recruit();
        }
        EXPECT_EQ(g.stat(R::HsSacksTenths) % 5, 0);
        const bool defender = position >= DE || position == RB || position == FB || position == TE ||
                              position == WR || position == C || position == G || position == T;
        // Tackles must appear for exactly the positions in the expression above and for no other.
        EXPECT_EQ(g.stat(R::HsTackles) > 0, defender) << "position " << position;
        EXPECT_EQ(g.stat(R::HsPassAttempts) > 0, position == QB) << "position " << position;
        EXPECT_EQ(g.stat(R::HsPunts) > 0, position == P) << "position " << position;
    }
}

}  // namespace
}  // namespace elm

namespace elm {
namespace {

TEST(SimulateRecruitGame, ScriptedKickerLine) {
    League lg;
    lg.high_schools.resize(1);
    lg.high_schools[0][HighSchoolRecord::PlayingLevel] = 50;
    lg.recruits.resize(1);
    RecruitRecord& r = lg.recruits[0];
    r[RecruitRecord::HighSchool] = 1;
    r[RecruitRecord::Position] = K;
    r[RecruitRecord::PlayingTimeInput] = 98;  // a kicker who never punts
    r[RecruitRecord::ValueBase] = 180;        // v = 60: field goals at 70 percent
    // Eight values for the eight draws rng.calls() must count, 1 + 1 + 5 + 1, the five being one
    // per field-goal try; four of the five tries score.
    ScriptedRandom rng{32767, 32767, 0, 32767, 0, 0, 0, 0};
    ScriptedPrompt prompt;
    CLeagueEngine engine(lg, rng);
    engine.SimulateRecruitGame(0);
    EXPECT_EQ(r[RecruitRecord::HsGames], 1);
    EXPECT_EQ(r[RecruitRecord::HsFieldGoals], 4);  // five tries, the second missed
    EXPECT_EQ(r[RecruitRecord::HsPunts], 0);
    EXPECT_EQ(r[RecruitRecord::HsPuntYards], 0);
    EXPECT_EQ(rng.calls(), 1 + 1 + 5 + 1);
}

// The smallest generator value that makes RandInt(lo, hi) come out as `value`.
int RawFor(int lo, int hi, int value) {
    for (int r = 0; r <= RandomSource::kRandMax; ++r)
        if (lo + (static_cast<long long>(r) * (hi - lo + 1)) / RandomSource::kRandMax >= value) return r;
    return RandomSource::kRandMax;
}

// Every carry's yards go into the season's rushing yards: with every draw at its top a running
// back of value 180 (a third: 60) carries 26 + 8 = 34 times for 3 + 7 = 10 yards each; a first
// carry broken for 25 yards adds those instead.
TEST(SimulateRecruitGame, EveryCarryAddsItsYards) {
    constexpr int kTop = RandomSource::kRandMax;
    struct Case {
        const char* what;
        std::vector<int> first_draws;  // he plays, his carries, then the first carry's draws
        int yards;
    };
    // In the second case three kTop draws make him play and give the carry count, then 0 and
    // RawFor(10, 40, 25) turn the first carry into a 25-yard run; the fallback kTop leaves the
    // other 33 carries at 10 yards each, 25 + 330 = 355.
    const Case cases[] = {
        {"every carry 10 yards", {}, 34 * 10},
        {"a first carry broken for 25 yards", {kTop, kTop, kTop, 0, RawFor(10, 40, 25)}, 25 + 33 * 10},
    };
    for (const Case& c : cases) {
        // A fresh fixture per case, so the two yard totals never add up.
        RecruitGame g(RB, 40);
        ScriptedRandom script;
        script.SetFallback(kTop);
        for (int v : c.first_draws) script.Push(v);
        // Swaps the fixture's seeded generator for the script, so every later draw comes from the
        // pushed values and then the kTop fallback.
        g.engine.SetRandom(script);
        g.engine.SimulateRecruitGame(0);
        EXPECT_EQ(g.stat(R::HsGames), 1) << c.what;
        EXPECT_EQ(g.stat(R::HsRushes), 34) << c.what;
        EXPECT_EQ(g.stat(R::HsRushYards), c.yards) << c.what;
    }
}

}  // namespace
}  // namespace elm
