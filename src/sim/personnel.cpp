// Who is on the field: the per-play usage settings, the units for every kind of play and the
// substitute pickers they fall back on. Each position mixes the depth chart, a roll, the
// school's playing-time values, the player's rating and his condition in this game.

#include <algorithm>
#include <bit>

#include "sim/game_engine.h"

namespace elm {

namespace {

// Picker ids index kPickers and are dispatched by RunPicker, so the order here must match the
// order of the kPickers entries. The punter and kicker entries of kPickers are empty because
// PickPunter and PickKicker do not go through RunPickerSpec.
enum Picker : int8_t {
    kPickBack,
    kPickReceiver,
    kPickReturner,
    kPickLineman,
    kPickPunter,
    kPickKicker,
    kPickDefensiveLineman,
    kPickLinebacker,
    kPickDefensiveBack
};

// Turns a position number into its bit in a group mask. FirstInGroup keeps only bits 1 up to
// kPositionCount, so a bit outside that range selects nobody.
constexpr uint32_t Bit(int position) { return 1u << position; }

using Plan = TeamPlanRecord;
// The dressed list follows the depth chart's slot order: the entry of a slot.
constexpr int8_t E(Plan::Field slot) { return static_cast<int8_t>(Plan::DepthSlot(slot)); }

// Substitute pickers. Step kinds: 'M' main group fresh and free, 'S' second group fresh and
// free, 'm' main group free, 's' second group free, 'A' listed entries fresh and free,
// 'B' listed entries free.
struct PickerStep {
    // RunPickerSpec's switch matches only the six listed letters. Any other kind, such as kEnd's
    // '\0', yields no slot, and the loop moves on to the next step rather than stopping.
    char kind;
    // Dressed-list indexes, tried in order by 'A' and 'B' steps. The first N ends the list, so
    // unused tail places are filled with N.
    std::array<int8_t, 5> entries;
};
struct PickerSpec {
    // Position mask searched by the 'M' and 'm' steps. It is also searched by the special-teams
    // pass for players missing from the depth chart.
    uint32_t main_group;
    // Position mask searched by the 'S' and 's' steps. It is searched by the special-teams pass
    // only when second_group_unlisted is set.
    uint32_t second_group;
    // True selects DefenseFatigueLimit instead of FatigueLimit for every freshness test made by
    // this picker.
    bool defense_limit;
    bool second_group_unlisted;  // the special-teams pass also looks at the second group
    // Entries tried, fresh and free, only when a special-teams pick wins the starters roll. N ends
    // the list.
    std::array<int8_t, 4> roll_entries;
    // Steps run in array order, and the first one that yields a slot returns it. Unused trailing
    // steps are kEnd.
    std::array<PickerStep, 6> steps;
    // Returned without any fresh or free check when every step fails. The player it names may
    // therefore be tired or already on the field.
    int8_t last_resort;
};

// Marks an unused entry in the picker tables and in the position rows.
constexpr int8_t N = -1;
constexpr PickerStep kEnd{'\0', {N, N, N, N, N}};

// Indexed by Picker. For example, PickBack tries a fresh, free RB or FB in slot order, then a
// fresh, free TE or WR. Next come the listed backups if fresh and free, then any free RB or FB,
// then the listed backups if merely free. If all of these fail, RB3 is returned unchecked.
constexpr PickerSpec kPickers[] = {
    // PickBack
    {Bit(RB) | Bit(FB),
     Bit(TE) | Bit(WR),
     false,
     false,
     {E(Plan::RB1), E(Plan::FB1), N, N},
     {{{'M', {N, N, N, N, N}},
       {'S', {N, N, N, N, N}},
       {'A', {E(Plan::RB3), E(Plan::RB2), E(Plan::FB3), E(Plan::FB2), E(Plan::WR5)}},
       {'m', {N, N, N, N, N}},
       {'B', {E(Plan::RB3), E(Plan::RB2), E(Plan::FB3), E(Plan::FB2), E(Plan::WR5)}},
       kEnd}},
     E(Plan::RB3)},
    // PickReceiver
    {Bit(TE) | Bit(WR),
     Bit(RB) | Bit(FB),
     false,
     false,
     {E(Plan::WR1), E(Plan::WR2), E(Plan::TE1), N},
     {{{'M', {N, N, N, N, N}},
       {'S', {N, N, N, N, N}},
       {'m', {N, N, N, N, N}},
       {'A', {E(Plan::WR1), E(Plan::WR2), E(Plan::TE1), N, N}},
       {'B', {E(Plan::WR5), E(Plan::WR2Backup), E(Plan::WR1Backup), E(Plan::TE3), E(Plan::TE2)}},
       kEnd}},
     E(Plan::WR5)},
    // PickReturner
    {Bit(WR) | Bit(CB),
     Bit(RB) | Bit(S),
     true,
     true,
     {E(Plan::PuntReturner1), E(Plan::KickReturner1), N, N},
     {{{'M', {N, N, N, N, N}},
       {'S', {N, N, N, N, N}},
       {'m', {N, N, N, N, N}},
       {'A', {E(Plan::PuntReturner1), E(Plan::KickReturner1), N, N, N}},
       {'B',
        {E(Plan::PuntReturner2), E(Plan::KickReturner2), E(Plan::WR5), E(Plan::WR2Backup), E(Plan::CB5)}},
       kEnd}},
     E(Plan::PuntReturner1)},
    // PickLineman
    {Bit(C) | Bit(G) | Bit(T),
     E(Plan::QB1),
     false,
     false,
     {E(Plan::LT), E(Plan::LG), E(Plan::RG), E(Plan::RT)},
     {{{'m', {N, N, N, N, N}},
       {'A', {E(Plan::LT), E(Plan::LG), E(Plan::RG), E(Plan::RT), N}},
       {'B', {E(Plan::RGBackup), E(Plan::RTBackup), E(Plan::LGBackup), E(Plan::LTBackup), E(Plan::CBackup)}},
       kEnd,
       kEnd,
       kEnd}},
     E(Plan::RGBackup)},
    // PickPunter and PickKicker have their own rules.
    {},
    {},
    // PickDefensiveLineman
    {Bit(DE) | Bit(DT),
     Bit(OLB),
     true,
     false,
     {E(Plan::RDT), E(Plan::LDT), E(Plan::RDE), E(Plan::LDE)},
     {{{'M', {N, N, N, N, N}},
       {'S', {N, N, N, N, N}},
       {'A', {E(Plan::RDT), E(Plan::LDT), E(Plan::RDE), E(Plan::LDE), N}},
       {'m', {N, N, N, N, N}},
       {'s', {N, N, N, N, N}},
       {'B',
        {E(Plan::LDTBackup), E(Plan::RDEBackup), E(Plan::LDEBackup), E(Plan::DT4), E(Plan::LOLBBackup)}}}},
     E(Plan::RDTBackup)},
    // PickLinebacker
    {Bit(ILB) | Bit(OLB),
     Bit(S),
     true,
     false,
     {E(Plan::RILB), E(Plan::ROLB), E(Plan::LOLB), E(Plan::LILB)},
     {{{'M', {N, N, N, N, N}},
       {'S', {N, N, N, N, N}},
       {'A', {E(Plan::RILB), E(Plan::ROLB), E(Plan::LOLB), E(Plan::LILB), N}},
       {'m', {N, N, N, N, N}},
       {'s', {N, N, N, N, N}},
       {'B',
        {E(Plan::LOLBBackup), E(Plan::RILBBackup), E(Plan::ROLBBackup), E(Plan::LILBBackup),
         E(Plan::LDEBackup)}}}},
     E(Plan::LOLBBackup)},
    // PickDefensiveBack
    {Bit(CB) | Bit(S),
     E(Plan::QB1),
     true,
     false,
     {E(Plan::FS), E(Plan::SS), E(Plan::CB2), E(Plan::CB1)},
     {{{'M', {N, N, N, N, N}},
       {'A', {E(Plan::FS), E(Plan::SS), E(Plan::CB2), E(Plan::CB1), N}},
       {'m', {N, N, N, N, N}},
       {'B', {E(Plan::CB1), E(Plan::CB5), E(Plan::RILBBackup), E(Plan::CB2Backup), E(Plan::LILBBackup)}},
       kEnd,
       kEnd}},
     E(Plan::CB1)},
};

}  // namespace

// One position filled by the position rule: first string (the pass-rush entry in passing
// situations), a rolled second string, further entries in order, then the picker.
struct GameEngine::RolledPosition {
    // Unit position, an index below kUnitSize, into the unit's block of s_.OnField.
    int8_t position;
    // first, first_passing and second are dressed-list indexes, with N meaning none. first_passing
    // replaces first only when Fill is told the situation is passing and the row has one.
    int8_t first;
    int8_t first_passing;
    int8_t second;
    // Up to two further entries tried in order after the second string. An N ends them early.
    std::array<int8_t, 2> then;
    int8_t picker;
    // Plan field whose value, times four, is added to the first string's chance.
    TeamPlanRecord::Field playing_time;
    // Subtracted from the first string's chance. A larger k makes the first string leave the field
    // more often.
    int8_t k;
};

namespace {

using Row = GameEngine::RolledPosition;

// What a first string's endurance adds to the chance that he keeps his place: a tenth of it,
// 0..30.
int FirstStringPull(int endurance) { return endurance < 0 ? 0 : std::min(endurance / 10, 30); }

}  // namespace

// --- usage settings -----------------------------------------------------------------------------

void GameEngine::SetDepthUsage() {
    // The defaults suit weeks up to 14. Each later test overwrites all three values, so the last
    // matching test wins. Example: week 16, fourth quarter, two minutes left, margin 20. The week
    // test sets 90/25/5, the margins 34 and 25 are not exceeded, and the final test sets 15/65/1.
    int mode = 82, second = 35, level = 3;
    if (league_.header[CLeagueHeader::Week] > 14) {
        mode = 90;
        second = 25;
        level = 5;
    }
    // The margin is taken without regard to which side leads, so both sides get the same usage
    // settings.
    const int diff = std::abs(s_.Score[0] - s_.Score[1]);
    // In a blowout the first string gets no base chance and the second string gets 80 points of
    // the roll.
    if (diff > 34) {
        mode = 0;
        second = 80;
        level = 1;
    }
    if (s_.Period >= 4 && diff > 25) {
        mode = 22;
        second = 65;
        level = 1;
    }
    if (s_.Period >= 4 && s_.ClockMinutes < 3 && diff > 16) {
        mode = 15;
        second = 65;
        level = 1;
    }
    s_.UsageMode = mode;
    s_.SecondStringChance = second;
    std::array<int, kSides> limit{};
    for (int side = 0; side < kSides; ++side) {
        // A higher level gives a lower limit, so tired players still count as fresh. Example with
        // a depth weighting of 28: level 5 gives 84-10-1 = 73, level 3 gives 90-8-1 = 81, and
        // level 1 gives 96-2-1 = 93. Level 1 therefore demands the most condition and rests the
        // most players.
        const int e = PlanOf(side)[TeamPlanRecord::DepthWeighting];
        if (level == 5)
            limit[side] = 84 - e * 5 / 14 - 1;
        else if (level == 3)
            limit[side] = 90 - e * 2 / 7 - 1;
        else
            limit[side] = 96 - e / 10 - 1;
    }
    // The limits are stored by role, not by side. FatigueLimit belongs to the side with the ball
    // at the time of this call, and DefenseFatigueLimit to the other side. UnitFiller later reads
    // them by unit: unit 0 uses FatigueLimit and unit 1 uses DefenseFatigueLimit.
    s_.FatigueLimit = limit[s_.Possession];
    s_.DefenseFatigueLimit = limit[1 - s_.Possession];
    // These flags are only ever set here, never cleared, so each records that the side has trailed
    // at some call. A tie sets neither.
    if (s_.Score[0] < s_.Score[1]) s_.TrailedFlags[0] = 1;
    if (s_.Score[1] < s_.Score[0]) s_.TrailedFlags[1] = 1;
}

// --- helpers ------------------------------------------------------------------------------------

bool GameEngine::Fresh(int slot, int limit) const {
    // Any out-of-range slot, including the -1 that means no player, is never fresh. Condition must
    // be strictly above the limit, so a player exactly at the limit counts as tired.
    return slot >= 0 && slot < kGameSlots &&
           s_.players[static_cast<std::size_t>(slot)][GamePlayer::Condition] > limit;
}

// An out-of-range slot is never free, so a -1 from a failed search cannot be chosen here.
bool GameEngine::Free(int slot) const {
    return slot >= 0 && slot < kGameSlots &&
           s_.players[static_cast<std::size_t>(slot)][GamePlayer::OnFieldFlag] == 0;
}

// Only empties the unit's positions to -1 and leaves each player's OnFieldFlag as it was. Callers
// pair this with ClearSideOnField so the removed players become free again.
void GameEngine::ClearUnit(int unit) {
    for (int pos = 0; pos < kUnitSize; ++pos)
        s_.OnField[static_cast<std::size_t>(unit * kUnitSize + pos)] = -1;
}

// Visits only the slots that PutOnField marked for this side, so the cost grows with the number of
// players used, not with the roster size. It clears each marked player's OnFieldFlag and then
// zeroes the marks.
void GameEngine::ClearSideOnField(int side) {
    const int base = SideBase(side);
    SlotSet& marked = marked_on_field_[static_cast<std::size_t>(side)];
    for (std::size_t word = 0; word < marked.size(); ++word) {
        // Each pass takes the lowest set bit and then clears it. Example: bits 0b1010 in word 0
        // visit base+1 and then base+3.
        for (uint64_t bits = marked[word]; bits != 0; bits &= bits - 1) {
            const int slot = base + static_cast<int>(word * 64) + std::countr_zero(bits);
            s_.players[static_cast<std::size_t>(slot)][GamePlayer::OnFieldFlag] = 0;
        }
        marked[word] = 0;
    }
}

// Puts a player at a unit position; whoever stood there leaves the field.
inline void GameEngine::PutOnField(int unit, int position, int slot) {
    // The OnField layout is unit * kUnitSize + position, so unit 0 and unit 1 occupy consecutive
    // blocks.
    int32_t& at = s_.OnField[static_cast<std::size_t>(unit * kUnitSize + position)];
    // Whoever held the position is freed unless he is being put back in the same place. His mark
    // bit stays set, which is harmless because ClearSideOnField only clears flags.
    if (at >= 0 && at < kGameSlots && at != slot)
        s_.players[static_cast<std::size_t>(at)][GamePlayer::OnFieldFlag] = 0;
    // A -1 or out-of-range slot is still stored here, leaving the position empty for the later
    // fill loops to notice.
    at = slot;
    if (slot >= 0 && slot < kGameSlots) {
        s_.players[static_cast<std::size_t>(slot)][GamePlayer::OnFieldFlag] = 1;
        const int side = SideOfSlot(slot);
        // The mark is kept relative to the side's first slot. Word k/64 holds bit k%64, so side
        // offset 70 sets bit 6 of word 1.
        const auto k = static_cast<uint32_t>(slot - SideBase(side));
        marked_on_field_[static_cast<std::size_t>(side)][k / 64] |= uint64_t{1} << (k % 64);
    }
}

// Checks the entries in the order given and returns -1 when none of them is both fresh and free.
int GameEngine::FirstFreshFree(std::initializer_list<TeamPlanRecord::Field> entries, int limit) const {
    for (TeamPlanRecord::Field k : entries) {
        const int slot = Entry(k);
        if (Fresh(slot, limit) && Free(slot)) return slot;
    }
    return -1;
}

// Any id not matched by a case, including kPickDefensiveBack and out-of-range values, falls to
// PickDefensiveBack.
int GameEngine::RunPicker(int picker) {
    switch (picker) {
        case kPickBack:
            return PickBack();
        case kPickReceiver:
            return PickReceiver();
        case kPickReturner:
            return PickReturner();
        case kPickLineman:
            return PickLineman();
        case kPickPunter:
            return PickPunter();
        case kPickKicker:
            return PickKicker();
        case kPickDefensiveLineman:
            return PickDefensiveLineman();
        case kPickLinebacker:
            return PickLinebacker();
        default:
            return PickDefensiveBack();
    }
}

// Fills the rolled positions of one unit. What every position reads and no position changes
// (the fatigue limit, the depth chart of the side, its plan, the usage settings, whether the
// starters open the game) is looked up once for the unit instead of once a position.
class GameEngine::UnitFiller {
public:
    // Made once the side whose unit it is holds the ball (s_.Possession) for the fill.
    UnitFiller(GameEngine& game, int unit)
        : game_(game),
          unit_(unit),
          limit_(unit == 0 ? game.s_.FatigueLimit : game.s_.DefenseFatigueLimit),
          usage_(game.s_.UsageMode),
          second_chance_(game.s_.SecondStringChance),
          starters_(game.s_.StartersFirstPlay[game.roll_side_] != 0),
          dressed_(game.s_.DressedList[static_cast<std::size_t>(game.s_.Possession)]),
          plan_(game.PlanOf(game.s_.Possession)) {}

