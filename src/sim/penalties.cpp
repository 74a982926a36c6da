// Penalty enforcement: the text of the foul, ejections, safeties in the end zone, yards with
// the half-the-distance limit, loss of down and automatic first downs.

#include <algorithm>
#include <cstdint>

#include "sim/game_engine.h"
#include "sim/penalty_table.h"
#include "sim/text_append.h"

namespace elm {

namespace {

using F = PenaltyRule;
// Short aliases for the effect bits a rule may carry. Rules combine them with a bitwise OR, as in
// kFd | kNoHalf, and the enforcement code below tests each one with a bitwise AND.
constexpr uint8_t kFd = F::FirstDown, kFdD = F::FirstDownVsDefense, kLoss = F::LossOfDown,
                  kNoHalf = F::NoHalfLimit, kSpot = F::SpotFoul, kSafety = F::EndZoneSafety;
// Who commits the foul. Offense and Defense rules ignore the caller's side and derive the fouling
// team from possession. Only Either rules use the side that ApplyPenalty is given.
constexpr auto O = PenaltyRule::Offense, D = PenaltyRule::Defense, E = PenaltyRule::Either;
// How the yardage is figured. Fix uses the listed yards as they are. The Plus kinds add the foul
// spot's distance behind or beyond the ball. ToSpot replaces the listed yards with the distance to
// the foul spot.
constexpr auto Fix = PenaltyRule::Fixed, Behind = PenaltyRule::PlusBehind, Beyond = PenaltyRule::PlusBeyond,
               ToSpot = PenaltyRule::ToFoulSpot;

// Each row gives the foul code, the log text, the scoreboard text, the base yards, who fouls, the
// effect flags and the yardage kind. Lookup is a linear scan that returns the first row whose code
// matches, so row order only matters if a code appears twice.
constexpr PenaltyRule kRules[] = {
    {foul::kFalseStart, "False Start", "False Start", 5, O, 0, Fix},
    {foul::kIllegalFormation, "Illegal Formation", "Illegal Formation", 5, O, 0, Fix},
    {foul::kOffensiveHolding, "Offensive Holding", "Holding", 10, O, kSafety, Behind},
    {foul::kDefensiveHolding, "Defensive Holding", "Holding", 10, D, 0, Fix},
    {foul::kIllegalUseOfTheHands, "Illegal Use of the Hands", "Illegal Hands", 10, O, 0, Behind},
    {foul::kIllegalContactWithReceiver, "Illegal Contact with Receiver", "Illegal Contact", 10, D, kFd, Fix},
    {foul::kOffensivePassInterference, "Offensive Pass Interference", "Pass Interference", 15, O, 0, Fix},
    {foul::kDefensivePassInterference, "Defensive Pass Interference", "Pass Interference", 15, D,
     kFd | kNoHalf, ToSpot},
    {foul::kIllegalMotion, "Illegal Motion", "Illegal Motion", 5, O, 0, Fix},
    {foul::kOffsides, "Offsides", "Offsides", 5, D, 0, Fix},
    {foul::kEncroachment, "Encroachment", "Encroachment", 5, D, 0, Fix},
    {foul::kIneligibleReceiverDownfield, "Ineligible Receiver Downfield", "Ineligible Receiver", 5, O, 0,
     Fix},
    {foul::kIllegalTouchOfForwardPass, "Illegal Touch of Forward Pass", "Illegal Touch", 5, O, 0, Fix},
    {foul::kIntentionalGrounding, "Intentional Grounding", "Intentional Grounding", 5, O, kLoss | kSafety,
     Behind},
    {foul::kUnsportsmanlikeConduct, "Unsportsmanlike Conduct", "Unsportsmanlike Conduct", 15, E, 0, Fix},
    {foul::kUnnecessaryRoughness, "Unnecessary Roughness", "Unnecessary Roughness", 15, E, kFdD, Fix},
    {foul::kIllegalShift, "Illegal Shift", "Illegal Shift", 5, O, 0, Fix},
    {foul::kFaceMask, "Face Mask", "Face Mask", 5, E, 0, Fix},
    {foul::kIntentionalFaceMask, "Intentional Face Mask", "Face Mask", 15, E, kFdD, Fix},
    {foul::kDelayOfGame, "Delay of Game", "Delay of Game", 5, O, 0, Fix},
    {foul::kTooManyMenOnTheField, "Too Many Men on the Field", "Too Many Men", 15, E, 0, Fix},
    {foul::kIllegalForwardPass, "Illegal Forward Pass", "Illegal Forward Pass", 5, O, kLoss, Beyond},
    {foul::kRoughingThePasser, "Roughing the Passer", "Roughing the Passer", 15, D, kFd, Fix},
    // The running play's foul roll names this one without a rule of its own: a plain
    // five-yard procedure foul on the offense.
    {foul::kIllegalProcedure, "Illegal Procedure", "Illegal Procedure", 5, O, 0, Fix},
    {foul::kIllegalChopBlock, "Illegal Chop Block", "Illegal Block", 15, O, 0, Fix},
    {foul::kSpearing, "Spearing", "Spearing", 15, E, kFdD, Fix},
    {foul::kClipping, "Clipping", "Clipping", 15, O, 0, Fix},
    {foul::kIllegalCrackbackBlock, "Illegal Crackback Block", "Illegal Block", 15, O, 0, Fix},
    {foul::kTripping, "Tripping", "Tripping", 15, E, kFdD, Fix},
    {foul::kIllegalUseOfTheHandsByTheDefense, "Illegal Use of the Hands by the Defense", "Illegal Hands", 5,
     D, kFd, Fix},
    {foul::kOffensiveEncroachment, "Offensive Encroachment", "Offensive Encroachment", 5, O, 0, Fix},
    {foul::kDelayOfGameByTheDefense, "Delay of Game by the Defense", "Delay of Game", 5, D, 0, Fix},
    {foul::kIllegalSubstitution, "Illegal Substitution", "Illegal Substitution", 5, O, 0, Fix},
    {foul::kIllegalSubstitutionByDefense, "Illegal Substitution by Defense", "Illegal Substitution", 5, D, 0,
     Fix},
    {foul::kIllegalSnap, "Illegal Snap", "Illegal Snap", 5, O, 0, Fix},
    {foul::kDisconcertingOffensiveSignals, "Disconcerting Offensive Signals", "Illegal Signals", 5, O, 0,
     Fix},
    {foul::kContinuousContactToTheHead, "Continuous Contact to the Head", "Contact to Head", 15, E, kFdD,
     Fix},
    {foul::kPilingOn, "Piling On", "Piling On", 15, D, kFd, Fix},
    {foul::kKickoffWentOutOfBounds, "Kickoff went Out of Bounds", "Illegal Kick", 5, O, kSpot, Fix},
    {foul::kIntentionalFaceMaskOnThePuntReturn, "Intentional Face Mask on the Punt Return", "Face Mask", 15,
     O, kSpot, Fix},
    {foul::kRunningIntoTheKicker, "Running into the Kicker", "Running into the Kicker", 5, D, 0, Fix},
    {foul::kRoughingTheKicker, "Roughing the Kicker", "Roughing the Kicker", 15, D, kFd, Fix},
    {foul::kHoldingOnThePuntReturn, "Holding on the Punt Return", "Holding", 10, D, kSpot, Fix},
    {foul::kIllegalUseOfHandsOnThePuntReturn, "Illegal Use of Hands on the Punt Return", "Illegal Hands", 10,
     D, kSpot, Fix},
    {foul::kKickerSimulatingRoughing, "Kicker Simulating Roughing", "Simulating Roughing", 15, O, kSpot, Fix},
    {foul::kMajorKickCatchInterference, "Major Kick Catch Interference", "Kick Catch Interference", 15, O,
     kSpot, Fix},
    {foul::kIneligibleManDownfieldOnThePunt, "Ineligible Man Downfield on the Punt", "Ineligible Cover Man",
     5, O, 0, Fix},
    {foul::kMinorKickCatchInterference, "Minor Kick Catch Interference", "Kick Catch Interference", 5, O,
     kSpot, Fix},
    {foul::kIllegalBlockOnThePuntReturn, "Illegal Block on the Punt Return", "Illegal Block", 15, D, kSpot,
     Fix},
    {foul::kHoldingOnTheKickReturn, "Holding on the Kick Return", "Holding", 10, D, kSpot, Fix},
    {foul::kIllegalBlockOnTheKickReturn, "Illegal Block on the Kick Return", "Illegal Block", 15, D, kSpot,
     Fix},
    {foul::kFaceMaskOnTheKickReturn, "Face Mask on the Kick Return", "Face Mask", 5, O, kSpot, Fix},
    {foul::kOffsidesOnTheKickoff, "Offsides on the Kickoff", "Offsides", 5, O, kSpot, Fix},
    {foul::kIllegalUseOfTheHandsOnTheKickReturn, "Illegal Use of the Hands on the Kick Return",
     "Illegal Hands", 10, D, kSpot, Fix},
    {foul::kIllegalTouchOnTheKickoff, "Illegal Touch on the Kickoff", "Illegal Touch", 5, O, kSpot, Fix},
    {foul::kClippingOnTheKickReturn, "Clipping on the Kick Return", "Clipping", 15, D, kSpot, Fix},
    {foul::kTrippingOnTheKickReturn, "Tripping on the Kick Return", "Tripping", 10, D, kSpot, Fix},
    {foul::kIllegalBlockBelowTheWaistOnTheKickReturn, "Illegal Block Below the Waist on the Kick Return",
     "Illegal Block", 15, D, kSpot, Fix},
    {foul::kIllegalBlockBelowTheWaistOnThePuntReturn, "Illegal Block Below the Waist on the Punt Return",
     "Illegal Block", 15, D, kSpot, Fix},
    {foul::kIllegalChopBlockOnThePuntReturn, "Illegal Chop Block on the Punt Return", "Illegal Block", 15, D,
     kSpot, Fix},
    {foul::kClippingOnThePuntReturn, "Clipping on the Punt Return", "Clipping", 15, D, kSpot, Fix},
    {foul::kHoldingOnTheInterceptionReturn, "Holding on the Interception Return", "Holding", 10, D, kSpot,
     Fix},
    {foul::kHurdlingAnOpponent, "Hurdling an Opponent", "Hurdling Opponent", 15, E, kFdD, Fix},
    {foul::kUsingObsceneLanguage, "Using Obscene Language", "Obscene Language", 15, E, 0, Fix},
    {foul::kTacklingReceiverOnUncatchablePass, "Tackling Receiver on Uncatchable Pass", "Tackling Receiver",
     15, D, kFd, Fix},
    {foul::kAbruptDefensiveActions, "Abrupt Defensive Actions", "Abrupt Actions", 5, D, 0, Fix},
    {foul::kExcessiveCelebration, "Excessive Celebration", "Excessive Celebration", 15, E, 0, Fix},
    {foul::kPlannedLooseBallPlay, "Planned Loose Ball Play", "Loose Ball Play", 5, O, kLoss, Behind},
    {foul::kIllegalBlockInTheBack, "Illegal Block in the Back", "Illegal Block", 10, O, 0, Behind},
};

// Parallel to kEjectionBands: the reason at index k goes with the band that ends at
// kEjectionBands[k]. Each entry starts with a space so it can follow the ejection sentence
// directly.
constexpr const char* kEjectionReasons[] = {" for throwing his helmet",
                                            " for punching an opponent",
                                            " for excessive arguing with the head linesman",
                                            " for bumping the referee",
                                            " for kicking an opponent",
                                            " for making rude gestures at the fans",
                                            " for knocking down the field judge",
                                            " for repeatedly taunting the opponents",
                                            " for throwing a lit cigarette onto the field",
                                            " for refusing to return the ball to the official",
                                            " for using illegal cleats"};
// Upper end of each reason's band of a RandInt(0, 99) draw.
constexpr int kEjectionBands[] = {19, 39, 46, 60, 81, 87, 90, 96, 97, 98, 99};

// Walks the bands in order and returns the first reason whose upper bound is at least the draw.
// For example, draw 45 passes 19 and 39 and stops at 46, giving the arguing reason, and draw 0
// gives the first reason. Any draw above 99 falls through to the last reason.
const char* EjectionReason(int draw) {
    for (std::size_t k = 0; k < std::size(kEjectionBands); ++k)
        if (draw <= kEjectionBands[k]) return kEjectionReasons[k];
    return kEjectionReasons[std::size(kEjectionReasons) - 1];
}

}  // namespace

// Returns a pointer into the static table, so it stays valid for the whole program. It returns
// nullptr for a code that no row lists, and every caller must check for that.
const PenaltyRule* FindPenaltyRule(int code) {
    for (const PenaltyRule& r : kRules)
        if (r.code == code) return &r;
    return nullptr;
}

// Gives only the listed base yards. The extra distance that PlusBehind, PlusBeyond or ToFoulSpot
// adds in ApplyPenalty is not included. An unknown code gives 0.
int NominalPenaltyYards(int code) {
    const PenaltyRule* r = FindPenaltyRule(code);
    return r ? r->yards : 0;
}

// Decides how many seconds a scrimmage play with this foul uses.
int ScrimmagePlaySeconds(int seconds, int code, int period, int minutes) {
    static constexpr int kPreSnap[] = {foul::kFalseStart,
                                       foul::kIllegalFormation,
                                       foul::kIllegalMotion,
                                       foul::kOffsides,
                                       foul::kEncroachment,
                                       foul::kIllegalShift,
                                       foul::kDelayOfGame,
                                       foul::kTooManyMenOnTheField,
                                       foul::kOffensiveEncroachment,
                                       foul::kDelayOfGameByTheDefense,
                                       foul::kIllegalSubstitution,
                                       foul::kIllegalSubstitutionByDefense,
                                       foul::kIllegalSnap,
                                       foul::kDisconcertingOffensiveSignals,
                                       foul::kAbruptDefensiveActions};
    // Checks whether the code is on the list of pre-snap fouls.
    const bool pre_snap = std::find(std::begin(kPreSnap), std::end(kPreSnap), code) != std::end(kPreSnap);
    // A pre-snap foul in period 2, or in period 4 or later, with fewer than 3 minutes left uses no
    // time. For example, a False Start in period 4 with 2 minutes left returns 0, while the same
    // foul in period 3 returns the seconds unchanged.
    if (pre_snap && (period == 2 || period >= 4) && minutes < 3) return 0;
    return seconds;
}

// A penalty's text goes to the game log and the screen. While the log line still holds only
// the play header, the text joins it so that the log keeps the header and the screen does not.
void GameEngine::PenaltyText(std::string_view text) {
    // A non-empty log line still holds the play header. The penalty text is joined to it and
    // written out as one log line, so the screen never shows the header.
    if (!log_line_.empty()) {
        log_line_ += text;
        LogLineOut();
    } else {
        // With no header pending, the text goes to the log and the screen separately.
        LogText(text);
        ScreenText(text);
    }
}

// Enforces one foul, in this order: work out the yards, announce the foul, then take exactly one
// of three paths. These are a safety, an offensive foul that moves the ball back, or a defensive
// foul that moves it forward and may give a first down.
void GameEngine::ApplyPenalty(int side, int code) {
    const PenaltyRule* rule = FindPenaltyRule(code);
    // An unknown code, or a side outside [0, kSides), leaves the game state untouched and produces
    // no text.
    if (!rule || side < 0 || side >= kSides) return;  // no such foul: nothing to enforce
    const int o = s_.Possession;
    int fouler = side;
    if (rule->by == PenaltyRule::Offense) fouler = o;
    if (rule->by == PenaltyRule::Defense) fouler = 1 - o;
    const bool by_offense = fouler == o;
    const std::string& abbr = setup_.abbreviations[static_cast<std::size_t>(fouler)];

    // Distances of the foul spot from the ball, measured backward (toward the offence's own
    // goal) and forward.
    const int spot = s_.result.PenaltySpot;
    // The value is positive when the foul spot lies behind the ball from the offence's point of
    // view. Team 0 advances toward lower spots. So with o == 0, ball 40 and foul spot 45, back is
    // 5, and offensive holding there costs 10 + 5 = 15 yards.
    const int back = o == 0 ? spot - s_.BallSpot : s_.BallSpot - spot;
    int yards = rule->yards;
    if (rule->kind == PenaltyRule::PlusBehind) yards += std::max(0, back);
    // Only the distance beyond the ball counts here. With o == 0, ball 40 and spot 33, back is -7,
    // so an illegal forward pass costs 5 + 7 = 12 yards.
    if (rule->kind == PenaltyRule::PlusBeyond) yards += std::max(0, -back);
    // The listed yards are replaced by the distance beyond the ball. That distance is capped at 15
    // and at YardsToGoal() - 2, and is never less than 0. For example, a spot 20 yards downfield
    // with YardsToGoal() at 10 gives min(15, 20, 8) = 8.
    if (rule->kind == PenaltyRule::ToFoulSpot) yards = std::max(0, std::min({15, -back, YardsToGoal() - 2}));
    // A safety needs the rule's safety flag and a foul spot outside 1..99. In this table only
    // offensive holding and intentional grounding carry that flag.
    const bool safety = (rule->effects & kSafety) && (spot < 1 || spot > 99);

    scratch_.clear();
    scratch_ += "Penalty: ";
    scratch_ += abbr;
    scratch_ += " - ";
    scratch_ += rule->long_name;
    if (safety) scratch_ += ". Safety called on penalty in end zone";
    // Only Unsportsmanlike Conduct can eject a player, and only when the 0..99 draw is below 10,
    // which is a 10 percent chance.
    if (code == foul::kUnsportsmanlikeConduct && RandInt(0, 99) < 10) {
        // Unit 0 is chosen when the offence fouled, unit 1 otherwise.
        const int unit = by_offense ? 0 : 1;
        const int slot = UnitSlot(unit, RandInt(0, 10));
        scratch_ += ".\r\n";
        AppendPlayerRef(scratch_, slot);
        scratch_ += " was ejected on the play";
        scratch_ += EjectionReason(RandInt(0, 99));
        // The player's condition is zeroed only for a slot within range. The ejection text is
        // added either way.
        if (slot >= 0 && slot < kGameSlots)
            s_.players[static_cast<std::size_t>(slot)][GamePlayer::Condition] = 0;
    }
    scratch_ += ".\r\n";
    PenaltyText(scratch_);
    // The first scoreboard line holds the fouling team and a dash, and the second holds the short
    // name. The pending flag tells the display code to show them.
    scoreboard_lines_[0] = abbr;
    scoreboard_lines_[0] += " - ";
    scoreboard_lines_[1] = rule->short_name;
    s_.ScoreboardMessagePending = 1;

    if (safety) {
        if (setup_.box_score_on) {
            scratch_.clear();
            FormatGameClock(scratch_);
            scratch_ += setup_.abbreviations[static_cast<std::size_t>(1 - o)];
            // Only two rules carry the safety flag, so any code other than offensive holding here
            // is intentional grounding.
            scratch_ += code == foul::kOffensiveHolding
                            ? " - Safety, holding called in the end zone.\r\n"
                            : " - Safety, intentional grounding called in the end zone.\r\n";
            sink_.ScoringLine(scratch_);
        }
        // Two points go to the defending team. The ball does not move, but the penalty and its
        // computed yards are still charged to the offence.
        ScorePoints(1 - o, 2);
        ++s_.TeamGameTotals[o][TotalPenalties];
        s_.TeamGameTotals[o][TotalPenaltyYards] += yards;
        // The drive ends here like any other safety, so the drive chart closes it.
        s_.DriveResult = DriveSafety;
        // Returns at once after setting up the free kick, so none of the down, distance or
        // half-distance rules below apply.
        SetupFreeKick();
        return;
    }

    const bool spot_foul = rule->effects & kSpot;
    const bool no_limit = rule->effects & kNoHalf;
    // An offensive foul moves the ball toward the offence's own goal and adds to the distance
    // needed.
    if (by_offense) {
        // This is the distance to the offence's own goal line.
        const int own_goal = 100 - YardsToGoal();
        // The half-distance limit uses integer division. With own_goal 8 and a 15-yard foul, yards
        // becomes 4, and that reduced figure is also what the team totals record.
        if (!no_limit && yards >= own_goal / 2) yards = own_goal / 2;
        // Loss of down only advances the down counter. Nothing here checks whether this ends the
        // series.
        if (rule->effects & kLoss) ++s_.Down;
        // Spot fouls move the ball but leave the yards to go unchanged.
        if (!spot_foul) s_.ToGo += yards;
        s_.BallSpot += o == 0 ? yards : -yards;
        ++s_.TeamGameTotals[o][TotalPenalties];
        s_.TeamGameTotals[o][TotalPenaltyYards] += yards;
        return;
    }

    // A defensive foul on the last play of a half gives the offence one more play.
    if (ClockSecondsLeft() == 0 && (s_.Period == 2 || s_.Period >= 4)) {
        // The clock is set to 0:01, so the clock check sees time remaining.
        s_.ClockMinutes = 0;
        s_.ClockSeconds = 1;
    }
    const int to_goal = YardsToGoal();
    // The same half-distance limit applies toward the opponent's goal. For example, 12 yards from
    // the goal, a 15-yard foul becomes 6. A rule with NoHalfLimit skips this, but ToFoulSpot has
    // already kept it at least 2 yards short of YardsToGoal().
    if (!no_limit && yards >= to_goal / 2) yards = to_goal / 2;
    s_.BallSpot += o == 0 ? -yards : yards;
    // Both first-down flags count here. This path is only reached when the defence fouled, so the
    // defence-only variant behaves the same as the plain one.
    const bool first_down = (rule->effects & (kFd | kFdD)) != 0;
    // Starts a new series at first and 10, hands the goal-to-go adjustment to ApplyGoalToGo,
    // counts a first down for the offence and raises the PossessionChange flag.
    auto new_series = [this, o] {
        s_.Down = 1;
        s_.ToGo = 10;
        ApplyGoalToGo();
        ++s_.TeamGameTotals[o][FirstDowns];
        s_.PossessionChange = 1;
    };
    if (first_down) {
        new_series();
    } else if (!spot_foul) {
        // The yards come off the distance to go. For example, third and 4 with a 5-yard offsides
        // leaves -1, which starts a new series. A defensive spot foul changes neither the down nor
        // the distance.
        s_.ToGo -= yards;
        if (s_.ToGo <= 0) new_series();
    }
    // The penalty and its possibly reduced yards are charged to the defending team.
    ++s_.TeamGameTotals[1 - o][TotalPenalties];
    s_.TeamGameTotals[1 - o][TotalPenaltyYards] += yards;
}

}  // namespace elm
