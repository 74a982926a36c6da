// Every list draws its texts so that they read on their rows: in each of the colour schemes the
// options offer, on both stripes and on the selected row, marker rows included. Checked from a
// grab of what the list shows.

#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QStyleOption>
#include <QTest>
#include <QVBoxLayout>
#include <algorithm>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "platform/random.h"
#include "screens/career/staff_dlgs.h"
#include "screens/records/record_book_pages.h"
#include "screens/season/week_dlg.h"
#include "screens/team/manage_player_dlg.h"
#include "screens/team/roster_dlg.h"
#include "screens/team/roster_strength_dlg.h"
#include "shell/command_table.h"
#include "support/dialog_actions.h"
#include "support/new_game_window.h"
#include "support/readable_list.h"
#include "support/scheme_number.h"
#include "ui/dialog_colors.h"
#include "ui/dialog_look.h"
#include "ui/electronic_mail_window.h"
#include "ui/tarn_btn.h"
#include "ui/tarn_list.h"
#include "ui/tarn_prop.h"

namespace elm {
namespace {

using test::ExpectTextReadsOnItsRows;
using test::NewGameWindow;
using test::SchemeNumber;
using test::TextContrast;

// How well the text of `widget` reads where it is drawn: in `area` of the widget (its whole
// rectangle when empty), from a grab of its window.
double ContrastOf(QWidget& widget, QRect area = {}) {
    QApplication::processEvents();
    QWidget& window = *widget.window();
    const QImage shot = window.grab().toImage();
    if (area.isEmpty()) area = widget.rect();
    return TextContrast(shot, area.translated(widget.mapTo(&window, QPoint(0, 0))));
}

TEST(ListContrast, EveryRowReadsInEverySchemeSelectedAndMarkedRowsIncluded) {
    for (int choice = 0; choice <= kCustomColorScheme; ++choice) {
        const CColorScheme scheme = SchemeNumber(choice);
        QDialog dialog;
        ApplyDialogColors(dialog, scheme);
        auto* list = new CTarnList(&dialog);
        list->SetColorScheme(&scheme);
        auto* layout = new QVBoxLayout(&dialog);
        layout->addWidget(list);
        list->InsertColumn(0, QStringLiteral("Team"), Qt::AlignLeft, 200);
        list->InsertColumn(1, QStringLiteral("Record"), Qt::AlignLeft, 100);
        const char* teams[] = {"Alder College", "**Birch State", "$$Cedar Tech",
                               "##Dunmore",     "Elm Ridge",     "Fallowfield"};
        int row = 0;
        for (const char* team : teams) {
            list->InsertItem(row, QString::fromLatin1(team));
            list->SetItemText(row, 1, QStringLiteral("%1-2").arg(row + 5));
            ++row;
        }
        list->SelectRow(4);
        dialog.resize(400, 240);
        dialog.show();
        ExpectTextReadsOnItsRows(*list, std::string(ColorSchemeName(choice)));
        // A marker row chosen: its white text reads on the selection.
        list->SelectRow(1);
        ExpectTextReadsOnItsRows(*list, std::string(ColorSchemeName(choice)) + ", marker row chosen");
    }
}

// Edit fields, combo boxes and their drop-down lists (the Options screen's list of schemes among
// them) draw on the dialog's palette: its text reads on its field, a chosen entry on its highlight.
TEST(ListContrast, FieldsAndDropDownListsReadInEveryScheme) {
    for (int choice = 0; choice <= kCustomColorScheme; ++choice) {
        const CColorScheme scheme = SchemeNumber(choice);
        QDialog dialog;
        ApplyDialogColors(dialog, scheme);
        const QPalette& pal = dialog.palette();
        const auto contrast = [&pal](QPalette::ColorRole a, QPalette::ColorRole b) {
            return ContrastRatio(ToColorRef(pal.color(QPalette::Active, a)),
                                 ToColorRef(pal.color(QPalette::Active, b)));
        };
        EXPECT_GE(contrast(QPalette::Text, QPalette::Base), kReadableContrast) << ColorSchemeName(choice);
        EXPECT_GE(contrast(QPalette::HighlightedText, QPalette::Highlight), kReadableContrast)
            << ColorSchemeName(choice);
    }
}

// The e-mail list's heading, which the style shades from the button colour (much paler than it in
// some dark schemes), reads on every shade behind it in every scheme.
TEST(SchemeContrast, TheMailListsHeadingReadsInEveryScheme) {
    for (int choice = 0; choice <= kCustomColorScheme; ++choice) {
        const CColorScheme scheme = SchemeNumber(choice);
        CElectronicMailWindow mail(scheme);
        mail.show();
        QHeaderView& header = *mail.list()->header();
        QApplication::processEvents();
        const QImage shot = header.viewport()->grab().toImage();
        const QRect subject(header.sectionViewportPosition(0), 0, header.sectionSize(0), header.height());
        EXPECT_GE(TextContrast(shot, subject.adjusted(3, 3, -3, -3)), kReadableContrast)
            << ColorSchemeName(choice);
    }
}

// What every game dialog is made of reads in every scheme: a button's caption on its face, a
// static text and a box's title on the screen, a read-only field's figure on the field.
TEST(SchemeContrast, ButtonsStaticTextsBoxTitlesAndFieldsReadInEveryScheme) {
    for (int choice = 0; choice <= kCustomColorScheme; ++choice) {
        const std::string name(ColorSchemeName(choice));
        const CColorScheme scheme = SchemeNumber(choice);
        QDialog dialog;
        auto* layout = new QVBoxLayout(&dialog);
        CTarnBtn* button = MakeSchemeButton(&dialog, QStringLiteral("Phon&e Recruit"), &scheme);
        auto* label = new QLabel(QStringLiteral("Scholarships Remaining (60 maximum)"), &dialog);
        auto* field = new QLineEdit(QStringLiteral("60"), &dialog);
        field->setReadOnly(true);
        auto* box = new QGroupBox(QStringLiteral("Choose Conference"), &dialog);
        (new QVBoxLayout(box))->addWidget(new QWidget(box));
        for (QWidget* w : {static_cast<QWidget*>(button), static_cast<QWidget*>(label),
                           static_cast<QWidget*>(field), static_cast<QWidget*>(box)})
            layout->addWidget(w);
        ApplyDialogColors(dialog, scheme);
        dialog.show();
        EXPECT_GE(ContrastOf(*button, button->rect().adjusted(6, 6, -6, -6)), kReadableContrast)
            << name << ", button";
        button->setFocus();
        EXPECT_GE(ContrastOf(*button, button->rect().adjusted(6, 6, -6, -6)), kReadableContrast)
            << name << ", button with the keys";
        EXPECT_GE(ContrastOf(*label), kReadableContrast) << name << ", static text";
        EXPECT_GE(ContrastOf(*field, field->rect().adjusted(3, 3, -3, -3)), kReadableContrast)
            << name << ", read-only field";
        QStyleOptionGroupBox option;
        option.initFrom(box);
        option.text = box->title();
        option.subControls = QStyle::SC_GroupBoxLabel | QStyle::SC_GroupBoxFrame;
        const QRect title =
            box->style()->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxLabel, box);
        EXPECT_GE(ContrastOf(*box, title), kReadableContrast) << name << ", box title";
    }
}

// A tabbed sheet's tab captions (the Record Book's, Player Information's) read on the tabs in
// every scheme, the chosen tab and the others.
TEST(SchemeContrast, TabCaptionsReadInEveryScheme) {
    for (int choice = 0; choice <= kCustomColorScheme; ++choice) {
        const std::string name(ColorSchemeName(choice));
        const CColorScheme scheme = SchemeNumber(choice);
        CTarnProp sheet(QStringLiteral("Record Book"));
        sheet.color_scheme = &scheme;
        sheet.AddPage(new QWidget, QStringLiteral("Individual Game"));
        sheet.AddPage(new QWidget, QStringLiteral("Season"));
        sheet.show();
        QTabBar& bar = *sheet.tabs()->tabBar();
        for (int tab = 0; tab < bar.count(); ++tab)
            EXPECT_GE(ContrastOf(bar, bar.tabRect(tab).adjusted(3, 3, -3, -3)), kReadableContrast)
                << name << ", tab " << tab << (tab == bar.currentIndex() ? " (chosen)" : "");
    }
}

// The roster's scholarships box and its caption, over a new game, in every scheme.
TEST_F(NewGameWindow, TheRostersScholarshipsBoxReadsInEveryScheme) {
    for (int choice = 0; choice <= kCustomColorScheme; ++choice) {
        const std::string name(ColorSchemeName(choice));
        shell.view().settings().options[GameOptions::ColorSchemeChoice] = choice;
        shell.view().ApplyColorScheme();
        bool seen = false;
        test::WhenOpen<CRosterDlg>([&](CRosterDlg& roster) {
            seen = true;
            auto* box = roster.findChild<QLineEdit*>(QStringLiteral("scholarships_edit"));
            ASSERT_NE(box, nullptr);
            EXPECT_FALSE(box->text().isEmpty());
            EXPECT_GE(ContrastOf(*box, box->rect().adjusted(3, 3, -3, -3)), kReadableContrast)
                << name << ", scholarships box";
            for (QLabel* caption : roster.findChildren<QLabel*>()) {
                if (!caption->text().startsWith(QStringLiteral("Scholarships Remaining"))) continue;
                EXPECT_GE(ContrastOf(*caption), kReadableContrast) << name << ", its caption";
            }
            roster.accept();
        });
        shell.frame->RunCommand(cmd::kTeamRoster);
        EXPECT_TRUE(seen) << name;
    }
}

// Where a drop-down list shows its caption (the entry chosen, while the list is closed): the
// rows of its text across the field it sits in, inside the list's frame.
QRect CaptionArea(const QComboBox& combo) {
    QStyleOptionComboBox option;
    option.initFrom(&combo);
    option.editable = combo.isEditable();
    option.currentText = combo.currentText();
    option.subControls = QStyle::SC_All;
    const QStyle& style = *combo.style();
    const QRect field =
        style.subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, &combo);
    const QRect text = style.itemTextRect(combo.fontMetrics(), field, Qt::AlignLeft | Qt::AlignVCenter, true,
                                          option.currentText);
    return QRect(field.left(), text.top(), field.width(), text.height())
        .intersected(combo.rect().adjusted(3, 3, -3, -3));
}

