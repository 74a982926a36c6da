#include "app/progress_commands.h"

#include <QStatusBar>
#include <memory>
#include <optional>

#include "app/football_view.h"
#include "app/game_file_commands.h"
#include "app/game_screens.h"
#include "app/main_frame.h"
#include "app/status_progress.h"
#include "files/program_settings.h"
#include "screens/season/scheduling_dlg.h"
#include "screens/season/week_dlg.h"
#include "screens/sim/game_dlg.h"
#include "season/conference_window_rows.h"
#include "season/season_awards.h"
#include "season/week_counters.h"
#include "season/week_list.h"
#include "season/year_stages.h"
#include "shell/command_table.h"
#include "shell/new_league_files.h"
#include "ui/conference_info_window.h"
#include "ui/electronic_mail_window.h"

namespace elm {

namespace {

// Everything one Progress command hands the year's rules, alive for the command.
class YearCommand {
public:
    explicit YearCommand(CMainFrame& frame)
        : view_(*frame.view()),
          names_(view_.startup().game_schools),
          people_(view_.startup().name_counts),
          services_{.engine = view_.engine(),
                    .prompt = frame.prompt(),
                    .progress = frame.progress(),
                    .clock = view_.clock(),
                    .options = view_.settings().options,
                    .settings = &view_.settings(),
                    .data_folder = view_.folders().install,
                    .school_names = &names_} {
        services_.people_names = &people_;
        services_.game_number = view_.names().game_number;
        services_.draft_names = DraftNames(view_.name_libraries());
        CMainFrame* f = &frame;
        // The autosave follows the year end's write of the settings: a refusal the player was just
        // told of is not told again by the save's own write of them.
        services_.save_game = [this, f](const League&) { f->game_files().Save(settings_told_); };
        services_.write_settings = [this, f](const Settings&) { settings_told_ = WriteSettings(*f); };
        services_.refresh_windows = [f] { RefreshWindows(*f); };
        if (frame.links().grades) {
            grades_ = frame.links().grades(&frame);
            services_.grades = grades_.get();
        }
    }

    // The services' closures point at the command, which stays where it was made.
    YearCommand(const YearCommand&) = delete;
    YearCommand& operator=(const YearCommand&) = delete;

    YearServices& services() { return services_; }
    const TeamNames& names() const { return names_; }

    // Writes the settings, telling the player of a refusal; what became of the write.
    static SettingsStored WriteSettings(CMainFrame& frame) {
        CFootball& view = *frame.view();
        ProgramSettings& settings = view.program_settings();
        const SettingsStored outcome = settings.Store(view.output());
        settings.Tell(outcome, frame.prompt());
        return outcome;
    }

