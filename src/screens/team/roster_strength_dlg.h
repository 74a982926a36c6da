#pragma once
// Roster Strength: every school's starters and reserves at one position, as the user's scouts
// rate them, scaled from 0 to 100; sorted by any column and printed.

#include <QDialog>
#include <string>
#include <vector>

#include "engine/league.h"
#include "engine/league_engine.h"
#include "files/game_options.h"
#include "team/roster_strength.h"

class QComboBox;

namespace elm {

class CTarnList;

class CRosterStrengthDlg : public QDialog {
    Q_OBJECT
public:
    CRosterStrengthDlg(const League& league, CLeagueEngine& engine, std::vector<std::string> school_names,
                       const CColorScheme* scheme, QWidget* parent = nullptr);

    int position() const { return position_; }
    CTarnList* list() const { return list_; }
    QComboBox* positions() const { return positions_; }

    void FillList();
    void OnColumnClick(int column);
    void OnPrint();

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    const League& league_;
    CLeagueEngine& engine_;
    std::vector<std::string> names_;
    std::vector<StrengthRow> rows_;
    int position_ = 1;
    QComboBox* positions_ = nullptr;
    CTarnList* list_ = nullptr;
};

}  // namespace elm
