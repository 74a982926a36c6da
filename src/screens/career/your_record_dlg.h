#pragma once
// Records / Coaching Breakdown: the user's career as head coach, season by season.

#include <QDialog>
#include <string>
#include <vector>

#include "files/game_options.h"
#include "ui/report_screen.h"

namespace elm {

class CTarnList;
struct League;

class CYourRecordDlg : public QDialog {
    Q_OBJECT
public:
    CYourRecordDlg(const League& league, const CColorScheme& scheme,
                   const std::vector<std::string>& school_names, std::string coach_name,
                   QWidget* parent = nullptr);
    // The scheme is kept by address: a temporary one is refused.
    CYourRecordDlg(const League& league, const CColorScheme&& scheme,
                   const std::vector<std::string>& school_names, std::string coach_name,
                   QWidget* parent = nullptr) = delete;
    CTarnList* list() const { return list_; }
    std::vector<std::string> PrintLines() const;
    ReportPrinter printer = DefaultReportPrinter();

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    std::string coach_;
    std::vector<std::vector<std::string>> rows_;
    CTarnList* list_;
};

}  // namespace elm
