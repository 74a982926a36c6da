// The game screens through the real main window and on their own, under offscreen Qt. Modal
// screens are answered from a timer once they are up; message boxes by the scripted prompt.

#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QRadioButton>
#include <QStatusBar>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>

#include "app/football_view.h"
#include "app/game_file_commands.h"
#include "app/game_screens.h"
#include "app/main_frame.h"
#include "app/startup.h"
#include "files/checked_output.h"
#include "files/name_library.h"
#include "files/saved_game_list.h"
#include "files/settings_file.h"
#include "platform/clock.h"
#include "platform/paths.h"
#include "platform/test_fault.h"
#include "shell/command_table.h"
#include "shell/new_game_start.h"
#include "shell/new_league_files.h"
#include "support/button_ink.h"
#include "support/dialog_actions.h"
#include "support/main_window_shell.h"
#include "ui/begin_new_game_dlg.h"
#include "ui/conference_info_window.h"
#include "ui/electronic_mail_window.h"
#include "ui/game_options_dlg.h"
#include "ui/saved_game_dlgs.h"
#include "ui/scheme_colors.h"
#include "ui/tarn_btn.h"
#include "ui/tarn_list.h"

namespace elm {
namespace {

using test::Shell;

// Runs `answer` on the modal screen of type T as soon as it is up; never waits for ever.
template <typename T>
void WhenModal(std::function<void(T&)> answer) {
    test::WhenOpen<T>(answer);
}

std::time_t TuesdaySeptember14() {
    std::tm tm{};
    tm.tm_year = 104;
    tm.tm_mon = 8;
    tm.tm_mday = 14;
    tm.tm_hour = 12;
    tm.tm_isdst = -1;
    return std::mktime(&tm);
}

// Counts the widgets the status bar is given (the progress bar is the only one that comes and
// goes; it is still being built when it arrives, so its class cannot be told yet).
struct ProgressWatcher : QObject {
    int bars = 0;
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::ChildAdded && static_cast<QChildEvent*>(event)->child()->isWidgetType())
            ++bars;
        return false;
    }
};

BeginNewGameModel ModelFor(Shell& shell, const NewGameOffer& offer, int inside_slot) {
    return BeginNewGameModel(shell.view().settings().options, offer.regular_schools, offer.cities,
                             inside_slot);
}

TEST(BeginNewGameScreen, NamesStatesAndTeams) {
    Shell shell;
    StartupResult& startup = shell.view().startup();
    startup.settings.own().options[GameOptions::UserSchoolKind] = 0;
    const int home = startup.settings.own().options[GameOptions::EliteHomeState];
    // A city the open game had marked at start-up is never offered.
    std::size_t marked = 0;
    while (startup.fixed.cities[marked][CityRecord::State] != home + 1) ++marked;
    startup.city_marks[marked] = 1;
    const NewGameOffer offer = ReadNewGameOffer(startup);
    CBeginNewGameDlg dialog(ModelFor(shell, offer, 0), offer.state_names, shell.view().color_scheme());

    const NameLibrary states = NameLibrary::Load(shell.folders.install / kStateNamesLibrary);
    ASSERT_EQ(dialog.state_list()->count(), 50);
    for (int i = 0; i < 50; ++i)
        EXPECT_EQ(dialog.state_list()->itemText(i).toStdString(), states.String(i + 1, 30));
    EXPECT_EQ(dialog.state_list()->currentIndex(), home);
    EXPECT_LE(dialog.team_list()->count(), 8);
    EXPECT_GT(dialog.team_list()->count(), 0);
    EXPECT_EQ(dialog.team_list()->findText(QString::fromStdString(startup.universe.cities.names[marked])),
              -1);

    EXPECT_FALSE(dialog.ok_button()->isEnabled());
    QTest::keyClicks(dialog.last_name_edit(), QStringLiteral("Whitfield"));
    EXPECT_TRUE(dialog.ok_button()->isEnabled());
    dialog.last_name_edit()->selectAll();
    QTest::keyClick(dialog.last_name_edit(), Qt::Key_Backspace);
    EXPECT_FALSE(dialog.ok_button()->isEnabled());
    // The field counts the bytes the name is stored in: an accented letter takes two, and a key
    // that would pass seventeen bytes is refused rather than cut from the saved name later.
    // Each letter a key of its own (keyClicks takes ASCII only): the Latin-1 key and its text.
    for (const QChar c : QString::fromUtf8("\xC3\x89milie-Fran\xC3\xA7oise"))
        QTest::sendKeyEvent(QTest::Click, dialog.last_name_edit(),
                            static_cast<Qt::Key>(c.toUpper().unicode()), QString(c), Qt::NoModifier);
    EXPECT_EQ(dialog.last_name_edit()->text(), QString::fromUtf8("\xC3\x89milie-Fran\xC3\xA7ois"));
    EXPECT_EQ(dialog.last_name_edit()->text().toUtf8().size(), kCoachNameField);
    dialog.last_name_edit()->selectAll();
    QTest::keyClick(dialog.last_name_edit(), Qt::Key_Backspace);
    QTest::keyClicks(dialog.first_name_edit(), QStringLiteral("A name far longer than fits"));
    EXPECT_EQ(dialog.first_name_edit()->text().size(), kCoachNameField);

    // Outside the elite eight: every regular school; the pick survives a trip inside and back.
    auto* no = dialog.findChild<CTarnBtn*>(QStringLiteral("begin_in_tarnwick_eight_no"));
    auto* yes = dialog.findChild<CTarnBtn*>(QStringLiteral("begin_in_tarnwick_eight_yes"));
    ASSERT_NE(no, nullptr);
    QTest::mouseClick(no, Qt::LeftButton);
    EXPECT_EQ(dialog.team_list()->count(), static_cast<int>(offer.regular_schools.size()));
    EXPECT_EQ(dialog.legend()->text().toStdString(), SwitchLegend(NewGameSwitch::BeginInside, false));
    dialog.team_list()->setCurrentIndex(5);
    const QString picked = dialog.team_list()->currentText();
    const QString inside_pick = [&] {
        QTest::mouseClick(yes, Qt::LeftButton);
        dialog.team_list()->setCurrentIndex(dialog.team_list()->count() - 1);
        return dialog.team_list()->currentText();
    }();
    QTest::mouseClick(no, Qt::LeftButton);
    EXPECT_EQ(dialog.team_list()->currentText(), picked);
    QTest::mouseClick(yes, Qt::LeftButton);
    EXPECT_EQ(dialog.team_list()->currentText(), inside_pick);
    QTest::mouseClick(no, Qt::LeftButton);

    QTest::mouseClick(dialog.Button(QStringLiteral("All-Star")), Qt::LeftButton);
    QTest::mouseClick(dialog.findChild<CTarnBtn*>(QStringLiteral("use_bowl_system_no")), Qt::LeftButton);
    QTest::mouseClick(dialog.ok_button(), Qt::LeftButton);
    ASSERT_TRUE(dialog.accepted());
    const NewGameChoices choices = dialog.Choices(startup.settings.own().options);
    EXPECT_EQ(choices.first_name, "A name far longer");
    EXPECT_EQ(choices.last_name, "");
    EXPECT_EQ(choices.options[GameOptions::Difficulty], 4);
    EXPECT_EQ(choices.options[GameOptions::PostSeason], 1);
    EXPECT_EQ(choices.options[GameOptions::UserSchoolKind], 1);
    EXPECT_EQ(offer.regular_schools[static_cast<std::size_t>(choices.options[GameOptions::OutsideSchool])],
              picked.toStdString());
    EXPECT_EQ(dialog.model().UserSchool(), choices.options[GameOptions::OutsideSchool]);
}

