/*
 * Declares the dialog that shows one percentage editor as a table of fields. Each field has a line
 * edit and up and down spin buttons, each group has a rebalance button, and the form also has a
 * scout-recommendation button and OK and Cancel. The dialog builds a PercentPlanEditor from the
 * given spec and keeps references to the caller's editing state, working record and prompt. The On
 * handlers are public, so a caller can drive the form without clicking. The three final subclasses
 * differ only in the spec they pass.
 */
#pragma once
// The three percentage editors of the Select Screen: offensive game plan, defensive game plan
// and run details. One form shows an editor's table of fields; the rules are PercentPlanEditor's.

#include <QDialog>
#include <vector>

#include "files/game_options.h"
#include "platform/prompt.h"
#include "team/percent_plan_editor.h"

class QLineEdit;
class QToolButton;

namespace elm {

class CTarnBtn;

class CPercentPlanDlg : public QDialog {
    Q_OBJECT
public:
    // editing, working and prompt are kept as references, so each must outlive the dialog.
    CPercentPlanDlg(const PercentEditorSpec& spec, TeamPlanEditing& editing, TeamPlanRecord& working,
                    const std::string& school_name, const CColorScheme* scheme, Prompt& prompt,
                    QWidget* parent = nullptr);

    // The accepted flag: 1 only after OK passed its checks.
    bool accepted_flag() const { return editor_.accepted(); }
    // k is a field number and is cast and used without a range check, so it must lie within the
    // editor's field count.
    QLineEdit* field(int k) const { return edits_[static_cast<std::size_t>(k)]; }
    QToolButton* spin_up(int k) const { return ups_[static_cast<std::size_t>(k)]; }
    QToolButton* spin_down(int k) const { return downs_[static_cast<std::size_t>(k)]; }
    // group is a group number, the same one OnRebalance takes; like the field accessors it is not
    // range-checked.
    CTarnBtn* rebalance_button(int group) const { return rebalance_[static_cast<std::size_t>(group)]; }
    CTarnBtn* recommend_button() const { return recommend_; }
    CTarnBtn* ok_button() const { return ok_; }

    void OnRebalance(int group);
    void OnScoutRecommendations();
    void OnSpin(int field, bool up);
    void OnOK();

private:
    void ReadFields();
    void WriteFields();

    // Holds the percentage rules and the accepted state that accepted_flag reports.
    PercentPlanEditor editor_;
    TeamPlanEditing& editing_;
    TeamPlanRecord& working_;
    Prompt& prompt_;
    // edits_, ups_ and downs_ are indexed alike: entry k of each belongs to field k.
    std::vector<QLineEdit*> edits_;
    std::vector<QToolButton*> ups_;
    std::vector<QToolButton*> downs_;
    std::vector<CTarnBtn*> rebalance_;
    CTarnBtn* recommend_ = nullptr;
    CTarnBtn* ok_ = nullptr;
    CTarnBtn* cancel_ = nullptr;
};

// The Select Screen's names for the three forms.
class COffensePlanDlg final : public CPercentPlanDlg {
    Q_OBJECT
public:
    // Fixes the spec to OffensePlanSpec(); the defense and run-details forms pass their own spec
    // the same way.
    COffensePlanDlg(TeamPlanEditing& editing, TeamPlanRecord& working, const std::string& school_name,
                    const CColorScheme* scheme, Prompt& prompt, QWidget* parent = nullptr)
        : CPercentPlanDlg(OffensePlanSpec(), editing, working, school_name, scheme, prompt, parent) {}
};
class CDefensePlanDlg final : public CPercentPlanDlg {
    Q_OBJECT
public:
    CDefensePlanDlg(TeamPlanEditing& editing, TeamPlanRecord& working, const std::string& school_name,
                    const CColorScheme* scheme, Prompt& prompt, QWidget* parent = nullptr)
        : CPercentPlanDlg(DefensePlanSpec(), editing, working, school_name, scheme, prompt, parent) {}
};
class CRunDetailsDlg final : public CPercentPlanDlg {
    Q_OBJECT
public:
    CRunDetailsDlg(TeamPlanEditing& editing, TeamPlanRecord& working, const std::string& school_name,
                   const CColorScheme* scheme, Prompt& prompt, QWidget* parent = nullptr)
        : CPercentPlanDlg(RunDetailsSpec(), editing, working, school_name, scheme, prompt, parent) {}
};

}  // namespace elm
