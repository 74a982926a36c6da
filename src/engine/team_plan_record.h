#pragma once
// Everything a team takes onto the field: game plan, 64 depth-chart slots, playing-time
// values and primary formations.

#include "engine/int_record.h"

namespace elm {

enum OffensiveFormation : int {
    IFormation = 0,
    Pro = 1,
    WingT = 2,
    Veer = 3,
    SingleBack = 4,
    Trips = 5,
    RunAndShoot = 6,
    Wishbone = 7,
    Flexbone = 8,
    DoubleWing = 9,
    TFormation = 10,
    PowerI = 11,
};
enum DefensiveFormation : int { Defense50 = 0, Defense43 = 1, Defense34 = 2, Defense46 = 3 };

struct TeamPlanRecord : IntRecord<187> {
    enum Field : int {
        GamePlan = 0,          // ints 0..94
        DefensiveOption = 73,  // 0 or 1
        // Running-game shares and foul rates of the game plan.
        CarryShareBack1 = 51,
        CarryShareBack2 = 52,
        CarryShareQuarterback = 53,
        CarryShareWing = 54,
        OptionRate = 55,
        FoulRate = 68,
        OffensivePenaltyRate = 69,
        DefensivePenaltyRate = 70,
        KickingGameRate = 71,  // the special teams' discipline and coverage
        // Depth chart, ints 95..158; each holds a player id, 0 or -1 empty.
        DepthChart = 95,
        QB1 = 95,
        QB2 = 96,
        QB3 = 97,
        RB1 = 98,
        RB2 = 99,
        RB3 = 100,
        FB1 = 101,
        FB2 = 102,
        FB3 = 103,
        TE1 = 104,
        TE2 = 105,
        TE3 = 106,
        WR1 = 107,
        WR2 = 108,
        WR1Backup = 109,
        WR2Backup = 110,
        WR5 = 111,
        LT = 112,
        LG = 113,
        OC = 114,
        RG = 115,
        RT = 116,
        LTBackup = 117,
        RTBackup = 118,
        LGBackup = 119,
        RGBackup = 120,
        CBackup = 121,
        Punter = 122,
        Kicker = 123,
        KickoffKicker = 124,
        PuntReturner1 = 125,
        PuntReturner2 = 126,
        KickReturner1 = 127,
        KickReturner2 = 128,
        LDE = 129,
        LDT = 130,
        RDT = 131,
        RDE = 132,
        PassRushEnd1 = 133,
        PassRushEnd2 = 134,
        DT3 = 135,
        DT4 = 136,
        RDEBackup = 137,
        LDEBackup = 138,
        LDTBackup = 139,
        RDTBackup = 140,
        LOLB = 141,
        LILB = 142,
        RILB = 143,
        ROLB = 144,
        ROLBBackup = 145,
        LOLBBackup = 146,
        LILBBackup = 147,
        RILBBackup = 148,
        CB1 = 149,
        CB2 = 150,
        CB1Backup = 151,
        CB2Backup = 152,
        CB5 = 153,
        SS = 154,
        FS = 155,
        SSBackup = 156,
        FSBackup = 157,
        ShortYardageBack = 158,
        PlayingTime = 159,  // 23 values, ints 159..181
        PlayersWeekShare = 182,
        Value183 = 183,
        DepthWeighting = 184,
        PrimaryOffense = 185,  // OffensiveFormation
        PrimaryDefense = 186,  // DefensiveFormation
    };
    ELM_RECORD_FIELDS(TeamPlanRecord)

    static constexpr int kDepthSlots = 64;
    static constexpr int kPlayingTimeValues = 23;

    // Slot n of the depth chart (0..63).
    int32_t& slot(int n) { return v[static_cast<std::size_t>(DepthChart + n)]; }
    int32_t slot(int n) const { return v[static_cast<std::size_t>(DepthChart + n)]; }
    int32_t& game_plan(int i) { return v[static_cast<std::size_t>(i)]; }
    int32_t game_plan(int i) const { return v[static_cast<std::size_t>(i)]; }
    static constexpr bool IsEmptySlotValue(int32_t id) { return id == 0 || id == -1; }
    // The depth-chart slots hold player ids and are saved as PackedLong.
    static constexpr bool IsLongField(int i) { return i >= 95 && i <= 158; }
};
static_assert(sizeof(TeamPlanRecord) == TeamPlanRecord::kSize * 4);

}  // namespace elm
