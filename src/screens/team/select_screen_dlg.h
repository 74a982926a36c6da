#pragma once
// The Select Screen: the one door to the user's team plan. A click on one of its eight rows runs
// that editor on a working copy of the plan; the frame (TeamPlanEditing) writes back what an
// accepted editor owns.

#include <QDialog>
#include <optional>
#include <string>

#include "files/game_options.h"
#include "files/name_libraries.h"
#include "platform/fatal_error.h"
#include "platform/prompt.h"
#include "team/team_plan_editing.h"

namespace elm {

class CTarnBtn;
class CTarnList;

struct SelectScreenInputs {
    const CColorScheme* scheme = nullptr;
    std::string school_name;
    NameLibraries libraries;  // the depth charts read the first and last names
};

class CSelectScreenDlg final : public QDialog {
    Q_OBJECT
public:
    // Opening tops up the user's roster (TeamPlanEditing::OpenSelectScreen).
    CSelectScreenDlg(TeamPlanEditing& editing, SelectScreenInputs inputs, Prompt& prompt,
                     QWidget* parent = nullptr);

    CTarnList* list() const { return list_; }
    CTarnBtn* ok_button() const { return ok_; }

    void OnClickList();
    // Run one editor: kinds 0-3 and 4-7. Returns whether it was accepted.
    bool EditPlanA(int kind);
    bool EditPlanB(int kind);
    // A name library that could not be read ends the screen; the opener rethrows it.
    void ThrowIfFailed() const;

protected:
    void showEvent(QShowEvent* event) override;

private:
    bool RunEditor(PlanEditorKind kind, TeamPlanRecord& working);

    TeamPlanEditing& editing_;
    SelectScreenInputs inputs_;
    Prompt& prompt_;
    CTarnList* list_ = nullptr;
    CTarnBtn* ok_ = nullptr;
    std::optional<FatalError> failure_;
};

}  // namespace elm