// The Options screen's settings: nine groups, each under its caption, top to bottom.
TEST(OptionsScreen, NineGroupsUnderTheirCaptions) {
    Shell shell;
    QStringList captions;
    shell.frame->screens().SetOptionsRunner([&](CGameOptionsDlg& d) {
        for (QGroupBox* box : d.findChildren<QGroupBox*>(QString(), Qt::FindDirectChildrenOnly)) {
            if (!box->title().isEmpty()) continue;  // the colour scheme's box
            for (QLabel* label : box->findChildren<QLabel*>(QString(), Qt::FindDirectChildrenOnly))
                captions << label->text();
        }
        d.reject();
    });
    shell.frame->Action(cmd::kOptions)->trigger();
    EXPECT_EQ(captions.join(QStringLiteral(" | ")).toStdString(),
              "Game Logs | Box Scores | Autosave after each season | Scouts manage depth charts | "
              "Assistants make minor decisions | Assistants handle recruiting | Scouts adjust game plan | "
              "Automatically hire assistants | Coach Movement (when Hiring option is enabled)");
}

TEST(OptionsScreen, ColourButtonsAndCancel) {
    Shell shell;
    CFootball& view = shell.view();
    const Settings before = view.settings();
    const CColorScheme scheme_before = view.color_scheme();
    const auto settings_file = shell.folders.universe / kSettingsFileName;
    const bool file_existed = std::filesystem::exists(settings_file);
    const auto file_bytes = [&] {
        std::ifstream in(settings_file, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    };
    const std::string bytes_before = file_bytes();

    bool checked = false;
    shell.frame->screens().SetOptionsRunner([&](CGameOptionsDlg& d) {
        d.scheme_list()->setCurrentIndex(3);
        for (int k = 0; k < 6; ++k) EXPECT_FALSE(d.ColorButton(k)->isEnabled());
        d.scheme_list()->setCurrentIndex(14);
        for (int k = 0; k < 6; ++k) EXPECT_TRUE(d.ColorButton(k)->isEnabled());
        d.SetColorPicker([](QColor, QWidget*) { return QColor(1, 2, 3); });
        QTest::mouseClick(d.ColorButton(2), Qt::LeftButton);
        EXPECT_EQ(d.values().custom_colors[6], 1);
        QTest::mouseClick(d.Button(OptionButton::Autosave, 0), Qt::LeftButton);
        checked = true;
        d.reject();
    });
    shell.frame->Action(cmd::kOptions)->trigger();
    ASSERT_TRUE(checked);
    EXPECT_EQ(view.settings(), before);
    EXPECT_EQ(view.color_scheme(), scheme_before);
    EXPECT_EQ(std::filesystem::exists(settings_file), file_existed);
    EXPECT_EQ(file_bytes(), bytes_before);

    shell.frame->screens().SetOptionsRunner([&](CGameOptionsDlg& d) {
        d.scheme_list()->setCurrentIndex(13);
        QTest::mouseClick(d.Button(OptionButton::Movement, 1), Qt::LeftButton);
        QTest::mouseClick(d.Button(OptionButton::Autosave, 0), Qt::LeftButton);
        QTest::mouseClick(d.Button(OptionButton::Autosave, 1), Qt::LeftButton);
        QTest::mouseClick(d.findChild<CTarnBtn*>(QStringLiteral("game_logs_save_all")), Qt::LeftButton);
        d.accept();
    });
    shell.frame->Action(cmd::kOptions)->trigger();
    EXPECT_EQ(view.settings().options[GameOptions::AutosaveAndMovement], 3);
    EXPECT_EQ(view.settings().options[GameOptions::SaveGameLogs], 2);
    EXPECT_EQ(view.color_scheme()[CColorScheme::ScreenBackground], Rgb(0, 0, 223));
    // The windows that stay open change at once.
    EXPECT_EQ(shell.frame->screens().mail_window()->palette().color(QPalette::Window), QColor(0, 0, 223));
    EXPECT_EQ(shell.frame->screens().conference_window()->palette().color(QPalette::Window),
              QColor(0, 0, 223));
    const SettingsRead read = ReadSettingsFile(settings_file);
    EXPECT_EQ(read.settings.options[GameOptions::ColorSchemeChoice], 13);
}

// Another program of the universe changed the settings file while the window was up (a season
// in the hall, the counters its weeks moved on, a time-management value): the Options screen's
// OK stores the options chosen over that file, keeps what the other wrote, and the window takes
// it from then on.
TEST(OptionsScreen, OkKeepsWhatAnotherProgramWroteMeanwhile) {
    Shell shell;
    CFootball& view = shell.view();
    const auto settings_file = shell.folders.universe / kSettingsFileName;
    Settings other = ReadSettingsFile(settings_file).settings;
    GMRecord season;
    season.coach_name = "Blair Rowe";
    season.score = 61;
    season.year = 2004;
    season.game_id = 2;
    season.school_name = "Elsewhere";
    season.date = "Tue Sep 14, 2004";
    other.gm_records[0] = season;
    other.game_log_counter = 500;
    other.box_score_counter = 600;
    other.time_management[3] = 44;
    ScriptedPrompt prompt;
    CheckedOutput output(prompt);
    ASSERT_TRUE(WriteSettingsFile(other, settings_file, output));

    shell.frame->screens().SetOptionsRunner([&](CGameOptionsDlg& d) {
        d.scheme_list()->setCurrentIndex(13);
        QTest::mouseClick(d.Button(OptionButton::Autosave, 0), Qt::LeftButton);
        for (QPushButton* b : d.findChildren<QPushButton*>())
            if (b->text() == QStringLiteral("OK")) QTest::mouseClick(b, Qt::LeftButton);
    });
    shell.frame->Action(cmd::kOptions)->trigger();
    const Settings written = ReadSettingsFile(settings_file).settings;
    EXPECT_EQ(written.options[GameOptions::ColorSchemeChoice], 13);
    EXPECT_EQ(written.options[GameOptions::AutosaveAndMovement] & 1, 0);
    EXPECT_EQ(written.gm_records[0], season);
    EXPECT_EQ(written.game_log_counter, 500);
    EXPECT_EQ(written.box_score_counter, 600);
    EXPECT_EQ(written.time_management[3], 44);
    EXPECT_EQ(view.settings(), written);
    EXPECT_TRUE(shell.prompt.asked().empty());
}

TEST(MailWindow, EmptyRingAndAStadiumMessage) {
    const CColorScheme scheme = StartColorScheme();
    LcgRandom rng(1);
    CElectronicMailWindow window(scheme);
    GameSession game(std::make_unique<League>(), rng);
    League& league = game.league();
    league.header[CLeagueHeader::NumSchools] = 1;
    league.schools.resize(1);
    MailNameLookup names;
    names.school_name = [](int) -> std::optional<std::string> { return "Ashford"; };
    window.SetGame(
        &game, [&](const League&) { return std::shared_ptr<const MailNameLookup>(&names, [](auto*) {}); });
    window.RefreshMessages();
    EXPECT_EQ(window.list()->GetItemCount(), 0);
    for (CTarnBtn* b : {window.previous_button(), window.next_button(), window.delete_button(),
                        window.yes_button(), window.no_button()})
        EXPECT_FALSE(b->isEnabled());
    EXPECT_TRUE(window.body()->toPlainText().isEmpty());

    const MailSlot slot = league.header.mail(0);
    slot[MailEntry::Type] = kMailNewStadium;
    slot[MailEntry::Arg3] = 655;
    slot[MailEntry::Arg4] = 2007;
    league.header[CLeagueHeader::MailCount] = 1;
    league.header[CLeagueHeader::MailCursor] = 0;
    window.RefreshMessages();
    ASSERT_EQ(window.list()->GetItemCount(), 1);
    EXPECT_TRUE(window.delete_button()->isEnabled());
    EXPECT_FALSE(window.yes_button()->isEnabled());
    EXPECT_TRUE(window.body()->toPlainText().contains(QStringLiteral(
        "The university regents have agreed to construct a 65,500-seat stadium, to open in 2007.")));
    QTest::mouseClick(window.delete_button(), Qt::LeftButton);
    EXPECT_EQ(window.list()->GetItemCount(), 0);
}

// Every key that moves the list's highlight, and Previous and Next, show that message, with
// Previous and Next set for where it stands; Up and Down still stop at the ends of the list.
TEST(MailWindow, EveryKeyOrButtonThatMovesTheHighlightShowsThatMessage) {
    const CColorScheme scheme = StartColorScheme();
    LcgRandom rng(1);
    CElectronicMailWindow window(scheme);
    GameSession game(std::make_unique<League>(), rng);
    League& league = game.league();
    league.header[CLeagueHeader::NumSchools] = 1;
    league.schools.resize(1);
    MailNameLookup names;
    names.school_name = [](int) -> std::optional<std::string> { return "Ashford"; };
    window.SetGame(
        &game, [&](const League&) { return std::shared_ptr<const MailNameLookup>(&names, [](auto*) {}); });
    // Five letters, told apart by the year their stadium opens.
    constexpr int kLetters = 5;
    for (int k = 0; k < kLetters; ++k) {
        const MailSlot slot = league.header.mail(k);
        slot[MailEntry::Type] = kMailNewStadium;
        slot[MailEntry::Arg3] = 600;
        slot[MailEntry::Arg4] = 2001 + k;
    }
    league.header[CLeagueHeader::MailCount] = kLetters;
    league.header[CLeagueHeader::MailCursor] = 0;
    window.resize(420, 520);
    window.show();
    window.RefreshMessages();
    ASSERT_EQ(window.list()->GetItemCount(), kLetters);
    const auto shows = [&](int letter) {
        return window.body()->toPlainText().contains(QStringLiteral("to open in %1.").arg(2001 + letter));
    };
    // A click on the second letter, then the keys.
    QApplication::processEvents();
    QTest::mouseClick(window.list()->viewport(), Qt::LeftButton, {},
                      window.list()->visualRect(window.list()->list_model().index(1, 0)).center());
    ASSERT_TRUE(shows(1));
    struct Step {
        Qt::Key key;
        int letter;
    };
    const Step steps[] = {{Qt::Key_End, 4},    {Qt::Key_Home, 0}, {Qt::Key_PageDown, 4},
                          {Qt::Key_PageUp, 0}, {Qt::Key_Down, 1}, {Qt::Key_Up, 0},
                          {Qt::Key_Up, 0},     {Qt::Key_End, 4},  {Qt::Key_Down, 4}};
    for (const Step& step : steps) {
        QTest::keyClick(window.list(), step.key);
        const std::string what = QKeySequence(step.key).toString().toStdString();
        EXPECT_EQ(window.list()->GetSelectedRow(), step.letter) << what;
        EXPECT_TRUE(shows(step.letter)) << what << ": " << window.body()->toPlainText().toStdString();
        EXPECT_EQ(league.header[CLeagueHeader::MailCursor], step.letter) << what;
        EXPECT_EQ(window.previous_button()->isEnabled(), step.letter > 0) << what;
        EXPECT_EQ(window.next_button()->isEnabled(), step.letter < kLetters - 1) << what;
    }
    // From the last letter: Previous twice, then Next.
    struct Click {
        CTarnBtn* button;
        int letter;
    };
    const Click clicks[] = {
        {window.previous_button(), 3}, {window.previous_button(), 2}, {window.next_button(), 3}};
    for (const Click& click : clicks) {
        const std::string what = click.button->text().toStdString();
        QTest::mouseClick(click.button, Qt::LeftButton);
        EXPECT_EQ(window.list()->GetSelectedRow(), click.letter) << what;
        EXPECT_TRUE(shows(click.letter)) << what << ": " << window.body()->toPlainText().toStdString();
        EXPECT_EQ(league.header[CLeagueHeader::MailCursor], click.letter) << what;
    }
}

// The Delete screen reads the list again after each delete: a read that fails is said and closes
// the screen, never shown as a list of no games.
TEST(SavedGameScreens, DeleteSaysAListItCannotReadAgain) {
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const std::filesystem::path list =
        std::filesystem::path(folder.path().toStdString()) / kSavedGameListFileName;
    ScriptedPrompt prompt;
    prompt.SetDefaultAnswer(PromptAnswer::Yes);
    CheckedOutput output(prompt);
    ASSERT_TRUE(AddSavedGameEntry(list, "00000001", "One", output).ok);
    ASSERT_TRUE(AddSavedGameEntry(list, "00000002", "Two", output).ok);
    const CColorScheme scheme = StartColorScheme();
    CDeleteGameDlg dialog(
        ReadSavedGameList(list).entries, list,
        [&](const std::string&, bool) {
            ArmTestFault("saved-game-list");  // the screen's next read fails
            return DeleteResult{true, true, false, false};
        },
        prompt, scheme);
    dialog.list()->SelectRow(1);
    QTest::mouseClick(dialog.ok_button(), Qt::LeftButton);
    ArmTestFault("");
    ASSERT_EQ(prompt.asked().size(), 2u);
    EXPECT_EQ(prompt.asked()[1].text, kSavedGameListCorrupted);
    EXPECT_EQ(prompt.asked()[1].caption, kDeleteGameErrorCaption);
    EXPECT_NE(dialog.list()->GetItemCount(), 0);
}

TEST(SavedGameScreens, DeleteAsksByTheCheckBoxAndExitTakesTheScheme) {
    ScriptedPrompt prompt;
    prompt.SetDefaultAnswer(PromptAnswer::No);
    const CColorScheme scheme =
        kColorPresetTable[13].colors.size() ? CColorScheme{kColorPresetTable[13].colors} : StartColorScheme();
    int deletes = 0;
    CDeleteGameDlg dialog(
        {{"00000001", "One"}, {"00000002", "Two"}}, "/nonexistent/zebrun.fff",
        [&](const std::string&, bool) {
            ++deletes;
            return DeleteResult{};
        },
        prompt, scheme);
    EXPECT_FALSE(dialog.ok_button()->isEnabled());
    dialog.list()->SelectRow(1);
    EXPECT_TRUE(dialog.ok_button()->isEnabled());
    QTest::mouseClick(dialog.ok_button(), Qt::LeftButton);
    ASSERT_EQ(prompt.asked().size(), 1u);
    EXPECT_EQ(prompt.asked()[0].text, kDeleteConfirmText);
    EXPECT_EQ(prompt.asked()[0].caption, "Delete Saved Game");
    dialog.with_logs()->click();
    QTest::mouseClick(dialog.ok_button(), Qt::LeftButton);
    ASSERT_EQ(prompt.asked().size(), 2u);
    EXPECT_EQ(prompt.asked()[1].text, kDeleteWithLogsConfirmText);
    EXPECT_EQ(deletes, 0);  // answered No both times

    CLoadGameDlg load({{"00000001", "One"}, {"00000002", "Two"}}, scheme);
    EXPECT_FALSE(load.ok_button()->isEnabled());
    EXPECT_EQ(load.list()->GetItemText(1, 0), QStringLiteral("Two"));
    emit load.list()->rowActivated(1);  // a double click loads as OK does
    EXPECT_FALSE(load.chosen());        // nothing selected yet
    load.list()->SelectRow(1);
    EXPECT_TRUE(load.ok_button()->isEnabled());
    emit load.list()->rowActivated(1);
    EXPECT_TRUE(load.chosen());
    EXPECT_EQ(load.key(), "00000002");

    // Exit Program is drawn in the player's scheme, as every other screen is.
    CExitProgramDlg exit(scheme);
    EXPECT_EQ(exit.palette().color(QPalette::Window), ToQColor(scheme[CColorScheme::ScreenBackground]));
    EXPECT_EQ(exit.palette().color(QPalette::WindowText), ToQColor(scheme[CColorScheme::ScreenText]));
    EXPECT_EQ(exit.findChild<CTarnBtn*>()->face_color(), ToQColor(scheme[CColorScheme::ButtonBackground]));
    exit.Option(ExitChoice::ExitWithoutSaving)->setChecked(true);
    exit.accept();
    EXPECT_EQ(exit.choice(), ExitChoice::ExitWithoutSaving);
    CExitProgramDlg cancelled(scheme);
    cancelled.reject();
    EXPECT_EQ(cancelled.choice(), ExitChoice::ReturnToGame);
}

// Bright pixels inside a rectangle of a picture.
int BrightPixels(const QImage& picture, const QRect& r) {
    int bright = 0;
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x)
            if (picture.rect().contains(x, y) && qGray(picture.pixel(x, y)) > 160) ++bright;
    return bright;
}

