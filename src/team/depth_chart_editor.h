#pragma once
// The model shared by the four depth-chart editors: the 200-entry player list, the slots with
// their states and combo items, the player header and scouting report, Scout Recommendations,
// the roster-minimum warning, the unit's settings and the ordered checks of OK. Each unit is a
// table (DepthUnitSpec); the Qt editors only show what this returns.

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "engine/league.h"
#include "engine/league_engine.h"
#include "team/team_plan_editing.h"

namespace elm {

class NameLibraries;

// --- The units as tables ------------------------------------------------------------------

struct DepthSlotSpec {
    const char* group;  // the caption of its group on the screen
    TeamPlanRecord::Field plan_int;
    int kind;                  // DepthSlotKind at opening
    int kind_after_recommend;  // the kind its items are refilled with after Scout Recommendations
};

struct PlayingTimeSpec {
    const char* label;
    TeamPlanRecord::Field plan_int;
};

enum class DepthSettingKind {
    Number,  // a two-digit edit with a spin, 0-99
    Check,   // a check box, 0 or 1
    Choice,  // a pair of radio buttons, 0 or 1; any other value checks neither and is kept
};
struct DepthSettingSpec {
    const char* label;
    TeamPlanRecord::Field plan_int;
    DepthSettingKind kind;
};

// Captions that follow an orientation setting: one per caption it changes, for values 0 and 1
// and the dialog's own caption for any other value.
struct OrientationCaption {
    const char* for_value[2];
    const char* otherwise;
    int slot;          // the slot whose group it titles, -1 none
    int playing_time;  // the playing-time list it labels, -1 none
};

// One check of OK: fails when any pair of slots shows the same listed player, or (pairs
// empty) when any of `blank_slots` is blank. Slots are indexes into the unit's slot table.
struct DepthCheck {
    std::vector<std::pair<int, int>> pairs;
    std::vector<int> blank_slots;
    const char* message;
};

struct DepthUnitSpec {
    PlanEditorKind kind;
    const char* caption;
    const char* recommend_button;
    std::vector<DepthSlotSpec> depth_slots;
    std::vector<PlayingTimeSpec> playing_time;
    std::vector<DepthSettingSpec> settings;
    // The box the unit's two-digit settings stand in, and the note under its title: none when
    // null.
    const char* number_box = nullptr;
    const char* number_box_note = nullptr;
    // A note the screen shows under the chart; none when null.
    const char* note = nullptr;
    int orientation_setting = -1;  // index into settings whose value relabels the captions
    std::vector<OrientationCaption> orientation_captions;
    std::vector<DepthCheck> checks;
};

const DepthUnitSpec& QbRbRcvUnit();
const DepthUnitSpec& OlKickingUnit();
const DepthUnitSpec& DlLbUnit();
const DepthUnitSpec& SecondaryUnit();
// The unit of a depth-chart editor; null for the other editors.
const DepthUnitSpec* DepthUnitOf(PlanEditorKind kind);
// The name the depth-chart screens give depth slot `slot` (0 to 63): its group's caption
// ("Weak Cornerback"), numbered in a group of several ("Quarterbacks 2"); "Depth slot N" for
// a slot no screen shows.
std::string DepthSlotName(int slot);

// The secondary's two orientation radio buttons (the setting's value 0 and 1).
inline constexpr const char* kCornerbacksLeftRightText = "Orient CB by Left and Right sides of formations";
inline constexpr const char* kCornerbacksTopWrText = "Orient CB by placing top CB against top WR";

inline constexpr const char* kDepthEditorErrorCaption = "Depth Chart Error";
inline constexpr int kPlayingTimeItems = 9;
// "9 (Most)" .. "1 (Least)"; item i stands for the value 9 - i.
const std::array<const char*, kPlayingTimeItems>& PlayingTimeItems();
// Position abbreviations by PositionCode 1-16 (index 0 empty).
const std::array<const char*, 17>& PositionAbbreviations();

// The "You need at least ..." warning for a school whose active players fall short of a
// position's minimum; nothing when none does.
std::optional<std::string> RosterMinimumWarning(const League& league, int school);

// --- The player list ------------------------------------------------------------------------

struct DepthChartEntry {
    int32_t id = 0;
    int position = 0;
    int index = 0;
    std::string combo_text = "   ";
    std::string header_text = "   ";
};
inline constexpr int kDepthEntries = 200;
inline constexpr int kBlankEntry = 199;
inline constexpr int kMaxListedPlayers = 199;

// Names by string id, read through the libraries' 80-character buffer.
struct PlayerNames {
    std::function<std::string(int id)> first;
    std::function<std::string(int id)> last;
};
// Loads the first- and last-name libraries now if they are not yet (FatalError when one is missing).
PlayerNames LibraryNames(const NameLibraries& libraries);

// One row of the scouting report: label, icon of the shared strip, and the cell value (the
// current estimate, plus 100000 x the growth the staff foresees for attributes that grow).
struct ScoutingRow {
    const char* label;
    int icon;
    int attribute;
    int value;
};

class DepthChartEditor {
public:
    // Opens the editor over `working` (the user's record copy): the roster warning, the list,
    // the slot states and items, the playing time and the settings.
    DepthChartEditor(const DepthUnitSpec& unit, TeamPlanEditing& editing, const TeamPlanRecord& working,
                     const PlayerNames& names);