// A game screen with drop-down lists, opened over the new game in the scheme the view has, and
// how many of its lists it shows disabled as it opens.
struct DropDownScreen {
    const char* what;
    std::function<void(test::Shell&, const std::function<void(QDialog&)>&)> open;
    std::size_t disabled = 0;
};

template <typename Dlg>
DropDownScreen ByCommand(const char* what, int command, std::size_t disabled = 0) {
    return {what,
            [command](test::Shell& shell, const std::function<void(QDialog&)>& check) {
                bool seen = false;
                test::WhenOpen<Dlg>([&](Dlg& dlg) {
                    seen = true;
                    check(dlg);
                    dlg.reject();
                });
                shell.frame->RunCommand(command);
                EXPECT_TRUE(seen);
            },
            disabled};
}

std::vector<DropDownScreen> ScreensWithDropDowns() {
    return {
        ByCommand<CRosterDlg>("Roster", cmd::kTeamRoster),
        {"Manage Player",
         [](test::Shell& shell, const std::function<void(QDialog&)>& check) {
             League& league = *shell.frame->view()->league();
             const std::vector<int32_t> roster = league.RosterOf(league.header[CLeagueHeader::UserSchool]);
             ASSERT_FALSE(roster.empty());
             CManagePlayerDlg manage(league, shell.view().engine(), roster.front(), "Pat Quinn",
                                     &shell.view().color_scheme(), shell.frame.get());
             manage.show();
             ASSERT_TRUE(QTest::qWaitForWindowExposed(&manage));
             check(manage);
         }},
        ByCommand<CRosterStrengthDlg>("Roster Strength", cmd::kRosterStrength),
        // Listing by school, the list of jobs is disabled.
        ByCommand<CStaffListDlg>("Staff List", cmd::kStaffOverview, 1),
    };
}

