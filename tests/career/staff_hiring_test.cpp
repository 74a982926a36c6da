/*
 * Exercises StaffHiring on the fixture league: who is amenable to an offer, what OfferJob asks and
 * changes, and how the staff list and member panel are built and sorted. HiringLeague sets staff
 * hiring in 2005 with every changed-job flag cleared and the user's school 20 prestige points
 * above the rest. Each test then adjusts seeds, prestige, stage or flags before calling.
 * ScriptedPrompt hands out its queued answers in the order OfferJob asks, and records each
 * question so tests can check that refusals ask nothing.
 */
#include "career/staff_hiring.h"

#include <gtest/gtest.h>

#include "engine/league.h"
#include "shell/list_rules.h"
#include "support/fixture_league.h"

namespace elm {
namespace {

using SR = SchoolRecord;

// The fixture's eight schools at staff hiring in 2005, nobody moved yet this year. School k's
// scouts are k * 8 + region - 1; its coordinators have index k; 8 unattached people of each
// kind follow.
League HiringLeague(int user = 3) {
    League lg = test::BuildFixtureLeague();
    lg.header[CLeagueHeader::Stage] = StaffHiring;
    lg.header[CLeagueHeader::Year] = 2005;
    lg.header[CLeagueHeader::UserSchool] = user;
    // With every Employed flag cleared, nobody has changed jobs this year, so no post starts out
    // closed.
    for (auto& s : lg.scouts) s[ScoutRecord::Employed] = 0;
    for (auto& c : lg.offensive_coords) c[OffensiveCoordRecord::Employed] = 0;
    for (auto& c : lg.defensive_coords) c[DefensiveCoordRecord::Employed] = 0;
    for (auto& c : lg.syndicate_coords) c[SyndicateCoordRecord::Employed] = 0;
    // Every school sits 20 points under the user's 70, which is wider than any kind's margin (at
    // most 17). A test therefore only needs to move one seed or one school's prestige to flip the
    // result.
    for (int s = 0; s < lg.num_schools(); ++s) lg.schools[static_cast<std::size_t>(s)][SR::Prestige] = 50;
    lg.schools[static_cast<std::size_t>(user)][SR::Prestige] = 70;
    return lg;
}

constexpr StaffRef kScout0{StaffKind::Scout, 0};  // school 0, region 1

// The names are predictable: "F" or "L" followed by the stored id, and "School k" for school k.
StaffNames Names(const League& lg) {
    StaffNames names;
    names.first_name = [](int id) { return "F" + std::to_string(id); };
    names.last_name = [](int id) { return "L" + std::to_string(id); };
    for (int s = 0; s < lg.num_schools(); ++s) names.school_names.push_back("School " + std::to_string(s));
    return names;
}

// Amenable needs both a zero draw and the scout's school prestige plus 15 below the user's. With
// user 5 and a gap of 16, 54 + 15 = 69 < 70 gives Yes. A gap of 15 reaches 70, which is not below,
// so No. User 3 draws 3 and fails whatever the gap.
TEST(StaffHiring, AmenableDrawAndPrestigeMargin) {
    struct Case {
        int user;
        int prestige_below;  // the scout's school below the user's
        Amenability expected;
    };
    // Seed 7 in 2005: (3 + 7 x 2005) mod 5 = 3 fails, (5 + 7 x 2005) mod 5 = 0 passes.
    const std::vector<Case> cases = {
        {3, 16, Amenability::No},
        {5, 16, Amenability::Yes},
        {5, 15, Amenability::No},  // prestige + 15 must stay below the user's
        {5, 40, Amenability::Yes},
    };
    for (const Case& c : cases) {
        League lg = HiringLeague(c.user);
        lg.scouts[0][ScoutRecord::NoiseSeed] = 7;
        // The user's school is at 70, so school 0 ends up exactly prestige_below points under it.
        lg.schools[0][SR::Prestige] = 70 - c.prestige_below;
        EXPECT_EQ(StaffHiring::Amenable(lg, kScout0), c.expected) << c.user << " " << c.prestige_below;
    }
    EXPECT_STREQ(AmenabilityText(Amenability::No), "No");
    EXPECT_STREQ(AmenabilityText(Amenability::Yes), "Yes");
    EXPECT_STREQ(AmenabilityText(Amenability::NotApplicable), "---");
}

// Each staff kind has its own prestige margin and its own modulus for the draw, and each case
// probes both limits for one kind. School 1 is set to 70 - margin - 1, so prestige + margin = 69,
// just below the user's 70.
TEST(StaffHiring, AmenableMarginsAndModuliByKind) {
    struct Case {
        StaffKind kind;
        int margin;
        int modulus;
    };
    const std::vector<Case> cases = {{StaffKind::Scout, 15, 5},
                                     {StaffKind::OffensiveCoordinator, 13, 6},
                                     {StaffKind::DefensiveCoordinator, 10, 7},
                                     {StaffKind::SyndicateCoordinator, 17, 5}};
    for (const Case& c : cases) {
        League lg = HiringLeague(0);
        lg.header[CLeagueHeader::Year] = 2006;
        // School 1's coordinator, or its region-2 scout.
        const StaffRef person{c.kind, c.kind == StaffKind::Scout ? 9 : 1};
        lg.schools[1][SR::Prestige] = 70 - c.margin - 1;
        // With the user at index 0, seed 0 always draws 0 and seed 1 draws 2006 mod m, never 0 here.
        auto& seed = c.kind == StaffKind::Scout ? lg.scouts[9][ScoutRecord::NoiseSeed]
                     : c.kind == StaffKind::OffensiveCoordinator
                         ? lg.offensive_coords[1][OffensiveCoordRecord::NoiseSeed]
                     : c.kind == StaffKind::DefensiveCoordinator
                         ? lg.defensive_coords[1][DefensiveCoordRecord::NoiseSeed]
                         : lg.syndicate_coords[1][SyndicateCoordRecord::NoiseSeed];
        // Seed 0 isolates the prestige check. Seed 1 draws 2006 mod 5 = 1, mod 6 = 2 and mod 7 =
        // 4, so with prestige passing only the draw fails.
        seed = 0;
        EXPECT_EQ(StaffHiring::Amenable(lg, person), Amenability::Yes) << c.margin;
        seed = 1;
        EXPECT_EQ(StaffHiring::Amenable(lg, person), Amenability::No) << c.margin;
        seed = 0;
        // One more prestige point makes prestige + margin equal 70, which is not below the user's,
        // so even a passing draw gives No.
        lg.schools[1][SR::Prestige] = 70 - c.margin;
        EXPECT_EQ(StaffHiring::Amenable(lg, person), Amenability::No) << c.margin;
    }
}

// An unattached person has no school, yet gets Yes while the post is open. NotApplicable covers
// the user's own staff, any other stage, a post already filled this year and indexes outside the
// tables.
TEST(StaffHiring, NotApplicableCases) {
    League lg = HiringLeague();
    const StaffRef free_scout{StaffKind::Scout, 8 * 8};  // unattached, region 1
    ASSERT_EQ(StaffHiring::School(lg, free_scout), kNoSchool);
    EXPECT_EQ(StaffHiring::Amenable(lg, free_scout), Amenability::Yes);
    // The user's own people.
    EXPECT_EQ(StaffHiring::Amenable(lg, {StaffKind::Scout, 3 * 8}), Amenability::NotApplicable);
    EXPECT_EQ(StaffHiring::Amenable(lg, {StaffKind::OffensiveCoordinator, 3}), Amenability::NotApplicable);
    // Outside staff hiring nobody is.
    for (const int stage : {SeasonBegins, CoachHiring, Scheduling}) {
        lg.header[CLeagueHeader::Stage] = stage;
        EXPECT_EQ(StaffHiring::Amenable(lg, free_scout), Amenability::NotApplicable) << stage;
    }
    lg.header[CLeagueHeader::Stage] = StaffHiring;
    // Once the user's holder of the post changed jobs this year, the post is closed.
    lg.scouts[3 * 8][ScoutRecord::Employed] = 1;
    // Index 24 is the user's region-1 scout. Flagging it closes region 1 only, so the unattached
    // region-1 scout turns NotApplicable.
    EXPECT_EQ(StaffHiring::Amenable(lg, free_scout), Amenability::NotApplicable);
    EXPECT_EQ(StaffHiring::Amenable(lg, {StaffKind::Scout, 8 * 8 + 1}), Amenability::Yes);  // region 2
    // Out of the table.
    EXPECT_EQ(StaffHiring::Amenable(lg, {StaffKind::Scout, -1}), Amenability::NotApplicable);
    EXPECT_EQ(StaffHiring::Amenable(lg, {StaffKind::SyndicateCoordinator, 999}), Amenability::NotApplicable);
}

// OfferJob asks one binding Yes/No question before changing anything. On Yes it moves the person
// to the user's school, vacates his old post and releases everyone the user had in that post. User
// 5 with seed 7 draws 0, and school 0 at 54 + 15 = 69 passes the margin.
TEST(StaffHiring, OfferJobTakesTheScoutAndFreesTheUsersHolder) {
    League lg = HiringLeague(5);
    lg.scouts[0][ScoutRecord::NoiseSeed] = 7;
    lg.schools[0][SR::Prestige] = 54;
    ASSERT_EQ(StaffHiring::Amenable(lg, kScout0), Amenability::Yes);
    const int old_holder = 5 * 8;  // the user's region-1 scout
    // A second region-1 scout wrongly at the user's school goes as well.
    lg.scouts[8 * 8 + 2][ScoutRecord::School] = 5;
    lg.scouts[8 * 8 + 2][ScoutRecord::RegionPost] = 1;

    ScriptedPrompt prompt;
    prompt.Queue(PromptAnswer::No);
    const League before = lg;
    // A No answer is not a refusal: hired is false, the refusal text is empty, and the scouts and
    // slots equal the copy taken beforehand.
    const OfferJobResult declined = StaffHiring::OfferJob(lg, kScout0, prompt);
    EXPECT_FALSE(declined.hired);
    EXPECT_TRUE(declined.refusal.empty());
    ASSERT_EQ(prompt.asked().size(), 1u);
    EXPECT_EQ(prompt.asked()[0].caption, "Confirm Offer");
    EXPECT_EQ(
        prompt.asked()[0].text,
        "This offer is binding. You can not hire another staff member for this position for the rest of the "
        "year. Do you wish to proceed?");
    EXPECT_EQ(prompt.asked()[0].buttons, PromptButtons::YesNo);
    EXPECT_EQ(prompt.asked()[0].icon, PromptIcon::Exclamation);
    EXPECT_EQ(lg.scouts, before.scouts);
    EXPECT_EQ(lg.staff_slots, before.staff_slots);

    // This call goes ahead. It reports the school he left and lists the freed people in index
    // order: the slot holder 40 first, then the stray scout 66.
    const OfferJobResult r = StaffHiring::OfferJob(lg, kScout0, prompt);
    ASSERT_TRUE(r.hired);
    EXPECT_EQ(r.former_school, 0);
    EXPECT_EQ(r.freed,
              (std::vector<StaffRef>{{StaffKind::Scout, old_holder}, {StaffKind::Scout, 8 * 8 + 2}}));
    // The hire moves the slots as well as the record: school 0's region-1 post is vacant, the
    // user's post holds index 0, and his Employed flag marks a move this year.
    EXPECT_EQ(lg.staff_slots[0].scout(1), TeamStaffSlots::kVacant);
    EXPECT_EQ(lg.staff_slots[5].scout(1), 0);
    EXPECT_EQ(lg.scouts[0][ScoutRecord::School], 5);
    EXPECT_EQ(lg.scouts[0][ScoutRecord::Employed], 1);
    EXPECT_EQ(lg.scouts[static_cast<std::size_t>(old_holder)][ScoutRecord::School], kNoSchool);
    EXPECT_EQ(lg.scouts[8 * 8 + 2][ScoutRecord::School], kNoSchool);
    // Other regions' posts are untouched.
    for (int region = 2; region <= 8; ++region)
        EXPECT_EQ(lg.staff_slots[5].scout(region), 5 * 8 + region - 1);

    // The post is closed for the year: every other candidate now shows "---", other posts do not.
    EXPECT_EQ(StaffHiring::Amenable(lg, kScout0), Amenability::NotApplicable);
    EXPECT_EQ(StaffHiring::Amenable(lg, {StaffKind::Scout, 8 * 8}), Amenability::NotApplicable);
    EXPECT_EQ(StaffHiring::Amenable(lg, {StaffKind::Scout, 8 * 8 + 1}), Amenability::Yes);
    // A second offer for the same post in the same year is not hired.
    EXPECT_FALSE(StaffHiring::OfferJob(lg, {StaffKind::Scout, 8 * 8}, prompt).hired);
}

// Each refusal returns its sentence before any question is asked: user 3 with seed 7 draws 3 and
// is not amenable, 24 is the user's own scout, 5000 is outside the table, then the wrong stage and
// a filled post. The prompt records nothing and the slots are unchanged.
TEST(StaffHiring, OfferJobRefusalsAskNothing) {
    League lg = HiringLeague(3);
    lg.scouts[0][ScoutRecord::NoiseSeed] = 7;
    lg.schools[0][SR::Prestige] = 54;
    ScriptedPrompt prompt;
    const League before = lg;
    EXPECT_EQ(StaffHiring::OfferJob(lg, kScout0, prompt).refusal,
              "He is not interested in a job at your school.");
    EXPECT_EQ(StaffHiring::OfferJob(lg, {StaffKind::Scout, 3 * 8}, prompt).refusal,
              "He already works for your school.");
    EXPECT_EQ(StaffHiring::OfferJob(lg, {StaffKind::Scout, 5000}, prompt).refusal,
              "There is no such person.");
    lg.header[CLeagueHeader::Stage] = Scheduling;
    EXPECT_EQ(StaffHiring::OfferJob(lg, {StaffKind::Scout, 8 * 8}, prompt).refusal,
              "Jobs can be offered only during the staff hiring stage.");
    lg.header[CLeagueHeader::Stage] = StaffHiring;
    // Flagging the user's syndicate coordinator, index 3, as moved marks that post filled for the
    // year.
    lg.syndicate_coords[3][SyndicateCoordRecord::Employed] = 1;
    EXPECT_EQ(StaffHiring::OfferJob(lg, {StaffKind::SyndicateCoordinator, 8}, prompt).refusal,
              "You have already filled this position this year.");
    EXPECT_TRUE(prompt.asked().empty());
    EXPECT_EQ(lg.staff_slots, before.staff_slots);
}

// The formation question comes only when the coordinator's specialty is a real formation different
// from the team's Veer. Yes switches the team and keeps his years; No puts him on the team's
// offense with his years reset to 0. With no specialty, or the same one, he takes the team's
// offense and keeps his years.
TEST(StaffHiring, OffensiveCoordinatorFormation) {
    const StaffRef oc{StaffKind::OffensiveCoordinator, 8};  // the first unattached one
    struct Case {
        int specialty;
        int years;
        PromptAnswer answer;  // to "Change Formation", when asked
        bool asked;
        int team_after;
        int specialty_after;
        int years_after;
    };
    const int team = Veer;
    const std::vector<Case> cases = {
        {12, 3, PromptAnswer::Yes, false, team, team, 3},    // "None" takes the team's offense
        {Pro, 9, PromptAnswer::Yes, true, Pro, Pro, 9},      // the team switches to his
        {Pro, 9, PromptAnswer::No, true, team, team, 0},     // he starts over on the team's
        {team, 6, PromptAnswer::Yes, false, team, team, 6},  // nothing to settle
    };
    for (const Case& c : cases) {
        League lg = HiringLeague(2);
        lg.team_plans[2][TeamPlanRecord::PrimaryOffense] = team;
        lg.offensive_coords[8][OffensiveCoordRecord::Formation] = c.specialty;
        lg.offensive_coords[8][OffensiveCoordRecord::YearsWithFormation] = c.years;
        ScriptedPrompt prompt;
        // The first Yes confirms the binding offer. The second answer is used only if the
        // formation question is asked.
        prompt.Queue(PromptAnswer::Yes);
        prompt.Queue(c.answer);
        const OfferJobResult r = StaffHiring::OfferJob(lg, oc, prompt);
        ASSERT_TRUE(r.hired) << c.specialty;
        EXPECT_EQ(prompt.asked().size(), c.asked ? 2u : 1u) << c.specialty;
        if (c.asked) {
            EXPECT_EQ(prompt.asked()[1].caption, "Change Formation");
            EXPECT_EQ(
                prompt.asked()[1].text,
                "This coordinator specializes in the Pro Formation. "
                "Do you wish to change your team's primary formation to his specialty? "
                "If you wait until right before the season, he will have lost his expertise with this formation since he must begin working on the new formation immediately.");
        }
        EXPECT_EQ(lg.team_plans[2][TeamPlanRecord::PrimaryOffense], c.team_after) << c.specialty;
        EXPECT_EQ(lg.offensive_coords[8][OffensiveCoordRecord::Formation], c.specialty_after) << c.specialty;
        EXPECT_EQ(lg.offensive_coords[8][OffensiveCoordRecord::YearsWithFormation], c.years_after)
            << c.specialty;
        // Every offensive coordinator the user had is gone.
        EXPECT_EQ(lg.offensive_coords[2][OffensiveCoordRecord::School], kNoSchool);
        EXPECT_EQ(lg.staff_slots[2][TeamStaffSlots::OffensiveCoord], 8);
    }
}

// In the by-job view with post 0, ListRows returns everybody: scouts, then offensive, defensive
// and syndicate coordinators, each in index order. A post number picks one region's scouts or one
// coordinator kind. The by-school view returns that school's 8 scouts and 3 coordinators.
TEST(StaffHiring, ListRowsByJobAndBySchool) {
    League lg = HiringLeague(3);
    const StaffNames names = Names(lg);
    const int everybody = static_cast<int>(lg.scouts.size() + lg.offensive_coords.size() +
                                           lg.defensive_coords.size() + lg.syndicate_coords.size());
    const auto all = StaffHiring::ListRows(lg, {true, 0, 0}, names);
    ASSERT_EQ(static_cast<int>(all.size()), everybody);
    EXPECT_EQ(all.front().ref, kScout0);
    EXPECT_EQ(all.back().ref,
              (StaffRef{StaffKind::SyndicateCoordinator, static_cast<int>(lg.syndicate_coords.size()) - 1}));

    const ScoutRecord& s0 = lg.scouts[0];
    EXPECT_EQ(all[0].name, "L" + std::to_string(s0[ScoutRecord::LastName]) + ", F" +
                               std::to_string(s0[ScoutRecord::FirstName]));
    EXPECT_EQ(all[0].position, "Scout (MA)");
    EXPECT_EQ(all[0].school, "School 0");
    EXPECT_EQ(all[0].icon, 83);
    EXPECT_EQ(all[3 * 8].name.substr(0, 2), "**");  // the user's own, in red
    EXPECT_EQ(all[3 * 8].amenable, Amenability::NotApplicable);
    // Index 64 is the first unattached scout: he has no school to show and is Yes while the user's
    // region-1 post is open.
    EXPECT_EQ(all[8 * 8].school, "---");
    EXPECT_EQ(all[8 * 8].amenable, Amenability::Yes);

    // Post numbers index JobFilterNames: 0 is every job, 3 the Great Lakes scouts and 10 the
    // defensive coordinators.
    ASSERT_EQ(JobFilterNames().size(), 12u);
    EXPECT_EQ(JobFilterNames()[0], "All Jobs");
    EXPECT_EQ(JobFilterNames()[3], "Scouts - Great Lakes");
    EXPECT_EQ(JobFilterNames()[10], "Defensive Coordinators");
    const auto defensive = StaffHiring::ListRows(lg, {true, 0, kDefensiveCoordinatorPost}, names);
    ASSERT_EQ(defensive.size(), lg.defensive_coords.size());
    EXPECT_EQ(defensive[0].position, "Def. Coord.");
    EXPECT_EQ(defensive[0].icon, 84);
    const auto great_lakes = StaffHiring::ListRows(lg, {true, 0, 3}, names);
    for (const auto& row : great_lakes) EXPECT_EQ(row.position, "Scout (GL)");
    EXPECT_EQ(great_lakes.size(), 8u + 1u);  // one per school and one unattached

    const auto school = StaffHiring::ListRows(lg, {false, 3, 0}, names);
    // School 3 is the user's, so all 11 rows show NotApplicable.
    ASSERT_EQ(school.size(), 11u);
    for (const auto& row : school) {
        EXPECT_EQ(row.name.substr(0, 2) == "**", false);  // no marker in the by-school view
        EXPECT_EQ(row.amenable, Amenability::NotApplicable);
    }
    EXPECT_EQ(school.back().icon, 85);

    lg.header[CLeagueHeader::Stage] = Scheduling;
    for (const auto& row : StaffHiring::ListRows(lg, {true, 0, 0}, names))
        EXPECT_EQ(row.amenable, Amenability::NotApplicable);
}

// For someone who changed jobs this year, the list and the offer check disagree: Amenable still
// says Yes, but ListAmenable shows No.
TEST(StaffHiring, ListSaysNoForAPersonWhoMovedThisYear) {
    League lg = HiringLeague(3);
    const StaffRef free_scout{StaffKind::Scout, 8 * 8};
    lg.scouts[8 * 8][ScoutRecord::Employed] = 1;
    EXPECT_EQ(StaffHiring::Amenable(lg, free_scout), Amenability::Yes);
    EXPECT_EQ(StaffHiring::ListAmenable(lg, free_scout), Amenability::No);
}

// Column 0 sorts by name ignoring case ("Alpha", "beta", "Gamma"). Column 1 sorts by post from
// high to low (11, 9, 2). Column 2 sorts by school ignoring case. Column 3 puts Yes first, then
// No, then NotApplicable.
TEST(StaffHiring, SortColumns) {
    auto row = [](int index, std::string name, int post, std::string school, Amenability a) {
        StaffListRow r;
        r.ref = {StaffKind::Scout, index};
        r.name = std::move(name);
        r.post = post;
        r.school = std::move(school);
        r.amenable = a;
        return r;
    };
    const std::vector<StaffListRow> rows = {row(0, "beta, A", 2, "Zeta", Amenability::No),
                                            row(1, "Alpha, B", 11, "alpha", Amenability::NotApplicable),
                                            row(2, "Gamma, C", 9, "Mu", Amenability::Yes)};
    auto order = [&rows](int column) {
        auto sorted = rows;
        StaffHiring::SortRows(sorted, column);
        std::vector<int> indexes;
        for (const auto& r : sorted) indexes.push_back(r.ref.index);
        return indexes;
    };
    EXPECT_EQ(order(0), (std::vector<int>{1, 0, 2}));
    EXPECT_EQ(order(1), (std::vector<int>{1, 2, 0}));
    EXPECT_EQ(order(2), (std::vector<int>{1, 2, 0}));
    EXPECT_EQ(order(3), (std::vector<int>{2, 0, 1}));
}

// MemberRows gives four common rows, then kind-specific rows, with "##" marking a heading row. An
// offensive coordinator ends with his current offense and his years with it, 16 rows in all.
TEST(StaffHiring, MemberRowsByKind) {
    League lg = HiringLeague(3);
    const StaffNames names = Names(lg);
    auto labels = [&](StaffRef p) {
        std::vector<std::string> out;
        for (const auto& r : StaffHiring::MemberRows(lg, p, names)) out.push_back(r.label);
        return out;
    };
    EXPECT_EQ(labels(kScout0),
              (std::vector<std::string>{"Position", "Team", "Age", "Amenable", "##Position Group",
                                        "Quarterbacks", "Running Backs", "Receivers", "Offensive Linemen",
                                        "Kickers", "Defensive Linemen", "Linebackers", "Secondary"}));
    EXPECT_EQ(labels({StaffKind::DefensiveCoordinator, 0}),
              (std::vector<std::string>{
                  "Position", "Team", "Age", "Amenable", "Play Calling", "Injury Avoidance", "Rehabilitation",
                  "Congeniality", "##Position Group", "Defensive Linemen", "Linebackers", "Secondary"}));
    EXPECT_EQ(labels({StaffKind::SyndicateCoordinator, 0}),
              (std::vector<std::string>{"Position", "Team", "Age", "Amenable", "Academic Eligibility",
                                        "Syndicate Investigation", "Solicit Donations"}));

    const auto scout = StaffHiring::MemberRows(lg, kScout0, names);
    EXPECT_EQ(CellText(scout[0].value), "Scout - Mid-Atlantic");
    EXPECT_EQ(CellText(scout[1].value), "School 0");
    EXPECT_EQ(CellText(scout[2].value), std::to_string(lg.scouts[0][ScoutRecord::Age]));
    EXPECT_EQ(CellText(scout[4].value), "Scouting Accuracy");
    EXPECT_EQ(scout[5].value, ListCell(RatingCell{lg.scouts[0][ScoutRecord::SkillQB]}));
    EXPECT_EQ(scout[12].value, ListCell(RatingCell{lg.scouts[0][ScoutRecord::SkillDefensiveBacks]}));

    // Index 8 is unattached, so the team row reads "Available" and the amenable row reads Yes.
    OffensiveCoordRecord& oc = lg.offensive_coords[8];
    oc[OffensiveCoordRecord::Formation] = Flexbone;
    oc[OffensiveCoordRecord::YearsWithFormation] = 4;
    const auto rows = StaffHiring::MemberRows(lg, {StaffKind::OffensiveCoordinator, 8}, names);
    ASSERT_EQ(rows.size(), 16u);
    EXPECT_EQ(CellText(rows[1].value), "Available");
    EXPECT_EQ(CellText(rows[3].value), "Yes");
    EXPECT_EQ(rows[4].label, "Play Calling");
    // Row order differs from rating order: Play Calling is rating 5 and Quarterbacks is rating 0.
    EXPECT_EQ(rows[4].value, ListCell(RatingCell{oc.rating(5)}));
    EXPECT_EQ(rows[9].label, "Quarterbacks");
    EXPECT_EQ(rows[9].value, ListCell(RatingCell{oc.rating(0)}));
    EXPECT_EQ(rows[14].label, "Current Offense");
    EXPECT_EQ(CellText(rows[14].value), "Flexbone Formation");
    EXPECT_EQ(rows[15].label, "Years with Offense");
    EXPECT_EQ(CellText(rows[15].value), "4");
    // With formation 12 the offense row reads "None". The years row keeps its place but is blank,
    // so the count stays 16.
    oc[OffensiveCoordRecord::Formation] = 12;
    const auto none = StaffHiring::MemberRows(lg, {StaffKind::OffensiveCoordinator, 8}, names);
    ASSERT_EQ(none.size(), 16u);
    EXPECT_EQ(CellText(none[14].value), "None");
    EXPECT_EQ(none[15].label, "");
    EXPECT_EQ(CellText(none[15].value), "");
    EXPECT_EQ(StaffHiring::FullName(lg, kScout0, names),
              "F" + std::to_string(lg.scouts[0][ScoutRecord::FirstName]) + " L" +
                  std::to_string(lg.scouts[0][ScoutRecord::LastName]));
}

}  // namespace
}  // namespace elm
