#pragma once
// The rated attributes of players and recruits, numbered 1..41 throughout the game. A player
// holds attribute k at PlayerRecord::development(k) and potential(k), a recruit at
// RecruitRecord::attribute(k). Names are those the ratings pages show; the few the pages leave
// unnamed are named after what the rules use them for.

#include <array>
#include <cstdint>

namespace elm {

enum RatedAttribute : int {
    ScreenPassing = 1,  // shown without a name; the scout report's "Screen Passes"
    TouchPassing = 2,
    MediumPassing = 3,
    LongPassing = 4,
    VeryLongPassing = 5,
    ThirdDownPassing = 6,    // shown without a name
    QuarterbackRunning = 7,  // shown without a name; the scout report's "Scramble Frequency"
    AvoidingInterceptions = 8,
    TimingReceivers = 9,
    PassingSpread = 10,  // shown without a name; widens the spread of a passer's gains
    LateHeroics = 11,    // shown on the player pages only, for quarterbacks
    BreakawayRunning = 12,
    PowerRunning = 13,
    ThirdDownRunning = 14,
    GainingExtraYardage = 15,
    RunningSpread = 16,  // shown without a name; widens the spread of runs and scrambles
    CatchingTheBall = 17,
    YardageAfterTheCatch = 18,
    GettingOpen = 19,
    ThirdDownReceiving = 20,
    CatchingInTraffic = 21,
    BigPlayReceiving = 22,  // shown without a name; the scout report's "Big Play Receiving"
    PuntReturning = 23,
    KickReturning = 24,
    AvoidingFumbles = 25,  // shown without a name; the scout report's "Avoid Fumbles"
    PuntingDistance = 26,
    PuntHangTime = 27,
    CoffinCornerPunting = 28,
    KickoffDistance = 29,
    KickoffHangTime = 30,
    FieldGoalAccuracy = 31,
    FieldGoalDistance = 32,
    RunBlocking = 33,
    PassProtection = 34,
    DefendingTheRun = 35,
    RushingThePasser = 36,
    ManToManDefense = 37,
    ZoneDefense = 38,
    InterceptingPasses = 39,
    SpecialTeams = 40,  // shown without a name; the scout report's "Special Teams"
    Endurance = 41,     // shown without a name; the scout report's "Endurance"; no development
};

// The estimate field of an attribute: the player int that holds its development (20 + k; the
// 41st attribute, which has none, sits at 61 all the same).
constexpr int AttributeField(int attribute) { return 20 + attribute; }

// The attributes whose development counts as complete at every stage of a career: a new
// player starts with them whole, every later player table keeps them whole, and a position
// change sets them whole again.
inline constexpr std::array<int, 12> kFullyDevelopedAttributes = {
    ThirdDownPassing, QuarterbackRunning,  PassingSpread,     ThirdDownRunning,
    RunningSpread,    ThirdDownReceiving,  CatchingInTraffic, BigPlayReceiving,
    AvoidingFumbles,  CoffinCornerPunting, KickoffHangTime,   InterceptingPasses};
// Their development fields, by the player record's int numbers.
static_assert(AttributeField(ThirdDownPassing) == 26 && AttributeField(QuarterbackRunning) == 27 &&
              AttributeField(PassingSpread) == 30 && AttributeField(ThirdDownRunning) == 34 &&
              AttributeField(RunningSpread) == 36 && AttributeField(ThirdDownReceiving) == 40 &&
              AttributeField(CatchingInTraffic) == 41 && AttributeField(BigPlayReceiving) == 42 &&
              AttributeField(AvoidingFumbles) == 45 && AttributeField(CoffinCornerPunting) == 48 &&
              AttributeField(KickoffHangTime) == 50 && AttributeField(InterceptingPasses) == 59);

// The same as a mask of attribute numbers, for the loops over every player's attributes.
inline constexpr uint64_t kFullyDevelopedMask = [] {
    uint64_t mask = 0;
    for (const int attribute : kFullyDevelopedAttributes) mask |= uint64_t{1} << attribute;
    return mask;
}();

constexpr bool IsFullyDeveloped(int attribute) {
    return attribute >= 0 && attribute < 64 && ((kFullyDevelopedMask >> attribute) & 1u) != 0;
}

}  // namespace elm
