#pragma once
// College / Staff Overview (the Staff List) and the Staff Member screen it opens, where jobs
// are offered during staff hiring. Other screens open Staff Member on their own list of people.

#include <QDialog>
#include <vector>

#include "career/staff_hiring.h"
#include "files/game_options.h"

class QComboBox;
class QLineEdit;

namespace elm {

class CTarnBtn;
class CTarnList;

class CStaffMemberDlg : public QDialog {
    Q_OBJECT
public:
    // Walks `people` from `index`. A list of one (a recruit's scout, a player's coach) walks
    // nowhere; an empty list shows nobody.
    CStaffMemberDlg(League& league, const StaffNames& names, std::vector<StaffRef> people, int index,
                    const CColorScheme* scheme, Prompt& prompt, QWidget* parent = nullptr);

    // True once a job was offered and taken here, so the opener refills.
    bool hired() const { return hired_; }
    int position() const { return position_; }
    QLineEdit* name_field() const { return name_; }
    CTarnList* list() const { return list_; }
    CTarnBtn* offer_button() const { return offer_; }
    CTarnBtn* prev_button() const { return prev_; }
    CTarnBtn* next_button() const { return next_; }

    void OnOfferJob();
    void OnNext();
    void OnPrev();

signals:
    // A job was offered and taken: the screens behind show the hire at once.
    void jobTaken();

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void ShowPerson();
    void UpdateButtons();

    League& league_;
    const StaffNames& names_;
    std::vector<StaffRef> people_;
    int position_ = 0;
    Prompt& prompt_;
    bool hired_ = false;
    QLineEdit* name_;
    CTarnList* list_;
    CTarnBtn* offer_;
    CTarnBtn* prev_;
    CTarnBtn* next_;
    CTarnBtn* exit_;
};

class CStaffListDlg : public QDialog {
    Q_OBJECT
public:
    CStaffListDlg(League& league, const StaffNames& names, const CColorScheme* scheme, Prompt& prompt,
                  QWidget* parent = nullptr);

    CTarnList* list() const { return list_; }
    QComboBox* job_combo() const { return job_combo_; }
    QComboBox* school_combo() const { return school_combo_; }
    CTarnBtn* by_job_button() const { return by_job_; }
    CTarnBtn* by_school_button() const { return by_school_; }
    const StaffListFilter& filter() const { return filter_; }
    int sort_column() const { return sort_column_; }
    // The people of the rows, in the order shown.
    std::vector<StaffRef> ShownPeople() const;

    void OnByJob();
    void OnBySchool();
    void OnColumnClick(int column);
    void OnDoubleClick(int row);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    // Refills the rows; the list keeps its scroll position.
    void FillRows();
    void OnJobChanged(int index);
    void OnSchoolChanged(int index);

    League& league_;
    const StaffNames& names_;
    const CColorScheme* scheme_;
    Prompt& prompt_;
    StaffListFilter filter_;
    int sort_column_ = 1;
    std::vector<StaffListRow> rows_;
    bool filling_ = false;
    QComboBox* job_combo_;
    QComboBox* school_combo_;
    CTarnBtn* by_job_;
    CTarnBtn* by_school_;
    CTarnList* list_;
    CTarnBtn* exit_;
};

}  // namespace elm