// On a dark scheme's Exit Program screen each choice shows its circle (white on the dark
// background), and the chosen one its dot.
TEST(SavedGameScreens, ExitChoicesShowTheirCirclesOnADarkScheme) {
    QDir().mkpath(QStringLiteral("artifacts"));
    const CColorScheme dark{{Rgb(255, 255, 255), Rgb(255, 255, 255), Rgb(0, 0, 0), Rgb(0, 0, 0),
                             Rgb(255, 255, 255), Rgb(128, 128, 128)}};
    CExitProgramDlg exit(dark);
    exit.Option(ExitChoice::SaveAndExit)->setChecked(true);
    exit.show();
    QApplication::processEvents();
    const QImage picture = exit.grab().toImage();
    picture.save(QStringLiteral("artifacts/exit_program.png"));
    for (const ExitChoice choice :
         {ExitChoice::SaveAndExit, ExitChoice::ExitWithoutSaving, ExitChoice::ReturnToGame}) {
        QRadioButton* button = exit.Option(choice);
        QStyleOptionButton option;
        option.initFrom(button);
        const QRect circle = button->style()
                                 ->subElementRect(QStyle::SE_RadioButtonIndicator, &option, button)
                                 .translated(button->mapTo(&exit, QPoint(0, 0)));
        ASSERT_FALSE(circle.isEmpty());
        EXPECT_GT(BrightPixels(picture, circle), circle.width() * circle.height() / 3)
            << "choice " << static_cast<int>(choice);
        const QPoint centre = circle.center();
        const bool dot = qGray(picture.pixel(centre)) < 100;
        EXPECT_EQ(dot, choice == ExitChoice::SaveAndExit) << "choice " << static_cast<int>(choice);
    }
    // The texts stay white on black.
    EXPECT_EQ(exit.Option(ExitChoice::ReturnToGame)->palette().color(QPalette::WindowText),
              QColor(Qt::white));
}

