#pragma once
// Season / Power Ratings and Polls (dialog 217, "Power Ratings"): every school's rankings in
// three modes, sortable by any column; a double-click opens the school's schedule and Print
// prints the mode shown. Read-only.

#include <QDialog>
#include <array>
#include <string>
#include <vector>

#include "engine/league.h"
#include "files/game_options.h"
#include "season/power_ratings_view.h"

class QLabel;

namespace elm {

class CTarnBtn;
class CTarnList;

class CPowerRatingsDlg : public QDialog {
    Q_OBJECT
public:
    CPowerRatingsDlg(const League& league, std::vector<PowerRatingRow> rows, std::vector<std::string> names,
                     std::vector<std::string> conference_abbrevs, const CColorScheme& scheme,
                     QWidget* parent = nullptr);
    // The scheme is kept by address: a temporary one is refused.
    CPowerRatingsDlg(const League& league, std::vector<PowerRatingRow> rows, std::vector<std::string> names,
                     std::vector<std::string> conference_abbrevs, const CColorScheme&& scheme,
                     QWidget* parent = nullptr) = delete;

    const PowerRatingsView& rules() const { return view_; }
    CTarnList* list() const { return list_; }
    QLabel* legend() const { return legend_; }
    CTarnBtn* mode_button(PowerMode mode) const { return modes_[static_cast<std::size_t>(mode)]; }

    void SetMode(PowerMode mode);
    void FillList();
    void OnColumnClick(int column);
    void OnDblClkTeam();

private:
    void ShowRows();

    const League& league_;
    const CColorScheme& scheme_;
    std::vector<std::string> names_;
    std::vector<std::string> abbrevs_;
    PowerRatingsView view_;
    CTarnList* list_;                   // 1051
    QLabel* legend_;                    // 1364
    std::array<CTarnBtn*, 3> modes_{};  // 1366, 1368, 1369
    CTarnBtn* print_;                   // 1360
    CTarnBtn* exit_;                    // 1
};

}  // namespace elm
