/*
 * Lays out one team's plan record as 187 ints addressed by the Field enum: a 95-int game plan, a
 * 64-slot depth chart, 23 playing-time values and five single settings. Named fields are reached
 * through the Field values, which the static aliases also let callers write as
 * TeamPlanRecord::QB1. The repeated runs are reached by offset through ranged, given the run's
 * first field and a 0-based index. These runs are the three 16-cell down-and-distance grids and
 * the pass-distance, run-direction, coverage and blitz shares. Cell maps a down and distance band
 * to a grid index, DepthSlot and slot convert between chart fields and slot numbers, and RunLength
 * with RunField walk each run field by field.
 */
#pragma once
// Everything a team takes onto the field: game plan, 64 depth-chart slots, playing-time
// values and primary formations.

#include <array>

#include "engine/int_record.h"

namespace elm {

// Each value is also the index of its name in kOffensiveFormationNames, so the 12 values must stay
// 0..11 in the same order as that array. PrimaryOffense stores one of them.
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
// The offensive formations' names, by formation value.
inline constexpr std::array<const char*, 12> kOffensiveFormationNames = {"I-Formation",
                                                                         "Pro Formation",
                                                                         "Wing-T Formation",
                                                                         "Veer Formation",
                                                                         "Single-Back Formation",
                                                                         "Trips Formation",
                                                                         "Run and Shoot Formation",
                                                                         "Wishbone Formation",
                                                                         "Flexbone Formation",
                                                                         "Double-Wing Formation",
                                                                         "T-Formation",
                                                                         "Power-I Formation"};
// Values 0..3, stored in PrimaryDefense.
enum DefensiveFormation : int { Defense50 = 0, Defense43 = 1, Defense34 = 2, Defense46 = 3 };

// 187 ints in all: game plan 0..94, depth chart 95..158, playing time 159..181 and five settings
// 182..186. Each enum value is the index of its int, so renumbering one makes every reader of it
// touch a different int.
struct TeamPlanRecord : IntRecord<187> {
    enum class Field : int {
        // The game plan, ints 0..94. Grids of 16 cells, one per down and distance band: see Cell().
        RunPercent = 0,          // share of plays that are runs
        // The three grids sit back to back at 0, 16 and 32, so cell c lies at ints c, 16 + c and
        // 32 + c. For example, third down with 8-10 to go is Cell(3, 2) = 10, which is ints 10, 26
        // and 42.
        FinesseRunPercent = 16,  // share of the runs that are finesse runs
        RunExpectation = 32,     // how often the defence expects a run
        // From here to 94 the plan mixes single ints with runs of shares. A run's later shares
        // have no names of their own, so the next named field must start right where the run ends
        // (PassDistance covers 56..60, RunDirection 61..67).
        FourthDownWillingness = 48,
        RedZoneRunWillingness = 49,  // running inside the opponent's 20
        PlanSpare = 50,              // cleared by the recommended plan; no rule reads it
        // Running-game shares and foul rates of the game plan.
        CarryShareBack1 = 51,
        CarryShareBack2 = 52,
        CarryShareQuarterback = 53,
        CarryShareWing = 54,
        OptionRate = 55,
        PassDistance = 56,  // five shares: screen, 1-10, 11-20, 21-30, 31+ yards
        RunDirection = 61,  // seven shares: LE, LT, LG, C, RG, RT, RE
        // FoulRate through KickingGameRate are four single ints, 68..71, right after the seven
        // run-direction shares.
        FoulRate = 68,
        OffensivePenaltyRate = 69,
        DefensivePenaltyRate = 70,
        KickingGameRate = 71,  // the special teams' discipline and coverage
        GoalLinePackage = 72,
        DefensiveOption = 73,        // 0 or 1
        CornerbackOrientation = 74,  // 0 by side of the formation, 1 top CB on the top WR
        NickelPackage = 75,
        DimePackage = 76,
        // The run covers 77..81. RunField(Coverage, 4) = 81 is the 4-deep zone share, and k = 5
        // goes to FieldRangeFault.
        Coverage = 77,  // five shares: man, bump and run, 2-, 3- and 4-deep zone
        PreventPackage = 82,
        BlitzTendency = 83,
        BlitzMultiple = 84,
        DoubleCoverTop = 85,     // top CB and FS on the top receiver
        DoubleCoverSecond = 86,  // second CB and FS on the second receiver
        // The run covers 87..94 and closes the game plan; its last share is int 94, one below QB1.
        BlitzShare = 87,         // eight shares: LOLB, LILB, RILB, ROLB, CB1, CB2, SS, FS
        // Depth chart, ints 95..158; each holds a player id, 0 or -1 empty.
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
        // The offensive line backups run LT, RT, LG, RG, C (slots 22..26), not in the starters'
        // order. Any code walking these slots meets them in this order.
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
        // The defensive line backups run RDE, LDE, LDT, RDT (137..140), and the linebacker backups
        // below run ROLB, LOLB, LILB, RILB (145..148).
        FSBackup = 157,
        // This is the last depth slot, 63; the playing-time values start at the very next int.
        ShortYardageBack = 158,
        // 23 playing-time values, ints 159..181, 1 (share the snaps) to 9.
        PlayingTimeQB = 159,  // also read as the rest setting of the starters
        PlayingTimeRB = 160,
        PlayingTimeFB = 161,
        PlayingTimeTE = 162,
        PlayingTimeWR1 = 163,
        PlayingTimeWR2 = 164,
        PlayingTimeLT = 165,
        PlayingTimeLG = 166,
        PlayingTimeOC = 167,
        PlayingTimeRG = 168,
        PlayingTimeRT = 169,
        PlayingTimeLDE = 170,
        PlayingTimeLDT = 171,
        PlayingTimeRDT = 172,
        PlayingTimeRDE = 173,
        PlayingTimeLOLB = 174,
        PlayingTimeLILB = 175,
        PlayingTimeRILB = 176,
        PlayingTimeROLB = 177,
        PlayingTimeCB1 = 178,
        PlayingTimeCB2 = 179,
        PlayingTimeSS = 180,
        PlayingTimeFS = 181,
        // The five single settings, 182..186, close the record.
        PracticeShare = 182,           // the team's share of the players' week on the practice field
        StartersOnSpecialTeams = 183,  // willingness, 50 average
        DepthWeighting = 184,
        PrimaryOffense = 185,  // OffensiveFormation
        PrimaryDefense = 186,  // DefensiveFormation
    };
    // These are struct-scope aliases of the Field values, so callers can write TeamPlanRecord::QB1
    // and the RunLength switch can use bare names. Each alias must name its own enumerator, or
    // every accessor and table using it reads the wrong int.
    static constexpr Field RunPercent = Field::RunPercent;
    static constexpr Field FinesseRunPercent = Field::FinesseRunPercent;
    static constexpr Field RunExpectation = Field::RunExpectation;
    static constexpr Field FourthDownWillingness = Field::FourthDownWillingness;
    static constexpr Field RedZoneRunWillingness = Field::RedZoneRunWillingness;
    static constexpr Field PlanSpare = Field::PlanSpare;
    static constexpr Field CarryShareBack1 = Field::CarryShareBack1;
    static constexpr Field CarryShareBack2 = Field::CarryShareBack2;
    static constexpr Field CarryShareQuarterback = Field::CarryShareQuarterback;
    static constexpr Field CarryShareWing = Field::CarryShareWing;
    static constexpr Field OptionRate = Field::OptionRate;
    static constexpr Field PassDistance = Field::PassDistance;
    static constexpr Field RunDirection = Field::RunDirection;
    static constexpr Field FoulRate = Field::FoulRate;
    static constexpr Field OffensivePenaltyRate = Field::OffensivePenaltyRate;
    static constexpr Field DefensivePenaltyRate = Field::DefensivePenaltyRate;
    static constexpr Field KickingGameRate = Field::KickingGameRate;
    static constexpr Field GoalLinePackage = Field::GoalLinePackage;
    static constexpr Field DefensiveOption = Field::DefensiveOption;
    static constexpr Field CornerbackOrientation = Field::CornerbackOrientation;
    static constexpr Field NickelPackage = Field::NickelPackage;
    static constexpr Field DimePackage = Field::DimePackage;
    static constexpr Field Coverage = Field::Coverage;
    static constexpr Field PreventPackage = Field::PreventPackage;
    static constexpr Field BlitzTendency = Field::BlitzTendency;
    static constexpr Field BlitzMultiple = Field::BlitzMultiple;
    static constexpr Field DoubleCoverTop = Field::DoubleCoverTop;
    static constexpr Field DoubleCoverSecond = Field::DoubleCoverSecond;
    static constexpr Field BlitzShare = Field::BlitzShare;
    static constexpr Field QB1 = Field::QB1;
    static constexpr Field QB2 = Field::QB2;
    static constexpr Field QB3 = Field::QB3;
    static constexpr Field RB1 = Field::RB1;
    static constexpr Field RB2 = Field::RB2;
    static constexpr Field RB3 = Field::RB3;
    static constexpr Field FB1 = Field::FB1;
    static constexpr Field FB2 = Field::FB2;
    static constexpr Field FB3 = Field::FB3;
    static constexpr Field TE1 = Field::TE1;
    static constexpr Field TE2 = Field::TE2;
    static constexpr Field TE3 = Field::TE3;
    static constexpr Field WR1 = Field::WR1;
    static constexpr Field WR2 = Field::WR2;
    static constexpr Field WR1Backup = Field::WR1Backup;
    static constexpr Field WR2Backup = Field::WR2Backup;
    static constexpr Field WR5 = Field::WR5;
    static constexpr Field LT = Field::LT;
    static constexpr Field LG = Field::LG;
    static constexpr Field OC = Field::OC;
    static constexpr Field RG = Field::RG;
    static constexpr Field RT = Field::RT;
    static constexpr Field LTBackup = Field::LTBackup;
    static constexpr Field RTBackup = Field::RTBackup;
    static constexpr Field LGBackup = Field::LGBackup;
    static constexpr Field RGBackup = Field::RGBackup;
    static constexpr Field CBackup = Field::CBackup;
    static constexpr Field Punter = Field::Punter;
    static constexpr Field Kicker = Field::Kicker;
    static constexpr Field KickoffKicker = Field::KickoffKicker;
    static constexpr Field PuntReturner1 = Field::PuntReturner1;
    static constexpr Field PuntReturner2 = Field::PuntReturner2;
    static constexpr Field KickReturner1 = Field::KickReturner1;
    static constexpr Field KickReturner2 = Field::KickReturner2;
    static constexpr Field LDE = Field::LDE;
    static constexpr Field LDT = Field::LDT;
    static constexpr Field RDT = Field::RDT;
    static constexpr Field RDE = Field::RDE;
    static constexpr Field PassRushEnd1 = Field::PassRushEnd1;
    static constexpr Field PassRushEnd2 = Field::PassRushEnd2;
    static constexpr Field DT3 = Field::DT3;
    static constexpr Field DT4 = Field::DT4;
    static constexpr Field RDEBackup = Field::RDEBackup;
    static constexpr Field LDEBackup = Field::LDEBackup;
    static constexpr Field LDTBackup = Field::LDTBackup;
    static constexpr Field RDTBackup = Field::RDTBackup;
    static constexpr Field LOLB = Field::LOLB;
    static constexpr Field LILB = Field::LILB;
    static constexpr Field RILB = Field::RILB;
    static constexpr Field ROLB = Field::ROLB;
    static constexpr Field ROLBBackup = Field::ROLBBackup;
    static constexpr Field LOLBBackup = Field::LOLBBackup;
    static constexpr Field LILBBackup = Field::LILBBackup;
    static constexpr Field RILBBackup = Field::RILBBackup;
    static constexpr Field CB1 = Field::CB1;
    static constexpr Field CB2 = Field::CB2;
    static constexpr Field CB1Backup = Field::CB1Backup;
    static constexpr Field CB2Backup = Field::CB2Backup;
    static constexpr Field CB5 = Field::CB5;
    static constexpr Field SS = Field::SS;
    static constexpr Field FS = Field::FS;
    static constexpr Field SSBackup = Field::SSBackup;
    static constexpr Field FSBackup = Field::FSBackup;
    static constexpr Field ShortYardageBack = Field::ShortYardageBack;
    static constexpr Field PlayingTimeQB = Field::PlayingTimeQB;
    static constexpr Field PlayingTimeRB = Field::PlayingTimeRB;
    static constexpr Field PlayingTimeFB = Field::PlayingTimeFB;
    static constexpr Field PlayingTimeTE = Field::PlayingTimeTE;
    static constexpr Field PlayingTimeWR1 = Field::PlayingTimeWR1;
    static constexpr Field PlayingTimeWR2 = Field::PlayingTimeWR2;
    static constexpr Field PlayingTimeLT = Field::PlayingTimeLT;
    static constexpr Field PlayingTimeLG = Field::PlayingTimeLG;
    static constexpr Field PlayingTimeOC = Field::PlayingTimeOC;
    static constexpr Field PlayingTimeRG = Field::PlayingTimeRG;
    static constexpr Field PlayingTimeRT = Field::PlayingTimeRT;
    static constexpr Field PlayingTimeLDE = Field::PlayingTimeLDE;
    static constexpr Field PlayingTimeLDT = Field::PlayingTimeLDT;
    static constexpr Field PlayingTimeRDT = Field::PlayingTimeRDT;
    static constexpr Field PlayingTimeRDE = Field::PlayingTimeRDE;
    static constexpr Field PlayingTimeLOLB = Field::PlayingTimeLOLB;
    static constexpr Field PlayingTimeLILB = Field::PlayingTimeLILB;
    static constexpr Field PlayingTimeRILB = Field::PlayingTimeRILB;
    static constexpr Field PlayingTimeROLB = Field::PlayingTimeROLB;
    static constexpr Field PlayingTimeCB1 = Field::PlayingTimeCB1;
    static constexpr Field PlayingTimeCB2 = Field::PlayingTimeCB2;
    static constexpr Field PlayingTimeSS = Field::PlayingTimeSS;
    static constexpr Field PlayingTimeFS = Field::PlayingTimeFS;
    static constexpr Field PracticeShare = Field::PracticeShare;
    static constexpr Field StartersOnSpecialTeams = Field::StartersOnSpecialTeams;
    static constexpr Field DepthWeighting = Field::DepthWeighting;
    static constexpr Field PrimaryOffense = Field::PrimaryOffense;
    static constexpr Field PrimaryDefense = Field::PrimaryDefense;
    ELM_RECORD_FIELDS(TeamPlanRecord)

