// The recruits' side of the recruiting week: dropping schools without their field, granting
// official visits, committing, and (in week 6) the all-state and all-country honours.

#include <algorithm>

#include "engine/league_engine.h"
#include "engine/recruit_competition.h"
#include "engine/recruiting_tables.h"

namespace elm {

namespace {

using R = RecruitRecord;
namespace RS = RecruitStanding;
using namespace recruiting;

constexpr int kCommittedToUserMail = 22;
constexpr int kChoseAnotherSchoolMail = 23;

int VisitThreshold(int week) {
    return (week >= 1 && week <= 7) ? kVisitThreshold[week]
                                    : (week < 1 ? kVisitThreshold[1] : kLateVisitThreshold);
}

bool HostedVisit(int standing) { return standing >= 0 && RS::VisitGranted(standing); }

}  // namespace

void CLeagueEngine::ResolveRecruitingWeek() {
    League& lg = *league_;
    const int n = std::clamp(lg.num_schools(), 0, kMaxSchools);
    const int week = lg.header[CLeagueHeader::Week];
    const int user = lg.header[CLeagueHeader::UserSchool];
    const bool user_recruits_himself = lg.header[CLeagueHeader::AssistantsRecruit] == 0;
    const int recruits = static_cast<int>(lg.recruits.size());
    const int threshold = VisitThreshold(week);

    // Commitments and standings change below: a pass's copy of the class would be stale.
    recruiting_.class_ready = false;
    PurgeMail();
    m_Commitments.fill(0);
    for (auto& row : m_CommittedThisWeek) row.fill(0);
    for (int s = 0; s < n; ++s) CountScholarshipsEx(s);
    for (const R& r : lg.recruits) {
        if (r[R::Commitment] <= 0) continue;
        for (int s = 0; s < n; ++s) {
            if (r.standing(s) != RS::kCommitted) continue;
            ++m_Commitments[static_cast<std::size_t>(s)];
            if (r[R::Commitment] == 2)
                --lg.schools[static_cast<std::size_t>(s)][SchoolRecord::ScholarshipsLeft];
        }
    }

    // Scholarships a school must keep before it can sign one more recruit.
    auto reserve = [&](int s) {
        return (s == user && user_recruits_himself) ? 0 : kComputerScholarshipReserve;
    };
    auto position_free = [&](int s, int pos) {
        return m_Commitments[static_cast<std::size_t>(s)] < kMaxCommitments &&
               m_CommittedThisWeek[static_cast<std::size_t>(s)][static_cast<std::size_t>(pos)] == 0;
    };
    auto offered = [](int st) { return RS::Offered(st); };

    // Lists of the class by position, for the competition for places.
    std::array<std::vector<int>, kPositionCount + 1> by_position;
    for (int i = 0; i < recruits; ++i) {
        const int pos = lg.recruits[static_cast<std::size_t>(i)][R::Position];
        if (pos >= 1 && pos <= kPositionCount) by_position[static_cast<std::size_t>(pos)].push_back(i);
    }
    // The potential of every freshman of each school.
    std::vector<std::vector<int>> freshmen(static_cast<std::size_t>(n));
    for (const PlayerRecord& p : lg.players) {
        const int s = p[PlayerRecord::School];
        if (s >= 0 && s < n && p[PlayerRecord::Class] == 1)
            freshmen[static_cast<std::size_t>(s)].push_back(p[PlayerRecord::PotentialOverall]);
    }

    for (int ri = 0; ri < recruits; ++ri) {
        if (week < 7) SimulateRecruitGame(ri);
        R& r = lg.recruits[static_cast<std::size_t>(ri)];
        if (r[R::Commitment] != 0) continue;
        const int pos = std::clamp(static_cast<int>(r[R::Position]), 0, kPositionCount);
        const int national = r[R::NationalRank];
        const int field = r[R::FieldOfStudy];

        // Schools without his field of study are out; count visits and acceptable requests.
        int visits = 0;
        std::vector<int> requests;
        for (int s = 0; s < n; ++s) {
            int32_t& st = r.standing(s);
            if (st > 0 && !(field >= 14 && field <= 61 &&
                            lg.schools[static_cast<std::size_t>(s)].course_value(field) != -1))
                st = RS::kOut;
            if (HostedVisit(st)) ++visits;
            if (st >= 0 && RS::VisitRequested(st) && r.preference(s) >= threshold) requests.push_back(s);
        }

        bool decide = visits == kMaxOfficialVisits;
        if (visits < kMaxOfficialVisits) {
            if (visits >= 1 && week > 5) {
                int p = std::max(5 * week - 25, 2) + 15 * visits;
                if (national < 151) p += 20;
                if ((national < 101 && week > 12) || week > 13) p = 100;
                decide = RandInt(0, 99) < p;
            }
            if (!requests.empty()) {
                const int L = std::min(8 * week + 28, 100);
                std::stable_sort(requests.begin(), requests.end(),
                                 [&](int a, int b) { return r.standing(a) > r.standing(b); });
                bool grant = true;
                for (const int s : requests) {
                    if (visits == kMaxOfficialVisits)
                        grant = false;
                    else if (week < 16 && !offered(r.standing(s)))
                        grant = false;
                    else if (r.preference(s) < threshold + 8 && RandInt(0, 99) > L)
                        grant = false;
                    if (!grant) break;
                    r.standing(s) += RS::kVisitGranted - RS::kVisitAsked;
                    ++visits;
                    if (visits == kMaxOfficialVisits)
                        for (int o = 0; o < n; ++o)
                            if (RS::VisitState(r.standing(o)) < 400) r.standing(o) = RS::kOut;
                    if (week > 15) decide = true;
                }
            }
        }
        if (!decide || week <= 3) continue;

        // The school he has always wanted takes him when it can.
        int chosen = -1;
        for (int s = 0; s < n && chosen < 0; ++s) {
            const int st = r.standing(s);
            if (offered(st) && HostedVisit(st) && r.preference(s) == 200 && position_free(s, pos) &&
                lg.schools[static_cast<std::size_t>(s)][SchoolRecord::ScholarshipsLeft] > reserve(s))
                chosen = s;
        }
        int commitment = 2;
        if (chosen < 0) {
            int k = national * 9 / (recruits + 1);
            if (national > 100) k = std::max(k, 1);
            if (k + 4 > week) continue;
            const int h = week > 15 ? 0 : ((week > 9 || national < 151) ? 1 : 2);
            if (RandInt(0, h) != 0) continue;

            int top_offer_prestige = -1;
            for (int s = 0; s < n; ++s)
                if (offered(r.standing(s)))
                    top_offer_prestige = std::max(
                        top_offer_prestige,
                        static_cast<int>(lg.schools[static_cast<std::size_t>(s)][SchoolRecord::Prestige]));
            int best_score = 0;
            for (int s = 0, candidates = 0; s < n && candidates < 5; ++s) {
                const int st = r.standing(s);
                if (!HostedVisit(st) || r.preference(s) < 50) continue;
                ++candidates;
                const bool has_offer = offered(st);
                const int prestige = lg.schools[static_cast<std::size_t>(s)][SchoolRecord::Prestige];
                int score = RS::Interest(st) + (has_offer ? 23 : 0);
                if (!has_offer && top_offer_prestige >= 0 && prestige < top_offer_prestige + 30) score = 0;
                // Competition for playing time at his position.
                const int competition =
                    PlaceCompetition(lg, ri, s, by_position[static_cast<std::size_t>(pos)],
                                     freshmen[static_cast<std::size_t>(s)]);
                static constexpr int kCompetitionPenalty[4] = {0, 15, 12, 8};
                double penalty = kCompetitionPenalty[competition];
                if (pos == QB)
                    penalty *= 2.2;
                else if (pos == RB)
                    penalty *= 1.7;
                score -= static_cast<int>(penalty);

                const bool can_take =
                    position_free(s, pos) &&
                    (!has_offer ||
                     lg.schools[static_cast<std::size_t>(s)][SchoolRecord::ScholarshipsLeft] > reserve(s));
                if (!can_take) continue;
                const bool better =
                    chosen < 0 || score > best_score ||
                    (score == best_score &&
                     prestige > lg.schools[static_cast<std::size_t>(chosen)][SchoolRecord::Prestige]);
                if (better) chosen = s, best_score = score, commitment = has_offer ? 2 : 1;
            }
            if (chosen < 0) continue;
        }

        // He commits.
        const int user_standing = (user >= 0 && user < n) ? r.standing(user) : 0;
        r[R::Commitment] = commitment;
        r.standing(chosen) = RS::kCommitted;
        if (chosen == user)
            AddMail(kCommittedToUserMail, r[R::LastName], r[R::FirstName], r[R::HighSchool], r[R::Position]);
        else if (user_standing >= 0 && user_standing != RS::kCommitted &&
                 RS::VisitState(user_standing) >= 200)
            AddMail(kChoseAnotherSchoolMail, r[R::LastName], r[R::FirstName], chosen, r[R::Position]);
        for (int s = 0; s < n; ++s)
            if (s != chosen) r.standing(s) = RS::kOut;
        SchoolRecord& sc = lg.schools[static_cast<std::size_t>(chosen)];
        ++m_Commitments[static_cast<std::size_t>(chosen)];
        m_CommittedThisWeek[static_cast<std::size_t>(chosen)][static_cast<std::size_t>(pos)] = 1;
        if (commitment == 2) --sc[SchoolRecord::ScholarshipsLeft];
        const bool computer = !(chosen == user && user_recruits_himself);
        if (sc[SchoolRecord::ScholarshipsLeft] < 1 || (computer && sc[SchoolRecord::ScholarshipsLeft] < 3))
            for (R& other : lg.recruits)
                if (offered(other.standing(chosen))) other.standing(chosen) = RS::kOut;
        if (m_Commitments[static_cast<std::size_t>(chosen)] >= kMaxCommitments)
            for (R& other : lg.recruits) {
                const int st = other.standing(chosen);
                if (st >= 1 && st < RS::kCommitted) other.standing(chosen) = RS::kOut;
            }
    }

    if (week == 6) RateRecruits();
}

void CLeagueEngine::RateRecruits() {
    League& lg = *league_;
    const int recruits = static_cast<int>(lg.recruits.size());
    for (R& r : lg.recruits) {
        const int hs = r[R::HighSchool];
        const int level =
            (hs >= 1 && hs <= static_cast<int>(lg.high_schools.size()))
                ? lg.high_schools[static_cast<std::size_t>(hs - 1)][HighSchoolRecord::PlayingLevel]
                : 0;
        r[R::ValueOrHonours] =
            std::max(RandInt(0, 18) + r[R::ValueBase] + 100 + level / 5 + (r[R::HsGames] - 10) * 40, 80);
    }
    // Each place goes to the best value of at least 80 (the lower index on equal values); an
    // honoured recruit's value becomes his mark, which takes him out of later picks.
    auto pick = [&](const std::vector<int>& pool, int places, int mark) {
        for (int place = 0; place < places; ++place) {
            int best = -1;
            for (const int i : pool) {
                const int v = lg.recruits[static_cast<std::size_t>(i)][R::ValueOrHonours];
                if (v >= 80 &&
                    (best < 0 || v > lg.recruits[static_cast<std::size_t>(best)][R::ValueOrHonours]))
                    best = i;
            }
            if (best < 0) return;
            lg.recruits[static_cast<std::size_t>(best)][R::ValueOrHonours] = mark;
        }
    };
    std::vector<std::vector<int>> pools(static_cast<std::size_t>((kStates + 1) * (kPositionCount + 1)));
    std::array<std::vector<int>, kPositionCount + 1> national;
    for (int i = 0; i < recruits; ++i) {
        const R& r = lg.recruits[static_cast<std::size_t>(i)];
        const int pos = r[R::Position], st = r[R::HomeState];
        if (pos < 1 || pos > kPositionCount) continue;
        national[static_cast<std::size_t>(pos)].push_back(i);
        if (st >= 1 && st <= kStates)
            pools[static_cast<std::size_t>(st * (kPositionCount + 1) + pos)].push_back(i);
    }
    for (int st = 1; st <= kStates; ++st)
        for (int pos = 1; pos <= kPositionCount; ++pos)
            pick(pools[static_cast<std::size_t>(st * (kPositionCount + 1) + pos)],
                 kHonourPlaces[static_cast<std::size_t>(pos)], 2);
    for (int pos = 1; pos <= kPositionCount; ++pos)
        pick(national[static_cast<std::size_t>(pos)], kHonourPlaces[static_cast<std::size_t>(pos)], 3);
    for (R& r : lg.recruits)
        if (r[R::ValueOrHonours] > 3) r[R::ValueOrHonours] = 1;
}

}  // namespace elm
