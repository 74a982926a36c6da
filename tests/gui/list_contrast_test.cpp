// Every list draws its texts so that they read on their rows: in each of the colour schemes the
// options offer, on both stripes and on the selected row, marker rows included. Checked from a
// grab of what the list shows.

#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QVBoxLayout>

#include "records/dialogs/record_book_pages.h"
#include "season/dialogs/week_dlg.h"
#include "shell/command_table.h"
#include "support/dialog_actions.h"
#include "support/new_game_window.h"
#include "support/readable_list.h"
#include "support/scheme_number.h"
#include "ui/dialog_colors.h"
#include "ui/tarn_list.h"
#include "ui/tarn_prop.h"

namespace elm {
namespace {

using test::ExpectTextReadsOnItsRows;
using test::NewGameWindow;
using test::SchemeNumber;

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