    static constexpr int kGamePlanBase = static_cast<int>(RunPercent);
    static constexpr int kDepthChartBase = static_cast<int>(QB1);
    static constexpr int kPlayingTimeBase = static_cast<int>(PlayingTimeQB);
    // 64 = 159 − 95, the ints from QB1 up to PlayingTimeQB. Both slot and DepthSlot are bounded by
    // it.
    static constexpr int kDepthSlots = 64;
    // 23 = 182 − 159, the ints from PlayingTimeQB up to PracticeShare.
    static constexpr int kPlayingTimeValues = 23;
    // 16 cells are 4 downs times 4 distance bands. Cell(down, band) = 4 × (down − 1) + band, so
    // first and 1-2 is 0 and fourth and 11+ is 15. Cell checks neither input, so down 0 or band 4
    // land in a neighbouring row or outside the grid before the grid accessor sees them.
    static constexpr int kGridCells = 16;
    // These four counts match the gaps between named fields: 61 − 56, 68 − 61, 82 − 77 and 95 −
    // 87.
    static constexpr int kPassDistances = 5;
    static constexpr int kRunDirections = 7;
    static constexpr int kCoverages = 5;
    static constexpr int kBlitzShares = 8;

    // Cell of a down (1..4) and distance band (0: 1-2, 1: 3-7, 2: 8-10, 3: 11+ yards to go)
    // in the three 16-cell grids.
    static constexpr int Cell(int down, int band) { return 4 * (down - 1) + band; }

