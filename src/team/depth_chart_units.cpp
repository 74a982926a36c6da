// The four depth-chart units as tables: slots, playing-time lists, settings, the captions the
// orientation settings switch, and OK's checks in the order they run.

#include <algorithm>
#include <initializer_list>
#include <string>
#include <vector>

#include "team/depth_chart_editor.h"

namespace elm {
namespace {

using Plan = TeamPlanRecord;

// Every pair of the slots: one player twice within a group.
std::vector<std::pair<int, int>> AllPairs(std::initializer_list<int> slots) {
    // Pairs each slot with every slot listed after it, in list order, so each pair appears once.
    // For example {0, 1, 2} gives (0,1), (0,2), (1,2). Five slots give ten pairs, and a list of
    // one slot gives none.
    std::vector<std::pair<int, int>> pairs;
    for (auto a = slots.begin(); a != slots.end(); ++a)
        for (auto b = a + 1; b != slots.end(); ++b) pairs.emplace_back(*a, *b);
    return pairs;
}

// One starter against each of the others.
std::vector<std::pair<int, int>> Against(int starter, std::initializer_list<int> others) {
    // Puts the starter first in each pair, in the order of `others`. For example Against(9, {12,
    // 13}) gives (9,12), (9,13). Every call in this file passes at least one other slot.
    std::vector<std::pair<int, int>> pairs;
    for (const int o : others) pairs.emplace_back(starter, o);
    return pairs;
}

// Leaves blank_slots empty, so the pairs alone decide whether this check fails.
DepthCheck Conflict(std::vector<std::pair<int, int>> pairs, const char* message) {
    return DepthCheck{std::move(pairs), {}, message};
}
// Leaves the pairs empty. By DepthCheck's rule this makes the check a test for a blank slot among
// `slots`.
DepthCheck Unfilled(std::vector<int> slots, const char* message) {
    return DepthCheck{{}, std::move(slots), message};
}

// Slot indexes used by the checks below are positions in depth_slots: 0-2 quarterbacks, 3-5
// running backs, 6-8 fullbacks, 9-11 tight ends, 12 flanker, 13 split end, 14-16 backup receivers,
// 17 third and short. Slots that share a group caption are numbered by DepthSlotName
// ("Quarterbacks 2"). A caption used once, such as "Flanker", stays plain.
DepthUnitSpec MakeQbRbRcv() {
    DepthUnitSpec u;
    u.kind = PlanEditorKind::DepthQbRbRcv;
    u.caption = "Depth Chart - QB/RB/RCV";
    u.recommend_button = "&Scout Recommendations for QB/RB/RCV";
    // The third field is the kind the slot's items are filled with when the editor opens, and the
    // fourth is the kind used after Scout Recommendations. Only slot 17 has two different values:
    // it opens with kind 18 and is refilled with kind 2, the running backs' kind.
    u.depth_slots = {
        {"Quarterbacks", Plan::QB1, 1, 1},
        {"Quarterbacks", Plan::QB2, 1, 1},
        {"Quarterbacks", Plan::QB3, 1, 1},
        {"Running Backs", Plan::RB1, 2, 2},
        {"Running Backs", Plan::RB2, 2, 2},
        {"Running Backs", Plan::RB3, 2, 2},
        {"Fullbacks", Plan::FB1, 3, 3},
        {"Fullbacks", Plan::FB2, 3, 3},
        {"Fullbacks", Plan::FB3, 3, 3},
        {"Tight Ends", Plan::TE1, 4, 4},
        {"Tight Ends", Plan::TE2, 4, 4},
        {"Tight Ends", Plan::TE3, 4, 4},
        {"Flanker", Plan::WR1, 5, 5},
        {"Split End", Plan::WR2, 5, 5},
        {"Backup Wide Receivers", Plan::WR1Backup, 5, 5},
        {"Backup Wide Receivers", Plan::WR2Backup, 5, 5},
        {"Backup Wide Receivers", Plan::WR5, 5, 5},
        // The scouts' own pick for third and short is always a running back.
        {"Third and Short", Plan::ShortYardageBack, 18, 2},
    };
    // Six lists; playing_time_item(k) and SetPlayingTimeItem(k) index them in this order. The
    // flanker and split end each have their own list, while backup receivers and the
    // third-and-short back have none.
    u.playing_time = {{"QB", Plan::PlayingTimeQB},  {"RB", Plan::PlayingTimeRB},
                      {"FB", Plan::PlayingTimeFB},  {"TE", Plan::PlayingTimeTE},
                      {"FL", Plan::PlayingTimeWR1}, {"SE", Plan::PlayingTimeWR2}};
    // Both settings are Number kind, so they show as two-digit edits inside number_box. They are
    // indexes 0 and 1 for setting_text and SpinSetting.
    u.settings = {
        {"Willingness to Use Injured Players", Plan::DepthWeighting, DepthSettingKind::Number},
        {"Willingness to Use Starters on Special Teams", Plan::StartersOnSpecialTeams,
         DepthSettingKind::Number},
    };
    // The two willingness values are the team's, whichever unit the scouts fill.
    u.number_box = "Global tendencies, apply to all depth chart screens";
    // Shown under number_box's title. Of the four units, only this one sets a note there.
    u.number_box_note = "(50 = Average, 99 = Most Willing)";
    // Ok() runs these in order and reports only the first failure. Conflicts between starters come
    // first, then duplicates within a group, then blanks. Each starter is compared only with the
    // starters after it, so every pair of starters is tested once: QB against RB, FB, TE, FL and
    // SE; FB against TE, FL and SE; and so on. For example, if QB1 and RB1 hold the same player,
    // the quarterback message appears even when a blank quarterback slot also exists. Slot 17 is
    // in no conflict pair, so its back may also fill another slot. However, a blank slot 17 fails
    // the running-back fill check.
    u.checks = {
        Conflict(Against(0, {3, 6, 9, 12, 13}),
                 "Your starting Quarterback is also listed as starting elsewhere. "
                 "Please move another player into that position."),
        Conflict(Against(3, {6, 9, 12, 13}),
                 "Your starting Running Back is also listed as starting elsewhere. "
                 "Please move another player into that position."),
        Conflict(Against(6, {9, 12, 13}),
                 "Your starting Fullback is also listed as starting elsewhere. "
                 "Please move another player into that position."),
        Conflict(Against(9, {12, 13}),
                 "Your starting Tight End is also listed as starting elsewhere. "
                 "Please move another player into that position."),
        Conflict(Against(12, {13}),
                 "Your starting Flanker is also listed as starting elsewhere. "
                 "Please move another player into that position."),
        Conflict(AllPairs({0, 1, 2}),
                 "You have the same Quarterback at two positions in the depth chart. "
                 "Please move another player into that position."),
        Conflict(AllPairs({3, 4, 5}),
                 "You have the same Running Back at two positions in the depth chart. "
                 "Please move another player into that position."),
        Conflict(AllPairs({6, 7, 8}),
                 "You have the same Fullback at two positions in the depth chart. "
                 "Please move another player into that position."),
        Conflict(AllPairs({9, 10, 11}),
                 "You have the same Tight End at two positions in the depth chart. "
                 "Please move another player into that position."),
        Conflict(AllPairs({12, 13, 14, 15, 16}),
                 "You have the same Wide Receiver at two positions in the depth chart. "
                 "Please move another player into that position."),
        Unfilled({0, 1, 2},
                 "Not all Quarterback positions are filled. "
                 "Please fill all positions in the depth chart before continuing. "
                 "Use the scout recommendations button to fill the chart quickly."),
        Unfilled({3, 4, 5, 17},
                 "Not all Running Back positions are filled. "
                 "Please fill all positions in the depth chart before continuing. "
                 "Use the scout recommendations button to fill the chart quickly."),
        Unfilled({6, 7, 8},
                 "Not all Fullback positions are filled. "
                 "Please fill all positions in the depth chart before continuing. "
                 "Use the scout recommendations button to fill the chart quickly."),
        Unfilled({9, 10, 11},
                 "Not all Tight End positions are filled. "
                 "Please fill all positions in the depth chart before continuing. "
                 "Use the scout recommendations button to fill the chart quickly."),
        Unfilled({12, 13, 14, 15, 16},
                 "Not all Wide Receiver positions are filled. "
                 "Please fill all positions in the depth chart before continuing. "
                 "Use the scout recommendations button to fill the chart quickly."),
    };
    return u;
}

// Slots: 0 LT, 1 LG, 2 C, 3 RG, 4 RT, 5-6 backup tackles, 7-8 backup guards, 9 backup center, 10
// punter, 11 field-goal kicker, 12 kickoffs, 13-14 punt returners, 15-16 kickoff returners. No
// settings are set, so this unit has no number box and no orientation captions.
DepthUnitSpec MakeOlKicking() {
    DepthUnitSpec u;
    u.kind = PlanEditorKind::DepthOlKicking;
    u.caption = "Depth Chart - OL/Kicking";
    u.recommend_button = "&Scout Recommendations for OL/Kicking";
    // Both tackle positions share kind 8 and both guard positions share kind 7. A left tackle's
    // items therefore offer the same players as a right tackle's or a backup tackle's.
    u.depth_slots = {
        {"Left Tackle", Plan::LT, 8, 8},
        {"Left Guard", Plan::LG, 7, 7},
        {"Center", Plan::OC, 6, 6},
        {"Right Guard", Plan::RG, 7, 7},
        {"Right Tackle", Plan::RT, 8, 8},
        {"Backup Tackles", Plan::LTBackup, 8, 8},
        {"Backup Tackles", Plan::RTBackup, 8, 8},
        {"Backup Guards", Plan::LGBackup, 7, 7},
        {"Backup Guards", Plan::RGBackup, 7, 7},
        {"Backup Center", Plan::CBackup, 6, 6},
        {"Punter", Plan::Punter, 9, 9},
        {"Field Goal Kicker", Plan::Kicker, 10, 10},
        {"Kickoffs", Plan::KickoffKicker, 10, 10},
        {"Punt Returners", Plan::PuntReturner1, 17, 17},
        {"Punt Returners", Plan::PuntReturner2, 17, 17},
        {"Kickoff Returners", Plan::KickReturner1, 17, 17},
        {"Kickoff Returners", Plan::KickReturner2, 17, 17},
    };
    // One list per starting lineman, from left to right. The backups, kickers and returners have
    // none.
    u.playing_time = {{"LT", Plan::PlayingTimeLT},
                      {"LG", Plan::PlayingTimeLG},
                      {"C", Plan::PlayingTimeOC},
                      {"RG", Plan::PlayingTimeRG},
                      {"RT", Plan::PlayingTimeRT}};
    // The starter chain compares every starting lineman with those to his right. The tackle and
    // guard checks then pair each starter of the position with each backup of it, and the backups
    // with each other. They skip LT against RT and LG against RG because the chain already covers
    // them. Kicking slots 10-12 appear in no conflict pair, so one player may punt, kick field
    // goals and kick off. Returners are compared only within their own pair, so one player may
    // return both punts and kickoffs or also start on the line.
    u.checks = {
        Conflict(Against(0, {1, 2, 3, 4}),
                 "Your starting Left Tackle is also listed as starting elsewhere. "
                 "Please move another player into that position."),
        Conflict(Against(1, {2, 3, 4}),
                 "Your starting Left Guard is also listed as starting elsewhere. "
                 "Please move another player into that position."),
        Conflict(Against(2, {3, 4}),
                 "Your starting Center is also listed as starting elsewhere. "
                 "Please move another player into that position."),
        Conflict(Against(3, {4}),
                 "Your starting Right Guard is also listed as starting elsewhere. "
                 "Please move another player into that position."),
        Conflict({{0, 5}, {0, 6}, {4, 5}, {4, 6}, {5, 6}},
                 "You have the same Tackle at two conflicting positions in the depth chart. "
                 "Please move another player into that position."),
        Conflict({{1, 7}, {1, 8}, {3, 7}, {3, 8}, {7, 8}},
                 "You have the same Guard at two conflicting positions in the depth chart. "
                 "Please move another player into that position."),
        Conflict({{2, 9}},
                 "You have the same Center at two positions in the depth chart. "
                 "Please move another player into that position."),
        Conflict({{13, 14}},
                 "You have the same Punt Returner at two positions in the depth chart. "
                 "Please move another player into that position."),
        Conflict({{15, 16}},
                 "You have the same Kick Returner at two positions in the depth chart. "
                 "Please move another player into that position."),
        Unfilled({0, 4, 5, 6},
                 "Not all Tackle positions are filled. "
                 "Please fill all positions in the depth chart before continuing. "
                 "Use the scout recommendations button to fill the chart quickly."),
        Unfilled({1, 3, 7, 8},
                 "Not all Guard positions are filled. "
                 "Please fill all positions in the depth chart before continuing. "
                 "Use the scout recommendations button to fill the chart quickly."),
        Unfilled({2, 9},
                 "Not all Center positions are filled. "
                 "Please fill all positions in the depth chart before continuing. "
                 "Use the scout recommendations button to fill the chart quickly."),
        Unfilled({10},
                 "The Punter position is not filled. "
                 "Please fill all positions in the depth chart before continuing. "
                 "Use the scout recommendations button to fill the chart quickly."),
        Unfilled({11, 12},
                 "Not all Kicker positions are filled. "
                 "Please fill all positions in the depth chart before continuing. "
                 "Use the scout recommendations button to fill the chart quickly."),
        Unfilled({13, 14},
                 "Not all Punt Returner positions are filled. "
                 "Please fill all positions in the depth chart before continuing. "
                 "Use the scout recommendations button to fill the chart quickly."),
        Unfilled({15, 16},
                 "Not all Kick Returner positions are filled. "
                 "Please fill all positions in the depth chart before continuing. "
                 "Use the scout recommendations button to fill the chart quickly."),
    };
    return u;
}

// The line's and the linebackers' conflicts and gaps, each with the message it shows.
std::vector<DepthCheck> DlLbChecks() {
    // Slot indexes follow MakeDlLb: 0 LE, 1 L/NT, 2 RT, 3 RE, 4-5 pass-situation ends, 6-7
    // pass-situation tackles, 8-9 backup DEs, 10-11 backup DTs, 12 LOLB, 13 LILB/MLB, 14 RILB, 15
    // ROLB, 16-17 backup OLBs, 18-19 backup ILBs. The Right End's check comes second and omits
    // slot 0 because the Left End's check already pairs 0 with 3. For example, a starting LE who
    // is also backup DE 9 fails the Defensive End conflict on (0,9), but only once all seven
    // starter checks pass.
    return {
        Conflict(Against(0, {1, 2, 3, 12, 13, 14, 15}),
                 "Your starting Left End is also listed as starting elsewhere. "
                 "Please move another player into that position."),
        Conflict(Against(3, {1, 2, 12, 13, 14, 15}),
                 "Your starting Right End is also listed as starting elsewhere. "
                 "Please move another player into that position."),
        Conflict(Against(1, {2, 12, 13, 14, 15}),
                 "Your starting Left/Nose Tackle is also listed as starting elsewhere. "
                 "Please move another player into that position."),
        Conflict(Against(2, {12, 13, 14, 15}),
                 "Your starting Right Tackle is also listed as starting elsewhere. "
                 "Please move another player into that position."),
        Conflict(Against(12, {13, 14, 15}),
                 "Your starting Outside Linebacker is also listed as starting elsewhere. "
                 "Please move another player into that position."),
        Conflict(Against(13, {14, 15}),
                 "Your starting Middle/Inside Linebacker is also listed as starting elsewhere. "
                 "Please move another player into that position."),
        Conflict(Against(14, {15}),
                 "Your starting Inside Linebacker is also listed as starting elsewhere. "
                 "Please move another player into that position."),
        // The pass-situation linemen are judged only against each other.
        Conflict({{0, 8}, {0, 9}, {8, 9}, {3, 8}, {3, 9}, {4, 5}},
                 "You have the same Defensive End at two conflicting positions in the depth chart. "
                 "Please move another player into that position."),
        Conflict({{1, 10}, {1, 11}, {10, 11}, {2, 10}, {2, 11}, {6, 7}},
                 "You have the same Defensive Tackle at two conflicting positions in the depth chart. "
                 "Please move another player into that position."),
        Conflict({{12, 16}, {12, 17}, {16, 17}, {15, 16}, {15, 17}},
                 "You have the same Outside Linebacker at two conflicting positions in the depth chart. "
                 "Please move another player into that position."),
        Conflict({{13, 18}, {13, 19}, {18, 19}, {14, 18}, {14, 19}},
                 "You have the same Inside Linebacker at two conflicting positions in the depth chart. "
                 "Please move another player into that position."),
        Unfilled({0, 3, 4, 5, 8, 9},
                 "Not all Defensive End positions are filled. "
                 "Please fill all positions in the depth chart before continuing. "
                 "Use the scout recommendations button to fill the chart quickly."),
        Unfilled({1, 2, 6, 7, 10, 11},
                 "Not all Defensive Tackle positions are filled. "
                 "Please fill all positions in the depth chart before continuing. "
                 "Use the scout recommendations button to fill the chart quickly."),
        Unfilled({12, 15, 16, 17},
                 "Not all Outside Linebacker positions are filled. "
                 "Please fill all positions in the depth chart before continuing. "
                 "Use the scout recommendations button to fill the chart quickly."),
        Unfilled({13, 14, 18, 19},
                 "Not all Inside Linebacker positions are filled. "
                 "Please fill all positions in the depth chart before continuing. "
                 "Use the scout recommendations button to fill the chart quickly."),
    };
}

// Slots 2 and 14 each start in only one front, as their captions say. The fill checks in
// DlLbChecks still include both, so both must hold a player whichever front is used.
DepthUnitSpec MakeDlLb() {
    DepthUnitSpec u;
    u.kind = PlanEditorKind::DepthDlLb;
    u.caption = "Depth Chart - DL/LB";
    u.recommend_button = "&Scout Recommendations for DL/LB";
    u.depth_slots = {
        {"Left End", Plan::LDE, 11, 11},
        {"Left or Nose Tackle", Plan::LDT, 12, 12},
        {"Right Tackle (4-3 only)", Plan::RDT, 12, 12},
        {"Right End", Plan::RDE, 11, 11},
        {"LE (Pass situations)", Plan::PassRushEnd1, 11, 11},
        {"RE (Pass situations)", Plan::PassRushEnd2, 11, 11},
        {"LT (Pass situations)", Plan::DT3, 12, 12},
        {"RT (Pass situations)", Plan::DT4, 12, 12},
        {"Backup DE", Plan::RDEBackup, 11, 11},
        {"Backup DE", Plan::LDEBackup, 11, 11},
        {"Backup DT", Plan::LDTBackup, 12, 12},
        {"Backup DT", Plan::RDTBackup, 12, 12},
        {"LOLB", Plan::LOLB, 14, 14},
        {"LILB or MLB", Plan::LILB, 13, 13},
        {"RILB (3-4 only)", Plan::RILB, 13, 13},
        {"ROLB", Plan::ROLB, 14, 14},
        {"Backup OLB", Plan::ROLBBackup, 14, 14},
        {"Backup OLB", Plan::LOLBBackup, 14, 14},
        {"Backup ILB", Plan::LILBBackup, 13, 13},
        {"Backup ILB", Plan::RILBBackup, 13, 13},
    };
    // Eight lists, one per starter. Indexes 4-7 are the linebacker lists that the orientation
    // captions relabel.
    u.playing_time = {{"LE", Plan::PlayingTimeLDE},    {"L/NT", Plan::PlayingTimeLDT},
                      {"RT", Plan::PlayingTimeRDT},    {"RE", Plan::PlayingTimeRDE},
                      {"LOLB", Plan::PlayingTimeLOLB}, {"LI/MLB", Plan::PlayingTimeLILB},
                      {"RILB", Plan::PlayingTimeRILB}, {"ROLB", Plan::PlayingTimeROLB}};
    // The unit's only setting, a check box (0 or 1). It has no Number setting, so number_box stays
    // null.
    u.settings = {{"Orient LB by Weak/Strong sides of offensive formations", Plan::DefensiveOption,
                   DepthSettingKind::Check}};
    // The 4-3 front has one tackle more and the 3-4 one inside linebacker more than the other.
    u.note =
        "The RT serves as the backup NT in a 3-4 defense and the SILB or RILB serves as the backup MLB in "
        "a 4-3 defense.";
    // Points at setting 0. Value 0 or 1 picks for_value[0] or for_value[1] of each caption below,
    // and any other value picks `otherwise`.
    u.orientation_setting = 0;
    // The first four entries retitle the groups of slots 12-15, and the last four relabel
    // playing-time lists 4-7. For example, a value of 1 turns slot 12's group and list 4's label
    // into "WOLB". In this unit every `otherwise` equals for_value[0], so a value outside 0-1
    // shows the left/right names.
    u.orientation_captions = {
        {{"LOLB", "WOLB"}, "LOLB", 12, -1},
        {{"LILB or MLB", "WILB or MLB"}, "LILB or MLB", 13, -1},
        {{"RILB (3-4 only)", "SILB (3-4 only)"}, "RILB (3-4 only)", 14, -1},
        {{"ROLB", "SOLB"}, "ROLB", 15, -1},
        {{"LOLB", "WOLB"}, "LOLB", -1, 4},
        {{"LI/MLB", "WI/MLB"}, "LI/MLB", -1, 5},
        {{"RILB", "SILB"}, "RILB", -1, 6},
        {{"ROLB", "SOLB"}, "ROLB", -1, 7},
    };
    // The check list is built by DlLbChecks, which uses the slot indexes of the table above.
    u.checks = DlLbChecks();
    return u;
}

// Slots: 0 weak CB, 1 strong CB, 2-4 backup CBs, 5 the screen's free safety (Plan::SS), 6 its
// strong safety (Plan::FS), 7-8 backup safeties. In the checks, starting corners and starting
// safeties meet in the first one. Backup corners are compared only with corners, and backup
// safeties only with safeties. The "Free Safety" starter conflict is the single pair (5,6).
DepthUnitSpec MakeSecondary() {
    DepthUnitSpec u;
    u.kind = PlanEditorKind::DepthSecondary;
    u.caption = "Depth Chart - Secondary";
    u.recommend_button = "&Scout Recommendations for Secondary";
    // The screen shows the plan's SS slot as the free safety and its FS slot as the strong safety.
    u.depth_slots = {
        {"Weak Cornerback", Plan::CB1, 15, 15},
        {"Strong Cornerback", Plan::CB2, 15, 15},
        {"Backup Cornerbacks", Plan::CB1Backup, 15, 15},
        {"Backup Cornerbacks", Plan::CB2Backup, 15, 15},
        {"Backup Cornerbacks", Plan::CB5, 15, 15},
        {"Free Safety", Plan::SS, 16, 16},
        {"Strong Safety", Plan::FS, 16, 16},
        {"Backup Safeties", Plan::SSBackup, 16, 16},
        {"Backup Safeties", Plan::FSBackup, 16, 16},
    };
    // List 2, labelled "SS", is Plan::PlayingTimeSS, the field whose depth slot the screen
    // captions Free Safety. Likewise "FS" is Plan::PlayingTimeFS.
    u.playing_time = {{"WCB", Plan::PlayingTimeCB1},
                      {"SCB", Plan::PlayingTimeCB2},
                      {"SS", Plan::PlayingTimeSS},
                      {"FS", Plan::PlayingTimeFS}};
    // Setting 0 is a Choice: its value 0 and 1 are the two orientation radio buttons. Settings 1
    // and 2 are the Numbers shown in number_box.
    u.settings = {
        {kCornerbacksTopWrText, Plan::CornerbackOrientation, DepthSettingKind::Choice},
        {"Double-Cover top opposing WR with top CB and FS", Plan::DoubleCoverTop, DepthSettingKind::Number},
        {"Double-Cover 2nd-best opposing WR with 2nd CB and FS", Plan::DoubleCoverSecond,
         DepthSettingKind::Number},
    };
    // Unlike QB/RB/RCV, the scale is part of the box's own title, and number_box_note stays null.
    u.number_box = "Double Coverage (50 = Average, 99 = Most Often)";
    // Setting 0 drives the orientation captions. Value 0 gives the left/right names and 1 the
    // top/second names. Any other value gives the weak/strong captions that depth_slots and
    // playing_time already carry.
    u.orientation_setting = 0;
    // Entries 0 and 1 retitle the groups of slots 0 and 1, and entries 2 and 3 relabel
    // playing-time lists 0 and 1. The safety captions never change.
    u.orientation_captions = {
        {{"Left Cornerback", "Top Cornerback"}, "Weak Cornerback", 0, -1},
        {{"Right Cornerback", "Second Cornerback"}, "Strong Cornerback", 1, -1},
        {{"LCB", "CB1"}, "WCB", -1, 0},
        {{"RCB", "CB2"}, "SCB", -1, 1},
    };
    // Cornerbacks and safeties meet only as starters: a safety may back up at cornerback.
    u.checks = {
        Conflict({{0, 1}, {0, 5}, {0, 6}, {1, 5}, {1, 6}},
                 "Your starting Cornerback is also listed as starting elsewhere. "
                 "Please move another player into that position."),
        Conflict({{5, 6}},
                 "Your starting Free Safety is also listed as starting elsewhere. "
                 "Please move another player into that position."),
        Conflict({{0, 2}, {0, 3}, {0, 4}, {1, 2}, {1, 3}, {1, 4}, {2, 3}, {2, 4}, {3, 4}},
                 "You have the same Cornerback at two conflicting positions in the depth chart. "
                 "Please move another player into that position."),
        Conflict({{5, 7}, {5, 8}, {7, 8}, {6, 7}, {6, 8}},
                 "You have the same Safety at two conflicting positions in the depth chart. "
                 "Please move another player into that position."),
        Unfilled({0, 1, 2, 3, 4},
                 "Not all Cornerback positions are filled. "
                 "Please fill all positions in the depth chart before continuing. "
                 "Use the scout recommendations button to fill the chart quickly."),
        Unfilled({5, 6, 7, 8},
                 "Not all Safety positions are filled. "
                 "Please fill all positions in the depth chart before continuing. "
                 "Use the scout recommendations button to fill the chart quickly."),
    };
    return u;
}

}  // namespace

// A function-local static is built on the first call only, with initialization the language makes
// thread-safe. The returned reference then stays valid for the rest of the program.
const DepthUnitSpec& QbRbRcvUnit() {
    static const DepthUnitSpec unit = MakeQbRbRcv();
    return unit;
}
const DepthUnitSpec& OlKickingUnit() {
    static const DepthUnitSpec unit = MakeOlKicking();
    return unit;
}
// Builds the DL/LB table, including its checks from DlLbChecks, on first use.
const DepthUnitSpec& DlLbUnit() {
    static const DepthUnitSpec unit = MakeDlLb();
    return unit;
}
const DepthUnitSpec& SecondaryUnit() {
    static const DepthUnitSpec unit = MakeSecondary();
    return unit;
}

// Calling this builds the chosen unit's table if it has not been built yet. Any kind other than
// the four depth-chart editors falls to the default and returns null.
const DepthUnitSpec* DepthUnitOf(PlanEditorKind kind) {
    switch (kind) {
        case PlanEditorKind::DepthQbRbRcv:
            return &QbRbRcvUnit();
        case PlanEditorKind::DepthOlKicking:
            return &OlKickingUnit();
        case PlanEditorKind::DepthDlLb:
            return &DlLbUnit();
        case PlanEditorKind::DepthSecondary:
            return &SecondaryUnit();
        default:
            return nullptr;
    }
}

// Turns the slot into a plan field number and searches the units in a fixed order (QB/RB/RCV,
// OL/Kicking, DL/LB, Secondary). The first table slot whose field matches supplies the name.
std::string DepthSlotName(int slot) {
    const int plan_int = TeamPlanRecord::kDepthChartBase + slot;
    for (const DepthUnitSpec* unit : {&QbRbRcvUnit(), &OlKickingUnit(), &DlLbUnit(), &SecondaryUnit()}) {
        const std::vector<DepthSlotSpec>& slots = unit->depth_slots;
        for (std::size_t k = 0; k < slots.size(); ++k) {
            // Nothing bounds `slot`. A value whose field number appears in no table simply never
            // matches and reaches the fallback name.
            if (FieldNumber(slots[k].plan_int) != plan_int) continue;
            const std::string group = slots[k].group;
            const auto same = [&group](const DepthSlotSpec& s) { return group == s.group; };
            // Counts the group caption across this unit's whole slot table. A caption held by one
            // slot returns unnumbered, as with "Weak Cornerback".
            if (std::count_if(slots.begin(), slots.end(), same) == 1) return group;
            // The place is the number of earlier slots in the same group plus one. For example,
            // the second "Backup Safeties" slot (index 8) has one earlier match, at index 7, and
            // becomes "Backup Safeties 2". Counting does not need a group's slots to be adjacent.
            const auto place = std::count_if(slots.begin(), slots.begin() + static_cast<long>(k), same) + 1;
            return group + " " + std::to_string(place);
        }
    }
    // Used for a slot no unit's table lists. The number shown is the slot as passed, not the plan
    // field number.
    return "Depth slot " + std::to_string(slot);
}

}  // namespace elm
