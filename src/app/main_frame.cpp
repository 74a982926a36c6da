#include "app/main_frame.h"

#include <QAction>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QLabel>
#include <QMenuBar>
#include <QPainter>
#include <QStatusBar>
#include <QStatusTipEvent>
#include <QStyle>
#include <QThread>
#include <QToolBar>
#include <QWhatsThis>

#include "app/about_dlg.h"
#include "app/career_screen_commands.h"
#include "app/champions_commands.h"
#include "app/football_view.h"
#include "app/game_file_commands.h"
#include "app/game_screen_commands.h"
#include "app/game_screens.h"
#include "app/help_viewer.h"
#include "app/honours_commands.h"
#include "app/kestrel_doc.h"
#include "app/name_editor_handlers.h"
#include "app/progress_commands.h"
#include "app/record_book_commands.h"
#include "app/recruiting_screen_commands.h"
#include "app/roster_commands.h"
#include "app/school_screen_commands.h"
#include "app/season_list_commands.h"
#include "app/statistics_commands.h"
#include "app/status_progress.h"
#include "app/team_plan_commands.h"
#include "app/vegas_commands.h"
#include "platform/fatal_error.h"
#include "shell/command_table.h"
#include "ui/artwork.h"
#include "ui/conference_info_window.h"
#include "ui/dialog_placement.h"
#include "ui/electronic_mail_window.h"
#include "ui/qt_text.h"
#include "ui/unexpected_error.h"
#include "ui/wait_cursor.h"

