#pragma once
// Records / Past Rankings: every school's year-end ranking or value in one measure for a chosen
// season. A double-click opens the school's schedule through the opener's callback.

#include <QDialog>
#include <functional>
#include <string>
#include <vector>

#include "files/game_options.h"
#include "records/past_rankings.h"
#include "ui/report_screen.h"

class QComboBox;

namespace elm {

class CTarnList;

class CPastRankingsDlg : public QDialog {
    Q_OBJECT
public:
    CPastRankingsDlg(const League& league, const CColorScheme& scheme, std::vector<std::string> school_names,
                     QWidget* parent = nullptr);
    // The scheme is kept by address: a temporary one is refused.
    CPastRankingsDlg(const League& league, const CColorScheme&& scheme, std::vector<std::string> school_names,
                     QWidget* parent = nullptr) = delete;
    CTarnList* list() const { return list_; }
    QComboBox* measure_combo() const { return measures_; }
    QComboBox* season_combo() const { return seasons_; }
    int measure() const { return measure_; }
    int season() const { return season_; }
    void OpenRow(int row);
    std::vector<std::string> PrintLines() const;
    ReportPrinter printer = DefaultReportPrinter();
    std::function<void(QWidget* parent, int school)> on_open_schedule;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void Fill();

    const League& league_;
    std::vector<std::string> names_;
    std::vector<PastRankingRow> rows_;
    int measure_ = 0;
    int season_ = 0;
    CTarnList* list_;
    QComboBox* measures_;
    QComboBox* seasons_;
};

}  // namespace elm
