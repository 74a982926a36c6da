#pragma once
// Season / Team Summary: one school's season on one page. A double-click on a player opens
// Player Information, on a schedule row the opponent's schedule, through the opener's callbacks.

#include <QDialog>
#include <array>
#include <functional>
#include <string>
#include <vector>

#include "files/game_options.h"
#include "records/team_summary.h"
#include "ui/report_screen.h"

class QComboBox;
class QLabel;

namespace elm {

class CTarnList;

class CTeamSummaryDlg : public QDialog {
    Q_OBJECT
public:
    CTeamSummaryDlg(const League& league, std::vector<std::string> school_names,
                    std::vector<std::string> school_abbrevs, std::vector<int> ranks,
                    TeamSummary::NameLookup last_name, const CColorScheme& scheme, QWidget* parent = nullptr);
    // The scheme is kept by address: a temporary one is refused.
    CTeamSummaryDlg(const League& league, std::vector<std::string> school_names,
                    std::vector<std::string> school_abbrevs, std::vector<int> ranks,
                    TeamSummary::NameLookup last_name, const CColorScheme&& scheme,
                    QWidget* parent = nullptr) = delete;

    TeamSummary& rules() { return rules_; }
    QComboBox* team_combo() const { return team_; }
    QLabel* formation_label() const { return formation_; }
    CTarnList* leader_list(summary::Leader list) const { return leaders_[list]; }
    CTarnList* summary_list() const { return summary_; }
    CTarnList* schedule_list() const { return schedule_; }

    void Fill();
    void OnDblClkLeader(summary::Leader list, int row);
    void OnDblClkSchedule(int row);

    ReportPrinter printer = DefaultReportPrinter();
    // Player Information over `players` (player-table indexes in list order) at `index`; true
    // when something of a player changed.
    std::function<bool(QWidget* parent, const std::vector<int>& players, int index)> on_open_player;
    std::function<void(QWidget* parent, int school)> on_open_schedule;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void SizeColumns();

    TeamSummary rules_;
    QComboBox* team_;
    QLabel* formation_;
    std::array<CTarnList*, summary::kLeaders> leaders_{};
    CTarnList* summary_;
    CTarnList* schedule_;
};

}  // namespace elm
