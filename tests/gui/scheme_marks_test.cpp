// The marks a control shows on its own face read in every colour scheme, the player's own
// custom colours included: the up and down arrows beside the depth-chart and game-plan
// editors' fields, a check box's check, a chosen radio button's dot, a drop-down list's arrow
// and a scroll bar's arrows. Each is measured on a grab of the window against the face it is
// drawn on (support/glyph_ink.h).

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QLineEdit>
#include <QRadioButton>
#include <QRegularExpression>
#include <QScrollBar>
#include <QStyleOption>
#include <QTest>
#include <QToolButton>
#include <QVBoxLayout>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "screens/team/depth_chart_dlg.h"
#include "screens/team/percent_plan_dlg.h"
#include "support/dialog_actions.h"
#include "support/fixture_league.h"
#include "support/glyph_ink.h"
#include "support/scheme_number.h"
#include "ui/dialog_colors.h"
#include "ui/dialog_look.h"
#include "ui/tarn_btn.h"

namespace elm {
namespace {

using test::EveryScheme;
using test::GlyphIn;
using test::GlyphInk;
using test::kMarkOnFace;
using test::NamedScheme;

// Where `widget` lies in its window's grab.
QRect InWindow(const QWidget& widget, const QRect& area) {
    return area.translated(widget.mapTo(widget.window(), QPoint(0, 0)));
}

QImage Shot(QWidget& window) {
    QApplication::processEvents();
    return window.grab().toImage();
}

// The face of a button inside its rim: the style's frame or the game's bevel.
constexpr int kRim = 2;

// ---------------------------------------------------------------------------------------------
// The up and down buttons of the editors.

class UpDownButtons : public ::testing::Test {
protected:
    UpDownButtons() : editing(world.league, world.engine) {
        names.first = [](int id) { return "F" + std::to_string(id); };
        names.last = [](int id) { return "L" + std::to_string(id); };
    }

