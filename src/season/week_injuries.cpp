/*
 * Each week this walks every player with injury weeks left, counts the weeks down and heals those
 * who reach the end, then posts a recovery mail for each of the user's players who is back. Each
 * school's coordinator help is worked out once by SchoolRecoveryHelp before the player loop, and a
 * player uses the offense or defense value by his position. Weeks above kMarkedFirst carry a mark.
 * A qualifying injury loses the mark after a roll for lasting damage; otherwise the marked count
 * runs down until it falls into the band that heals.
 */
#include "season/week_injuries.h"

#include <algorithm>
#include <vector>

#include "engine/mail_types.h"
#include "platform/index.h"
#include "season/week_simulator.h"

namespace elm {

namespace {

using PR = PlayerRecord;

// Injury weeks above 997 carry the lasting-damage mark (kLastingInjuryMark), and 997 to 1000
// mean the weeks have run out under the mark.
constexpr int kMarkedFirst = 997;
constexpr int kMaxAttributeLoss = 80;

bool HasSchool(const League& league, const PlayerRecord& p) {
    return p[PR::School] >= 0 && p[PR::School] < league.num_schools();
}

// Higher drag lowers the value: drag 0 gives 48, drag 40 gives (60) / 3 + 15 = 35, and drag 100
// gives 15.
int CoordHelp(int drag) { return (100 - drag) / 3 + 15; }

void Heal(PlayerRecord& p) { p[PR::InjuryWeeks] = p[PR::Injury] = p[PR::InjuryLength] = 0; }

bool CanDoLastingDamage(const League& league, const PlayerRecord& p) {
    const int type = p[PR::Injury];
    if (type < 1 || type > static_cast<int>(league.fixed.injuries.size())) return false;
    return league.fixed.injury(type - 1)[InjuryRecord::Recurring] == 1;
}

void ApplyLastingDamage(PlayerRecord& p, CLeagueEngine& engine) {
    // Only rolls below 4 go on to damage; then each developed attribute's potential loses 0 to
    // kMaxAttributeLoss and is floored at 0.
    if (engine.RandInt(0, 6) >= 4) return;
    for (int k = 1; k <= kDevelopedAttributes; ++k)
        p.potential(k) = std::max(0, p.potential(k) - engine.RandInt(0, kMaxAttributeLoss));
}

}  // namespace

RecoveryHelp SchoolRecoveryHelp(const League& league, int school) {
    RecoveryHelp help;
    if (school < 0 || At(school) >= league.staff_slots.size()) return help;
    const TeamStaffSlots& slots = league.team_staff(school);
    const int oc = slots[TeamStaffSlots::OffensiveCoord];
    const int dc = slots[TeamStaffSlots::DefensiveCoord];
    if (oc >= 0 && At(oc) < league.offensive_coords.size())
        help.offense = CoordHelp(league.offensive_coord(oc)[OffensiveCoordRecord::RecoveryDrag]);
    if (dc >= 0 && At(dc) < league.defensive_coords.size())
        help.defense = CoordHelp(league.defensive_coord(dc)[DefensiveCoordRecord::RecoveryDrag]);
    return help;
}

void UpdateInjuries(League& league, CLeagueEngine& engine) {
    AssertSameLeague(league, engine);
    const int n = league.num_schools();
    // The max with 0 keeps a negative school count from sizing the vector.
    std::vector<RecoveryHelp> help(At(std::max(n, 0)));
    for (int s = 0; s < n; ++s) help[At(s)] = SchoolRecoveryHelp(league, s);
    const int user = league.header[CLeagueHeader::UserSchool];

    for (std::size_t i = 0; i < league.players.size(); ++i) {
        PlayerRecord& p = league.players[i];
        int w = p[PR::InjuryWeeks];
        if (w <= 0) continue;
        if (w > kMarkedFirst && engine.InjuryStatus(static_cast<int>(i)) < kInjuryOut &&
            CanDoLastingDamage(league, p)) {
            ApplyLastingDamage(p, engine);
            // Without the mark the remaining weeks count down from this very week.
            w -= kLastingInjuryMark;
        }
        if (w == kOpenEndedInjury) {
            // Open-ended injuries do not count down; they heal only when this roll hits 1, so a
            // larger RecoveryPace widens the range and lowers the weekly chance.
            if (engine.RandInt(0, p[PR::RecoveryPace] / 6 + 6) == 1) {
                Heal(p);
                w = 0;
            }
        } else if (engine.RandInt(0, p[PR::RecoveryPace]) > 0) {
            // Only a nonzero roll against RecoveryPace advances the count this week. A player
            // without a valid school gets no coordinator's extra week but still loses the regular
            // one.
            if (HasSchool(league, p)) {
                const RecoveryHelp& h = help[At(p[PR::School])];
                const int side_help = IsDefender(p[PR::Position]) ? h.defense : h.offense;
                if (engine.RandInt(0, side_help) == 1) --w;
            }
            --w;
            // Marked weeks heal once they drop into the band from kMarkedFirst to
            // kLastingInjuryMark, rather than counting down to 1.
            if (w < 1 || (w >= kMarkedFirst && w <= kLastingInjuryMark)) {
                Heal(p);
                w = 0;
            }
        }
        p[PR::InjuryWeeks] = w;
        // Players who were already at 0 were skipped above, so mail goes only to those whose count
        // reaches 0 this week, including open-ended heals.
        if (w == 0 && p[PR::School] == user)
            engine.AddMail(kMailRecovered, p[PR::LastName], p[PR::FirstName], 1, p[PR::Position]);
    }
}

void WeekSimulator::UpdateInjuries() { elm::UpdateInjuries(league_, engine_); }

}  // namespace elm
