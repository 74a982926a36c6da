#pragma once
// The Records menu's recruiting lists: the All-Country team (a double-click opens the
// recruit's page), ELM Today's ranking of the signed classes, and the Scoutline Top 100 high
// schools (a double-click opens the high school's page).

#include <QDialog>

#include "recruiting/all_country_team.h"
#include "recruiting/recruiting_rankings.h"
#include "screens/recruiting/recruiting_screen_context.h"

namespace elm {

class CTarnList;

class CAllCountryTeamDlg : public QDialog {
    Q_OBJECT
public:
    explicit CAllCountryTeamDlg(const RecruitingScreenContext& context, QWidget* parent = nullptr);
    CTarnList* list() const { return list_; }
    void OnDblClkList();

private:
    const RecruitingScreenContext& context_;
    CTarnList* list_;  // 1346
};

class CRecruitRankingsDlg : public QDialog {
    Q_OBJECT
public:
    explicit CRecruitRankingsDlg(const RecruitingScreenContext& context, QWidget* parent = nullptr);
    CTarnList* list() const { return list_; }

private:
    CTarnList* list_;  // 1346
};

class CTopHighSchoolsDlg : public QDialog {
    Q_OBJECT
public:
    explicit CTopHighSchoolsDlg(const RecruitingScreenContext& context, QWidget* parent = nullptr);
    CTarnList* list() const { return list_; }
    void OnDblClkList();

private:
    const RecruitingScreenContext& context_;
    CTarnList* list_;  // 1051
};

}  // namespace elm
