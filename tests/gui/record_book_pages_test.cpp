// The record book sheet under offscreen Qt: on its own over a small book, and through the main
// window's Records / Record Book command. Nothing here waits without a time limit.

#include "screens/records/record_book_pages.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QCursor>
#include <QDialogButtonBox>
#include <QDir>
#include <QElapsedTimer>
#include <QImage>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <cstdlib>
#include <optional>

#include "app/main_frame.h"
#include "files/name_libraries.h"
#include "platform/fatal_error.h"
#include "platform/paths.h"
#include "records/record_book_offers.h"
#include "shell/command_table.h"
#include "support/main_window_shell.h"
#include "support/readable_list.h"
#include "ui/scheme_colors.h"
#include "ui/tarn_list.h"
#include "ui/tarn_prop.h"

namespace elm {
namespace {

RecordBookSources Sources(const RecordBook& book, const CColorScheme& scheme) {
    RecordBookSources s;
    s.book = &book;
    s.scheme = &scheme;
    s.schools = 3;
    s.school_names = {"Alder College", "Birch State", "Cedar Tech"};
    s.school_abbrevs = {"ALD", "BIR", "CED"};
    s.conference_names = {"East", "West"};
    s.libraries = NameLibraries(InstallFolder());
    return s;
}

// Lets queued events run for a short while.
void Settle() {
    QElapsedTimer t;
    t.start();
    while (t.elapsed() < 50) QApplication::processEvents();
}

bool Near(const QColor& a, const QColor& b) {
    return std::abs(a.red() - b.red()) + std::abs(a.green() - b.green()) + std::abs(a.blue() - b.blue()) < 96;
}

TEST(RecordBookSheet, EveryPageOpensWithItsAllRecordsRows) {
    RecordBook book;
    OfferCareer(book, 138, 1, 5, 7, 4321, 2, 2004);
    OfferSeason(book, 0, 2, 5, 7, 12, 0, 2004);
    const CColorScheme scheme;
    const RecordBookSources sources = Sources(book, scheme);
    RecordBookSheet sheet(sources, nullptr);
    sheet.sheet().show();
    Settle();
    EXPECT_EQ(sheet.sheet().windowTitle(), QStringLiteral("Elmsworth Record Book"));
    EXPECT_FALSE(sheet.sheet().buttons()->isVisible());
    ASSERT_EQ(sheet.sheet().PageCount(), 5);
    const QStringList tabs = {"Career Records", "Season Records", "Season (Team)", "Single-Game Records",
                              "Single-Game (Team)"};
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(sheet.sheet().tabs()->tabText(i), tabs[i]);
        sheet.sheet().tabs()->setCurrentIndex(i);
        Settle();
        CRecordBookPage* page = sheet.page(i);
        EXPECT_EQ(page->list()->GetItemCount(), page->rules().CategoryCount()) << i;
        EXPECT_EQ(page->scope_combo()->count(), 1 + 13 + 3) << i;
        EXPECT_EQ(page->category_combo()->count(), 1 + page->rules().CategoryCount()) << i;
    }
    CRecordBookPage* career = sheet.page(0);
    EXPECT_EQ(career->list()->GetItemText(1, 2), QStringLiteral("4,321"));
    EXPECT_EQ(career->list()->GetItemText(0, 1), QStringLiteral("No Qualifiers"));

    // One category lists only its entries; the choice survives a change of tab.
    sheet.sheet().tabs()->setCurrentIndex(0);
    Settle();
    career->category_combo()->setCurrentIndex(2);
    EXPECT_EQ(career->list()->GetItemCount(), 1);
    career->category_combo()->setCurrentIndex(3);
    EXPECT_EQ(career->list()->GetItemCount(), 0);
    career->category_combo()->setCurrentIndex(2);
    sheet.sheet().tabs()->setCurrentIndex(1);
    Settle();
    sheet.sheet().tabs()->setCurrentIndex(0);
    Settle();
    EXPECT_EQ(career->category_selection(), 2);
    EXPECT_EQ(career->list()->GetItemCount(), 1);

