#pragma once
// What the e-mail window shows and what its buttons do, without the window: the list rows,
// the current message's body, which of the five buttons are live, and the moves through
// the ring. The window itself only draws this and passes the coach's clicks back.

#include <string>
#include <vector>

#include "engine/league_fwd.h"
#include "shell/mail_answers.h"
#include "shell/mail_text.h"

namespace elm {

struct MailRow {
    int slot = 0;
    int icon = 0;
    std::string subject;
};

struct MailWindowView {
    std::vector<MailRow> rows;  // every message in slot order
    int cursor_row = -1;        // the row of the current message, -1 when it has none
    std::string body;           // the current message's text
    bool previous = false;
    bool next = false;
    bool remove = false;
    bool yes = false;
    bool no = false;
};

// The window's content. Until a game is open (`ready` false) it shows nothing.
// `engine` must be bound to `league`.
MailWindowView BuildMailWindowView(const League& league, const CLeagueEngine& engine,
                                   const MailTextFormatter& formatter, bool ready);

// The moves. Each returns nothing; the window rebuilds its view afterwards.
void MailShowPrevious(League& league, const CLeagueEngine& engine);
void MailShowNext(League& league, const CLeagueEngine& engine);
void MailSelect(League& league, int slot);
// Arrow keys move only within the list, never around the end of the ring.
void MailKeyUp(League& league, const CLeagueEngine& engine);
void MailKeyDown(League& league, const CLeagueEngine& engine);
// Deletes the selected message (`slot` -1: none selected, nothing happens). An unanswered
// team violation counts as answered No.
void MailDelete(League& league, CLeagueEngine& engine, int slot);
// Yes or No on the selected message: it becomes the current one, and a team violation
// still waiting is answered.
void MailAnswerSelected(League& league, CLeagueEngine& engine, int slot, MailAnswer answer);

}  // namespace elm
