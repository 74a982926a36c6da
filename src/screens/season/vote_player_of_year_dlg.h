#pragma once
// The Player of the Year ballot on screen: the user picks a candidate and votes, then the
// states are counted one per tick at the speed of the slider. It is the week's ballot: Vote()
// runs it and hands back the winner, or no choice when the user left before the count ended.

#include <QTimer>
#include <memory>

#include "screens/season/honours_list_dlg.h"
#include "season/player_of_year_vote.h"

class QComboBox;
class QSlider;

namespace elm {

class CLeagueEngine;

class CVotePlayerOfYearDlg : public CHonoursListDlg {
    Q_OBJECT
public:
    CVotePlayerOfYearDlg(HonoursScreenInputs inputs, CLeagueEngine& engine, std::vector<int> candidates,
                         QWidget* parent = nullptr);

    void OnVote();
    void OnTimer();
    void ShowState(int state);
    void OnDblClkCandidate();

    const PlayerOfYearVote& vote() const { return vote_; }
    QComboBox* candidates_combo() const { return combo_; }
    QSlider* slider() const { return slider_; }
    CTarnBtn* vote_button() const { return vote_button_; }
    QTimer& timer() { return timer_; }

private:
    void StartTimer();

    HonoursScreenInputs in_;
    PlayerOfYearVote vote_;
    std::vector<std::string> names_;
    QComboBox* combo_ = nullptr;
    QSlider* slider_ = nullptr;
    CTarnBtn* vote_button_ = nullptr;
    QTimer timer_;
};

// The week's ballot through the screen above.
class QtPlayerOfYearBallot final : public PlayerOfYearBallot {
public:
    QtPlayerOfYearBallot(HonoursScreenInputs inputs, CLeagueEngine& engine, QWidget* parent)
        : in_(std::move(inputs)), engine_(engine), parent_(parent) {}
    int Vote(const League& league, const std::vector<int>& candidates) override;

private:
    HonoursScreenInputs in_;
    CLeagueEngine& engine_;
    QWidget* parent_;
};

}  // namespace elm