    // The e-mail and conference windows, when they are up, with the menu and the status bar.
    static void RefreshWindows(CMainFrame& frame) { frame.view()->StateChanged(); }

private:
    CFootball& view_;
    TeamNames names_;
    LibraryNameSource people_;
    std::unique_ptr<GradesScreen> grades_;
    YearServices services_;
    // The refusal of the settings the year end told the player of (Written: none).
    SettingsStored settings_told_ = SettingsStored::Written;
};

// A refusal is the game's message box; the stage stays where it was.
void ShowRefusal(CMainFrame& frame, const StageResult& result) {
    if (result.refused()) frame.prompt().Message(result.text, result.caption, PromptIcon::Exclamation);
}

// The stage moved: the menu's enabling, the status bar and both side windows follow.
void StageChanged(CMainFrame& frame) { frame.view()->StateChanged(); }

void RunSimulateGames(CMainFrame& frame) {
    CFootball& view = *frame.view();
    League* league = view.league();
    if (league == nullptr) return;
    Settings& settings = view.settings();
    ViewState& state = view.view_state();
    WeekDialogMemory& memory = view.startup().week_memory;
    WeekSetup setup;
    setup.options = settings.options;
    // The settings file holds the counters ahead of every game's files while the screen is up.
    CMainFrame* f = &frame;
    // Once written they are the window's settings, with what other programs wrote meanwhile.
    SetUpWeekCounters(setup, settings, state.game_log_count, state.box_score_count, [f](const Settings& s) {
        CFootball& v = *f->view();
        return v.program_settings().Write(s, v.output(), f->prompt());
    });
    // A game never saved has no index files yet: its game logs are written but not indexed.
    if (state.named) setup.base = view.names().current_base;
    setup.folder = view.folders().universe;
    setup.watched = memory.scoreboard != 0;
    setup.game_speed = memory.game_speed;

    CWeekDlg dialog(view.engine(), setup, MakeWeekNames(*league, view.universe(), view.name_libraries()),
                    frame.prompt(), view.color_scheme(), &frame);
    CWeekDlg* screen = &dialog;
    const CColorScheme* scheme = &view.color_scheme();
    dialog.play_game_day = [screen, scheme](League& l, CLeagueEngine& e, Prompt& p, const GameDayInputs& in) {
        return PlayGameDay(l, e, p, in, *scheme, screen);
    };
    // Each week played while the screen is up: both side windows, the menu and the status bar
    // follow the league, as they do once it closes. A run of weeks gives the windows no time to
    // paint until it ends, so what changed is painted at once.
    dialog.on_league_moved = [f] {
        StageChanged(*f);
        f->statusBar()->repaint();
        for (QWidget* side : {static_cast<QWidget*>(f->screens().mail_window()),
                              static_cast<QWidget*>(f->screens().conference_window())})
            if (side->isVisible()) side->repaint();
    };
    if (frame.links().recruiting_board) dialog.on_recruit_players = frame.links().recruiting_board;
    std::unique_ptr<PlayerOfYearBallot> ballot;
    if (frame.links().player_of_year_ballot) ballot = frame.links().player_of_year_ballot(&dialog);
    dialog.week().SetBallot(ballot.get());
    dialog.exec();

    // What the view takes back: the file counters (the settings file only when they moved, or
    // when it was given counters ahead of them), the scoreboard and speed, and the stage.
    if (TakeBackWeekCounters(dialog.week(), setup, settings)) {
        state.game_log_count = setup.game_log_count;
        state.box_score_count = setup.box_score_count;
        YearCommand::WriteSettings(frame);
    }
    memory.scoreboard = dialog.scoreboard() ? 1 : 0;
    memory.game_speed = dialog.game_speed();
    FinishSimulateGames(*league, view.engine(), dialog.week().game_played());
    StageChanged(frame);
}

void RunEndSeason(CMainFrame& frame) {
    League* league = frame.view()->league();
    if (league == nullptr) return;
    YearCommand command(frame);
    const StageResult result = OnEndSeason(*league, command.services());
    ShowRefusal(frame, result);
    if (result.ran) StageChanged(frame);
}

void RunBeginStaffHiring(CMainFrame& frame) {
    League* league = frame.view()->league();
    if (league == nullptr) return;
    YearCommand command(frame);
    const StageResult result = OnBeginStaffHiring(*league, command.services());
    ShowRefusal(frame, result);
    // The user's school may have changed with a new post: the conference window's caption
    // follows when the view re-points its windows.
    if (result.ran) StageChanged(frame);
}

void RunBeginScheduling(CMainFrame& frame) {
    League* league = frame.view()->league();
    if (league == nullptr) return;
    YearCommand command(frame);
    const StageResult result = OnBeginScheduling(*league, command.services());
    ShowRefusal(frame, result);
    if (result.ran) StageChanged(frame);
}

void RunScheduleRequest(CMainFrame& frame, const QtSchedulingScreen::Runner& runner) {
    CFootball& view = *frame.view();
    League* league = view.league();
    if (league == nullptr) return;
    YearCommand command(frame);
    QtSchedulingScreen screen(*league, command.names(), frame.prompt(), view.color_scheme(), &frame, runner);
    screen.on_view_schedule = frame.links().schedule;
    CMainFrame* f = &frame;
    screen.on_league_moved = [f] { f->UpdateCommandUI(); };
    const StageResult result = OnScheduleRequest(*league, command.services(), screen);
    ShowRefusal(frame, result);
    StageChanged(frame);
}

void RunCoachingOpportunities(CMainFrame& frame) {
    League* league = frame.view()->league();
    if (league == nullptr || !frame.links().coaching_opportunities) return;
    YearCommand command(frame);
    const std::unique_ptr<CoachingOpportunitiesScreen> screen = frame.links().coaching_opportunities(&frame);
    if (screen == nullptr) return;
    if (OnNewCoachingOpportunities(*league, command.services(), *screen).ran) StageChanged(frame);
}

ConferenceWindowContent ConferenceContent(CFootball& view, League& league) {
    return BuildConferenceWindow(league, view.startup().game_schools);
}

}  // namespace

void InstallProgressHandlers(CMainFrame& frame) {
    CMainFrame* f = &frame;
    frame.SetHandler(cmd::kSimulateGames, [f] { RunSimulateGames(*f); });
    frame.SetHandler(cmd::kEndSeason, [f] { RunEndSeason(*f); });
    frame.SetHandler(cmd::kBeginStaffHiring, [f] { RunBeginStaffHiring(*f); });
    frame.SetHandler(cmd::kBeginScheduling, [f] { RunBeginScheduling(*f); });
    frame.SetHandler(cmd::kScheduleRequest, [f] { RunScheduleRequest(*f, {}); });
    // New Coaching Opportunities runs once its screen exists: the link is set by a later
    // installer, so the command is given its handler when the first game opens.
    QObject::connect(frame.view(), &CFootball::stateChanged, &frame, [f] {
        if (f->links().coaching_opportunities && !f->HasHandler(cmd::kCoachingOpportunities))
            f->SetHandler(cmd::kCoachingOpportunities, [f] { RunCoachingOpportunities(*f); });
    });

    // The conference window keeps its own standings, which draw nothing from the game.
    frame.screens().conference_window()->SetContentSource(
        [f](League& league) { return ConferenceContent(*f->view(), league); });
}

}  // namespace elm
