/*
 * Tests the engine's week blend, team strength, scholarship awarding and counting, and the
 * settings it chooses for a school's week against a fixture league. Each test builds a
 * FixtureWorld, edits the league's tables directly, calls one engine method and checks the fields
 * it wrote. ScholarshipWorld adds helpers that append walk-ons at school 1 and count holders.
 * PlainTutoring restates the tutoring rounds as a slow reference, so the engine's allocation can
 * be compared with it over several budgets.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/league_engine.h"
#include "files/record_codec.h"
#include "support/fixture_league.h"

namespace elm {
namespace {

using Plan = TeamPlanRecord;
using test::FixtureWorld;

// With a season value of 100 and a prior of 40, the result steps every two weeks and the gap to
// 100 shrinks 60, 30, 15, 9, 5; from week 8 on it stays at 95.
TEST(WeekBlend, TrustsTheSeasonMoreEachWeek) {
    FixtureWorld w;
    struct Case {
        int week, expected;
    };
    for (const auto& c : {Case{0, 40}, Case{1, 40}, Case{2, 70}, Case{3, 70}, Case{4, 85}, Case{5, 85},
                          Case{6, 91}, Case{7, 91}, Case{8, 95}, Case{20, 95}}) {
        w.league.header[CLeagueHeader::Week] = c.week;
        EXPECT_EQ(w.engine.WeekBlend(100, 40), c.expected) << c.week;
    }
    // Weeks 2 and 3 land halfway (70), so blending -5 with 0 gives -2.5, which is cut to -2.
    w.league.header[CLeagueHeader::Week] = 3;
    EXPECT_EQ(w.engine.WeekBlend(-5, 0), -2);  // truncates toward zero
}

TEST(ComputeTeamStrength, WeightedAverageOfTheNamedPlayers) {
    FixtureWorld w;
    League& lg = w.league;
    // Every depth slot is cleared to -1, so only the slots named below can count.
    for (auto& plan : lg.team_plans)
        for (int n = 0; n < Plan::kDepthSlots; ++n) plan.slot(n) = -1;
    // School 1: one player in the quarterback and the running-back slots counts twice.
    PlayerRecord* qb = nullptr;
    for (auto& p : lg.players)
        if (p[PlayerRecord::School] == 1) {
            qb = &p;
            break;
        }
    (*qb)[PlayerRecord::CurrentOverall] = 120;
    // The same player fills two slots, and the expected value is his 120 times 3.3, truncated.
    lg.team_plans[1][Plan::QB1] = (*qb)[PlayerRecord::Id];
    lg.team_plans[1][Plan::RB1] = (*qb)[PlayerRecord::Id];
    // School 2: a player rated far above the scale is held to 299.
    PlayerRecord* big = nullptr;
    for (auto& p : lg.players)
        if (p[PlayerRecord::School] == 2) {
            big = &p;
            break;
        }
    (*big)[PlayerRecord::CurrentOverall] = 5000;
    // 986 is 299 times 3.3 (986.7) truncated: the same factor as school 1, applied to the held
    // rating.
    lg.team_plans[2][Plan::LDT] = (*big)[PlayerRecord::Id];
    // A free player named in school 3's chart does not count.
    for (auto& p : lg.players)
        if (p[PlayerRecord::School] == kNoSchool) {
            lg.team_plans[3][Plan::QB1] = p[PlayerRecord::Id];
            break;
        }

    w.engine.ComputeTeamStrength();
    const auto& strength = w.engine.team_strength();
    // 3 is what a chart naming nobody yields; school 3 gets the same, so the free player it names
    // adds nothing.
    EXPECT_EQ(strength[0], 3);  // empty chart
    EXPECT_EQ(strength[1], static_cast<int>(120 * 3.3));
    EXPECT_EQ(strength[2], 986);
    EXPECT_EQ(strength[3], 3);
}

TEST(ComputeTeamStrength, SlotsHoldingTheEmptyMarkNameNobody) {
    FixtureWorld w;
    League& lg = w.league;
    lg.players[0][PlayerRecord::Id] = 0;  // a damaged record whose id is the empty mark
    // The id change is announced before the engine runs, as the roster tests do for school
    // changes.
    lg.PlayerIdsChanged();
    // Every slot of school 0 now holds 0, which player 0 carries; the strength stays at the empty
    // chart's 3.
    for (int n = 0; n < Plan::kDepthSlots; ++n) lg.team_plans[0].slot(n) = 0;
    w.engine.ComputeTeamStrength();
    EXPECT_EQ(w.engine.team_strength()[0], 3);
}

// ---------------------------------------------------------------------------------------

struct ScholarshipWorld : FixtureWorld {
    // Walk-on with the given career, at school 1 (a computer school).
    int WalkOn(int games, int starts) {
        // Player 0 serves only as a template. The id comes from the header counter, which the
        // post-increment keeps ahead of every id handed out.
        PlayerRecord p = league.players[0];
        p[PlayerRecord::Id] = league.header[CLeagueHeader::PlayerIdCounter]++;
        p[PlayerRecord::School] = 1;
        p[PlayerRecord::Scholarship] = 0;
        // The earlier seasons are marked -1 and the current season is cleared from Year on, so
        // only the games and starts given below make the career.
        for (int n = 0; n < 4; ++n) p.earlier_season(n) = -1;
        p.ClearSeasonFrom(PlayerSeasonRecord::Year);
        p.season(PlayerSeasonRecord::GamesPlayed) = games;
        p.season(PlayerSeasonRecord::GamesStarted) = starts;
        // The returned index stays right after the append, but references into players taken
        // before it may not.
        league.players.push_back(p);
        return static_cast<int>(league.players.size()) - 1;
    }
    int Holders(int school) {
        int n = 0;
        for (const auto& p : league.players)
            n += p[PlayerRecord::School] == school && p[PlayerRecord::Scholarship] == 1;
        return n;
    }
    void ClearOthers(int school) {
        // Players of the school without a scholarship are sent away, so only its holders and the
        // walk-ons added later remain.
        for (auto& p : league.players)
            if (p[PlayerRecord::School] == school && p[PlayerRecord::Scholarship] == 0)
                p[PlayerRecord::School] = kNoSchool;
    }
};

TEST(AwardScholarships, PlayersWhoEarnedThemOnTheField) {
    ScholarshipWorld w;
    w.ClearOthers(1);
    // Ten games earns a scholarship and nine does not, while two starts earn one although only two
    // games were played.
    const int ten = w.WalkOn(10, 0), nine = w.WalkOn(9, 0), starter = w.WalkOn(2, 2);
    w.engine.AwardScholarships(1);
    EXPECT_EQ(w.league.players[static_cast<std::size_t>(ten)][PlayerRecord::Scholarship], 1);
    EXPECT_EQ(w.league.players[static_cast<std::size_t>(nine)][PlayerRecord::Scholarship], 0);
    EXPECT_EQ(w.league.players[static_cast<std::size_t>(starter)][PlayerRecord::Scholarship], 1);
}

TEST(AwardScholarships, FullSchoolAndUsersOwnChoiceAwardNone) {
    ScholarshipWorld w;
    w.ClearOthers(1);
    // Adding holders until there are 60 fills the school, so even 30 games and 10 starts earn
    // nothing.
    while (w.Holders(1) < 60) {
        const int i = w.WalkOn(0, 0);
        w.league.players[static_cast<std::size_t>(i)][PlayerRecord::Scholarship] = 1;
    }
    const int deserving = w.WalkOn(30, 10);
    w.engine.AwardScholarships(1);
    EXPECT_EQ(w.league.players[static_cast<std::size_t>(deserving)][PlayerRecord::Scholarship], 0);

    w.league.header[CLeagueHeader::UserSchool] = 2;
    w.ClearOthers(2);
    // This reference stays valid because no walk-on is appended after it. WalkOn always places at
    // school 1, so this one is moved to the user's school.
    PlayerRecord& user_walk_on = w.league.players[static_cast<std::size_t>(w.WalkOn(30, 10))];
    user_walk_on[PlayerRecord::School] = 2;
    w.engine.AwardScholarships(2);
    EXPECT_EQ(user_walk_on[PlayerRecord::Scholarship], 0);
    // Only once the assistants decide does the user's school award on its own.
    w.league.header[CLeagueHeader::AssistantsDecide] = 1;
    w.engine.AwardScholarships(2);
    EXPECT_EQ(user_walk_on[PlayerRecord::Scholarship], 1);
}

TEST(CountScholarships, RecruitingCountLeavesOutDepartingAndUnpromisingPlayers) {
    ScholarshipWorld w;
    League& lg = w.league;
    // Everyone at school 1 leaves, so only the five players added below count.
    for (auto& p : lg.players)
        if (p[PlayerRecord::School] == 1) p[PlayerRecord::School] = kNoSchool;
    auto add = [&](int year, int potential, int holds) {
        const int i = w.WalkOn(0, 0);
        PlayerRecord& p = lg.players[static_cast<std::size_t>(i)];
        p[PlayerRecord::Class] = year;
        p[PlayerRecord::PotentialOverall] = potential;
        p[PlayerRecord::Scholarship] = holds;
    };
    add(4, 200, 1);  // senior: leaves
    add(1, 26, 1);   // freshman above max(70 - 45, 14) = 25: stays
    add(1, 25, 1);   // not above: may go
    add(2, 0, 1);    // sophomore: stays whatever his promise
    add(3, 100, 0);  // no scholarship
    lg.schools[1][SchoolRecord::Prestige] = 70;
    w.engine.CountScholarships(1);
    // The plain count takes all four holders: 60 - 4 = 56.
    EXPECT_EQ(lg.schools[1][SchoolRecord::ScholarshipsLeft], 56);
    w.engine.CountScholarshipsEx(1);
    // This count leaves out the senior and the freshman at 25: 60 - 2 = 58.
    EXPECT_EQ(lg.schools[1][SchoolRecord::ScholarshipsLeft], 58);
    lg.schools[1][SchoolRecord::Prestige] = 50;  // bar 14: both freshmen count
    w.engine.CountScholarshipsEx(1);
    // With the bar at 14 only the senior is left out: 60 - 3 = 57.
    EXPECT_EQ(lg.schools[1][SchoolRecord::ScholarshipsLeft], 57);
}

// ---------------------------------------------------------------------------------------

TEST(SetComputerTeamSettings, UsersSchoolKeepsItsChoicesButGetsItsBudget) {
    FixtureWorld w;
    League& lg = w.league;
    w.engine.AutoDepthChart(0);
    lg.team_plans[0][Plan::PracticeShare] = 33;
    const auto before = lg.players;
    lg.schools[0][SchoolRecord::TutoringBudget] = 0;
    w.engine.SetComputerTeamSettings(0);
    // The user's school keeps its players and its practice share untouched; only the tutoring
    // budget is set.
    EXPECT_EQ(lg.players, before);
    EXPECT_EQ(lg.team_plans[0][Plan::PracticeShare], 33);
    const int oc = lg.staff_slots[0][TeamStaffSlots::OffensiveCoord];
    const int dc = lg.staff_slots[0][TeamStaffSlots::DefensiveCoord];
    EXPECT_EQ(
        lg.schools[0][SchoolRecord::TutoringBudget],
        27 + lg.offensive_coords[static_cast<std::size_t>(oc)][OffensiveCoordRecord::RecruitingSkill] / 4 +
            lg.defensive_coords[static_cast<std::size_t>(dc)][DefensiveCoordRecord::RecruitingSkill] / 4);
}

TEST(SetComputerTeamSettings, ComputerSchoolSplitsTheWeekAndSpendsItsTutoring) {
    FixtureWorld w;
    League& lg = w.league;
    const int school = 1;
    w.engine.AutoDepthChart(school);
    // With the defensive coordinator's slot vacant, the budget has only the offensive term.
    lg.staff_slots[school][TeamStaffSlots::DefensiveCoord] = TeamStaffSlots::kVacant;
    HeadCoachRecord& hc =
        lg.head_coaches[static_cast<std::size_t>(lg.staff_slots[school][TeamStaffSlots::HeadCoach])];
    hc[HeadCoachRecord::Tendency] = 74;
    lg.team_plans[school][Plan::PrimaryOffense] = Veer;
    for (auto& p : lg.players) p[PlayerRecord::Tutoring] = 0;
    w.engine.SetComputerTeamSettings(school);
    // Tendency 74 with the Veer gives a practice share of 21, and each player's four shares must
    // then add to 79.
    EXPECT_EQ(lg.team_plans[school][Plan::PracticeShare], 2 + 19);
    const int oc = lg.staff_slots[school][TeamStaffSlots::OffensiveCoord];
    const int budget =
        27 + lg.offensive_coords[static_cast<std::size_t>(oc)][OffensiveCoordRecord::RecruitingSkill] / 4;
    const int units = budget / 5;
    int given = 0;
    for (const auto& p : lg.players) {
        if (p[PlayerRecord::School] != school) continue;
        given += p[PlayerRecord::Tutoring];
        EXPECT_LE(p[PlayerRecord::Tutoring], 5);
        int split = 0;
        for (int k = 0; k < 4; ++k)
            split += p.raw(FieldNumber(PlayerRecord::StudyShare) + k, RecordCodec::kPass);
        EXPECT_EQ(split, 100 - 21);
    }
    EXPECT_EQ(given, units);
    // A unit goes for each 5 of budget, and the budget keeps budget minus the units given.
    EXPECT_EQ(lg.schools[school][SchoolRecord::TutoringBudget], budget - units);
}

// The tutoring rounds written plainly: after a first unit for every player far above the
// average need, each round picks, turn by turn, the neediest player it has not picked yet
// (the earlier on the roster of equal needs) until the units run out; the last fills each
// pick up to five.
std::vector<int> PlainTutoring(const std::vector<int>& need, int units) {
    // Example: needs {1, 1, 20} with 4 units give an average of 7, so there is no first unit and
    // no one in round one. Round two gives 20, then the first 1, then the second 1. The fill round
    // tops 20 up to 2 with the last unit, for {1, 1, 2}.
    const std::size_t count = need.size();
    std::vector<int> got(count, 0);
    int given = 0;
    auto give = [&](std::size_t k) {
        if (given >= units) return false;
        ++got[k];
        ++given;
        return true;
    };
    int total = 0;
    for (const int x : need) total += x;
    // Integer division; an empty roster has average 0 and gives nothing.
    const int average = count == 0 ? 0 : total / static_cast<int>(count);
    for (std::size_t k = 0; k < count; ++k)
        if (need[k] > 4 * average) give(k);
    auto round = [&](auto eligible, bool fill) {
        std::vector<bool> picked(count, false);
        for (std::size_t turn = 0; turn < count; ++turn) {
            int best = -1;
            for (std::size_t k = 0; k < count; ++k)
                if (!picked[k] && eligible(need[k]) &&
                    (best < 0 || need[k] > need[static_cast<std::size_t>(best)]))
                    best = static_cast<int>(k);
            // The round ends once no unpicked player is eligible.
            if (best < 0) return;
            const std::size_t b = static_cast<std::size_t>(best);
            picked[b] = true;
            if (!fill) {
                // When the units are gone, give refuses, and the remaining turns hand out nothing.
                give(b);
                continue;
            }
            // give returning false stops the topping-up as soon as the units run out.
            while (got[b] < 5 && give(b)) {
            }
        }
    };
    round([&](int x) { return x > 5 * average; }, false);
    round([](int x) { return x > 0; }, false);
    round([](int) { return true; }, true);
    return got;
}

TEST(SetComputerTeamSettings, TutoringGoesToTheNeediestFirstWhateverTheBudget) {
    struct Case {
        const char* name;
        int offense_skill, defense_skill;  // budget 27 + both / 4, a unit per 5
    };
    // The budgets are 27, 117 and 627, which give 5, 23 and 125 units.
    for (const Case& c : {Case{"a few units", 0, 0}, Case{"past the first rounds", 200, 160},
                          Case{"into the filling round", 1200, 1200}}) {
        SCOPED_TRACE(c.name);
        FixtureWorld w;
        League& lg = w.league;
        const int school = 1;
        w.engine.AutoDepthChart(school);
        const TeamStaffSlots& slots = lg.staff_slots[school];
        lg.offensive_coords[static_cast<std::size_t>(slots[TeamStaffSlots::OffensiveCoord])]
                           [OffensiveCoordRecord::RecruitingSkill] = c.offense_skill;
        lg.defensive_coords[static_cast<std::size_t>(slots[TeamStaffSlots::DefensiveCoord])]
                           [DefensiveCoordRecord::RecruitingSkill] = c.defense_skill;
        // Need is the conduct risk alone here: many ties, some none, one far above the rest.
        std::vector<int> need;
        for (const int32_t index : lg.RosterOf(school)) {
            PlayerRecord& p = lg.players[static_cast<std::size_t>(index)];
            const int j = static_cast<int>(need.size());
            p[PlayerRecord::Intelligence] = 80;
            p[PlayerRecord::Aspiration] = 60;
            // Player 3 is far above the rest, every fourth is 0, and the others fall in 1 to 5,
            // with many ties.
            p[PlayerRecord::ConductRisk] = j == 3 ? 90 : (j % 4 == 0 ? 0 : (j * 7) % 5 + 1);
            p[PlayerRecord::Tutoring] = 0;
            need.push_back(p[PlayerRecord::ConductRisk]);
        }
        ASSERT_GT(need.size(), 10u);
        const int units = (27 + c.offense_skill / 4 + c.defense_skill / 4) / 5;
        const std::vector<int> expected = PlainTutoring(need, units);
        w.engine.SetComputerTeamSettings(school);
        std::vector<int> got;
        for (const int32_t index : lg.RosterOf(school))
            got.push_back(lg.players[static_cast<std::size_t>(index)][PlayerRecord::Tutoring]);
        EXPECT_EQ(got, expected);
    }
}

TEST(SetComputerTeamSettings, StartersStudyLessThanPlayersOffTheChart) {
    struct Case {
        int slot, study, training, football, rest;
    };
    // G 100, H 99, attitude 100, a quarterback; team share 13 leaves 87.
    // Off the chart: a = 26, d = 20 of 91. Starter (slot weight 3): a = 14, d = 14 of 73.
    for (const auto& c : {Case{-1, 26, 9, 33, 19}, Case{FieldNumber(Plan::QB1), 19, 11, 41, 16}}) {
        FixtureWorld w;
        League& lg = w.league;
        const int school = 1;
        Plan& plan = lg.team_plans[school];
        // All slots are emptied, so the quarterback is a starter only when the case names his
        // slot.
        for (int n = 0; n < Plan::kDepthSlots; ++n) plan.slot(n) = -1;
        plan[Plan::PrimaryOffense] = IFormation;
        lg.head_coaches[static_cast<std::size_t>(lg.staff_slots[school][TeamStaffSlots::HeadCoach])]
                       [HeadCoachRecord::Tendency] = 50;
        PlayerRecord* p = nullptr;
        for (auto& q : lg.players)
            if (q[PlayerRecord::School] == school && q[PlayerRecord::Position] == QB) {
                p = &q;
                break;
            }
        (*p)[PlayerRecord::Intelligence] = 100;
        (*p)[PlayerRecord::Aspiration] = 99;
        (*p)[PlayerRecord::Attitude] = 100;
        (*p)[PlayerRecord::Partner] = 0;
        // The -1 case leaves him off the chart.
        if (c.slot > 0) plan.raw(c.slot, RecordCodec::kPass) = (*p)[PlayerRecord::Id];
        w.engine.SetComputerTeamSettings(school);
        EXPECT_EQ(plan[Plan::PracticeShare], 13);
        // Both cases split the 87 left: 26 + 9 + 33 + 19 and 19 + 11 + 41 + 16.
        EXPECT_EQ((*p)[PlayerRecord::StudyShare], c.study) << c.slot;
        EXPECT_EQ((*p)[PlayerRecord::TrainingShare], c.training) << c.slot;
        EXPECT_EQ((*p)[PlayerRecord::FootballStudyShare], c.football) << c.slot;
        EXPECT_EQ((*p)[PlayerRecord::RelaxationShare], c.rest) << c.slot;
    }
}

}  // namespace
}  // namespace elm
