// Individual Statistics through its window: a double-click hands Player Information the players
// in the order shown, and the scope buttons keep View All Players to one school.

#include "screens/records/individual_stats_dlg.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QRadioButton>
#include <QTest>

#include "ui/tarn_btn.h"
#include "ui/tarn_list.h"

namespace elm {
namespace {

using S = PlayerSeasonRecord;

// Two schools of one conference, the user's second; four passers, one without a school.
League PassersLeague() {
    League lg;
    lg.header[CLeagueHeader::NumSchools] = 2;
    lg.header[CLeagueHeader::UserSchool] = 1;
    lg.schools.resize(2);
    // The schedule gets kWeeksPerSeason entries for each of the two schools.
    lg.schedule.resize(2 * kWeeksPerSeason);
    for (auto& s : lg.schools) s[SchoolRecord::Conference] = 1;
    // School 999 lies past the two schools, so the third passer has no school and no conference;
    // the second and fourth passers both play for school 1, the user's.
    const int schools[] = {0, 1, 999, 1};
    // Out of ten attempts each, these completions rank the passers 1, 2, 0, 3 best first, the
    // order the double-click test expects.
    const int completions[] = {3, 9, 6, 1};
    for (int k = 0; k < 4; ++k) {
        PlayerRecord p;
        p[PlayerRecord::School] = schools[k];
        p[PlayerRecord::Position] = QB;
        // LastName holds k, which the last-name function in Names() uses as an index, so players 0
        // to 3 are Ames, Birch, Cole and Dunn.
        p[PlayerRecord::LastName] = k;
        p.season(S::PassAttempts) = 10;
        p.season(S::PassCompletions) = completions[k];
        lg.players.push_back(p);
    }
    return lg;
}

IndividualStatsNames Names() {
    // The fields go in order: school names, school abbreviations, thirteen conference names, then
    // first-name and last-name functions of an id; every first name is Al.
    static const char* const kLast[] = {"Ames", "Birch", "Cole", "Dunn"};
    return {{"Aspen", "Bayou"},
            {"ASP ", "BAY "},
            {"Gulf", "C2", "C3", "C4", "C5", "C6", "C7", "C8", "C9", "C10", "C11", "C12", "C13"},
            [](int) { return std::string("Al"); },
            [](int id) { return std::string(kLast[id]); }};
}

TEST(IndividualStatsWindow, ADoubleClickOpensPlayerInformationInTheOrderShown) {
    const League lg = PassersLeague();
    CIndividualStatsDlg dlg(lg, Names(), nullptr);
    EXPECT_EQ(dlg.windowTitle(), QStringLiteral("Individual Statistics"));
    // On opening, category 1 is the pressed button and category 6 is only lit.
    EXPECT_EQ(dlg.category_button(1)->state, CTarnBtn::Pressed);
    EXPECT_EQ(dlg.category_button(6)->state, CTarnBtn::Lit);
    ASSERT_EQ(dlg.list()->GetItemCount(), 4);
    EXPECT_EQ(dlg.list()->list_model().columnCount(), 15);
    // Row 0 is Birch, the best passer, whose name carries the user's-school marker; row 1 is Cole,
    // whose school column shows --- because he has no school.
    EXPECT_EQ(dlg.list()->GetItemText(0, 0), QStringLiteral("**Birch, Al"));
    EXPECT_EQ(dlg.list()->GetItemText(1, 1), QStringLiteral("---"));

    std::vector<int> walked;
    int opened_at = -1;
    dlg.on_open_player = [&](QWidget* parent, const std::vector<int>& players, int index) {
        EXPECT_EQ(parent, &dlg);
        walked = players;
        opened_at = index;
        return false;
    };
    dlg.show();
    QApplication::processEvents();
    // The single click selects the third row before the double-click, so the handler is given that
    // row's index, 2.
    const QRect third = dlg.list()->visualRect(dlg.list()->list_model().index(2, 0));
    QTest::mouseClick(dlg.list()->viewport(), Qt::LeftButton, {}, third.center());
    QTest::mouseDClick(dlg.list()->viewport(), Qt::LeftButton, {}, third.center());
    EXPECT_EQ(walked, (std::vector<int>{1, 2, 0, 3}));  // by rating, best first
    EXPECT_EQ(opened_at, 2);

    // Sorted by name the same click walks the players alphabetically.
    emit dlg.list()->columnClicked(0);
    // Calling the handler directly with row 0 after the name sort gives Ames, Birch, Cole, Dunn,
    // which are ids 0 to 3 in order.
    dlg.OnDblClkPlayer(0);
    EXPECT_EQ(walked, (std::vector<int>{0, 1, 2, 3}));
    EXPECT_EQ(opened_at, 0);
}

TEST(IndividualStatsWindow, OnlyOneTeamOffersEveryPlayer) {
    const League lg = PassersLeague();
    CIndividualStatsDlg dlg(lg, Names(), nullptr);
    // Outside the one-team scope, All Players and the team choice are off, and the team combo
    // already shows the user's school, Bayou.
    EXPECT_FALSE(dlg.all_players_button()->isEnabled());
    EXPECT_FALSE(dlg.team_combo()->isEnabled());
    EXPECT_EQ(dlg.team_combo()->currentText(), QStringLiteral("Bayou"));

    // Choosing the one-team scope turns the team combo on, turns the conference combo off and
    // makes All Players available.
    dlg.scope_button(IndStatScope::OneTeam)->click();
    EXPECT_TRUE(dlg.team_combo()->isEnabled());
    EXPECT_FALSE(dlg.conference_combo()->isEnabled());
    ASSERT_TRUE(dlg.all_players_button()->isEnabled());
    dlg.all_players_button()->click();
    EXPECT_TRUE(dlg.all_players_button()->isChecked());
    EXPECT_FALSE(dlg.qualifiers_button()->isChecked());
    // Only Bayou's two passers, players 1 and 3, are left.
    ASSERT_EQ(dlg.list()->GetItemCount(), 2);
    EXPECT_EQ(dlg.list()->GetItemText(0, 0), QStringLiteral("Birch, Al"));  // no marker for one school

    // Leaving one-team scope switches the list back to qualifiers and turns All Players off again.
    dlg.scope_button(IndStatScope::OneConference)->click();
    EXPECT_TRUE(dlg.qualifiers_button()->isChecked());
    EXPECT_FALSE(dlg.all_players_button()->isChecked());
    EXPECT_FALSE(dlg.all_players_button()->isEnabled());
    EXPECT_TRUE(dlg.conference_combo()->isEnabled());
    EXPECT_EQ(dlg.list()->GetItemCount(), 3);  // the player without a school is in no conference
}

}  // namespace
}  // namespace elm
