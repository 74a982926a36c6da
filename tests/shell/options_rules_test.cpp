/*
 * Checks the plain rules behind the options and saved-game screens, and the conference window
 * caption. It covers how the two flags of option word 2 are set, where each option button's value
 * is stored, and which colour schemes allow colour buttons. It also covers the delete prompt's
 * text, when exiting is allowed, and how the caption is reached from the user's school.
 */
#include "shell/options_rules.h"

#include <gtest/gtest.h>

#include "shell/conference_caption.h"
#include "shell/saved_game_screens.h"

namespace elm {
namespace {

TEST(OptionsRules, WordTwoKeepsTheOtherBit) {
    // Word 2 holds autosave as the value 1 and high movement as the value 2. Each setter changes
    // only its own value, so word 2 with `on` true gives 3 for autosave and leaves 2 for movement.
    struct Case {
        int word;
        bool on;
        int autosave, movement;  // word 2 after setting autosave / high movement to `on`
    };
    const Case cases[] = {
        {0, true, 1, 2},  {1, true, 1, 3},  {2, true, 3, 2},  {3, true, 3, 3},
        {0, false, 0, 0}, {1, false, 0, 1}, {2, false, 2, 0}, {3, false, 2, 1},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(WithAutosave(c.word, c.on), c.autosave) << c.word << c.on;
        EXPECT_EQ(WithHighMovement(c.word, c.on), c.movement) << c.word << c.on;
    }
}

TEST(OptionsRules, ButtonsStoreTheirValues) {
    GameOptions o;
    // Starting from 2 (movement on), turning autosave off and then on gives 3. OptionValue reports
    // movement as 1, not as its raw value 2.
    o[GameOptions::AutosaveAndMovement] = 2;
    SetOptionValue(o, OptionButton::Autosave, 0);
    SetOptionValue(o, OptionButton::Autosave, 1);
    EXPECT_EQ(o[GameOptions::AutosaveAndMovement], 3);
    EXPECT_EQ(OptionValue(o, OptionButton::Movement), 1);
    // Box scores keep the raw value 2, not a 0/1 flag.
    SetOptionValue(o, OptionButton::BoxScores, 2);
    SetOptionValue(o, OptionButton::PresidentHires, 0);
    EXPECT_EQ(o[GameOptions::SaveBoxScores], 2);
    EXPECT_EQ(o[GameOptions::PresidentHiresStaff], 0);
    EXPECT_EQ(OptionLegend(OptionButton::GameLogs, 1),
              "Set this button to save a play-by-play recap for every game played by the team you control.");
}

TEST(OptionsRules, ColourButtonsOnlyForTheCustomScheme) {
    // Schemes 0 to 14 are tried, and only 14 enables the colour buttons.
    for (int scheme = 0; scheme <= 14; ++scheme) EXPECT_EQ(ColorButtonsEnabled(scheme), scheme == 14);
}

TEST(SavedGameScreens, DeleteConfirmationFollowsTheCheckBox) {
    EXPECT_EQ(DeleteConfirmation(false),
              "Are you sure you want to delete this saved game? This choice cannot be reversed.");
    EXPECT_NE(DeleteConfirmation(true).find("In addition, deleting associated box scores"),
              std::string::npos);
}

TEST(SavedGameScreens, ExitClosesOnlyAfterASaveThatHappened) {
    // Exit is allowed only when leaving without saving, or for save-and-exit when the second
    // argument says the save happened.
    EXPECT_TRUE(ExitAllowed(ExitChoice::ExitWithoutSaving, false));
    EXPECT_TRUE(ExitAllowed(ExitChoice::SaveAndExit, true));
    EXPECT_FALSE(ExitAllowed(ExitChoice::SaveAndExit, false));
    EXPECT_FALSE(ExitAllowed(ExitChoice::ReturnToGame, true));
    EXPECT_FALSE(ExitAllowed(ExitChoice::None, true));
}

TEST(ConferenceCaption, NameAndDivision) {
    // User school 1 has conference 3, which reads conferences[2], so the stored conference number
    // is one more than its index. Its NameIndex 1 picks "Central Plains" from names.
    League league;
    league.schools.resize(2);
    league.header[CLeagueHeader::UserSchool] = 1;
    league.schools[1][SchoolRecord::Conference] = 3;
    league.conferences[2][ConferenceRecord::NameIndex] = 1;
    league.conferences[2][ConferenceRecord::Division1] = 2;
    league.conferences[2][ConferenceRecord::Division2] = 1;
    ConferenceNames names;
    names.names = {"Coastal", "Central Plains"};
    EXPECT_EQ(ConferenceWindowCaption(league, names), "Central Plains - East");
    // With Division1 at 0, the division part and its " - " are left off.
    league.conferences[2][ConferenceRecord::Division1] = 0;
    EXPECT_EQ(ConferenceWindowCaption(league, names), "Central Plains");
    league.header[CLeagueHeader::UserSchool] = 7;  // out of the table: no caption, no read past it
    EXPECT_EQ(ConferenceWindowCaption(league, names), "");
}

}  // namespace
}  // namespace elm
