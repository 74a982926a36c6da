#pragma once
// The one view of the main window. It owns the game state (a League while a game is open) and
// the settings read at start, draws the background picture and tells the frame where the league
// stands. Every screen is opened by a command of the frame.

#include <QPixmap>
#include <QWidget>
#include <memory>

#include "engine/league.h"
#include "files/game_options.h"
#include "shell/command_table.h"

namespace elm {

class CFootball : public QWidget {
    Q_OBJECT
public:
    explicit CFootball(QWidget* parent = nullptr);
    ~CFootball() override;

    // What the enabling rules look at.
    ShellState State() const;
    // The text of the status bar's stage pane.
    QString StatusPaneText() const;

    bool game_open() const { return league_ != nullptr; }
    League* league() { return league_.get(); }
    const League* league() const { return league_.get(); }
    // Takes over a freshly built or loaded game and switches to the open-game picture.
    void OpenGame(std::unique_ptr<League> league);
    void CloseGame();

    void SetSavedGamesExist(bool exist);
    bool saved_games_exist() const { return saved_games_exist_; }
    void SetIndexFiles(bool has_log_index, bool has_box_index);

    GameOptions& options() { return options_; }
    CColorScheme& color_scheme() { return scheme_; }
    const CColorScheme& color_scheme() const { return scheme_; }

    int background_choice() const { return background_choice_; }
    // Stretches the chosen picture to the client area; an empty area keeps the old copy.
    void RebuildBackground();

signals:
    void stateChanged();

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    std::unique_ptr<League> league_;
    bool saved_games_exist_ = false;
    bool has_log_index_ = false;
    bool has_box_index_ = false;
    int background_choice_ = 0;  // 0: no game, 1: game open
    GameOptions options_;
    CColorScheme scheme_;
    QPixmap background_;
};

}  // namespace elm
