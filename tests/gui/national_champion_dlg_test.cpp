// Records / Tarnwick Champions through the window: the trophy picture and the list it opens.

#include "screens/records/national_champion_dlg.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QImage>

#include "support/dialog_actions.h"
#include "ui/artwork.h"
#include "ui/artwork_honours.h"
#include "ui/tarn_btn.h"
#include "ui/tarn_list.h"

namespace elm {
namespace {

TEST(ChampionWindows, TheTrophyShowsTheLatestChampionAndItsListEveryOne) {
    League lg;
    lg.header[CLeagueHeader::Year] = 2007;
    lg.header[CLeagueHeader::Stage] = EndSeason;
    lg.header[CLeagueHeader::UserSchool] = 1;
    // Seasons are pushed oldest first. With Year 2007 the three entries stand for 2005, 2006 and
    // 2007, so the last entry (school 1, "Harbour Tech") is the trophy's.
    for (int champion : {1, 0, 1}) {
        SeasonHistoryRecord e;
        e[SeasonHistoryRecord::NationalChampion] = champion;
        lg.season_history.push_back(e);
    }
    CNationalChampionDlg dlg(lg, {"Oak Ridge State", "Harbour Tech"}, nullptr, art::LetteringSheet());
    dlg.show();
    EXPECT_EQ(dlg.windowTitle(), QStringLiteral("Tarnwick National Champion"));
    EXPECT_EQ(dlg.trophy().year, 2007);
    EXPECT_EQ(dlg.trophy().school, "Harbour Tech");
    EXPECT_EQ(dlg.picture()->size(), QSize(530, 350));
    // Lets pending paint events run before the window is grabbed into the artifacts image.
    QApplication::processEvents();
    QDir().mkpath(QStringLiteral("artifacts"));
    EXPECT_TRUE(dlg.grab().toImage().save(QStringLiteral("artifacts/national_champion_trophy.png")));

    bool listed = false;
    // Armed before the click so it answers the list once it opens. listed proves it ran. Rows come
    // newest first, and seasons won by the user's school 1 carry "**".
    test::WhenOpen<CNationalChampionsDlg>([&listed](CNationalChampionsDlg& list) {
        listed = true;
        EXPECT_EQ(list.list()->GetItemCount(), 3);
        EXPECT_EQ(list.list()->GetItemText(0, 0), QStringLiteral("**2007"));
        EXPECT_EQ(list.list()->GetItemText(1, 1), QStringLiteral("Oak Ridge State"));
        EXPECT_EQ(list.PrintLines()[5], "**2005    Harbour Tech             \r\n");
        list.accept();
    });
    dlg.view_list_button()->click();
    EXPECT_TRUE(listed);
}

}  // namespace
}  // namespace elm
