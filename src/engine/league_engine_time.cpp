// How a school's players spend their week (study, training, football study, rest) and who
// gets the tutoring the staff can give.

#include <algorithm>

#include "engine/league_engine.h"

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
constexpr int kUnitsPerTutoringPoint = 5;
constexpr int kMostUnits = 5;

std::size_t At(int i) { return static_cast<std::size_t>(i); }

int SlotWeightOf(const Plan& plan, int32_t id) {
    int best = 0;
    if (Plan::IsEmptySlotValue(id)) return best;  // the empty mark names nobody
    for (int n = 0; n < Plan::kDepthSlots; ++n)
        if (plan.slot(n) == id) best = std::max(best, kSlotWeight[At(n)]);
    return best;
}

}  // namespace

void CLeagueEngine::SetComputerTeamSettings(int school) {
    League& lg = *league_;
    if (school < 0 || At(school) >= lg.team_plans.size() || At(school) >= lg.schools.size()) return;
    Plan& plan = lg.team_plan(school);
    SchoolRecord& sc = lg.school(school);
    const bool assistants = lg.header[CLeagueHeader::AssistantsDecide] == 1;
    const bool computer_decides = school != lg.header[CLeagueHeader::UserSchool] || assistants;

    if (computer_decides) {
        const HeadCoachRecord* hc = HeadCoachOf(school);
        const int lean = hc ? ((*hc)[HeadCoachRecord::Tendency] - 50) / 12 : 0;
        plan[Plan::PracticeShare] =
            lean + kTeamShareByFormation[At(std::clamp(plan[Plan::PrimaryOffense], 0, 11))];
    }
    const TeamStaffSlots* slots = At(school) < lg.staff_slots.size() ? &lg.team_staff(school) : nullptr;
    int budget = kBaseTutoring;
    if (slots) {
        const int oc = (*slots)[TeamStaffSlots::OffensiveCoord];
        const int dc = (*slots)[TeamStaffSlots::DefensiveCoord];
        if (oc >= 0 && At(oc) < lg.offensive_coords.size())
            budget += lg.offensive_coord(oc)[OffensiveCoordRecord::RecruitingSkill] / 4;
        if (dc >= 0 && At(dc) < lg.defensive_coords.size())
            budget += lg.defensive_coord(dc)[DefensiveCoordRecord::RecruitingSkill] / 4;
    }
    sc[SchoolRecord::TutoringBudget] = budget;
    if (!computer_decides) return;

    const int team_share = 100 - plan[Plan::PracticeShare];
    std::vector<int> members;
    std::vector<int> need;
    for (const int32_t index : lg.RosterOf(school)) {
        PlayerRecord& p = lg.player(index);
        const int g = p[PlayerRecord::Intelligence];
        const int h = p[PlayerRecord::Aspiration];
        const int j = SlotWeightOf(plan, p[PlayerRecord::Id]);
        const int pos = std::clamp(p[PlayerRecord::Position], 0, kPositionCount);
        int a = (65 + static_cast<int>(0.7 * (100 - g))) * (h > 49 ? h : 100 - h) / 1100 - 4 * j + 21;
        a = std::clamp(a, 10, 30);
        const int b = kTrainingBase[At(pos)];
        const int c = kFootballStudyBase[At(pos)];
        int d = (100 - p[PlayerRecord::Attitude]) / 17 + 10;
        if (p[PlayerRecord::Partner] > 0) d = std::max(static_cast<int>(d * 2.2), 25);
        d = std::clamp(d + (21 - 4 * j) / 2, 8, 40);
        const int sum = a + b + c + d;  // at least 10 + 8: never zero
        const int sa = a * team_share / sum, sb = b * team_share / sum, sc2 = c * team_share / sum,
                  sd = d * team_share / sum;
        p[PlayerRecord::TrainingShare] = sb;
        p[PlayerRecord::FootballStudyShare] = sc2;
        p[PlayerRecord::RelaxationShare] = sd;
        p[PlayerRecord::StudyShare] = sa + (team_share - (sa + sb + sc2 + sd));

        int n = p[PlayerRecord::ConductRisk];
        if (g <= 59) n += (60 - g) / 2;
        if (h < 40) n += static_cast<int>((40 - h) * 0.625);
        members.push_back(index);
        need.push_back(n);
    }

    // Tutoring: the neediest first, then the rest, until the budget's units run out.
    const int units = sc[SchoolRecord::TutoringBudget] / kUnitsPerTutoringPoint;
    int given = 0;
    auto give = [&](std::size_t k) {
        if (given >= units) return false;
        ++lg.player(members[k])[PlayerRecord::Tutoring];
        --sc[SchoolRecord::TutoringBudget];
        ++given;
        return true;
    };
    const std::size_t count = members.size();
    int total_need = 0;
    for (int x : need) total_need += x;
    const int average = count == 0 ? 0 : total_need / static_cast<int>(count);

    for (std::size_t k = 0; k < count; ++k)
        if (need[k] > 4 * average) give(k);
    // A round picks, one at a time, the neediest player it has not picked yet, the earlier on
    // the roster of equal needs first: it walks the roster in that order once, and stops where
    // the budget is spent.
    std::vector<std::size_t> by_need(count);
    for (std::size_t k = 0; k < count; ++k) by_need[k] = k;
    std::stable_sort(by_need.begin(), by_need.end(),
                     [&need](std::size_t a, std::size_t b) { return need[a] > need[b]; });
    auto round = [&](auto eligible, bool fill_to_most) {
        for (const std::size_t k : by_need) {
            if (given >= units) return;
            if (!eligible(need[k])) continue;
            if (!fill_to_most) {
                give(k);
                continue;
            }
            while (lg.player(members[k])[PlayerRecord::Tutoring] < kMostUnits && give(k)) {
            }
        }
    };
    round([&](int x) { return x > 5 * average; }, false);
    round([](int x) { return x > 0; }, false);
    round([](int) { return true; }, true);
}

}  // namespace elm
