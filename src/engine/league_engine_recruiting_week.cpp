// The recruits' side of the recruiting week: dropping schools without their field, granting
// official visits, committing, and (in week 6) the all-state and all-country honours.

#include <algorithm>
#include <span>

#include "engine/league_engine.h"
#include "engine/mail_types.h"
#include "engine/recruit_competition.h"
#include "engine/recruiting_tables.h"
#include "platform/index.h"

namespace elm {

namespace {

using R = RecruitRecord;
namespace RS = RecruitStanding;
using namespace recruiting;

int VisitThreshold(int week) {
    return (week >= 1 && week <= 7) ? kVisitThreshold[week]
                                    : (week < 1 ? kVisitThreshold[1] : kLateVisitThreshold);
}

bool HostedVisit(int standing) { return standing >= 0 && RS::VisitGranted(standing); }

}  // namespace

// The recruits' answers for the week, one recruit at a time: schools without his field are
// dropped, visits granted, and a recruit who decides commits to a school.
class RecruitingWeekAnswer {
public:
    explicit RecruitingWeekAnswer(CLeagueEngine& engine)
        : e_(engine),
          lg_(engine.league_),
          n_(std::clamp(lg_.num_schools(), 0, kMaxSchools)),
          week_(lg_.header[CLeagueHeader::Week]),
          user_(lg_.header[CLeagueHeader::UserSchool]),
          user_recruits_himself_(lg_.header[CLeagueHeader::AssistantsRecruit] == 0),
          recruits_(static_cast<int>(lg_.recruits.size())),
          threshold_(VisitThreshold(week_)) {}

    void Run() {
        // Commitments and standings change below: a pass's copy of the class would be stale.
        e_.recruiting_.class_ready = false;
        e_.PurgeMail();
        CountCommitments();
        ListClassAndFreshmen();
        for (int ri = 0; ri < recruits_; ++ri) {
            if (week_ < 7) e_.SimulateRecruitGame(ri);
            R& r = lg_.recruit(ri);
            if (r[R::Commitment] != 0) continue;
            const bool decide = GrantVisits(r);
            if (!decide || week_ <= 3) continue;
            const Choice choice = ChooseSchool(ri);
            if (choice.school >= 0) Commit(ri, choice);
        }
        if (week_ == 6) e_.RateRecruits();
    }

private:
    struct Choice {
        int school = -1;
        int commitment = 2;  // 2 with a scholarship offer, 1 without
    };

    CLeagueEngine& e_;
    League& lg_;
    const int n_, week_, user_;
    const bool user_recruits_himself_;
    const int recruits_, threshold_;
    // The class by position, for the competition for places, and the potential of every
    // freshman of each school.
    std::array<std::vector<int>, kPositionCount + 1> by_position_;
    std::vector<std::vector<int>> freshmen_;

    static bool offered(int st) { return RS::Offered(st); }
    // Scholarships a school must keep before it can sign one more recruit.
    int reserve(int s) const {
        return (s == user_ && user_recruits_himself_) ? 0 : kComputerScholarshipReserve;
    }
    bool position_free(int s, int pos) const {
        return e_.m_Commitments[At(s)] < kMaxCommitments && e_.m_CommittedThisWeek[At(s)][At(pos)] == 0;
    }
    int scholarships_left(int s) const { return lg_.school(s)[SchoolRecord::ScholarshipsLeft]; }
    int prestige(int s) const { return lg_.school(s)[SchoolRecord::Prestige]; }

    // Every school's commitments so far; a signed commitment takes its scholarship.
    void CountCommitments() {
        e_.m_Commitments.fill(0);
        for (auto& row : e_.m_CommittedThisWeek) row.fill(0);
        for (int s = 0; s < n_; ++s) e_.CountScholarshipsEx(s);
        for (const R& r : lg_.recruits) {
            if (r[R::Commitment] <= 0) continue;
            const std::span<const int32_t> standing = r.standings(n_);
            for (int s = 0; s < n_; ++s) {
                if (standing[At(s)] != RS::kCommitted) continue;
                ++e_.m_Commitments[At(s)];
                if (r[R::Commitment] == 2) --lg_.school(s)[SchoolRecord::ScholarshipsLeft];
            }
        }
    }