// Enter in Exit Program presses OK, with the focus on OK or on one of the choices; with the
// keys moved to Cancel it presses Cancel.
TEST(SavedGameScreens, EnterInExitProgramPressesOk) {
    const CColorScheme scheme = StartColorScheme();
    for (const Qt::Key enter : {Qt::Key_Return, Qt::Key_Enter}) {
        for (const char* focus : {"OK", "choice"}) {
            CExitProgramDlg exit(scheme);
            exit.show();
            ASSERT_TRUE(QTest::qWaitForWindowExposed(&exit));
            QWidget* target = exit.Option(ExitChoice::ExitWithoutSaving);
            if (std::string(focus) == "OK") {
                for (CTarnBtn* b : exit.findChildren<CTarnBtn*>())
                    if (b->text() == QStringLiteral("OK")) target = b;
                exit.Option(ExitChoice::ExitWithoutSaving)->setChecked(true);
            } else {
                QTest::mouseClick(target, Qt::LeftButton);
            }
            target->setFocus();
            QTest::keyClick(target, enter);
            EXPECT_FALSE(exit.isVisible()) << "focus on " << focus;
            EXPECT_EQ(exit.result(), QDialog::Accepted) << "focus on " << focus;
            EXPECT_EQ(exit.choice(), ExitChoice::ExitWithoutSaving) << "focus on " << focus;
        }
        CExitProgramDlg exit(scheme);
        exit.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&exit));
        for (CTarnBtn* b : exit.findChildren<CTarnBtn*>())
            if (b->text() == QStringLiteral("Cancel")) {
                b->setFocus();
                QTest::keyClick(b, enter);
            }
        EXPECT_FALSE(exit.isVisible());
        EXPECT_EQ(exit.result(), QDialog::Rejected);
        EXPECT_EQ(exit.choice(), ExitChoice::ReturnToGame);
    }
}

