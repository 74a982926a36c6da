#pragma once
// The one view of the main window. It owns the running game (a GameSession while a game is open)
// and the settings read at start, draws the background picture and tells the frame where the
// league stands. Every screen is opened by a command of the frame.

#include <QPixmap>
#include <QWidget>
#include <memory>

#include "engine/draws.h"
#include "engine/game_session.h"
#include "engine/league.h"
#include "engine/league_engine.h"
#include "files/checked_output.h"
#include "files/startup_loader.h"
#include "platform/clock.h"
#include "platform/paths.h"
#include "platform/prompt.h"
#include "platform/random.h"
#include "shell/command_table.h"

namespace elm {

class CFootball : public QWidget {
    Q_OBJECT
public:
    // Takes over what the start-up load read. Every draw comes from `rng`, the files are
    // written through `prompt`'s full-disk report; `clock` dates the saved-game descriptions. All
    // three outlive the view.
    CFootball(RunFolders folders, StartupResult startup, Prompt& prompt, RandomSource& rng,
              const Clock& clock, QWidget* parent = nullptr);
    ~CFootball() override;

    // What the enabling rules look at.
    ShellState State() const;
    // The text of the status bar's stage pane.
    QString StatusPaneText() const;

    bool game_open() const { return session_ != nullptr; }
    // The running game, null while none is open. Opening, loading or beginning a game makes a
    // new session (and a new number), so what held the old one never reads the new league.
    GameSession* session() { return session_.get(); }
    int session_number() const { return session_number_; }
    League* league() { return session_ ? &session_->league() : nullptr; }
    const League* league() const { return session_ ? &session_->league() : nullptr; }
    // Takes over a freshly built or loaded game as a new session and switches to the open-game
    // picture.
    GameSession& OpenGame(std::unique_ptr<League> league);

    // The view's state flags, the settings and the files of the open game. Commands change
    // them in place and then call StateChanged.
    ViewState& view_state() { return startup_.state; }
    const ViewState& view_state() const { return startup_.state; }
    StartupResult& startup() { return startup_; }
    Settings& settings() { return startup_.settings.own(); }
    // The settings with what their writing needs: every write of the settings file goes there.
    ProgramSettings& program_settings() { return startup_.settings; }
    GameFileNames& names() { return startup_.names; }
    FixedTables& fixed() { return startup_.fixed; }
    UniverseNames& universe() { return startup_.universe; }
    const NameLibraries& name_libraries() const { return startup_.name_libraries; }
    const RunFolders& folders() const { return folders_; }
    // The open game's engine; only a command that needs an open game asks for it.
    CLeagueEngine& engine();
    // The draws that belong to no game (the new-game offer), on the game's one stream.
    Draws& draws() { return draws_; }
    RandomSource& rng() { return draws_.rng(); }
    // Every file the view writes goes through this, so a full disk is reported once.
    CheckedOutput& output() { return output_; }
    const Clock& clock() const { return clock_; }
    CColorScheme& color_scheme() { return startup_.color_scheme; }
    const CColorScheme& color_scheme() const { return startup_.color_scheme; }

    // Follows a change of the state: picture, enabling and status text.
    void StateChanged();

    // Sets the scheme's colours from option word 5 and has every open window repaint in them.
    void ApplyColorScheme();

    int background_choice() const { return startup_.state.background; }
    // Stretches the chosen picture to the client area; an empty area keeps the old copy.
    void RebuildBackground();

signals:
    void stateChanged();
    // Windows that keep their own brushes or palettes rebuild them from the scheme.
    void colorSchemeChanged(const CColorScheme& scheme);

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    RunFolders folders_;
    StartupResult startup_;
    const Clock& clock_;
    CheckedOutput output_;
    Draws draws_;
    std::unique_ptr<GameSession> session_;
    int session_number_ = 0;
    int shown_background_ = -1;
    QPixmap background_;
};

}  // namespace elm