    // The position rule of one row: the first string keeps his place on a roll below his
    // chance, then the rolled second string, the further entries in order, then the picker.
    void Fill(const RolledPosition& row, bool passing) {
        // first_passing is used only when the caller says passing and the row has a pass-rush
        // entry; otherwise the regular first string is used.
        const int first = Entry(passing && row.first_passing >= 0 ? row.first_passing : row.first);
        // On the starters' first play the roll is -1, so any chance of 0 or more keeps a ready
        // first string. That first-play flag is read for roll_side_, the side holding the ball
        // when the filler was made.
        const int r = starters_ ? -1 : game_.RandInt(0, 99);
        const int term = FirstStringPull(game_.SlotEndurance(first));
        // Example: usage 82, playing time 3 (adds 12), endurance 150 (adds 15), k 31 gives c = 78.
        // Rolls 0..77 keep the first string. With a second-string chance of 35, rolls 78..99 all
        // fall below 113 and go to the second string.
        const int c = usage_ + 4 * plan_[row.playing_time] + term - row.k;
        int chosen = -1;
        // If the first string wins the roll but is not ready, r < c also satisfies r < c +
        // second_chance. The second string then gets the place, provided the row has one and he is
        // ready.
        if (r < c && Ready(first)) {
            chosen = first;
        } else if (row.second >= 0 && r < c + second_chance_ && Ready(Entry(row.second))) {
            chosen = Entry(row.second);
        } else {
            // The further entries are tried only when both string tests fail, and they are tried
            // regardless of the roll.
            for (int8_t e : row.then) {
                if (e < 0) break;
                if (Ready(Entry(e))) {
                    chosen = Entry(e);
                    break;
                }
            }
        }
        // The picker may return its unchecked last resort, so the chosen player can be tired or
        // already placed elsewhere.
        if (chosen < 0) chosen = game_.RunPicker(row.picker);
        // Replaces whoever held the position, and marks the new player so the rows after this one
        // see him as taken.
        game_.PutOnField(unit_, row.position, chosen);
    }

private:
    int Entry(int k) const { return dressed_[static_cast<std::size_t>(k)]; }
    // Fresh and free: above the fatigue limit and not yet on the field.
    bool Ready(int slot) const {
        // Casting to unsigned rejects negative slots and slots at or past kGameSlots in a single
        // comparison.
        if (static_cast<uint32_t>(slot) >= static_cast<uint32_t>(kGameSlots)) return false;
        const GamePlayer& gp = game_.s_.players[static_cast<std::size_t>(slot)];
        return gp[GamePlayer::Condition] > limit_ && gp[GamePlayer::OnFieldFlag] == 0;
    }

