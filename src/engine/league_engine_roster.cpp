// Keeping a roster playable: injuries as a playing percentage and a category, signing free
// players where a position is short, red-shirting surplus young players and recalling
// red-shirts where a position runs short.

#include <algorithm>
#include <span>

#include "engine/league_engine.h"
#include "engine/position_groups.h"
#include "platform/index.h"

namespace elm {

namespace {

// Red-shirt protection: the best F + 2 freshmen and U + 2 sophomores and juniors of a
// position always play.
constexpr std::array<int, 17> kFreshmanProtection = {0, 0, 2, 1, 2, 2, 0, 1, 1, 1, 1, 1, 1, 2, 2, 2, 2};
constexpr std::array<int, 17> kUpperclassProtection = {0, 1, 2, 1, 2, 2, 1, 2, 2, 1, 1, 2, 2, 2, 2, 2, 2};

constexpr int kLongAbsenceFirst = 998;
constexpr int kLongAbsenceLast = 1001;
constexpr int kMaxRankedPerPosition = 20;
constexpr int kFirstHomeTownYear = 2005;

struct InjuryView {
    int weeks;      // weeks left without the marker
    int loss;       // percent of ability lost
    int threshold;  // at or below this percent he cannot play
};

int WeeksLeft(const PlayerRecord& p) { return InjuryWeeksLeft(p[PlayerRecord::InjuryWeeks]); }

struct Ranked {
    int player;
    int estimate;
};

using PositionLists = PositionGroups<Ranked>;

// Players of the school passing `keep`, grouped by position (at most `limit` each, in table
// order), not yet ranked: a rule ranks only the positions it looks at, since the staff's
// estimate of every player is the dear part.
template <typename Keep>
PositionLists GroupSchoolPlayers(const League& lg, int school, std::size_t limit, Keep keep) {
    return GroupByPosition<Ranked>(
        lg.RosterOf(school),
        [&](int32_t index) {
            const PlayerRecord& p = lg.player(index);
            return keep(p) ? p[PlayerRecord::Position] : 0;
        },
        [](int32_t index) {
            return Ranked{index, 0};
        },
        limit);
}

// Ranks one position's players by the staff's estimate, best first; equal estimates keep
// table order.
void RankByEstimate(const League& lg, const CLeagueEngine::RosterJudge& judge, std::span<Ranked> list) {
    for (Ranked& r : list) r.estimate = judge.Rating(lg.player(r.player));
    std::stable_sort(list.begin(), list.end(),
                     [](const Ranked& a, const Ranked& b) { return a.estimate > b.estimate; });
}

}  // namespace

const InjuryRecord* CLeagueEngine::InjuryOf(const PlayerRecord& p) const {
    const int type = p[PlayerRecord::Injury];
    const auto& injuries = league_.fixed.injuries;
    if (type < 1 || static_cast<std::size_t>(type) > injuries.size()) return nullptr;
    return &league_.fixed.injury(type - 1);
}

namespace {
InjuryView ViewInjury(const PlayerRecord& p, const InjuryRecord* injury) {
    const int w = WeeksLeft(p);
    const int length = p[PlayerRecord::InjuryLength];
    const int recovery = injury ? (*injury)[InjuryRecord::RecoveryPercent] : 0;
    const int threshold = injury ? (*injury)[InjuryRecord::Threshold] : 0;
    int remaining = length > 0 ? w * 100 / length : 0;
    if (w == kOpenEndedInjury) remaining = 0;
    const int loss = recovery >= 100 ? 0 : remaining * (100 - recovery) / 100;
    return {w, loss, threshold};
}
}  // namespace

int CLeagueEngine::PlayingPercent(int player) const {
    const PlayerRecord* p = PlayerAt(player);
    if (p == nullptr) return 0;
    const InjuryView v = ViewInjury(*p, InjuryOf(*p));
    if (v.weeks <= 0) return 100;
    const int percent = 100 - v.loss;
    return percent > v.threshold ? percent : 0;
}

int CLeagueEngine::InjuryStatus(int player) const {
    const PlayerRecord* p = PlayerAt(player);
    if (p == nullptr) return kInjuryFit;
    const int raw = (*p)[PlayerRecord::InjuryWeeks];
    if (raw >= kLongAbsenceFirst && raw <= kLongAbsenceLast) return kInjuryDoubtful;
    const InjuryView v = ViewInjury(*p, InjuryOf(*p));
    if (v.weeks <= 0) return kInjuryFit;
    if (v.threshold >= 100 - v.loss) return kInjuryOut;
    if (v.loss > 16) return kInjuryDoubtful;
    return v.loss > 8 ? kInjuryQuestionable : kInjuryProbable;
}

// A player can join a school only when it teaches his major and every course he takes.
// General courses (1..13) are taught everywhere; course n above them is department n + 16.
bool CLeagueEngine::TakesCoursesOf(const PlayerRecord& p, int school) const {
    const SchoolRecord& s = league_.school(school);
    auto offered = [&](int course) {
        if (course <= CourseRecord::kGeneralCourses) return true;
        if (course > CourseRecord::kCourses) return false;
        return s.department_value(course + 16) >= 0;
    };
    if (!offered(p[PlayerRecord::Major])) return false;
    for (int k = 0; k < 5; ++k)
        if (!offered(p.course(k))) return false;
    return true;
}

void CLeagueEngine::FillRosterNeeds(int school) {
    League& lg = league_;
    if (school < 0 || school >= lg.num_schools() || At(school) >= lg.schools.size()) return;
    std::array<int, kPositionCount + 1> count{};
    for (const int32_t i : lg.RosterOf(school)) {
        const PlayerRecord& p = lg.player(i);
        if (p[PlayerRecord::Status] != Active) continue;
        if (p[PlayerRecord::InjuryWeeks] > 0 && InjuryStatus(i) >= kInjuryDoubtful) continue;
        const int pos = p[PlayerRecord::Position];
        if (pos >= 1 && pos <= kPositionCount) ++count[At(pos)];
    }
    const int week_share =
        At(school) < lg.team_plans.size() ? lg.team_plan(school)[TeamPlanRecord::PracticeShare] : 0;
    for (int pos = 1; pos <= kPositionCount; ++pos) {
        for (int turn = count[At(pos)]; turn < kRosterQuota[At(pos)]; ++turn) {
            // Every player of the table takes one draw in table order, but only the unsigned
            // ones can be chosen: the draws of everyone else are skipped over, not made.
            int best = -1;
            int best_total = 0;
            std::size_t drawn = 0;
            for (const int32_t index : lg.RosterOf(kNoSchool)) {
                const auto i = static_cast<std::size_t>(index);
                const PlayerRecord& p = lg.players[i];
                if (p[PlayerRecord::Position] != pos || p[PlayerRecord::Status] != Active ||
                    !TakesCoursesOf(p, school))
                    continue;
                SkipDraws(i - drawn);
                const int total = RandInt(0, 50) + p[PlayerRecord::CurrentOverall];
                drawn = i + 1;
                if (best < 0 || total > best_total) {
                    best = index;
                    best_total = total;
                }
            }
            SkipDraws(lg.players.size() - drawn);
            if (best < 0) continue;
            PlayerRecord& p = lg.player(best);
            p[PlayerRecord::School] = school;
            lg.PlayerSchoolChanged(best);
            p[PlayerRecord::Uniform] = ChooseUniformNumber(pos, school);
            p[PlayerRecord::SeasonYear] = lg.header[CLeagueHeader::Year];
            p[PlayerRecord::SeasonSchool] = school;
            if (lg.header[CLeagueHeader::Year] < kFirstHomeTownYear) {
                const int city = lg.school(school)[SchoolRecord::HomeCity];
                if (city >= 1 && At(city) <= lg.fixed.cities.size())
                    p[PlayerRecord::HighSchool] =
                        RandomCityInState(lg.fixed.city(city - 1)[CityRecord::State]);
            }
            const int x = 100 - week_share;
            p[PlayerRecord::StudyShare] = x / 4;
            p[PlayerRecord::TrainingShare] = x / 4;
            p[PlayerRecord::FootballStudyShare] = x / 4;
            p[PlayerRecord::RelaxationShare] = x / 4 + x % 4;
        }
    }
}

void CLeagueEngine::AutoRedshirt(int school) {
    League& lg = league_;
    PositionLists lists = GroupSchoolPlayers(lg, school, kMaxRankedPerPosition, [](const PlayerRecord& p) {
        const int status = p[PlayerRecord::Status];
        return (status == Active || status == Redshirted) && WeeksLeft(p) < 4;
    });
    // Only an underclassman who has neither used his red-shirt year nor played this season
    // can sit it out: a position without one is left unranked.
    auto may_sit = [&lg](const Ranked& r) {
        const PlayerRecord& p = lg.player(r.player);
        const int year = p[PlayerRecord::Class];
        return year >= 1 && year <= 3 && p[PlayerRecord::RedshirtUsed] == 0 &&
               p.season(PlayerSeasonRecord::GamesPlayed) == 0;
    };
    const RosterJudge judge(*this, school, school);
    for (int pos = 1; pos <= kPositionCount; ++pos) {
        const std::span<Ranked> list = lists[At(pos)];
        int surplus = static_cast<int>(list.size()) - kRosterQuota[At(pos)];
        if (surplus <= 0 || std::none_of(list.begin(), list.end(), may_sit)) continue;
        RankByEstimate(lg, judge, list);
        for (std::size_t i = 0; i < list.size() && surplus > 0; ++i) {
            PlayerRecord& p = lg.player(list[i].player);
            const int year = p[PlayerRecord::Class];
            const int rank = static_cast<int>(i);
            const bool spare = (year == 1 && rank > kFreshmanProtection[At(pos)] + 1) ||
                               ((year == 2 || year == 3) && rank > kUpperclassProtection[At(pos)] + 1);
            if (may_sit(list[i]) && spare) {
                p[PlayerRecord::Status] = Redshirted;
                --surplus;
            }
        }
    }
}

void CLeagueEngine::RecallRedshirts(int school) {
    League& lg = league_;
    const std::size_t all = lg.players.size();
    auto healthy = [](const PlayerRecord& p) { return WeeksLeft(p) < 5; };
    PositionLists active = GroupSchoolPlayers(lg, school, all, [&](const PlayerRecord& p) {
        return healthy(p) && p[PlayerRecord::Status] == Active;
    });
    PositionLists redshirted = GroupSchoolPlayers(lg, school, all, [&](const PlayerRecord& p) {
        return healthy(p) && p[PlayerRecord::Status] == Redshirted;
    });
    const RosterJudge judge(*this, school, school);
    for (int pos = 1; pos <= kPositionCount; ++pos) {
        const std::span<Ranked> on = active[At(pos)];
        const std::span<Ranked> off = redshirted[At(pos)];
        if (static_cast<int>(on.size()) >= kRosterQuota[At(pos)] || off.empty()) continue;
        RankByEstimate(lg, judge, on);
        RankByEstimate(lg, judge, off);
        const std::size_t u = At(kUpperclassProtection[At(pos)]);
        const int bar = u < on.size() ? on[u].estimate : -1;
        const PlayerRecord& best = lg.player(off[0].player);
        std::size_t pick = 0;
        // A freshman who would not make the depth is left to his year; the next man comes up.
        if (best[PlayerRecord::Class] == 1 && off[0].estimate < bar) {
            if (off.size() < 2) continue;
            pick = 1;
        }
        lg.player(off[pick].player)[PlayerRecord::Status] = Active;
    }
}

}  // namespace elm
