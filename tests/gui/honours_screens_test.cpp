// The season honours screens under offscreen Qt: the Player of the Year ballot as the week's
// ballot over a seeded season, the trophies (kept as pictures in artifacts/), and the handlers
// and links the main window gets. Nothing here waits without a time limit.

#include <gtest/gtest.h>

#include <QApplication>
#include <QColor>
#include <QComboBox>
#include <QDir>
#include <QElapsedTimer>
#include <QImage>
#include <QSlider>
#include <QTest>
#include <functional>

#include "app/main_frame.h"
#include "platform/progress.h"
#include "screens/season/honours_dlgs.h"
#include "screens/season/trophy_dlgs.h"
#include "screens/season/vote_player_of_year_dlg.h"
#include "screens/season/week_dlg.h"
#include "season/week_simulator.h"
#include "shell/command_table.h"
#include "shell/new_league_files.h"
#include "support/dialog_actions.h"
#include "support/main_window_shell.h"
#include "support/readable_list.h"
#include "support/seeded_season.h"
#include "ui/artwork.h"
#include "ui/tarn_btn.h"
#include "ui/tarn_list.h"

namespace elm {
namespace {

void Settle(int ms = 50) {
    QElapsedTimer t;
    t.start();
    while (t.elapsed() < ms) QApplication::processEvents();
}

TEST(HonoursScreens, TheFiveCommandsAndTheBallotAreInstalled) {
    test::Shell shell;
    for (const int id :
         {cmd::kBowlList, cmd::kYearlyAwards, cmd::kCoachOfYear, cmd::kPlayerOfYear, cmd::kPlayersOfWeek})
        EXPECT_TRUE(shell.frame->HasHandler(id)) << id;
    EXPECT_TRUE(static_cast<bool>(shell.frame->links().player_of_year_ballot));
}

TEST(HonoursScreens, TheDrawnPicturesHaveTheirSizes) {
    EXPECT_EQ(art::Picture(art::kTrophy2).size(), QSize(530, 350));
    EXPECT_EQ(art::Picture(art::kTrophy4).size(), QSize(530, 350));
    const QSize letters = art::Picture(art::kLetters).size();
    EXPECT_GE(letters.width(), 231);
    EXPECT_GE(letters.height(), 214);
}

// Each trophy stands whole over its plate: the cup's gold rim reaches both sides of the bowl,
// and the wooden base shows on both sides of the brass plate.
TEST(HonoursScreens, EachTrophysRimAndBaseSpanBothSides) {
    const QColor rim(160, 118, 30), wood(96, 56, 28);
    struct Trophy {
        int id;
        int band_x;  // where the plate's name band starts
    };
    for (const Trophy& t : {Trophy{art::kTrophy2, 251}, Trophy{art::kTrophy4, 129}}) {
        const QImage picture = art::Picture(t.id).toImage();
        const int cx = t.band_x + 74;
        struct Spot {
            const char* what;
            QPoint at;
            QColor color;
        };
        const Spot spots[] = {{"the rim's left", {cx - 60, 24}, rim},
                              {"the rim's right", {cx + 60, 24}, rim},
                              {"the base left of the plate", {t.band_x - 19, 230}, wood},
                              {"the base right of the plate", {t.band_x + 168, 230}, wood}};
        for (const Spot& s : spots)
            EXPECT_EQ(picture.pixelColor(s.at).rgb(), s.color.rgb()) << t.id << ": " << s.what;
    }
}

// A season of the shipped league played to week 20 by the command line, then the last week in
// the window's own week with Yes to the vote: the ballot counts at full speed to its end and its
// winner becomes the Player of the Year.
TEST(HonoursScreens, TheBallotOfASeededSeasonNamesThePlayerOfTheYear) {
    test::Shell shell;
    ASSERT_NO_FATAL_FAILURE(test::OpenSeededSeasonAfter(shell, 19));
    CFootball& view = shell.view();
    League& league = *view.league();
    NullProgress progress;

    WeekNames names;
    names.schools = SchoolNameTable(league, view.universe().schools, view.universe().cities);
    ScriptedPrompt yes;
    yes.SetDefaultAnswer(PromptAnswer::Yes);
    WeekSetup setup;
    setup.options = view.settings().options;
    WeekSimulator week(view.engine(), setup, names, yes, progress);
    const auto ballot = shell.frame->links().player_of_year_ballot(shell.frame.get());
    ASSERT_NE(ballot, nullptr);
    week.SetBallot(ballot.get());

    int winner = -1;
    int seeds = 0;
    test::WhenOpen<CVotePlayerOfYearDlg>(
        [&](CVotePlayerOfYearDlg& dlg) {
            seeds = dlg.list()->GetItemCount();
            dlg.slider()->setValue(10);
            dlg.candidates_combo()->setCurrentIndex(2);
            dlg.vote_button()->click();
            EXPECT_FALSE(dlg.vote_button()->isEnabled());
            EXPECT_EQ(dlg.timer().interval(), 100);
            QElapsedTimer clock;
            clock.start();
            while (!dlg.vote().finished() && clock.elapsed() < 9000) QApplication::processEvents();
            EXPECT_TRUE(dlg.vote().finished());
            EXPECT_EQ(dlg.vote().counted_states(), PlayerOfYearVote::kStates);
            winner = dlg.vote().winner();
            // The leader's row carries the marker.
            EXPECT_TRUE(dlg.list()->GetItemText(dlg.vote().Leader(), 0).startsWith(QStringLiteral("**")));
            QDir().mkpath(QStringLiteral("artifacts"));
            dlg.grab().save(QStringLiteral("artifacts/player_of_year_ballot.png"));
            dlg.exit_button()->click();
        },
        12000);
    week.OnInitDialog();
    week.OnSimulateEntireWeek();
    ASSERT_EQ(league.header[CLeagueHeader::Week], 21);
    EXPECT_EQ(seeds, 10);
    ASSERT_GE(winner, 0);
    const AwardsEntry& poy = league.awards_history[0].entries[0];
    EXPECT_EQ(poy[AwardsEntry::PlayerId], league.players[static_cast<std::size_t>(winner)][PlayerRecord::Id]);
    EXPECT_TRUE(week.vote());

    // At End Season the Player of the Year trophy shows the season just played.
    league.header[CLeagueHeader::Stage] = EndSeason;
    shell.frame->view()->StateChanged();
    test::WhenOpen<CPlayerOfYearDlg>([&](CPlayerOfYearDlg& dlg) {
        EXPECT_EQ(dlg.trophy().year, league.header[CLeagueHeader::Year]);
        EXPECT_FALSE(dlg.trophy().line2.empty());
        EXPECT_GT(dlg.trophy().glyphs.size(), 4u);
        QDir().mkpath(QStringLiteral("artifacts"));
        EXPECT_TRUE(dlg.picture().save(QStringLiteral("artifacts/player_of_year_trophy.png")));
        dlg.accept();
    });
    shell.frame->RunCommand(cmd::kPlayerOfYear);
    Settle();

    // The bowls just played: every matchup, with both schools' names and scores, shows whole.
    test::WhenOpen<CBowlListDlg>([&](CBowlListDlg& dlg) {
        ASSERT_GT(dlg.list()->GetItemCount(), 0);
        test::ExpectReadable(dlg, *dlg.list(), "Bowl list", dlg.list()->GetItemCount());
        EXPECT_LE(dlg.width(), 1024);
        dlg.reject();
    });
    shell.frame->RunCommand(cmd::kBowlList);
    Settle();
}

// Answers every question and notes what the week screen shows when the vote question comes.
class WeekWatchingPrompt final : public Prompt {
public:
    std::function<void()> on_vote_question;
    PromptAnswer Ask(const PromptRequest& request) override {
        if (request.caption != kVoteCaption)
            return request.buttons == PromptButtons::YesNo ? PromptAnswer::Yes : PromptAnswer::Ok;
        if (on_vote_question) on_vote_question();
        return PromptAnswer::No;
    }
};

// A run of weeks from week 19 (a click on Simulate Entire Year): when the vote question comes,
// the screen already shows the last week, its games still to play, not the week just played.
TEST(HonoursScreens, TheVoteQuestionComesWithItsWeekOnTheScreen) {
    test::Shell shell;
    ASSERT_NO_FATAL_FAILURE(test::OpenSeededSeasonAfter(shell, 18));
    CFootball& view = shell.view();
    League& league = *view.league();

    WeekNames names;
    names.schools = SchoolNameTable(league, view.universe().schools, view.universe().cities);
    WeekSetup setup;
    setup.options = view.settings().options;
    WeekWatchingPrompt prompt;
    CWeekDlg dlg(view.engine(), setup, names, prompt, view.color_scheme());
    dlg.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dlg));
    const QString week19 = dlg.windowTitle();
    int asked = 0;
    QString shown_title, week_title;
    QStringList shown_states;
    prompt.on_vote_question = [&] {
        ++asked;
        shown_title = dlg.windowTitle();
        week_title = QString::fromStdString(dlg.week().caption());
        for (int r = 0; r < dlg.list()->GetItemCount(); ++r) shown_states << dlg.list()->GetItemText(r, 3);
    };
    QTest::mouseClick(dlg.button(CWeekDlg::kSimulateYear), Qt::LeftButton);
    ASSERT_EQ(asked, 1);
    EXPECT_NE(shown_title, week19);
    EXPECT_EQ(shown_title, week_title);
    ASSERT_FALSE(shown_states.isEmpty());
    EXPECT_EQ(shown_states.count(QStringLiteral("0")), shown_states.size()) << "every game still to play";
    EXPECT_EQ(league.header[CLeagueHeader::Week], 21);
}

