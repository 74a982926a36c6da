#pragma once
// College / Financial Report: every school's revenue (Revenue Summary) and, on a double-click,
// one school's revenue by category (School Revenue). Both only read the league.

#include <QDialog>
#include <functional>
#include <string>
#include <vector>

#include "career/revenue_report.h"
#include "files/game_options.h"
#include "ui/report_screen.h"

class QComboBox;

namespace elm {

class CTarnBtn;
class CTarnList;

class CSchoolRevenueDlg : public QDialog {
    Q_OBJECT
public:
    CSchoolRevenueDlg(const League& league, const CColorScheme& scheme, std::vector<std::string> school_names,
                      int school, QWidget* parent = nullptr);
    // The scheme is kept by address: a temporary one is refused.
    CSchoolRevenueDlg(const League& league, const CColorScheme&& scheme,
                      std::vector<std::string> school_names, int school, QWidget* parent = nullptr) = delete;
    CTarnList* list() const { return list_; }
    QComboBox* school_combo() const { return combo_; }
    int school() const { return school_; }
    std::vector<std::string> PrintLines() const;
    ReportPrinter printer = DefaultReportPrinter();

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void Fill();
    void OnSelChangeSchool(int index);

    const League& league_;
    std::vector<std::string> names_;
    int school_;
    std::vector<RevenueRow> rows_;
    QComboBox* combo_;
    CTarnList* list_;
};

class CRevenueSummaryDlg : public QDialog {
    Q_OBJECT
public:
    CRevenueSummaryDlg(const League& league, const CColorScheme& scheme,
                       std::vector<std::string> school_names, QWidget* parent = nullptr);
    // The scheme is kept by address: a temporary one is refused.
    CRevenueSummaryDlg(const League& league, const CColorScheme&& scheme,
                       std::vector<std::string> school_names, QWidget* parent = nullptr) = delete;
    CTarnList* list() const { return list_; }
    int sort_column() const { return sort_column_; }
    void SortBy(int column);
    // Opens School Revenue for the list row `row`; nothing for a row outside the league.
    void OpenRow(int row);
    std::vector<std::string> PrintLines() const;
    ReportPrinter printer = DefaultReportPrinter();
    // Runs the School Revenue screen (tests answer it themselves).
    std::function<void(CSchoolRevenueDlg&)> run_school = [](CSchoolRevenueDlg& d) { d.exec(); };

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void Refill();

    const League& league_;
    const CColorScheme& scheme_;
    std::vector<std::string> names_;
    std::vector<RevenueRow> rows_;
    int sort_column_ = 2;
    CTarnList* list_;
};

}  // namespace elm