// The caption a drop-down list shows closed (a school, a number, a position, a job) reads on the
// face the list is drawn with, in every scheme, on each game screen that has such lists: 4.5:1
// as every other text there. A list that cannot be used for now (Staff List's jobs while it lists
// by school) keeps a fainter ink than the used ones, read at least as well as a disabled
// button's caption reads on its face.
TEST_F(NewGameWindow, DropDownCaptionsReadOnTheirFacesInEveryScheme) {
    const std::vector<DropDownScreen> screens = ScreensWithDropDowns();
    for (const test::NamedScheme& scheme : test::EveryScheme()) {
        shell.view().color_scheme() = scheme.colors;  // as the player's choice in Options leaves it
        const double disabled_button = ContrastRatio(scheme.colors[CColorScheme::InactiveText],
                                                     scheme.colors[CColorScheme::ButtonBackground]);
        for (const DropDownScreen& screen : screens) {
            screen.open(shell, [&](QDialog& dlg) {
                int captions = 0;
                double used = 21.0;  // black on white: the most there is
                std::vector<std::pair<std::string, double>> unused;
                for (QComboBox* combo : dlg.findChildren<QComboBox*>()) {
                    if (!combo->isVisible() || combo->currentText().isEmpty()) continue;
                    const std::string which =
                        scheme.name + ", " + screen.what + ", \"" + combo->currentText().toStdString() + "\"";
                    const double contrast = ContrastOf(*combo, CaptionArea(*combo));
                    ++captions;
                    if (combo->isEnabled()) {
                        EXPECT_GE(contrast, kReadableContrast) << which;
                        used = std::min(used, contrast);
                    } else {
                        unused.emplace_back(which + " (disabled)", contrast);
                    }
                }
                EXPECT_GT(captions, 0) << scheme.name << ", " << screen.what << ": no drop-down caption";
                EXPECT_EQ(unused.size(), screen.disabled) << scheme.name << ", " << screen.what;
                for (const auto& [which, contrast] : unused) {
                    EXPECT_LT(contrast, used) << which << ": reads as if it could be used";
                    EXPECT_GE(contrast, std::min(disabled_button, kReadableContrast)) << which;
                }
            });
        }
    }
}