namespace elm {
namespace {

constexpr int kMessagePaneWidth = 380;

// Ends every running event loop, the program's own and any screen's, with `code`. With none
// running (a window driven directly, as the tests do) there is nothing to end, and asking
// would leave every later event loop of the thread ending as soon as it starts.
void EndEventLoops(int code) {
    if (QThread::currentThread()->loopLevel() > 0) QCoreApplication::exit(code);
}

bool CheckedIn(CheckRule rule, const ShellState& s, const QToolBar* toolbar, const QStatusBar* status) {
    switch (rule) {
        case CheckRule::EmailShown:
            return s.email_shown;
        case CheckRule::ConferenceShown:
            return s.conference_shown;
        case CheckRule::ToolbarShown:
            return toolbar != nullptr && toolbar->isVisibleTo(toolbar->parentWidget());
        case CheckRule::StatusBarShown:
            return status != nullptr && status->isVisibleTo(status->parentWidget());
        case CheckRule::None:
            break;
    }
    return false;
}

// The status bar's message pane: as wide as kMessagePaneWidth where the window has the room,
// narrower where it has not, a prompt longer than the pane cut with "...". It never takes the
// stage pane's room, so the year, the stage and the e-mail always show whole beside it.
class PromptPane final : public QLabel {
public:
    PromptPane(const QString& text, QWidget* parent) : QLabel(text, parent) {
        setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    }
    QSize sizeHint() const override { return {kMessagePaneWidth, QLabel::sizeHint().height()}; }
    QSize minimumSizeHint() const override {
        return {fontMetrics().horizontalAdvance(QStringLiteral("...")), QLabel::minimumSizeHint().height()};
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        const QRect area = contentsRect().adjusted(margin(), margin(), -margin(), -margin());
        const QString shown = fontMetrics().elidedText(text(), Qt::ElideRight, area.width());
        style()->drawItemText(&painter, area,
                              static_cast<int>(QStyle::visualAlignment(layoutDirection(), alignment())),
                              palette(), isEnabled(), shown, foregroundRole());
    }
};

}  // namespace

CMainFrame::CMainFrame(RunFolders folders, StartupResult startup, Prompt& prompt, RandomSource& rng,
                       const Clock& clock, QWidget* parent)
    : QMainWindow(parent),
      prompt_(&prompt),
      document_(std::make_unique<CKestrelDoc>()),
      view_(new CFootball(std::move(folders), std::move(startup), prompt, rng, clock, this)) {
    setWindowTitle(Q(kAppTitle));
    // Every screen the program opens comes up centred on its opener, its title bar on the screen.
    InstallDialogPlacement();
    // A wait for a game or the list another program holds shows the wait cursor.
    lock_wait_before_ = SetLockWaitObserver(&ShowLockWait);
    setCentralWidget(view_);
    BuildActions();
    BuildMenus();
    BuildToolbar();
    BuildStatusBar();
    game_files_ = std::make_unique<GameFileCommands>(*this);
    InstallShellHandlers();
    InstallNameEditorHandlers(*this);
    screens_ = new GameScreens(*this);
    InstallGameScreenHandlers(*this);
    InstallRecordBookHandler(*this);
    InstallProgressHandlers(*this);
    InstallSeasonListHandlers(*this);
    InstallTeamPlanHandlers(*this);
    InstallRosterHandlers(*this);
    InstallHonoursHandlers(*this);
    InstallCareerScreenHandlers(*this);
    InstallRecruitingScreenHandlers(*this);
    InstallSchoolScreenHandlers(*this);
    InstallVegasHandler(*this);
    InstallChampionsHandler(*this);
    InstallStatisticsHandlers(*this);
    connect(view_, &CFootball::stateChanged, this, &CMainFrame::UpdateCommandUI);
    resize(800, 600);
    UpdateCommandUI();
}

CMainFrame::~CMainFrame() {
    SetLockWaitObserver(lock_wait_before_);
    // The side windows go first, while the view whose colours they use still stands.
    delete screens_;
    screens_ = nullptr;
}

QAction* CMainFrame::Action(int id) const {
    const auto it = actions_.find(id);
    return it == actions_.end() ? nullptr : it->second;
}

void CMainFrame::BuildActions() {
    for (const CommandInfo& c : Commands()) {
        auto* action = new QAction(Q(c.text), this);
        action->setData(c.id);
        action->setStatusTip(Q(c.prompt));
        action->setWhatsThis(Q(c.prompt));
        if (!c.tooltip.empty()) action->setToolTip(Q(c.tooltip));
        if (c.ctrl_key != 0) action->setShortcut(QKeySequence(Qt::CTRL | static_cast<Qt::Key>(c.ctrl_key)));
        action->setCheckable(c.check != CheckRule::None);
        const QIcon icon = art::ToolbarIcon(c.id);
        if (!icon.isNull()) action->setIcon(icon);
        connect(action, &QAction::triggered, this, [this, id = c.id] { RunCommand(id); });
        actions_[c.id] = action;
    }
    // Keys without a menu item belong to the window itself.
    Action(cmd::kHelp)->setShortcut(QKeySequence(Qt::Key_F1));
    Action(cmd::kContextHelp)->setShortcut(QKeySequence(Qt::SHIFT | Qt::Key_F1));
    Action(cmd::kDeadKey)->setShortcut(QKeySequence(Qt::Key_F7));
    for (const int id : {cmd::kHelp, cmd::kContextHelp, cmd::kDeadKey}) addAction(Action(id));
}

void CMainFrame::BuildMenus() {
    for (const std::string_view title : MenuTitles()) {
        QMenu* menu = menuBar()->addMenu(Q(title));
        for (const CommandInfo& c : Commands()) {
            if (c.menu != title) continue;
            if (c.separator_before) menu->addSeparator();
            menu->addAction(Action(c.id));
        }
        // Menus are checked again each time they open, as the state may have moved on.
        connect(menu, &QMenu::aboutToShow, this, &CMainFrame::UpdateCommandUI);
    }
}

void CMainFrame::BuildToolbar() {
    toolbar_ = addToolBar(QStringLiteral("Standard"));
    toolbar_->setObjectName(QStringLiteral("toolbar"));
    toolbar_->setIconSize(QSize(16, 15));
    toolbar_->setMovable(true);
    toolbar_->setAllowedAreas(Qt::AllToolBarAreas);
    for (const int id : ToolbarOrder()) {
        if (id == cmd::kSeparator) {
            toolbar_->addSeparator();
        } else {
            toolbar_->addAction(Action(id));
        }
    }
    connect(toolbar_, &QToolBar::visibilityChanged, this, &CMainFrame::UpdateCommandUI);
}

void CMainFrame::BuildStatusBar() {
    message_pane_ = new PromptPane(Q(kIdleMessage), this);
    message_pane_->setObjectName(QStringLiteral("message_pane"));
    stage_pane_ = new QLabel(this);
    stage_pane_->setObjectName(QStringLiteral("stage_pane"));
    // The stage pane keeps its text's width; the message pane gives up its room first.
    stage_pane_->setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::Preferred);
    statusBar()->addWidget(message_pane_);
    statusBar()->addWidget(stage_pane_, 1);
    progress_ = std::make_unique<StatusProgress>(statusBar(), message_pane_, stage_pane_);
}

