// One play from the huddle to the whistle, and the services the plays share: kick set-ups,
// the try after a touchdown, player and unit ratings, coaching and injuries.

#include <algorithm>

#include "engine/rated_attribute.h"
#include "sim/game_engine.h"
#include "sim/penalty_table.h"
#include "sim/text_append.h"

namespace elm {

// The staff look-ups below check each index against its table themselves, and then read the row
// without a second check: the plays ask for them many times a game.
int GameEngine::HeadCoachOf(int side) const {
    // Maps the side to its school through SideTeam, then to that school's head-coach index. If
    // either index falls outside its table, the result is -1.
    const int school = s_.SideTeam[side];
    if (school < 0 || school >= static_cast<int>(league_.staff_slots.size())) return -1;
    const int coach = league_.staff_slots[static_cast<std::size_t>(school)][TeamStaffSlots::HeadCoach];
    return coach >= 0 && coach < static_cast<int>(league_.head_coaches.size()) ? coach : -1;
}

// A side with no head coach on record reads as fallback, so each caller picks the neutral value:
// 50 for aggressiveness in ReadClockSituation, 0 for motivation in the coaching steps.
int GameEngine::CoachValue(int side, HeadCoachRecord::Field field, int fallback) const {
    const int coach = HeadCoachOf(side);
    return coach < 0 ? fallback : league_.head_coaches[static_cast<std::size_t>(coach)][field];
}

int GameEngine::CoordinatorOf(int side, TeamStaffSlots::Field post) const {
    const int school = s_.SideTeam[side];
    if (school < 0 || school >= static_cast<int>(league_.staff_slots.size())) return -1;
    // Only the school is checked here. Each CoordinatorValue overload range-checks the returned
    // index against its own table.
    return league_.staff_slots[static_cast<std::size_t>(school)][post];
}

// An unfilled or out-of-range offensive coordinator reads 0 for every field. OffenseScale then
// falls to 86, and no injury prevention comes off.
int GameEngine::CoordinatorValue(int side, OffensiveCoordRecord::Field field) const {
    const int who = CoordinatorOf(side, TeamStaffSlots::OffensiveCoord);
    if (who < 0 || who >= static_cast<int>(league_.offensive_coords.size())) return 0;
    return league_.offensive_coords[static_cast<std::size_t>(who)][field];
}

int GameEngine::CoordinatorValue(int side, DefensiveCoordRecord::Field field) const {
    const int who = CoordinatorOf(side, TeamStaffSlots::DefensiveCoord);
    if (who < 0 || who >= static_cast<int>(league_.defensive_coords.size())) return 0;
    return league_.defensive_coords[static_cast<std::size_t>(who)][field];
}

void GameEngine::RunOnePlay() {
    // The untimed down is this very play: it may not hold the period open any longer.
    s_.UntimedDown = 0;
    s_.result = PlayResult{};
    play_text_.clear();
    // Drive starts are tracked only in periods 1 to 4.
    if (s_.Period < 5) TrackDriveStart();
    // The units as they were marked at the snap: the marking after the play is needed only
    // when other players have come on meanwhile (a try after a score).
    std::array<int32_t, 2 * kUnitSize> marked_at_snap{};
    bool snap_marked = false;

    // A pending kickoff skips the whole calling sequence. Nothing is marked at the snap, so the
    // participants are marked after the play.
    if (s_.KickoffPending == 1) {
        RunKickoff();
    } else {
        // PossessionChange 2 logs the new team's name. Value 1 logs a "--" separator, and 0 a
        // blank line.
        if (s_.PossessionChange == 2) {
            scratch_.clear();
            scratch_ += "\r\nPossession to ";
            scratch_ += setup_.names[static_cast<std::size_t>(s_.Possession)];
            scratch_ += ".\r\n";
            LogText(scratch_);
        }
        LogText(s_.PossessionChange == 1 ? "--\r\n" : "\r\n");
        SetDepthUsage();
        // The call comes first because every later step branches on PlayType and PassCalled. It
        // also bumps the kind and play counts, so the counts ApplyDefensiveCoaching divides
        // already include this play.
        CallOffense();
        if (s_.PlayType == ScrimmagePlay) {
            // ApplyPlayingTime allows rotation only while PossessionChange is still set, so it
            // must run before the flag is cleared. Punts and field goals leave the flag set.
            ApplyPlayingTime();
            s_.PossessionChange = 0;
        }
        // OffenseStyle is refreshed before the formation choice, the coaching and the ratings, all
        // of which read it.
        s_.OffenseStyle = PlanOf(s_.Possession)[TeamPlanRecord::PrimaryOffense];
        ChooseOffensiveFormation();
        switch (s_.PlayType) {
            case PuntPlay:
                SelectPuntUnit();
                break;
            case FieldGoalPlay:
                SelectFieldGoalUnit();
                break;
            default:
                SelectOffensePersonnel();
                break;
        }
        // A punt gets the return unit and no defensive call. DefensiveRead, the coaching bonuses
        // and OffenseScale keep whatever the last play left.
        if (s_.PlayType == PuntPlay) {
            SelectPuntReturnUnit();
        } else {
            CallDefense();
            ApplyDefensiveCoaching();
            ApplyOffensiveCoaching();
        }
        // Text gathered while calling and selecting is dropped. The play's text starts with the
        // defence description and the header.
        play_text_.clear();
        DescribeDefense();
        WritePlayHeader();
        MarkParticipants();
        marked_at_snap = s_.OnField;
        snap_marked = true;
        switch (s_.PlayType) {
            case PuntPlay:
                RunPunt();
                break;
            case FieldGoalPlay:
                RunFieldGoal();
                break;
            default:
                if (s_.PassCalled == 1)
                    RunPassingPlay();
                else
                    RunRushingPlay();
                break;
        }
    }
    CheckTimeOut();
    // Marks again when the kickoff path marked nothing, or when others came on after the snap,
    // such as for a try after a score. An unchanged unit is not marked twice.
    if (!snap_marked || s_.OnField != marked_at_snap) MarkParticipants();
    CheckInjury();
    if (s_.Period >= 5) RunOvertimePossessionRules();
    // A clock at zero ends the period unless the play just run left an untimed down to come.
    if (ClockSecondsLeft() == 0 && s_.UntimedDown == 0) s_.GameStep = StepEndOfPeriod;

    // The counter rises on every play, kickoffs included. Only a period still in StepPlaying is
    // cut, so a period that ended normally on this play is not counted as a fault.
    if (++s_.PlaysThisPeriod >= kMaxPlaysPerPeriod && s_.GameStep == StepPlaying) {
        // A period that will not end is a fault; close it rather than loop for ever.
        ++play_cap_faults_;
        s_.ClockMinutes = 0;
        s_.ClockSeconds = 0;
        s_.UntimedDown = 0;
        s_.GameStep = StepEndOfPeriod;
    }
    sink_.PlayByPlay(play_text_);
}

void GameEngine::SetupKickoff() {
    // Spots run from side 0's own goal line at 100 toward its goal at 0 (ApplyGoalToGo treats side
    // 0 as near the goal below 10). So 65 is side 0's own 35, and 35 is side 1's.
    s_.BallSpot = s_.Possession == 1 ? 35 : 65;
    s_.Down = 1;
    s_.ToGo = 10;
    s_.KickoffPending = 1;
    // In overtime the kick marks a change of hands, as ChangePossession does.
    if (s_.Period >= 5) s_.PossessionChange = 2;
}

void GameEngine::SetupFreeKick() {
    // A free kick comes from the kicking side's own 20: spot 80 for side 0, 20 for side 1.
    s_.BallSpot = s_.Possession == 1 ? 20 : 80;
    s_.Down = 1;
    s_.ToGo = 10;
    s_.KickoffPending = 1;
    if (s_.Period >= 5) s_.PossessionChange = 2;
}

void GameEngine::ChangePossession() {
    // Setting the flag to 2 makes the next non-kickoff play log the team's name and lets
    // ApplyPlayingTime rotate.
    s_.Possession = 1 - s_.Possession;
    s_.PossessionChange = 2;
}

void GameEngine::ApplyGoalToGo() {
    // Inside the 10 the distance becomes the yards to the goal line. Side 0 at spot 6 gets ToGo 6,
    // and so does side 1 at spot 94.
    if (s_.Possession == 0 && s_.BallSpot < 10) s_.ToGo = s_.BallSpot;
    if (s_.Possession == 1 && s_.BallSpot > 90) s_.ToGo = 100 - s_.BallSpot;
}

void GameEngine::ScorePoints(int side, int points) {
    s_.Score[side] += points;
    // The period index is clamped to 0..kMaxPeriods, so points from any later period add to that
    // last row.
    s_.PeriodPoints[side][static_cast<std::size_t>(std::clamp(s_.Period, 0, kMaxPeriods))] += points;
}

FoulClass GameEngine::ClassifyPlay(int code) {
    // Seventeen codes are personal fouls, found by a linear search. Holding, illegal use of the
    // hands and a block in the back are blocking fouls. Any other code is Other.
    static constexpr int kPersonalFouls[] = {foul::kUnsportsmanlikeConduct,
                                             foul::kUnnecessaryRoughness,
                                             foul::kFaceMask,
                                             foul::kIntentionalFaceMask,
                                             foul::kRoughingThePasser,
                                             foul::kIllegalChopBlock,
                                             foul::kSpearing,
                                             foul::kClipping,
                                             foul::kTripping,
                                             foul::kContinuousContactToTheHead,
                                             foul::kPilingOn,
                                             foul::kRoughingTheKicker,
                                             foul::kKickerSimulatingRoughing,
                                             foul::kHurdlingAnOpponent,
                                             foul::kUsingObsceneLanguage,
                                             foul::kTacklingReceiverOnUncatchablePass,
                                             foul::kExcessiveCelebration};
    for (int c : kPersonalFouls)
        if (c == code) return FoulClass::PersonalFoul;
    return code == foul::kOffensiveHolding || code == foul::kIllegalUseOfTheHands ||
                   code == foul::kIllegalBlockInTheBack
               ? FoulClass::BlockingFoul
               : FoulClass::Other;
}

void GameEngine::MarkParticipants() {
    // Slots outside 0..kGameSlots-1 are skipped.
    for (int32_t slot : s_.OnField)
        if (slot >= 0 && slot < kGameSlots)
            s_.players[static_cast<std::size_t>(slot)][GamePlayer::Played] = 1;
}

void GameEngine::MarkScrimmageParticipants() {
    for (int32_t slot : s_.OnField)
        if (slot >= 0 && slot < kGameSlots)
            s_.players[static_cast<std::size_t>(slot)][GamePlayer::PlayedScrimmage] = 1;
}

// --- ratings --------------------------------------------------------------------------------

const GameEngine::RatingContext& GameEngine::CurrentRatingContext(int unit, int side) const {
    // Four contexts are kept, one per side and unit (index side*2+unit). A context is rebuilt and
    // given a fresh number only when one of its inputs has changed; style and offense scale count
    // only for unit 0. RateAndKeep stamps each rating with that number, so ratings made under an
    // older context can be told apart.
    RatingContext& c = rating_contexts_[static_cast<std::size_t>(side * 2 + unit)];
    const int share = PlanOf(side)[TeamPlanRecord::PracticeShare];
    const bool trailing = s_.Period == 4 && s_.Score[side] < s_.Score[1 - side];
    const bool offense_changed =
        unit == 0 && (c.style != s_.OffenseStyle || c.offense_scale != s_.OffenseScale);
    if (c.number == 0 || offense_changed || c.coaching_bonus != s_.CoachingBonus[side] ||
        c.home_edge != s_.HomeEdge || c.week_share != share || c.trailing_in_fourth != trailing) {
        c.number = ++rating_contexts_made_;
        c.coaching_bonus = s_.CoachingBonus[side];
        c.home_edge = s_.HomeEdge;
        c.style = s_.OffenseStyle;
        c.week_share = share;
        c.offense_scale = s_.OffenseScale;
        c.trailing_in_fourth = trailing;
        static constexpr int kStyleDivisor[] = {13, 15, 17, 19, 16, 18, 20, 20, 19, 18, 13, 12};
        int t = 15;
        if (unit == 0) t = std::max(10, kStyleDivisor[std::clamp(c.style, 0, 11)]);
        // Expresses the week's practice share as a percent of a divisor: 15 for the defence, or
        // the style's entry for the offence. For example, share 15 on defence gives 100, and share
        // 15 under style 7 (divisor 20) gives 75. The result is clamped to 35..108.
        c.share_scale = std::clamp(c.week_share * 100 / t, 35, 108);
        // Side 1 gets the negated home edge, so one value helps one side exactly as much as it
        // hurts the other.
        c.side_edge = side == 0 ? c.home_edge : -c.home_edge;
    }
    return c;
}

int GameEngine::RateSlot(const SlotRatingRow& row, int unit, const RatingContext& context, int k) const {
    // The slot and k were checked where the rating was asked for (UnitRatings).
    const PlayerRecord& p = ValidSlotPlayer(row.player);
    const auto a = static_cast<std::size_t>(k - 1);
    const int e = p.developments()[a];
    const int f = p.potentials()[a];
    // Development counts half its shortfall from 100, then is scaled by potential and playing
    // percent in integer steps. For example, e 80, f 90 and percent 100 give 90*90/100 = 81.
    int m = (100 - (100 - e) / 2) * f / 100 * row.percent / 100;
    const int h = row.attitude;
    // Attitude up to 30 stands as is, 31..74 gains 10, and 75 or more counts as 100. This l, taken
    // as a percent of coaching_bonus, is added along with the side edge. For example, h 50 with
    // bonus 10 gives l 60, which adds 6.
    const int l = h <= 30 ? h : (h <= 74 ? h + 10 : 100);
    m += l * context.coaching_bonus / 100 + context.side_edge;

    const int u = context.share_scale;
    // Attitude above 34 keeps the full value. Lower attitude keeps h+60 percent, so h 20 keeps
    // 80%.
    int v = m * (h > 34 ? 100 : h + 60) / 100;
    if (unit == 0) v = v * context.offense_scale / 100;
    int w = u * v / 100;
    // A quarterback whose side trails in the fourth period gains twice his late-heroics
    // development. The total is clamped to 0..300.
    if (row.quarterback && context.trailing_in_fourth) w += 2 * row.late_heroics;
    return std::clamp(w, 0, 300);
}

GameEngine::UnitRatings::UnitRatings(const GameEngine& game, int unit) : game_(game), unit_(unit) {
    // Unit 0 is the side in possession and unit 1 the other side. Any other unit leaves the object
    // with no side or context.
    if (unit < 0 || unit > 1) return;
    side_ = unit == 0 ? game.s_.Possession : 1 - game.s_.Possession;
    context_ = &game.CurrentRatingContext(unit, side_);
}

int GameEngine::RateAndKeep(int slot, int unit, const RatingContext& context, int k) const {
    // Each game slot keeps one row of its player's fixed facts. The row is refilled, and its
    // rated_in stamps cleared, when the slot holds another player or another playing percent. The
    // rating for k is recomputed on every call and stamped with the context number.
    SlotRatingRow& row = rating_rows_[static_cast<std::size_t>(slot)];
    const int32_t player = s_.players[static_cast<std::size_t>(slot)][GamePlayer::PlayerIndex];
    const int percent = SlotPercent(slot);
    if (row.player != player || row.percent != percent) {
        const PlayerRecord& p = ValidSlotPlayer(player);
        row.player = player;
        row.percent = percent;
        row.attitude = p[PlayerRecord::Attitude];
        row.quarterback = p[PlayerRecord::Position] == QB;
        row.late_heroics = p.development(LateHeroics);
        row.rated_in.fill(0);
    }
    const auto a = static_cast<std::size_t>(k - 1);
    row.rated[a] = static_cast<int16_t>(RateSlot(row, unit, context, k));
    row.rated_in[a] = context.number;
    return row.rated[a];
}

int GameEngine::GetSlotPlayerRating(int unit, int position, int attribute) const {
    return RatingsOf(unit)(position, attribute);
}

int GameEngine::ComputeUnitAdvantage() {
    // Each slot's special-teams value: development counts half its shortfall from 100, is
    // multiplied by itself in percent, then scaled by playing percent. For example, b 80 at 100
    // percent gives 90*80/100 = 72. An empty slot counts 0.
    auto value = [this](int index) {
        const int slot = s_.OnField[static_cast<std::size_t>(index)];
        const PlayerRecord* p = SlotPlayer(slot);
        if (!p) return 0;
        const int b = p->development(SpecialTeams);
        const int g = SlotPercent(slot);
        return std::clamp(g * ((100 - (100 - b) / 2) * b / 100) / 100, 0, 300);
    };
    int s0 = 0, s1 = 0, w = 0;
    std::array<int, kUnitSize> weights{};
    weights[0] = 90;
    // Positions 1..10 of the first unit make s0; position 0 is left out. Each of those positions
    // weighs value+125 in the tackler draw, so w is at least 1250 and the draw range is never
    // empty.
    for (int pos = 1; pos < kUnitSize; ++pos) {
        const int v = value(pos);
        s0 += v;
        weights[static_cast<std::size_t>(pos)] = v + 125;
        w += v + 125;
    }
    for (int pos = 0; pos < kUnitSize; ++pos) s1 += value(kUnitSize + pos);
    const int draw = RandInt(0, w - 1);
    s_.CoverageTackler = 10;
    // Bands run in position order, with position 0's fixed 90 first. The first band the draw falls
    // below names the coverage tackler.
    for (int pos = 0, band = 0; pos < kUnitSize; ++pos) {
        band += weights[static_cast<std::size_t>(pos)];
        if (draw < band) {
            s_.CoverageTackler = pos;
            break;
        }
    }
    // 22.73 is about 25 x 10/11, so ten positions of equal value on one side balance eleven on the
    // other. For example, s0 700 and s1 770 give 175 - 175.02, which truncates to 0. The result is
    // clamped to ±200.
    const double raw = (25.0 * s0 - 22.73 * s1) * 0.01;
    return std::clamp(static_cast<int>(raw), -200, 200);
}

int GameEngine::CompressMargin() const {
    auto unit_sum = [this](int unit) {
        int sum = 0;
        for (int pos = 0; pos < kUnitSize; ++pos) {
            const int slot = s_.OnField[static_cast<std::size_t>(unit * kUnitSize + pos)];
            if (!SlotValid(slot)) continue;
            // The kept share holds while the slot's player and his overall rating are the
            // ones it was worked out for.
            const SlotKeep& kept = slot_keep_[static_cast<std::size_t>(slot)];
            const int32_t index = s_.players[static_cast<std::size_t>(slot)][GamePlayer::PlayerIndex];
            const int overall = ValidSlotPlayer(index)[PlayerRecord::CurrentOverall];
            // When the kept share no longer matches, the share is worked out again from
            // OverallShare; it is not stored back here.
            sum += index == kept.player && overall == kept.overall ? kept.overall_share
                                                                   : OverallShare(overall, SlotPercent(slot));
        }
        return sum;
    };
    // The difference in unit totals is cut to 15% and clamped to ±200, then compressed. Within ±60
    // it is divided by 6, so 60 gives 10. Beyond that, each further 9 adds 1 past 10, so 150 gives
    // 20 and 200 gives 25. The two pieces meet at ±60.
    const int a = std::clamp((unit_sum(0) - unit_sum(1)) * 15 / 100, -200, 200);
    if (a > 60) return (a - 60) / 9 + 10;
    if (a < -60) return (a + 60) / 9 - 10;
    return a / 6;
}

// --- coaching ---------------------------------------------------------------------------------

namespace {

// How far above its usual share a kind of play must have been called, step by step, before
// the defence reads it one step better: for a usual share b, the k-th step is
// int(b x step) x 70 / 100. Worked out once here for every usual share a play kind can have
// (the largest is 19 x 2.1 = 39); the plays only compare.
constexpr double kReadSteps[] = {1, 1.5, 2, 2.5, 3, 3.5, 4.1, 4.8, 5.6, 6.5};
constexpr int kReadShares = 40;
// The table is built at compile time, with one row per usual share 0..39 and one column per step.
// For example, row 19 begins 13 (19 x 70/100) and then 26 (38 x 70/100).
constexpr auto kReadStepLimits = [] {
    std::array<std::array<int, std::size(kReadSteps)>, kReadShares> limits{};
    for (int b = 0; b < kReadShares; ++b)
        for (std::size_t k = 0; k < std::size(kReadSteps); ++k)
            limits[static_cast<std::size_t>(b)][k] = static_cast<int>(b * kReadSteps[k]) * 70 / 100;
    return limits;
}();

// Motivation doubles when the side trails in the fourth period or later, and when the first period
// is tied. A margin over 14 either way in the fourth or later zeroes it, doubled or not. The
// result is divided by 12, so motivation 60 while trailing late gives 10.
int CoachingBonusFor(int coach_value, int own, int other, int period) {
    int bonus = coach_value;
    if (period >= 4 && own < other) bonus *= 2;
    if (period >= 4 && (own - other > 14 || other - own > 14)) bonus = 0;
    if (period == 1 && own == other) bonus *= 2;
    return bonus / 12;
}

bool StyleIn(int style, std::initializer_list<int> styles) {
    return std::find(styles.begin(), styles.end(), style) != styles.end();
}

}  // namespace

void GameEngine::ApplyDefensiveCoaching() {
    const int o = s_.Possession, d = 1 - o;
    // The defence's bonus is always set. DefensiveRead starts at 1, and nothing more is read until
    // the offence has called more than 12 plays.
    s_.CoachingBonus[d] =
        CoachingBonusFor(CoachValue(d, HeadCoachRecord::Motivation, 0), s_.Score[d], s_.Score[o], s_.Period);
    s_.DefensiveRead = 1;
    const int n = s_.PlaysCalled[o];
    if (n <= 12) return;
    const int style = s_.OffenseStyle;
    const bool run = s_.PassCalled == 0;
    const bool run_heavy = StyleIn(style, {2, 3, 7, 11});
    const bool option_heavy = style >= 8 && style <= 10;
    const bool pass_heavy = style >= 4 && style <= 6;
    int raises = 0;

    // How often this very kind of play has been called.
    static constexpr int kRunBase[] = {7, 7, 7, 15, 6, 6, 7};
    static constexpr int kPassBase[] = {7, 19, 12, 4, 3};
    const int kind = s_.PlayKind;
    // A kind outside its table adds no raises here. b is the kind's usual share in percent, raised
    // for a style built on that kind of play. The largest b is 19 x 2.1, truncated to 39, which is
    // still inside the step table.
    if ((run && kind >= 0 && kind < kRunKinds) || (!run && kind >= 0 && kind < kPassKinds)) {
        int count, b;
        if (run) {
            count = s_.RunKindCount[o][static_cast<std::size_t>(kind)];
            b = kRunBase[kind];
            if (run_heavy) b = static_cast<int>(b * 1.8);
            if (option_heavy) b = static_cast<int>(b * 2.4);
        } else {
            count = s_.PassKindCount[o][static_cast<std::size_t>(kind)];
            b = kPassBase[kind];
            if (pass_heavy) b = static_cast<int>(b * 2.1);
        }
        // Worked example: run kind 3 (b 15) called 6 times in 20 plays gives share 30, which is 15
        // above b. The first two limits for b 15 are 10 and 22 x 70/100 = 15, so this adds one
        // raise.
        const int share = count * 100 / n;
        if (b >= 0 && b < kReadShares) {
            for (int limit : kReadStepLimits[static_cast<std::size_t>(b)])
                if (limit < share - b) ++raises;
        } else {
            for (double step : kReadSteps)
                if (static_cast<int>(b * step) * 70 / 100 < share - b) ++raises;
        }
    }

    // How often it has run (or passed) at all.
    int total = 0;
    if (run)
        for (int c : s_.RunKindCount[o]) total += c;
    else
        for (int c : s_.PassKindCount[o]) total += c;
    // The excess of all runs (or all passes) over the style's usual percent adds one raise for
    // each of t, t+6, t+10, t+15 and t+20 it passes. t is 70% of base, so 38 for base 55.
    int base = run ? 55 : 45;
    if (run && run_heavy) base = 61;
    if (run && option_heavy) base = 66;
    if (!run && pass_heavy) base = 54;
    const int excess = (total + 1) * 100 / n - base;
    const int t = base * 70 / 100;
    for (int step : {0, 6, 10, 15, 20})
        if (excess > t + step) ++raises;

    // How often this formation package has been shown.
    static constexpr int kPackageBase[] = {15, 11, 8, 22, 12, 6, 4};
    int package = -1;
    // The package read is the highest-numbered flag set, since later flags overwrite earlier ones.
    // Its count already includes this play.
    for (int k = 0; k < kFormationPackages; ++k)
        if (s_.FormationFlags[static_cast<std::size_t>(k)]) package = k;
    if (package >= 0) {
        const int pb = kPackageBase[package];
        const int over = s_.FormationCount[o][static_cast<std::size_t>(package)] * 100 / n - pb;
        // For example, package 2 (base 8) raises once when shown more than 5 points above its
        // base, and twice when more than 20 above.
        if (over > pb * 70 / 100) ++raises;
        if (over > pb * 70 / 100 + 15) ++raises;
    }

    // The style damping truncates. 0.7 turns 2 into 1 and 3 into 2; 0.55 turns 2 into 1 and 4 into
    // 2.
    if (run && run_heavy && raises > 1) raises = static_cast<int>(raises * 0.7);
    if (((run && option_heavy) || (!run && pass_heavy)) && raises >= 2)
        raises = static_cast<int>(raises * 0.55);
    s_.DefensiveRead = 1 + raises;
}

void GameEngine::ApplyOffensiveCoaching() {
    const int o = s_.Possession, d = 1 - o;
    s_.CoachingBonus[o] =
        CoachingBonusFor(CoachValue(o, HeadCoachRecord::Motivation, 0), s_.Score[o], s_.Score[d], s_.Period);
    // x above 82 lowers the read one step, and above 96 a second step. A draw above 96 never
    // leaves the read below 1: a read of 1 or 2 ends at 1. A draw of 83..96 takes a read of 1 down
    // to 0, the floor.
    const int x = std::clamp(engine_.RandYardsA(50, 20, 0, 0), 0, 99);
    if (x > 82) --s_.DefensiveRead;
    if (x > 96) --s_.DefensiveRead;
    if (s_.DefensiveRead <= 0 && x > 96) s_.DefensiveRead = 1;
    if (s_.DefensiveRead < 0) s_.DefensiveRead = 0;
    const int e = CoordinatorValue(o, OffensiveCoordRecord::YearsWithFormation);
    // Below 8 years the scale is 86 plus 2 a year, so 7 years give 100. From 8 years it is 93+e
    // (101 at 8), capped at 113 from 20 years. CurrentRatingContext applies it to the offence's
    // ratings.
    s_.OffenseScale = std::min(113, e < 8 ? 86 + 2 * e : 93 + e);
}

// --- quarterback rotation ---------------------------------------------------------------------

void GameEngine::ApplyPlayingTime() {
    const int o = s_.Possession;
    // These three flags rest or return the first three entries of the side's dressed list. Each
    // call returns after at most one decision.
    auto& f = s_.RestFlags[o];
    const int a = PlanOf(o)[TeamPlanRecord::PlayingTimeQB];
    auto c = [this, o](int k) {
        return s_.players[static_cast<std::size_t>(s_.DressedList[o][static_cast<std::size_t>(k)])]
                         [GamePlayer::Condition];
    };
    const int L = s_.FatigueLimit;
    // An entry whose condition has fallen below FatigueLimit is rested at once, checked in list
    // order.
    if (!f[0] && c(0) < L) {
        f[0] = 1;
        return;
    }
    if (!f[1] && c(1) < L) {
        f[1] = 1;
        return;
    }
    // A tired third entry is rested only by bringing back the second or the first, whichever is
    // fresh. If neither is fresh, the call goes on to the checks below.
    if (!f[2] && c(2) < L) {
        if (c(1) > L) {
            f[2] = 1;
            f[1] = 0;
            return;
        }
        if (c(0) > L) {
            f[2] = 1;
            f[0] = 0;
            return;
        }
    }
    // Rotation by chance happens only on a possession's first scrimmage play, and only while fewer
    // than two entries rest.
    if (f[0] + f[1] + f[2] >= 2 || s_.PossessionChange == 0) return;

    const int r = RandInt(0, 99);
    const int sm = s_.UsageMode;
    const int own = s_.Score[o], opp = s_.Score[1 - o];
    const int period = s_.Period;
    // UsageMode and the plan's PlayingTimeQB a set the odds of resting entry 0 when entry 1 is
    // fresh. For example, mode below 10 with a 5 needs r < 75, three plays in four. A larger a
    // lowers the odds.
    if (!f[0] && c(1) > L) {
        const bool rest =
            (sm < 10 && r < 100 - 5 * a) || (sm == 15 && r < 50 - 3 * a) ||
            (sm == 82 && period >= 3 && r < 75 - 30 * a) ||
            (sm == 90 && period >= 3 && own <= 6 && opp >= 27 && r < 29 - 7 * a) ||
            (sm == 82 && period >= 3 && s_.ClockMinutes < 8 && own < 13 && opp > 34 && r < 29 - 7 * a) ||
            (sm == 82 && period == 4 && own < 10 && opp > 27 && r < 28 - 3 * a);
        if (rest) f[0] = 1;
    } else if (!f[0]) {
        f[1] = 1;
        if (c(2) > L && ((sm < 10 && r < 50) || (sm == 15 && r < 20) || (sm == 22 && period >= 3 && r < 15)))
            f[0] = 1;
    } else if (!f[1] && c(2) > L) {
        if ((sm < 10 && r < 7) || (sm == 15 && r < 3) || (sm == 22 && period == 4 && r < 2)) f[1] = 1;
    }
}

// --- injuries -----------------------------------------------------------------------------------

int GameEngine::InjuryProneness(const PlayerRecord& p) const {
    // Proneness is the injury count, plus that injury's aggravation when the present type is a
    // valid 1-based row.
    const auto& injuries = league_.fixed.injuries;
    int v = p[PlayerRecord::InjuryCount];
    const int type = p[PlayerRecord::Injury];
    if (type >= 1 && type <= static_cast<int>(injuries.size()))
        v += injuries[static_cast<std::size_t>(type - 1)][InjuryRecord::Aggravation];  // checked just above
    return v;
}

namespace {

// Weeks out by an injury's severity 0..9, drawn from lo to hi; an open-ended injury is the
// end of a career.
struct WeeksOut {
    int lo, hi;
};
// Indexed by severity clamped to 0..9. Severity 0 means no weeks, and severity 8 is the open-ended
// one.
constexpr WeeksOut kInjuryWeeks[] = {{0, 0},   {1, 3},   {3, 6},
                                     {5, 10},  {7, 16},  {12, 30},
                                     {25, 45}, {35, 50}, {kOpenEndedInjury, kOpenEndedInjury},
                                     {60, 85}};

}  // namespace

void GameEngine::CheckInjury() {
    // Each unit's chance grows with its players' proneness to injury; its own coordinator keeps
    // his players healthier.
    std::array<int, 2> weight{42, 42};
    // Each unit's weight starts at 42 and adds the proneness of all its positions.
    for (int unit = 0; unit < 2; ++unit)
        for (int pos = 0; pos < kUnitSize; ++pos)
            weight[static_cast<std::size_t>(unit)] +=
                SlotInjuryProneness(s_.OnField[static_cast<std::size_t>(unit * kUnitSize + pos)]);
    const int o = s_.Possession;
    // Each point of InjuryPrevention takes 0.18181818 (2/11) off, truncated, so 55 takes 10 off.
    weight[0] -= static_cast<int>(CoordinatorValue(o, OffensiveCoordRecord::InjuryPrevention) * 0.18181818);
    weight[1] -=
        static_cast<int>(CoordinatorValue(1 - o, DefensiveCoordRecord::InjuryPrevention) * 0.18181818);

    // One draw out of 5100 decides whether anyone is hurt, and in which unit. For example, weights
    // 102 and 102 injure someone on 4% of plays, half on each unit.
    const int u = RandInt(0, 5099);
    int unit;
    if (u < weight[0])
        unit = 0;
    else if (u < weight[0] + weight[1])
        unit = 1;
    else
        return;

    const int slot = s_.OnField[static_cast<std::size_t>(
        unit * kUnitSize + InjuredPosition(unit, weight[static_cast<std::size_t>(unit)]))];
    if (!SlotValid(slot)) return;
    const int index = s_.players[static_cast<std::size_t>(slot)][GamePlayer::PlayerIndex];
    scratch_.clear();
    AppendPlayerRef(scratch_, slot);
    scratch_ += " was injured on the play.\r\n";
    // A draw of 0 records no injury, but the line saying he was injured is still shown and logged.
    const int type = DrawInjuryType(league_.player(index));
    if (type > 0) InjurePlayer(slot, index, type);
    ScreenText(scratch_);
    LogText(scratch_);
}

// Which of the unit's positions is hurt: the more prone to injury, the likelier.
int GameEngine::InjuredPosition(int unit, int unit_weight) {
    // Each position's band, out of 1000, is (proneness x 1998 + 2997) / weight. With every
    // proneness 0 and weight 42, each band is 71 and all eleven reach 781. A draw of 781 or more
    // then falls through to a uniform pick of 0..10. The max guards against a zero or negative
    // weight.
    const int draw = RandInt(0, 999);
    const int w = std::max(1, unit_weight);
    for (int pos = 0, band = 0; pos < kUnitSize; ++pos) {
        band += (SlotInjuryProneness(s_.OnField[static_cast<std::size_t>(unit * kUnitSize + pos)]) * 1998 +
                 2997) /
                w;
        if (draw < band) return pos;
    }
    return RandInt(0, 10);
}

// The injury (1-based type, 0 none): mostly a new one by the table's frequencies, the severe ones
// spared half the time; else his present injury, which may turn into its follow-up.
int GameEngine::DrawInjuryType(const PlayerRecord& p) {
    const auto& injuries = league_.fixed.injuries;
    const int types = static_cast<int>(injuries.size());
    int type = p[PlayerRecord::Injury];
    if (type < 1 || type > types) type = 0;
    // A new injury is drawn when there is no valid present one, or on 22 draws in 100 (78..99).
    if (type == 0 || RandInt(0, 99) > 77) {
        // Half the time, severity above 3 weighs 0. The same test in both loops keeps the total
        // and the pick in step.
        const bool spare_severe = RandInt(0, 1) == 0;
        int total = 0;
        for (const InjuryRecord& ir : injuries)
            total += (spare_severe && ir[InjuryRecord::Severity] > 3) ? 0 : ir[InjuryRecord::Frequency];
        // 341 draws in 1000 (0..340) give no injury, as does an empty total.
        if (RandInt(0, 999) <= 340 || total <= 0) return 0;
        int pick = RandInt(0, total - 1);
        for (int k = 0; k < types; ++k) {
            const InjuryRecord& ir = league_.fixed.injury(k);
            pick -= (spare_severe && ir[InjuryRecord::Severity] > 3) ? 0 : ir[InjuryRecord::Frequency];
            if (pick < 0) return k + 1;
        }
        return 0;
    }
    const InjuryRecord& ir = league_.fixed.injury(type - 1);
    const int follow = ir[InjuryRecord::FollowUp];
    // The present injury becomes its follow-up with chance aggravation x 6 percent, times 48%. For
    // example, aggravation 5 gives 30% x 48%, about 14%. A follow-up outside the table leaves the
    // injury as it is.
    if (RandInt(0, 99) < ir[InjuryRecord::Aggravation] * 6 && follow >= 1 && follow <= types &&
        RandInt(0, 99) < 48)
        type = follow;
    return type;
}

// Puts him out for the injury's weeks unless he is out longer already (a recurring injury always
// counts); 1000 added marks a recurring one.
void GameEngine::InjurePlayer(int slot, int index, int type) {
    PlayerRecord& p = league_.player(index);
    const InjuryRecord& ir = league_.fixed.injury(type - 1);
    const WeeksOut range = kInjuryWeeks[std::clamp(ir[InjuryRecord::Severity], 0, 9)];
    // A range with lo equal to hi (severity 0 or open-ended) is taken without a draw.
    const int weeks = range.lo == range.hi ? range.lo : RandInt(range.lo, range.hi);
    const int old = p[PlayerRecord::InjuryWeeks];
    // InjuryWeeks may carry kLastingInjuryMark, so present is the weeks without it. For example,
    // old = mark + 4 gives present 4, and a non-recurring 3-week injury then changes nothing.
    const int present = old >= kLastingInjuryMark ? old - kLastingInjuryMark : old;
    const bool recurring = ir[InjuryRecord::Recurring] == 1;
    if (!recurring && weeks <= present) return;
    int stored = weeks;
    // The mark is added for a recurring injury or when the old one was lasting, but never to an
    // open-ended stay.
    if ((recurring || old >= kLastingInjuryMark) && weeks != kOpenEndedInjury) stored += kLastingInjuryMark;
    p[PlayerRecord::InjuryWeeks] = stored;
    p[PlayerRecord::Injury] = type;
    p[PlayerRecord::InjuryLength] = weeks;
    ++p[PlayerRecord::InjuryCount];
    const int percent = PlayingPercentOf(index);
    // The slot's condition is set from PlayingPercentOf, read after the injury is stored, and
    // KeepSlot records it for later ratings.
    s_.players[static_cast<std::size_t>(slot)][GamePlayer::Condition] = percent;
    KeepSlot(slot, index, percent);
    // These lines go into scratch_, which CheckInjury shows and logs after this returns.
    if (weeks >= 9 && weeks <= 59) scratch_ += "This appears to be a serious injury\r\n";
    if (weeks >= 60 && weeks != kOpenEndedInjury)
        scratch_ += "This appears to be a career-threatening injury\r\n";
}

// --- the try after a touchdown -------------------------------------------------------------------

void GameEngine::RunConversionTry() {
    const int side = s_.Possession;
    const int margin = s_.Score[side] - s_.Score[1 - side];
    const bool overtime = s_.Period >= 5;
    // At the end of regulation a try worth at most 2 matters only at margins 0, -1 and -2: a kick
    // wins at 0 or ties at -1, and two points tie at -2. Any other margin goes straight to the
    // kickoff.
    if (!overtime && s_.Period == 4 && ClockSecondsLeft() == 0 && margin != 0 && margin != -1 &&
        margin != -2) {
        SetupKickoff();
        return;
    }
    // In the second overtime phase, a side already ahead skips the try.
    if (overtime && s_.OvertimePhase == 2 && margin > 0) {
        SetupKickoff();
        return;
    }
    const bool two = GoesForTwo(margin);

    // The try is one play: a scrimmage play from the 2 that must reach the goal line, or a
    // 20-yard kick from the 3. The spot and downs are put back afterwards.
    const int spot = s_.BallSpot, down = s_.Down, to_go = s_.ToGo, play_type = s_.PlayType;
    const int pass_called = s_.PassCalled, kind = s_.PlayKind;
    // The try spot counts from the goal being attacked: from 0 for side 0, from 100 for side 1.
    // ToGo equals that distance.
    const int line = two ? kTwoPointLine : kKickLine;
    s_.Down = 1;
    s_.ToGo = line;
    s_.BallSpot = side == 0 ? line : 100 - line;
    log_line_.clear();
    log_line_ += "Conversion Attempt: ";
    const ConversionTry attempt = two ? TryTwoPoints(side) : KickExtraPoint(side);
    ScreenText(log_line_);
    LogText(log_line_);
    log_line_.clear();
    if (setup_.box_score_on) {
        scratch_.clear();
        FormatGameClock(scratch_);
        scratch_ += setup_.abbreviations[static_cast<std::size_t>(side)];
        scratch_ += " - ";
        // Only a pass try sets passer, so runs and kicks name the scorer alone.
        if (attempt.passer >= 0) {
            AppendFullName(scratch_, attempt.passer);
            scratch_ += " pass to ";
        }
        AppendFullName(scratch_, attempt.scorer);
        scratch_ += attempt.how;
        scratch_ += attempt.good ? "\r\n" : " failed.\r\n";
        sink_.ScoringLine(scratch_);
    }
    s_.BallSpot = spot;
    s_.Down = down;
    s_.ToGo = to_go;
    s_.PlayType = play_type;
    s_.PassCalled = pass_called;
    s_.PlayKind = kind;
    // Possession is set back to the scoring side, which then kicks off.
    s_.Possession = side;
    SetupKickoff();
}

// Whether the side that scored goes for two, by its margin after the touchdown: in overtime
// from the third period on, or behind by more than a touchdown when it bats second; in
// regulation at a few margins, surely late in the game and by chance before.
bool GameEngine::GoesForTwo(int margin) {
    auto in = [margin](std::initializer_list<int> list) {
        return std::find(list.begin(), list.end(), margin) != list.end();
    };
    // In overtime, every try from period 7 on goes for two. In phase 2 it does so only when behind
    // by more than 7.
    if (s_.Period >= 5) return s_.Period >= 7 || (s_.OvertimePhase == 2 && margin < -7);
    // Margins 1, 5, 12 and -2 always go for two from period 3. Before that the chance is 2/3 x 7/8
    // = 7/12, about 58%.
    if (in({1, 5, 12, -2})) return s_.Period >= 3 || (RandInt(0, 2) < 2 && RandInt(0, 7) != 0);
    // Goes for two always in period 4 and three times in four in period 3.
    if (in({-26, -25, -18, -17, -12}) && s_.Period >= 3) return s_.Period >= 4 || RandInt(0, 3) < 3;
    return in({-13, -10, -5}) && s_.Period == 4;
}

// A two-point try: a run or a pass from the 2, called by the side's red-zone plan.
GameEngine::ConversionTry GameEngine::TryTwoPoints(int side) {
    ConversionTry attempt;
    s_.PlayType = ScrimmagePlay;
    // RedZoneRunWillingness is the run chance in percent. A run is kind 3; a pass is kind 1 on 77
    // draws in 100, else the screen.
    const bool run = RandInt(0, 99) < PlanOf(side)[TeamPlanRecord::RedZoneRunWillingness];
    s_.PassCalled = run ? 0 : 1;
    s_.PlayKind = run ? 3 : (RandInt(0, 99) < 77 ? 1 : kScreenPass);
    SelectOffensePersonnel();
    CallDefense();
    const int qb = s_.OnField[0];
    if (run) {
        ResolveRun();
        // Carrier and tackler indexes are clamped to 0..10. The tackler is looked up among the
        // defence's slots, after kUnitSize.
        attempt.scorer = s_.OnField[static_cast<std::size_t>(std::clamp(s_.result.BallCarrier, 0, 10))];
        // A run succeeds only by gaining at least the full distance to the goal line.
        attempt.good = s_.result.YardsGained >= kTwoPointLine;
        AppendPlayerRef(log_line_, attempt.scorer);
        log_line_ += " run ";
        if (attempt.good) {
            log_line_ += "succeeded.\r\n";
        } else {
            log_line_ += "failed. Tackled by ";
            AppendPlayerRef(
                log_line_,
                s_.OnField[static_cast<std::size_t>(kUnitSize + std::clamp(s_.result.Tackler, 0, 10))]);
            log_line_ += ".\r\n";
        }
        attempt.how = " run for conversion";
    } else {
        ResolvePass();
        // A pass succeeds on a completion with no penalty and no interception. Yards gained are
        // not checked.
        attempt.good =
            s_.result.PassCompleted == 1 && s_.result.PenaltyCode == 0 && s_.result.Intercepted == 0;
        attempt.scorer = s_.OnField[static_cast<std::size_t>(std::clamp(s_.result.Receiver, 0, 10))];
        attempt.passer = qb;
        AppendPlayerRef(log_line_, qb);
        if (attempt.good) {
            log_line_ += " pass completed to ";
            AppendPlayerRef(log_line_, attempt.scorer);
            log_line_ += ".\r\n";
        } else {
            log_line_ += " pass failed.\r\n";
        }
        attempt.how = " for conversion";
    }
    if (attempt.good) {
        ScorePoints(side, 2);
        s_.players[static_cast<std::size_t>(attempt.scorer)][GamePlayer::Points] += 2;
    }
    return attempt;
}

GameEngine::ConversionTry GameEngine::KickExtraPoint(int side) {
    ConversionTry attempt;
    s_.PlayType = FieldGoalPlay;
    SelectFieldGoalUnit();
    CallDefense();
    // The kicker is position 0 of the field-goal unit just selected.
    attempt.scorer = s_.OnField[0];
    const ExtraPoint outcome = ResolveExtraPoint();
    attempt.good = outcome == ExtraPoint::Good;
    log_line_ += "Extra point by ";
    AppendPlayerRef(log_line_, attempt.scorer);
    log_line_ += attempt.good                    ? " was good.\r\n"
                 : outcome == ExtraPoint::Missed ? " was missed.\r\n"
                                                 : " was blocked.\r\n";
    if (attempt.good) {
        ScorePoints(side, 1);
        s_.players[static_cast<std::size_t>(attempt.scorer)][GamePlayer::Points] += 1;
    }
    attempt.how = " extra point";
    return attempt;
}

}  // namespace elm
