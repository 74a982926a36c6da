#pragma once
// The game-day window: the scoreboard, the play-by-play box, the speed slider, Pause and
// Exit. It owns the game (GameDay) and advances it one step per timer tick. An unwatched game
// never opens it: PlayGameDay() plays that one straight through.

#include <QDialog>
#include <QImage>
#include <QTimer>
#include <string>

#include "files/game_options.h"
#include "platform/prompt.h"
#include "sim/game_day.h"
#include "sim/scoreboard.h"

class QPlainTextEdit;
class QPushButton;
class QSlider;

namespace elm {

class CTarnBtn;

// The whole board for the current state of a game, with the given 30-column message line.
QImage RenderScoreboard(const GameEngine& game, const std::string& message_line);

class CScoreboardView : public QWidget {
    Q_OBJECT
public:
    CScoreboardView(const GameEngine& game, const ScoreboardMessage& message, QWidget* parent);
    QSize sizeHint() const override { return {board::kWidth, board::kHeight}; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    const GameEngine& game_;
    const ScoreboardMessage& message_;
};

class CGameDlg : public QDialog {
    Q_OBJECT
public:
    static constexpr int kTimerId = 1354;

    CGameDlg(League& league, CLeagueEngine& engine, Prompt& prompt, const GameDayInputs& inputs,
             const CColorScheme& scheme, QWidget* parent = nullptr);
    // The scheme is kept by address: a temporary one is refused.
    CGameDlg(League& league, CLeagueEngine& engine, Prompt& prompt, const GameDayInputs& inputs,
             const CColorScheme&& scheme, QWidget* parent = nullptr) = delete;

    GameDay& game_day() { return day_; }
    GameEngine& game() { return day_.game(); }
    QSlider* speed_slider() const { return slider_; }
    CTarnBtn* pause_button() const { return pause_; }
    CTarnBtn* exit_button() const { return exit_; }
    QPushButton* emergency_button() const { return emergency_; }
    QPlainTextEdit* play_box() const { return play_box_; }
    CScoreboardView* scoreboard() const { return board_; }
    const QTimer& timer() const { return timer_; }
    const ScoreboardMessage& message() const { return message_; }

    // The window's handlers, public so that the tests can drive them without a clock.
    void OnTimer();
    void OnPause();
    void OnOK();
    void OnEmergency();
    void reject() override;  // Escape and the close box: as OnClose

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void RefreshAfterStep();
    int IntervalFromSlider() const;
    void AskToStop();
    void EndDialog() { QDialog::done(QDialog::Rejected); }

    Prompt& prompt_;
    const CColorScheme& scheme_;
    GameDay day_;
    ScoreboardMessage message_;
    QTimer timer_;
    QSlider* slider_ = nullptr;
    CTarnBtn* pause_ = nullptr;
    CTarnBtn* exit_ = nullptr;
    QPushButton* emergency_ = nullptr;
    QPlainTextEdit* play_box_ = nullptr;
    CScoreboardView* board_ = nullptr;
};

// Plays one game of the week: watched in the window, otherwise straight through without one.
GameDayResult PlayGameDay(League& league, CLeagueEngine& engine, Prompt& prompt, const GameDayInputs& inputs,
                          const CColorScheme& scheme, QWidget* parent);

}  // namespace elm