    test::FixtureWorld world;
    TeamPlanEditing editing;
    PlayerNames names;
};

// An editor with up/down buttons beside its fields, opened as the Select Screen opens it.
struct EditorCase {
    PlanEditorKind kind;
    const char* what;
};

std::unique_ptr<QDialog> OpenEditor(PlanEditorKind kind, TeamPlanEditing& editing, TeamPlanRecord& working,
                                    const PlayerNames& names, const CColorScheme& scheme, Prompt& prompt) {
    if (const PercentEditorSpec* spec = PercentSpecOf(kind))
        return std::make_unique<CPercentPlanDlg>(*spec, editing, working, "Test School", &scheme, prompt);
    return std::make_unique<CDepthChartDlg>(*DepthUnitOf(kind), editing, working, names, &scheme, prompt);
}

// The field a button steps: "x_up" and "x_down" step "x_edit".
QLineEdit* FieldOf(QDialog& dlg, const QToolButton& button) {
    QString name = button.objectName();
    name.replace(QRegularExpression(QStringLiteral("_(up|down)$")), QStringLiteral("_edit"));
    return dlg.findChild<QLineEdit*>(name);
}

// Every up/down button shows its arrow on a face like the editor's other buttons, pointing the
// way it steps; the button a player sees pointing up raises its field by one, the one pointing
// down lowers it.
TEST_F(UpDownButtons, EachArrowReadsOnItsFaceAndPointsTheWayItSteps) {
    const std::vector<EditorCase> editors = {
        {PlanEditorKind::DepthQbRbRcv, "Depth Chart - QB/RB/Rcv"},
        {PlanEditorKind::DepthSecondary, "Depth Chart - Secondary"},
        {PlanEditorKind::OffensivePlan, "Offensive Game Plan"},
        {PlanEditorKind::DefensivePlan, "Defensive Game Plan"},
        {PlanEditorKind::RunDetails, "Run Details"},
    };
    for (const NamedScheme& scheme : EveryScheme()) {
        for (const EditorCase& e : editors) {
            const std::string what = scheme.name + ", " + e.what;
            TeamPlanRecord working = editing.WorkingCopy();
            std::unique_ptr<QDialog> dlg =
                OpenEditor(e.kind, editing, working, names, scheme.colors, world.prompt);
            dlg->show();
            ASSERT_TRUE(QTest::qWaitForWindowExposed(dlg.get())) << what;
            const auto* other = dlg->findChild<CTarnBtn*>(QStringLiteral("ok_button"));
            ASSERT_NE(other, nullptr) << what;
            std::vector<QToolButton*> buttons;
            for (QToolButton* b : dlg->findChildren<QToolButton*>())
                if (b->arrowType() != Qt::NoArrow) buttons.push_back(b);
            ASSERT_GE(buttons.size(), 4u) << what;

            const QImage shot = Shot(*dlg);
            std::vector<QToolButton*> raising;
            std::vector<QToolButton*> lowering;
            for (QToolButton* b : buttons) {
                const std::string which = what + ", " + b->objectName().toStdString();
                const GlyphInk ink =
                    GlyphIn(shot, InWindow(*b, b->rect().adjusted(kRim, kRim, -kRim, -kRim)));
                EXPECT_EQ(ink.face.name().toStdString(), other->face_color().name().toStdString())
                    << which << ": a face unlike the editor's other buttons";
                EXPECT_GE(ink.contrast, kMarkOnFace) << which;
                EXPECT_GE(ink.pixels, 8) << which << ": no arrow to see";
                EXPECT_EQ(ink.PointsUp(), b->arrowType() == Qt::UpArrow) << which;
                EXPECT_EQ(ink.PointsDown(), b->arrowType() == Qt::DownArrow) << which;
                if (ink.PointsUp()) raising.push_back(b);
                if (ink.PointsDown()) lowering.push_back(b);
            }
            EXPECT_EQ(raising.size() + lowering.size(), buttons.size()) << what;
            // Pressed and let go as a player would, by the way each arrow is seen to point; held
            // down, the button still shows its arrow.
            for (const auto& [seen, step] : {std::pair{&raising, 1}, std::pair{&lowering, -1}}) {
                for (QToolButton* b : *seen) {
                    const std::string which = what + ", " + b->objectName().toStdString();
                    QLineEdit* field = FieldOf(*dlg, *b);
                    ASSERT_NE(field, nullptr) << which;
                    field->setText(QStringLiteral("50"));
                    QTest::mousePress(b, Qt::LeftButton);
                    const GlyphInk held =
                        GlyphIn(b->grab().toImage(), b->rect().adjusted(kRim, kRim, -kRim, -kRim));
                    EXPECT_GE(held.contrast, kMarkOnFace) << which << ", held down";
                    EXPECT_EQ(held.PointsUp(), step > 0) << which << ", held down";
                    QTest::mouseRelease(b, Qt::LeftButton);
                    EXPECT_EQ(field->text().toInt(), 50 + step) << which;
                }
            }
            dlg->reject();
        }
    }
}

// ---------------------------------------------------------------------------------------------
// The marks of the other controls the game's screens show, in both dialog looks (the shared one
// and the game screens' one, which colours push buttons and disabled texts as well).

struct MarkArea {
    QRect area;  // in the control's own coordinates, inside its face's rim
    Qt::ArrowType points = Qt::NoArrow;
};

struct ControlCase {
    const char* what;
    std::function<QWidget*(QDialog&)> make;
    std::function<std::vector<MarkArea>(QWidget&)> marks;
};

QRect Inset(const QRect& r, int by) { return r.adjusted(by, by, -by, -by); }

std::vector<ControlCase> ControlsWithMarks() {
    return {
        {"checked check box",
         [](QDialog& d) {
             auto* c = new QCheckBox(QStringLiteral("Orient LB by weak/strong sides"), &d);
             c->setChecked(true);
             return c;
         },
         [](QWidget& w) {
             QStyleOptionButton o;
             o.initFrom(&w);
             return std::vector<MarkArea>{
                 {Inset(w.style()->subElementRect(QStyle::SE_CheckBoxIndicator, &o, &w), 1)}};
         }},
        {"chosen radio button",
         [](QDialog& d) {
             auto* r = new QRadioButton(QStringLiteral("Left"), &d);
             r->setChecked(true);
             return r;
         },
         [](QWidget& w) {
             QStyleOptionButton o;
             o.initFrom(&w);
             return std::vector<MarkArea>{
                 {Inset(w.style()->subElementRect(QStyle::SE_RadioButtonIndicator, &o, &w), 3)}};
         }},
        {"drop-down list",
         [](QDialog& d) {
             auto* c = new QComboBox(&d);
             c->addItems({QStringLiteral("Starter"), QStringLiteral("Backup")});
             return c;
         },
         [](QWidget& w) {
             QStyleOptionComboBox o;
             o.initFrom(&w);
             o.subControls = QStyle::SC_All;
             // Inside the list's frame, which the arrow's part of it runs into.
             const QRect arrow =
                 w.style()->subControlRect(QStyle::CC_ComboBox, &o, QStyle::SC_ComboBoxArrow, &w);
             return std::vector<MarkArea>{{arrow.intersected(Inset(w.rect(), 3)), Qt::DownArrow}};
         }},
        {"scroll bar",
         [](QDialog& d) {
             auto* s = new QScrollBar(Qt::Vertical, &d);
             s->setRange(0, 100);
             s->setValue(50);
             s->setFixedHeight(160);
             return s;
         },
         [](QWidget& w) {
             QStyleOptionSlider o;
             o.initFrom(&w);
             const auto& bar = static_cast<QScrollBar&>(w);
             o.orientation = bar.orientation();
             o.minimum = bar.minimum();
             o.maximum = bar.maximum();
             o.sliderPosition = bar.sliderPosition();
             o.sliderValue = bar.value();
             o.pageStep = bar.pageStep();
             o.singleStep = bar.singleStep();
             o.subControls = QStyle::SC_All;
             const auto part = [&](QStyle::SubControl sc) {
                 return Inset(w.style()->subControlRect(QStyle::CC_ScrollBar, &o, sc, &w), kRim);
             };
             return std::vector<MarkArea>{{part(QStyle::SC_ScrollBarSubLine), Qt::UpArrow},
                                          {part(QStyle::SC_ScrollBarAddLine), Qt::DownArrow}};
         }},
        // Made without the scheme's button colours: the style keeps its arrow readable all the same.
        {"up/down button",
         [](QDialog& d) {
             auto* b = new QToolButton(&d);
             b->setArrowType(Qt::UpArrow);
             return b;
         },
         [](QWidget& w) {
             return std::vector<MarkArea>{{Inset(w.rect(), kRim), Qt::UpArrow}};
         }},
    };
}

void ExpectMarksRead(QDialog& dialog, const std::vector<std::pair<QWidget*, const ControlCase*>>& controls,
                     const std::string& what) {
    dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog)) << what;
    const QImage shot = Shot(dialog);
    for (const auto& [widget, control] : controls) {
        for (const MarkArea& mark : control->marks(*widget)) {
            const std::string which = what + ", " + control->what;
            const GlyphInk ink = GlyphIn(shot, InWindow(*widget, mark.area));
            EXPECT_GE(ink.contrast, kMarkOnFace)
                << which << " (face " << ink.face.name().toStdString() << ")";
            EXPECT_GE(ink.pixels, 4) << which << ": no mark to see";
            if (mark.points != Qt::NoArrow) {
                EXPECT_EQ(ink.PointsUp(), mark.points == Qt::UpArrow) << which;
                EXPECT_EQ(ink.PointsDown(), mark.points == Qt::DownArrow) << which;
            }
        }
    }
}

// Each control kind in one dialog per scheme and look, grabbed once: every mark stands out from
// its face by 3:1 at the least, and an arrow points the way its button scrolls or opens.
TEST(SchemeMarks, EachControlsMarkReadsOnItsFaceInEveryScheme) {
    const std::vector<ControlCase> cases = ControlsWithMarks();
    for (const NamedScheme& scheme : EveryScheme()) {
        for (const bool game_screen : {false, true}) {
            QDialog dialog;
            if (game_screen)
                ApplyDialogColors(dialog, scheme.colors);
            else
                ApplyDialogColors(dialog, &scheme.colors);
            auto* layout = new QVBoxLayout(&dialog);
            std::vector<std::pair<QWidget*, const ControlCase*>> controls;
            for (const ControlCase& c : cases) {
                QWidget* w = c.make(dialog);
                layout->addWidget(w);
                controls.emplace_back(w, &c);
            }
            ExpectMarksRead(dialog, controls, scheme.name + (game_screen ? " (game screen)" : " (dialog)"));
        }
    }
}

}  // namespace
}  // namespace elm
