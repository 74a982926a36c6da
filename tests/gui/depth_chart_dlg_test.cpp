// The four depth-chart editors as a player sees them, over a league built in code: Scout
// Recommendations clicked on a roster the scouts cannot fill, and the notes and boxes each
// editor shows, whole and apart from each other, on a screen of 1024 x 768.

#include "screens/team/depth_chart_dlg.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <string>
#include <vector>

#include "support/fixture_league.h"
#include "support/plan_ownership.h"
#include "ui/tarn_btn.h"
#include "ui/tarn_list.h"
#include "ui/widget_names.h"

namespace elm {
namespace {

using Plan = TeamPlanRecord;

void Grab(QWidget& w, const QString& name) {
    QDir().mkpath(QStringLiteral("artifacts"));
    EXPECT_TRUE(w.grab().save(QStringLiteral("artifacts/") + name + QStringLiteral(".png")));
}

class DepthChartDlgTest : public ::testing::Test {
protected:
    explicit DepthChartDlgTest(const test::FixtureOptions& options = {})
        : world(options), editing(world.league, world.engine) {
        scheme.colors = kColorPresetTable[1].colors;  // a dark scheme
        names.first = [](int id) { return "F" + std::to_string(id); };
        names.last = [](int id) { return "L" + std::to_string(id); };
    }
    int user() const { return world.league.header[CLeagueHeader::UserSchool]; }
    Plan& shared() { return world.league.team_plans[static_cast<std::size_t>(user())]; }

    test::FixtureWorld world;
    TeamPlanEditing editing;
    PlayerNames names;
    CColorScheme scheme;
};

// Two safeties and four cornerbacks: the scouts find no fifth cornerback for the third backup
// cornerback, and the backup safety they would put there instead is empty in the record too, so
// their chart marks the slot -1.
test::FixtureOptions TwoSafeties() {
    test::FixtureOptions options;
    options.roster[CB] = 4;
    options.roster[S] = 2;
    return options;
}

class ThinSecondary : public DepthChartDlgTest {
protected:
    ThinSecondary() : DepthChartDlgTest(TwoSafeties()) {
        shared()[Plan::SSBackup] = -1;
        shared()[Plan::FSBackup] = -1;
        shared()[Plan::CB5] = -1;
    }
};

TEST_F(ThinSecondary, ASlotTheScoutsCannotFillKeepsThePlayerItShows) {
    // The roster is as described: the scouts' own chart leaves the slot marked empty.
    {
        const Plan before = shared();
        world.engine.AutoDepthChart(user());
        ASSERT_EQ(shared()[Plan::CB5], -1);
        ASSERT_GT(shared()[Plan::CB1Backup], 0);
        shared() = before;
    }
    Plan working = editing.WorkingCopy();
    CDepthChartSecondaryDlg dlg(editing, working, names, &scheme, world.prompt);
    dlg.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dlg));
    const int slot = test::SlotOf(dlg.editor(), FieldNumber(Plan::CB5));
    const int first_backup = test::SlotOf(dlg.editor(), FieldNumber(Plan::CB1Backup));
    QComboBox* combo = dlg.slot_combo(slot);
    ASSERT_EQ(combo->currentText(), QStringLiteral("   "));  // opened blank

    // The player puts someone into the third backup cornerback slot from the keyboard, then
    // leaves the list.
    combo->setFocus();
    QTest::keyClick(combo, Qt::Key_Down);
    const int chosen = dlg.editor().slot_state(slot);
    ASSERT_LT(chosen, dlg.editor().entry_count());
    const QString shown = combo->currentText();
    ASSERT_EQ(shown, QString::fromStdString(dlg.editor().entry(chosen).combo_text));
    QTest::keyClick(combo, Qt::Key_Tab);
    QApplication::processEvents();
    const QImage before = combo->grab().toImage();
    const QString first_before = dlg.slot_combo(first_backup)->currentText();

    QTest::mouseClick(dlg.recommend_button(), Qt::LeftButton);
    QApplication::processEvents();
    Grab(dlg, QStringLiteral("depth_chart_secondary_scouts"));

    // The scouts filled what they could: the first backup cornerback now shows a player.
    EXPECT_NE(dlg.slot_combo(first_backup)->currentText(), first_before);
    // The slot they could not fill still shows the player's choice, painted as before, and it is
    // still the first item of its list.
    EXPECT_EQ(combo->currentText(), shown);
    EXPECT_EQ(combo->itemText(0), shown);
    EXPECT_EQ(combo->grab().toImage(), before);
    EXPECT_EQ(dlg.editor().slot_state(slot), chosen);
}

// --- What each editor shows, whole, on 1024 x 768 ---------------------------------------------

bool Inside(const QWidget* ancestor, const QWidget* w) {
    for (const QWidget* p = w; p != nullptr; p = p->parentWidget())
        if (p == ancestor) return true;
    return false;
}

