#pragma once
// The four depth-chart editors. One form shows a unit's table: a combo box per slot, a
// playing-time list per starter, the unit's settings, the player header and scouting report.
// Everything they show comes from DepthChartEditor.

#include <QDialog>
#include <map>
#include <vector>

#include "files/game_options.h"
#include "platform/prompt.h"
#include "team/depth_chart_editor.h"

class QCheckBox;
class QComboBox;
class QGridLayout;
class QGroupBox;
class QLabel;
class QLineEdit;
class QRadioButton;
class QValidator;
class QVBoxLayout;

namespace elm {

class CTarnBtn;
class CTarnList;

class CDepthChartDlg : public QDialog {
    Q_OBJECT
public:
    CDepthChartDlg(const DepthUnitSpec& unit, TeamPlanEditing& editing, TeamPlanRecord& working,
                   const PlayerNames& names, const CColorScheme* scheme, Prompt& prompt,
                   QWidget* parent = nullptr);

    bool accepted_flag() const { return editor_.accepted(); }
    const DepthChartEditor& editor() const { return editor_; }
    QComboBox* slot_combo(int slot) const { return slots_[static_cast<std::size_t>(slot)]; }
    QComboBox* playing_time_combo(int k) const { return playing_time_[static_cast<std::size_t>(k)]; }
    QLabel* header() const { return header_; }
    CTarnList* report() const { return report_; }
    CTarnBtn* recommend_button() const { return recommend_; }
    CTarnBtn* ok_button() const { return ok_; }
    // The control a unit setting is shown in (QLineEdit, QCheckBox or the value-1 QRadioButton).
    QWidget* setting_control(int k) const { return settings_[static_cast<std::size_t>(k)]; }
    QRadioButton* left_right_radio() const { return left_right_; }

    void OnScoutRecommendations();
    void OnOK();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    // The chart: a group per run of slots sharing a caption, a combo box per slot.
    void BuildSlots(const DepthUnitSpec& unit, QGridLayout& chart);
    // The side column, top to bottom: playing time, the unit's settings, the player header
    // and scouting report, then the buttons.
    void BuildPlayingTime(const DepthUnitSpec& unit, QVBoxLayout& side);
    void BuildSettings(const DepthUnitSpec& unit, const CColorScheme* scheme, QVBoxLayout& side);
    void AddNumberSetting(const DepthSettingSpec& s, int index, QValidator* validator,
                          const CColorScheme* scheme, QVBoxLayout& side);
    void AddCheckSetting(const DepthSettingSpec& s, int index, QVBoxLayout& side);
    void AddSideRadios(int index, QVBoxLayout& side);
    void BuildReport(const CColorScheme* scheme, QVBoxLayout& side);
    void BuildButtons(const DepthUnitSpec& unit, const CColorScheme* scheme, QVBoxLayout& side);
    void FillSlotCombo(int slot);
    void ShowHeader();
    void ApplyOrientation();
    void ReadControls();

    DepthChartEditor editor_;
    TeamPlanRecord& working_;
    Prompt& prompt_;
    std::vector<QComboBox*> slots_;
    std::vector<QGroupBox*> slot_groups_;
    std::vector<QComboBox*> playing_time_;
    std::vector<QLabel*> playing_time_labels_;
    std::vector<QWidget*> settings_;
    std::vector<QLineEdit*> setting_edits_;
    QRadioButton* left_right_ = nullptr;
    QLabel* header_ = nullptr;
    CTarnList* report_ = nullptr;
    CTarnBtn* recommend_ = nullptr;
    CTarnBtn* ok_ = nullptr;
    CTarnBtn* cancel_ = nullptr;
    bool filling_ = false;
};

// The Select Screen's names for the four units.
class CDepthChartQbRbRcvDlg final : public CDepthChartDlg {
    Q_OBJECT
public:
    CDepthChartQbRbRcvDlg(TeamPlanEditing& e, TeamPlanRecord& w, const PlayerNames& n, const CColorScheme* s,
                          Prompt& p, QWidget* parent = nullptr)
        : CDepthChartDlg(QbRbRcvUnit(), e, w, n, s, p, parent) {}
};
class CDepthChartOlKickDlg final : public CDepthChartDlg {
    Q_OBJECT
public:
    CDepthChartOlKickDlg(TeamPlanEditing& e, TeamPlanRecord& w, const PlayerNames& n, const CColorScheme* s,
                         Prompt& p, QWidget* parent = nullptr)
        : CDepthChartDlg(OlKickingUnit(), e, w, n, s, p, parent) {}
};
class CDepthChartDlLbDlg final : public CDepthChartDlg {
    Q_OBJECT
public:
    CDepthChartDlLbDlg(TeamPlanEditing& e, TeamPlanRecord& w, const PlayerNames& n, const CColorScheme* s,
                       Prompt& p, QWidget* parent = nullptr)
        : CDepthChartDlg(DlLbUnit(), e, w, n, s, p, parent) {}
};
class CDepthChartSecondaryDlg final : public CDepthChartDlg {
    Q_OBJECT
public:
    CDepthChartSecondaryDlg(TeamPlanEditing& e, TeamPlanRecord& w, const PlayerNames& n,
                            const CColorScheme* s, Prompt& p, QWidget* parent = nullptr)
        : CDepthChartDlg(SecondaryUnit(), e, w, n, s, p, parent) {}
};

}  // namespace elm
