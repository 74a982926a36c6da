// elmsworth-cli edit-plan: one of the Select Screen's eight editors on the user's school, from
// the command line. The editor opens on a copy of the plan, takes the given values (or its
// scouts' recommendations), and OK either refuses with the editor's own message or writes the
// editor's integers back and the league is saved.

#include <algorithm>
#include <array>
#include <cstdio>
#include <optional>
#include <string>
#include <vector>

#include "cli/cli_game.h"
#include "cli/plan_ints.h"
#include "engine/league.h"
#include "files/name_libraries.h"
#include "shell/command_rules.h"
#include "team/depth_chart_editor.h"
#include "team/percent_plan_editor.h"
#include "team/primary_formations.h"
#include "team/team_plan_editing.h"

namespace elm::cli {
namespace {

// Shared by the usage errors. The registration spells its own copy of the same text.
constexpr const char* kUsage = "edit-plan KEY EDITOR [INT=VALUE ...] [--recommend]";

// Maps the name typed on the command line to an editor kind. Run matches args[1] against each
// name, and the kind's integer value, not its place in this table, decides between EditPlanA and
// EditPlanB.
struct EditorName {
    const char* name;
    PlanEditorKind kind;
};
constexpr std::array<EditorName, kPlanEditors> kEditors = {{
    {"offense", PlanEditorKind::OffensivePlan},
    {"defense", PlanEditorKind::DefensivePlan},
    {"qb-rb-rcv", PlanEditorKind::DepthQbRbRcv},
    {"line-kicking", PlanEditorKind::DepthOlKicking},
    {"dl-lb", PlanEditorKind::DepthDlLb},
    {"secondary", PlanEditorKind::DepthSecondary},
    {"run-details", PlanEditorKind::RunDetails},
    {"formations", PlanEditorKind::PrimaryFormations},
}};

// One parsed INT=VALUE. The value stays as text because each editor checks it against its own
// width or range before converting it.
struct Assignment {
    int field;
    std::string value;
};

// True for a non-empty run of decimal digits no longer than most. With most 3, "007" passes while
// "1234", "-1" and "" fail.
bool Digits(const std::string& text, std::size_t most) {
    return !text.empty() && text.size() <= most && text.find_first_not_of("0123456789") == std::string::npos;
}

// Reads "INT=VALUE"; what is wrong with the argument when it is not one.
std::optional<std::string> ParseAssignment(const std::string& arg, Assignment& out) {
    // Only the first '=' splits the argument, so "48=1=2" gives the value "1=2". Every editor's
    // digit check later refuses that value.
    const auto eq = arg.find('=');
    if (eq == std::string::npos) return "'" + arg + "' is neither INT=VALUE nor --recommend";
    const std::string field = arg.substr(0, eq);
    out.value = arg.substr(eq + 1);
    const std::string fields = "the plan's integers are 0 to " + std::to_string(TeamPlanRecord::kSize - 1);
    // The two checks give different messages: an INT that is not all digits is told what INT
    // means, while a numeric one is told the plan has no such int. Limiting INT to three digits
    // before std::stoi keeps any long digit string from reaching the conversion.
    if (field.empty() || field.find_first_not_of("0123456789") != std::string::npos)
        return "'" + arg + "': INT is the number of a plan integer; " + fields;
    if (!Digits(field, 3) || std::stoi(field) >= TeamPlanRecord::kSize)
        return "'" + arg + "': the plan has no int " + field + "; " + fields;
    out.field = std::stoi(field);
    // A value is always given: "48=" would otherwise store 0 unasked.
    if (out.value.empty()) return "'" + arg + "': no value after '='; give int " + field + " a value";
    return std::nullopt;
}

// What the command line could not hand to the editor.
struct Refusal {
    // Text the command line itself produced. Run prints it and exits with the usage code, whereas
    // OK's own refusals exit 1.
    std::string text;
};

// Formats a refusal as "int N: reason".
std::optional<Refusal> Bad(int field, const char* why) {
    return Refusal{"int " + std::to_string(field) + ": " + why};
}

// "0-15, 48, 49" for the plan integers an editor has, in order.
std::string FieldRanges(std::vector<int> fields) {
    std::sort(fields.begin(), fields.end());
    std::string text;
    // The index moves inside the body: j walks to the end of a run of consecutive numbers, and i
    // jumps past it.
    for (std::size_t i = 0; i < fields.size();) {
        std::size_t j = i;
        while (j + 1 < fields.size() && fields[j + 1] == fields[j] + 1) ++j;
        text += (text.empty() ? "" : ", ") + std::to_string(fields[i]);
        if (j > i) text += "-" + std::to_string(fields[j]);
        i = j + 1;
    }
    return text;
}

// Lists every integer the editor has, so the user can see which INT values the chosen editor
// accepts.
std::optional<Refusal> NotAField(int field, const std::vector<int>& fields) {
    return Refusal{"int " + std::to_string(field) + " is not a field of this editor; its fields are " +
                   FieldRanges(fields)};
}

// "0 to 99" for a field of `digits` digits.
std::string DigitsRange(int digits) {
    // DigitsRange(3) gives "0 to 999 (up to 3 digits)".
    std::string most(static_cast<std::size_t>(digits), '9');
    return "0 to " + most + " (up to " + std::to_string(digits) + " digits)";
}

// The percentage editor's field showing plan integer `plan_int`, -1 when it has none.
int FieldOf(const PercentPlanEditor& editor, int plan_int) {
    // A linear search that returns the first field whose plan integer, taken through FieldNumber,
    // equals the number given on the command line.
    const auto& fields = editor.spec().fields;
    for (std::size_t f = 0; f < fields.size(); ++f)
        if (FieldNumber(fields[f].plan_int) == plan_int) return static_cast<int>(f);
    return -1;
}

// The depth chart's slot holding plan integer `plan_int`, -1 when the unit has none.
int SlotOf(const DepthChartEditor& editor, int plan_int) {
    // The same search over the unit's depth slots. Playing-time items and settings are searched
    // separately in ApplyDepth.
    const auto& depth_slots = editor.unit().depth_slots;
    for (std::size_t k = 0; k < depth_slots.size(); ++k)
        if (FieldNumber(depth_slots[k].plan_int) == plan_int) return static_cast<int>(k);
    return -1;
}

// The width check uses the field's max_chars, so with max_chars 3 "100" passes and "1000" is
// refused. SetText then hands the digits over as typed text, and OK converts and rebalances them
// later.
std::optional<Refusal> ApplyPercent(PercentPlanEditor& editor, const Assignment& a) {
    const int f = FieldOf(editor, a.field);
    if (f < 0) {
        std::vector<int> fields;
        for (const PercentField& pf : editor.spec().fields) fields.push_back(FieldNumber(pf.plan_int));
        return NotAField(a.field, fields);
    }
    const int max = editor.spec().fields[static_cast<std::size_t>(f)].max_chars;
    // The field takes digits only, as many as it has room for.
    if (!Digits(a.value, static_cast<std::size_t>(max)))
        return Bad(a.field, ("the field takes " + DigitsRange(max)).c_str());
    editor.SetText(f, a.value);
    return std::nullopt;
}

// Why a depth slot does not offer the player with id `id`.
std::string NotOffered(const League& league, const DepthChartEditor& editor, int slot, int32_t id) {
    // Called only after ChoosePlayer refused. The reasons are tried in order: the id is unknown,
    // the player is on another school, he is listed but his position is outside the slot's group,
    // or he is not listed at all. Positions outside 1 to 16 show as "?".
    const int index = league.PlayerIndexById(id);
    if (index < 0) return "no player has the id " + std::to_string(id);
    const PlayerRecord& p = league.player(index);
    if (p[PlayerRecord::School] != league.header[CLeagueHeader::UserSchool])
        return "player " + std::to_string(id) + " is not on the user's team";
    // Finding the id among the editor's entries means he is offered to the editor, just not to
    // this slot.
    for (int e = 0; e < editor.entry_count(); ++e) {
        if (editor.entry(e).id != id) continue;
        const int position = editor.entry(e).position;
        const char* label = position >= 1 && position <= 16
                                ? PositionAbbreviations()[static_cast<std::size_t>(position)]
                                : "?";
        return "player " + std::to_string(id) + " plays " + label + ", which the slot's group (" +
               editor.unit().depth_slots[static_cast<std::size_t>(slot)].group + ") does not take";
    }
    return "player " + std::to_string(id) +
           " is not listed: he is not active or is injured too badly to play";
}

// The number is tried as a depth slot, then as a playing-time item, then as a setting, and the
// first match takes the value. A number matching none of them is refused with every number the
// unit has.
std::optional<Refusal> ApplyDepth(DepthChartEditor& editor, const League& league, const Assignment& a) {
    const DepthUnitSpec& unit = editor.unit();
    if (const int slot = SlotOf(editor, a.field); slot >= 0) {
        // Up to nine digits keeps std::stoi within int32. "-1" also reaches the blank check below.
        if (!Digits(a.value, 9) && a.value != "-1")
            return Bad(a.field, "a slot takes a player id, 0 for blank");
        const int32_t id = std::stoi(a.value);
        // A blank is taken in any slot; OK says whether the chart may keep it.
        if (PlayerIdIndex::IsEmptyId(id)) {
            editor.ClearSlot(slot);
            return std::nullopt;
        }
        if (!editor.ChoosePlayer(slot, id)) return Bad(a.field, NotOffered(league, editor, slot, id).c_str());
        return std::nullopt;
    }
    for (std::size_t k = 0; k < unit.playing_time.size(); ++k) {
        if (FieldNumber(unit.playing_time[k].plan_int) != a.field) continue;
        // The item is stored reversed: a typed 1 becomes 8 and a typed 9 becomes 0.
        if (!Digits(a.value, 1) || a.value == "0") return Bad(a.field, "playing time runs from 1 to 9");
        editor.SetPlayingTimeItem(static_cast<int>(k), 9 - std::stoi(a.value));
        return std::nullopt;
    }
    for (std::size_t k = 0; k < unit.settings.size(); ++k) {
        const DepthSettingSpec& s = unit.settings[k];
        if (FieldNumber(s.plan_int) != a.field) continue;
        // Number settings take up to two digits as text. Every other kind is a choice of 0 or 1
        // given as a value.
        if (s.kind == DepthSettingKind::Number) {
            if (!Digits(a.value, 2)) return Bad(a.field, ("the field takes " + DigitsRange(2)).c_str());
            editor.SetSettingText(static_cast<int>(k), a.value);
        } else {
            if (a.value != "0" && a.value != "1") return Bad(a.field, "the choice is 0 or 1");
            editor.SetSettingValue(static_cast<int>(k), std::stoi(a.value));
        }
        return std::nullopt;
    }
    // The numbers are collected in unit order, and FieldRanges sorts them for the message.
    std::vector<int> fields;
    for (const DepthSlotSpec& s : unit.depth_slots) fields.push_back(FieldNumber(s.plan_int));
    for (const PlayingTimeSpec& t : unit.playing_time) fields.push_back(FieldNumber(t.plan_int));
    for (const DepthSettingSpec& s : unit.settings) fields.push_back(FieldNumber(s.plan_int));
    return NotAField(a.field, fields);
}

// The offense's digit check comes before std::stoi and the range test. Only the offense depends on
// the stage passed to the editor, through offense_enabled; the defensive front can change at any
// stage.
std::optional<Refusal> ApplyFormations(PrimaryFormationsEditor& editor, const Assignment& a) {
    if (a.field == FieldNumber(TeamPlanRecord::PrimaryOffense)) {
        if (!Digits(a.value, 2) || std::stoi(a.value) >= kOffensiveFormations)
            return Bad(a.field, "formations run from 0 to 11");
        if (!editor.offense_enabled())
            return Bad(a.field, "the offensive formation may only be changed before the season");
        editor.ChooseOffense(std::stoi(a.value));
    } else if (a.field == FieldNumber(TeamPlanRecord::PrimaryDefense)) {
        if (!Digits(a.value, 1) || std::stoi(a.value) >= kDefensiveFronts)
            return Bad(a.field, "fronts run from 0 to 3");
        editor.ChooseDefense(std::stoi(a.value));
    } else {
        return NotAField(a.field, {FieldNumber(TeamPlanRecord::PrimaryOffense),
                                   FieldNumber(TeamPlanRecord::PrimaryDefense)});
    }
    return std::nullopt;
}

// A percentage the player gave that OK's rebalancing of its group changed.
struct Rebalanced {
    int field;
    int given;
    int kept;
};

// A refusal leads to the usage exit code, while messages from a refused OK lead to exit 1. The
// warning is printed in both cases.
struct Outcome {
    std::optional<Refusal> refusal;       // the command line's own
    std::vector<EditorMessage> messages;  // what OK said
    std::optional<std::string> warning;   // the depth charts' roster warning
    std::vector<Rebalanced> rebalanced;
};

// The given percentages that OK's rebalancing changed, each field once with its last value.
std::vector<Rebalanced> RebalancedValues(const PercentPlanEditor& editor,
                                         const std::vector<Assignment>& sets) {
    // Only the last assignment to a field is compared, since earlier ones were overwritten. With
    // "3=50 3=60", only 60 is checked against what OK kept. The std::stoi call sees only digits
    // that ApplyPercent already accepted.
    std::vector<Rebalanced> changed;
    for (std::size_t k = 0; k < sets.size(); ++k) {
        const Assignment& a = sets[k];
        const bool given_again = std::any_of(sets.begin() + static_cast<std::ptrdiff_t>(k) + 1, sets.end(),
                                             [&a](const Assignment& b) { return b.field == a.field; });
        const int f = FieldOf(editor, a.field);
        if (given_again || f < 0) continue;
        const int given = std::stoi(a.value);
        const int kept = editor.working()[editor.spec().fields[static_cast<std::size_t>(f)].plan_int];
        if (given != kept) changed.push_back({a.field, given, kept});
    }
    return changed;
}

// Runs the editor over the frame's working copy; true when OK accepted it.
bool RunEditor(TeamPlanEditing& editing, PlanEditorKind kind, TeamPlanRecord& working,
               const std::vector<Assignment>& sets, bool recommend, const NameLibraries& libraries,
               Outcome& out) {
    // The dispatch runs in order: a percentage spec, then a depth unit, and otherwise Primary
    // Formations. Recommendations go in before the assignments, so values the user gives win over
    // the scouts'. The function returns false when an assignment is refused, in which case OK
    // never runs, or when OK rejects the result.
    if (const PercentEditorSpec* spec = PercentSpecOf(kind)) {
        PercentPlanEditor editor(*spec, working);
        if (recommend) editor.ScoutRecommendations(editing);
        for (const Assignment& a : sets)
            if ((out.refusal = ApplyPercent(editor, a))) return false;
        out.messages = editor.Ok();
        if (!editor.accepted()) return false;
        out.rebalanced = RebalancedValues(editor, sets);
        // The frame's copy is replaced only after OK accepted, so a refusal leaves it as it was.
        working = editor.working();
        return true;
    }
    if (const DepthUnitSpec* unit = DepthUnitOf(kind)) {
        DepthChartEditor editor(*unit, editing, working, LibraryNames(libraries));
        // Taken right after the editor is built, so the warning is told even when a later
        // assignment is refused.
        out.warning = editor.roster_warning();
        if (recommend) editor.ScoutRecommendations();
        for (const Assignment& a : sets)
            if ((out.refusal = ApplyDepth(editor, editing.league(), a))) return false;
        // A depth chart's OK returns a message only when it refuses.
        if (auto m = editor.Ok()) {
            out.messages.push_back(*m);
            return false;
        }
        working = editor.working();
        return true;
    }
    if (recommend) {
        out.refusal = Refusal{"Primary Formations has no scout recommendations"};
        return false;
    }
    PrimaryFormationsEditor editor(working[TeamPlanRecord::PrimaryOffense],
                                   working[TeamPlanRecord::PrimaryDefense],
                                   editing.league().header[CLeagueHeader::Stage]);
    for (const Assignment& a : sets)
        if ((out.refusal = ApplyFormations(editor, a))) return false;
    // This OK's result is not inspected; the two chosen values are copied back.
    editor.Ok();
    working[TeamPlanRecord::PrimaryOffense] = editor.offense();
    working[TeamPlanRecord::PrimaryDefense] = editor.defense();
    return true;
}

// Every argument is parsed before the game is loaded. After EDITOR, the arguments may come in any
// order, --recommend may be repeated, and a repeated INT keeps its last value.
int Run(const CliContext& context, const CliArgs& args) {
    if (args.size() < 2) return UsageError(kUsage);
    if (!CheckGameKey(args[0])) return kExitUsage;
    const EditorName* editor = nullptr;
    // The names are distinct, so at most one entry matches.
    for (const EditorName& e : kEditors)
        if (args[1] == e.name) editor = &e;
    if (editor == nullptr) {
        std::string names;
        for (const EditorName& e : kEditors) names += std::string(names.empty() ? "" : ", ") + e.name;
        std::fprintf(stderr, "edit-plan: no editor named '%s'; the editors are %s\n", args[1].c_str(),
                     names.c_str());
        return UsageError(kUsage);
    }
    bool recommend = false;
    std::vector<Assignment> sets;
    for (std::size_t i = 2; i < args.size(); ++i) {
        Assignment a;
        if (args[i] == "--recommend") {
            recommend = true;
        } else if (const auto wrong = ParseAssignment(args[i], a)) {
            std::fprintf(stderr, "edit-plan: %s\n", wrong->c_str());
            return UsageError(kUsage);
        } else {
            sets.push_back(a);
        }
    }

    CliGame game(context);
    const auto league = game.Load(args[0], LockUse::Change);
    if (!league) return 1;
    const int user = league->header[CLeagueHeader::UserSchool];
    // The user's school must index team_plans, because the editors work on that school's plan.
    if (user < 0 || static_cast<std::size_t>(user) >= league->team_plans.size()) {
        std::fprintf(stderr, "edit-plan: the saved game has no user's school\n");
        return 1;
    }
    // The scouts may undo what is set here; the player is told so first, and the editor runs anyway.
    if (const auto notice = TeamPlanEditing::Notice(game.settings().options))
        std::fprintf(stderr, "%.*s: %.*s\n", static_cast<int>(kScoutsHandlingCaption.size()),
                     kScoutsHandlingCaption.data(), static_cast<int>(notice->size()), notice->data());
    CLeagueEngine& engine = game.engine();
    // The snapshot in before is taken after the Select Screen opens. After the edit it is compared
    // with shared() to print each changed integer.
    TeamPlanEditing editing(*league, engine);
    editing.OpenSelectScreen();
    const TeamPlanRecord before = editing.shared();
    // Read before the edit. It is printed below only when the primary offense changed and this
    // post holds a value of zero or more.
    const auto coord_post = league->team_staff(user)[TeamStaffSlots::OffensiveCoord];

    Outcome out;
    // EditPlanA and EditPlanB call this with the kind and the frame's working copy. The outcome is
    // collected in out by reference.
    const auto run = [&](PlanEditorKind kind, TeamPlanRecord& working) {
        return RunEditor(editing, kind, working, sets, recommend, game.name_libraries(), out);
    };
    const int kind = static_cast<int>(editor->kind);
    // Kinds 0 to 3 go through EditPlanA and the rest through EditPlanB.
    const bool accepted = kind <= 3 ? editing.EditPlanA(kind, run) : editing.EditPlanB(kind, run);
    // The roster warning comes before the refusal check, so it is shown even when the run stops
    // here.
    if (out.warning) std::fprintf(stderr, "%s: %s\n", kDepthEditorErrorCaption, out.warning->c_str());
    // A refusal stops before OK ran, so nothing was changed and there are no messages to print.
    if (out.refusal) {
        std::fprintf(stderr, "edit-plan: %s\n", out.refusal->text.c_str());
        return kExitUsage;
    }
    for (const EditorMessage& m : out.messages) std::printf("%s\t%s\n", m.caption.c_str(), m.text.c_str());
    // OK's messages are printed first. After that, a rejected edit exits 1 without saving.
    if (!accepted) return 1;

    // OK brings each group of percentages to 100: a value the player gave and the group moved
    // is told, so that he does not take it for his own.
    for (const Rebalanced& r : out.rebalanced)
        std::fprintf(stderr,
                     "edit-plan: int %d was given %d; OK rebalanced its group to total 100 and it is %d\n",
                     r.field, r.given, r.kept);
    const TeamPlanRecord& after = editing.shared();
    // Each changed integer prints as index, old and new, separated by tabs.
    for (const PlanIntChange& c : PlanIntChanges(before, after))
        std::printf("%d\t%d\t%d\n", c.index, c.before, c.after);
    if (coord_post >= 0 && before[TeamPlanRecord::PrimaryOffense] != after[TeamPlanRecord::PrimaryOffense])
        std::printf("offensive coordinator %d\tformation %d\tyears 1\n", coord_post,
                    after[TeamPlanRecord::PrimaryOffense]);
    // Saved under the universe folder at the key's name. Exit 0 needs both the game and its record
    // book written.
    const auto saved = SaveGameFile(*league, game.folders().universe / args[0], game.output(), game.prompt(),
                                    game.progress());
    return saved.game_written && saved.record_book_written ? 0 : 1;
}

const CliHelp kEditPlanHelp = {
    "  EDITOR        offense, defense, run-details, formations, qb-rb-rcv, line-kicking,\n"
    "                dl-lb or secondary\n"
    "  INT=VALUE     set the plan's integer INT ('show KEY plan SCHOOL' lists them): a percentage\n"
    "                or number field takes digits up to its width (never empty); a depth slot\n"
    "                a player id, or 0 for blank (OK refuses a chart that leaves a slot blank);\n"
    "                a playing time 1-9; a check or choice 0 or 1;\n"
    "                formations 185=0-11 (the offense, before the season only) and 186=0-3 (the\n"
    "                defensive front)\n"
    "  --recommend   take the scouts' recommendations first (not for formations)",
    "the user's team plan in the saved game KEY, when the editor's OK accepts the values. "
    "A refusal (exit 1 for OK's own message, 2 for a value the editor does not take) changes nothing.",
    "edit-plan 00000001 formations 186=2",
    "While the game options have the scouts manage the depth chart or adjust the game plan (both "
    "on in a new universe), the scouts set them again before each game, 'play-game --save' and "
    "'sim' included, and edit-plan first prints the Select Screen's warning on standard error. To "
    "keep your own plan, turn them off first: 'options KEY depth-charts=no game-plan=no'."};

const CliRegistration kEditPlan(
    "edit-plan",
    "edit-plan KEY EDITOR [INT=VALUE ...] [--recommend]\n"
    "      open a Select Screen editor on the user's school (EDITOR: offense, defense, run-details,\n"
    "      formations, qb-rb-rcv, line-kicking, dl-lb, secondary), take the scouts' recommendations\n"
    "      with --recommend, set plan integers (a depth slot takes a player id, 0 for blank; playing\n"
    "      time 1-9) and press OK: prints OK's caption and message when it refuses (nothing saved),\n"
    "      else each changed integer (int, old, new) and saves the league",
    &Run, kEditPlanHelp);

}  // namespace
}  // namespace elm::cli
