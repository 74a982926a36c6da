// The defensive call, made from the defending school's game plan for both teams: alignment,
// coverage, run or pass key, blitzers and double coverage; then the personnel for it.

#include <algorithm>

#include "engine/rated_attribute.h"
#include "sim/game_engine.h"

namespace elm {

namespace {

using Plan = TeamPlanRecord;

// Buckets the yards to go for the plan's run-expectation cell: up to 2 is 0, 3 to 7 is 1, 8 to 10
// is 2, and anything longer is 3. For example, 3rd and 8 reads band 2.
int Band(int to_go) {
    if (to_go <= 2) return 0;
    if (to_go <= 7) return 1;
    if (to_go <= 10) return 2;
    return 3;
}

// Halves plan values below 50. From 50 on, the value climbs 1.5 per point from 25, so the two
// pieces meet at 50: 40 gives 20, 50 gives 25, 80 gives 70 and 100 gives 100.
int MapDoubleCoverage(int g) { return g >= 50 ? 25 + static_cast<int>((g - 50) * 1.5) : g / 2; }

}  // namespace

// The defence's reading of the down: P for passing, R for running, each 0 to 3; then the
// alignment and the coverage scheme it calls.
struct GameEngine::DefenseCall {
    int P = 0, R = 0;
    int align = 0;
    int coverage = 0;
};

// The order of the three steps matters. ReadDefensiveSituation sets P and R, which
// ChooseDefensivePackage reads. ChooseDefensivePackage also clears the aggressiveness, the blitz
// flags and BlitzCount before CallBlitz sets new flags. The plan used is always the defending
// side's.
void GameEngine::CallDefense() {
    const TeamPlanRecord& plan = PlanOf(1 - s_.Possession);
    DefenseCall call;
    ReadDefensiveSituation(call, plan);
    ChooseDefensivePackage(call, plan);
    CallBlitz(call, plan);
    const int P = call.P, align = call.align, coverage = call.coverage;

    // BlitzCount was zeroed in ChooseDefensivePackage, so after this loop it equals the number of
    // flags CallBlitz set.
    for (int32_t flag : s_.BlitzFlags) s_.BlitzCount += flag;
    // Any pass reading keys the pass; otherwise the key is the run. This line never produces the
    // other key values that DescribeDefense treats as straight up.
    s_.DefensiveKey = P > 0 ? 1 : 0;

    // Double coverage reads the ratings of the unit the previous play left on the field.
    s_.DoubleCoverage = 0;
    s_.DoubleCoveredReceiver = 0;
    // Double coverage is only tried on a plain passing reading (P of 1, not 2 or 3) with fewer
    // than two blitzers. The second roll comes only after the first one fails.
    if (s_.BlitzCount < 2 && P == 1) {
        int kind = 0;
        if (RandInt(0, 105) < MapDoubleCoverage(plan[Plan::DoubleCoverTop]))
            kind = 1;
        else if (RandInt(0, 105) < MapDoubleCoverage(plan[Plan::DoubleCoverSecond]))
            kind = 2;
        if (kind > 0) {
            // Picks which of two receivers is doubled. Mode 0 follows the formation's mirror. Mode
            // 1 takes the later receiver when slot 4 gets open better than slot 3. Kind 1 doubles
            // receiver 3 or 4, and kind 2 doubles 4 or 5.
            const int mode = plan[Plan::CornerbackOrientation];
            int b = 0;
            if (mode == 0 && s_.FormationMirror == 1) b = 1;
            if (mode == 1 && GetSlotPlayerRating(1, 3, AttributeField(GettingOpen)) <
                                 GetSlotPlayerRating(1, 4, AttributeField(GettingOpen)))
                b = 1;
            s_.DoubleCoverage = kind;
            s_.DoubleCoveredReceiver = b + (kind == 1 ? 3 : 4);
        }
    }
    s_.DefensiveAlignment = align;
    s_.CoverageScheme = coverage;

    // The 3-4 and the 50 share the three-man-front personnel. The 4-3, nickel, dime and prevent
    // all take the 4-3 selection.
    switch (align) {
        case Align8Man:
            SelectDefense8ManPersonnel();
            break;
        case Align34:
        case Align50:
            SelectDefense34Personnel();
            break;
        default:
            SelectDefense43Personnel();
            break;
    }
}

// Situation: P for passing, R for running, each 0 to 3.
void GameEngine::ReadDefensiveSituation(DefenseCall& call, const TeamPlanRecord& plan) {
    const int offense = s_.Possession;
    const int defense = 1 - offense;
    const int primary = PlanOf(offense)[TeamPlanRecord::PrimaryOffense];
    const int y = YardsToGoal();
    // Seen from the defence: positive when the defence leads.
    const int lead = s_.Score[defense] - s_.Score[offense];
    auto roll = [this] { return RandInt(0, 99); };
    int P = 0, R = 0;
    // These are late-game readings, made only when the ball is more than 8 yards from the goal. A
    // lead of 21 or more, or a lead of 14 to 20 with under five minutes left, reads certain pass
    // (3). Under two minutes, a leading defence reads at least 2 for pass, and a trailing one
    // reads 2 for run.
    if (s_.Period == 4 && y > 8) {
        if (lead >= 21)
            P = 3;
        else if (lead > 13 && s_.ClockMinutes < 5)
            P = 3;
        if (s_.ClockMinutes < 2) {
            if (lead > 0 && P == 0) P = 2;
            if (lead < 0) R = 2;
        }
    }
    // At the end of the first half, this reading replaces whatever the fourth-quarter block set.
    if (s_.Period == 2 && y > 8 && s_.ClockMinutes < 2) P = 2;
    // Short yardage reads certain run. On 4th and short far from the goal this can stand beside a
    // pass reading of 3.
    if (y < 3 || (s_.Down == 4 && s_.ToGo < 3)) R = 3;

    // The down is clamped into 1 to 4 so every down finds a cell in the plan table.
    const int e = plan.run_expectation(Plan::Cell(std::clamp(s_.Down, 1, 4), Band(s_.ToGo)));
    int t = roll();
    // Primary offenses 4 and 5 push the roll up by 20, which tilts the reading toward pass. For
    // example, with an expectation of 60 a roll of 45 reads run, but 65 reads pass.
    if (primary == 4 || primary == 5) t += 20;
    // The plan's expectation decides only when the situation has set neither reading.
    if (P == 0 && R == 0) {
        if (t < e)
            R = 1;
        else
            P = 1;
    }
    // For these primary offenses, anything below a strong pass reading becomes a plain run
    // reading. A strong pass reading is cut down to a plain pass.
    if (primary == 7 || primary == 9 || primary == 10 || primary == 11) {
        if (P < 2) {
            P = 0;
            R = 1;
        } else {
            R = 0;
            P = 1;
        }
    }
    call.P = P;
    call.R = R;
}

// The front's alignment, the coverage, the goal-line and pass packages and how aggressive the
// defence plays the run and the pass.
void GameEngine::ChooseDefensivePackage(DefenseCall& call, const TeamPlanRecord& plan) {
    auto roll = [this] { return RandInt(0, 99); };
    const int P = call.P, R = call.R;
    const int front = plan[TeamPlanRecord::PrimaryDefense];
    // Front values outside 0 to 3 are clamped to the first or last entry: 0 is the 50, 1 the 4-3,
    // 2 the 3-4 and 3 the eight-man front.
    static constexpr int kFrontAlignment[] = {Align50, Align43, Align34, Align8Man};
    int align = kFrontAlignment[std::clamp(front, 0, 3)];

    // One roll is compared with the running total of the four coverage shares. For example, with
    // shares 30, 20, 25 and 15, a roll of 55 passes 30 and 50 and stops under 75, giving coverage
    // 2. A roll beyond the total gives coverage 4.
    const int c = roll();
    int coverage = 4;
    for (int k = 0, sum = 0; k < 4; ++k) {
        sum += plan.coverage(k);
        if (c < sum) {
            coverage = k;
            break;
        }
    }

    s_.RunAggressive = 0;
    s_.PassAggressive = 0;
    s_.BlitzFlags.fill(0);
    s_.BlitzCount = 0;

    // The goal-line chance is the package value times 40% for a run reading of 2, and times 140%
    // for 3. It is never taken from the 50 front.
    if ((R == 2 || R == 3) && front != 0) {
        if (roll() < plan[Plan::GoalLinePackage] * (100 * R - 160) / 100) align = Align8Man;
    }
    if (R > 0 && roll() < 50) s_.RunAggressive = 1;

    const int nickel = plan[Plan::NickelPackage];
    const int dime = plan[Plan::DimePackage];
    // A certain pass always goes nickel. Prevent can replace it, and prevent forces coverage 3
    // with aggressive pass play.
    if (P == 3) {
        align = AlignNickel;
        if (roll() < plan[Plan::PreventPackage] * 120 / 100) {
            coverage = 3;
            align = AlignPrevent;
            s_.PassAggressive = 1;
        }
    } else if (P == 2) {
        align = AlignNickel;
        s_.PassAggressive = 1;
        if (roll() < dime * 142 / 100) align = AlignDime;
    } else if (P == 1) {
        // There are two passing-down checks, both rolled. The later one, for 3rd or 4th and more
        // than 5, can still turn a base front into nickel or dime.
        if ((s_.Down > 1 && s_.ToGo > 7) || (s_.Down > 2 && s_.ToGo > 2)) {
            if (roll() < nickel * 115 / 100) {
                align = AlignNickel;
                if (roll() < dime * 45 / 100) align = AlignDime;
            }
        }
        if (s_.Down > 2 && s_.ToGo > 5) {
            if (roll() < nickel * 140 / 100) {
                align = AlignNickel;
                if (roll() < dime * 65 / 100) align = AlignDime;
            }
        }
    }
    // Dime always plays the pass aggressively, nickel three times in four, and a base front on a
    // pass reading 40%. This roll can only set aggressiveness, never clear an earlier setting.
    int pass_aggressive_chance = 0;
    if (align == AlignDime)
        pass_aggressive_chance = 100;
    else if (align == AlignNickel)
        pass_aggressive_chance = 75;
    else if (P == 1)
        pass_aggressive_chance = 40;
    if (roll() < pass_aggressive_chance) s_.PassAggressive = 1;
    call.align = align;
    call.coverage = coverage;
}

// Blitz: how many come, linebackers first, then the backs, then whoever is left.
void GameEngine::CallBlitz(const DefenseCall& call, const TeamPlanRecord& plan) {
    auto roll = [this] { return RandInt(0, 99); };
    const int R = call.R, align = call.align;
    // No blitz is called on a strong run reading or out of the eight-man front.
    if (R < 2 && align != Align8Man) {
        int n = 0, m = 0;
        const int size = plan[Plan::BlitzMultiple];
        // The number of blitzers climbs one roll at a time. For example, with BlitzMultiple 80, a
        // second blitzer comes 28% of the time and a third 13%.
        if (roll() < static_cast<int>(plan[Plan::BlitzTendency] * 0.42)) {
            m = 1;
            if (roll() < size * 35 / 100) {
                m = 2;
                if (roll() < size * 35 / 100 - 15) m = 3;
            }
        }
        if (m > 0) {
            const bool three_front = align == Align34 || align == Align50;
            const int factor = three_front ? 23 : 30;
            auto tendency = [&](int flag) { return plan.blitz_share(flag); };
            static constexpr int kThreeFrontOrder[] = {1, 2, 0, 3};
            static constexpr int kOtherOrder[] = {1, 0, 3};
            auto linebacker_roll = [&](int flag) {
                if (n < m && roll() < tendency(flag) * factor / 16) {
                    ++n;
                    // In a three-man front a linebacker that wins its roll counts toward the total
                    // but sets no flag.
                    if (!three_front) s_.BlitzFlags[static_cast<std::size_t>(flag)] = 1;
                }
            };
            if (three_front)
                for (int flag : kThreeFrontOrder) linebacker_roll(flag);
            else
                for (int flag : kOtherOrder) linebacker_roll(flag);
            struct BackRoll {
                int flag, num;
            };
            // The backs roll after the linebackers: flags 6 and 7 at 20/14 of their share, then 4
            // and 5 at 15/14.
            static constexpr BackRoll kBacks[] = {{6, 20}, {7, 20}, {4, 15}, {5, 15}};
            for (const BackRoll& b : kBacks) {
                if (n < m && roll() < tendency(b.flag) * b.num / 14) {
                    s_.BlitzFlags[static_cast<std::size_t>(b.flag)] = 1;
                    ++n;
                }
            }
            // Any blitzers still owed go to the lowest unflagged positions. Flag 2 is passed over
            // unless the front has three men.
            for (int flag = 0; flag < 8 && n < m; ++flag) {
                if (s_.BlitzFlags[static_cast<std::size_t>(flag)]) continue;
                if (flag == 2 && !three_front) continue;
                s_.BlitzFlags[static_cast<std::size_t>(flag)] = 1;
                ++n;
            }
        }
    }
}

}  // namespace elm