// The screens the tour found faint, over a new game: the week dialog's list and every page of the
// Record Book, in the first scheme and in the two dark schemes it named.
TEST_F(NewGameWindow, TheWeekAndTheRecordBookReadInLightAndDarkSchemes) {
    CMainFrame& frame = *shell.frame;
    shell.prompt.SetDefaultAnswer(PromptAnswer::Yes);
    for (const int choice : {0, 1, 5}) {
        const std::string name(ColorSchemeName(choice));
        shell.view().settings().options[GameOptions::ColorSchemeChoice] = choice;
        shell.view().ApplyColorScheme();
        bool week_seen = false;
        test::WhenOpen<CWeekDlg>(
            [&](CWeekDlg& week) {
                week_seen = true;
                week.list()->SelectRow(1);
                ExpectTextReadsOnItsRows(*week.list(), name + ", week");
                week.accept();
            },
            20000);
        frame.RunCommand(cmd::kSimulateGames);
        EXPECT_TRUE(week_seen) << name;

        int pages = 0;
        test::WhenOpen<CTarnProp>(
            [&](CTarnProp& sheet) {
                for (CRecordBookPage* page : sheet.findChildren<CRecordBookPage*>()) {
                    sheet.tabs()->setCurrentWidget(page);
                    QApplication::processEvents();
                    ExpectTextReadsOnItsRows(*page->list(), name + ", Record Book");
                    ++pages;
                }
                sheet.reject();
            },
            20000);
        frame.RunCommand(cmd::kRecordBook);
        EXPECT_EQ(pages, 5) << name;
    }
}

}  // namespace
}  // namespace elm
