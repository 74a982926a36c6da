#pragma once
// The Select Screen's frame around the eight plan editors: which editor owns which integers of
// the team plan, how an accepted editor's working copy goes back into the shared record, and the
// small rules the three percentage editors share (the spin step and the Rebalance of a share
// group). Every editor works on a copy of the user's whole TeamPlanRecord and writes back only
// its own integers, so two editors can never undo each other's changes.

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/league.h"
#include "engine/league_engine.h"
#include "files/game_options.h"

namespace elm {

// The eight rows of the Select Screen, in row order; the value is the row's item data.
enum class PlanEditorKind : int {
    OffensivePlan = 0,
    DefensivePlan = 1,
    DepthQbRbRcv = 2,
    DepthOlKicking = 3,
    DepthDlLb = 4,
    DepthSecondary = 5,
    RunDetails = 6,
    PrimaryFormations = 7,
};
inline constexpr int kPlanEditors = 8;

struct SelectScreenRow {
    PlanEditorKind kind;
    const char* text;
    const char* title_prefix;  // nullptr: the depth charts keep their own captions
};
const std::array<SelectScreenRow, kPlanEditors>& SelectScreenRows();
inline constexpr const char* kSelectScreenCaption = "Select Screen";

// The "Invalid Entry" message of an editor.
struct EditorMessage {
    std::string text;
    std::string caption;
};
inline constexpr const char* kInvalidEntryCaption = "Invalid Entry";

// A number field's value: the decimal integer of its digits; an empty field counts as 0.
int FieldValue(std::string_view text);
// One click on a number field's spin: up adds 1 but stops at 99 (a typed 250 becomes 99), down
// takes 1 but stops at 0.
int SpinStep(int value, bool up);
// Scales a share group to a total of 100. False (and the values untouched) when the group
// holds nothing to scale.
bool Rebalance(std::span<int> values);

class TeamPlanEditing {
public:
    // `engine` is bound to `league`; its generator and prompt serve every editor's engine call.
    TeamPlanEditing(League& league, CLeagueEngine& engine);

    int school() const;
    League& league() { return league_; }
    const League& league() const { return league_; }
    CLeagueEngine& engine() { return engine_; }

    // The notice shown before the Select Screen opens, if any.
    static std::optional<std::string_view> Notice(const GameOptions& options);
    // Opening the Select Screen tops up the user's roster, every time, before any editor.
    void OpenSelectScreen();

    // The editor run: gets the working copy and returns true when the editor was accepted.
    using RunEditor = std::function<bool(PlanEditorKind kind, TeamPlanRecord& working)>;
    // Runs editors 0-3 (EditPlanA) or 4-7 (EditPlanB) and writes back what an accepted one owns.
    // Returns whether it was accepted.
    bool EditPlanA(int kind, const RunEditor& run);
    bool EditPlanB(int kind, const RunEditor& run);

    // A fresh working copy of the user's record.
    TeamPlanRecord WorkingCopy() const;
    // Copies the editor's own integers from `working` into the user's shared record.
    void WriteBack(PlanEditorKind kind, const TeamPlanRecord& working);
    // Primary Formations accepted: a new offensive formation restarts the offensive
    // coordinator's years with it; the defensive front is always stored.
    void StorePrimaryFormations(int offense, int defense);

    // Points the engine's default region at the user's school's region.
    void SetRegion();
    // The percentage editors' Scout Recommendations: the engine's recommended plan is copied
    // into the editor's integers of `working`; the shared record ends as it was.
    void RecommendPlan(PlanEditorKind kind, TeamPlanRecord& working);

    TeamPlanRecord& shared();

private:
    bool Edit(PlanEditorKind kind, const RunEditor& run);

    League& league_;
    CLeagueEngine& engine_;
};

}  // namespace elm
