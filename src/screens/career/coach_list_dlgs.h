/*
 * Declares the Coach List dialog and the Coaching Record dialog it opens. The record dialog holds
 * a CRecordBrowser over the coach numbers it is given and shows one coach at a time. The list
 * dialog keeps its rows sorted and passes their shown order on.
 */
#pragma once
// Records / Coaching Performances: the Coach List, and the Coaching Record of one coach that a
// double-click opens, walking the list in its shown order.

#include <QDialog>
#include <vector>

#include "career/coach_list.h"
#include "files/game_options.h"
#include "screens/career/career_dialog_parts.h"

class QLineEdit;

namespace elm {

class CTarnBtn;
class CTarnList;

class CCoachingRecordDlg : public QDialog {
    Q_OBJECT
public:
    CCoachingRecordDlg(const League& league, const CoachNames& names, std::vector<int> coaches, int index,
                       const CColorScheme* scheme, QWidget* parent = nullptr);

    int position() const { return browser_.position(); }
    QLineEdit* name_field() const { return name_; }
    CTarnList* traits_list() const { return traits_; }
    CTarnList* seasons_list() const { return seasons_; }
    CTarnBtn* prev_button() const { return browser_.prev(); }
    CTarnBtn* next_button() const { return browser_.next(); }

    // These make the same guarded moves as the Prev and Next buttons, leaving the position
    // unchanged at either end.
    void OnNext() { browser_.Next(); }
    void OnPrev() { browser_.Prev(); }

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void ShowCoach();
    void Size();

    // Held by reference, so the league and names must outlive the dialog; the list dialog hands
    // its own references on.
    const League& league_;
    const CoachNames& names_;
    QLineEdit* name_;
    CTarnList* traits_;
    CTarnList* seasons_;
    CRecordBrowser browser_;
    CTarnBtn* exit_;
};

class CCoachListDlg : public QDialog {
    Q_OBJECT
public:
    CCoachListDlg(const League& league, const CoachNames& names, const CColorScheme* scheme,
                  QWidget* parent = nullptr);

    CTarnList* list() const { return list_; }
    const std::vector<CoachListRow>& rows() const { return rows_; }
    // The coaches of the rows, in the order shown.
    std::vector<int> ShownCoaches() const;

    void OnColumnClick(int column);
    void OnDoubleClick(int row);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void Fill();

    const League& league_;
    const CoachNames& names_;
    // Kept just to hand to the Coaching Record dialog that a double-click opens.
    const CColorScheme* scheme_;
    std::vector<CoachListRow> rows_;
    CTarnList* list_;
    CTarnBtn* exit_;
};

}  // namespace elm