void CMainFrame::InstallShellHandlers() {
    SetHandler(cmd::kExit, [this] { close(); });
    SetHandler(cmd::kNewGame, [this] { game_files_->NewGame(); });
    SetHandler(cmd::kSaveGame, [this] { game_files_->Save(); });
    SetHandler(cmd::kSaveAs, [this] { game_files_->SaveAs(); });
    SetHandler(cmd::kLoadGame, [this] { game_files_->Load(); });
    SetHandler(cmd::kDeleteGame, [this] { game_files_->Delete(); });
    SetHandler(cmd::kViewToolbar, [this] { toolbar_->setVisible(!toolbar_->isVisible()); });
    SetHandler(cmd::kViewStatusBar, [this] { statusBar()->setVisible(!statusBar()->isVisible()); });
    const auto help = [this] {
        HelpViewer viewer(this);
        viewer.exec();
    };
    SetHandler(cmd::kHelpTopics, help);
    SetHandler(cmd::kHelp, help);
    SetHandler(cmd::kContextHelp, [] { QWhatsThis::enterWhatsThisMode(); });
    SetHandler(cmd::kAbout, [this] {
        CAboutDlg about(this);
        about.exec();
    });
}

void CMainFrame::SetHandler(int id, std::function<void()> handler) {
    handlers_[id] = std::move(handler);
    UpdateCommandUI();
}

void CMainFrame::RunCommand(int id) {
    const auto it = handlers_.find(id);
    if (it == handlers_.end() || !CommandEnabled(id, view_->State())) return;
    try {
        it->second();
    } catch (const FatalError& e) {
        // A shipped file gone missing while the game runs ends the program as it would at start.
        prompt_->Message(e.shown(), e.caption(), PromptIcon::Error);
        fatal_exit_code_ = kFatalExitCode;
        EndEventLoops(kFatalExitCode);
        return;
    } catch (...) {
        // Anything else never reaches Qt: it is shown and the program ends, the game unsaved.
        EndOnUnexpectedError(std::current_exception());
    }
    UpdateCommandUI();
}

void CMainFrame::UpdateCommandUI() {
    if (view_ == nullptr) return;
    ShellState state = view_->State();
    if (screens_ != nullptr) {
        // The ticks say what the player sees: neither side window is up before a game opens,
        // whatever its flag will make of it then.
        state.email_shown = !screens_->mail_window()->isHidden();
        state.conference_shown = !screens_->conference_window()->isHidden();
    }
    for (const CommandInfo& c : Commands()) {
        QAction* action = Action(c.id);
        if (action == nullptr) continue;
        action->setEnabled(HasHandler(c.id) && CommandEnabled(c.id, state));
        if (action->isCheckable()) {
            action->setChecked(HasHandler(c.id) && CheckedIn(c.check, state, toolbar_, statusBar()));
        }
    }
    if (stage_pane_ != nullptr && (progress_ == nullptr || !progress_->active())) {
        stage_pane_->setText(view_->StatusPaneText());
    }
}

bool CMainFrame::event(QEvent* event) {
    // Menu prompts go to the message pane; the stage pane keeps its text.
    if (event->type() == QEvent::StatusTip) {
        const QString tip = static_cast<QStatusTipEvent*>(event)->tip();
        if (message_pane_ != nullptr) message_pane_->setText(tip.isEmpty() ? Q(kIdleMessage) : tip);
        return true;
    }
    return QMainWindow::event(event);
}

bool CMainFrame::ConfirmExit() { return game_files_->ConfirmExit(); }

void CMainFrame::QuitWithoutAsking() {
    // Asked to end from outside (a logout, a kill): nobody may be there to answer, so nothing
    // is asked and nothing is saved; the game on disk stays as last saved. Settings a write
    // refused are written once more, as Exit would, a refusal said on standard error. Any screen
    // open at that moment ends with its event loop, and the program leaves with exit code 0.
    // A second request while the settings wait for their lock finds the program already ending.
    if (quitting_) return;
    quitting_ = true;
    game_files_->WriteKeptSettingsUnasked();
    close();
    EndEventLoops(0);
}

void CMainFrame::closeEvent(QCloseEvent* event) {
    if (!quitting_ && !ConfirmExit()) {
        event->ignore();
        return;
    }
    if (screens_ != nullptr) screens_->HideWindows();
    event->accept();
}

}  // namespace elm