// Tab walks the keys through Begin New Game's buttons, and the screen shows where they are:
// each button the keys reach looks different from the same button without them, the lamps of
// the either-or choices included (Space on one changes that choice).
TEST(BeginNewGameScreen, TabShowsWhichButtonHasTheKeys) {
    Shell shell;
    const NewGameOffer offer = ReadNewGameOffer(shell.view().startup());
    CBeginNewGameDlg dialog(ModelFor(shell, offer, 0), offer.state_names, shell.view().color_scheme());
    dialog.show();
    dialog.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
    dialog.first_name_edit()->setFocus();
    QApplication::processEvents();
    std::map<CTarnBtn*, QImage> without_keys;
    for (CTarnBtn* b : dialog.findChildren<CTarnBtn*>()) without_keys[b] = b->grab().toImage();
    int buttons = 0;
    int lamps = 0;
    for (int tab = 0; tab < 60 && buttons < 12; ++tab) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        auto* b = qobject_cast<CTarnBtn*>(QApplication::focusWidget());
        if (b == nullptr || !without_keys.count(b)) continue;
        ++buttons;
        if (b->state != CTarnBtn::Normal) ++lamps;  // an either-or choice, lit or pressed
        EXPECT_NE(b->grab().toImage(), without_keys[b])
            << "the button \"" << b->text().toStdString() << "\" (style " << b->style << ", state "
            << b->state << ") looks the same with the keys on it";
    }
    EXPECT_GE(buttons, 8);
    EXPECT_GE(lamps, 4);
    QDir().mkpath(QStringLiteral("artifacts"));
    dialog.grab().save(QStringLiteral("artifacts/begin_new_game_focus.png"));
}

