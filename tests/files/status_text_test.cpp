/*
 * Checks the status-bar text that StatusText builds. With no game open it gives a prompt that
 * mentions Load Game only when saved games exist; with a game open it gives the year and stage
 * from the league header.
 */
#include "files/status_text.h"

#include <gtest/gtest.h>

#include "engine/league_header.h"

namespace elm {
namespace {

TEST(StatusText, BeforeAnyGame) {
    ViewState state;
    // No game is open and no header is passed, so the text depends only on saved_games_exist.
    EXPECT_EQ(StatusText(state, nullptr), "Select New Game to Begin");
    state.saved_games_exist = true;
    EXPECT_EQ(StatusText(state, nullptr), "Select New Game or Load Game to Begin");
}

TEST(StatusText, OpenGameByStage) {
    ViewState state;
    state.game_open = true;
    CLeagueHeader header;
    struct Case {
        int stage;
        const char* text;
    };
    // Week and scheduling step are set once for every stage, so each case also shows that only its
    // own stage prints them: week for stage 1, scheduling step for stage 5.
    header[CLeagueHeader::Week] = 5;
    header[CLeagueHeader::SchedulingStage] = 11;
    // Year is never set before this loop, yet every expected text reads 2004.
    for (const Case& c : {Case{0, "Year: 2004, Season Begins"}, Case{1, "Year: 2004, Week: 5"},
                          Case{2, "Year: 2004, End Season"}, Case{3, "Year: 2004, Coach Hiring"},
                          Case{4, "Year: 2004, Staff Hiring"}, Case{5, "Year: 2004, Scheduling: 11"}}) {
        header[CLeagueHeader::Stage] = c.stage;
        EXPECT_EQ(StatusText(state, &header), c.text);
    }
    header[CLeagueHeader::Year] = 2006;
    header[CLeagueHeader::Stage] = RegularSeason;
    // A mail count of 3 adds the e-mail part; in the loop the count was left unset and no e-mail
    // part showed.
    header[CLeagueHeader::MailCount] = 3;
    EXPECT_EQ(StatusText(state, &header), "Year: 2006, Week: 5, Email: 3");
}

}  // namespace
}  // namespace elm
