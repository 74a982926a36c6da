/*
 * Declares two dialogs. CTeamHistoryDlg lists every school's all-time record from TeamHistoryRow
 * rows and can be re-sorted by column. CBowlHistoryDlg shows one school's BowlHistoryRow rows,
 * with a school combo and labels for overall and post-season totals. The team-history dialog holds
 * the league and scheme by reference, so both must outlive it. It shows a CBowlHistoryDlg through
 * run_bowl_history, and each dialog offers PrintLines and a swappable printer.
 */
#pragma once
// Records / Team Performances: every school's all-time record (Team History) and, on a
// double-click, one school's post-season games season by season (Bowl History).

#include <QDialog>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "files/game_options.h"
#include "records/team_history.h"
#include "ui/report_screen.h"

class QComboBox;
class QLabel;

namespace elm {

class CTarnList;

class CBowlHistoryDlg : public QDialog {
    Q_OBJECT
public:
    CBowlHistoryDlg(const League& league, const CColorScheme& scheme, std::vector<std::string> school_names,
                    std::vector<std::string> bowl_names, int school, QWidget* parent = nullptr);
    // The scheme is kept by address: a temporary one is refused.
    CBowlHistoryDlg(const League& league, const CColorScheme&& scheme, std::vector<std::string> school_names,
                    std::vector<std::string> bowl_names, int school, QWidget* parent = nullptr) = delete;
    CTarnList* list() const { return list_; }
    QComboBox* school_combo() const { return combo_; }
    QLabel* overall() const { return overall_; }
    QLabel* post_season() const { return post_season_; }
    const BowlHistory& rules() const { return rules_; }
    int fills() const { return fills_; }
    std::vector<std::string> PrintLines() const;
    ReportPrinter printer = DefaultReportPrinter();

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void Fill();

    BowlHistory rules_;
    std::vector<BowlHistoryRow> rows_;
    int fills_ = 0;
    QComboBox* combo_;
    QLabel* overall_;
    QLabel* post_season_;
    CTarnList* list_;
};

class CTeamHistoryDlg : public QDialog {
    Q_OBJECT
public:
    CTeamHistoryDlg(const League& league, const CColorScheme& scheme, std::vector<std::string> school_names,
                    std::vector<std::string> bowl_names, QWidget* parent = nullptr);
    // The scheme is kept by address: a temporary one is refused.
    CTeamHistoryDlg(const League& league, const CColorScheme&& scheme, std::vector<std::string> school_names,
                    std::vector<std::string> bowl_names, QWidget* parent = nullptr) = delete;
    CTarnList* list() const { return list_; }
    int sort_column() const { return sort_column_; }
    void SortBy(int column);
    void OpenRow(int row);
    std::vector<std::string> PrintLines() const;
    ReportPrinter printer = DefaultReportPrinter();
    // The default runs the dialog modally with exec; replacing this function lets a caller show or
    // inspect it without blocking.
    std::function<void(CBowlHistoryDlg&)> run_bowl_history = [](CBowlHistoryDlg& d) { d.exec(); };

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void ShowRows();

    // Held by reference, not copied: the league and scheme must stay alive as long as this dialog
    // does.
    const League& league_;
    const CColorScheme& scheme_;
    std::vector<std::string> names_;
    std::vector<std::string> bowls_;
    std::vector<TeamHistoryRow> rows_;
    // Rows start sorted by column 1 until SortBy picks another.
    int sort_column_ = 1;
    CTarnList* list_;
};

}  // namespace elm
