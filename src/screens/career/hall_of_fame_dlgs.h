/*
 * Declares the three Hall of Fame screens. The coach screen holds the Prompt used to confirm the
 * erase and exposes the resulting flag. The Hall of Fame screen keeps the current hall, the sort
 * column and the built rows between events. The player page keeps references to the league and the
 * names, so both must outlive it. Accessors for the inner widgets and public handlers let callers
 * drive each screen without clicks.
 */
#pragma once
// Records / Head Coach: the user's best seasons and careers kept across games, which can be
// erased. Records / Hall of Fame: the overall and the schools' halls, and one inductee's page.

#include <QDialog>
#include <functional>
#include <vector>

#include "career/hall_of_fame.h"
#include "career/head_coach_hall_of_fame.h"
#include "files/game_options.h"
#include "screens/career/career_dialog_parts.h"

class QComboBox;
class QLineEdit;

namespace elm {

class CTarnBtn;
class CTarnList;
class Prompt;

class CCoachHallOfFameDlg : public QDialog {
    Q_OBJECT
public:
    CCoachHallOfFameDlg(const Settings& settings, const CColorScheme* scheme, Prompt& prompt,
                        QWidget* parent = nullptr);

    // Set when the user confirmed the erase; the opener then clears the records.
    bool erase_requested() const { return erase_; }
    CTarnList* season_list() const { return seasons_; }
    CTarnList* career_list() const { return careers_; }
    CTarnBtn* erase_button() const { return erase_button_; }

    void OnEraseRecords();

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    // Held by reference, so the Prompt passed in must outlive the dialog.
    Prompt& prompt_;
    bool erase_ = false;
    CTarnList* seasons_;
    CTarnList* careers_;
    CTarnBtn* erase_button_;
    CTarnBtn* exit_;
};

class CHallOfFamePlayerDlg : public QDialog {
    Q_OBJECT
public:
    // `records` are hall-of-fame entry numbers in browsing order, and `index` is the starting
    // position within them.
    CHallOfFamePlayerDlg(const League& league, const HallOfFameNames& names, std::vector<int> records,
                         int index, const CColorScheme* scheme, QWidget* parent = nullptr);

    // This is a position in the records vector, not a record number.
    int position() const { return browser_.position(); }
    QLineEdit* name_field() const { return name_; }
    CTarnList* profile_list() const { return profile_; }
    CTarnList* statistics_list() const { return statistics_; }
    CTarnBtn* prev_button() const { return browser_.prev(); }
    CTarnBtn* next_button() const { return browser_.next(); }

    // Both forward to the browser, which redraws through the callback that ShowPlayer was
    // registered as.
    void OnNext() { browser_.Next(); }
    void OnPrev() { browser_.Prev(); }

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void ShowPlayer();
    void Size();

    const League& league_;
    const HallOfFameNames& names_;
    QLineEdit* name_;
    CTarnList* profile_;
    CTarnList* statistics_;
    CRecordBrowser browser_;
    CTarnBtn* exit_;
};

class CHallOfFameDlg : public QDialog {
    Q_OBJECT
public:
    // `print` sends the printed lines to the printer (the standard print dialog in the game).
    using PrintFn = std::function<void(const std::vector<std::string>& lines)>;

    CHallOfFameDlg(const League& league, const HallOfFameNames& names, const CColorScheme* scheme,
                   PrintFn print = {}, QWidget* parent = nullptr);

    int hall() const { return hall_; }
    int sort_column() const { return sort_column_; }
    const std::vector<HallOfFameRow>& rows() const { return rows_; }
    CTarnList* list() const { return list_; }
    QComboBox* hall_combo() const { return combo_; }
    CTarnBtn* print_button() const { return print_button_; }
    // Record numbers in the order the list shows them. A list row number is a position in this
    // vector.
    std::vector<int> ShownRecords() const;
    std::vector<std::string> PrintedLines() const;

    void FillList();
    void OnColumnClick(int column);
    void OnDoubleClick(int row);
    void PrintReport();

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void OnHallChanged(int index);
    void ShowRows();

    const League& league_;
    const HallOfFameNames& names_;
    const CColorScheme* scheme_;
    PrintFn print_;
    // Changed only when the combo picks a different hall. Each change rebuilds rows_.
    int hall_ = HallOfFame::kOverallHall;
    int sort_column_ = HallOfFame::kInitialSort;
    // Set only while the constructor fills the combo.
    bool filling_ = false;
    std::vector<HallOfFameRow> rows_;
    QComboBox* combo_;
    CTarnList* list_;
    CTarnBtn* print_button_;
    CTarnBtn* exit_;
};

}  // namespace elm