    // A school's scope: the season page's entry for school 0 is combo entry 14.
    CRecordBookPage* season = sheet.page(1);
    sheet.sheet().tabs()->setCurrentIndex(1);
    Settle();
    season->category_combo()->setCurrentIndex(3);
    season->scope_combo()->setCurrentIndex(14);
    ASSERT_EQ(season->list()->GetItemCount(), 1);
    EXPECT_EQ(season->list()->GetItemText(0, 2), QStringLiteral("12"));
    sheet.sheet().close();
}

// The five tabs show whole side by side, the last one too: no scroll arrows, no cut caption,
// and the sheet still fits a 1024-pixel screen. The picture of the sheet, its tab strip on top,
// goes to artifacts/; every caption is seen drawn in it.
TEST(RecordBookSheet, AllFiveTabsShowWhole) {
    RecordBook book;
    const CColorScheme scheme = StartColorScheme();
    const RecordBookSources sources = Sources(book, scheme);
    RecordBookSheet sheet(sources, nullptr);
    sheet.sheet().show();
    Settle();
    QTabBar* bar = sheet.sheet().tabs()->findChild<QTabBar*>();
    ASSERT_NE(bar, nullptr);
    ASSERT_EQ(bar->count(), 5);
    for (QToolButton* arrow : bar->findChildren<QToolButton*>())
        EXPECT_FALSE(arrow->isVisible()) << "scroll arrows beside the tabs";
    const QImage picture = sheet.sheet().grab().toImage();
    const QColor text = SchemeColor(scheme, CColorScheme::ScreenText);
    for (int i = 0; i < bar->count(); ++i) {
        const QRect tab = bar->tabRect(i);
        EXPECT_TRUE(bar->rect().contains(tab)) << bar->tabText(i).toStdString() << " is cut off";
        EXPECT_GE(tab.width(), bar->fontMetrics().horizontalAdvance(bar->tabText(i)))
            << bar->tabText(i).toStdString() << " is cut short";
        // The caption's strokes, in the text colour, inside its tab as the sheet's picture has it.
        const QRect in_picture(bar->mapTo(&sheet.sheet(), tab.topLeft()), tab.size());
        int strokes = 0;
        for (int y = in_picture.top(); y <= in_picture.bottom(); ++y)
            for (int x = in_picture.left(); x <= in_picture.right(); ++x)
                if (Near(picture.pixelColor(x, y), text)) ++strokes;
        EXPECT_GT(strokes, 2 * bar->tabText(i).size()) << bar->tabText(i).toStdString() << " is not drawn";
    }
    QDir().mkpath(QStringLiteral("artifacts"));
    picture.save(QStringLiteral("artifacts/record_book_tabs.png"));
    EXPECT_LE(sheet.sheet().frameGeometry().width(), 1024);
    sheet.sheet().close();
}

// Each page's headings and figures show whole as the sheet opens: the narrow number columns
// ("Record", "Year", "Team", "Opp") keep room for their headings and figures.
TEST(RecordBookSheet, EveryPageShowsItsHeadingsWhole) {
    RecordBook book;
    OfferCareer(book, 138, 1, 5, 7, 4321, 2, 2004);
    OfferSeason(book, 0, 2, 5, 7, 12, 0, 2004);
    const CColorScheme scheme = StartColorScheme();
    const RecordBookSources sources = Sources(book, scheme);
    RecordBookSheet sheet(sources, nullptr);
    sheet.sheet().show();
    Settle();
    for (int i = 0; i < sheet.sheet().PageCount(); ++i) {
        QTest::mouseClick(sheet.sheet().tabs()->tabBar(), Qt::LeftButton, {},
                          sheet.sheet().tabs()->tabBar()->tabRect(i).center());
        Settle();
        ASSERT_EQ(sheet.sheet().tabs()->currentIndex(), i);
        test::ExpectReadable(sheet.sheet(), *sheet.page(i)->list(),
                             sheet.sheet().tabs()->tabText(i).toStdString(), 30);
    }
    EXPECT_LE(sheet.sheet().frameGeometry().width(), 1024);
    sheet.sheet().close();
}

TEST(RecordBookSheet, MissingNameLibraryClosesTheSheetAndIsPassedOn) {
    const RecordBook book;
    const CColorScheme scheme;
    RecordBookSources sources = Sources(book, scheme);
    sources.libraries = NameLibraries("/nonexistent");
    RecordBookSheet sheet(sources, nullptr);
    // Should the sheet stay up, it is closed after a few seconds rather than hanging the test.
    QTimer::singleShot(3000, &sheet.sheet(), [&sheet] {
        sheet.sheet().show();
        sheet.sheet().reject();
    });
    QElapsedTimer t;
    t.start();
    sheet.Run();
    EXPECT_LT(t.elapsed(), 2500);
    try {
        sheet.ThrowIfFailed();
        FAIL() << "no error passed on";
    } catch (const FatalError& e) {
        EXPECT_EQ(e.caption(), "Unable to Load Library");
        EXPECT_EQ(e.message(), "Check to ensure there is adequate hard disk space available.");
    }
}

// The command shows the hourglass while it builds the pages and gives the arrow back once the
// sheet is up.
TEST(RecordBookSheet, OpensFromTheMainWindow) {
    test::Shell shell;
    CMainFrame& frame = *shell.frame;
    EXPECT_TRUE(frame.HasHandler(cmd::kRecordBook));
    auto league = std::make_unique<League>();
    league->header[CLeagueHeader::NumSchools] = 0;
    league->season_history.resize(1);
    league->fixed = frame.view()->fixed();
    frame.view()->OpenGame(std::move(league));
    ASSERT_EQ(QApplication::overrideCursor(), nullptr);

    // The cursor as the first page fills (its show comes before the sheet's) and once the
    // sheet itself is shown.
    struct CursorSeen : QObject {
        std::optional<Qt::CursorShape> filling, shown;
        static std::optional<Qt::CursorShape> Now() {
            if (const QCursor* c = QApplication::overrideCursor()) return c->shape();
            return std::nullopt;
        }
        bool eventFilter(QObject* watched, QEvent* event) override {
            if (event->type() != QEvent::Show) return false;
            if (qobject_cast<CRecordBookPage*>(watched) != nullptr && !filling) filling = Now();
            return false;
        }
    } seen;
    qApp->installEventFilter(&seen);

    int pages = -1;
    bool arrow_while_up = false;
    QElapsedTimer waited;
    waited.start();
    auto* poll = new QTimer(&frame);
    poll->setInterval(10);
    QObject::connect(poll, &QTimer::timeout, [&] {
        QWidget* modal = QApplication::activeModalWidget();
        if (auto* sheet = qobject_cast<CTarnProp*>(modal)) {
            pages = sheet->PageCount();
            arrow_while_up = QApplication::overrideCursor() == nullptr;
            sheet->close();
            poll->stop();
        } else if (waited.elapsed() > 3000) {
            if (modal != nullptr) modal->close();
            poll->stop();
        }
    });
    poll->start();
    frame.RunCommand(cmd::kRecordBook);
    poll->stop();
    qApp->removeEventFilter(&seen);
    EXPECT_EQ(pages, 5);
    EXPECT_EQ(frame.fatal_exit_code(), 0);
    ASSERT_TRUE(seen.filling.has_value()) << "no hourglass while the first page filled";
    EXPECT_EQ(*seen.filling, Qt::WaitCursor);
    EXPECT_TRUE(arrow_while_up) << "the hourglass stayed once the sheet was up";
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

}  // namespace
}  // namespace elm