TEST(HonoursScreens, LeavingBeforeTheCountEndsGivesNoWinner) {
    test::Shell shell;
    League league;
    league.header[CLeagueHeader::NumSchools] = 0;
    league.players.resize(3);
    league.fixed = shell.view().fixed();
    HonoursScreenInputs in;
    in.league = &league;
    in.scheme = &shell.view().color_scheme();
    int opened = -1;
    in.on_open_player = [&](QWidget*, const std::vector<int>&, int index) {
        opened = index;
        return false;
    };
    LcgRandom rng(1);
    CLeagueEngine engine(league, rng);
    QtPlayerOfYearBallot ballot(in, engine, nullptr);
    test::WhenOpen<CVotePlayerOfYearDlg>([&](CVotePlayerOfYearDlg& dlg) {
        EXPECT_EQ(dlg.list()->GetItemText(0, 1), QStringLiteral("---"));
        dlg.OnDblClkCandidate();  // nothing selected: nothing opens
        EXPECT_EQ(opened, -1);
        dlg.list()->SelectRow(1);
        dlg.OnDblClkCandidate();
        EXPECT_EQ(opened, 1);
        dlg.vote_button()->click();
        dlg.OnTimer();  // one state counted, then Exit
        dlg.exit_button()->click();
    });
    EXPECT_EQ(ballot.Vote(league, {0, 1, 2}), -1);
}