// The difficulty buttons, "Starting Lineup" among them, keep their captions clear of their edges
// as the dialog lays them out.
TEST(BeginNewGameScreen, DifficultyCaptionsKeepClearOfTheirEdges) {
    Shell shell;
    const NewGameOffer offer = ReadNewGameOffer(shell.view().startup());
    CBeginNewGameDlg dialog(ModelFor(shell, offer, 0), offer.state_names, shell.view().color_scheme());
    dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    int buttons = 0;
    for (CTarnBtn* b : dialog.findChildren<CTarnBtn*>()) {
        if (!b->objectName().startsWith(QStringLiteral("difficulty_"))) continue;
        ++buttons;
        const test::CaptionRoom room = test::CaptionRoomOf(*b);
        EXPECT_GE(room.left, 2 + 4 + 3) << b->text().toStdString();
        EXPECT_GE(room.right, 2 + 4 + 3) << b->text().toStdString();
    }
    EXPECT_EQ(buttons, 5);
}

// Enter in Begin New Game presses OK, but only once OK is enabled (a name typed).
TEST(BeginNewGameScreen, EnterPressesOkOnceItIsEnabled) {
    for (const Qt::Key enter : {Qt::Key_Return, Qt::Key_Enter}) {
        Shell shell;
        const NewGameOffer offer = ReadNewGameOffer(shell.view().startup());
        CBeginNewGameDlg dialog(ModelFor(shell, offer, 0), offer.state_names, shell.view().color_scheme());
        dialog.show();
        QApplication::processEvents();
        ASSERT_FALSE(dialog.ok_button()->isEnabled());
        QTest::keyClick(dialog.last_name_edit(), enter);
        EXPECT_TRUE(dialog.isVisible());
        EXPECT_FALSE(dialog.accepted());
        QTest::keyClicks(dialog.first_name_edit(), QStringLiteral("Pat"));
        QTest::keyClicks(dialog.last_name_edit(), QStringLiteral("Quinn"));
        ASSERT_TRUE(dialog.ok_button()->isEnabled());
        QTest::keyClick(dialog.last_name_edit(), enter);
        EXPECT_FALSE(dialog.isVisible());
        EXPECT_TRUE(dialog.accepted());
        EXPECT_EQ(dialog.result(), QDialog::Accepted);
    }
}

