// Kickoffs, onside kicks, punts, field goals and the kicked try after a touchdown.
//
// Unit 0 on the field is the kicking side (the side in possession when the kick starts), unit
// 1 the receiving side. Spots run 0..100 from side 1's goal line; a side moves the ball
// toward 0 (side 0) or toward 100 (side 1).

#include <algorithm>
#include <array>

#include "engine/rated_attribute.h"
#include "sim/game_engine.h"
#include "sim/penalty_table.h"
#include "sim/text_append.h"

namespace elm {

namespace {

// The spot `yards` further in the direction `side` attacks.
int Advance(int spot, int side, int yards) { return side == 0 ? spot - yards : spot + yards; }

// Yards `side` still has to go from `spot` to score.
int ToGoalOf(int side, int spot) { return side == 0 ? spot : 100 - spot; }

// The log's score line before a kick-off, the kicking side first.
void AppendScoreLine(std::string& out, const GameSetup& setup, const GameState& state, int k, int r) {
    out += "\r\nScore: ";
    out += setup.names[static_cast<std::size_t>(k)];
    out += ' ';
    AppendInt(out, state.Score[k]);
    out += ", ";
    out += setup.names[static_cast<std::size_t>(r)];
    out += ' ';
    AppendInt(out, state.Score[r]);
    out += ".\r\n";
}

// A redraw loop that keeps drawing until the returner gets out far enough; the cap only
// guards against a pathological generator.
constexpr int kMaxRedraws = 1000;

// What differs between a kickoff return and a punt return.
struct ReturnRules {
    int lost_range;  // fumble lost when RandInt(0, lost_range) < lost_below
    int lost_below;
    int advance_centre, advance_width;
    int v_range;          // v = RandInt(0, v_range)
    int touchdown_below;  // v below this: a touchdown
    int no_advance_above, no_advance_below;
    const char* touchdown_text;
};
constexpr ReturnRules kKickoffReturn{1000, 457, 8, 4, 1000, 31, 50, 790, " kickoff return.\r\n"};
constexpr ReturnRules kPuntReturn{999, 457, 10, 5, 999, 51, 50, 700, " punt return.\r\n"};
}  // namespace

// The return after a kick that was caught: what the two kinds of return share.
struct GameEngine::KickReturnPlay {
    bool punt = false;
    int kicking = 0, receiving = 1;
    int returner_pos = 10;
    int catch_spot = 0;
    int yards = 0;
    bool touchdown = false;
    foul::Code foul = foul::kNone;
    bool fumble = false;
    // Filled by the fumble.
    bool lost = false;
    int recoverer = -1, recover_side = 0, fumble_yards = 0, fumble_tackler = -1;
    bool fumble_touchdown = false;
    int tackler = -1;
};

int GameEngine::KickRate(int side) const {
    return 30 + PlanOf(side)[TeamPlanRecord::KickingGameRate] * 4 / 10;
}

// A kick's sentence has no play header in front: the screen gets all of it.
void GameEngine::KickLine() {
    LogText(log_line_);
    ScreenText(log_line_);
    log_line_.clear();
}

void GameEngine::KickScoringLine(int side, int slot, int yards, std::string_view what) {
    if (!setup_.box_score_on) return;
    scratch_.clear();
    FormatGameClock(scratch_);
    scratch_ += setup_.abbreviations[static_cast<std::size_t>(side)];
    scratch_ += " - ";
    if (slot >= 0 && slot < kGameSlots) {
        scratch_ += first_names_[static_cast<std::size_t>(slot)].data();
        scratch_ += ' ';
        scratch_ += last_names_[static_cast<std::size_t>(slot)].data();
        scratch_ += ' ';
    }
    if (yards >= 0) AppendInt(scratch_, yards);
    scratch_ += what;
    sink_.ScoringLine(scratch_);
}

// The last two minutes of either half, and overtime: a loose ball kept by the return team is
// not advanced then.
bool GameEngine::LateInHalf() const {
    return s_.Period >= 5 || ((s_.Period == 2 || s_.Period == 4) && ClockSecondsLeft() <= 120);
}

// --- kickoffs --------------------------------------------------------------------------------

bool GameEngine::TryOnside() {
    if (s_.BallSpot <= 20 || s_.BallSpot >= 80) return false;  // never on a free kick
    const int k = s_.Possession;
    const int margin = s_.Score[k] - s_.Score[1 - k];
    const int minutes = s_.ClockMinutes, seconds = s_.ClockSeconds;
    const bool fourth = s_.Period == 4;
    const int draw_a = RandInt(0, 2);
    const int draw_b = RandInt(0, 4);
    const int time_outs = s_.TimeOutsLeft[k];
    const bool a = draw_a < 2 && margin >= -22 && margin <= -15 && minutes < 6;
    const bool b = draw_b < 4 && margin >= -14 && margin <= -8 && minutes < 3;
    const bool c =
        margin >= -7 && margin <= -1 && minutes < 3 &&
        (time_outs == 0 || (time_outs < 2 && minutes < 2) || minutes == 0 || (minutes == 1 && seconds < 30));
    if (fourth && (a || b || c)) return true;
    return fourth && margin < -14 && minutes < 12 && RandInt(0, 99) < 13;
}

namespace {

// The return team's fouls on a kickoff return, by the return's draw: holding on the values
// above 200 up to 54/50 of its kick rate, an illegal block on the next 12/50, then one value
// each for these; the kicking team's face mask on the values above 300 up to 3/50 of its rate.
constexpr foul::Code kKickReturnSingleFouls[] = {
    foul::kIllegalUseOfTheHandsOnTheKickReturn, foul::kClippingOnTheKickReturn,
    foul::kTrippingOnTheKickReturn, foul::kIllegalBlockBelowTheWaistOnTheKickReturn};

foul::Code KickoffReturnFoul(int draw, int kick_rate, int return_rate) {
    const int hold_end = 54 * return_rate / 50 + 200;
    const int block_end = hold_end + 12 * return_rate / 50;
    if (draw > 200 && draw < hold_end) return foul::kHoldingOnTheKickReturn;
    if (draw >= hold_end && draw < block_end) return foul::kIllegalBlockOnTheKickReturn;
    const int single = draw - block_end;
    if (single >= 0 && single < static_cast<int>(std::size(kKickReturnSingleFouls)))
        return kKickReturnSingleFouls[single];
    if (draw > 300 && draw < 3 * kick_rate / 50 + 300) return foul::kFaceMaskOnTheKickReturn;
    return foul::kNone;
}

}  // namespace

void GameEngine::RunKickoff() {
    const int k = s_.Possession, r = 1 - k;
    if (!LineUpForKickoff()) return;

    const int draw = RandInt(0, 999);
    if (s_.Period == 1 && s_.ClockMinutes == 15) {
        log_line_ = "\r\n";
    } else {
        log_line_.clear();
        AppendScoreLine(log_line_, setup_, s_, k, r);
    }
    LogText(log_line_);
    log_line_.clear();
    if (KickOffBall(k, draw)) return;
    ReturnKickoff(k);
}

// Puts both units on the field for the kick, again after each offside; false when the half or
// the game is over, or when the play was an onside kick.
bool GameEngine::LineUpForKickoff() {
    const int k = s_.Possession;
    for (;;) {
        if ((ClockSecondsLeft() == 0 && (s_.Period == 2 || s_.Period == 4)) ||
            (s_.Period >= 5 && s_.Score[0] != s_.Score[1]))
            return false;
        s_.PlayType = KickoffPlay;
        SelectKickoffUnit();
        SelectKickReturnUnit();
        MarkParticipants();
        log_line_.clear();
        play_text_.clear();
        s_.UntimedDown = 0;
        s_.WantsTimeOut = {0, 0};
        s_.TimeOutCalled = 0;
        s_.PossessionChange = 2;
        s_.KickoffPending = 0;
        s_.FirstKickDone = 1;
        if (TryOnside()) {
            RunOnsideKick();
            return false;
        }
        if (RandInt(0, 999) < KickRate(k) * 7 / 50) {
            ApplyPenalty(k, foul::kOffsidesOnTheKickoff);  // kick again, five yards back
            continue;
        }
        return true;
    }
}

// The kick, by a draw against the kicker's hang time: a high kick lands near the goal line, a
// long one goes by his distance. True when it went for a touchback (the play is over).
bool GameEngine::KickOffBall(int k, int draw) {
    const int r = 1 - k;
    const int kick_spot = s_.BallSpot;
    const int to_goal = ToGoalOf(k, kick_spot);
    AppendPlayerRef(log_line_, UnitSlot(0, 0));
    log_line_ += " kicked off ";
    const int hang_time = GetSlotPlayerRating(0, 0, AttributeField(KickoffHangTime));
    int yards;
    bool touchback;
    if (draw < hang_time + 45) {
        yards = engine_.RandYardsA(70, 4, 1, 1);
        touchback = yards > to_goal;
        yards = std::min(yards, to_goal + 9);
    } else {
        yards =
            engine_.RandYardsA(GetSlotPlayerRating(0, 0, AttributeField(KickoffDistance)) / 36 + 58, 7, 2, 2);
        touchback = yards > to_goal + 9;
        yards = std::min(yards, to_goal + 9);
    }
    AppendInt(log_line_, yards);
    log_line_ += " yards from the ";
    FormatYardLine(log_line_, kick_spot);
    s_.BallSpot = Advance(kick_spot, k, yards);

    if (touchback) {
        log_line_ += ". Touchback.\r\n";
        KickLine();
        s_.Possession = r;
        s_.BallSpot = k == 1 ? 80 : 20;
        s_.Down = 1;
        s_.ToGo = 10;
        return true;  // a touchback takes no time
    }
    log_line_ += ".\r\n";
    KickLine();
    return false;
}

void GameEngine::ReturnKickoff(int k) {
    const int r = 1 - k;
    KickReturnPlay ret;
    ret.kicking = k;
    ret.receiving = r;
    ret.returner_pos = RandInt(0, 99) < 70 ? 10 : 9;
    ret.catch_spot = s_.BallSpot;
    const int returner_value =
        GetSlotPlayerRating(1, ret.returner_pos, AttributeField(KickReturning)) * 2 / 3;
    const int ball_security = returner_value * 2 / 3;
    const int advantage = ComputeUnitAdvantage();
    const int centre = std::clamp(returner_value / 20 + 18 - advantage / 20, 12, 40);
    const int width = std::max(4, returner_value / 100 + 6 - advantage / 100);
    const int own = ToGoalOf(k, ret.catch_spot);  // the catch, as the returners' own yard line
    // Caught in the end zone, he is redrawn until he gets out to his 11.
    int yards = engine_.RandPlayResult(centre, width);
    for (int n = 0; own <= 0 && own + yards < 11; ++n) {
        if (n == kMaxRedraws) {
            yards = 11 - own;
            break;
        }
        yards = engine_.RandPlayResult(centre, width);
    }
    const int draw = RandInt(0, 999);
    const int distance = 100 - own;
    ret.touchdown = draw < returner_value / 12 + 1 || yards >= distance;
    if (ret.touchdown) yards = distance;
    if (own + yards < 1) yards = 1 - own;
    ret.yards = yards;
    ret.fumble = !ret.touchdown && draw > 100 && draw < (200 - ball_security) / 5 + 110;
    if (!ret.touchdown) ret.foul = KickoffReturnFoul(draw, KickRate(k), KickRate(r));
    FinishKickReturn(ret);
}

void GameEngine::RunOnsideKick() {
    const int k = s_.Possession, r = 1 - k;
    int a = 0, d = 0, chance = 0;
    for (;;) {
        a = RandInt(0, 999);
        d = engine_.RandPlayResult(12, 2);
        chance = ComputeUnitAdvantage() / 38 + 30;
        const int rate = KickRate(k);
        if (a > 500 && a < 40 * rate / 50 + 500) {
            ApplyPenalty(k, foul::kIllegalTouchOnTheKickoff);  // kick again
            continue;
        }
        break;
    }
    const bool out_of_bounds = a < 3 * KickRate(k);
    const bool recovered = !out_of_bounds && RandInt(0, 99) < chance && d > 9;

    log_line_.clear();
    AppendScoreLine(log_line_, setup_, s_, k, r);
    LogText(log_line_);
    log_line_.clear();

    const int kick_spot = s_.BallSpot;
    AppendPlayerRef(log_line_, UnitSlot(0, 0));
    log_line_ += " kicked off (onside) ";
    AppendInt(log_line_, d);
    log_line_ += " yards from the ";
    FormatYardLine(log_line_, kick_spot);
    s_.BallSpot = std::clamp(Advance(kick_spot, k, d), 1, 99);
    if (out_of_bounds) {
        log_line_ += " and out of bounds. The ball changed possession.";
    } else {
        log_line_ += ". ";
        const int who = recovered ? UnitSlot(0, RandInt(1, 10)) : UnitSlot(1, RandInt(0, 10));
        AppendPlayerRef(log_line_, who);
        log_line_ += " recovered the kick.";
        if (recovered && who >= 0 && who < kGameSlots)
            ++s_.players[static_cast<std::size_t>(who)][GamePlayer::PlayCredit];
    }
    log_line_ += "\r\n";
    KickLine();
    s_.Possession = recovered ? k : r;
    // The kicking side keeps the ball: its own drive starts with the next snap.
    if (recovered) s_.DriveResult = DriveStartsNextAfterChange;
    s_.Down = 1;
    s_.ToGo = 10;
    ApplyGoalToGo();
    s_.Runoff = 0;
    RunClock(RandInt(4, 8));
}

// --- the return, shared by kickoffs and punts -------------------------------------------------

namespace {

// The return team's fouls wipe out the return; the kicking team's are enforced after it.
bool ReturnTeamFoul(foul::Code code) {
    return code != foul::kNone && code != foul::kFaceMaskOnTheKickReturn &&
           code != foul::kIntentionalFaceMaskOnThePuntReturn && code != foul::kMinorKickCatchInterference;
}

}  // namespace

void GameEngine::FinishKickReturn(KickReturnPlay& k) {
    const ReturnRules& rules = k.punt ? kPuntReturn : kKickoffReturn;
    const int returner = UnitSlot(1, k.returner_pos);
    // Taken before a fumble, which clears the foul.
    const bool return_wiped_out = ReturnTeamFoul(k.foul);
    NarrateKickReturn(k, returner, return_wiped_out);
    s_.Possession = k.receiving;
    if (k.fumble) KickReturnFumble(k);
    EnforceKickReturnFoul(k);
    KickReturnStatistics(k, returner, return_wiped_out);
    KickReturnClock(k);

    if (k.touchdown) {
        KickScoringLine(k.receiving, returner, k.yards, rules.touchdown_text);
        ScorePoints(k.receiving, 6);
        RunConversionTry();
    } else if (k.fumble_touchdown) {
        KickScoringLine(k.recover_side, k.recoverer, k.fumble_yards, " fumble return.\r\n");
        ScorePoints(k.recover_side, 6);
        RunConversionTry();
    }
}

// The return's sentence and, where the return stands and ends in a tackle, the tackle.
void GameEngine::NarrateKickReturn(KickReturnPlay& k, int returner, bool return_wiped_out) {
    const int end_spot = Advance(k.catch_spot, k.receiving, k.yards);
    AppendPlayerRef(log_line_, returner);
    log_line_ += " returned the ball ";
    AppendYards(log_line_, k.yards);
    log_line_ += ' ';
    if (k.touchdown) {
        log_line_ += "for a touchdown!";
        if (!k.punt) s_.DriveResult = DriveStartsNext;
    } else {
        log_line_ += "to the ";
        FormatYardLine(log_line_, end_spot);
        log_line_ += '.';
    }
    ScreenText(log_line_);
    ScreenText("\r\n");
    if (!return_wiped_out) {
        s_.BallSpot = end_spot;
        if (!k.touchdown) {
            int pos = s_.CoverageTackler;
            if (!k.punt && pos == 0 && k.yards < 40) pos = 1;
            k.tackler = UnitSlot(0, pos);
            log_line_ += " Tackled by ";
            AppendPlayerRef(log_line_, k.tackler);
            log_line_ += '.';
            ScreenText("Tackled by ");
            scratch_.clear();
            AppendPlayerRef(scratch_, k.tackler);
            scratch_ += ".\r\n";
            ScreenText(scratch_);
        }
    }
    log_line_ += "\r\n";
    LogText(log_line_);
    log_line_.clear();
}

// The kicking side's fouls are enforced after the return; the return team's bring the ball
// back to where they fouled.
void GameEngine::EnforceKickReturnFoul(const KickReturnPlay& k) {
    if (k.foul == foul::kNone) return;
    s_.Possession = k.kicking;
    if (ReturnTeamFoul(k.foul)) {
        const int into = RandInt(0, std::max(0, k.yards));
        s_.BallSpot = std::clamp(Advance(k.catch_spot, k.receiving, into), 1, 99);
        ApplyPenalty(k.receiving, k.foul);
    } else {
        ApplyPenalty(k.kicking, k.foul);
    }
    s_.Possession = k.receiving;
}

void GameEngine::KickReturnStatistics(const KickReturnPlay& k, int returner, bool return_wiped_out) {
    auto stat = [this](int slot) -> GamePlayer* {
        return slot >= 0 && slot < kGameSlots ? &s_.players[static_cast<std::size_t>(slot)] : nullptr;
    };
    if (!return_wiped_out) {
        if (GamePlayer* p = stat(returner)) {
            ++(*p)[k.punt ? GamePlayer::PuntReturns : GamePlayer::KickReturns];
            (*p)[k.punt ? GamePlayer::PuntReturnYards : GamePlayer::KickReturnYards] += k.yards;
            if (k.touchdown) {
                ++(*p)[k.punt ? GamePlayer::PuntReturnTouchdowns : GamePlayer::KickReturnTouchdowns];
                (*p)[GamePlayer::Points] += 6;
                ++(*p)[GamePlayer::PlayCredit];
                ++s_.TeamGameTotals[k.receiving][TotalTouchdowns];
            }
        }
        if (!k.touchdown) {
            if (GamePlayer* t = stat(k.tackler)) {
                ++(*t)[GamePlayer::Tackles];
                if (k.fumble) ++(*t)[GamePlayer::ForcedFumbles];
            }
        }
    }
    if (!k.fumble) return;
    if (GamePlayer* p = stat(returner)) ++(*p)[GamePlayer::Fumbles];
    if (GamePlayer* rec = stat(k.recoverer)) {
        ++(*rec)[GamePlayer::FumblesRecovered];
        ++(*rec)[GamePlayer::PlayCredit];
        if (k.fumble_touchdown) {
            ++(*rec)[GamePlayer::FumbleReturnTouchdowns];
            (*rec)[GamePlayer::Points] += 6;
            ++s_.TeamGameTotals[k.recover_side][TotalTouchdowns];
        } else if (k.fumble_yards > 0) {
            if (GamePlayer* t = stat(k.fumble_tackler)) ++(*t)[GamePlayer::Tackles];
        }
    }
    ++s_.TeamGameTotals[k.receiving][TotalFumbles];
    if (k.lost) ++s_.TeamGameTotals[k.receiving][TotalFumblesLost];
}

// First and 10 for the side with the ball; a quiet kickoff return in a running clock takes
// its time off it.
void GameEngine::KickReturnClock(const KickReturnPlay& k) {
    s_.Possession = k.fumble ? k.recover_side : k.receiving;
    s_.Down = 1;
    s_.ToGo = 10;
    ApplyGoalToGo();
    if (k.punt) {
        s_.Runoff = 0;
        RunClock(RandInt(7, 11));
        return;
    }
    const bool quiet = !k.touchdown && !k.fumble_touchdown && !k.lost;
    const bool running = s_.Period == 1 || s_.Period == 3 || (s_.Period == 2 && ClockSecondsLeft() > 60) ||
                         (s_.Period == 4 && s_.ClockMinutes >= 5);
    if (quiet && running) {
        s_.Runoff = 0;
        RunClock(RandInt(19, 37));
    } else {
        RunClock(RandInt(6, 10));
    }
}

void GameEngine::KickReturnFumble(KickReturnPlay& k) {
    const ReturnRules& rules = k.punt ? kPuntReturn : kKickoffReturn;
    k.foul = foul::kNone;
    k.lost = RandInt(0, rules.lost_range) < rules.lost_below;
    if (k.lost && !k.punt) s_.DriveResult = DriveStartsNextAfterChange;
    int y = std::max(0, engine_.RandPlayResult(rules.advance_centre, rules.advance_width));
    const int v = RandInt(0, rules.v_range);
    if (k.lost || !LateInHalf()) {
        if (v < rules.touchdown_below)
            y = 200;
        else if (v > rules.no_advance_above && v < rules.no_advance_below)
            y = 0;
    } else {
        y = 0;
    }
    k.recover_side = k.lost ? k.kicking : k.receiving;
    k.recoverer = k.lost ? UnitSlot(0, RandInt(1, 10)) : UnitSlot(1, RandInt(0, 10));
    const int distance = ToGoalOf(k.recover_side, s_.BallSpot);
    if (y >= distance) {
        y = distance;
        k.fumble_touchdown = true;
        if (!k.punt) s_.DriveResult = DriveStartsNext;
    }
    k.fumble_yards = y;
    s_.BallSpot = Advance(s_.BallSpot, k.recover_side, y);
    s_.Possession = k.recover_side;

    log_line_ = "Ball was fumbled and recovered by ";
    AppendPlayerRef(log_line_, k.recoverer);
    log_line_ += " for ";
    AppendYards(log_line_, y);
    if (k.fumble_touchdown) {
        log_line_ += " and a touchdown!\r\n";
        KickLine();
        return;
    }
    log_line_ += " to the ";
    FormatYardLine(log_line_, s_.BallSpot);
    if (y > 0) {
        const int other = k.lost ? 1 : 0;  // the unit that did not recover
        k.fumble_tackler = UnitSlot(other, RandInt(0, 10));
        log_line_ += ". ";
        const std::size_t tackle_at = log_line_.size();
        log_line_ += " Tackled by ";
        AppendPlayerRef(log_line_, k.fumble_tackler);
        log_line_ += ".\r\n";
        LogText(log_line_);
        // A kickoff return's screen line is the log's sentence as it stands; a punt return's
        // has single spacing.
        if (k.punt) log_line_.erase(tackle_at, 1);
        ScreenText(log_line_);
        log_line_.clear();
        return;
    }
    log_line_ += ".\r\n";
    KickLine();
}

// --- punts -------------------------------------------------------------------------------------

void GameEngine::BlockedPunt(int punting) {
    const int receiving = 1 - punting;
    const int x = engine_.RandYardsA(12, 4, 3, 3);
    int rest = Advance(s_.BallSpot, receiving, x);
    const bool end_zone = ToGoalOf(receiving, rest) <= 0;
    if (end_zone)
        rest = Advance(receiving == 0 ? 0 : 100, receiving, std::min(9, -ToGoalOf(receiving, rest)));
    const int blocker = UnitSlot(1, RandInt(0, 9));
    log_line_ += "and it was blocked by ";
    AppendPlayerRef(log_line_, blocker);
    log_line_ += ".\r\n";
    LogLineOut();

    if (RandInt(0, 3) == 0) {
        const int who = UnitSlot(0, RandInt(0, 1));
        AppendPlayerRef(log_line_, who);
        log_line_ += " recovered the ball ";
        if (end_zone) {
            log_line_ += "in the end zone for a safety.\r\n";
            KickLine();
            s_.Runoff = 0;
            RunClock(RandInt(5, 9));
            KickScoringLine(receiving, -1, -1, "Safety, blocked punt covered in end zone.\r\n");
            ScorePoints(receiving, 2);
            s_.DriveResult = DriveSafety;
            SetupFreeKick();
            return;
        }
        log_line_ += "at the ";
        FormatYardLine(log_line_, rest);
        log_line_ += ".\r\n";
        KickLine();
        s_.BallSpot = rest;
        s_.Down = 1;
        s_.ToGo = 10;
        s_.Possession = receiving;
        ApplyGoalToGo();
        s_.Runoff = 0;
        RunClock(RandInt(5, 10));
        return;
    }

    const int who = UnitSlot(1, RandInt(0, 9));
    AppendPlayerRef(log_line_, who);
    log_line_ += " recovered the ball ";
    bool touchdown = end_zone;
    int r = 0;
    s_.BallSpot = rest;
    if (end_zone) {
        log_line_ += "in the end zone for a touchdown.\r\n";
        // A touchdown in the opponents' end zone: the ball is dead there.
        s_.BallSpot = receiving == 0 ? 0 : 100;
    } else {
        log_line_ += "at the ";
        FormatYardLine(log_line_, rest);
        r = std::max(0, engine_.RandPlayResult(0, 20));
        const int distance = ToGoalOf(receiving, rest);
        if (r >= distance) {
            r = distance;
            touchdown = true;
        }
        if (r == 0) {
            log_line_ += ".\r\n";
        } else {
            log_line_ += " and returned the ball ";
            AppendYards(log_line_, r);
            log_line_ += touchdown ? " for a touchdown!\r\n" : ".\r\n";
            s_.BallSpot = Advance(rest, receiving, r);
        }
    }
    KickLine();
    s_.Runoff = 0;
    RunClock(RandInt(7, 10));
    s_.Possession = receiving;
    if (touchdown) {
        if (end_zone)
            KickScoringLine(receiving, who, -1, "recovered blocked punt in end zone.\r\n");
        else
            KickScoringLine(receiving, who, r, " blocked punt return.\r\n");
        ScorePoints(receiving, 6);
        ++s_.TeamGameTotals[receiving][TotalTouchdowns];
        if (who >= 0 && who < kGameSlots) {
            ++s_.players[static_cast<std::size_t>(who)][GamePlayer::FumbleReturnTouchdowns];
            s_.players[static_cast<std::size_t>(who)][GamePlayer::Points] += 6;
        }
        RunConversionTry();
        return;
    }
    s_.Down = 1;
    s_.ToGo = 10;
    ApplyGoalToGo();
}

namespace {

// A punt's fouls before the kick, by a draw 0..999.
constexpr SnapFoulBand kPuntSnapFouls[] = {{6, false, foul::kIneligibleManDownfieldOnThePunt},
                                           {2, true, foul::kRunningIntoTheKicker},
                                           {4, true, foul::kRoughingTheKicker},
                                           {8, true, foul::kOffsides}};

// Where an unreturned punt comes down, by a draw 0..999. Below the first band a punt of at
// most kLongestFairCatch yards is fair-caught, unless it rests inside either 6-yard line:
// then it is downed.
struct LandingBand {
    int from, to;
    const char* text;
};
constexpr LandingBand kPuntDowned{275, 370, "The ball was downed at the "};
constexpr LandingBand kPuntOutOfBounds{371, 456, "The ball was marked out of bounds at the "};
constexpr int kLongestFairCatch = 48;
constexpr int kDownedInsteadOfFairCatch = 280;

// The return team's fouls, by the return's draw 0..999: bands one after another from just
// above 200, each `per_50` fiftieths of the return team's kick rate plus `extra` wide.
struct ReturnFoulBand {
    int per_50, extra;
    foul::Code kind;
};
constexpr int kReturnFoulsAbove = 200;
constexpr ReturnFoulBand kPuntReturnFouls[] = {
    {68, 0, foul::kHoldingOnThePuntReturn},         {5, 0, foul::kIllegalUseOfHandsOnThePuntReturn},
    {32, 0, foul::kIllegalBlockOnThePuntReturn},    {3, 0, foul::kIllegalBlockBelowTheWaistOnThePuntReturn},
    {0, 1, foul::kIllegalChopBlockOnThePuntReturn}, {0, 1, foul::kClippingOnThePuntReturn}};

// The foul (if any) of a punt return that is no touchdown, by its draw: the return team's,
// else the kicking team's two pairs of values at 53/50 of its kick rate above 400.
foul::Code PuntReturnFoul(int draw, int kick_rate, int return_rate) {
    int hi = kReturnFoulsAbove;
    for (const ReturnFoulBand& band : kPuntReturnFouls) {
        const int lo = hi == kReturnFoulsAbove ? kReturnFoulsAbove + 1 : hi;
        hi += band.per_50 * return_rate / 50 + band.extra;
        if (draw >= lo && draw < hi) return band.kind;
    }
    const int kick_catch_fouls = 53 * kick_rate / 50 + 400;
    if (draw == kick_catch_fouls || draw == kick_catch_fouls + 1) return foul::kMinorKickCatchInterference;
    if (draw == kick_catch_fouls + 2 || draw == kick_catch_fouls + 3)
        return foul::kIntentionalFaceMaskOnThePuntReturn;
    return foul::kNone;
}

}  // namespace

bool GameEngine::PuntFoulBeforeKick(int punting, int kick_rate, int return_rate) {
    const int draw = RandInt(0, 999);
    const SnapFoulRoll roll = ApplySnapFoul(kPuntSnapFouls, draw, punting, kick_rate, return_rate);
    if (roll.applied) return true;
    // The next return_rate / 50 values: one in six is the kicker's act.
    if (draw >= roll.end && draw < roll.end + return_rate / 50 && RandInt(0, 5) == 1) {
        ApplyPenalty(punting, foul::kKickerSimulatingRoughing);
        return true;
    }
    return false;
}

// The first band that holds the draw: its foul is applied to the side that made it.
GameEngine::SnapFoulRoll GameEngine::ApplySnapFoul(std::span<const SnapFoulBand> bands, int draw, int kicking,
                                                   int kick_rate, int return_rate) {
    int from = 0;
    for (const SnapFoulBand& band : bands) {
        const int width = band.per_50 * (band.by_receivers ? return_rate : kick_rate) / 50;
        if (draw >= from && draw < from + width) {
            ApplyPenalty(band.by_receivers ? 1 - kicking : kicking, band.kind);
            return {true, from + width};
        }
        from += width;
    }
    return {false, from};
}

// The punter's reach (the centre of his distance, less 31 yards), cut near the goal line where
// he aims short of the end zone; the better at the coffin corner, the less he gives up.
int GameEngine::PuntReach(int punting) const {
    int reach = GetSlotPlayerRating(0, 0, AttributeField(PuntingDistance)) / 30;
    const int coffin_corner =
        std::min(10, GetSlotPlayerRating(0, 0, AttributeField(CoffinCornerPunting)) / 30);
    const int spot = s_.BallSpot;
    if (punting == 0 && spot - reach - 46 < 0) reach -= (reach - spot + 46) / (11 - coffin_corner);
    if (punting == 1 && spot + reach + 36 > 90) reach -= (spot + reach + 36 - 90) / (11 - coffin_corner);
    return reach;
}

bool GameEngine::KickPunt(int punting, int reach, int& yards) {
    const int receiving = 1 - punting;
    const int scrimmage = s_.BallSpot;
    const int distance = ToGoalOf(punting, scrimmage);
    yards = engine_.RandYardsA(reach + 31, 8, 2, 2);
    const bool touchback = yards >= distance;
    if (touchback) yards = distance;
    AppendInt(log_line_, yards);
    log_line_ += " yards from the ";
    FormatYardLine(log_line_, scrimmage);
    s_.BallSpot = Advance(scrimmage, punting, yards);
    if (GamePlayer* p = SlotValid(UnitSlot(0, 0)) ? &UnitPlayer(0, 0) : nullptr) {
        ++(*p)[GamePlayer::Punts];
        (*p)[GamePlayer::PuntYards] += yards;
        (*p)[GamePlayer::LongestPunt] = std::max((*p)[GamePlayer::LongestPunt], yards);
        const bool inside =
            punting == 0 ? s_.BallSpot >= 1 && s_.BallSpot <= 19 : s_.BallSpot >= 81 && s_.BallSpot <= 99;
        if (inside) ++(*p)[GamePlayer::PuntsInside20];
    }
    if (!touchback) {
        log_line_ += ".\r\n";
        LogLineOut();
        return false;
    }
    log_line_ += ". Touchback.\r\n";
    s_.Possession = receiving;
    s_.BallSpot = receiving == 0 ? 80 : 20;
    s_.Down = 1;
    s_.ToGo = 10;
    LogLineOut();
    s_.Runoff = 0;
    RunClock(RandInt(5, 7));
    return true;
}

bool GameEngine::PuntNotReturned(int receiving, int yards) {
    int draw = RandInt(0, 999);
    bool returned = true;
    if (draw < kPuntDowned.from) {
        if (s_.BallSpot > 94 || s_.BallSpot < 6) {
            draw = kDownedInsteadOfFairCatch;
        } else if (yards <= kLongestFairCatch) {
            AppendPlayerRef(log_line_, UnitSlot(1, 10));
            log_line_ += " called for a fair catch at the ";
            returned = false;
        }
    }
    for (const LandingBand& band : {kPuntDowned, kPuntOutOfBounds}) {
        if (draw >= band.from && draw <= band.to) {
            log_line_ = band.text;
            returned = false;
        }
    }
    if (returned) return false;
    FormatYardLine(log_line_, s_.BallSpot);
    log_line_ += ".\r\n";
    KickLine();
    s_.Possession = receiving;
    s_.Down = 1;
    s_.ToGo = 10;
    ApplyGoalToGo();
    s_.Runoff = 0;
    RunClock(RandInt(7, 11));
    return true;
}

void GameEngine::ReturnPunt(int punting, int returner_value, int ball_security, int advantage, int kick_rate,
                            int return_rate) {
    KickReturnPlay ret;
    ret.punt = true;
    ret.kicking = punting;
    ret.receiving = 1 - punting;
    ret.returner_pos = 10;
    ret.catch_spot = s_.BallSpot;
    const int centre = std::clamp(returner_value / 40 + 4 - advantage / 20, 2, 16);
    const int width = std::max(4, returner_value / 100 + 6);
    const int own = ToGoalOf(punting, ret.catch_spot);  // where he catches it, from his goal line
    // Redrawn until he gets out to his own 2.
    int yards = engine_.RandPlayResult(centre, width);
    for (int n = 0; own + yards < 2; ++n) {
        if (n == kMaxRedraws) {
            yards = 2 - own;
            break;
        }
        yards = engine_.RandPlayResult(centre, width);
    }
    const int draw = RandInt(0, 999);
    const int to_score = 100 - own;
    ret.touchdown = draw < returner_value / 12 + 3 || yards >= to_score;
    if (ret.touchdown) yards = to_score;
    if (own + yards < 1) yards = 1 - own;
    ret.yards = yards;
    ret.fumble = !ret.touchdown && draw > 50 && draw < (200 - ball_security) / 5 + 83;
    if (!ret.touchdown) ret.foul = PuntReturnFoul(draw, kick_rate, return_rate);
    FinishKickReturn(ret);
}

void GameEngine::RunPunt() {
    const int punting = s_.Possession, receiving = 1 - punting;
    play_text_.clear();
    const int kick_rate = KickRate(punting), return_rate = KickRate(receiving);
    if (PuntFoulBeforeKick(punting, kick_rate, return_rate)) return;

    s_.PossessionChange = 2;
    const int block_draw = RandInt(0, 999);
    AppendPlayerRef(log_line_, UnitSlot(0, 0));
    log_line_ += " punted ";
    s_.DriveResult = DrivePunt;
    // The punter's hang-time term, which counts in the returner's value below.
    const int hang_time = GetSlotPlayerRating(0, 0, AttributeField(PuntHangTime)) / 6 - 50;
    const int reach = PuntReach(punting);
    const int advantage = ComputeUnitAdvantage();
    if (block_draw < 10 - advantage / 50) {
        BlockedPunt(punting);
        return;
    }

    int yards = 0;
    if (KickPunt(punting, reach, yards)) return;
    const int returner_value =
        std::clamp(hang_time + GetSlotPlayerRating(1, 10, AttributeField(PuntReturning)) * 2 / 3, 0, 200);
    const int ball_security = GetSlotPlayerRating(1, 10, AttributeField(AvoidingFumbles)) * 2 / 3;
    if (PuntNotReturned(receiving, yards)) return;
    ReturnPunt(punting, returner_value, ball_security, advantage, kick_rate, return_rate);
}

// --- field goals --------------------------------------------------------------------------------

int GameEngine::FieldGoalLimit(int distance, int accuracy, int power) const {
    int n;
    if (distance < 30)
        n = 1011 - 5 * distance;
    else if (distance < 40)
        n = 1441 - 20 * distance;
    else if (distance < 50)
        n = 1626 - 25 * distance;
    else if (distance < 58)
        n = 1136 - 15 * distance;
    else if (distance < 70)
        n = 150;
    else
        n = 0;
    if (distance >= 40) {
        n = std::min(800, n + 2 * power / 3 - 73);
        if (n < 50 && distance < 70) n = 40;
    } else {
        const int h = accuracy / 2;
        n += h < 56 ? h - 55 : 2 * h - 110;
        n = std::min(976, n);
    }
    return n;
}

void GameEngine::BlockedFieldGoal() {
    const int o = s_.Possession, d = 1 - o;
    const int back = engine_.RandYardsA(11, 4, 3, 3);
    const int rest = std::clamp(Advance(s_.BallSpot, d, back), 1, 99);
    const int blocker = UnitSlot(1, RandInt(0, 10));
    log_line_ += "and it was blocked by ";
    AppendPlayerRef(log_line_, blocker);
    log_line_ += ".\r\n";
    if (SlotValid(blocker)) ++s_.players[static_cast<std::size_t>(blocker)][GamePlayer::PlayCredit];
    LogLineOut();

    if (RandInt(0, 3) != 0) {
        const int who = UnitSlot(1, RandInt(0, 9));
        AppendPlayerRef(log_line_, who);
        log_line_ += " recovered the ball at the ";
        FormatYardLine(log_line_, rest);
        s_.BallSpot = rest;
        int r = std::max(0, engine_.RandPlayResult(0, 20));
        const int distance = ToGoalOf(d, rest);
        const bool touchdown = r >= distance;
        if (touchdown) r = distance;
        if (r == 0) {
            log_line_ += ".\r\n";
        } else {
            log_line_ += " and returned the ball ";
            AppendInt(log_line_, r);
            log_line_ += touchdown ? " yards for a touchdown!\r\n" : " yards.\r\n";
            s_.BallSpot = Advance(rest, d, r);
        }
        KickLine();
        s_.Runoff = 0;
        RunClock(RandInt(8, 11));
        s_.Possession = d;
        if (touchdown) {
            KickScoringLine(d, who, r, " blocked field goal return.\r\n");
            ScorePoints(d, 6);
            ++s_.TeamGameTotals[d][TotalTouchdowns];
            if (SlotValid(who)) {
                GamePlayer& p = s_.players[static_cast<std::size_t>(who)];
                ++p[GamePlayer::FumbleReturnTouchdowns];
                p[GamePlayer::Points] += 6;
                if (who != blocker) ++p[GamePlayer::PlayCredit];
            }
            RunConversionTry();
            return;
        }
        s_.Down = 1;
        s_.ToGo = 10;
        ApplyGoalToGo();
        return;
    }

    const int who = UnitSlot(0, RandInt(0, 1));
    AppendPlayerRef(log_line_, who);
    log_line_ += " recovered the ball at the ";
    FormatYardLine(log_line_, rest);
    log_line_ += ".\r\n";
    s_.BallSpot = rest;
    KickLine();
    s_.Down = 1;
    s_.ToGo = 10;
    s_.Possession = d;
    ApplyGoalToGo();
    s_.Runoff = 0;
    RunClock(RandInt(5, 8));
}

namespace {

// A field goal's fouls before the kick, by a draw 0..999, as the punt's.
constexpr SnapFoulBand kFieldGoalSnapFouls[] = {{5, false, foul::kDelayOfGame},
                                                {2, true, foul::kRunningIntoTheKicker},
                                                {11, false, foul::kFalseStart},
                                                {4, true, foul::kRoughingTheKicker},
                                                {8, true, foul::kOffsides}};

// How the weather moves the kick's draw that lies in [limit + from, limit + to) around the
// success limit, each in turn, with the remark the miss then gets.
struct FieldGoalWeather {
    WeatherFlag weather;
    int from, to, shift;
};
constexpr FieldGoalWeather kFieldGoalWeather[] = {
    {WeatherRain, 1, 7, 7}, {WeatherStormy, -14, 7, 22}, {WeatherSnow, -24, 7, 32}};

}  // namespace

void GameEngine::RunFieldGoal() {
    const int o = s_.Possession, d = 1 - o;
    play_text_.clear();
    const int foul_draw = RandInt(0, 999);
    if (ApplySnapFoul(kFieldGoalSnapFouls, foul_draw, o, KickRate(o), KickRate(d)).applied) return;

    int draw = RandInt(0, 999);
    const int distance = o == 1 ? 117 - s_.BallSpot : s_.BallSpot + 17;
    const int kicker = UnitSlot(0, 0);
    AppendPlayerRef(log_line_, kicker);
    log_line_ += " attempted a ";
    AppendInt(log_line_, distance);
    log_line_ += " yard field goal ";
    const int accuracy = GetSlotPlayerRating(0, 0, AttributeField(FieldGoalAccuracy)) * 5 / 7;
    const int power = GetSlotPlayerRating(0, 0, AttributeField(FieldGoalDistance)) * 5 / 7;
    if (SlotValid(kicker)) ++s_.players[static_cast<std::size_t>(kicker)][GamePlayer::FieldGoalAttempts];
    s_.PossessionChange = 2;
    s_.DriveResult = DriveMissedFieldGoal;
    const int advantage = ComputeUnitAdvantage();

    if (draw < 10 - advantage / 50) {
        BlockedFieldGoal();
        return;
    }
    s_.Runoff = 0;
    RunClock(RandInt(5, 8));
    const int limit = FieldGoalLimit(distance, accuracy, power);
    std::array<bool, 5> remarks{};  // by weather flag
    for (const FieldGoalWeather& w : kFieldGoalWeather) {
        if (s_.WeatherFlags[w.weather] && draw >= limit + w.from && draw < limit + w.to) {
            remarks[w.weather] = true;
            draw += w.shift;
        }
    }
    if (draw < limit + 7 && distance < 70)
        FieldGoalGood(kicker, distance);
    else
        FieldGoalMissed(distance, remarks);
}

void GameEngine::FieldGoalGood(int kicker, int distance) {
    const int o = s_.Possession, d = 1 - o;
    const int margin = s_.Score[o] - s_.Score[d];
    log_line_ += "and succeeded.\r\n";
    s_.DriveResult = DriveFieldGoal;
    LogLineOut();
    KickScoringLine(o, kicker, distance, " field goal.\r\n");
    if (SlotValid(kicker)) {
        GamePlayer& p = s_.players[static_cast<std::size_t>(kicker)];
        ++p[GamePlayer::FieldGoalsMade];
        p[GamePlayer::Points] += 3;
        if (p[GamePlayer::FieldGoalsMade] == 1 || distance > p[GamePlayer::LongestFieldGoal])
            p[GamePlayer::LongestFieldGoal] = distance;
        if (distance >= 40 || (s_.Period >= 3 && margin >= -3 && margin <= 5)) ++p[GamePlayer::PlayCredit];
    }
    ScorePoints(o, 3);
    SetupKickoff();
}

void GameEngine::FieldGoalMissed(int distance, const std::array<bool, 5>& remarks) {
    const int draw = RandInt(0, 99);
    const char* how;
    if (distance >= 40) {
        const int short_below = distance >= 56 ? 80 : 4 * distance - 150;
        if (draw < short_below)
            how = "and missed short of the crossbar.\r\n";
        else
            how =
                RandInt(1, 2) == 1 ? "and missed wide to the left.\r\n" : "and missed wide to the right.\r\n";
    } else {
        how = draw < 50 ? "and missed wide to the left.\r\n" : "and missed wide to the right.\r\n";
    }
    log_line_ += how;
    LogLineOut();
    if (remarks[WeatherRain]) ScreenText("He appeared to lose his footing on the wet field.\r\n");
    if (remarks[WeatherSnow]) ScreenText("He could not find his footing on the snowy field.\r\n");
    if (remarks[WeatherStormy]) ScreenText("The wind certainly played havoc with that kick.\r\n");
    s_.Down = 1;
    s_.ToGo = 10;
    ChangePossession();
    // The defence takes over at the line of scrimmage, or at its own 20 from inside it.
    if (s_.Possession == 0 && s_.BallSpot > 80) s_.BallSpot = 80;
    if (s_.Possession == 1 && s_.BallSpot < 20) s_.BallSpot = 20;
}

// The kicked try is a short field goal: the same block chance, the same table by distance
// from the try's spot, and the same weather.
GameEngine::ExtraPoint GameEngine::ResolveExtraPoint() {
    const int o = s_.Possession;
    const int kicker = UnitSlot(0, 0);
    const int distance = o == 1 ? 117 - s_.BallSpot : s_.BallSpot + 17;
    int u = RandInt(0, 999);
    const int accuracy = GetSlotPlayerRating(0, 0, AttributeField(FieldGoalAccuracy)) * 5 / 7;
    const int power = GetSlotPlayerRating(0, 0, AttributeField(FieldGoalDistance)) * 5 / 7;
    const int adv = ComputeUnitAdvantage();
    GamePlayer* p = SlotValid(kicker) ? &s_.players[static_cast<std::size_t>(kicker)] : nullptr;
    if (p) ++(*p)[GamePlayer::ExtraPointAttempts];
    if (u < 10 - adv / 50) return ExtraPoint::Blocked;
    const int n = FieldGoalLimit(distance, accuracy, power);
    if (s_.WeatherFlags[WeatherRain] && u > n && u < n + 7) u += 7;
    if (s_.WeatherFlags[WeatherStormy] && u > n - 15 && u < n + 7) u += 22;
    if (s_.WeatherFlags[WeatherSnow] && u > n - 25 && u < n + 7) u += 32;
    if (u >= n + 7) return ExtraPoint::Missed;
    if (p) ++(*p)[GamePlayer::ExtraPointsMade];
    return ExtraPoint::Good;
}

}  // namespace elm
