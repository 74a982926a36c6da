// The offensive play call: kneel, run, pass, punt or field goal, the clock-management wishes
// of both sides, and the formation package. Both teams, the user's included, are called from
// their game plans.

#include <algorithm>

#include "engine/rated_attribute.h"
#include "sim/game_engine.h"

namespace elm {

namespace {

using Plan = TeamPlanRecord;
constexpr HeadCoachRecord::Field kCoachAggressiveness = HeadCoachRecord::RunUpScore;
// The dressed list follows the depth chart's slot order.
constexpr int kKickerEntry = Plan::DepthSlot(Plan::Kicker);

int DistanceBand(int to_go) {
    if (to_go <= 2) return 0;
    if (to_go <= 7) return 1;
    if (to_go <= 10) return 2;
    return 3;
}

enum class PassMode { None, CatchUp, EndOfGameShot, TwoMinute, LatePass };

}  // namespace

void GameEngine::CallRunKind(int kind) {
    s_.PassCalled = 0;
    s_.PlayType = ScrimmagePlay;
    s_.PlayKind = kind;
    if (kind >= 0 && kind < kRunKinds) {
        ++s_.RunKindCount[s_.Possession][static_cast<std::size_t>(kind)];
        ++s_.PlaysCalled[s_.Possession];
    }
}

void GameEngine::CallRun() {
    const TeamPlanRecord& plan = PlanOf(s_.Possession);
    const int r = RandInt(0, 99);
    int kind = 3;
    for (int k = 0, sum = 0; k < kRunKinds; ++k) {
        sum += plan.run_direction(k);
        if (sum > r) {
            kind = k;
            break;
        }
    }
    CallRunKind(kind);
}

// Every pass, chosen from the plan or forced by the situation, respects the room left before
// the goal line: no deep throw from inside the 10.
void GameEngine::CallPassKind(int kind, bool forced) {
    const int g = YardsToGoal();
    if (g <= 10 && kind > 2) kind = 2;
    if (g <= 20 && kind > 3) kind = 3;
    s_.PassCalled = 1;
    s_.PlayType = ScrimmagePlay;
    s_.PlayKind = kind;
    if (forced) s_.ForcedPass = 1;
    ++s_.PassKindCount[s_.Possession][static_cast<std::size_t>(kind)];
    ++s_.PlaysCalled[s_.Possession];
}

void GameEngine::CallPass() {
    const TeamPlanRecord& plan = PlanOf(s_.Possession);
    const int r = RandInt(0, 99);
    int kind = 1;
    for (int k = 0, sum = 0; k < kPassKinds; ++k) {
        sum += plan.pass_distance(k);
        if (sum > r) {
            kind = k;
            break;
        }
    }
    const int g = YardsToGoal();
    if (g <= 10 && kind > 2) kind = 2;
    if (g <= 20 && kind > 3) kind = 3;
    if (s_.Down >= 3) {
        if (s_.ToGo < 17 && kind > 3) --kind;
        if (s_.ToGo < 13 && kind > 2) --kind;
        if (s_.ToGo < 8 && kind > 1) --kind;
    }
    CallPassKind(kind, false);
}

void GameEngine::CallFieldGoal() {
    s_.PlayType = FieldGoalPlay;
    s_.PassCalled = 0;
}

void GameEngine::CallPunt() {
    s_.PlayType = PuntPlay;
    s_.PassCalled = 0;
}

void GameEngine::NormalCall() {
    const TeamPlanRecord& plan = PlanOf(s_.Possession);
    const int cell = Plan::Cell(std::clamp(s_.Down, 1, 4), DistanceBand(s_.ToGo));
    const int near = YardsToGoal() > 19 ? 50 : plan[Plan::RedZoneRunWillingness];
    const int w = std::clamp(plan.run_percent(cell) + near / 2 - 25, 3, 100);
    s_.TrapPlay = RandInt(0, 99) < plan.finesse_run_percent(cell) ? 1 : 0;
    if (RandInt(0, 999) < 10 * w - 40)
        CallRun();
    else
        CallPass();
}

static int KickerValue(const GameEngine& game, int divisor) {
    const GameState& s = game.state();
    const PlayerRecord* kicker = game.SlotPlayer(s.DressedList[s.Possession][kKickerEntry]);
    return kicker ? kicker->development(FieldGoalDistance) / divisor : 0;
}

// Fourth down in overtime. Returns false when the offense goes for it with a normal call.
bool GameEngine::OvertimeFourthDown() {
    const int g = YardsToGoal();
    const int m = Margin();
    const int k = KickerValue(*this, 17);
    const int aggression = PlanOf(s_.Possession)[Plan::FourthDownWillingness];
    if (m < -3) {
        CallPassKind(1, true);
        return true;
    }
    if (s_.OvertimePhase >= 2 && g <= k + 17) {
        CallFieldGoal();
        return true;
    }
    if (g <= k + 22) {
        const bool go_for_it = s_.ToGo < 3 && RandInt(0, 59) < aggression / 5;
        if (go_for_it) return false;
        CallFieldGoal();
        return true;
    }
    CallPassKind(1, true);
    return true;
}

// Fourth down in regulation. Returns false when the offense goes for the first down.
bool GameEngine::RegulationFourthDown(bool running_out_clock) {
    const int g = YardsToGoal();
    if ((s_.ToGo > 3 && g > 46) || g > 65) {
        CallPunt();
        return true;
    }
    const int k = KickerValue(*this, 18);
    const int x = PlanOf(s_.Possession)[Plan::FourthDownWillingness];
    const int o = RandInt(0, 999);
    const bool kick =
        RandInt(0, 39) >= x / 5 || running_out_clock || (s_.Period == 4 && Margin() > 0) ||
        ((g <= k + 35 || s_.ToGo > 7) && ((o < 900 && s_.ToGo > 2) || (o < 600 && s_.ToGo < 3))) ||
        (g > k + 35 && s_.ToGo >= 3 && s_.ToGo <= 7 && o < 400);
    if (!kick) return false;
    if (g <= k + 24) {
        CallFieldGoal();
        return true;
    }
    if (g > x / 10 + 35) {
        CallPunt();
        return true;
    }
    return false;
}

// What the score and the clock ask of the offence before the call.
struct GameEngine::OffenseSituation {
    int m = 0;     // margin
    int g = 0;     // yards to the goal
    int secs = 0;  // seconds left in the period
    int period = 0;
    bool overtime = false;
    bool before_fourth = false;
    bool kneel = false, always_run = false, extra_run = false, period2_pass = false;
    // The pass mode, and the yards to the goal it plays as (less when time is short).
    PassMode mode = PassMode::None;
    int gg = 0;
};

void GameEngine::CallOffense() {
    s_.WantsTimeOut = {0, 0};
    s_.NoHuddle = 0;
    s_.ForcedPass = 0;
    s_.TrapPlay = 0;
    s_.PlayType = ScrimmagePlay;

    OffenseSituation sit;
    ReadClockSituation(sit);
    if (sit.kneel && !sit.overtime && sit.g <= 97) {
        CallRunKind(kKneelKind);
        return;
    }
    ChoosePassMode(sit);
    if (CallFourthDown(sit)) return;

    // Backed up against the own goal line, the offense keeps the ball on the ground.
    if (sit.g > 96 && RandInt(0, 9) < 9) {
        CallRunKind(RandInt(3, 5));
        return;
    }
    if (sit.g > 93 && sit.g <= 96 && RandInt(0, 1) == 0) {
        CallRunKind(RandInt(3, 5));
        return;
    }

    if (CallPassModePlay(sit)) return;
    if (sit.always_run || sit.extra_run) {
        CallRun();
        return;
    }
    NormalCall();
}

// Kneeling, running out the clock, time-out wishes and the no-huddle, from the margin and
// the clock.
void GameEngine::ReadClockSituation(OffenseSituation& sit) {
    const int o = s_.Possession, d = 1 - o;
    const int m = sit.m = Margin();
    const int g = sit.g = YardsToGoal();
    const int secs = sit.secs = ClockSecondsLeft();
    const int period = sit.period = s_.Period;
    const bool overtime = sit.overtime = period >= 5;
    const bool before_fourth = sit.before_fourth = s_.Down < 4;
    bool kneel = false, always_run = false, extra_run = false, period2_pass = false;

    if (!overtime && period == 4) {
        if (m > 0 && before_fourth && ((secs < 60 && s_.TimeOutsLeft[d] == 0) || secs < 11)) kneel = true;
        if (m > 0 && secs < 4) kneel = true;
        if (m >= 1 && m <= 23 && secs < 180) s_.WantsTimeOut[d] = 1;
        if (m >= -15 && m <= -1 && secs < 60) s_.WantsTimeOut[o] = 1;
        if (m == 0 && secs < 30 && (s_.Down < 3 || g <= 50)) s_.WantsTimeOut[o] = 1;
        if ((m >= -23 && m <= -7 && secs < 420) || (m >= -23 && m <= -1 && secs < 160) ||
            (m == 0 && secs < 120 && g <= 80))
            s_.NoHuddle = 1;
        if (before_fourth && g > 8 && ((m > 13 && secs < 360) || (m > 0 && secs < 120))) always_run = true;
        if (before_fourth && m > 13 && secs < 480) always_run = true;
    }
    if (!overtime) {
        const bool desperation = (m < -31 && period >= 3) || (m < -24 && period == 4);
        const bool big_lead = m > 20 && period >= 2 && before_fourth;
        const bool late_lead = period == 4 && m >= 8 && before_fourth;
        if (big_lead || late_lead || desperation) {
            const int r = RandInt(0, 999);
            extra_run = (big_lead && r < 95) || (late_lead && r < 70) || (desperation && r < 45);
        }
    }
    if (!overtime && period == 2) {
        if (g > 70 && secs < 60 && s_.TimeOutsLeft[d] == 0) kneel = true;
        if (g <= 70 && secs < 120 && s_.Down < 3) s_.NoHuddle = 1;
        if (g <= 70 && secs < 60 && (before_fourth || secs < 8)) {
            s_.WantsTimeOut[o] = 1;
            period2_pass = true;
        }
    }
    // An aggressive coach keeps playing while the lead is modest.
    const int aggressiveness = CoachValue(o, kCoachAggressiveness, 50);
    if (aggressiveness >= 31 && m >= 7 && m <= aggressiveness - 1) always_run = extra_run = false;

    sit.kneel = kneel;
    sit.always_run = always_run;
    sit.extra_run = extra_run;
    sit.period2_pass = period2_pass;
}

// The pass modes are settled before the fourth-down rules.
void GameEngine::ChoosePassMode(OffenseSituation& sit) {
    const int o = s_.Possession;
    const int m = sit.m, g = sit.g, secs = sit.secs, period = sit.period;
    const bool period2_pass = sit.period2_pass;
    PassMode mode = PassMode::None;
    int gg = g;
    if (!sit.overtime) {
        const bool no_time_outs = s_.TimeOutsLeft[o] == 0;
        const bool desperation = (m < -31 && period >= 3) || (m < -24 && period == 4);
        const bool catch_up = m < -20 || (period == 4 && m < -13) || (period == 4 && m < -7 && secs < 420);
        const bool two_minute = (period == 4 && secs <= 60 && m >= -3 && m <= 0) ||
                                (period == 2 && g <= 70 && ((secs < 120 && s_.Down < 3) || secs < 60));
        // The end-of-game shot is how a team far behind spends its last seconds; a team within
        // a score plays the two-minute drill and takes the kick that ties or wins.
        if (catch_up)
            mode =
                period == 4 && secs < (no_time_outs ? 30 : 15) ? PassMode::EndOfGameShot : PassMode::CatchUp;
        else if (two_minute || period2_pass)
            mode = PassMode::TwoMinute;
        else if ((period == 4 && m <= 0 && secs < 360) || desperation)
            mode = PassMode::LatePass;
        if ((mode == PassMode::TwoMinute || mode == PassMode::LatePass) && secs < 120) gg = g - 25;
    }
    sit.mode = mode;
    sit.gg = gg;
}

// Fourth down: the pass modes' plays late in a game, else the fourth-down rules. True when a
// play was called.
bool GameEngine::CallFourthDown(const OffenseSituation& sit) {
    const int m = sit.m, g = sit.g, secs = sit.secs, period = sit.period;
    const PassMode mode = sit.mode;
    auto pass_by_distance = [this](int to_go) {
        CallPassKind(to_go > 20 ? 4 : (to_go > 10 ? 3 : (to_go >= 3 ? 2 : 1)), true);
    };
    if (sit.overtime) {
        if (s_.Down == 4 && OvertimeFourthDown()) return true;
    } else if (s_.Down == 4) {
        const bool late = period == 4 && secs < (m < -13 ? 360 : 120);
        if ((mode == PassMode::CatchUp || mode == PassMode::EndOfGameShot) && late) {
            CallPassKind(s_.ToGo <= 3 ? 1 : (s_.ToGo > 20 ? 4 : (s_.ToGo > 10 ? 3 : 2)), true);
            return true;
        }
        if (mode == PassMode::LatePass || mode == PassMode::EndOfGameShot) {
            pass_by_distance(s_.ToGo);
            return true;
        }
        if (mode == PassMode::TwoMinute) {
            if (g <= 45) {
                CallFieldGoal();
                return true;
            }
            pass_by_distance(s_.ToGo);
            return true;
        }
        if (RegulationFourthDown(sit.always_run)) return true;
    }
    return false;
}

// The play of a pass mode; false when there is no pass mode or it leaves the call open.
bool GameEngine::CallPassModePlay(const OffenseSituation& sit) {
    const int o = s_.Possession;
    const int m = sit.m, g = sit.g, secs = sit.secs, period = sit.period, gg = sit.gg;
    const bool period2_pass = sit.period2_pass;
    const PassMode mode = sit.mode;
    const int no_time_outs = s_.TimeOutsLeft[o] == 0;
    switch (mode) {
        case PassMode::CatchUp:
        case PassMode::EndOfGameShot: {
            const int r = RandInt(0, 999);
            if (r < 300 && gg > 25) {
                CallPassKind(4, true);
                return true;
            }
            if (r >= 650 || gg <= 15) {
                if (r > 769 || gg < 9) {
                    if (mode == PassMode::CatchUp && r <= 829 && gg >= 21) {
                        CallPassKind(kScreenPass, true);
                        return true;
                    }
                    if (mode == PassMode::CatchUp && r > 909) {
                        CallRun();
                        return true;
                    }
                    CallPassKind(1, true);
                    return true;
                }
                CallPassKind(2, true);
                return true;
            }
            CallPassKind(3, true);
            return true;
        }
        case PassMode::TwoMinute:
            // With either half running out, take the points that are there.
            if (g <= 45 && secs < (no_time_outs ? 30 : 8)) {
                CallFieldGoal();
                return true;
            }
            if (gg < 10 && !period2_pass) {
                CallRun();
                return true;
            }
            [[fallthrough]];
        case PassMode::LatePass: {
            int r = RandInt(0, 999);
            if (secs < 120) r -= 200;
            if ((m < -31 && period >= 3) || (m < -24 && period == 4)) r += 400;
            if (r < 200 && gg > 25)
                CallPassKind(4, true);
            else if (r < 550 && gg > 15)
                CallPassKind(3, true);
            else if (r < 750 && gg > 5)
                CallPassKind(2, true);
            else if (r < 830 && gg > 20)
                CallPassKind(kScreenPass, true);
            else if (r > 909)
                CallRun();
            else
                CallPassKind(1, true);
            return true;
        }
        case PassMode::None:
            break;
    }
    return false;
}

// The running styles (Wishbone to Power-I) take packages too: short yardage, goal line (all but
// the Wishbone) and the plain spread, never the two widest sets; the personnel and the running
// game read those packages for them.
void GameEngine::ChooseOffensiveFormation() {
    s_.FormationFlags.fill(0);
    if (s_.PlayType != ScrimmagePlay) return;
    s_.FormationMirror = RandInt(0, 1);
    const int style = s_.OffenseStyle;
    const bool pass = s_.PassCalled == 1;
    const bool forced = s_.ForcedPass == 1;
    const bool late_down = s_.Down >= 3;
    const bool trailing = Margin() < 0;
    const int to_go = s_.ToGo;
    auto& f = s_.FormationFlags;
    auto roll = [this](int percent) { return RandInt(0, 99) < percent / 2; };

    {  // Package 1, short yardage.
        int pct = (late_down && to_go <= 4) ? 25 : 10;
        if (to_go < 3) pct = !late_down ? 30 : (pass ? 37 : 45);
        if (to_go > 10 || forced) pct = 0;
        if (roll(pct)) f[1] = 1;
    }
    if (style != 7 && !f[1]) {  // Package 2, goal line.
        int pct = (late_down && to_go <= 3) ? 40 : 5;
        if (to_go > 6 || forced) pct = 0;
        if (pass) pct = 5;
        if (to_go < 2 && late_down) pct = 70;
        if (YardsToGoal() <= 3 && s_.Down > 1) pct = 90;
        if (roll(pct)) f[2] = f[1] = 1;
    }
    auto spread_pct = [&](int forced_pct, int ahead_pct, int behind_short, int behind_long,
                          int behind_very_long, int run_less) {
        int pct;
        if (forced) {
            pct = forced_pct;
        } else if (!trailing) {
            pct = (s_.Down == 1 || to_go < 3) ? 0 : ahead_pct;
        } else {
            pct = (to_go < 7 || s_.Down < 3) ? behind_short : behind_long;
            if (to_go > 10) pct = behind_very_long;
        }
        if (!pass) pct -= run_less;
        return pct;
    };
    const bool none = !f[1] && !f[2] && !f[4] && !f[5] && !f[6];
    if ((style <= 3 || style >= 7) && none) {
        if (roll(spread_pct(100, 60, 60, 80, 95, 55))) f[4] = 1;
    }
    if (style <= 5 && !f[1] && !f[2] && !f[4]) {
        if (roll(spread_pct(150, 80, 80, 105, 125, 95))) f[5] = f[4] = 1;
    }
    if (style >= 4 && style <= 6 && !f[1] && !f[2] && !f[4] && !f[5]) {
        if (roll(spread_pct(160, 60, 60, 105, 130, 100))) f[6] = f[5] = f[4] = 1;
    }
    for (int k = 0; k < kFormationPackages; ++k)
        if (f[static_cast<std::size_t>(k)]) ++s_.FormationCount[s_.Possession][static_cast<std::size_t>(k)];
}

}  // namespace elm