    // The reference members tie the filler to this game's state, so it must not outlive the
    // selection call that made it.
    GameEngine& game_;
    const int unit_;
    // Fixed at construction by unit: the offence's limit for unit 0 and the defence's for any
    // other unit.
    const int limit_;
    const int usage_;
    const int second_chance_;
    const bool starters_;
    // Bound to the dressed list of the side holding the ball at construction. The defensive
    // selections therefore flip Possession before making the filler.
    const std::array<int32_t, kDressedEntries>& dressed_;
    const TeamPlanRecord& plan_;
};

// --- offense ------------------------------------------------------------------------------------

namespace {

// clang-format off
// The offence's rolled positions: receivers, fullback, tight end and the line.
constexpr Row kOffenceRows[] = {
    {4, E(Plan::WR1), N, E(Plan::WR2), {E(Plan::WR1Backup), E(Plan::WR2Backup)}, kPickReceiver, Plan::PlayingTimeWR1, 31},
    {5, E(Plan::WR2), N, E(Plan::WR1Backup), {E(Plan::WR2Backup), E(Plan::WR5)}, kPickReceiver, Plan::PlayingTimeWR2, 31},
    {2, E(Plan::FB1), N, N, {E(Plan::FB2), E(Plan::FB3)}, kPickBack, Plan::PlayingTimeFB, 22},
    {3, E(Plan::TE1), N, E(Plan::TE2), {E(Plan::TE3), N}, kPickReceiver, Plan::PlayingTimeTE, 22},
    {6, E(Plan::LT), N, E(Plan::LTBackup), {E(Plan::RTBackup), N}, kPickLineman, Plan::PlayingTimeLT, 13},
    {10, E(Plan::RT), N, E(Plan::LTBackup), {E(Plan::RTBackup), N}, kPickLineman, Plan::PlayingTimeRT, 13},
    {7, E(Plan::LG), N, E(Plan::LGBackup), {E(Plan::RGBackup), N}, kPickLineman, Plan::PlayingTimeLG, 13},
    {9, E(Plan::RG), N, E(Plan::LGBackup), {E(Plan::RGBackup), N}, kPickLineman, Plan::PlayingTimeRG, 13},
    {8, E(Plan::OC), N, E(Plan::CBackup), {N, N}, kPickLineman, Plan::PlayingTimeOC, 13},
};
// clang-format on

}  // namespace

// The side with the ball fills unit 0. Rolls use that side's first-play flag, and every lookup
// through Entry and PlanOf reads its depth chart and plan.
void GameEngine::SelectOffensePersonnel() {
    const int o = s_.Possession;
    roll_side_ = o;
    const int limit = s_.FatigueLimit;
    // Both clears are needed. The first empties the positions, and the second frees this side's
    // players so Free and Ready see them as available again.
    ClearUnit(0);
    ClearSideOnField(o);

    // The quarterback is not rolled: the rotation decides who takes the snap.
    const auto& rest = s_.RestFlags[o];
    // Only the rest flags move the snap. If flag 0 alone is set, QB2 takes it; if flags 0 and 1
    // are both set, QB3 takes it. Flag 1 alone changes nothing.
    int qb = Entry(Plan::QB1);
    if (rest[0]) qb = Entry(Plan::QB2);
    if (rest[0] && rest[1]) qb = Entry(Plan::QB3);
    PutOnField(0, 0, qb);

    // Formation flag 6 leaves position 1 without a running back. AddPackagePlayers then puts WR5
    // there.
    const int S = s_.OffenseStyle;
    const auto& f = s_.FormationFlags;
    const bool P1 = f[1], P2 = f[2], P4 = f[4], P5 = f[5];
    if (!f[6]) PutOnField(0, 1, PickRunningBack(limit));
    // Parallel to kOffenceRows: the first four values decide the two receivers, the fullback and
    // the tight end, and the line is always taken. Example: style 2 with no flags set takes both
    // receivers (!P2 and S < 9), the fullback (S < 4 and !P4) and the tight end (S < 6 and !P5).
    const bool take[] = {
        ((S > 5 && S != 8) || !P2) && ((S < 9 && S != 7) || !P1),
        (S < 9 && S != 7 && (S > 3 || !P1)) || ((S == 7 || S > 8) && P4),
        (S < 4 && !P4) || (S >= 4 && S <= 6 && P2) || S > 6,
        (S < 6 && !P5) || ((S == 6 || S == 8) && P1) || S == 7 || S > 8,
        true,
        true,
        true,
        true,
        true,
    };
    // One filler serves every row, and the rows fill in table order. A player placed by an earlier
    // row is no longer ready for a later row that also lists him.
    UnitFiller filler(*this, 0);
    for (std::size_t i = 0; i < std::size(kOffenceRows); ++i)
        if (take[i]) filler.Fill(kOffenceRows[i], false);

    // Runs after the rolled rows, so its fresh-and-free searches skip everyone already placed. It
    // may overwrite a rolled position, which frees that player.
    AddPackagePlayers(limit);

    // Any skill position still at -1 gets a receiver, and any line position from 6 upward gets a
    // lineman.
    for (int pos = 1; pos <= 5; ++pos)
        if (s_.OnField[static_cast<std::size_t>(pos)] < 0) PutOnField(0, pos, PickReceiver());
    for (int pos = 6; pos < kUnitSize; ++pos)
        if (s_.OnField[static_cast<std::size_t>(pos)] < 0) PutOnField(0, pos, PickLineman());
}

// The running back: the short-yardage back on third or fourth and short, else rolled among the
// three by the first back's endurance, the usage mode and the plan's playing time.
int GameEngine::PickRunningBack(int limit) {
    const int short_back = Entry(Plan::ShortYardageBack);
    // On third or fourth down with under three yards to go, the short-yardage back plays whenever
    // he is fresh and free, and no roll is made.
    if (s_.Down >= 3 && s_.ToGo < 3 && Fresh(short_back, limit) && Free(short_back)) return short_back;
    // Endurance is scaled down to about 0.15 of itself, truncated. For example, 200 becomes 30.
    const int endurance = static_cast<int>(SlotEndurance(Entry(Plan::RB1)) * 0.15015015);
    int first_string;  // the roll below which the first back plays
    // Below 35, the usage mode loses two thirds of the shortfall, with a floor of 40 whenever the
    // mode is above 40. With mode 82, endurance 20 gives 82 - 9 = 73. At 35 or more the surplus is
    // added, so endurance 50 gives 98.
    if (endurance < 35) {
        first_string = s_.UsageMode - (34 - endurance) * 2 / 3;
        if (first_string < 40 && s_.UsageMode > 40) first_string = 40;
    } else {
        first_string = s_.UsageMode + endurance - 34;
    }
    // Playing time 3 adds 12 - 18, so it lowers the threshold by 6. Only values above 4 raise it.
    first_string += 4 * PlanOf(s_.Possession)[Plan::PlayingTimeRB] - 18;
    const int roll = RollFor();
    int chosen = -1;
    // RB2 plays on rolls in the band above the threshold. RB3 is taken whenever he is fresh and
    // free and the earlier tests fail, regardless of the roll.
    if (roll < first_string && Fresh(Entry(Plan::RB1), limit) && Free(Entry(Plan::RB1)))
        chosen = Entry(Plan::RB1);
    else if (roll < first_string + s_.SecondStringChance && Fresh(Entry(Plan::RB2), limit) &&
             Free(Entry(Plan::RB2)))
        chosen = Entry(Plan::RB2);
    else if (Fresh(Entry(Plan::RB3), limit) && Free(Entry(Plan::RB3)))
        chosen = Entry(Plan::RB3);
    if (chosen < 0) chosen = PickBack();
    return chosen;
}

// Extra players for the package, without a roll, by the offence's style S and the formation's
// flags P1..P6: up to two more receivers, a second or third tight end and a second back, each at
// the unit position the package puts him.
void GameEngine::AddPackagePlayers(int limit) {
    // Tries the listed entries, fresh and free, then the given picker. The result replaces whoever
    // stands at that position.
    auto extra = [&](int position, std::initializer_list<Plan::Field> entries, int picker) {
        int slot = FirstFreshFree(entries, limit);
        if (slot < 0) slot = RunPicker(picker);
        PutOnField(0, position, slot);
    };
    const int S = s_.OffenseStyle;
    const auto& f = s_.FormationFlags;
    const bool P1 = f[1], P2 = f[2], P4 = f[4], P5 = f[5], P6 = f[6];
    int receiver_at = -1;
    // A third receiver goes to position 2 or 3, depending on the style and flags.
    if ((P4 && S <= 3) || (S >= 4 && S <= 6 && !P2)) receiver_at = 2;
    if (S == 8 && P4) receiver_at = 3;
    if (receiver_at >= 0) extra(receiver_at, {Plan::WR1Backup, Plan::WR2Backup, Plan::WR5}, kPickReceiver);
    int second_receiver_at = -1;
    // A fourth receiver goes to position 3, or to position 2 for style 9.
    if ((S < 6 && P5) || (S == 6 && !P1)) second_receiver_at = 3;
    if (S == 9 && P5) second_receiver_at = 2;
    if (second_receiver_at >= 0) extra(second_receiver_at, {Plan::WR2Backup, Plan::WR5}, kPickReceiver);
    // Fills position 1, which SelectOffensePersonnel leaves without a running back when flag 6 is
    // set.
    if (P6) extra(1, {Plan::WR5}, kPickReceiver);
    int tight_end_at = -1;
    // The tight-end conditions cover separate style ranges (below 4, 4..5, 7 or above 9, 9, and
    // 8), so at most one of them sets the position.
    if (S < 4 && P1) tight_end_at = 5;
    if (S >= 4 && S <= 5 && P1) tight_end_at = 2;
    if ((S == 7 || S > 9) && P1) tight_end_at = 4;
    if (S == 9 && !P4) tight_end_at = 5;
    if (S == 8 && P2) tight_end_at = 4;
    if (tight_end_at >= 0) extra(tight_end_at, {Plan::TE2, Plan::TE3}, kPickReceiver);
    if ((S <= 3 && P2) || (S == 9 && P1)) extra(4, {Plan::TE3}, kPickReceiver);
    int back_at = -1;
    // A second back goes to position 5 or 3, taking RB2 or RB3 before the back picker is called.
    if ((S == 7 || S >= 10) && !P4) back_at = 5;
    if (S == 8 && !P1 && !P4) back_at = 3;
    if (back_at >= 0) extra(back_at, {Plan::RB2, Plan::RB3}, kPickBack);
}

// Builds the normal offence and then replaces the quarterback at position 0 with the punter.
// PutOnField frees the quarterback, so he can be picked again later.
void GameEngine::SelectPuntUnit() {
    SelectOffensePersonnel();
    const int punter = Entry(Plan::Punter);
    PutOnField(0, 0, Fresh(punter, s_.FatigueLimit) && Free(punter) ? punter : PickPunter());
}

void GameEngine::SelectFieldGoalUnit() {
    SelectOffensePersonnel();
    const int kicker = Entry(Plan::Kicker);
    PutOnField(0, 0, Fresh(kicker, s_.FatigueLimit) && Free(kicker) ? kicker : PickKicker());
}

// The kickoff skips the rolled rows entirely. Only the kicker comes from the depth chart, and
// every other place comes from a picker.
void GameEngine::SelectKickoffUnit() {
    roll_side_ = s_.Possession;
    ClearUnit(0);
    ClearSideOnField(s_.Possession);
    const int kicker = Entry(Plan::KickoffKicker);
    PutOnField(0, 0, Fresh(kicker, s_.FatigueLimit) && Free(kicker) ? kicker : PickKicker());
    // While this flag is 1, RunPickerSpec first looks for players missing from the depth chart and
    // may roll for starters. It must be reset afterwards, or later ordinary picks would take the
    // same path.
    s_.SpecialTeamsPick = 1;
    for (int pos = 1; pos <= 4; ++pos) PutOnField(0, pos, PickDefensiveBack());
    for (int pos = 5; pos <= 7; ++pos) PutOnField(0, pos, PickReceiver());
    for (int pos = 8; pos <= 9; ++pos) PutOnField(0, pos, PickBack());
    PutOnField(0, 10, PickLinebacker());
    s_.SpecialTeamsPick = 0;
}

// --- defense ------------------------------------------------------------------------------------

namespace {

// Examples: first and 10 is not a passing situation, but first and 11 is. Second and 9 qualifies
// through Down > 1 and ToGo > 8, and third and 4 qualifies through Down > 2 and ToGo > 3.
bool PassingSituation(const GameState& s) {
    return s.ForcedPass == 1 || s.ToGo > 10 || (s.Down > 1 && s.ToGo > 8) || (s.Down > 2 && s.ToGo > 3);
}

}  // namespace

void GameEngine::SelectDefense43Personnel() {
    const int offense = s_.Possession;
    roll_side_ = offense;
    // Evaluated before Possession is flipped. Every function below that reads s_.Possession,
    // including the filler, the pickers and PlanOf, then works on the defending side until the
    // flip back at the end.
    const bool passing = PassingSituation(s_);
    s_.Possession = 1 - offense;
    ClearUnit(1);
    ClearSideOnField(s_.Possession);
    const int align = s_.DefensiveAlignment;
    // clang-format off
    static constexpr Row kLine[] = {
        {3, E(Plan::RDE), E(Plan::PassRushEnd2), E(Plan::RDEBackup), {E(Plan::LDEBackup), N}, kPickDefensiveLineman, Plan::PlayingTimeRDE, 22},
        {0, E(Plan::LDE), E(Plan::PassRushEnd1), E(Plan::RDEBackup), {E(Plan::LDEBackup), N}, kPickDefensiveLineman, Plan::PlayingTimeLDE, 22},
        {2, E(Plan::LDT), E(Plan::DT4), E(Plan::LDTBackup), {E(Plan::RDTBackup), N}, kPickDefensiveLineman, Plan::PlayingTimeRDT, 23},
        {1, E(Plan::RDT), E(Plan::DT3), E(Plan::LDTBackup), {E(Plan::RDTBackup), N}, kPickDefensiveLineman, Plan::PlayingTimeLDT, 23},
    };
    // clang-format on
    UnitFiller filler(*this, 1);
    // In a passing situation each line row puts its pass-rush or extra tackle entry first.
    for (const Row& row : kLine) filler.Fill(row, passing);
    // Each linebacker stands unless the alignment puts a defensive back in his place: the nickel
    // back takes the right outside linebacker's, the dime back the left's, prevent the inside one's.
    struct Linebacker {
        // A linebacker is placed only while the alignment is below this value. A position left out
        // is filled later by the extra backs or by the empty-position loop.
        int below;  // on the field while the alignment is below this
        Row row;
    };
    // clang-format off
    static constexpr Linebacker kLinebackers[] = {
        {AlignPrevent, {5, E(Plan::LILB), N, E(Plan::RILB), {E(Plan::LILBBackup), E(Plan::RILBBackup)}, kPickLinebacker, Plan::PlayingTimeLILB, 24}},
        {AlignDime, {4, E(Plan::LOLB), N, E(Plan::ROLBBackup), {E(Plan::LOLBBackup), N}, kPickLinebacker, Plan::PlayingTimeLOLB, 24}},
        {AlignNickel, {6, E(Plan::ROLB), N, E(Plan::ROLBBackup), {E(Plan::LOLBBackup), N}, kPickLinebacker, Plan::PlayingTimeROLB, 24}},
    };
    // clang-format on
    for (const Linebacker& lb : kLinebackers)
        if (align < lb.below) filler.Fill(lb.row, false);
    // clang-format off
    static constexpr Row kBacks[] = {
        {7, E(Plan::CB1), N, E(Plan::CB1Backup), {E(Plan::CB2Backup), N}, kPickDefensiveBack, Plan::PlayingTimeCB1, 24},
        {8, E(Plan::CB2), N, E(Plan::CB1Backup), {E(Plan::CB2Backup), E(Plan::CB5)}, kPickDefensiveBack, Plan::PlayingTimeCB2, 24},
        {9, E(Plan::SS), N, E(Plan::SSBackup), {E(Plan::FSBackup), N}, kPickDefensiveBack, Plan::PlayingTimeSS, 19},
        {10, E(Plan::FS), N, E(Plan::SSBackup), {E(Plan::FSBackup), N}, kPickDefensiveBack, Plan::PlayingTimeFS, 19},
    };
    // clang-format on
    for (const Row& row : kBacks) filler.Fill(row, false);
    // The extra backs are tested against the defence's limit and fall back to PickDefensiveBack.
    const int limit = s_.DefenseFatigueLimit;
    auto extra = [&](int position, std::initializer_list<Plan::Field> entries) {
        int slot = FirstFreshFree(entries, limit);
        if (slot < 0) slot = PickDefensiveBack();
        PutOnField(1, position, slot);
    };
    if (align >= AlignNickel && align <= AlignPrevent)
        extra(6, {Plan::CB1Backup, Plan::CB2Backup, Plan::CB5});
    if (align == AlignDime || align == AlignPrevent) extra(4, {Plan::CB2Backup, Plan::CB5});
    if (align == AlignPrevent) extra(5, {Plan::SSBackup, Plan::FSBackup});
    // Catches any defensive position still at -1, such as a dropped linebacker's place that no
    // extra filled, and fills it with a defensive back.
    for (int pos = 0; pos < kUnitSize; ++pos)
        if (s_.OnField[static_cast<std::size_t>(kUnitSize + pos)] < 0)
            PutOnField(1, pos, PickDefensiveBack());
    // Records the front used for the play: 4-3 sets 1 and 1, 3-4 sets 1 and 2, and the eight-man
    // front sets 4 and 4.
    s_.DefenseLineKind = 1;
    s_.DefenseFrontUsed = 1;
    // Restoring the offence here is required. Later personnel calls and pickers read s_.Possession
    // as the side with the ball.
    s_.Possession = offense;
}

// The 3-4 fills three linemen and four linebackers. Only the ends and the left tackle have
// pass-rush entries.
void GameEngine::SelectDefense34Personnel() {
    const int offense = s_.Possession;
    roll_side_ = offense;
    const bool passing = PassingSituation(s_);
    s_.Possession = 1 - offense;
    ClearUnit(1);
    ClearSideOnField(s_.Possession);
    // clang-format off
    static constexpr Row kRows[] = {
        {2, E(Plan::RDE), E(Plan::PassRushEnd2), E(Plan::RDEBackup), {E(Plan::LDEBackup), N}, kPickDefensiveLineman, Plan::PlayingTimeRDE, 21},
        {0, E(Plan::LDE), E(Plan::PassRushEnd1), E(Plan::RDEBackup), {N, N}, kPickDefensiveLineman, Plan::PlayingTimeLDE, 21},
        {1, E(Plan::LDT), E(Plan::DT3), E(Plan::LDTBackup), {E(Plan::RDTBackup), N}, kPickDefensiveLineman, Plan::PlayingTimeLDT, 23},
        {4, E(Plan::LILB), N, E(Plan::LILBBackup), {E(Plan::RILBBackup), N}, kPickLinebacker, Plan::PlayingTimeLILB, 24},
        {3, E(Plan::LOLB), N, N, {E(Plan::ROLBBackup), N}, kPickLinebacker, Plan::PlayingTimeLOLB, 24},
        {5, E(Plan::RILB), N, E(Plan::LILBBackup), {E(Plan::RILBBackup), N}, kPickLinebacker, Plan::PlayingTimeRILB, 24},
        {6, E(Plan::ROLB), N, E(Plan::ROLBBackup), {E(Plan::LOLBBackup), N}, kPickLinebacker, Plan::PlayingTimeROLB, 24},
        {7, E(Plan::CB1), N, E(Plan::CB1Backup), {E(Plan::CB2Backup), N}, kPickDefensiveBack, Plan::PlayingTimeCB1, 24},
        {8, E(Plan::CB2), N, E(Plan::CB1Backup), {E(Plan::CB2Backup), E(Plan::CB5)}, kPickDefensiveBack, Plan::PlayingTimeCB2, 24},
        {9, E(Plan::SS), N, E(Plan::SSBackup), {E(Plan::FSBackup), N}, kPickDefensiveBack, Plan::PlayingTimeSS, 19},
        {10, E(Plan::FS), N, E(Plan::SSBackup), {E(Plan::FSBackup), N}, kPickDefensiveBack, Plan::PlayingTimeFS, 19},
    };
    // clang-format on
    UnitFiller filler(*this, 1);
    for (const Row& row : kRows) filler.Fill(row, passing);
    s_.DefenseLineKind = 1;
    s_.DefenseFrontUsed = 2;
    s_.Possession = offense;
}

// No rows use pass-rush entries here, so the passing situation is never tested.
void GameEngine::SelectDefense8ManPersonnel() {
    const int offense = s_.Possession;
    roll_side_ = offense;
    s_.Possession = 1 - offense;
    ClearUnit(1);
    ClearSideOnField(s_.Possession);
    // clang-format off
    static constexpr Row kRows[] = {
        {3, E(Plan::RDE), N, E(Plan::RDEBackup), {E(Plan::LDEBackup), N}, kPickDefensiveLineman, Plan::PlayingTimeRDE, 21},
        {0, E(Plan::LDE), N, E(Plan::RDEBackup), {E(Plan::LDEBackup), N}, kPickDefensiveLineman, Plan::PlayingTimeLDE, 21},
        {2, E(Plan::RDT), N, E(Plan::LDTBackup), {E(Plan::RDTBackup), N}, kPickDefensiveLineman, Plan::PlayingTimeRDT, 23},
        {1, E(Plan::LDT), N, E(Plan::LDTBackup), {E(Plan::RDTBackup), N}, kPickDefensiveLineman, Plan::PlayingTimeLDT, 23},
        {5, E(Plan::LILB), N, E(Plan::LILBBackup), {E(Plan::RILBBackup), N}, kPickLinebacker, Plan::PlayingTimeLILB, 24},
        {4, E(Plan::LOLB), N, E(Plan::ROLBBackup), {E(Plan::LOLBBackup), N}, kPickLinebacker, Plan::PlayingTimeLOLB, 24},
        {6, E(Plan::RILB), N, E(Plan::LILBBackup), {E(Plan::RILBBackup), N}, kPickLinebacker, Plan::PlayingTimeRILB, 24},
        {7, E(Plan::ROLB), N, E(Plan::ROLBBackup), {E(Plan::LOLBBackup), N}, kPickLinebacker, Plan::PlayingTimeROLB, 24},
        {8, E(Plan::CB1), N, E(Plan::CB1Backup), {E(Plan::CB2Backup), N}, kPickDefensiveBack, Plan::PlayingTimeCB1, 24},
        {9, E(Plan::CB2), N, E(Plan::CB1Backup), {E(Plan::CB2Backup), E(Plan::CB5)}, kPickDefensiveBack, Plan::PlayingTimeCB2, 24},
    };
    // clang-format on
    UnitFiller filler(*this, 1);
    for (const Row& row : kRows) filler.Fill(row, false);
    // The last safety has two further entries after the rolled one.
    const int limit = s_.DefenseFatigueLimit;
    // The free safety place is rolled inline rather than through Fill, because it needs two
    // further entries after the second string. SS is first string and FS second, then SSBackup and
    // FSBackup are tried.
    const int r = RollFor();
    const int first = Entry(Plan::SS);
    const int term = FirstStringPull(SlotEndurance(first));
    // PlanOf reads the defence here because Possession is still flipped. The chance uses the free
    // safety's playing time and a k of 19.
    const int c = s_.UsageMode + 4 * PlanOf(s_.Possession)[Plan::PlayingTimeFS] + term - 19;
    int chosen = -1;
    if (r < c && Fresh(first, limit) && Free(first))
        chosen = first;
    else if (r < c + s_.SecondStringChance && Fresh(Entry(Plan::FS), limit) && Free(Entry(Plan::FS)))
        chosen = Entry(Plan::FS);
    else
        chosen = FirstFreshFree({Plan::SSBackup, Plan::FSBackup}, limit);
    if (chosen < 0) chosen = PickDefensiveBack();
    PutOnField(1, 10, chosen);
    s_.DefenseLineKind = 4;
    s_.DefenseFrontUsed = 4;
    s_.Possession = offense;
}

// --- return units -------------------------------------------------------------------------------

void GameEngine::SelectKickReturnUnit() {
    const int kicking = s_.Possession;
    roll_side_ = kicking;
    s_.Possession = 1 - kicking;
    s_.SpecialTeamsPick = 1;
    ClearUnit(1);
    ClearSideOnField(s_.Possession);
    // One roll serves both returners. Each threshold gets 5 extra points, so with mode 82 a roll
    // of 86 still keeps the first returner.
    const int r = RandInt(0, 99);
    const int c = s_.UsageMode;
    const int limit = s_.DefenseFatigueLimit;
    auto ready = [&](int slot) { return Fresh(slot, limit) && Free(slot); };
    const int first = Entry(Plan::KickReturner1), second = Entry(Plan::KickReturner2);
    if (r < c + 5 && ready(first))
        PutOnField(1, 10, first);
    else if (r < c + s_.SecondStringChance + 5 && ready(second))
        PutOnField(1, 10, second);
    else
        PutOnField(1, 10, PickReturner());
    // If the first returner failed only because he was not ready, the second may already stand at
    // position 10. ready(second) is then false, so position 9 comes from PickReturner.
    PutOnField(1, 9, r < c + 5 && ready(second) ? second : PickReturner());
    // The remaining nine places come from the pickers only. SpecialTeamsPick is set to 1 for the
    // whole fill, so unlisted players are tried first.
    for (int pos = 0; pos <= 2; ++pos) PutOnField(1, pos, PickDefensiveBack());
    for (int pos = 3; pos <= 4; ++pos) PutOnField(1, pos, PickReceiver());
    for (int pos = 5; pos <= 6; ++pos) PutOnField(1, pos, PickLinebacker());
    for (int pos = 7; pos <= 8; ++pos) PutOnField(1, pos, PickBack());
    s_.SpecialTeamsPick = 0;
    s_.Possession = kicking;
}

void GameEngine::SelectPuntReturnUnit() {
    // Builds a 3-4 defence first, which flips and restores Possession. This call then flips
    // Possession again so the returner comes from the defending side.
    SelectDefense34Personnel();
    const int kicking = s_.Possession;
    s_.Possession = 1 - kicking;
    s_.SpecialTeamsPick = 1;
    const int r = RandInt(0, 99);
    const int c = s_.UsageMode;
    const int limit = s_.DefenseFatigueLimit;
    // The safety at the returner's spot leaves first, so that he can be the returner himself.
    const int leaving = s_.OnField[static_cast<std::size_t>(kUnitSize + 10)];
    // Clearing the safety's flag directly lets ready() or PickReturner choose him as the returner.
    if (leaving >= 0) s_.players[static_cast<std::size_t>(leaving)][GamePlayer::OnFieldFlag] = 0;
    s_.OnField[static_cast<std::size_t>(kUnitSize + 10)] = -1;
    auto ready = [&](int slot) { return Fresh(slot, limit) && Free(slot); };
    const int first = Entry(Plan::PuntReturner1), second = Entry(Plan::PuntReturner2);
    if (r < c + 5 && ready(first))
        PutOnField(1, 10, first);
    else if (r < c + s_.SecondStringChance + 5 && ready(second))
        PutOnField(1, 10, second);
    else
        PutOnField(1, 10, PickReturner());
    s_.SpecialTeamsPick = 0;
    s_.Possession = kicking;
}

// --- pickers ------------------------------------------------------------------------------------

int GameEngine::PickBack() { return RunPickerSpec(kPickBack); }
// Each picker is its kPickers spec run with the current Possession, so callers must have
// Possession set to the side being filled.
int GameEngine::PickReceiver() { return RunPickerSpec(kPickReceiver); }
int GameEngine::PickReturner() { return RunPickerSpec(kPickReturner); }
int GameEngine::PickLineman() { return RunPickerSpec(kPickLineman); }
int GameEngine::PickDefensiveLineman() { return RunPickerSpec(kPickDefensiveLineman); }
int GameEngine::PickLinebacker() { return RunPickerSpec(kPickLinebacker); }
int GameEngine::PickDefensiveBack() { return RunPickerSpec(kPickDefensiveBack); }

// Returns the lowest-numbered slot of the side with the ball that plays any position in the group
// and passes the filters, so no rating is considered. unlisted_only skips players on the depth
// chart, and need_fresh requires condition above the limit. An empty group returns -1.
int GameEngine::FirstInGroup(uint32_t group, int limit, bool need_fresh, bool unlisted_only) const {
    if (group == 0) return -1;
    const int side = s_.Possession;
    const int base = SideBase(side);
    SlotSet candidates{};
    constexpr uint32_t kPositions = ((uint32_t{1} << kPositionCount) - 1) << 1;  // bits 1..16
    // ORs together the side's slot set of each position in the group, so a player listed under two
    // group positions is visited only once.
    for (uint32_t bits = group & kPositions; bits != 0; bits &= bits - 1) {
        const int pos = std::countr_zero(bits);
        const SlotSet& of = position_slots_[static_cast<std::size_t>(side)][static_cast<std::size_t>(pos)];
        candidates[0] |= of[0];
        candidates[1] |= of[1];
    }
    for (std::size_t word = 0; word < candidates.size(); ++word) {
        for (uint64_t bits = candidates[word]; bits != 0; bits &= bits - 1) {
            const int slot = base + static_cast<int>(word * 64) + std::countr_zero(bits);
            const GamePlayer& gp = s_.players[static_cast<std::size_t>(slot)];
            if (unlisted_only && gp[GamePlayer::InDepthList] != 0) continue;
            if (gp[GamePlayer::OnFieldFlag] != 0) continue;
            if (need_fresh && gp[GamePlayer::Condition] <= limit) continue;
            return slot;
        }
    }
    return -1;
}

// Example: a starters-on-special-teams value of 60 gives a roll chance of 35 and skips the
// unlisted pass. A value of 40 gives only 5, but during special-teams picks it first takes any
// fresh, free player missing from the depth chart.
int GameEngine::RunPickerSpec(int id) {
    const PickerSpec& spec = kPickers[id];
    const int limit = spec.defense_limit ? s_.DefenseFatigueLimit : s_.FatigueLimit;
    const int p = PlanOf(s_.Possession)[Plan::StartersOnSpecialTeams];
    int chance;
    if (p > 50) {
        chance = p / 3 + 15;
    } else {
        chance = p / 8;
        if (s_.SpecialTeamsPick == 1) {
            int slot = FirstInGroup(spec.main_group, limit, true, true);
            if (slot < 0 && spec.second_group_unlisted)
                slot = FirstInGroup(spec.second_group, limit, true, true);
            if (slot >= 0) return slot;
        }
    }
    // RandInt is reached only on special-teams picks, so ordinary picks draw no random number.
    if (s_.SpecialTeamsPick == 1 && RandInt(0, 99) < chance) {
        for (int8_t e : spec.roll_entries) {
            if (e < 0) break;
            const int slot = Entry(e);
            if (Fresh(slot, limit) && Free(slot)) return slot;
        }
    }
    for (const PickerStep& step : spec.steps) {
        int slot = -1;
        switch (step.kind) {
            case 'M':
                slot = FirstInGroup(spec.main_group, limit, true, false);
                break;
            case 'S':
                slot = FirstInGroup(spec.second_group, limit, true, false);
                break;
            case 'm':
                slot = FirstInGroup(spec.main_group, limit, false, false);
                break;
            case 's':
                slot = FirstInGroup(spec.second_group, limit, false, false);
                break;
            case 'A':
            case 'B':
                for (int8_t e : step.entries) {
                    if (e < 0) break;
                    const int candidate = Entry(e);
                    // 'A' requires the player to be free and fresh, while 'B' requires only free.
                    if (Free(candidate) && (step.kind == 'B' || Fresh(candidate, limit))) {
                        slot = candidate;
                        break;
                    }
                }
                break;
            default:
                break;
        }
        if (slot >= 0) return slot;
    }
    // Reached only when every step fails; the entry is returned as it stands.
    return Entry(spec.last_resort);
}

// Punters and kickers stand in for each other; neither rolls.
int GameEngine::PickPunter() {
    // Tries a fresh punter missing from the depth chart first, then any fresh kicker, listed or
    // not. As a last resort it returns the plan's punter entry unchecked.
    int slot = FirstInGroup(Bit(P), s_.FatigueLimit, true, true);
    if (slot < 0) slot = FirstInGroup(Bit(K), s_.FatigueLimit, true, false);
    return slot >= 0 ? slot : Entry(Plan::Punter);
}

// Mirrors PickPunter with the roles swapped, ending with the plan's kicker entry unchecked.
int GameEngine::PickKicker() {
    int slot = FirstInGroup(Bit(K), s_.FatigueLimit, true, true);
    if (slot < 0) slot = FirstInGroup(Bit(P), s_.FatigueLimit, true, false);
    return slot >= 0 ? slot : Entry(Plan::Kicker);
}

}  // namespace elm
