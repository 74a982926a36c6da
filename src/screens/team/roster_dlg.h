#pragma once
// The Roster screen: one school's players in six views, sorted by any column, printed, opened
// in Player Information, and another school's player asked to transfer during staff hiring.

#include <QDialog>
#include <array>
#include <functional>
#include <vector>

#include "engine/league.h"
#include "engine/league_engine.h"
#include "files/game_options.h"
#include "team/player_names.h"
#include "team/roster_view.h"
#include "ui/qt_prompt.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QVBoxLayout;

namespace elm {

class CTarnBtn;
class CTarnList;

class CRosterDlg : public QDialog {
    Q_OBJECT
public:
    CRosterDlg(League& league, CLeagueEngine& engine, const PlayerNameBook& names, const CColorScheme* scheme,
               QWidget* parent = nullptr);

    // Player Information over `players` (table indexes in display order) at `index`; true when
    // a player changed. Unset: a double-click opens nothing.
    std::function<bool(QWidget* parent, const std::vector<int>& players, int index)> on_open_player;

    int view() const { return view_; }
    int sort_column() const { return sort_column_; }
    int shown_school() const { return shown_school_; }
    CTarnList* list() const { return list_; }
    CTarnBtn* induce_button() const { return induce_; }
    QLineEdit* scholarships() const { return scholarships_; }
    // Table index of the player in display row `row`.
    int PlayerAtRow(int row) const;

    void OnView(int view);
    void OnSelChangeTeam(int school);
    void OnColumnClick(int column);
    void OnClickList();
    void OnDblClkPlayer();
    void OnInduceTransfer();
    void OnPrint();
    void FillList();

private:
    // Gives every column its share of the list's width; the last one fills what is left.
    void SizeColumns();

    League& league_;
    CLeagueEngine& engine_;
    const PlayerNameBook& names_;
    const CColorScheme* scheme_;
    RosterView rules_;
    RosterFill fill_;
    QtPrompt prompt_;
    int view_ = RosterView::kStandard;
    int sort_column_ = 0;
    int shown_school_ = 0;
    int scouting_school_ = 0;

    QComboBox* schools_ = nullptr;
    CTarnList* list_ = nullptr;
    QVBoxLayout* list_box_ = nullptr;
    QLabel* legend_ = nullptr;
    QLineEdit* scholarships_ = nullptr;
    std::array<CTarnBtn*, RosterView::kViews> view_buttons_{};
    CTarnBtn* induce_ = nullptr;
};

}  // namespace elm
