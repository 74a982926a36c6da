/*
 * Declares the season's honours dialogs, each built on CHonoursListDlg, which supplies the list,
 * the Print and Exit buttons and the column sizing. Each subclass supplies what Print prints by
 * overriding PrintLines or, for the trophy lists, by handing in a print function. CBowlListDlg
 * owns its BowlList, while CBowlInfoDlg keeps references to the inputs and games it is given, so
 * those must outlive it. The coach and player of the year lists add only constructors to
 * CWinnerListDlg, which keeps the rows together with the function that turns them into print
 * lines.
 */
#pragma once
// The season's honours screens: the bowl or playoff list and each game's history, the awards,
// the players of the week, and the coach and player of the year winners' lists.

#include <array>

#include "screens/season/honours_list_dlg.h"
#include "season/awards_view.h"
#include "season/bowl_list.h"
#include "season/players_of_week.h"
#include "season/trophy_screens.h"

class QComboBox;
class QLabel;

namespace elm {

class CBowlListDlg : public CHonoursListDlg {
    Q_OBJECT
public:
    // The inputs end up in the by-value member in_, unlike CBowlInfoDlg, which keeps a reference
    // to the caller's inputs.
    CBowlListDlg(HonoursScreenInputs inputs, QWidget* parent = nullptr);
    const BowlList& bowls() const { return bowls_; }
    // Print reads the same BowlList the dialog holds, so it prints exactly the bowls this dialog
    // was built with.
    std::vector<std::string> PrintLines() const override { return BowlListPrintLines(bowls_); }
    // A double-click: the selected game's history.
    void OnDblClkGame();

private:
    HonoursScreenInputs in_;
    BowlList bowls_;
};

class CBowlInfoDlg : public CHonoursListDlg {
    Q_OBJECT
public:
    // Both `inputs` and `games` are kept by reference in in_ and games_, so passing temporaries
    // would leave dangling references; `game` is the game shown first.
    CBowlInfoDlg(const HonoursScreenInputs& inputs, const BowlList& games, int game,
                 QWidget* parent = nullptr);
    void OnSelectGame(int game);
    int game() const { return game_; }
    QString description() const;
    std::vector<std::string> PrintLines() const override;

private:
    void FillResults();

    const HonoursScreenInputs& in_;
    const BowlList& games_;
    int game_ = 0;
    std::vector<BowlGameHistoryRow> rows_;
    QComboBox* combo_ = nullptr;
    QLabel* description_ = nullptr;
};

class CAwardsDlg : public CHonoursListDlg {
    Q_OBJECT
public:
    CAwardsDlg(HonoursScreenInputs inputs, QWidget* parent = nullptr);
    void OnCategory(int category);
    void OnSelectConference(int index);
    void OnSelectYear(int season);
    const AwardsView& view() const { return view_; }
    QComboBox* conference_combo() const { return conference_; }
    QComboBox* year_combo() const { return year_; }
    // Indexes the std::array without a bounds check, so `category` must lie in 0 to
    // kAwardCategories - 1.
    CTarnBtn* category_button(int category) const { return categories_[static_cast<std::size_t>(category)]; }
    // The names used for printing come from the dialog's own copy of the inputs.
    std::vector<std::string> PrintLines() const override { return view_.PrintLines(in_.names); }

private:
    void FillList();

    HonoursScreenInputs in_;
    AwardsView view_;
    // Value-initialised, so each slot is a null pointer until a button is stored in it.
    std::array<CTarnBtn*, kAwardCategories> categories_{};
    QComboBox* conference_ = nullptr;
    QComboBox* year_ = nullptr;
};

class CPlayersOfWeekDlg : public CHonoursListDlg {
    Q_OBJECT
public:
    CPlayersOfWeekDlg(HonoursScreenInputs inputs, QWidget* parent = nullptr);
    void OnColumnClick(int column);
    int sort_column() const { return sort_column_; }

private:
    HonoursScreenInputs in_;
    std::vector<PlayerOfWeekLine> lines_;  // by item data
    // The sort starts on kPlayersOfWeekFirstSort; sort_column() reports the column currently in
    // use.
    int sort_column_ = kPlayersOfWeekFirstSort;
};

// The winners' lists of the two trophies.
class CWinnerListDlg : public CHonoursListDlg {
    Q_OBJECT
public:
    // `print` is stored as a plain function pointer and called on every Print, so it must not be
    // null.
    CWinnerListDlg(const QString& caption, const char* name_heading, std::vector<WinnerRow> rows,
                   std::vector<std::string> (*print)(const std::vector<WinnerRow>&),
                   const CColorScheme* scheme, QWidget* parent);
    // Print output is rebuilt from rows_ on each call, with the print function given at
    // construction.
    std::vector<std::string> PrintLines() const override { return print_(rows_); }

private:
    std::vector<WinnerRow> rows_;
    std::vector<std::string> (*print_)(const std::vector<WinnerRow>&);
};

class CCoachOfYearListDlg : public CWinnerListDlg {
    Q_OBJECT
public:
    CCoachOfYearListDlg(const HonoursScreenInputs& inputs, QWidget* parent = nullptr);
};

class CPlayerOfYearListDlg : public CWinnerListDlg {
    Q_OBJECT
public:
    CPlayerOfYearListDlg(const HonoursScreenInputs& inputs, QWidget* parent = nullptr);
};

}  // namespace elm
