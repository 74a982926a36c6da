#pragma once
// The schedule viewer (dialog 155, "Schedule"): one school's season with its results,
// attendance, weather and television, a team chooser and Print. Read-only.

#include <QDialog>
#include <string>
#include <vector>

#include "engine/league.h"
#include "files/game_options.h"
#include "season/schedule_view.h"

class QComboBox;
class QLabel;

namespace elm {

class CTarnBtn;
class CTarnList;

class CScheduleDlg : public QDialog {
    Q_OBJECT
public:
    // `names` every school's name and `poll_rank` each school's poll place, by school index.
    CScheduleDlg(const League& league, std::vector<std::string> names, std::vector<int> poll_rank,
                 const CColorScheme& scheme, int initial_team, QWidget* parent = nullptr);
    // The scheme is kept by address: a temporary one is refused.
    CScheduleDlg(const League& league, std::vector<std::string> names, std::vector<int> poll_rank,
                 const CColorScheme&& scheme, int initial_team, QWidget* parent = nullptr) = delete;

    const ScheduleView& rules() const { return view_; }
    CTarnList* list() const { return list_; }
    QComboBox* team_combo() const { return combo_; }
    QLabel* rival_static() const { return rival_; }
    QLabel* rank_static() const { return rank_; }
    QLabel* tickets_static() const { return tickets_; }
    QLabel* capacity_static() const { return capacity_; }
    CTarnBtn* print_button() const { return print_; }

    void FillList();
    void OnSelectTeam();
    std::vector<std::string> ReportLines() const { return view_.PrintLines(); }

private:
    void OnPrint();

    std::vector<std::string> names_;
    std::vector<int> poll_rank_;
    ScheduleView view_;
    QLabel* rival_;     // 1386
    QLabel* rank_;      // 1384
    QLabel* tickets_;   // 1109
    QLabel* capacity_;  // 1108
    QComboBox* combo_;  // 1106
    CTarnList* list_;   // 1051
    CTarnBtn* print_;   // 1360
    CTarnBtn* exit_;    // 1
};

}  // namespace elm
