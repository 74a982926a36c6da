#pragma once
// The rated attributes of players and recruits, numbered 1..41 throughout the game. A player
// holds attribute k at PlayerRecord::development(k) and potential(k), a recruit at
// RecruitRecord::attribute(k). Names are those the ratings pages show; the few the pages leave
// unnamed are named after what the rules use them for.

namespace elm {

enum RatedAttribute : int {
    QuarterbackRunning = 7,  // shown without a name
    AvoidingInterceptions = 8,
    TimingReceivers = 9,
    LateHeroics = 11,  // shown on the player pages only, for quarterbacks
    BreakawayRunning = 12,
    PowerRunning = 13,
    ThirdDownRunning = 14,
    GainingExtraYardage = 15,
    GettingOpen = 19,
    PuntReturning = 23,
    KickReturning = 24,
    KickoffDistance = 29,
    FieldGoalAccuracy = 31,
    RunBlocking = 33,
    DefendingTheRun = 35,
    RushingThePasser = 36,
    Attribute41 = 41,  // shown without a name; has no development percentage
};

// The estimate field of an attribute: the player int that holds its development (20 + k; the
// 41st attribute, which has none, sits at 61 all the same).
constexpr int AttributeField(int attribute) { return 20 + attribute; }

}  // namespace elm
