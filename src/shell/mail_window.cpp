/*
 * Turns the mail ring held in the league header into the window's view, and turns the window's
 * clicks into moves of the header's mail cursor, the only state these functions share.
 * BuildMailWindowView reads the cursor to pick the current row, body and buttons. The moves ask
 * the engine for the neighbouring message with NextMail and PrevMail and then write the cursor.
 * Every function given an engine first asserts that it is bound to the same league.
 */
#include "shell/mail_window.h"

#include "engine/league.h"
#include "engine/league_engine.h"

namespace elm {
namespace {

int Cursor(const League& league) { return league.header[CLeagueHeader::MailCursor]; }
void SetCursor(League& league, int slot) { league.header[CLeagueHeader::MailCursor] = slot; }
bool InRing(int slot) { return slot >= 0 && slot < CLeagueHeader::kMailSlots; }

}  // namespace

MailWindowView BuildMailWindowView(const League& league, const CLeagueEngine& engine,
                                   const MailTextFormatter& formatter, bool ready) {
    AssertSameLeague(league, engine);
    MailWindowView view;
    if (!ready) return view;
    const int cursor = Cursor(league);
    for (int slot = 0; slot < CLeagueHeader::kMailSlots; ++slot) {
        const MailEntry entry = MailEntryAt(league.header, slot);
        // A type of zero or below marks an empty slot, and an empty slot gets no row.
        if (entry[MailEntry::Type] <= 0) continue;
        // The cursor row is an index into rows, not a slot number, and it stays -1 when the
        // cursor's slot is empty.
        if (slot == cursor) view.cursor_row = static_cast<int>(view.rows.size());
        view.rows.push_back({slot, MailIcon(entry[MailEntry::Type]), formatter.Subject(entry)});
    }
    if (view.rows.empty()) return view;
    const MailEntry current = MailEntryAt(league.header, cursor);
    view.body = formatter.Body(current);
    view.yes = view.no = MailAwaitsAnswer(current);
    view.remove = true;
    const int next = engine.NextMail();
    const int previous = engine.PrevMail();
    // Next and Previous are lit only for a neighbour on the far side of the cursor, so a neighbour
    // reached by wrapping past the end of the ring leaves the button dark.
    view.next = next > cursor;
    view.previous = previous >= 0 && previous < cursor;
    return view;
}

void MailShowPrevious(League& league, const CLeagueEngine& engine) {
    AssertSameLeague(league, engine);
    const int previous = engine.PrevMail();
    if (previous >= 0) SetCursor(league, previous);
}

void MailShowNext(League& league, const CLeagueEngine& engine) {
    AssertSameLeague(league, engine);
    const int next = engine.NextMail();
    if (next >= 0) SetCursor(league, next);
}

void MailSelect(League& league, int slot) {
    if (InRing(slot)) SetCursor(league, slot);
}

void MailKeyUp(League& league, const CLeagueEngine& engine) {
    AssertSameLeague(league, engine);
    const int previous = engine.PrevMail();
    if (previous >= 0 && previous < Cursor(league)) SetCursor(league, previous);
}

void MailKeyDown(League& league, const CLeagueEngine& engine) {
    AssertSameLeague(league, engine);
    const int next = engine.NextMail();
    if (next > Cursor(league)) SetCursor(league, next);
}

void MailDelete(League& league, CLeagueEngine& engine, int slot) {
    AssertSameLeague(league, engine);
    if (!InRing(slot) || MailEntryAt(league.header, slot)[MailEntry::Type] <= 0) return;
    // The message is settled while its entry is still in the slot.
    SettleMailBeforeDelete(league, engine, slot);
    engine.DeleteMail(slot);
    if (league.header[CLeagueHeader::MailCount] > 0) MailShowPrevious(league, engine);
}

void MailAnswerSelected(League& league, CLeagueEngine& engine, int slot, MailAnswer answer) {
    AssertSameLeague(league, engine);
    if (!InRing(slot)) return;
    // The cursor moves before the answer, so the answered message is the current one when the view
    // is rebuilt.
    SetCursor(league, slot);
    AnswerTeamViolation(league, engine, slot, answer);
}

}  // namespace elm
