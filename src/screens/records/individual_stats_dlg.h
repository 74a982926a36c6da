#pragma once
// Season / Individual Statistics: the season's leaders among all players in nine categories.

#include <QDialog>
#include <functional>
#include <map>
#include <vector>

#include "records/individual_statistics.h"

class QComboBox;
class QGroupBox;
class QHBoxLayout;
class QRadioButton;

namespace elm {

struct CColorScheme;
class CTarnBtn;
class CTarnList;

class CIndividualStatsDlg : public QDialog {
    Q_OBJECT
public:
    CIndividualStatsDlg(const League& league, const IndividualStatsNames& names, const CColorScheme* scheme,
                        QWidget* parent = nullptr);

    // A double-click on a row opens Player Information through this, walking the players in
    // the order shown; true when something of a player changed, so the list is filled again.
    std::function<bool(QWidget* parent, const std::vector<int>& players, int index)> on_open_player;

    IndividualStatistics& rules() { return rules_; }
    CTarnList* list() const { return list_; }
    QComboBox* conference_combo() const { return conference_; }
    QComboBox* team_combo() const { return team_; }
    CTarnBtn* category_button(int category) const { return buttons_.at(category); }
    QRadioButton* scope_button(IndStatScope scope) const { return scopes_.at(scope); }
    QRadioButton* qualifiers_button() const { return qualifiers_; }
    QRadioButton* all_players_button() const { return all_players_; }
    const std::vector<IndividualStatistics::Row>& rows() const { return rows_; }

    void OnCategory(int category);
    void OnScope(IndStatScope scope);
    void OnQualifiers(bool only);
    void FillList();
    void OnDblClkPlayer(int row);

private:
    // The constructor's steps: the row of category buttons, the two combos' names and first
    // choices, the scope box, and the bottom row of qualifier radios, Print and Exit.
    QHBoxLayout* BuildCategoryButtons(const CColorScheme* scheme);
    void FillCombos();
    QGroupBox* BuildScopeBox();
    QHBoxLayout* BuildBottomRow(const CColorScheme* scheme);

    IndividualStatistics rules_;
    std::vector<IndividualStatistics::Row> rows_;
    std::map<int, CTarnBtn*> buttons_;  // by category
    std::map<IndStatScope, QRadioButton*> scopes_;
    QRadioButton* qualifiers_;
    QRadioButton* all_players_;
    QComboBox* conference_;
    QComboBox* team_;
    CTarnList* list_;
};

}  // namespace elm