    const DepthUnitSpec& unit() const { return unit_; }
    const std::optional<std::string>& roster_warning() const { return roster_warning_; }
    int entry_count() const { return entry_count_; }
    const std::array<DepthChartEntry, kDepthEntries>& entries() const { return entries_; }
    const DepthChartEntry& entry(int e) const { return entries_[static_cast<std::size_t>(e)]; }

    // Slot k: the entry it shows, its combo's items (entry indexes), the selected item.
    int slot_state(int slot) const { return states_[static_cast<std::size_t>(slot)]; }
    const std::vector<int>& slot_items(int slot) const { return items_[static_cast<std::size_t>(slot)]; }
    int selected_item(int slot) const { return selected_[static_cast<std::size_t>(slot)]; }
    int slot_kind(int slot) const { return kinds_[static_cast<std::size_t>(slot)]; }
    // The texts of a slot's combo items.
    std::vector<std::string> SlotItemTexts(int slot) const;

    // Choosing item `item` of slot's combo (CBN_SELCHANGE).
    void SelectItem(int slot, int item);
    // Focus on a slot's combo (CBN_SETFOCUS): its entry becomes the current one.
    void FocusSlot(int slot);
    // Puts the listed player `id` into the slot through its items (0: the blank item). False
    // when the slot does not offer him.
    bool ChoosePlayer(int slot, int32_t id);
    // Makes the slot blank even when its items offer no blank (a slot that opened filled): the
    // command line's "0 for blank". OK's checks judge the blank as they judge any other.
    void ClearSlot(int slot);

    int current_entry() const { return current_; }
    // The header (" 12 John Smith QB (Jr*) - Injured") and report of the current player.
    const std::string& header() const { return header_; }
    const std::vector<ScoutingRow>& report() const { return report_; }

    // Playing time: the selected item of each list (-1 when the value was outside 1-9).
    int playing_time_item(int k) const { return playing_time_[static_cast<std::size_t>(k)]; }
    void SetPlayingTimeItem(int k, int item) { playing_time_[static_cast<std::size_t>(k)] = item; }

    // Settings: a Number shows its text; Check and Choice their value.
    const std::string& setting_text(int k) const { return setting_texts_[static_cast<std::size_t>(k)]; }
    void SetSettingText(int k, std::string text) {
        setting_texts_[static_cast<std::size_t>(k)] = std::move(text);
    }
    int setting_value(int k) const { return setting_values_[static_cast<std::size_t>(k)]; }
    void SetSettingValue(int k, int value);
    void SpinSetting(int k, bool up);
    // The captions that the orientation setting gives now, in the order of the unit's
    // orientation_captions.
    std::vector<const char*> OrientationCaptions() const;

    // The automatic depth chart shown in the editor without being kept.
    void ScoutRecommendations();
    // OK's checks in order; the first failure's message, else the store into the working copy.
    std::optional<EditorMessage> Ok();
    bool accepted() const { return accepted_; }
    const TeamPlanRecord& working() const { return working_; }

private:
    void BuildList(const PlayerNames& names);
    void FillSlotItems(int slot);
    void ShowPlayerHeader();
    void FillScoutingReport(int player);

    const DepthUnitSpec& unit_;
    TeamPlanEditing& editing_;
    TeamPlanRecord working_;
    std::optional<std::string> roster_warning_;
    std::array<DepthChartEntry, kDepthEntries> entries_{};
    int entry_count_ = 0;
    std::vector<int> states_;
    std::vector<int> kinds_;
    std::vector<std::vector<int>> items_;
    std::vector<int> selected_;
    std::vector<int> playing_time_;
    std::vector<std::string> setting_texts_;
    std::vector<int> setting_values_;
    int current_ = kBlankEntry;
    std::string header_;
    std::vector<ScoutingRow> report_;
    bool accepted_ = false;
};

}  // namespace elm
