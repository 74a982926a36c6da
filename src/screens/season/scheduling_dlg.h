#pragma once
// The scheduling screen: the user's weeks, the form for one request per stage, the notes with
// the answers and offers, and the buttons that resolve stages. It shows a SchedulingPhase and
// passes the player's choices to it.

#include <QDialog>
#include <functional>

#include "files/game_options.h"
#include "files/universe_files.h"
#include "platform/prompt.h"
#include "season/scheduling_phase.h"
#include "season/year_stages.h"
#include "ui/command_buttons.h"

class QComboBox;
class QLabel;

namespace elm {

class CTarnBtn;
class CTarnList;

class CSchedulingDlg : public QDialog {
    Q_OBJECT
public:
    // The command buttons, by which the screen's code and its tests find them.
    enum Id : int {
        kSubmitRequest,
        kResetOffer,
        kViewSchedule,
        kSkipStage,
        kSkipRemainingStages,
        kPeek,
        kExit,
    };

    CSchedulingDlg(SchedulingPhase& phase, const League& league, const TeamNames& names, Prompt& prompt,
                   const CColorScheme& scheme, QWidget* parent = nullptr);
    // The scheme is kept by address: a temporary one is refused.
    CSchedulingDlg(SchedulingPhase& phase, const League& league, const TeamNames& names, Prompt& prompt,
                   const CColorScheme&& scheme, QWidget* parent = nullptr) = delete;

    // View Schedule: the schedule viewer on the chosen school.
    std::function<void(QWidget* parent, int school)> on_view_schedule;
    // After each answer of the screen: the main window's status bar follows the stage.
    std::function<void()> on_league_moved;

    CTarnList* list() const { return list_; }
    QComboBox* school_combo() const { return school_; }
    QComboBox* week_combo() const { return week_; }
    QComboBox* site_combo() const { return site_; }
    QLabel* notes() const { return notes_; }
    CTarnBtn* button(int id) const;

    // The screen's handlers, public so that the tests can drive them; the combo handlers take
    // the chosen entry's index.
    void OnSelectSchool(int index);
    void OnSelectWeek(int index);
    void OnSelectSite(int index);
    void OnSubmitRequest();
    void OnResetOffer();
    void OnViewSchedule();
    void OnSkipStage();
    void OnSkipRemainingStages();
    void OnPeek();

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    // Puts the phase's view on the screen and clears the request form.
    void ShowView();
    void SizeColumns();

    SchedulingPhase& phase_;
    const League& league_;
    const TeamNames& names_;
    Prompt& prompt_;
    const CColorScheme& scheme_;
    int school_choice_ = -1;
    int week_choice_ = 0;
    int site_choice_ = -1;
    CTarnList* list_ = nullptr;
    QComboBox* school_ = nullptr;
    QComboBox* week_ = nullptr;
    QComboBox* site_ = nullptr;
    QLabel* notes_ = nullptr;
    CCommandButtons buttons_;
};

// Schedule Request's screen on the desktop: the scheduling dialog, run modally.
class QtSchedulingScreen final : public SchedulingScreen {
public:
    using Runner = std::function<void(CSchedulingDlg&)>;
    QtSchedulingScreen(const League& league, const TeamNames& names, Prompt& prompt,
                       const CColorScheme& scheme, QWidget* parent, Runner runner = {});
    // The scheme is kept by address: a temporary one is refused.
    QtSchedulingScreen(const League& league, const TeamNames& names, Prompt& prompt,
                       const CColorScheme&& scheme, QWidget* parent, Runner runner = {}) = delete;
    void Run(SchedulingPhase& phase) override;
    std::function<void(QWidget* parent, int school)> on_view_schedule;
    std::function<void()> on_league_moved;

private:
    const League& league_;
    const TeamNames& names_;
    Prompt& prompt_;
    const CColorScheme& scheme_;
    QWidget* parent_;
    Runner runner_;
};

}  // namespace elm
