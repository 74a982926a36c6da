#pragma once
// The fouls the game knows: their names, yards, who commits them and how they are enforced.

#include <cstdint>

namespace elm {

// The foul codes. The numbers are the ones a game's play result and its log keep; 0 is no foul.
namespace foul {
enum Code : int {
    kNone = 0,
    kFalseStart = 1,
    kIllegalFormation = 2,
    kOffensiveHolding = 3,
    kDefensiveHolding = 4,
    kIllegalUseOfTheHands = 5,
    kIllegalContactWithReceiver = 6,
    kOffensivePassInterference = 7,
    kDefensivePassInterference = 8,
    kIllegalMotion = 9,
    kOffsides = 10,
    kEncroachment = 11,
    kIneligibleReceiverDownfield = 12,
    kIllegalTouchOfForwardPass = 13,
    kIntentionalGrounding = 14,
    kUnsportsmanlikeConduct = 15,
    kUnnecessaryRoughness = 16,
    kIllegalShift = 17,
    kFaceMask = 18,
    kIntentionalFaceMask = 19,
    kDelayOfGame = 20,
    kTooManyMenOnTheField = 21,
    kIllegalForwardPass = 22,
    kRoughingThePasser = 23,
    kIllegalProcedure = 24,
    kIllegalChopBlock = 26,
    kSpearing = 27,
    kClipping = 28,
    kIllegalCrackbackBlock = 29,
    kTripping = 30,
    kIllegalUseOfTheHandsByTheDefense = 31,
    kOffensiveEncroachment = 32,
    kDelayOfGameByTheDefense = 33,
    kIllegalSubstitution = 34,
    kIllegalSubstitutionByDefense = 35,
    kIllegalSnap = 36,
    kDisconcertingOffensiveSignals = 37,
    kContinuousContactToTheHead = 38,
    kPilingOn = 39,
    kKickoffWentOutOfBounds = 40,
    kIntentionalFaceMaskOnThePuntReturn = 41,
    kRunningIntoTheKicker = 42,
    kRoughingTheKicker = 43,
    kHoldingOnThePuntReturn = 44,
    kIllegalUseOfHandsOnThePuntReturn = 45,
    kKickerSimulatingRoughing = 46,
    kMajorKickCatchInterference = 47,
    kIneligibleManDownfieldOnThePunt = 48,
    kMinorKickCatchInterference = 49,
    kIllegalBlockOnThePuntReturn = 50,
    kHoldingOnTheKickReturn = 52,
    kIllegalBlockOnTheKickReturn = 53,
    kFaceMaskOnTheKickReturn = 54,
    kOffsidesOnTheKickoff = 56,
    kIllegalUseOfTheHandsOnTheKickReturn = 57,
    kIllegalTouchOnTheKickoff = 58,
    kClippingOnTheKickReturn = 59,
    kTrippingOnTheKickReturn = 60,
    kIllegalBlockBelowTheWaistOnTheKickReturn = 61,
    kIllegalBlockBelowTheWaistOnThePuntReturn = 62,
    kIllegalChopBlockOnThePuntReturn = 63,
    kClippingOnThePuntReturn = 64,
    kHoldingOnTheInterceptionReturn = 70,
    kHurdlingAnOpponent = 80,
    kUsingObsceneLanguage = 81,
    kTacklingReceiverOnUncatchablePass = 82,
    kAbruptDefensiveActions = 83,
    kExcessiveCelebration = 84,
    kPlannedLooseBallPlay = 85,
    kIllegalBlockInTheBack = 86,
};
}  // namespace foul

// How a foul stands with the play it is called on.
enum class FoulClass : int {
    Other = 0,         // the foul replaces the play
    BlockingFoul = 1,  // holding, illegal use of the hands or a block in the back: replaces it too
    PersonalFoul = 2,  // the play stands and the foul is enforced after it
};
constexpr bool ReplacesPlay(FoulClass c) { return c != FoulClass::PersonalFoul; }

struct PenaltyRule {
    enum By : uint8_t { Offense, Defense, Either };
    enum Effect : uint8_t {
        FirstDown = 1,
        FirstDownVsDefense = 2,  // only when the defence commits it
        LossOfDown = 4,
        NoHalfLimit = 8,
        SpotFoul = 16,  // enforced from where the play ended
        EndZoneSafety = 32,
    };
    // How the yards grow beyond the table's figure: by the yards the foul spot lies behind the
    // line, beyond it, or (pass interference) the yards from the line to the foul spot.
    enum Kind : uint8_t { Fixed, PlusBehind, PlusBeyond, ToFoulSpot };
    int code;
    const char* long_name;
    const char* short_name;
    int yards;
    By by;
    uint8_t effects;
    Kind kind;
};

// The rule of a foul code, or nullptr for a code the game does not use.
const PenaltyRule* FindPenaltyRule(int code);
// The table's yards of a code (0 for an unknown code).
int NominalPenaltyYards(int code);
// The seconds a scrimmage play takes: none for a foul before the snap late in the second or
// fourth quarter or in overtime with under three minutes left, so the offence keeps its time.
int ScrimmagePlaySeconds(int seconds, int code, int period, int minutes);

}  // namespace elm
