#pragma once
// Roster / Time Management Overview: the weekly time split of every player of the user's team
// set in one step by position group. It hands back the values typed and whether they changed.

#include <QDialog>
#include <array>

#include "career/time_management.h"
#include "files/game_options.h"
#include "platform/prompt.h"

class QLineEdit;

namespace elm {

class CTarnBtn;

class CTimeManagementOverviewDlg : public QDialog {
    Q_OBJECT
public:
    CTimeManagementOverviewDlg(League& league, const CColorScheme& scheme, const TimeManagementValues& values,
                               Prompt& prompt, QWidget* parent = nullptr);

    QLineEdit* field(int k) const { return fields_[static_cast<std::size_t>(k)]; }
    CTarnBtn* set_button() const { return set_; }
    CTarnBtn* exit_button() const { return exit_; }
    const TimeManagementValues& values() const { return rules_.values(); }
    bool changed() const { return rules_.changed(); }

    void OnOK();

private:
    League& league_;
    Prompt& prompt_;
    TimeManagementOverview rules_;
    std::array<QLineEdit*, kTimeManagementValues> fields_{};
    CTarnBtn* set_;
    CTarnBtn* exit_;
};

}  // namespace elm
