#pragma once
// Season / Team Statistics: every school's season statistics in seven categories.

#include <QDialog>
#include <functional>
#include <map>
#include <vector>

#include "records/team_statistics.h"

class QComboBox;

namespace elm {

struct CColorScheme;
class CTarnBtn;
class CTarnList;

class CTeamStatsDlg : public QDialog {
    Q_OBJECT
public:
    CTeamStatsDlg(const League& league, std::vector<std::string> school_names,
                  std::vector<std::string> conference_names, const CColorScheme* scheme,
                  QWidget* parent = nullptr);

    // A double-click on a school's row opens its schedule through this.
    std::function<void(int school)> on_open_schedule;

    TeamStatistics& rules() { return rules_; }
    CTarnList* list() const { return list_; }
    QComboBox* conference_combo() const { return conference_; }
    CTarnBtn* category_button(int category) const { return buttons_.at(category); }

    void OnCategory(int category);
    void FillList();
    void OnDblClk(int row);

private:
    TeamStatistics rules_;
    std::vector<TeamStatistics::Row> rows_;
    std::map<int, CTarnBtn*> buttons_;  // by category
    QComboBox* conference_;
    CTarnList* list_;
};

}  // namespace elm
