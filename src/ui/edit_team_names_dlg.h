#pragma once
// Game / Edit College Names: the names and four-letter abbreviations of the regular schools.

#include <QDialog>

#include "files/game_options.h"
#include "shell/universe_editors.h"

class QLineEdit;
class QListWidget;

namespace elm {

class CTarnBtn;

class CEditTeamNamesDlg : public QDialog {
    Q_OBJECT
public:
    // Works on a copy of `names`; after OK the view passes editor() to StoreTeamNames.
    CEditTeamNamesDlg(const TeamNames& names, const CColorScheme* scheme, QWidget* parent = nullptr);

    const TeamNamesEditor& editor() const { return editor_; }
    bool was_accepted() const { return accepted_ != 0; }

    QListWidget* team_list() const { return list_; }
    QLineEdit* name_edit() const { return name_; }
    QLineEdit* abbrev_edit() const { return abbrev_; }
    CTarnBtn* change_button() const { return change_; }
    CTarnBtn* ok_button() const { return ok_; }
    CTarnBtn* cancel_button() const { return cancel_; }
    // Selects the list row of team `team` (0-based), as a click on it would.
    void SelectTeam(int team);

private:
    void ShowTeam(int team);
    void OnSelectTeam();
    void OnChange();
    void OnOK();
    void UpdateButtons();

    TeamNamesEditor editor_;
    QListWidget* list_ = nullptr;
    QLineEdit* name_ = nullptr;
    QLineEdit* abbrev_ = nullptr;
    CTarnBtn* change_ = nullptr;
    CTarnBtn* ok_ = nullptr;
    CTarnBtn* cancel_ = nullptr;
    int accepted_ = 0;
};

}  // namespace elm