// Enter in Save As saves under the typed description, as Save Game does; with the description
// emptied it does nothing.
TEST(SavedGameScreens, EnterInSaveAsSaves) {
    for (const Qt::Key enter : {Qt::Key_Return, Qt::Key_Enter}) {
        Shell shell;
        CSaveGameDlg dialog("Old name", shell.view().color_scheme());
        dialog.show();
        QApplication::processEvents();
        test::Type(dialog.edit(), QString());
        QTest::keyClick(dialog.edit(), enter);
        EXPECT_TRUE(dialog.isVisible());
        test::Type(dialog.edit(), QStringLiteral("Week one"));
        QTest::keyClick(dialog.edit(), enter);
        EXPECT_FALSE(dialog.isVisible());
        EXPECT_EQ(dialog.result(), QDialog::Accepted);
        EXPECT_EQ(dialog.description(), "Week one");
    }
}

// The Load and Delete lists continue their stripes below the last row: an even number of rows
// is followed by the even-row colour (slot 1), an odd number by slot 0.
TEST(SavedGameScreens, ListsContinueTheirStripesBelowTheRows) {
    QDir().mkpath(QStringLiteral("artifacts"));
    const CColorScheme scheme = StartColorScheme();
    ASSERT_NE(scheme.colors[0], scheme.colors[1]);
    for (const int rows : {2, 3}) {
        std::vector<SavedGameEntry> entries;
        for (int i = 0; i < rows; ++i)
            entries.push_back({"0000000" + std::to_string(i + 1), "Game " + std::to_string(i)});
        CLoadGameDlg load(entries, scheme);
        load.show();
        QApplication::processEvents();
        CTarnList* list = load.list();
        const QImage picture = list->viewport()->grab().toImage();
        picture.save(QStringLiteral("artifacts/load_list_%1.png").arg(rows));
        const QRect last = list->visualRect(list->list_model().index(rows - 1, 0));
        ASSERT_LT(last.bottom() + 8, picture.height());
        const QColor expected = ToQColor(scheme.colors[rows % 2 == 0 ? 1 : 0]);
        for (const int x : {3, picture.width() / 2, picture.width() - 3})
            EXPECT_EQ(picture.pixelColor(x, picture.height() - 3), expected) << rows << " rows, x " << x;
    }
}

