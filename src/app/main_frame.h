#pragma once
// The program's main window: menu, toolbar, accelerators and the two-pane status bar around the
// view. Menu items, buttons and keys come from the command table; each command is enabled by the
// table's rule and only when this program has its screen.

#include <QMainWindow>
#include <functional>
#include <map>
#include <memory>

#include "app/screen_links.h"
#include "files/game_lock.h"
#include "files/startup_loader.h"
#include "platform/clock.h"
#include "platform/paths.h"
#include "platform/prompt.h"
#include "platform/random.h"

class QAction;
class QLabel;
class QToolBar;

namespace elm {

class CFootball;
class CKestrelDoc;
class GameFileCommands;
class GameScreens;
class StatusProgress;

class CMainFrame : public QMainWindow {
    Q_OBJECT
public:
    // `startup` is what the start-up load read before any window existed. The prompt, the
    // generator and the clock are the program's services; they outlive the window.
    CMainFrame(RunFolders folders, StartupResult startup, Prompt& prompt, RandomSource& rng,
               const Clock& clock, QWidget* parent = nullptr);
    ~CMainFrame() override;

    CFootball* view() const { return view_; }
    QAction* Action(int id) const;
    QToolBar* toolbar() const { return toolbar_; }
    QLabel* message_pane() const { return message_pane_; }
    QLabel* stage_pane() const { return stage_pane_; }
    StatusProgress& progress() { return *progress_; }
    Prompt& prompt() { return *prompt_; }
    GameFileCommands& game_files() { return *game_files_; }
    GameScreens& screens() { return *screens_; }
    // How one subsystem's screen opens another's (see screen_links.h).
    ScreenLinks& links() { return links_; }

    // Gives a command its handler, which makes it available when its rule allows.
    void SetHandler(int id, std::function<void()> handler);
    bool HasHandler(int id) const { return handlers_.count(id) != 0; }
    // Runs a command's handler when its rule allows. A fatal data error inside it is shown and
    // ends the event loop with exit code 1; any other error ends the program at once
    // (ui/unexpected_error.h).
    void RunCommand(int id);
    int fatal_exit_code() const { return fatal_exit_code_; }

    // Ends the program without asking and without saving, as a quit signal from outside asks;
    // settings a refused write kept are written once more, a refusal said on standard error.
    void QuitWithoutAsking();

    // Enables and checks every command for the view's current state and refreshes the stage pane.
    void UpdateCommandUI();

protected:
    bool event(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void BuildActions();
    void BuildMenus();
    void BuildToolbar();
    void BuildStatusBar();
    void InstallShellHandlers();
    bool ConfirmExit();

    Prompt* prompt_;
    std::unique_ptr<CKestrelDoc> document_;
    CFootball* view_;
    QToolBar* toolbar_ = nullptr;
    QLabel* message_pane_ = nullptr;
    QLabel* stage_pane_ = nullptr;
    std::unique_ptr<StatusProgress> progress_;
    std::unique_ptr<GameFileCommands> game_files_;
    GameScreens* screens_ = nullptr;  // owned as a child
    ScreenLinks links_;
    std::map<int, QAction*> actions_;
    std::map<int, std::function<void()>> handlers_;
    int fatal_exit_code_ = 0;
    bool quitting_ = false;
    // Who heard the waits for locks before this window (ShowLockWait) did: again once it is gone.
    LockWaitObserver lock_wait_before_ = nullptr;
};

}  // namespace elm
