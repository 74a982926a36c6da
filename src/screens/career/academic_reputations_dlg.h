#pragma once
// College / Academic Reputations Report: every school's rank in one subject (By Subject) or one
// school's rank in every subject (By School).

#include <QDialog>
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "career/academic_reputations.h"
#include "files/game_options.h"
#include "ui/report_screen.h"

class QComboBox;

namespace elm {

class CTarnBtn;
class CTarnList;

class CAcademicReputationsDlg : public QDialog {
    Q_OBJECT
public:
    // `subject_names`: the 48 subjects' names from the subject-name library.
    CAcademicReputationsDlg(const League& league, const CColorScheme& scheme,
                            std::vector<std::string> school_names, std::vector<std::string> subject_names,
                            QWidget* parent = nullptr);
    // The scheme is kept by address: a temporary one is refused.
    CAcademicReputationsDlg(const League& league, const CColorScheme&& scheme,
                            std::vector<std::string> school_names, std::vector<std::string> subject_names,
                            QWidget* parent = nullptr) = delete;
    CTarnList* list() const { return list_; }
    QComboBox* subject_combo() const { return subjects_; }
    QComboBox* school_combo() const { return schools_; }
    CTarnBtn* by_subject() const { return by_subject_; }
    CTarnBtn* by_school() const { return by_school_; }
    const AcademicReputations& rules() const { return rules_; }
    void OnBySubject();
    void OnBySchool();
    void SortBy(int column);
    std::vector<std::string> PrintLines() const;
    ReportPrinter printer = DefaultReportPrinter();

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void Fill();
    void ShowView();

    AcademicReputations rules_;
    std::vector<AcademicRow> rows_;
    std::array<CTarnList*, 2> lists_{};  // By Subject, By School
    CTarnList* list_;
    QComboBox* schools_;
    QComboBox* subjects_;
    CTarnBtn* by_subject_;
    CTarnBtn* by_school_;
};

}  // namespace elm
