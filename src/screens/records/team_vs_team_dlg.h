#pragma once
// Records / Team vs Team: one school's record against every other, by conference.

#include <QDialog>
#include <functional>
#include <vector>

#include "records/team_vs_team.h"

class QComboBox;

namespace elm {

struct CColorScheme;
class CTarnBtn;
class CTarnList;

class CTeamVsTeamDlg : public QDialog {
    Q_OBJECT
public:
    CTeamVsTeamDlg(const League& league, std::vector<std::string> school_names,
                   std::vector<std::string> conference_names, const CColorScheme* scheme,
                   QWidget* parent = nullptr);

    // A double-click on a school's row opens its schedule through this.
    std::function<void(int school)> on_open_schedule;

    TeamVsTeam& rules() { return rules_; }
    CTarnList* list() const { return list_; }
    QComboBox* team_combo() const { return team_; }
    QComboBox* conference_combo() const { return conference_; }
    const std::vector<TeamVsTeam::Row>& rows() const { return rows_; }

    void FillList();
    void OnDblClkTeam(int row);

private:
    TeamVsTeam rules_;
    std::vector<TeamVsTeam::Row> rows_;
    QComboBox* team_;
    QComboBox* conference_;
    CTarnList* list_;
};

}  // namespace elm