    void ListClassAndFreshmen() {
        for (int i = 0; i < recruits_; ++i) {
            const int pos = lg_.recruit(i)[R::Position];
            if (pos >= 1 && pos <= kPositionCount) by_position_[At(pos)].push_back(i);
        }
        freshmen_.assign(At(n_), {});
        for (const PlayerRecord& p : lg_.players) {
            const int s = p[PlayerRecord::School];
            if (s >= 0 && s < n_ && p[PlayerRecord::Class] == 1)
                freshmen_[At(s)].push_back(p[PlayerRecord::PotentialOverall]);
        }
    }

    // Schools without his field of study are out; visits he was asked for are granted. True
    // when he decides this week.
    bool GrantVisits(R& r) {
        const int national = r[R::NationalRank];
        const int field = r[R::FieldOfStudy];
        int visits = 0;
        std::vector<int> requests;
        const std::span<int32_t> standing = r.standings(n_);
        const std::span<const int32_t> preference = r.preferences(n_);
        // A school he has not heard from (0) or has dropped (-1) changes nothing here: a block
        // of them is passed over in one test (written so that the compiler makes it a few
        // vector compares).
        constexpr int kBlock = 16;
        for (int first = 0; first < n_; first += kBlock) {
            const int last = std::min(first + kBlock, n_);
            if (last - first == kBlock) {
                int heard = 0;
                for (int k = 0; k < kBlock; ++k) heard |= standing[At(first + k)] > 0 ? 1 : 0;
                if (heard == 0) continue;
            }
            for (int s = first; s < last; ++s) {
                int32_t& st = standing[At(s)];
                if (st <= 0) continue;
                if (!(field >= 14 && field <= 61 && lg_.school(s).course_value(field) != -1)) st = RS::kOut;
                if (HostedVisit(st)) ++visits;
                if (st >= 0 && RS::VisitRequested(st) && preference[At(s)] >= threshold_)
                    requests.push_back(s);
            }
        }

        bool decide = visits == kMaxOfficialVisits;
        if (visits >= kMaxOfficialVisits) return decide;
        if (visits >= 1 && week_ > 5) {
            int p = std::max(5 * week_ - 25, 2) + 15 * visits;
            if (national < 151) p += 20;
            if ((national < 101 && week_ > 12) || week_ > 13) p = 100;
            decide = e_.RandInt(0, 99) < p;
        }
        if (requests.empty()) return decide;
        const int L = std::min(8 * week_ + 28, 100);
        std::stable_sort(requests.begin(), requests.end(),
                         [&](int a, int b) { return standing[At(a)] > standing[At(b)]; });
        for (const int s : requests) {
            if (visits == kMaxOfficialVisits) break;
            if (week_ < 16 && !offered(standing[At(s)])) break;
            if (preference[At(s)] < threshold_ + 8 && e_.RandInt(0, 99) > L) break;
            standing[At(s)] += RS::kVisitGranted - RS::kVisitAsked;
            ++visits;
            if (visits == kMaxOfficialVisits)
                for (int32_t& st : standing)
                    if (RS::VisitState(st) < RS::kVisitGranted) st = RS::kOut;
            if (week_ > 15) decide = true;
        }
        return decide;
    }

    // The school he commits to, if any this week.
    Choice ChooseSchool(int ri) {
        const R& r = lg_.recruit(ri);
        const int pos = std::clamp(static_cast<int>(r[R::Position]), 0, kPositionCount);
        // The school he has always wanted takes him when it can.
        const std::span<const int32_t> standing = r.standings(n_);
        const std::span<const int32_t> preference = r.preferences(n_);
        for (int s = 0; s < n_; ++s) {
            const int st = standing[At(s)];
            if (offered(st) && HostedVisit(st) && preference[At(s)] == 200 && position_free(s, pos) &&
                scholarships_left(s) > reserve(s))
                return {s, 2};
        }
        const int national = r[R::NationalRank];
        int k = national * 9 / (recruits_ + 1);
        if (national > 100) k = std::max(k, 1);
        if (k + 4 > week_) return {};
        const int h = week_ > 15 ? 0 : ((week_ > 9 || national < 151) ? 1 : 2);
        if (e_.RandInt(0, h) != 0) return {};
        return BestVisitedSchool(ri, pos);
    }

