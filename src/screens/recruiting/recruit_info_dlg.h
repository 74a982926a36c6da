#pragma once
// Recruit Information: one recruit's page, stepping through the opener's list with Prev and
// Next. From it the High School page of his school and, from the scout's report, the Staff
// Member page of the reporting scout.

#include <QDialog>
#include <array>
#include <memory>

#include "recruiting/recruit_info.h"
#include "screens/recruiting/recruiting_screen_context.h"

class QLineEdit;

namespace elm {

class CTarnBtn;
class CTarnList;

class CRecruitInfoDlg : public QDialog {
    Q_OBJECT
public:
    // `recruits` in the opener's shown order; `position` the chosen row.
    CRecruitInfoDlg(const RecruitingScreenContext& context, std::vector<int> recruits, int position,
                    QWidget* parent = nullptr);
    ~CRecruitInfoDlg() override;

    // The recruit shown last (the board selects him again).
    int recruit() const { return browser_.recruit(); }
    int statistics_page() const { return stats_page_; }
    int information_page() const { return info_page_; }

    void OnNext();
    void OnPrev();
    void OnViewHighSchool();
    void ShowStatisticsPage(int page);
    void ShowInformationPage(int page);
    // A double-click on the information list.
    void OnDblClkInfo();

    QLineEdit* name_box() const { return name_; }
    CTarnList* biography() const { return biography_; }
    CTarnList* information() const { return information_; }
    CTarnList* schools() const { return schools_; }
    CTarnList* statistics() const { return statistics_; }
    CTarnBtn* prev_button() const { return prev_; }
    CTarnBtn* next_button() const { return next_; }
    CTarnBtn* high_school_button() const { return high_school_; }

private:
    void ShowRecruit();
    void FillSchools();
    void FillInformation();
    void OnColumnClickSchools(int column);
    CTarnBtn* Button(const char* caption, const char* name);

    const RecruitingScreenContext& context_;
    CLeagueEngine& engine_;  // the game's own
    RecruitInfo info_;
    RecruitBrowser browser_;
    std::vector<RecruitSchoolRow> school_rows_;
    int stats_page_ = PassingPage;
    int info_page_ = AdditionalInfoPage;

    QLineEdit* name_;  // 1057
    CTarnList* biography_;
    CTarnList* information_;
    CTarnList* schools_;
    CTarnList* statistics_;
    std::array<CTarnBtn*, 5> stats_buttons_{};
    std::array<CTarnBtn*, 2> info_buttons_{};
    CTarnBtn* high_school_ = nullptr;
    CTarnBtn* prev_ = nullptr;
    CTarnBtn* next_ = nullptr;
    CTarnBtn* exit_ = nullptr;
};

}  // namespace elm
