// Penalties, running plays and passing plays: worked numbers for the enforcement rules and
// the play texts, and invariants of the statistics over many seeded plays.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <map>
#include <regex>
#include <string>
#include <vector>

#include "engine/rated_attribute.h"
#include "game_harness.h"
#include "sim/penalty_table.h"

namespace elm::simtest {
namespace {

using SeededGame = GameHarness<LcgRandom>;
using ScriptedGame = GameHarness<ScriptedRandom>;

// The fixture leaves the running-game shares and the foul rates empty; give every school some.
void FillScrimmagePlan(League& league) {
    for (TeamPlanRecord& plan : league.team_plans) {
        plan[TeamPlanRecord::CarryShareBack1] = 40;
        plan[TeamPlanRecord::CarryShareBack2] = 30;
        plan[TeamPlanRecord::CarryShareQuarterback] = 15;
        plan[TeamPlanRecord::CarryShareWing] = 20;
        plan[TeamPlanRecord::OptionRate] = 40;
        plan[TeamPlanRecord::FoulRate] = 40;
        plan[TeamPlanRecord::OffensivePenaltyRate] = 50;
        plan[TeamPlanRecord::DefensivePenaltyRate] = 50;
    }
}

// Puts slots 0..10 (side 0) and 100..110 (side 1) on the field with side 0 on offence.
void PlaceUnits(GameState& s) {
    for (int k = 0; k < kUnitSize; ++k) {
        s.OnField[static_cast<std::size_t>(k)] = k;
        s.OnField[static_cast<std::size_t>(kUnitSize + k)] = kSlotsPerSide + k;
    }
}

template <class Harness>
void Situation(Harness& h, int possession, int spot, int down, int to_go) {
    GameState& s = h.game.state();
    s.KickoffPending = 0;
    s.Possession = possession;
    s.BallSpot = spot;
    s.Down = down;
    s.ToGo = to_go;
    s.Period = 1;
    s.ClockMinutes = 10;
    s.ClockSeconds = 0;
    s.Score = {0, 0};
    s.ScoreboardPending = 0;
    s.result = PlayResult{};
    s.result.PenaltySpot = spot;
    h.sink.log.clear();
    h.sink.scoring.clear();
}

// Snaps one scrimmage play of the given kind with both units chosen as in a game.
template <class Harness>
void Snap(Harness& h, bool pass, int kind) {
    GameEngine& g = h.game;
    GameState& s = g.state();
    g.SetDepthUsage();
    s.PlayType = ScrimmagePlay;
    s.PassCalled = pass ? 1 : 0;
    s.PlayKind = kind;
    s.TrapPlay = 0;
    s.OffenseStyle = g.PlanOf(s.Possession)[TeamPlanRecord::PrimaryOffense];
    s.FormationFlags = {};
    g.SelectOffensePersonnel();
    g.CallDefense();
    g.WritePlayHeader();
    if (pass)
        g.RunPassingPlay();
    else
        g.RunRushingPlay();
}

std::unique_ptr<SeededGame> StartedGame(uint32_t seed,
                                        std::array<std::string, 2> abbreviations = {"ABC", "XYZ"}) {
    auto h = std::make_unique<SeededGame>(0, 1, true, seed);
    FillScrimmagePlan(h->league);
    h->setup.abbreviations = abbreviations;
    h->Start();
    for (int slot = 0; slot < kGameSlots; ++slot)
        h->game.SetSlotNames(slot, "F" + std::to_string(slot), "L" + std::to_string(slot));
    return h;
}

// "1Q: 09:52 " for the game's clock now.
std::string ClockLabel(const GameState& s) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%dQ: %02d:%02d ", s.Period, s.ClockMinutes, s.ClockSeconds);
    return buf;
}

// --- ApplyPenalty --------------------------------------------------------------------------------

struct EnforcementCase {
    const char* name;
    int possession, spot, down, to_go, code, foul_spot;
    int want_spot, want_down, want_to_go;
};

TEST(ApplyPenalty, EnforcementTable) {
    static constexpr EnforcementCase kCases[] = {
        // A false start at the own 6 is half the distance: 3 yards.
        {"false start half the distance", 0, 94, 1, 10, 1, 94, 97, 1, 13},
        {"false start in the open field", 1, 40, 2, 6, 1, 40, 35, 2, 11},
        // A 15-yard defensive foul at the defence's own 10 moves the ball to the 5, first and goal.
        {"piling on at the ten", 0, 10, 3, 8, 39, 10, 5, 1, 5},
        {"offsides gives the first down", 0, 50, 2, 3, 10, 50, 45, 1, 10},
        {"offsides for exactly the yards to go", 0, 50, 3, 5, 10, 50, 45, 1, 10},
        {"holding for exactly the yards to go", 1, 60, 2, 10, 4, 60, 70, 1, 10},
        {"offsides short of the line", 1, 50, 2, 8, 10, 50, 55, 2, 3},
        {"illegal contact to goal to go", 0, 12, 2, 10, 6, 12, 6, 1, 6},
        // Intentional grounding 7 yards behind the line: 12 yards and loss of down.
        {"grounding with loss of down", 0, 50, 2, 10, 14, 57, 62, 3, 22},
        {"holding at the own 4 is 2 yards", 1, 4, 1, 10, 3, 4, 2, 1, 12},
        {"pass interference at the spot", 0, 50, 1, 10, 8, 38, 38, 1, 10},
        {"pass interference at most 15", 0, 50, 1, 10, 8, 20, 35, 1, 10},
        {"pass interference never past the 2", 0, 12, 1, 10, 8, 0, 2, 1, 2},
        {"kick spot foul keeps the distance", 0, 40, 1, 10, 44, 40, 30, 1, 10},
    };
    for (const EnforcementCase& c : kCases) {
        SeededGame h;
        FillScrimmagePlan(h.league);
        h.Start();
        Situation(h, c.possession, c.spot, c.down, c.to_go);
        h.game.state().result.PenaltySpot = c.foul_spot;
        const PenaltyRule* rule = FindPenaltyRule(c.code);
        ASSERT_NE(rule, nullptr);
        const int fouler = rule->by == PenaltyRule::Defense ? 1 - c.possession : c.possession;
        h.game.ApplyPenalty(fouler, c.code);
        const GameState& s = h.game.state();
        EXPECT_EQ(s.BallSpot, c.want_spot) << c.name;
        EXPECT_EQ(s.Down, c.want_down) << c.name;
        EXPECT_EQ(s.ToGo, c.want_to_go) << c.name;
        EXPECT_EQ(s.TeamGameTotals[fouler][TotalPenalties], 1) << c.name;
        const int moved = c.spot > c.want_spot ? c.spot - c.want_spot : c.want_spot - c.spot;
        EXPECT_EQ(s.TeamGameTotals[fouler][TotalPenaltyYards], moved) << c.name;
    }
}

TEST(ApplyPenalty, TextAndScoreboard) {
    SeededGame h;
    h.Start();
    Situation(h, 0, 94, 1, 10);
    h.game.ApplyPenalty(0, 1);
    EXPECT_EQ(h.sink.log, "Penalty: HOME - False Start.\r\n");
    EXPECT_EQ(h.game.play_text(), "Penalty: HOME - False Start.\r\n");
    EXPECT_EQ(h.game.scoreboard_lines()[0], "HOME - ");
    EXPECT_EQ(h.game.scoreboard_lines()[1], "False Start");
    EXPECT_EQ(h.game.state().ScoreboardMessagePending, 1);

    // A foul that ends the play keeps the header in the log only.
    SeededGame g;
    g.Start();
    Situation(g, 1, 30, 3, 7);
    g.game.state().ClockMinutes = 5;
    g.game.state().ClockSeconds = 12;
    g.game.WritePlayHeader();
    g.game.ApplyPenalty(0, 33);
    EXPECT_EQ(g.sink.log, "3-07-VIS30 (05:12)   Penalty: HOME - Delay of Game by the Defense.\r\n");
    EXPECT_EQ(g.game.play_text(), "Penalty: HOME - Delay of Game by the Defense.\r\n");
    EXPECT_EQ(g.game.scoreboard_lines()[1], "Delay of Game");
}

TEST(ApplyPenalty, SafetyInTheEndZone) {
    for (int code : {3, 14}) {
        SeededGame h;
        h.Start();
        Situation(h, 0, 97, 2, 10);
        GameState& s = h.game.state();
        s.result.PenaltySpot = 101;
        h.game.ApplyPenalty(0, code);
        EXPECT_EQ(s.Score[1], 2);
        EXPECT_EQ(s.PeriodPoints[1][1], 2);
        EXPECT_EQ(s.KickoffPending, 1);
        EXPECT_EQ(s.BallSpot, 80);  // side 0 kicks from its own 20
        EXPECT_EQ(s.Possession, 0);
        EXPECT_EQ(s.TeamGameTotals[0][TotalPenalties], 1);
        EXPECT_EQ(s.DriveResult, DriveSafety);
        const std::string text = code == 3 ? "Offensive Holding" : "Intentional Grounding";
        EXPECT_EQ(h.sink.log, "Penalty: HOME - " + text + ". Safety called on penalty in end zone.\r\n");
        const std::string why = code == 3 ? "holding" : "intentional grounding";
        EXPECT_EQ(h.sink.scoring, "1Q: 10:00 VIS - Safety, " + why + " called in the end zone.\r\n");
    }
    // A holding foul spotted in the field of play is no safety.
    SeededGame h;
    h.Start();
    Situation(h, 1, 3, 1, 10);
    h.game.state().result.PenaltySpot = 1;
    h.game.ApplyPenalty(1, 3);
    EXPECT_EQ(h.game.state().Score[0], 0);
    EXPECT_EQ(h.game.state().BallSpot, 2);
}

TEST(ApplyPenalty, DefensiveFoulAtTheEndOfAHalfGivesOneMorePlay) {
    struct Case {
        int period, want_seconds;
    };
    for (Case c : {Case{1, 0}, Case{2, 1}, Case{3, 0}, Case{4, 1}, Case{5, 1}}) {
        SeededGame h;
        h.Start();
        Situation(h, 0, 50, 1, 10);
        GameState& s = h.game.state();
        s.Period = c.period;
        s.ClockMinutes = 0;
        s.ClockSeconds = 0;
        h.game.ApplyPenalty(1, 10);
        EXPECT_EQ(s.ClockSeconds, c.want_seconds) << c.period;
        // An offensive foul never does.
        s.ClockSeconds = 0;
        h.game.ApplyPenalty(0, 1);
        EXPECT_EQ(s.ClockSeconds, 0);
    }
}

TEST(ApplyPenalty, EjectionForUnsportsmanlikeConduct) {
    ScriptedGame h;
    h.Start();
    Situation(h, 0, 50, 1, 10);
    GameState& s = h.game.state();
    PlaceUnits(s);
    // Draws: the ejection chance, the player (defensive position 4), the reason.
    h.rng.Push({RawFor(0, 99, 3), RawFor(0, 10, 4), RawFor(0, 99, 97)});
    h.game.SetSlotNames(kSlotsPerSide + 4, "Joe", "Brawler");
    h.game.ApplyPenalty(1, 15);
    const int slot = kSlotsPerSide + 4;
    const std::string number = std::to_string(s.players[slot][GamePlayer::Uniform]);
    EXPECT_EQ(h.sink.log,
              "Penalty: VIS - Unsportsmanlike Conduct.\r\nVIS " + number +
                  " Brawler was ejected on the play for throwing a lit cigarette onto the field.\r\n");
    EXPECT_EQ(s.players[slot][GamePlayer::Condition], 0);
    EXPECT_EQ(s.BallSpot, 35);
    EXPECT_EQ(s.Down, 1);
    EXPECT_EQ(s.ToGo, 10);  // 15 yards on 1st-and-10: a first down by the yards
}

TEST(ApplyPenalty, UnknownCodesAreRejected) {
    for (int code : {0, 25, 51, 55, 65, 71, 79, 87, -3}) {
        SeededGame h;
        h.Start();
        Situation(h, 0, 50, 2, 7);
        h.game.ApplyPenalty(0, code);
        EXPECT_EQ(h.game.state().BallSpot, 50) << code;
        EXPECT_EQ(h.game.state().Down, 2);
        EXPECT_TRUE(h.sink.log.empty());
    }
}

// --- running plays ----------------------------------------------------------------------------------

TEST(RunningPlay, KneelIsAQuarterbackCarryWithNothingElse) {
    for (uint32_t seed = 1; seed <= 200; ++seed) {
        auto h = StartedGame(seed);
        Situation(*h, static_cast<int>(seed % 2), 40, 1, 10);
        GameState& s = h->game.state();
        s.ScoreboardPending = 0;
        Snap(*h, false, kKneelKind);
        const PlayResult& r = s.result;
        EXPECT_EQ(r.BallCarrier, 0);
        EXPECT_EQ(r.Fumbled, 0);
        EXPECT_EQ(r.OutOfBounds, 0);
        EXPECT_EQ(r.PenaltyCode, 0);
        EXPECT_GE(r.YardsGained, -3);
        EXPECT_LE(r.YardsGained, 3);
        EXPECT_EQ(s.ScoreboardPending, 0);
        const int o = static_cast<int>(seed % 2);
        EXPECT_EQ(s.RushingBreakdown[o][kKneelRow][0], 1);
        EXPECT_EQ(s.RushingBreakdown[o][kKneelRow][1], r.YardsGained);
        EXPECT_NE(h->sink.log.find("dropped to one knee for "), std::string::npos);
    }
}

TEST(RunningPlay, LogLineHasTheHeaderAndTheScreenDoesNotButBothSayOutOfBounds) {
    bool saw_oob = false;
    for (uint32_t seed = 1; seed <= 400 && !saw_oob; ++seed) {
        auto h = StartedGame(seed);
        Situation(*h, 0, 62, 3, 7);
        GameState& s = h->game.state();
        s.ClockMinutes = 5;
        s.ClockSeconds = 12;
        Snap(*h, false, seed % 2 ? 0 : 6);
        if (s.result.PenaltyCode != 0 && ReplacesPlay(GameEngine::ClassifyPlay(s.result.PenaltyCode)))
            continue;
        const std::string& log = h->sink.log;
        ASSERT_GE(log.size(), 21u);
        EXPECT_EQ(log.substr(0, 21), "3-07-ABC38 (05:12)   ");
        EXPECT_EQ(log.substr(21, 4), "ABC ");
        const std::string& screen = h->game.play_text();
        const std::size_t line = screen.find("ABC ");
        ASSERT_NE(line, std::string::npos);
        EXPECT_EQ(log.substr(21, 20), screen.substr(line, 20));
        if (s.result.OutOfBounds) {
            saw_oob = true;
            EXPECT_NE(log.find(" (OOB). Tackled by XYZ "), std::string::npos) << log;
            // The screen says it too, before its full stop and the tackler's own line.
            EXPECT_NE(screen.find(" (OOB).\r\nTackled by XYZ "), std::string::npos) << screen;
        }
    }
    EXPECT_TRUE(saw_oob);
}

// The screen line of a play begins with the carrier, right after the header, however long the
// abbreviations make the header: no stray blank in front, no letter lost.
TEST(RunningPlay, TheScreenLineBeginsWithTheCarrierForEveryAbbreviationLength) {
    for (const std::array<std::string, 2>& abbreviations :
         {std::array<std::string, 2>{"ABCD", "WXYZ"}, {"ABC", "XYZ"}, {"AB", "XY"}, {"ABCDE", "VWXYZ"}}) {
        int checked = 0;
        for (uint32_t seed = 1; seed <= 40; ++seed) {
            auto h = StartedGame(seed, abbreviations);
            Situation(*h, 0, 62, 3, 7);
            Snap(*h, false, 0);
            const GameState& s = h->game.state();
            if (s.result.PenaltyCode != 0) continue;
            const std::string header = "3-07-" + abbreviations[0].substr(0, 4) + "38 (10:00)   ";
            const std::string& log = h->sink.log;
            const std::size_t at = log.find(header);
            ASSERT_NE(at, std::string::npos) << abbreviations[0] << "\n" << log;
            const std::string play = log.substr(at + header.size(), 12);
            ASSERT_EQ(play.substr(0, abbreviations[0].size() + 1), abbreviations[0] + " ") << log;
            const std::string& screen = h->game.play_text();
            const std::size_t line = screen.find(play);
            ASSERT_NE(line, std::string::npos) << abbreviations[0] << "\n" << screen;
            EXPECT_TRUE(line == 0 || screen[line - 1] == '\n') << abbreviations[0] << "\n" << screen;
            ++checked;
        }
        EXPECT_GT(checked, 0) << abbreviations[0];
    }
}

TEST(RunningPlay, InsideRunsLoseAtMostThreeYards) {
    int end_runs_losing_more = 0;
    auto h = StartedGame(1);
    for (uint32_t seed = 1; seed <= 600; ++seed) {
        Situation(*h, 1, 50, 1, 10);
        const int hole = static_cast<int>(seed % 7);
        Snap(*h, false, hole);
        const PlayResult& r = h->game.state().result;
        if (hole >= 1 && hole <= 5) {
            EXPECT_GE(r.YardsGained, -3) << seed;
        }
        if ((hole == 0 || hole == 6) && r.YardsGained < -3) ++end_runs_losing_more;
    }
    EXPECT_GT(end_runs_losing_more, 0);
}

TEST(RunningPlay, OwnEndZoneRunsAreSafetiesOnlySometimes) {
    int safeties = 0, plays = 0;
    auto h = StartedGame(1);
    for (uint32_t seed = 1; seed <= 1500; ++seed) {
        Situation(*h, 0, 99, 2, 10);
        GameState& s = h->game.state();
        Snap(*h, false, static_cast<int>(seed % 2 ? 0 : 6));
        const PlayResult& r = s.result;
        if (r.PenaltyCode != 0 || r.Fumbled) continue;
        ++plays;
        if (r.SafetyScored) {
            ++safeties;
            EXPECT_EQ(r.YardsGained, -1);
            EXPECT_EQ(s.Score[1], 2);
            EXPECT_EQ(s.KickoffPending, 1);
            EXPECT_NE(h->sink.scoring.find("XYZ - Safety: "), std::string::npos);
        } else if (r.YardsGained <= 0) {
            EXPECT_EQ(r.YardsGained, 0);
            EXPECT_EQ(r.EndSpot, 99);
        }
    }
    EXPECT_GT(safeties, 0);
    EXPECT_LT(safeties * 4, plays);
}

TEST(RunningPlay, FourthDownFumbleByATeammateIsDeadAtTheSpot) {
    int checked = 0;
    auto h = StartedGame(1);
    for (uint32_t seed = 1; seed <= 20000 && checked < 15; ++seed) {
        Situation(*h, 0, 50, 4, 1);
        GameState& s = h->game.state();
        Snap(*h, false, 3);
        const PlayResult& r = s.result;
        if (!r.Fumbled || r.FumbleLost) continue;
        ++checked;
        if (r.FumbleRecoverer != r.BallCarrier) {
            EXPECT_EQ(r.FumbleReturnYards, 0);
            EXPECT_EQ(r.FumbleReturnTouchdown, 0);
        }
    }
    EXPECT_GT(checked, 0);
}

// A two-point run is snapped from the 2: two yards score, one does not, and no run can gain
// more than the two yards to the goal line.
TEST(ConversionTry, TwoPointRunFromTheTwo) {
    auto h = StartedGame(1);
    for (TeamPlanRecord& plan : h->league.team_plans)
        plan[TeamPlanRecord::RedZoneRunWillingness] = 100;  // always a run
    int two = 0, short_of_it = 0;
    for (int attempt = 0; attempt < 400; ++attempt) {
        const int side = attempt % 2;
        Situation(*h, side, side == 0 ? 30 : 70, 2, 6);
        GameState& s = h->game.state();
        s.Period = 4;
        s.Score = {0, 0};
        s.Score[static_cast<std::size_t>(side)] = 12;  // trailing by 2 after the touchdown
        s.Score[static_cast<std::size_t>(1 - side)] = 14;
        h->game.RunConversionTry();
        const PlayResult& r = s.result;
        if (r.PenaltyCode != 0 || r.Fumbled) continue;
        SCOPED_TRACE(h->sink.log);
        ASSERT_LE(r.YardsGained, 2);
        const bool scored = s.Score[static_cast<std::size_t>(side)] == 14;
        EXPECT_EQ(scored, r.YardsGained >= 2) << r.YardsGained;
        EXPECT_EQ(h->sink.log.find("succeeded.") != std::string::npos, scored);
        two += r.YardsGained == 2;
        short_of_it += r.YardsGained == 1;
    }
    EXPECT_GT(two, 0);
    EXPECT_GT(short_of_it, 0);
}

// The scoring summary's line of a two-point pass names the thrower, then the receiver, made
// good or not.
TEST(ConversionTry, TwoPointPassNamesPasserThenReceiver) {
    auto h = StartedGame(3);
    for (TeamPlanRecord& plan : h->league.team_plans)
        plan[TeamPlanRecord::RedZoneRunWillingness] = 0;  // always a pass
    int made = 0, missed = 0;
    for (int attempt = 0; attempt < 60; ++attempt) {
        Situation(*h, 0, 30, 2, 6);
        GameState& s = h->game.state();
        s.Period = 4;
        s.Score = {12, 14};  // trailing by 2 after the touchdown
        const std::string clock = ClockLabel(s);
        h->game.RunConversionTry();
        const bool good = s.Score[0] == 14;
        const int receiver = s.OnField[static_cast<std::size_t>(std::clamp(s.result.Receiver, 0, 10))];
        const std::string passer = std::to_string(s.OnField[0]);
        const std::string caught = std::to_string(receiver);
        EXPECT_EQ(h->sink.scoring, clock + "ABC - F" + passer + " L" + passer + " pass to F" + caught + " L" +
                                       caught + " for conversion" + (good ? "\r\n" : " failed.\r\n"));
        (good ? made : missed) += 1;
    }
    EXPECT_GT(made, 0);
    EXPECT_GT(missed, 0);
}

// Deep in its own end the offence loses ground: a sack or run that ends exactly on the own
// goal line is a safety, one that ends on the 1 is not, and no play leaves the ball in the end
// zone without a safety.
TEST(ScrimmagePlay, LossesToTheOwnGoalLineAndTheOne) {
    auto h = StartedGame(1);
    int sacks_to_the_line = 0, sacks_to_the_one = 0, run_safeties = 0, runs_to_the_one = 0;
    for (int play = 0; play < 6000; ++play) {
        const int side = play % 2;
        const int own_goal = 2 + play / 2 % 4;  // yards behind the line to the own goal line
        Situation(*h, side, side == 0 ? 100 - own_goal : own_goal, 2, 10);
        const bool pass = play / 8 % 2 == 0;
        Snap(*h, pass, pass ? 1 : static_cast<int>(play % 7));
        const PlayResult& r = h->game.state().result;
        if (r.PenaltyCode != 0) continue;
        SCOPED_TRACE(h->sink.log);
        if (pass && r.Sacked && !r.PassFumbled) {
            EXPECT_EQ(r.PassSafety == 1, r.SackYards >= own_goal);
            EXPECT_LE(r.SackYards, own_goal);
            sacks_to_the_line += r.SackYards == own_goal ? 1 : 0;
            sacks_to_the_one += r.SackYards == own_goal - 1 ? 1 : 0;
        }
        if (!pass && !r.Fumbled) {
            const int end = side == 0 ? r.EndSpot : 100 - r.EndSpot;  // yards from the goal ahead
            if (r.SafetyScored) {
                EXPECT_EQ(r.YardsGained, -own_goal);
                ++run_safeties;
            } else if (!r.TouchdownScored) {
                EXPECT_LE(end, 99);
                EXPECT_GE(r.YardsGained, -(own_goal - 1));
                runs_to_the_one += end == 99 ? 1 : 0;
            }
        }
    }
    EXPECT_GT(sacks_to_the_line, 0);
    EXPECT_GT(sacks_to_the_one, 0);
    EXPECT_GT(run_safeties, 0);
    EXPECT_GT(runs_to_the_one, 0);
}

TEST(RunningPlay, ThirdDownConversionsCountTheProgress) {
    auto h = StartedGame(1);
    int conversions = 0, lost_on_gain = 0;
    for (uint32_t seed = 1; seed <= 3000; ++seed) {
        const int to_go = 1 + static_cast<int>(seed % 6);
        Situation(*h, 0, 60, 3, to_go);
        GameState& s = h->game.state();
        const auto before = s.TeamGameTotals[0];
        Snap(*h, false, static_cast<int>(seed % 7));
        const PlayResult& r = s.result;
        const auto& after = s.TeamGameTotals[0];
        if (r.PenaltyCode != 0 && ReplacesPlay(GameEngine::ClassifyPlay(r.PenaltyCode))) {
            EXPECT_EQ(after[ThirdDownAttempts], before[ThirdDownAttempts]);
            continue;
        }
        EXPECT_EQ(after[ThirdDownAttempts], before[ThirdDownAttempts] + 1);
        const int progress =
            r.Fumbled ? (r.FumbleLost ? 0 : r.YardsGained + r.FumbleReturnYards) : r.YardsGained;
        const bool converted = progress >= to_go && !r.FumbleLost;
        EXPECT_EQ(after[ThirdDownConversions] - before[ThirdDownConversions], converted ? 1 : 0) << seed;
        conversions += converted;
        if (r.FumbleLost && r.YardsGained >= to_go) ++lost_on_gain;
    }
    EXPECT_GT(conversions, 0);
    EXPECT_GT(lost_on_gain, 0);
}

TEST(RunningPlay, DefensiveFoulOnTheLastPlayOfTheHalfGivesAnUntimedDown) {
    auto h = StartedGame(1);
    int found = 0;
    for (uint32_t seed = 1; seed <= 20000 && found < 5; ++seed) {
        Situation(*h, 0, 60, 1, 10);
        GameState& s = h->game.state();
        s.Period = 2;
        s.ClockMinutes = 0;
        s.ClockSeconds = 4;
        s.UntimedDown = 0;
        Snap(*h, false, static_cast<int>(seed % 7));
        const PlayResult& r = s.result;
        const int code = r.PenaltyCode;
        if (code == 0 || r.PenaltySide == 0 || code == 10 || code == 21 || code == 35 || code == 83) continue;
        ++found;
        EXPECT_EQ(s.UntimedDown, 1) << code;
        EXPECT_EQ(s.ClockMinutes * 60 + s.ClockSeconds, 1) << code;
    }
    EXPECT_GT(found, 0);
}

TEST(RunningPlay, TacklerScoreboardLine) {
    auto h = StartedGame(1);
    bool seen = false;
    for (uint32_t seed = 1; seed <= 20000 && !seen; ++seed) {
        Situation(*h, 0, 50, 2, 5);
        GameState& s = h->game.state();
        Snap(*h, false, static_cast<int>(seed % 7));
        const PlayResult& r = s.result;
        if (r.TouchdownScored || r.PenaltyCode) continue;
        const GamePlayer& tackler = s.players[static_cast<std::size_t>(s.OnField[kUnitSize + r.Tackler])];
        if (tackler[GamePlayer::TacklesForLoss] == 0) continue;
        if (!s.ScoreboardPending || h->game.scoreboard_figures().find(" tck") == std::string::npos) continue;
        seen = true;
        EXPECT_EQ(h->game.scoreboard_figures(),
                  ",XYZ," + std::to_string(tackler[GamePlayer::Tackles]) + " tck," +
                      std::to_string(tackler[GamePlayer::TacklesForLoss]) + " tfl");
    }
    EXPECT_TRUE(seen);
}

TEST(RunningPlay, TouchdownScoringLineAndPoints) {
    auto h = StartedGame(1);
    int found = 0;
    for (uint32_t seed = 1; seed <= 5000 && found < 5; ++seed) {
        Situation(*h, 1, 97, 1, 3);
        GameState& s = h->game.state();
        Snap(*h, false, static_cast<int>(seed % 7));
        const PlayResult& r = s.result;
        if (!r.TouchdownScored || r.PenaltyCode) continue;
        ++found;
        EXPECT_EQ(r.YardsGained, 3);
        EXPECT_GE(s.Score[1], 6);
        EXPECT_EQ(s.KickoffPending, 1);
        // The try after the touchdown has put other units on the field: read the carrier off the log.
        std::smatch m;
        ASSERT_TRUE(std::regex_search(h->sink.log, m, std::regex("XYZ \\d+ L(\\d+) (ran|dropped)")));
        const std::string name = "F" + m[1].str() + " L" + m[1].str();
        const std::string line = h->sink.scoring.substr(0, h->sink.scoring.find('\n') + 1);
        EXPECT_EQ(line.substr(10), "XYZ - " + name + " 3 run.\r\n");
        EXPECT_NE(h->sink.log.find(" for 3 yards and a touchdown.\r\n"), std::string::npos) << h->sink.log;
    }
    EXPECT_GT(found, 0);
}

// --- passing plays -----------------------------------------------------------------------------------

TEST(PassingPlay, CompletionsNearTheGoalStopAtTheGoalLine) {
    int touchdowns = 0;
    auto h = StartedGame(1);
    for (uint32_t seed = 1; seed <= 600; ++seed) {
        Situation(*h, 0, 6, 1, 6);
        Snap(*h, true, 1 + static_cast<int>(seed % 2));
        const PlayResult& r = h->game.state().result;
        if (!r.PassCompleted || r.PenaltyCode) continue;
        EXPECT_LE(r.PassYards, 6);
        EXPECT_EQ(r.PassYards == 6, r.PassTouchdown == 1);
        touchdowns += r.PassTouchdown;
    }
    EXPECT_GT(touchdowns, 0);
}

TEST(PassingPlay, TouchdownPassScoringLine) {
    auto h = StartedGame(1);
    int found = 0;
    for (uint32_t seed = 1; seed <= 5000 && found < 5; ++seed) {
        Situation(*h, 0, 8, 1, 8);
        GameState& s = h->game.state();
        Snap(*h, true, 1);
        const PlayResult& r = s.result;
        if (!r.PassTouchdown || !r.PassCompleted) continue;
        ++found;
        // The try after the touchdown has put other units on the field: read the names off the log.
        std::smatch m;
        ASSERT_TRUE(std::regex_search(
            h->sink.log, m,
            std::regex("ABC \\d+ L(\\d+) pass completed to \\d+ L(\\d+) for 8 yards and a touchdown!")))
            << h->sink.log;
        const std::string qb = "F" + m[1].str() + " L" + m[1].str();
        const std::string receiver = "F" + m[2].str() + " L" + m[2].str();
        const std::string line = h->sink.scoring.substr(0, h->sink.scoring.find('\n') + 1);
        EXPECT_EQ(line.substr(10), "ABC - " + receiver + " 8 pass from " + qb + ".\r\n");
        EXPECT_EQ(line.substr(0, 10), ClockLabel(s));
    }
    EXPECT_GT(found, 0);
}

TEST(PassingPlay, DeepInOwnEndTheQuarterbackThrowsItAway) {
    int thrown_away = 0, sacks = 0;
    auto h = StartedGame(1);
    for (uint32_t seed = 1; seed <= 800; ++seed) {
        Situation(*h, 1, 3, 2, 10);
        Snap(*h, true, 1);
        const PlayResult& r = h->game.state().result;
        if (r.Sacked) ++sacks;
        if (!r.ThrownAwayNearGoal) continue;
        ++thrown_away;
        EXPECT_EQ(r.Sacked, 0);
        EXPECT_EQ(r.Intercepted, 0);
        EXPECT_EQ(r.PassCompleted, 0);
        if (r.Scrambled || r.PenaltyCode) continue;
        EXPECT_EQ(r.IncompletionKind, r.QuarterbackHurried ? 4 : (r.PassDefended ? 2 : 1));
        if (r.IncompletionKind == 1) {
            EXPECT_NE(h->sink.log.find(" pass was thrown quickly to avoid the safety, intended for "),
                      std::string::npos);
        }
    }
    EXPECT_GT(thrown_away, 4 * sacks);
}

// A pass of `play_kind` called by the offence's own plan, met by a zone of
// three deep with no double coverage and the defence reading the pass on its key 2, in the
// alignment and read given, with the loaded formations (`formation_flags`, from 1) and the first
// `blitzers` defenders blitzing.
struct PassCall {
    int play_kind = 3;
    std::vector<std::size_t> formation_flags;
    int alignment = Align43, read = 0, blitzers = 0;
};
void CallPass(GameEngine& g, const PassCall& call) {
    GameState& s = g.state();
    g.SetDepthUsage();
    s.PlayType = ScrimmagePlay;
    s.PassCalled = 1;
    s.PlayKind = call.play_kind;
    s.TrapPlay = 0;
    s.OffenseStyle = g.PlanOf(0)[TeamPlanRecord::PrimaryOffense];
    s.FormationFlags = {};
    g.SelectOffensePersonnel();
    g.CallDefense();
    s.FormationFlags = {};
    for (const std::size_t flag : call.formation_flags) s.FormationFlags[flag - 1] = 1;
    s.DefensiveAlignment = call.alignment;
    s.DefensiveRead = call.read;
    s.CoverageScheme = 3;
    s.DoubleCoverage = 0;
    s.RunAggressive = 0;
    s.PassAggressive = 0;
    s.DefensiveKey = 2;
    s.BlitzFlags = {};
    for (int b = 0; b < call.blitzers; ++b) s.BlitzFlags[static_cast<std::size_t>(b)] = 1;
    s.BlitzCount = call.blitzers;
}

// The sack value is kept between 10 and 200, whatever the calls and the duels add up to: a pass
// play with every generator draw the same is a sack exactly when the draw over 0..999 falls under
// 112 % of it.
// - A long pass by a weak line against four blitzers from the 8-man front, every loaded formation
//   and a read pass comes to over 220 before it is kept: a sack below a draw of 224.
// - A short pass by a strong line against a weak dime defence with no blitzer and the tight end
//   split out, the receiver beating his man, comes to 9: a draw of 10 is a sack only because the
//   value is kept at 10 (a window of 11).
TEST(PassingPlay, SackValueIsKeptBetweenTenAndTwoHundred) {
    struct Case {
        const char* what;
        int offence_rating, defence_rating;
        int play_kind;
        std::vector<std::size_t> formation_flags;
        int alignment, read, blitzers;
        int first_draw_without_sack;
    };
    const Case cases[] = {
        {"kept at 200", 0, 100, 4, {5, 6, 7}, Align8Man, 9, 4, 224},
        {"kept at 10", 100, 0, 1, {2}, AlignDime, 0, 0, 11},
    };
    for (const Case& c : cases) {
        for (const int draw : {c.first_draw_without_sack - 1, c.first_draw_without_sack}) {
            SCOPED_TRACE(::testing::Message() << c.what << ", draw " << draw);
            ScriptedGame h;
            FillScrimmagePlan(h.league);
            h.Start();
            h.rng.SetFallback(RawFor(0, 999, draw));
            Situation(h, 0, 50, 1, 10);
            GameEngine& g = h.game;
            GameState& s = g.state();
            for (int slot = 0; slot < kGameSlots; ++slot) {
                const int32_t index = s.players[static_cast<std::size_t>(slot)][GamePlayer::PlayerIndex];
                if (index < 0 || index >= static_cast<int32_t>(h.league.players.size())) continue;
                PlayerRecord& p = h.league.players[static_cast<std::size_t>(index)];
                const int rating = slot < kSlotsPerSide ? c.offence_rating : c.defence_rating;
                for (int k = 1; k <= kDevelopedAttributes; ++k) p.development(k) = p.potential(k) = rating;
            }
            CallPass(g, {c.play_kind, c.formation_flags, c.alignment, c.read, c.blitzers});
            g.WritePlayHeader();
            g.RunPassingPlay();
            EXPECT_EQ(s.result.Sacked, draw < c.first_draw_without_sack ? 1 : 0);
        }
    }
}

TEST(PassingPlay, SacksStopAtTheOneOrAreSafeties) {
    int stopped = 0, safeties = 0;
    auto h = StartedGame(1);
    for (uint32_t seed = 1; seed <= 6000; ++seed) {
        Situation(*h, 0, 94, 2, 10);
        GameState& s = h->game.state();
        Snap(*h, true, 2);
        const PlayResult& r = s.result;
        if (!r.Sacked || r.PassFumbled) continue;
        if (r.PassSafety) {
            ++safeties;
            EXPECT_EQ(r.SackYards, 6);
            EXPECT_EQ(s.Score[1], 2);
            EXPECT_NE(h->sink.scoring.find(" sacked quarterback in end zone.\r\n"), std::string::npos);
        } else {
            EXPECT_LE(s.BallSpot, 99);
            if (r.SackYards == 5) ++stopped;
        }
    }
    EXPECT_GT(stopped, 0);
    EXPECT_GT(safeties, 0);
    EXPECT_GT(stopped, safeties);
}

TEST(PassingPlay, InterceptionsByTheCatchSpot) {
    int touchbacks = 0, returns = 0;
    auto h = StartedGame(1);
    for (uint32_t seed = 1; seed <= 4000; ++seed) {
        Situation(*h, 0, seed % 2 ? 12 : 45, 1, 10);
        GameState& s = h->game.state();
        Snap(*h, true, seed % 2 ? 4 : 3);
        const PlayResult& r = s.result;
        if (!r.Intercepted) continue;
        EXPECT_EQ(s.Possession, 1);
        if (r.InterceptionTouchback) {
            ++touchbacks;
            EXPECT_EQ(s.BallSpot, 20);
            EXPECT_NE(h->sink.log.find(" in the end zone. Touchback.\r\n"), std::string::npos);
        } else {
            ++returns;
            EXPECT_NE(h->sink.log.find("The interception was returned "), std::string::npos);
        }
    }
    EXPECT_GT(touchbacks, 0);
    EXPECT_GT(returns, 0);
}

TEST(PassingPlay, InterceptionBehindTheOwnGoalLineIsATouchdown) {
    auto h = StartedGame(1);
    int found = 0;
    for (uint32_t seed = 1; seed <= 200000 && found < 3; ++seed) {
        Situation(*h, 1, 2, 1, 10);
        GameState& s = h->game.state();
        Snap(*h, true, kScreenPass);
        const PlayResult& r = s.result;
        if (!r.Intercepted || r.PassEndSpot != 0) continue;
        ++found;
        EXPECT_EQ(r.InterceptionReturnTouchdown, 1);
        EXPECT_GE(s.Score[0], 6);  // the defence scored, then tried the conversion
        EXPECT_EQ(s.Score[1], 0);
        EXPECT_EQ(h->sink.scoring.find("ABC - "), 10u) << h->sink.scoring;
        EXPECT_NE(h->sink.scoring.find(" interception return.\r\n"), std::string::npos);
    }
    EXPECT_GT(found, 0);
}

TEST(PassingPlay, LossOfDownOnFourthDownTurnsTheBallOverWithoutNarration) {
    auto h = StartedGame(1);
    int found = 0;
    for (uint32_t seed = 1; seed <= 100000 && found < 5; ++seed) {
        Situation(*h, 0, 50, 4, 12);
        GameState& s = h->game.state();
        s.DriveResult = DriveUnderWay;
        const int attempts = s.TeamGameTotals[0][TotalPassAttempts];
        Snap(*h, true, 2);
        const int code = s.result.PenaltyCode;
        if (code != 14 && code != 22 && code != 85) continue;
        ++found;
        EXPECT_EQ(s.Possession, 1);
        EXPECT_EQ(s.Down, 1);
        EXPECT_EQ(s.DriveResult, DriveDowns);
        EXPECT_NE(h->sink.log.find("The ball goes over on downs.\r\n"), std::string::npos);
        EXPECT_EQ(h->sink.log.find(" pass "), std::string::npos) << h->sink.log;
        EXPECT_EQ(s.TeamGameTotals[0][TotalPassAttempts], attempts);
    }
    EXPECT_GT(found, 0);
}

TEST(PassingPlay, ScreensHaveNoCoverageDuels) {
    auto h = StartedGame(1);
    for (uint32_t seed = 1; seed <= 1000; ++seed) {
        Situation(*h, static_cast<int>(seed % 2), 50, 1, 10);
        Snap(*h, true, kScreenPass);
        const PlayResult& r = h->game.state().result;
        EXPECT_EQ(r.PassDefended, 0);
        EXPECT_EQ(r.ReceiverBeatDefender, 0);
    }
}

TEST(PassingPlay, SharedSackShowsHalfASack) {
    bool seen = false;
    auto h = StartedGame(1);
    for (uint32_t seed = 1; seed <= 30000 && !seen; ++seed) {
        Situation(*h, 0, 50, 2, 10);
        GameState& s = h->game.state();
        // Each try starts from no sacks, so the shared sack shows as the rusher's only one.
        for (GamePlayer& p : s.players) p[GamePlayer::SacksTenths] = 0;
        Snap(*h, true, 3);
        const PlayResult& r = s.result;
        if (!r.Sacked || !r.SackShared || !s.ScoreboardPending ||
            h->game.scoreboard_figures().find(" sck,") == std::string::npos)
            continue;
        const GamePlayer& rusher = s.players[static_cast<std::size_t>(s.OnField[kUnitSize + r.PassRusher])];
        if (rusher[GamePlayer::SacksTenths] != 5) continue;
        seen = true;
        const std::string tfl = std::to_string(rusher[GamePlayer::TacklesForLoss]);
        EXPECT_EQ(h->game.scoreboard_figures(), ",XYZ, 0.5 sck," + tfl + " tfl");
        EXPECT_NE(h->sink.log.find(" sacked by XYZ "), std::string::npos);
        EXPECT_NE(h->sink.log.find(" and XYZ "), std::string::npos);
    }
    EXPECT_TRUE(seen);
}

TEST(PassingPlay, IncompletionNamesTheTargetByNumberAndName) {
    for (uint32_t seed = 1; seed <= 100; ++seed) {
        auto h = StartedGame(seed);
        Situation(*h, 0, 50, 1, 10);
        GameState& s = h->game.state();
        Snap(*h, true, 2);
        const PlayResult& r = s.result;
        if (r.PassCompleted || r.Intercepted || r.Sacked || r.Scrambled || r.PenaltyCode) continue;
        const int slot = s.OnField[static_cast<std::size_t>(r.PassTarget)];
        const std::string number = std::to_string(s.players[slot][GamePlayer::Uniform]);
        const std::string& log = h->sink.log;
        EXPECT_TRUE(log.find("intended for " + number + " ") != std::string::npos ||
                    log.find("dropped by " + number + " ") != std::string::npos)
            << log;
    }
}

// --- many plays ----------------------------------------------------------------------------------------

TEST(ScrimmageStatistics, TeamTotalsAreTheSumsOverThePlayers) {
    int plays = 0;
    for (uint32_t seed = 1; plays < 10000; ++seed) {
        SeededGame h(static_cast<int>(seed % 4), static_cast<int>((seed + 1) % 4), true, seed);
        FillScrimmagePlan(h.league);
        h.Start();
        h.game.StartGame();
        GameState& s = h.game.state();
        int ticks = 0;
        while (s.GameStep != StepFinished && ticks < 5000) {
            h.game.Tick();
            ++ticks;
            ASSERT_GE(s.BallSpot, 0) << seed;
            ASSERT_LE(s.BallSpot, 100) << seed;
            ASSERT_GE(s.Down, 1);
            ASSERT_LE(s.Down, 4);
        }
        ASSERT_EQ(s.GameStep, StepFinished);
        EXPECT_EQ(h.game.play_cap_faults(), 0);
        for (int side = 0; side < kSides; ++side) {
            int carries = 0, rush = 0, attempts = 0, completions = 0, yards = 0, picks = 0;
            for (int k = 0; k < kSlotsPerSide; ++k) {
                const GamePlayer& p = s.players[static_cast<std::size_t>(SideBase(side) + k)];
                carries += p[GamePlayer::Carries];
                rush += p[GamePlayer::RushYards];
                attempts += p[GamePlayer::PassAttempts];
                completions += p[GamePlayer::PassCompletions];
                yards += p[GamePlayer::PassYards];
                picks += p[GamePlayer::InterceptionsThrown];
            }
            const auto& t = s.TeamGameTotals[side];
            EXPECT_EQ(t[TotalRushes], carries) << seed;
            EXPECT_EQ(t[NetRushingYards], rush) << seed;
            EXPECT_EQ(t[TotalPassAttempts], attempts) << seed;
            EXPECT_EQ(t[TotalCompletions], completions) << seed;
            EXPECT_EQ(t[PassingYards], yards) << seed;
            EXPECT_EQ(t[TotalInterceptions], picks) << seed;
            EXPECT_LE(t[TotalCompletions], t[TotalPassAttempts]);
            EXPECT_LE(t[TotalFumblesLost], t[TotalFumbles]);
            plays += s.PlaysCalled[side];
        }
    }
}

// A foul that leaves a yard to go is no first down; one that takes the whole distance is.
TEST(ApplyPenalty, AFirstDownNeedsEveryYardToGo) {
    struct Case {
        const char* name;
        int to_go, want_down, want_to_go, first_downs;
    };
    static constexpr Case kCases[] = {
        {"offsides leaving a yard to go", 6, 2, 1, 0},
        {"offsides for the whole distance", 5, 1, 10, 1},
    };
    for (const Case& c : kCases) {
        SeededGame h;
        FillScrimmagePlan(h.league);
        h.Start();
        Situation(h, 0, 50, 2, c.to_go);
        h.game.ApplyPenalty(1, 10);  // offsides by the defence: 5 yards
        const GameState& s = h.game.state();
        EXPECT_EQ(s.BallSpot, 45) << c.name;
        EXPECT_EQ(s.Down, c.want_down) << c.name;
        EXPECT_EQ(s.ToGo, c.want_to_go) << c.name;
        EXPECT_EQ(s.TeamGameTotals[0][FirstDowns], c.first_downs) << c.name;
    }
}

// A generator at its top value for every draw but those a test places by their number.
class PlacedDraws final : public RandomSource {
public:
    int Rand() override {
        const auto it = placed.find(calls++);
        return it == placed.end() ? kRandMax : it->second;
    }
    void Seed(uint32_t) override {}
    uint32_t StateWord() const override { return static_cast<uint32_t>(calls); }