TEST(GameScreens, NewGameSaveAsAndDeleteThroughTheMenu) {
    Shell shell;
    CMainFrame& frame = *shell.frame;
    frame.show();
    shell.clock.Set(TuesdaySeptember14());
    ProgressWatcher watcher;
    frame.statusBar()->installEventFilter(&watcher);

    WhenModal<CBeginNewGameDlg>([](CBeginNewGameDlg& d) {
        QTest::keyClicks(d.first_name_edit(), QStringLiteral("Pat"));
        QTest::keyClicks(d.last_name_edit(), QStringLiteral("Whitfield"));
        QTest::mouseClick(d.ok_button(), Qt::LeftButton);
    });
    frame.Action(cmd::kNewGame)->trigger();
    ASSERT_TRUE(shell.view().game_open());
    EXPECT_GE(watcher.bars, 1);
    EXPECT_EQ(frame.findChild<QProgressBar*>(QStringLiteral("progress_bar")), nullptr);
    // The welcome message is counted after the stage.
    EXPECT_EQ(frame.stage_pane()->text(), QStringLiteral("Year: 2004, Season Begins, Email: 1"));
    EXPECT_TRUE(frame.screens().mail_window()->isVisible());
    EXPECT_GE(frame.screens().mail_window()->list()->GetItemCount(), 1);  // the welcome message
    EXPECT_TRUE(frame.screens().conference_window()->isVisible());
    EXPECT_FALSE(frame.screens().conference_window()->windowTitle().isEmpty());

    // A second New Game asks before the open game is given up; No keeps it.
    const League* first = shell.view().league();
    shell.prompt.Queue(PromptAnswer::No);
    WhenModal<CBeginNewGameDlg>([](CBeginNewGameDlg& d) {
        QTest::keyClicks(d.last_name_edit(), QStringLiteral("Other"));
        QTest::mouseClick(d.ok_button(), Qt::LeftButton);
    });
    frame.Action(cmd::kNewGame)->trigger();
    EXPECT_EQ(shell.view().league(), first);
    EXPECT_EQ(shell.prompt.asked().back().caption, "Start New Game");

    // View menu: the two windows hide and show, and the menu's checks follow.
    frame.Action(cmd::kViewEmail)->trigger();
    EXPECT_FALSE(frame.screens().mail_window()->isVisible());
    EXPECT_FALSE(frame.Action(cmd::kViewEmail)->isChecked());
    frame.Action(cmd::kViewEmail)->trigger();
    EXPECT_TRUE(frame.Action(cmd::kViewEmail)->isChecked());
    frame.Action(cmd::kViewConference)->trigger();
    EXPECT_FALSE(frame.screens().conference_window()->isVisible());

    // Exit, save first, then cancel the description: the program stays.
    WhenModal<CExitProgramDlg>([](CExitProgramDlg& d) {
        d.Option(ExitChoice::SaveAndExit)->setChecked(true);
        d.accept();
    });
    WhenModal<CSaveGameDlg>([](CSaveGameDlg& d) { d.reject(); });
    EXPECT_FALSE(frame.close());
    EXPECT_FALSE(shell.view().view_state().named);

    // Exit and OK at once: the screen opens with its first choice taken, so OK saves first
    // (and cancelling the description keeps the program) instead of doing nothing.
    bool first_taken = false;
    bool description_asked = false;
    WhenModal<CExitProgramDlg>([&](CExitProgramDlg& d) {
        first_taken = d.Option(ExitChoice::SaveAndExit)->isChecked();
        for (CTarnBtn* b : d.findChildren<CTarnBtn*>())
            if (b->text() == QStringLiteral("OK")) QTest::mouseClick(b, Qt::LeftButton);
    });
    WhenModal<CSaveGameDlg>([&](CSaveGameDlg& d) {
        description_asked = true;
        d.reject();
    });
    EXPECT_FALSE(frame.close());
    EXPECT_TRUE(first_taken);
    EXPECT_TRUE(description_asked) << "OK with the screen as it opened went back to the game";

    const League& league = *shell.view().league();
    const std::string school =
        SchoolName(league, shell.view().universe().schools, shell.view().universe().cities,
                   league.header[CLeagueHeader::UserSchool]);
    std::string shown;
    WhenModal<CSaveGameDlg>([&](CSaveGameDlg& d) {
        shown = d.edit()->text().toStdString();
        QTest::mouseClick(d.ok_button(), Qt::LeftButton);
    });
    frame.Action(cmd::kSaveAs)->trigger();
    EXPECT_EQ(shown, school + " on Tue Sep 14, 2004");
    const auto list_path = shell.folders.universe / kSavedGameListFileName;
    SavedGameListRead read = ReadSavedGameList(list_path);
    ASSERT_EQ(read.entries.size(), 1u);
    EXPECT_EQ(read.entries[0].description, shown);
    const std::string key = read.entries[0].key;
    EXPECT_TRUE(std::filesystem::exists(shell.folders.universe / (key + ".fga")));

    WhenModal<CDeleteGameDlg>([](CDeleteGameDlg& d) {
        d.list()->SelectRow(0);
        QTest::mouseClick(d.ok_button(), Qt::LeftButton);  // the prompt answers Yes
        EXPECT_EQ(d.list()->GetItemCount(), 0);
        EXPECT_TRUE(d.list_now_empty());
        d.reject();
    });
    frame.Action(cmd::kDeleteGame)->trigger();
    read = ReadSavedGameList(list_path);
    EXPECT_TRUE(read.entries.empty());
    EXPECT_FALSE(std::filesystem::exists(shell.folders.universe / (key + ".fga")));
    EXPECT_FALSE(frame.Action(cmd::kLoadGame)->isEnabled());
}

}  // namespace
}  // namespace elm
