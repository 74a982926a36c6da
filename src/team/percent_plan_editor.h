#pragma once
// The three percentage editors (offensive game plan, defensive game plan, run details): their
// fields as tables, and the editor's behaviour over the texts of its fields, so that the Qt
// forms and the command line only show and type what this returns.

#include <optional>
#include <span>
#include <string>
#include <vector>

#include "engine/team_plan_record.h"
#include "team/team_plan_editing.h"

namespace elm {

struct PercentField {
    const char* group;  // the group caption
    const char* row;    // the down of a grid cell ("First Down"), nullptr outside the grids
    const char* label;  // the field's label; a grid cell's distance band
    TeamPlanRecord::Field plan_int;
    int max_chars;
};

// A group of fields that must total 100, with its Rebalance button.
struct ShareGroup {
    int first;  // index of its first field in the editor's field table
    int count;
    const char* message;
};

struct PercentEditorSpec {
    PlanEditorKind kind;
    const char* caption;       // the dialog's own caption
    const char* title_prefix;  // followed by the school's name
    std::span<const PercentField> fields;
    std::span<const ShareGroup> groups;
};

const PercentEditorSpec& OffensePlanSpec();
const PercentEditorSpec& DefensePlanSpec();
const PercentEditorSpec& RunDetailsSpec();
// The spec of one of the three percentage editors; null for the others.
const PercentEditorSpec* PercentSpecOf(PlanEditorKind kind);

class PercentPlanEditor {
public:
    // Every field is written from the working copy.
    PercentPlanEditor(const PercentEditorSpec& spec, const TeamPlanRecord& working);

    const PercentEditorSpec& spec() const { return spec_; }
    const std::vector<std::string>& texts() const { return texts_; }
    const std::string& text(int field) const { return texts_[static_cast<std::size_t>(field)]; }
    void SetText(int field, std::string text) { texts_[static_cast<std::size_t>(field)] = std::move(text); }

    // A click on the field's spin arrow.
    void Spin(int field, bool up);
    // The Rebalance button of one group: its message when the group is all zero.
    std::optional<EditorMessage> RebalanceGroup(int group);
    // OK: every group is rebalanced (each refusing group adds its message); with no message the
    // fields are read into the working copy and the editor is accepted.
    std::vector<EditorMessage> Ok();
    // Scout Recommendations: the recommended values of the editor's integers into the working
    // copy and every field; the shared record is left as it was.
    void ScoutRecommendations(TeamPlanEditing& editing);

    bool accepted() const { return accepted_; }
    bool rebalance_failed() const { return rebalance_failed_; }
    const TeamPlanRecord& working() const { return working_; }

private:
    void WriteFields();

    const PercentEditorSpec& spec_;
    TeamPlanRecord working_;
    std::vector<std::string> texts_;
    bool rebalance_failed_ = false;
    bool accepted_ = false;
};

}  // namespace elm