    // The number (0..63) of a depth-chart slot: its place in the chart's order.
    static constexpr int DepthSlot(Field slot) {
        // For example, CB1 (149) gives 54. Any field outside 95..158, such as RunPercent giving
        // −95, goes to FieldRangeFault with the field's value and the chart's first and last field
        // values.
        const int n = static_cast<int>(slot) - kDepthChartBase;
        if (n < 0 || n >= kDepthSlots)
            FieldRangeFault(static_cast<int>(slot), kDepthChartBase, kDepthChartBase + kDepthSlots - 1);
        return n;
    }
    // Slot n of the depth chart (0..63).
    int32_t& slot(int n) { return ranged(kDepthChartBase, 0, kDepthSlots - 1, n); }
    // This is the const twin of slot(n); it returns the slot's int by value.
    int32_t slot(int n) const { return ranged(kDepthChartBase, 0, kDepthSlots - 1, n); }
    // The repeated ranges of the game plan, cell or share k counted from 0.
    int32_t& run_percent(int cell) { return ranged(RunPercent, 0, kGridCells - 1, cell); }
    // Each accessor pair passes its run's first field and last index to ranged. For example,
    // run_percent(Cell(4, 3)) reaches int 15 and coverage(4) reaches int 81.
    int32_t run_percent(int cell) const { return ranged(RunPercent, 0, kGridCells - 1, cell); }
    int32_t& finesse_run_percent(int cell) { return ranged(FinesseRunPercent, 0, kGridCells - 1, cell); }
    int32_t finesse_run_percent(int cell) const { return ranged(FinesseRunPercent, 0, kGridCells - 1, cell); }
    int32_t& run_expectation(int cell) { return ranged(RunExpectation, 0, kGridCells - 1, cell); }
    int32_t run_expectation(int cell) const { return ranged(RunExpectation, 0, kGridCells - 1, cell); }
    int32_t& pass_distance(int k) { return ranged(PassDistance, 0, kPassDistances - 1, k); }
    int32_t pass_distance(int k) const { return ranged(PassDistance, 0, kPassDistances - 1, k); }
    int32_t& run_direction(int k) { return ranged(RunDirection, 0, kRunDirections - 1, k); }
    int32_t run_direction(int k) const { return ranged(RunDirection, 0, kRunDirections - 1, k); }
    int32_t& coverage(int k) { return ranged(Coverage, 0, kCoverages - 1, k); }
    int32_t coverage(int k) const { return ranged(Coverage, 0, kCoverages - 1, k); }
    int32_t& blitz_share(int k) { return ranged(BlitzShare, 0, kBlitzShares - 1, k); }
    int32_t blitz_share(int k) const { return ranged(BlitzShare, 0, kBlitzShares - 1, k); }
    // The length of the repeated run that starts at `first` (1 for a field of its own).
    static constexpr int RunLength(Field first) {
        // Only a run's first field gives the run's length. A field inside a run, such as
        // PassDistance + 1, is not a case here, so it yields 1 like a field of its own.
        switch (first) {
            case RunPercent:
            case FinesseRunPercent:
            case RunExpectation:
                return kGridCells;
            case PassDistance:
                return kPassDistances;
            case RunDirection:
                return kRunDirections;
            case Coverage:
                return kCoverages;
            case BlitzShare:
                return kBlitzShares;
            default:
                return 1;
        }
    }
    // Field k, counted from 0, of the repeated run that starts at `first`: for the editors'
    // tables of the runs' fields.
    static constexpr Field RunField(Field first, int k) {
        // The bound comes from RunLength, so for a single field only k = 0 passes, and the result
        // is the field itself.
        if (k < 0 || k >= RunLength(first)) FieldRangeFault(k, 0, RunLength(first) - 1);
        // For example, RunField(RunDirection, 6) = 67, the RE share.
        return static_cast<Field>(static_cast<int>(first) + k);
    }
    // Both 0 and −1 mean an empty slot, so test with this rather than either value alone. Neither
    // value can therefore serve as a player id in the chart.
    static constexpr bool IsEmptySlotValue(int32_t id) { return id == 0 || id == -1; }
};
// Fails the build if anything changes the struct's size away from kSize ints of four bytes, such
// as an added member.
static_assert(sizeof(TeamPlanRecord) == TeamPlanRecord::kSize * 4);

}  // namespace elm
