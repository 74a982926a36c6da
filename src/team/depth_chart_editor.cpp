/*
 * Edits one depth-chart unit of a school's team plan. The constructor lists the school's active
 * players who are not ruled out, by uniform number, into entries_; records in states_ which entry
 * each depth slot holds, kBlankEntry for none; and builds the items each slot's combo offers.
 * Playing time and settings are read from the working plan too. SelectItem, ChoosePlayer,
 * ClearSlot and the setting calls change only the editor's state, and ScoutRecommendations reads
 * the staff's chart without keeping it in the shared plan. Ok checks the unit's rules and only
 * then writes slots, playing time and settings back to working_.
 */
#include "team/depth_chart_editor.h"

#include <algorithm>

#include "engine/position_names.h"
#include "files/name_libraries.h"

namespace elm {
namespace {

using Plan = TeamPlanRecord;

// Item 0 stands for plan value 9 and item 8 for value 1, so an item index is 9 minus the plan
// value.
constexpr std::array<const char*, kPlayingTimeItems> kPlayingTimeItemTexts = {
    "9 (Most)", "8", "7", "6", "5 (Average)", "4", "3", "2", "1 (Least)"};

// One position's roster floor and the plural its warning prints; index 0 of the table is padding,
// so a PositionCode indexes it directly.
struct RosterMinimum {
    int minimum;
    const char* plural;
};
// By PositionCode 1-16; every editor checks all sixteen, whatever unit it edits.
constexpr std::array<RosterMinimum, 17> kRosterMinimums = {{{0, ""},
                                                            {3, "quarterbacks"},
                                                            {3, "running backs"},
                                                            {2, "fullbacks"},
                                                            {2, "tight ends"},
                                                            {4, "wide receivers"},
                                                            {2, "centers"},
                                                            {3, "offensive guards"},
                                                            {3, "offensive tackles"},
                                                            {1, "punters"},
                                                            {1, "kickers"},
                                                            {3, "defensive ends"},
                                                            {3, "defensive tackles"},
                                                            {3, "inside linebackers"},
                                                            {3, "outside linebackers"},
                                                            {4, "cornerbacks"},
                                                            {3, "safeties"}}};

// Indexed by Class 1-4; the closing ")" is added after the optional redshirt "*" when the header
// is built.
constexpr std::array<const char*, 5> kClassMarks = {"", "(Fr", "(So", "(Jr", "(Sr"};

// One line of a scouting report: its label, an icon number passed through to the report, and the
// attribute whose estimate is shown.
struct ReportLine {
    const char* label;
    int icon;
    int attribute;
};
// These tables are reached through kReports by PositionCode; centers, guards and tackles share
// kLineReport, both defensive line codes share kDlReport and both linebacker codes share
// kLbReport.
const std::vector<ReportLine> kQbReport = {{"Screen Passes", 1, 21},         {"Short Passes (0-10)", 1, 22},
                                           {"Medium Passes (11-20)", 1, 23}, {"Long Passes (21-30)", 1, 24},
                                           {"Deep Passes (31+)", 1, 25},     {"Third Down Passing", 1, 26},
                                           {"Avoid Interceptions", 1, 28},   {"Yards Per Throw", 1, 29},
                                           {"Scramble Frequency", 2, 27},    {"Avoid Fumbles", 2, 45}};
const std::vector<ReportLine> kRbReport = {
    {"Breakaway Speed", 2, 32},     {"Short Yardage", 2, 33}, {"Third Down Running", 2, 34},
    {"Yards Per Carry", 2, 35},     {"Avoid Drops", 4, 38},   {"Catch Frequency", 4, 39},
    {"Third Down Catching", 4, 40}, {"Avoid Fumbles", 2, 45}, {"Punt Returns", 9, 43},
    {"Kick Returns", 9, 44},        {"Endurance", 13, 61}};
const std::vector<ReportLine> kFbReport = {{"Run Blocking", 6, 53},        {"Short Yardage", 2, 33},
                                           {"Third Down Running", 2, 34},  {"Yards Per Carry", 2, 35},
                                           {"Avoid Drops", 4, 37},         {"Catch Frequency", 4, 39},
                                           {"Third Down Catching", 4, 40}, {"Avoid Fumbles", 4, 45},
                                           {"Endurance", 13, 61},          {"Special Teams", 13, 60}};
const std::vector<ReportLine> kTeReport = {
    {"Run Blocking", 6, 53},    {"Avoid Drops", 4, 37},         {"Yards Per Catch", 4, 38},
    {"Catch Frequency", 4, 39}, {"Third Down Catching", 4, 40}, {"Over the Middle", 4, 41},
    {"Avoid Fumbles", 4, 42},   {"Endurance", 13, 61},          {"Special Teams", 13, 60}};
const std::vector<ReportLine> kWrReport = {{"Big Play Receiving", 4, 42},  {"Avoid Drops", 4, 37},
                                           {"Yards Per Catch", 4, 38},     {"Catch Frequency", 4, 39},
                                           {"Third Down Catching", 4, 40}, {"Over the Middle", 4, 41},
                                           {"Avoid Fumbles", 4, 45},       {"Punt Returns", 9, 43},
                                           {"Kick Returns", 9, 44},        {"Endurance", 13, 61}};
const std::vector<ReportLine> kLineReport = {
    {"Run Blocking", 6, 53}, {"Pass Blocking", 6, 54}, {"Endurance", 13, 61}};
const std::vector<ReportLine> kPunterReport = {
    {"Kicking Power", 9, 46}, {"Punts Returned", 9, 47}, {"Punts Inside 20", 9, 48}};
const std::vector<ReportLine> kKickerReport = {{"Kicking Accuracy", 9, 51},
                                               {"Kicking Power", 9, 52},
                                               {"Touchbacks", 9, 50},
                                               {"Kickoff Distance", 9, 49}};
const std::vector<ReportLine> kDlReport = {
    {"Run Defense", 11, 55}, {"Pass Rush", 11, 56}, {"Endurance", 13, 61}};
const std::vector<ReportLine> kLbReport = {{"Run Defense", 11, 55},        {"Pass Rush", 11, 56},
                                           {"Man-to-Man Defense", 14, 57}, {"Zone Defense", 14, 58},
                                           {"Endurance", 13, 61},          {"Special Teams", 13, 60}};
const std::vector<ReportLine> kCbReport = {{"Run Defense", 11, 55},  {"Man-to-Man Defense", 14, 57},
                                           {"Zone Defense", 14, 58}, {"Interceptions", 14, 59},
                                           {"Punt Returns", 9, 43},  {"Kick Returns", 9, 44},
                                           {"Endurance", 13, 61}};
const std::vector<ReportLine> kSReport = {{"Run Defense", 11, 55},  {"Man-to-Man Defense", 14, 57},
                                          {"Zone Defense", 14, 58}, {"Interceptions", 14, 59},
                                          {"Punt Returns", 9, 43},  {"Kick Returns", 9, 44},
                                          {"Endurance", 13, 61},    {"Special Teams", 13, 60}};

// By PositionCode 1-16.
const std::array<const std::vector<ReportLine>*, 17> kReports = {
    nullptr,      &kQbReport,   &kRbReport,   &kFbReport,     &kTeReport,     &kWrReport,
    &kLineReport, &kLineReport, &kLineReport, &kPunterReport, &kKickerReport, &kDlReport,
    &kDlReport,   &kLbReport,   &kLbReport,   &kCbReport,     &kSReport};

// Attributes the staff expects to grow: the report shows their growth after the bar.
bool ShowsGrowth(int attribute) {
    // Attributes in this list show only their current estimate; every other attribute may show
    // growth.
    constexpr std::array<int, 10> kFixed = {26, 27, 34, 40, 41, 42, 45, 48, 50, 59};
    return std::find(kFixed.begin(), kFixed.end(), attribute) == kFixed.end();
}

// Slot states treat the empty marks as the blank entry: a 0 would otherwise match a filler
// (id 0), look blank and still pass the unfilled check.
bool IsEmptyId(int32_t id) { return TeamPlanRecord::IsEmptySlotValue(id); }

}  // namespace

const std::array<const char*, kPlayingTimeItems>& PlayingTimeItems() { return kPlayingTimeItemTexts; }
const std::array<const char*, 17>& PositionAbbreviations() { return kPositionAbbreviations; }

std::optional<std::string> RosterMinimumWarning(const League& league, int school) {
    std::array<int, 17> count{};
    // Only Active players with a PositionCode of 1-16 count toward the minimums.
    for (const int32_t i : league.RosterOf(school)) {
        const PlayerRecord& p = league.player(i);
        const int pos = p[PlayerRecord::Position];
        if (p[PlayerRecord::Status] == Active && pos >= 1 && pos <= 16)
            ++count[static_cast<std::size_t>(pos)];
    }
    std::string text = "You need at least ";
    bool short_of_any = false;
    // e.g. a roster with 2 quarterbacks and 1 fullback yields "You need at least 3 quarterbacks, 2
    // fullbacks on your roster. Please add ..."; with every minimum met there is no warning.
    for (int pos = 1; pos <= 16; ++pos) {
        const RosterMinimum& m = kRosterMinimums[static_cast<std::size_t>(pos)];
        if (count[static_cast<std::size_t>(pos)] >= m.minimum) continue;
        if (short_of_any) text += ", ";
        text += std::to_string(m.minimum) + " " + m.plural;
        short_of_any = true;
    }
    if (!short_of_any) return std::nullopt;
    return text + " on your roster. Please add players before adjusting your depth chart.";
}

// Builds the name lookups from the readers of the first-name and last-name libraries.
PlayerNames LibraryNames(const NameLibraries& libraries) {
    PlayerNames names;
    names.first = libraries.Reader(NameLibraryKind::FirstNames);
    names.last = libraries.Reader(NameLibraryKind::LastNames);
    return names;
}

DepthChartEditor::DepthChartEditor(const DepthUnitSpec& unit, TeamPlanEditing& editing,
                                   const TeamPlanRecord& working, const PlayerNames& names)
    : unit_(unit), editing_(editing), working_(working) {
    // states_, items_, selected_ and kinds_ each hold one element per depth slot of the unit,
    // indexed alike.
    const std::size_t n = unit_.depth_slots.size();
    states_.assign(n, kBlankEntry);
    items_.assign(n, {});
    selected_.assign(n, 0);
    kinds_.resize(n);
    for (std::size_t k = 0; k < n; ++k) kinds_[k] = unit_.depth_slots[k].kind;

    // The warning is worked out once, from the roster as it stands when the editor opens.
    roster_warning_ = RosterMinimumWarning(editing_.league(), editing_.school());
    // BuildList must run before FillSlotItems: it sets states_ from the working plan, and each
    // slot's items begin with that state.
    BuildList(names);
    for (int k = 0; k < static_cast<int>(n); ++k) FillSlotItems(k);

    for (const PlayingTimeSpec& pt : unit_.playing_time) {
        const int value = working_[pt.plan_int];
        // A value outside 1-9 selects nothing; OK then keeps it as it was.
        playing_time_.push_back(value >= 1 && value <= 9 ? 9 - value : -1);
    }
    for (const DepthSettingSpec& s : unit_.settings) {
        const int value = working_[s.plan_int];
        setting_texts_.push_back(std::to_string(value));
        // A Check setting holds 1 only when the plan stores exactly 1; any other stored value
        // reads as 0. Other kinds keep the stored value, and every setting also keeps it as text.
        setting_values_.push_back(s.kind == DepthSettingKind::Check ? (value == 1 ? 1 : 0) : value);
    }
}

void DepthChartEditor::BuildList(const PlayerNames& names) {
    const League& lg = editing_.league();
    const int school = editing_.school();
    const CLeagueEngine& engine = editing_.engine();
    // By uniform number, and within a number in table order.
    std::vector<int32_t> order;
    for (const int32_t i : lg.RosterOf(school)) {
        const PlayerRecord& p = lg.player(i);
        const int u = p[PlayerRecord::Uniform];
        // Players with a uniform outside 0-99, or who are not Active, are never listed.
        if (u >= 0 && u <= 99 && p[PlayerRecord::Status] == Active) order.push_back(i);
    }
    std::stable_sort(order.begin(), order.end(), [&lg](int32_t a, int32_t b) {
        return lg.player(a)[PlayerRecord::Uniform] < lg.player(b)[PlayerRecord::Uniform];
    });
    for (const int32_t i : order) {
        // At most kMaxListedPlayers entries are made; a player ruled out by injury is skipped and
        // takes no entry.
        if (entry_count_ >= kMaxListedPlayers) break;
        if (engine.InjuryStatus(i) >= kInjuryOut) continue;
        const PlayerRecord& p = lg.player(i);
        std::string last = names.last(p[PlayerRecord::LastName]);
        std::string first = names.first(p[PlayerRecord::FirstName]);
        if (last.size() > 12) last.resize(12);
        // Last names keep at most 12 characters and the first name is cut so both fit in 20: a
        // 12-letter last name with a 10-letter first name leaves 8 letters of the first.
        if (first.size() + last.size() >= 21) first.resize(20 - last.size());
        const int pos = p[PlayerRecord::Position];
        const char* abbr = PositionAbbreviation(pos);
        const std::string uniform = std::to_string(p[PlayerRecord::Uniform]);
        const std::string injured = p[PlayerRecord::InjuryWeeks] > 0 ? "x-" : "";
        const int cls = p[PlayerRecord::Class];
        const char* mark = cls >= 1 && cls <= 4 ? kClassMarks[static_cast<std::size_t>(cls)] : "";

        DepthChartEntry& e = entries_[static_cast<std::size_t>(entry_count_)];
        // e.g. combo "QB 7 x-Smith" and header "7 x-John Smith QB (Jr*)"; with a class outside 1-4
        // the header ends in " )".
        e.combo_text = std::string(abbr) + " " + uniform + " " + injured + last;
        e.header_text = uniform + " " + injured + first + " " + last + " " + abbr + " " + mark +
                        (p[PlayerRecord::RedshirtUsed] == 1 ? "*" : "") + ")";
        e.id = p[PlayerRecord::Id];
        e.position = pos;
        e.index = i;
        // Each slot whose plan id equals this player's id takes his entry, so two slots holding
        // the same id both point at it; an empty-mark id never matches and such a slot stays
        // blank.
        for (std::size_t k = 0; k < unit_.depth_slots.size(); ++k)
            if (working_[unit_.depth_slots[k].plan_int] == e.id && !IsEmptyId(e.id))
                states_[k] = entry_count_;
        ++entry_count_;
    }
}

// Item 0 is always the slot's current state, blank or not, followed by every other listed entry
// that the slot's kind may play; the selection goes back to item 0.
void DepthChartEditor::FillSlotItems(int slot) {
    const auto k = static_cast<std::size_t>(slot);
    std::vector<int>& items = items_[k];
    items.clear();
    items.push_back(states_[k]);
    for (int j = 0; j < entry_count_; ++j)
        if (j != states_[k] &&
            CLeagueEngine::CanPlaySlot(kinds_[k], entries_[static_cast<std::size_t>(j)].position))
            items.push_back(j);
    selected_[k] = 0;
}

std::vector<std::string> DepthChartEditor::SlotItemTexts(int slot) const {
    std::vector<std::string> texts;
    for (const int e : slot_items(slot)) texts.push_back(entry(e).combo_text);
    return texts;
}

void DepthChartEditor::SelectItem(int slot, int item) {
    const auto k = static_cast<std::size_t>(slot);
    // An item outside the slot's list is ignored and the selection stays as it was.
    if (item < 0 || item >= static_cast<int>(items_[k].size())) return;
    selected_[k] = item;
    states_[k] = items_[k][static_cast<std::size_t>(item)];
    current_ = states_[k];
    // Choosing the blank entry leaves the header and report showing the previous player.
    if (current_ < kBlankEntry) ShowPlayerHeader();
}

void DepthChartEditor::FocusSlot(int slot) {
    const auto k = static_cast<std::size_t>(slot);
    // selected_ always names a valid item, since every slot's items hold at least item 0.
    current_ = items_[k][static_cast<std::size_t>(selected_[k])];
    if (current_ < kBlankEntry) ShowPlayerHeader();
}

bool DepthChartEditor::ChoosePlayer(int slot, int32_t id) {
    const std::vector<int>& items = slot_items(slot);
    for (int item = 0; item < static_cast<int>(items.size()); ++item) {
        const int e = items[static_cast<std::size_t>(item)];
        // An empty-mark id matches the blank entry; any other id must equal a listed entry's id.
        const bool match = IsEmptyId(id) ? e == kBlankEntry : (e < entry_count_ && entry(e).id == id);
        if (match) {
            SelectItem(slot, item);
            return true;
        }
    }
    return false;
}

void DepthChartEditor::ClearSlot(int slot) {
    // When no item matches id 0, the state is made blank directly, while items_ and selected_ keep
    // what they held.
    if (ChoosePlayer(slot, 0)) return;
    states_[static_cast<std::size_t>(slot)] = kBlankEntry;
    current_ = kBlankEntry;
}

void DepthChartEditor::ShowPlayerHeader() {
    const DepthChartEntry& e = entry(current_);
    // An entry with id 0 leaves the header and report unchanged.
    if (e.id == 0) return;
    std::string text = e.header_text;
    // The injury mark moves to the end: "7 x-John Smith QB (Jr)" becomes "7 John Smith QB (Jr) -
    // Injured" before the leading blank is added.
    if (const auto at = text.find("x-"); at != std::string::npos) {
        text.erase(at, 2);
        text += " - Injured";
    }
    header_ = " " + text;
    FillScoutingReport(e.index);
}

void DepthChartEditor::FillScoutingReport(int player) {
    report_.clear();
    const League& lg = editing_.league();
    const int pos = lg.player(player)[PlayerRecord::Position];
    // A position outside 1-16 leaves the report empty.
    if (pos < 1 || pos > 16) return;
    const CLeagueEngine& engine = editing_.engine();
    const int school = editing_.school();
    for (const ReportLine& line : *kReports[static_cast<std::size_t>(pos)]) {
        const int cur = engine.EstimatedAttribute(school, player, line.attribute);
        const int fut = std::max(cur, engine.EstimatedAttributeFuture(school, player, line.attribute));
        // Growth is packed above the estimate: current 60 and future 65 give 500060. A future
        // estimate below the current one is raised to it, so growth is never negative, and an
        // attribute in the fixed list always shows the bare estimate.
        const int value = ShowsGrowth(line.attribute) && fut != cur ? cur + 100000 * (fut - cur) : cur;
        report_.push_back({line.label, line.icon, line.attribute, value});
    }
}

void DepthChartEditor::SetSettingValue(int k, int value) {
    // Sets only the value; the setting's text is left as it is.
    setting_values_[static_cast<std::size_t>(k)] = value;
}

void DepthChartEditor::SpinSetting(int k, bool up) {
    // The edit holds at most a few digits; read what is there as the decimal value.
    const std::string& t = setting_text(k);
    // Only the first 9 characters are read, and the stepped value replaces the whole text.
    SetSettingText(k, std::to_string(SpinStep(FieldValue(t.substr(0, 9)), up)));
}

std::vector<const char*> DepthChartEditor::OrientationCaptions() const {
    std::vector<const char*> captions;
    // A unit without an orientation setting has no captions.
    if (unit_.orientation_setting < 0) return captions;
    const int value = setting_value(unit_.orientation_setting);
    for (const OrientationCaption& c : unit_.orientation_captions)
        captions.push_back(value == 0 || value == 1 ? c.for_value[value] : c.otherwise);
    return captions;
}

void DepthChartEditor::ScoutRecommendations() {
    TeamPlanRecord& shared = editing_.shared();
    // AutoDepthChart's result is read from the shared plan, and this copy is put back at the end,
    // so only the editor's states take the recommendation and nothing reaches the plan before Ok.
    const TeamPlanRecord saved = shared;
    editing_.SetRegion();
    editing_.engine().AutoDepthChart(editing_.school());
    // For each slot, the last listed entry with the recommended id wins.
    for (std::size_t k = 0; k < unit_.depth_slots.size(); ++k) {
        const int32_t id = shared[unit_.depth_slots[k].plan_int];
        // A 0 would match a filler: it is read as blank, so that OK still finds the slot
        // unfilled.
        if (id == 0) {
            states_[k] = kBlankEntry;
            continue;
        }
        // A slot the scouts could not fill (-1) matches no listed player and keeps what it
        // shows. A player the slot's kind would not offer still shows: the checks judge him
        // like any other.
        for (int e = 0; e < kBlankEntry; ++e)
            if (entries_[static_cast<std::size_t>(e)].id == id) states_[k] = e;
    }
    for (std::size_t k = 0; k < unit_.depth_slots.size(); ++k) {
        // The slots switch to their post-recommendation kinds before their items are rebuilt, and
        // rebuilding puts each selection on the recommended player as item 0.
        kinds_[k] = unit_.depth_slots[k].kind_after_recommend;
        FillSlotItems(static_cast<int>(k));
    }
    for (std::size_t k = 0; k < unit_.playing_time.size(); ++k) {
        const int value = shared[unit_.playing_time[k].plan_int];
        // Playing time is read from the recommendation before the plan is restored; settings keep
        // what the editor held.
        playing_time_[k] = value >= 1 && value <= 9 ? 9 - value : -1;
    }
    shared = saved;
}

std::optional<EditorMessage> DepthChartEditor::Ok() {
    for (const DepthCheck& check : unit_.checks) {
        bool failed = false;
        for (const auto& [a, b] : check.pairs)
            failed = failed || (slot_state(a) == slot_state(b) && slot_state(a) != kBlankEntry);
        for (const int s : check.blank_slots) failed = failed || slot_state(s) == kBlankEntry;
        if (failed) return EditorMessage{check.message, kDepthEditorErrorCaption};
    }
    for (std::size_t k = 0; k < unit_.depth_slots.size(); ++k)
        working_[unit_.depth_slots[k].plan_int] = entries_[static_cast<std::size_t>(states_[k])].id;
    for (std::size_t k = 0; k < unit_.playing_time.size(); ++k)
        if (playing_time_[k] >= 0 && playing_time_[k] < kPlayingTimeItems)
            working_[unit_.playing_time[k].plan_int] = 9 - playing_time_[k];
    for (std::size_t k = 0; k < unit_.settings.size(); ++k) {
        const DepthSettingSpec& s = unit_.settings[k];
        const int value =
            s.kind == DepthSettingKind::Number ? FieldValue(setting_texts_[k]) : setting_values_[k];
        working_[s.plan_int] = value;
    }
    // accepted_ is set only once everything has been written.
    accepted_ = true;
    return std::nullopt;
}

}  // namespace elm
