#pragma once
// The week screen: the games of any week of the season, the choice of the current week's games
// to play, and the commands that play one week, a run of weeks or the rest of the season. It owns
// the week (WeekSimulator) and shows its rows; a watched game opens the game-day window.

#include <QDialog>
#include <QFrame>
#include <functional>

#include "files/game_options.h"
#include "platform/progress.h"
#include "season/week_simulator.h"
#include "sim/game_day.h"
#include "ui/command_buttons.h"

class QCheckBox;

namespace elm {

class CTarnBtn;
class CTarnList;

// A bar of blocks filled in proportion to a value from 0 to its maximum. It is set far more
// often than a block fills (the recruiting pass sets it for every school, with no event loop
// running), so it is drawn again, at once, only when the number of filled blocks changes.
class CBlockBar : public QFrame {
    Q_OBJECT
    Q_PROPERTY(int value READ value WRITE setValue)
public:
    static constexpr int kBlockWidth = 8;
    static constexpr int kBlockGap = 2;

    CBlockBar(int maximum, QWidget* parent = nullptr);
    void setValue(int value);
    int value() const { return value_; }
    int maximum() const { return maximum_; }
    // The blocks the bar has room for, and those the value fills.
    int BlockCount() const;
    int FilledBlocks() const { return Filled(value_); }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    int Filled(int value) const;

    int maximum_;
    int value_ = 0;
    int drawn_ = 0;  // the filled blocks last painted
};

// The recruiting pass's progress on the screen's own bar (0 to 100), with the wait cursor.
class WeekBarProgress final : public Progress {
public:
    ~WeekBarProgress() override;
    void Attach(CBlockBar* bar) { bar_ = bar; }
    void Begin(std::string_view name) override;
    void Set(int position) override;
    void End() override;

private:
    CBlockBar* bar_ = nullptr;
    bool waiting_ = false;
};

class CWeekDlg : public QDialog {
    Q_OBJECT
public:
    // The command buttons, by which the screen's code and its tests find them.
    enum Id : int {
        kPreviousWeek,
        kNextWeek,
        kSimulateSelected,
        kSimulateYear,
        kSimulateUntil,
        kSimulateWeek,
        kSelectAll,
        kRemoveSelections,
        kRecruitPlayers,
        kViewWeather,
        kViewTelevision,
        kExit,
    };

    // `watched` is the scoreboard flag and `game_speed` the timer interval of the last watched game.
    CWeekDlg(CLeagueEngine& engine, const WeekSetup& setup, WeekNames names, Prompt& prompt,
             const CColorScheme& scheme, QWidget* parent = nullptr);
    // The scheme is kept by address: a temporary one is refused.
    CWeekDlg(CLeagueEngine& engine, const WeekSetup& setup, WeekNames names, Prompt& prompt,
             const CColorScheme&& scheme, QWidget* parent = nullptr) = delete;
    ~CWeekDlg() override;

    WeekSimulator& week() { return week_; }
    // Plays one game: the game-day window for a watched game, straight through otherwise.
    // Unset, every game is played unwatched.
    using GamePlayer = std::function<GameDayResult(League&, CLeagueEngine&, Prompt&, const GameDayInputs&)>;
    GamePlayer play_game_day;
    // After each simulate command (and each week of a run): the conference window and the
    // main window's status bar follow the league.
    std::function<void()> on_league_moved;
    // Re&cruit Players; without a recruiting screen the button stays off.
    std::function<void(QWidget* parent)> on_recruit_players;

    // What the view takes back.
    bool scoreboard() const;
    int game_speed() const { return game_speed_; }

    CTarnList* list() const { return list_; }
    CTarnBtn* button(int id) const;
    QCheckBox* scoreboard_box() const { return scoreboard_; }
    CBlockBar* recruiting_progress() const { return progress_bar_; }

    // The screen's handlers, public so that the tests can drive them.
    void OnClickGame(int list_row);
    void OnColumnClick(int column);
    void OnPreviousWeek();
    void OnNextWeek();
    void OnSelectAll();
    void OnRemoveSelections();
    void OnViewWeather();
    void OnViewTelevision();
    void OnSimulateEntireWeek();
    void OnSimulateSelectedGames();
    void OnSimulateEntireYear();
    void OnSimulateUntilPlayoffs();
    void OnRecruitPlayers();

protected:
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    GameRunResult PlayWatchedOrNot(League& league, CLeagueEngine& engine, Prompt& prompt,
                                   const GameDayInputs& inputs);
    // Puts the week's rows, caption and enabling on the screen.
    void ShowRows();
    void ShowWeekOfRun();
    void ShowEnabling();
    void SizeColumns();
    void LeagueMoved();
    void AfterSimulate();

    const CColorScheme& scheme_;
    WeekBarProgress progress_;
    WeekSimulator week_;
    int game_speed_;
    int shown_week_ = -1;
    CTarnList* list_ = nullptr;
    QCheckBox* scoreboard_ = nullptr;
    CBlockBar* progress_bar_ = nullptr;
    CCommandButtons buttons_;
};

}  // namespace elm