    // Among the first five schools he visited and likes, the best score wins (the higher
    // prestige on equal scores).
    Choice BestVisitedSchool(int ri, int pos) {
        const R& r = lg_.recruit(ri);
        const std::span<const int32_t> standing = r.standings(n_);
        const std::span<const int32_t> preference = r.preferences(n_);
        int top_offer_prestige = -1;
        for (int s = 0; s < n_; ++s)
            if (offered(standing[At(s)])) top_offer_prestige = std::max(top_offer_prestige, prestige(s));
        Choice choice;
        int best_score = 0;
        for (int s = 0, candidates = 0; s < n_ && candidates < 5; ++s) {
            const int st = standing[At(s)];
            if (!HostedVisit(st) || preference[At(s)] < 50) continue;
            ++candidates;
            const bool has_offer = offered(st);
            int score = RS::Interest(st) + (has_offer ? 23 : 0);
            if (!has_offer && top_offer_prestige >= 0 && prestige(s) < top_offer_prestige + 30) score = 0;
            // Competition for playing time at his position.
            const int competition = PlaceCompetition(lg_, ri, s, by_position_[At(pos)], freshmen_[At(s)]);
            static constexpr int kCompetitionPenalty[4] = {0, 15, 12, 8};
            double penalty = kCompetitionPenalty[competition];
            if (pos == QB)
                penalty *= 2.2;
            else if (pos == RB)
                penalty *= 1.7;
            score -= static_cast<int>(penalty);

            const bool can_take = position_free(s, pos) && (!has_offer || scholarships_left(s) > reserve(s));
            if (!can_take) continue;
            const bool better = choice.school < 0 || score > best_score ||
                                (score == best_score && prestige(s) > prestige(choice.school));
            if (better) choice = {s, has_offer ? 2 : 1}, best_score = score;
        }
        return choice;
    }

    // He commits: the user hears of it, the other schools lose him, and a school out of
    // scholarships or commitments drops its open offers.
    void Commit(int ri, const Choice& choice) {
        R& r = lg_.recruit(ri);
        const int chosen = choice.school;
        const int pos = std::clamp(static_cast<int>(r[R::Position]), 0, kPositionCount);
        const int user_standing = (user_ >= 0 && user_ < n_) ? r.standing(user_) : 0;
        r[R::Commitment] = choice.commitment;
        r.standing(chosen) = RS::kCommitted;
        if (chosen == user_)
            e_.AddMail(kMailRecruitAccepts, r[R::LastName], r[R::FirstName], r[R::HighSchool],
                       r[R::Position]);
        else if (user_standing >= 0 && user_standing != RS::kCommitted &&
                 RS::VisitState(user_standing) >= RS::kVisitAsked)
            e_.AddMail(kMailRecruitDeclines, r[R::LastName], r[R::FirstName], chosen, r[R::Position]);
        for (int s = 0; s < n_; ++s)
            if (s != chosen) r.standing(s) = RS::kOut;
        SchoolRecord& sc = lg_.school(chosen);
        ++e_.m_Commitments[At(chosen)];
        e_.m_CommittedThisWeek[At(chosen)][At(pos)] = 1;
        if (choice.commitment == 2) --sc[SchoolRecord::ScholarshipsLeft];
        const bool computer = !(chosen == user_ && user_recruits_himself_);
        if (sc[SchoolRecord::ScholarshipsLeft] < 1 || (computer && sc[SchoolRecord::ScholarshipsLeft] < 3))
            for (R& other : lg_.recruits)
                if (offered(other.standing(chosen))) other.standing(chosen) = RS::kOut;
        if (e_.m_Commitments[At(chosen)] >= kMaxCommitments)
            for (R& other : lg_.recruits) {
                const int st = other.standing(chosen);
                if (st >= 1 && st < RS::kCommitted) other.standing(chosen) = RS::kOut;
            }
    }
};

void CLeagueEngine::ResolveRecruitingWeek() { RecruitingWeekAnswer(*this).Run(); }

void CLeagueEngine::RateRecruits() {
    League& lg = league_;
    const int recruits = static_cast<int>(lg.recruits.size());
    for (R& r : lg.recruits) {
        const int hs = r[R::HighSchool];
        const int level = (hs >= 1 && hs <= static_cast<int>(lg.high_schools.size()))
                              ? lg.high_school(hs - 1)[HighSchoolRecord::PlayingLevel]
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
                const int v = lg.recruit(i)[R::ValueOrHonours];
                if (v >= 80 && (best < 0 || v > lg.recruit(best)[R::ValueOrHonours])) best = i;
            }
            if (best < 0) return;
            lg.recruit(best)[R::ValueOrHonours] = mark;
        }
    };
    std::vector<std::vector<int>> pools(static_cast<std::size_t>((kStates + 1) * (kPositionCount + 1)));
    std::array<std::vector<int>, kPositionCount + 1> national;
    for (int i = 0; i < recruits; ++i) {
        const R& r = lg.recruit(i);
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