// The widgets a layout places: the dialog's own and those inside its boxes, left out the parts
// a list or combo box is made of.
std::vector<QWidget*> PlacedWidgets(QDialog& dlg) {
    std::vector<QWidget*> placed;
    for (QWidget* w : dlg.findChildren<QWidget*>()) {
        if (w->isWindow() || !w->isVisible()) continue;
        if (w->parentWidget() == &dlg || qobject_cast<QGroupBox*>(w->parentWidget()) != nullptr)
            placed.push_back(w);
    }
    return placed;
}

// The dialog fits a 1024 x 768 screen, each placed widget has at least the room it asks for (a
// wrapped text the height of all its lines), lies within its parent and overlaps none of the
// widgets beside it.
void ExpectLaidOutWhole(QDialog& dlg, const std::string& what) {
    QApplication::processEvents();
    EXPECT_LE(dlg.frameGeometry().width(), 1024) << what;
    EXPECT_LE(dlg.frameGeometry().height(), 768) << what;
    const std::vector<QWidget*> placed = PlacedWidgets(dlg);
    for (QWidget* w : placed) {
        const std::string name =
            what + ", " + w->objectName().toStdString() + " " + w->metaObject()->className();
        const QSize least = w->minimumSizeHint();
        EXPECT_GE(w->width(), least.width()) << name;
        const auto* label = qobject_cast<QLabel*>(w);
        const int height =
            label != nullptr && label->wordWrap() ? label->heightForWidth(w->width()) : least.height();
        EXPECT_GE(w->height(), height) << name;
        EXPECT_TRUE(w->parentWidget()->rect().contains(w->geometry())) << name << " runs outside its parent";
        for (QWidget* other : placed) {
            if (other == w || other->parentWidget() != w->parentWidget()) continue;
            EXPECT_FALSE(w->geometry().intersects(other->geometry()))
                << name << " overlaps " << other->objectName().toStdString();
        }
    }
}

struct ShownTexts {
    PlanEditorKind kind;
    const char* box;          // the title of the box around the two-digit settings
    const char* note;         // a note the editor shows
    std::vector<int> in_box;  // the settings whose controls stand in the box
};

TEST_F(DepthChartDlgTest, EachEditorShowsItsNotesWholeAndFits1024By768) {
    const std::vector<ShownTexts> cases = {
        {PlanEditorKind::DepthQbRbRcv,
         "Global tendencies, apply to all depth chart screens",
         "(50 = Average, 99 = Most Willing)",
         {0, 1}},
        {PlanEditorKind::DepthOlKicking, nullptr, nullptr, {}},
        {PlanEditorKind::DepthDlLb,
         nullptr,
         "The RT serves as the backup NT in a 3-4 defense and the SILB or RILB serves as the backup MLB "
         "in a 4-3 defense.",
         {}},
        {PlanEditorKind::DepthSecondary, "Double Coverage (50 = Average, 99 = Most Often)", nullptr, {1, 2}},
    };
    for (const ShownTexts& c : cases) {
        const DepthUnitSpec& unit = *DepthUnitOf(c.kind);
        const std::string what = unit.caption;
        Plan working = editing.WorkingCopy();
        CDepthChartDlg dlg(unit, editing, working, names, &scheme, world.prompt);
        dlg.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&dlg)) << what;
        QApplication::processEvents();
        Grab(dlg, SnakeName(unit.caption));
        ExpectLaidOutWhole(dlg, what);

        if (c.box != nullptr) {
            QGroupBox* box = nullptr;
            for (QGroupBox* b : dlg.findChildren<QGroupBox*>())
                if (b->title() == QString::fromLatin1(c.box)) box = b;
            ASSERT_NE(box, nullptr) << what << ": no box \"" << c.box << "\"";
            EXPECT_TRUE(box->isVisible()) << what;
            for (const int k : c.in_box)
                EXPECT_TRUE(Inside(box, dlg.setting_control(k)))
                    << what << ": setting " << k << " outside the box";
        }
        if (c.note != nullptr) {
            QLabel* note = nullptr;
            for (QLabel* l : dlg.findChildren<QLabel*>())
                if (l->text() == QString::fromLatin1(c.note)) note = l;
            ASSERT_NE(note, nullptr) << what << ": no note \"" << c.note << "\"";
            EXPECT_TRUE(note->isVisible()) << what;
            EXPECT_FALSE(note->visibleRegion().isEmpty()) << what;
            // A box's note stands inside the box.
            if (c.box != nullptr) {
                const auto* box = qobject_cast<QGroupBox*>(note->parentWidget());
                ASSERT_NE(box, nullptr) << what;
                EXPECT_EQ(box->title(), QString::fromLatin1(c.box)) << what;
            }
        }
    }
}

}  // namespace
}  // namespace elm