TEST(HonoursScreens, TheCoachsTrophyIsEngravedAndItsListOpens) {
    test::Shell shell;
    auto owned = std::make_unique<League>();
    League& league = *owned;
    league.header[CLeagueHeader::Year] = 2006;
    league.header[CLeagueHeader::NumSchools] = 0;
    league.season_history.resize(3);
    league.awards_history.resize(3);
    league.season_history[1][SeasonHistoryRecord::CoachOfYearSchool] = 999;
    league.season_history[2][SeasonHistoryRecord::CoachOfYearSchool] = -1;
    const char name[] = "Pat Van Lee";
    league.coach_name.length = static_cast<int32_t>(sizeof name - 1);
    std::copy(name, name + sizeof name - 1, league.coach_name.text.begin());
    league.fixed = shell.view().fixed();
    shell.view().OpenGame(std::move(owned));
    shell.view().StateChanged();
    test::WhenOpen<CCoachOfYearDlg>([&](CCoachOfYearDlg& dlg) {
        EXPECT_EQ(dlg.trophy().year, 2005);
        EXPECT_EQ(dlg.trophy().line1, "Pat");
        EXPECT_EQ(dlg.trophy().line2, "Van Lee");
        const QImage plain = art::Picture(art::kTrophy4).toImage();
        const GlyphPlacement& p = dlg.trophy().glyphs[4];
        bool differs = false;
        for (int y = p.y; y < p.y + p.source.height; ++y)
            for (int x = p.x; x < p.x + p.source.width; ++x)
                differs |= dlg.picture().pixel(x, y) != plain.pixel(x, y);
        EXPECT_TRUE(differs) << "the first letter is drawn";
        QDir().mkpath(QStringLiteral("artifacts"));
        EXPECT_TRUE(dlg.picture().save(QStringLiteral("artifacts/coach_of_year_trophy.png")));
        test::WhenOpen<CCoachOfYearListDlg>([](CCoachOfYearListDlg& list) {
            ASSERT_EQ(list.list()->GetItemCount(), 2);
            EXPECT_EQ(list.list()->GetItemText(0, 0), QStringLiteral("**2005"));
            EXPECT_EQ(list.list()->GetItemText(1, 1), QStringLiteral("---"));
            list.accept();
        });
        QTimer::singleShot(0, &dlg,
                           [&dlg] { static_cast<CTrophyDlg&>(dlg).findChild<CTarnBtn*>()->click(); });
        QTimer::singleShot(1500, &dlg, [&dlg] { dlg.accept(); });
    });
    shell.frame->RunCommand(cmd::kCoachOfYear);
    Settle();
}

}  // namespace
}  // namespace elm
