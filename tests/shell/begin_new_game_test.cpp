/*
 * Checks the new-game model, which builds an inside list of cities for a home state, keeps one
 * pick for each side across switching, and turns the dialog's settings into option words 6 to 15
 * and shortened coach names. The inside pick is a slot in that list and the outside pick is an
 * index into the schools. Each test builds a BeginNewGameModel from Options(), Schools() and
 * Cities(), with a random inside slot as the last argument. It then drives the model through
 * SetHomeState, SetSwitch, ChooseTeam and SetDifficulty before reading the team list, the
 * highlight or Choices. OkEnabled, CoachFullName and the legend helpers are checked on their own.
 */
#include "shell/begin_new_game.h"

#include <gtest/gtest.h>

namespace elm {
namespace {

// Cities of three states; state 2 has ten cities, two of them marked at start-up.
std::vector<NewGameCity> Cities() {
    std::vector<NewGameCity> c;
    c.push_back({"Abbot", 1, 0});
    // The ten state-2 cities run Zton, Yton and so on down to Qton in table order, and i == 1 and
    // i == 4 mark Yton and Vton with 1.
    for (int i = 0; i < 10; ++i)
        c.push_back({std::string(1, static_cast<char>('Z' - i)) + "ton", 2, i == 1 || i == 4 ? 1 : 0});
    c.push_back({"Moor", 3, 0});
    c.push_back({"Heath", 3, 2});  // a mark other than 1 does not keep a city out
    return c;
}

std::vector<std::string> Schools() { return {"Oakridge", "Bellmont", "Carroway", "Ashford"}; }

// UserSchoolKind 0 starts the player inside and 1 starts them outside, with OutsideSchool as an
// index into Schools(). EliteHomeState is one below the state number in Cities(), so 1 selects the
// state-2 cities.
GameOptions Options(int outside, int home_state, int outside_team) {
    GameOptions o;
    o[GameOptions::UserSchoolKind] = outside;
    o[GameOptions::EliteHomeState] = home_state;
    o[GameOptions::OutsideSchool] = outside_team;
    return o;
}

TEST(BeginNewGame, InsideListTakesAtMostEightUnmarkedCitiesOfTheHomeState) {
    const BeginNewGameModel m(Options(0, 1, 0), Schools(), Cities(), 3);
    // State 2 without the marked Yton and Vton leaves exactly these eight, kept in table order
    // rather than sorted.
    const std::vector<std::string> expected = {"Zton", "Xton", "Wton", "Uton",
                                               "Tton", "Ston", "Rton", "Qton"};
    EXPECT_EQ(m.inside_list(), expected);
    // The Your Team list is alphabetical; the highlight is the inside slot's city.
    EXPECT_EQ(m.TeamList().front(), "Qton");
    // Random slot 3 is Uton in the inside list, and UserSchool adds that slot to the four schools,
    // giving 7.
    EXPECT_EQ(m.TeamList()[static_cast<std::size_t>(m.HighlightedTeam())], "Uton");
    EXPECT_EQ(m.UserSchool(), 4 + 3);
}

TEST(BeginNewGame, ChangingTheHomeStateInsideHighlightsTheFirstCity) {
    BeginNewGameModel m(Options(0, 1, 0), Schools(), Cities(), 5);
    m.SetHomeState(2);
    EXPECT_EQ(m.inside_list(), (std::vector<std::string>{"Moor", "Heath"}));
    EXPECT_EQ(m.inside_slot(), 1);  // Heath comes first alphabetically
    EXPECT_EQ(m.HighlightedTeam(), 0);
}

TEST(BeginNewGame, ChangingTheHomeStateOutsideChangesOnlyTheState) {
    BeginNewGameModel m(Options(1, 1, 2), Schools(), Cities(), 5);
    m.SetHomeState(2);
    EXPECT_EQ(m.home_state(), 2);
    EXPECT_EQ(m.outside_team(), 2);
    // Outside, the inside slot keeps its random 5 and the highlight stays on outside school 2,
    // which is Carroway.
    EXPECT_EQ(m.inside_slot(), 5);
    EXPECT_EQ(m.TeamList()[static_cast<std::size_t>(m.HighlightedTeam())], "Carroway");
}

TEST(BeginNewGame, EachSideKeepsItsPickWhenSwitchingBackAndForth) {
    BeginNewGameModel m(Options(1, 1, 0), Schools(), Cities(), 2);
    m.ChooseTeam("Ashford");
    // On the outside side ChooseTeam stores Ashford's position in Schools(), which is 3, not its
    // place in the alphabetical list.
    EXPECT_EQ(m.outside_team(), 3);
    m.SetSwitch(NewGameSwitch::BeginInside, true);
    EXPECT_TRUE(m.coaching_inside());
    // Switching inside shows the slot from the constructor, 2, untouched by the outside pick.
    EXPECT_EQ(m.inside_slot(), 2);
    m.ChooseTeam("Tton");
    // Tton is entry 4 of the state-2 inside list.
    EXPECT_EQ(m.inside_slot(), 4);
    m.SetSwitch(NewGameSwitch::BeginInside, false);
    EXPECT_EQ(m.TeamList()[static_cast<std::size_t>(m.HighlightedTeam())], "Ashford");
    m.SetSwitch(NewGameSwitch::BeginInside, true);
    EXPECT_EQ(m.TeamList()[static_cast<std::size_t>(m.HighlightedTeam())], "Tton");
}

TEST(BeginNewGame, TheStoredInsideSlotFollowsTheHighlightWhenTheStateHasFewerCities) {
    // Home state 3 offers two cities; a random slot of 6 shows the first entry, and OK hands
    // over that city rather than a slot the player never saw.
    BeginNewGameModel m(Options(0, 2, 0), Schools(), Cities(), 6);
    // Slot 6 lies past the two-entry list, so the highlight and the slot both settle on Heath,
    // which is 0 in the sorted list and 1 in the inside list.
    EXPECT_EQ(m.HighlightedTeam(), 0);
    EXPECT_EQ(m.inside_slot(), 1);
    EXPECT_EQ(m.Choices(GameOptions{}, "A", "B").elite_slot, 1);
}

TEST(BeginNewGame, OkMapsTheChoicesToOptionWordsSixToFifteen) {
    GameOptions base;
    base[GameOptions::SaveGameLogs] = 2;
    BeginNewGameModel m(Options(1, 0, 0), Schools(), Cities(), 0);
    m.SetDifficulty(4);
    m.SetSwitch(NewGameSwitch::Firing, false);
    m.SetSwitch(NewGameSwitch::Suspensions, false);
    m.SetSwitch(NewGameSwitch::PostSeason, false);
    m.SetSwitch(NewGameSwitch::TeamReputations, true);
    m.SetSwitch(NewGameSwitch::ConferenceReputations, true);
    m.SetSwitch(NewGameSwitch::Academics, false);
    m.SetHomeState(1);
    m.ChooseTeam("Bellmont");
    const NewGameChoices c = m.Choices(base, "Jonathan", "Whitfield");
    // Word 6 takes the difficulty of 4. Words 7 to 12 read 1,1,1,0,0,1 against the switches set
    // false, false, false, true, true, false above, and the last three words are 1, as are the
    // home state, the outside kind and Bellmont's index here.
    const std::array<int32_t, 10> expected = {4, 1, 1, 1, 0, 0, 1, 1, 1, 1};
    for (int w = 6; w <= 15; ++w)
        EXPECT_EQ(c.options.words[static_cast<std::size_t>(w)], expected[w - 6]) << w;
    EXPECT_EQ(c.options[GameOptions::SaveGameLogs], 2);  // the other words are the settings' own
    EXPECT_EQ(c.first_name, "Jonathan");
    EXPECT_EQ(c.last_name, "Whitfield");
    // Outside, UserSchool is Bellmont's index in Schools() with nothing added.
    EXPECT_EQ(m.UserSchool(), 1);
}

TEST(BeginNewGame, NamesFitTheCoachNameRecord) {
    // OK needs only one of the two names to be non-empty.
    EXPECT_FALSE(BeginNewGameModel::OkEnabled("", ""));
    EXPECT_TRUE(BeginNewGameModel::OkEnabled("", "Last"));
    EXPECT_TRUE(BeginNewGameModel::OkEnabled("First", ""));
    const BeginNewGameModel m(Options(1, 0, 0), Schools(), Cities(), 0);
    const std::string twenty(20, 'x');
    const NewGameChoices c = m.Choices(GameOptions{}, twenty, twenty);
    EXPECT_LE(CoachFullName(c.first_name, c.last_name).size(), 35u);
    // A name of letters outside ASCII is cut between characters, not inside one.
    const NewGameChoices accented = m.Choices(
        GameOptions{}, "\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9", "");
    // Nine two-byte characters make 18 bytes, and the result keeps 16 bytes, which is eight whole
    // characters.
    EXPECT_EQ(accented.first_name.size(), 16u);
}

TEST(BeginNewGame, LegendTexts) {
    // Difficulty 2 is the medium setting.
    EXPECT_EQ(
        DifficultyLegend(2),
        "Set this button to set the difficulty rating to a medium level. "
        "The difficulty level determines how much your decisions affect your team's financial performance as well as many off-field concerns.");
    EXPECT_EQ(SwitchLegend(NewGameSwitch::ConferenceReputations, true),
              "Set this button to indicate that the elite conferences will be randomly selected.");
}

}  // namespace
}  // namespace elm
