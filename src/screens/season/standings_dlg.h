#pragma once
// Season / Standings (dialog 216, "Standings"): one conference's table for this season or an
// earlier one the history keeps. A double-click opens the school's schedule; Print prints the
// table. Read-only.

#include <QDialog>
#include <functional>
#include <string>
#include <vector>

#include "engine/league.h"
#include "files/game_options.h"
#include "files/universe_files.h"
#include "season/standings_view.h"

class QComboBox;

namespace elm {

class CTarnBtn;
class CTarnList;

class CStandingsDlg : public QDialog {
    Q_OBJECT
public:
    // `current` the engine's standings after ComputeStandings; `poll_rank` each school's
    // Coaches' Reputation Poll place, handed on to the schedule viewer.
    CStandingsDlg(const League& league, std::vector<StandingsInts> current, std::vector<std::string> names,
                  const ConferenceNames& conference_names, std::vector<int> poll_rank,
                  const CColorScheme& scheme, QWidget* parent = nullptr);
    // The scheme is kept by address: a temporary one is refused.
    CStandingsDlg(const League& league, std::vector<StandingsInts> current, std::vector<std::string> names,
                  const ConferenceNames& conference_names, std::vector<int> poll_rank,
                  const CColorScheme&& scheme, QWidget* parent = nullptr) = delete;

    const StandingsView& rules() const { return view_; }
    CTarnList* list() const { return list_; }
    QComboBox* conference_combo() const { return conference_combo_; }
    QComboBox* year_combo() const { return year_combo_; }

    void FillList();
    void OnSelectConference();
    void OnSelectYear();
    // Opens the schedule viewer on the selected row's school.
    void OnDblClkTeam();

private:
    const League& league_;
    const CColorScheme& scheme_;
    std::vector<std::string> names_;
    std::vector<int> poll_rank_;
    StandingsView view_;
    QComboBox* conference_combo_;  // 1361
    QComboBox* year_combo_;        // 1362
    CTarnList* list_;              // 1051
    CTarnBtn* print_;              // 1360
    CTarnBtn* exit_;               // 1
};

}  // namespace elm
