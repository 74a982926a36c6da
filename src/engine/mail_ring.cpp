// The in-game e-mail: a ring of 500 entries kept inside the league header so that it is
// saved with the game. Entries are added after the cursor the e-mail window shows.

#include <algorithm>

#include "engine/league_engine.h"
#include "engine/team_violation.h"

namespace elm {

namespace {

constexpr int kSlots = CLeagueHeader::kMailSlots;
constexpr int kPending = 0;
constexpr int kApplied = 2;

// A cursor read from a damaged file must still address a slot.
int Wrap(int slot) { return ((slot % kSlots) + kSlots) % kSlots; }

MailSlot Entry(CLeagueHeader& h, int slot) { return h.mail(Wrap(slot)); }
MailEntry Entry(const CLeagueHeader& h, int slot) { return h.mail(Wrap(slot)); }

}  // namespace

int CLeagueEngine::AddMail(int type, int arg1, int arg2, int arg3, int arg4) {
    CLeagueHeader& h = league_.header;
    int slot = -1;
    if (h[CLeagueHeader::MailCount] < 1) {
        h[CLeagueHeader::MailCursor] = 0;
        slot = 0;
    } else {
        const int cursor = Wrap(h[CLeagueHeader::MailCursor]);
        for (int k = 1; k < kSlots && slot < 0; ++k)
            if (Entry(h, cursor + k)[MailEntry::Type] == 0) slot = Wrap(cursor + k);
        // A full ring gives up its oldest-looking entry, the one just before the cursor.
        if (slot < 0) slot = Wrap(cursor - 1);
    }
    const MailSlot e = Entry(h, slot);
    e[MailEntry::Type] = type;
    e[MailEntry::Arg1] = arg1;
    e[MailEntry::Arg2] = arg2;
    e[MailEntry::Arg3] = arg3;
    e[MailEntry::Arg4] = arg4;
    return ++h[CLeagueHeader::MailCount];
}

int CLeagueEngine::NextMail() const {
    const CLeagueHeader& h = league_.header;
    const int cursor = h[CLeagueHeader::MailCursor];
    for (int k = 1; k < kSlots; ++k)
        if (Entry(h, cursor + k)[MailEntry::Type] > 0) return Wrap(cursor + k);
    return -1;
}

int CLeagueEngine::PrevMail() const {
    const CLeagueHeader& h = league_.header;
    const int cursor = h[CLeagueHeader::MailCursor];
    for (int k = 1; k < kSlots; ++k)
        if (Entry(h, cursor - k)[MailEntry::Type] > 0) return Wrap(cursor - k);
    return -1;
}

void CLeagueEngine::DeleteMail(int slot) {
    // Deleting nothing (a slot outside the ring, or one already empty) must not make the
    // count drift below the number of entries.
    if (slot < 0 || slot >= kSlots) return;
    CLeagueHeader& h = league_.header;
    if (h.mail(slot)[MailEntry::Type] == 0) return;
    h.mail(slot).Clear();
    --h[CLeagueHeader::MailCount];
}

void CLeagueEngine::PurgeMail() {
    CLeagueHeader& h = league_.header;
    const bool coach_hiring = h[CLeagueHeader::Stage] == CoachHiring;
    int count = 0;
    int first_kept = -1;
    for (int slot = 0; slot < kSlots; ++slot) {
        const MailSlot e = h.mail(slot);
        const bool flagged = e[MailEntry::Type] > kLastOrdinaryMailType && e[MailEntry::Arg3] == 1;
        const bool staff_news = e[MailEntry::Type] == kMailStaffLeaves && coach_hiring;
        if (!flagged && !staff_news) {
            e.Clear();
            continue;
        }
        ++count;
        if (first_kept < 0) first_kept = slot;
        if (!coach_hiring) e[MailEntry::Arg3] = 0;  // kept once only
    }
    h[CLeagueHeader::MailCount] = count;
    if (first_kept >= 0) h[CLeagueHeader::MailCursor] = first_kept;
}

void CLeagueEngine::ApplyTeammateMailEffects() {
    League& lg = league_;
    for (int slot = 0; slot < kSlots; ++slot) {
        const MailSlot e = lg.header.mail(slot);
        if (e[MailEntry::Type] != kMailTeamViolation || e[MailEntry::Arg3] != kPending) continue;
        e[MailEntry::Arg3] = kApplied;
        // The index comes from a saved file: one outside the table names nobody.
        ApplyTeamViolationEffect(lg, *this, e[MailEntry::Arg4]);
    }
}

}  // namespace elm
