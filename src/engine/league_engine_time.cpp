// How a school's players spend their week (study, training, football study, rest) and who
// gets the tutoring the staff can give.

#include <algorithm>

#include "engine/league_engine.h"
#include "platform/index.h"

namespace elm {

namespace {

using Plan = TeamPlanRecord;

constexpr std::array<int, 17> kTrainingBase = {0,  10, 16, 27, 25, 15, 29, 31, 33,
                                               18, 16, 27, 29, 24, 22, 16, 19};
constexpr std::array<int, 17> kFootballStudyBase = {0,  35, 26, 15, 18, 28, 14, 12, 12,
                                                    18, 20, 18, 16, 19, 21, 24, 24};
constexpr std::array<int, 12> kTeamShareByFormation = {13, 15, 17, 19, 16, 18, 20, 20, 19, 18, 13, 12};
// How much a depth slot asks of its player: 3 a starter, 1 a deep backup.
constexpr std::array<int, Plan::kDepthSlots> kSlotWeight = {
    3, 2, 1, 3, 2, 1, 3, 2, 1, 3, 2, 1, 3, 3, 2, 2, 1, 3, 3, 3, 3, 3, 2, 1, 2, 1, 2, 3, 3, 3, 2, 1,
    2, 1, 3, 3, 2, 3, 2, 2, 2, 2, 2, 1, 2, 1, 3, 3, 2, 3, 2, 1, 1, 1, 3, 3, 2, 2, 1, 3, 3, 2, 1, 1};
constexpr int kBaseTutoring = 27;
// Each coordinator adds a block to the tutoring budget for every 4 points of recruiting skill.
constexpr int kSkillPerTutoringBlock = 4;
// The head coach's tendency moves the team's share one point for every 12 points from 50.
constexpr int kTendencyPerTeamShare = 12;
constexpr int kUnitsPerTutoringPoint = 5;
constexpr int kMostUnits = 5;

// A player of the roster and how much he needs tutoring.
struct TutoringNeed {
    int32_t player;
    int need;
};

int SlotWeightOf(const Plan& plan, int32_t id) {
    int best = 0;
    if (Plan::IsEmptySlotValue(id)) return best;  // the empty mark names nobody
    for (int n = 0; n < Plan::kDepthSlots; ++n)
        if (plan.slot(n) == id) best = std::max(best, kSlotWeight[At(n)]);
    return best;
}

// The team's own share of its players' week: its formation's share, leaned by the head coach's
// tendency (no lean without a head coach).
void SetTeamShare(Plan& plan, const HeadCoachRecord* head_coach) {
    const int lean = head_coach ? ((*head_coach)[HeadCoachRecord::Tendency] - 50) / kTendencyPerTeamShare : 0;
    plan[Plan::PracticeShare] =
        lean + kTeamShareByFormation[At(std::clamp(plan[Plan::PrimaryOffense], 0, 11))];
}

// The staff's extra time blocks: a base, and a quarter of each coordinator's recruiting skill.
int TutoringBudget(const League& lg, int school) {
    int budget = kBaseTutoring;
    if (At(school) >= lg.staff_slots.size()) return budget;
    const TeamStaffSlots& slots = lg.team_staff(school);
    const int oc = slots[TeamStaffSlots::OffensiveCoord];
    const int dc = slots[TeamStaffSlots::DefensiveCoord];
    if (oc >= 0 && At(oc) < lg.offensive_coords.size())
        budget += lg.offensive_coord(oc)[OffensiveCoordRecord::RecruitingSkill] / kSkillPerTutoringBlock;
    if (dc >= 0 && At(dc) < lg.defensive_coords.size())
        budget += lg.defensive_coord(dc)[DefensiveCoordRecord::RecruitingSkill] / kSkillPerTutoringBlock;
    return budget;
}

// The weight of study in a player's week: more for a weak or a very keen or very careless
// student, less the more the depth chart asks of him.
int StudyWeight(int intelligence, int aspiration, int slot_weight) {
    const int keenness = aspiration > 49 ? aspiration : 100 - aspiration;
    const int weight =
        (65 + static_cast<int>(0.7 * (100 - intelligence))) * keenness / 1100 - 4 * slot_weight + 21;
    return std::clamp(weight, 10, 30);
}

// The weight of rest: more for a poor attitude, far more for a player with a partner, less the
// more the depth chart asks of him.
int RelaxationWeight(const PlayerRecord& p, int slot_weight) {
    int weight = (100 - p[PlayerRecord::Attitude]) / 17 + 10;
    if (p[PlayerRecord::Partner] > 0) weight = std::max(static_cast<int>(weight * 2.2), 25);
    return std::clamp(weight + (21 - 4 * slot_weight) / 2, 8, 40);
}

// How much a player needs tutoring: his conduct risk, raised for a weak or an unwilling student.
int TutoringNeedOf(const PlayerRecord& p) {
    const int intelligence = p[PlayerRecord::Intelligence];
    const int aspiration = p[PlayerRecord::Aspiration];
    int need = p[PlayerRecord::ConductRisk];
    if (intelligence <= 59) need += (60 - intelligence) / 2;
    if (aspiration < 40) need += static_cast<int>((40 - aspiration) * 0.625);
    return need;
}

// Splits the part of a player's week the team leaves him among study, training, football study
// and rest, by their weights; study takes what the rounding leaves.
void SplitPlayersWeek(PlayerRecord& p, const Plan& plan) {
    const int own_share = 100 - plan[Plan::PracticeShare];
    const int slot_weight = SlotWeightOf(plan, p[PlayerRecord::Id]);
    const std::size_t position = At(std::clamp(p[PlayerRecord::Position], 0, kPositionCount));
    const int study = StudyWeight(p[PlayerRecord::Intelligence], p[PlayerRecord::Aspiration], slot_weight);
    const int training = kTrainingBase[position];
    const int football_study = kFootballStudyBase[position];
    const int relaxation = RelaxationWeight(p, slot_weight);
    const int sum = study + training + football_study + relaxation;  // at least 10 + 8: never zero
    auto scaled = [own_share, sum](int weight) { return weight * own_share / sum; };
    p[PlayerRecord::TrainingShare] = scaled(training);
    p[PlayerRecord::FootballStudyShare] = scaled(football_study);
    p[PlayerRecord::RelaxationShare] = scaled(relaxation);
    p[PlayerRecord::StudyShare] =
        own_share - (scaled(training) + scaled(football_study) + scaled(relaxation));
}

// Gives the school's tutoring units: the neediest first, then the rest, until they run out.
void GiveTutoring(League& lg, SchoolRecord& sc, const std::vector<TutoringNeed>& needs) {
    const int units = sc[SchoolRecord::TutoringBudget] / kUnitsPerTutoringPoint;
    int given = 0;
    auto give = [&](const TutoringNeed& n) {
        if (given >= units) return false;
        ++lg.player(n.player)[PlayerRecord::Tutoring];
        --sc[SchoolRecord::TutoringBudget];
        ++given;
        return true;
    };
    int total_need = 0;
    for (const TutoringNeed& n : needs) total_need += n.need;
    const int average = needs.empty() ? 0 : total_need / static_cast<int>(needs.size());

    for (const TutoringNeed& n : needs)
        if (n.need > 4 * average) give(n);
    // A round picks, one at a time, the neediest player it has not picked yet, the earlier on
    // the roster of equal needs first: it walks the roster in that order once, and stops where
    // the budget is spent.
    std::vector<TutoringNeed> by_need = needs;
    std::stable_sort(by_need.begin(), by_need.end(),
                     [](const TutoringNeed& a, const TutoringNeed& b) { return a.need > b.need; });
    auto round = [&](auto eligible, bool fill_to_most) {
        for (const TutoringNeed& n : by_need) {
            if (given >= units) return;
            if (!eligible(n.need)) continue;
            if (!fill_to_most) {
                give(n);
                continue;
            }
            while (lg.player(n.player)[PlayerRecord::Tutoring] < kMostUnits && give(n)) {
            }
        }
    };
    round([&](int x) { return x > 5 * average; }, false);
    round([](int x) { return x > 0; }, false);
    round([](int) { return true; }, true);
}

}  // namespace

void CLeagueEngine::SetComputerTeamSettings(int school) {
    League& lg = league_;
    if (school < 0 || At(school) >= lg.team_plans.size() || At(school) >= lg.schools.size()) return;
    Plan& plan = lg.team_plan(school);
    SchoolRecord& sc = lg.school(school);
    const bool assistants = lg.header[CLeagueHeader::AssistantsDecide] == 1;
    const bool computer_decides = school != lg.header[CLeagueHeader::UserSchool] || assistants;

    if (computer_decides) SetTeamShare(plan, HeadCoachOf(school));
    sc[SchoolRecord::TutoringBudget] = TutoringBudget(lg, school);
    if (!computer_decides) return;

    std::vector<TutoringNeed> needs;
    for (const int32_t index : lg.RosterOf(school)) {
        PlayerRecord& p = lg.player(index);
        SplitPlayersWeek(p, plan);
        needs.push_back({index, TutoringNeedOf(p)});
    }
    GiveTutoring(lg, sc, needs);
}

}  // namespace elm