    std::map<int, int> placed;
    int calls = 0;
};

// One running play at midfield whose draws are all at their top but those placed; what it
// left, and how many draws the game had made before the snap and after the play.
struct PlacedRun {
    PlayResult result;
    int snap_draw = 0;
    int draws = 0;
};
PlacedRun RunPlaced(const std::map<int, int>& placed) {
    GameHarness<PlacedDraws> h;
    h.rng.placed = placed;
    FillScrimmagePlan(h.league);
    h.Start();
    Situation(h, 0, 50, 1, 10);
    PlacedRun run;
    run.snap_draw = h.rng.calls;
    Snap(h, false, 3);
    run.result = h.game.state().result;
    run.draws = h.rng.calls;
    return run;
}

// The largest generator value that makes RandInt(lo, hi) come out as `value`.
int TopRawFor(int lo, int hi, int value) { return RawFor(lo, hi, value + 1) - 1; }

// A lost fumble's return draw (0 to 999) below 41 takes the ball back for a touchdown: the
// lowest draw and the highest that gives 40 do, 41 does not.
TEST(RunningPlay, AReturnDrawBelowFortyOneTakesALostFumbleBackForATouchdown) {
    // With every draw at its top the carrier breaks away for a touchdown before any fumble
    // roll; the first draw that, at its lowest, stops him short is held there.
    const PlacedRun plain = RunPlaced({});
    ASSERT_EQ(plain.result.TouchdownScored, 1);
    std::map<int, int> held;
    for (int k = plain.snap_draw; k < plain.draws && held.empty(); ++k) {
        const PlayResult r = RunPlaced({{k, 0}}).result;
        if (!r.TouchdownScored && !r.SafetyScored && !r.Fumbled && r.PenaltyCode == 0) held[k] = 0;
    }
    ASSERT_FALSE(held.empty());
    const PlacedRun stopped = RunPlaced(held);
    // The fumble roll is the first later draw that, just inside the fumble band, makes him
    // fumble. After it come the lost-ball draw, the two of the return's length (the second at
    // its top is taken at once) and the return draw.
    const int fumbles = RawFor(0, 999, 101);
    int roll = -1;
    for (int k = held.begin()->first + 1; k < stopped.draws && roll < 0; ++k) {
        std::map<int, int> placed = held;
        placed[k] = fumbles;
        if (RunPlaced(placed).result.Fumbled) roll = k;
    }
    ASSERT_GE(roll, 0);
    const auto lost_fumble = [&](int return_draw) {
        std::map<int, int> placed = held;
        placed[roll] = fumbles;
        placed[roll + 1] = 0;                    // lost
        placed[roll + 2] = RawFor(0, 999, 300);  // a return of about ten yards
        placed[roll + 4] = return_draw;
        const PlayResult r = RunPlaced(placed).result;
        EXPECT_EQ(r.Fumbled, 1);
        EXPECT_EQ(r.FumbleLost, 1);
        return r;
    };
    // A return draw from 51 to 699 is a ball downed where it is recovered: the draw placed is the
    // return draw.
    EXPECT_EQ(lost_fumble(RawFor(0, 999, 600)).FumbleReturnYards, 0);
    struct Case {
        int raw, touchdown;
    };
    for (const Case c : {Case{0, 1}, Case{TopRawFor(0, 999, 40), 1}, Case{RawFor(0, 999, 41), 0}})
        EXPECT_EQ(lost_fumble(c.raw).FumbleReturnTouchdown, c.touchdown) << "return draw value " << c.raw;
}

// --- the ball-hawk ---------------------------------------------------------------------------------

// A long pass at midfield against a 4-3 in a three-deep zone with no blitzer, every draw at its
// top but those placed, counted from the play's first draw. The play draws the target, then
// the coverage draw, then the ball-hawk: a draw at its top falls on the last defender with a
// coverage share (position 10), one at 0 on the first (position 4, a linebacker, on a long
// pass). `punt_returning` gives a defensive position's player that development and potential.
struct PickedPass {
    PlayResult result;
    std::string log, scoring;
    // By defensive position: how the log names him, his full name, his interceptions after
    // the play and his return rating.
    std::array<std::string, kUnitSize> refs, names;
    std::array<int, kUnitSize> picks{}, return_ratings{};
    int draws = 0;  // made by the play
};
constexpr int kCoverageDraw = 1, kBallHawkDraw = 2;

PickedPass ThrowPlaced(const std::map<int, int>& placed, const std::map<int, int>& punt_returning = {}) {
    GameHarness<PlacedDraws> h;
    FillScrimmagePlan(h.league);
    h.Start();
    for (int slot = 0; slot < kGameSlots; ++slot)
        h.game.SetSlotNames(slot, "F" + std::to_string(slot), "L" + std::to_string(slot));
    Situation(h, 0, 50, 1, 10);
    GameEngine& g = h.game;
    GameState& s = g.state();
    CallPass(g, {});
    std::array<int, kUnitSize> slots{};
    for (int j = 0; j < kUnitSize; ++j) slots[static_cast<std::size_t>(j)] = s.OnField[kUnitSize + j];
    for (const auto& [position, value] : punt_returning) {
        const GamePlayer& on_field =
            s.players[static_cast<std::size_t>(slots[static_cast<std::size_t>(position)])];
        PlayerRecord& p = h.league.players[static_cast<std::size_t>(on_field[GamePlayer::PlayerIndex])];
        p.development(PuntReturning) = p.potential(PuntReturning) = value;
    }
    PickedPass pass;
    for (int j = 0; j < kUnitSize; ++j)
        pass.return_ratings[static_cast<std::size_t>(j)] =
            std::clamp(g.GetSlotPlayerRating(1, j, AttributeField(PuntReturning)), 0, 300);
    g.WritePlayHeader();
    const int first = h.rng.calls;
    for (const auto& [k, raw] : placed) h.rng.placed[first + k] = raw;
    g.RunPassingPlay();
    pass.draws = h.rng.calls - first;
    pass.result = s.result;
    pass.log = h.sink.log;
    pass.scoring = h.sink.scoring;
    for (std::size_t j = 0; j < kUnitSize; ++j) {
        const std::string slot = std::to_string(slots[j]);
        const GamePlayer& p = s.players[static_cast<std::size_t>(slots[j])];
        pass.refs[j] = "VIS " + std::to_string(p[GamePlayer::Uniform]) + " L" + slot;
        pass.names[j] = "F" + slot + " L" + slot;
        pass.picks[j] = p[GamePlayer::Interceptions];
    }
    return pass;
}

// The first draw of the play from `from` on that, placed at `raw` on top of `placed`, gives a
// play `found` accepts; -1 when none does.
template <class Found>
int FirstDrawThat(int from, const std::map<int, int>& placed, int raw,
                  const std::map<int, int>& punt_returning, Found found) {
    const int draws = ThrowPlaced(placed, punt_returning).draws;
    for (int k = from; k < draws; ++k) {
        if (placed.count(k)) continue;
        std::map<int, int> tried = placed;
        tried[k] = raw;
        if (found(ThrowPlaced(tried, punt_returning).result)) return k;
    }
    return -1;
}

// Whichever way the coverage draw and the ball-hawk draw fall, the ball-hawk, whose hands set
// the chance of the pick, makes it: the game log names him, the interception goes into his
// figures, and his return rating is the one that can make it a 100-yard return.
TEST(PassingPlay, TheBallHawkMakesTheInterception) {
    struct Case {
        const char* what;
        int placed_draw;  // put at 0
        int ball_hawk, coverage_pick;
    };
    const Case cases[] = {
        {"coverage draw on the first coverer", kCoverageDraw, 10, 4},
        {"ball-hawk draw on the first coverer", kBallHawkDraw, 4, 10},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const auto at = [](int position) { return static_cast<std::size_t>(position); };
        // The ball-hawk would be sure to take a return the distance, the coverage pick never.
        const std::map<int, int> punt_returning = {{c.ball_hawk, 300}, {c.coverage_pick, 0}};
        std::map<int, int> placed = {{c.placed_draw, 0}};
        // The throw: the first draw that, at 0, makes the pass an interception.
        const int throw_draw = FirstDrawThat(kBallHawkDraw + 1, placed, 0, punt_returning,
                                             [](const PlayResult& r) { return r.Intercepted == 1; });
        ASSERT_GT(throw_draw, kBallHawkDraw);
        placed[throw_draw] = 0;
        // With every draw at its top the return goes far past the goal line; the first draw
        // after the throw that, at the middle, stops it short gives a return of a few yards.
        const int middle = RawFor(0, 999, 500);
        const int length =
            FirstDrawThat(throw_draw + 1, placed, middle, punt_returning,
                          [](const PlayResult& r) { return r.InterceptionReturnTouchdown == 0; });
        ASSERT_GT(length, throw_draw);
        placed[length] = middle;

        const PickedPass pick = ThrowPlaced(placed, punt_returning);
        ASSERT_EQ(pick.result.Intercepted, 1);
        ASSERT_EQ(pick.result.InterceptionReturnTouchdown, 0);
        EXPECT_EQ(pick.result.Interceptor, c.ball_hawk);
        EXPECT_NE(pick.log.find(" pass was intercepted by " + pick.refs[at(c.ball_hawk)] + " at the "),
                  std::string::npos)
            << pick.log;
        EXPECT_EQ(pick.picks[at(c.ball_hawk)], 1);
        EXPECT_EQ(pick.picks[at(c.coverage_pick)], 0);

        // A draw that the ball-hawk's return range turns into the 100-yard return and the
        // coverage pick's does not.
        const auto range = [&pick](int position) {
            return (300 - pick.return_ratings[static_cast<std::size_t>(position)]) / 60 + 2;
        };
        const int hawk_range = range(c.ball_hawk), other_range = range(c.coverage_pick);
        const int sure = RawFor(0, hawk_range, 1);
        ASSERT_NE(sure * (other_range + 1) / 32767, 1) << hawk_range << " and " << other_range;
        const int return_draw =
            FirstDrawThat(length + 1, placed, sure, punt_returning,
                          [](const PlayResult& r) { return r.InterceptionReturnTouchdown == 1; });
        if (return_draw < 0) {
            ADD_FAILURE() << "no draw gives the ball-hawk's 100-yard return";
            continue;
        }
        placed[return_draw] = sure;
        const PickedPass long_return = ThrowPlaced(placed, punt_returning);
        EXPECT_NE(long_return.scoring.find(" - " + long_return.names[at(c.ball_hawk)] + " "),
                  std::string::npos)
            << long_return.scoring;
    }
}

}  // namespace
}  // namespace elm::simtest
