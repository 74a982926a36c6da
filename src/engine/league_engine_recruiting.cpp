// The computer's recruiting week for one school: phone calls, home visits, visit
// invitations, scholarship offers and now and then an improper inducement.

#include <algorithm>

#include "engine/league_engine.h"
#include "engine/rated_attribute.h"
#include "engine/recruiting_tables.h"

namespace elm {

namespace {

using R = RecruitRecord;
namespace RS = RecruitStanding;
using namespace recruiting;

int TruncMul(double k, int n) { return static_cast<int>(k * n); }

int ValidPosition(int position) { return (position >= 1 && position <= kPositionCount) ? position : 0; }

}  // namespace

// ---------------------------------------------------------------------------------------
// Contacts.

void CLeagueEngine::ContactRecruit(int school, int recruit, bool visit) {
    League& lg = *league_;
    RecruitSchoolInterest(recruit);
    const int I = m_Interest[static_cast<std::size_t>(school)];
    const int C = m_Reason[static_cast<std::size_t>(school)];
    R& r = lg.recruits[static_cast<std::size_t>(recruit)];
    int32_t standing = r.standing(school);
    // A recruit who has dropped the school (or committed) is not talked back round.
    if (standing < 0 || standing == RS::kCommitted) return;
    if (standing == RS::kNotContacted) standing = I == 299 ? 199 : I;
    if (C >= 0) {
        int g = visit ? RandInt(7, 10) + (C % 10) / 2 : RandInt(0, 2) + (C % 10) / 3;
        const int interest = RS::Interest(standing);
        if (I + 25 < interest) g = 0;
        standing += std::min(interest + g, 199) - interest;
    }
    SetStanding(recruit, school, standing);
    if (school == lg.header[CLeagueHeader::UserSchool]) ++r[visit ? R::UserHomeVisits : R::UserPhoneCalls];
}

void CLeagueEngine::PhoneCallRecruit(int school, int recruit) { ContactRecruit(school, recruit, false); }
void CLeagueEngine::VisitRecruit(int school, int recruit) { ContactRecruit(school, recruit, true); }

int CLeagueEngine::VisitCost(int school, int recruit) {
    const League& lg = *league_;
    const R& r = lg.recruits[static_cast<std::size_t>(recruit)];
    const int D = CachedSchoolDistance(school, r[R::HighSchool]);
    const int home = r[R::HomeState];
    if (D < 200 || home == RecruitStateOfSchool(school)) return std::min(250 + (D - 50) / 3, 400);

    const int states = static_cast<int>(lg.fixed.states.size());
    if (home < 1 || home > states) return std::min(250 + (D - 50) / 3, 450);
    auto centre_lat = [&](int st) {
        const StateRecord& sr = lg.fixed.states[static_cast<std::size_t>(st - 1)];
        return (sr[StateRecord::North] + sr[StateRecord::South]) / 2;
    };
    auto centre_lon = [&](int st) {
        const StateRecord& sr = lg.fixed.states[static_cast<std::size_t>(st - 1)];
        return (sr[StateRecord::East] + sr[StateRecord::West]) / 2;
    };
    const int hs = r[R::HighSchool];
    const HighSchoolRecord* h = (hs >= 1 && hs <= static_cast<int>(lg.high_schools.size()))
                                    ? &lg.high_schools[static_cast<std::size_t>(hs - 1)]
                                    : nullptr;
    const int E = h ? Distance(centre_lat(home), centre_lon(home), (*h)[HighSchoolRecord::Latitude],
                               (*h)[HighSchoolRecord::Longitude])
                    : 0;
    int cost = std::min(250 + (E - 50) / 3, 450);
    const SchoolRecord& sc = lg.schools[static_cast<std::size_t>(school)];
    const int presence = sc.state_presence(home);
    const int home_region = lg.fixed.states[static_cast<std::size_t>(home - 1)][StateRecord::Region];
    if (presence == 0) {
        int nearest = 0;  // the last state of the region where the school recruits
        for (int st = 1; st <= states; ++st)
            if (lg.fixed.states[static_cast<std::size_t>(st - 1)][StateRecord::Region] == home_region &&
                sc.state_presence(st) >= 1)
                nearest = st;
        if (nearest > 0) {
            const int F =
                Distance(centre_lat(nearest), centre_lon(nearest), centre_lat(home), centre_lon(home));
            cost += std::min(40 + TruncMul(0.5586592178770949, std::max(F, 300) - 300), 600);
        } else {
            const int G = SchoolDistance(school, centre_lat(home), centre_lon(home));
            cost += std::min(60 + TruncMul(0.5586592178770949, std::max(G, 300) - 300), 950);
        }
    } else if (presence == 2) {
        const int G = SchoolDistance(school, centre_lat(home), centre_lon(home));
        cost += std::min(80 + TruncMul(0.8403361344537815, G / 5 - 60), 700);
    }
    return cost;
}

// ---------------------------------------------------------------------------------------
// The pass's copy of the class.

void CLeagueEngine::CopyClassForPass() {
    RecruitingCache& c = recruiting_;
    if (c.class_ready) return;
    const League& lg = *league_;
    const auto recruits = static_cast<std::size_t>(c.recruits);
    c.class_rows.resize(recruits);
    c.standings.resize(static_cast<std::size_t>(c.schools) * recruits);
    c.favoured_by.assign(static_cast<std::size_t>(c.schools), {});
    for (std::size_t i = 0; i < recruits; ++i) {
        const R& r = lg.recruits[i];
        c.class_rows[i] = {r[R::NationalRank], r[R::FieldOfStudy], ValidPosition(r[R::Position]),
                           r[R::Commitment]};
        for (int s = 0; s < c.schools; ++s) {
            c.standings[static_cast<std::size_t>(s) * recruits + i] = r.standing(s);
            if (r.preference(s) == 200)
                c.favoured_by[static_cast<std::size_t>(s)].push_back(static_cast<int>(i));
        }
    }
    c.class_ready = true;
}

void CLeagueEngine::SetStanding(int recruit, int school, int32_t value) {
    league_->recruits[static_cast<std::size_t>(recruit)].standing(school) = value;
    RecruitingCache& c = recruiting_;
    if (c.depth > 0 && c.class_ready && school < c.schools && recruit < c.recruits)
        c.standings[static_cast<std::size_t>(school) * static_cast<std::size_t>(c.recruits) +
                    static_cast<std::size_t>(recruit)] = value;
}

// ---------------------------------------------------------------------------------------
// The school's recruiting week.

namespace {

struct PositionLimits {
    PositionTable commit = kCommitTarget, contact = kContactLimit, offer = kOfferLimit;
};

PositionLimits LimitsFor(int formation) {
    PositionLimits l;
    for (const FormationShift& f : kFormationShifts) {
        if (f.formation != formation) continue;
        for (PositionTable* t : {&l.contact, &l.offer}) {
            (*t)[RB] = std::max(1, (*t)[RB] + f.rb);
            (*t)[FB] = std::max(1, (*t)[FB] + f.fb);
            (*t)[TE] = std::max(1, (*t)[TE] + f.te);
            (*t)[WR] = std::max(1, (*t)[WR] + f.wr);
        }
        if (f.commit_te > 0) l.commit[TE] = f.commit_te;
        if (f.commit_wr > 0) l.commit[WR] = f.commit_wr;
    }
    return l;
}

}  // namespace

void CLeagueEngine::RecruitForSchool(int school) {
    League& lg = *league_;
    RecruitingPass pass(*this);
    const int n = std::clamp(lg.num_schools(), 0, kMaxSchools);
    if (school < 0 || school >= n) return;
    const int week = lg.header[CLeagueHeader::Week];
    SchoolRecord& sc = lg.schools[static_cast<std::size_t>(school)];
    const int recruits = static_cast<int>(lg.recruits.size());
    const PositionLimits limits =
        LimitsFor(school < static_cast<int>(lg.team_plans.size())
                      ? lg.team_plans[static_cast<std::size_t>(school)][TeamPlanRecord::PrimaryOffense]
                      : -1);
    const int P = m_SchoolRanks[kPrestigeRankTable][static_cast<std::size_t>(school)];
    const int school_state = RecruitStateOfSchool(school);
    auto region_of_state = [&](int st) {
        return (st >= 1 && st <= static_cast<int>(lg.fixed.states.size()))
                   ? lg.fixed.states[static_cast<std::size_t>(st - 1)][StateRecord::Region]
                   : -1;
    };
    const int school_region = region_of_state(school_state);

    // The walks over the whole class read the pass's copy rather than the records.
    CopyClassForPass();
    const std::vector<RecruitingCache::ClassRow>& rows = recruiting_.class_rows;
    const int32_t* const standings =
        recruiting_.standings.data() + static_cast<std::size_t>(school) * static_cast<std::size_t>(recruits);
    auto row_of = [&](int i) -> const RecruitingCache::ClassRow& {
        return rows[static_cast<std::size_t>(i)];
    };
    auto standing_of = [&](int i) { return static_cast<int>(standings[i]); };

    // Bookkeeping over the class.
    PositionTable commits{}, offers{}, contacts{}, invitations{};
    int total_offers = 0, total_commits = 0;
    std::vector<int> contacted;  // standing 1..9998, open
    for (int i = 0; i < recruits; ++i) {
        const RecruitingCache::ClassRow& row = row_of(i);
        const int st = standing_of(i);
        const int pos = row.position;
        if (st == RS::kCommitted && row.commitment > 0) {
            ++commits[static_cast<std::size_t>(pos)];
            ++total_commits;
        } else if (st >= 1 && st < RS::kCommitted && row.commitment == 0) {
            contacted.push_back(i);
            if (RS::Offered(st)) {
                ++offers[static_cast<std::size_t>(pos)];
                ++total_offers;
            }
        }
    }
    if (total_commits >= kMaxCommitments) return;
    auto full = [&](int pos) {
        return commits[static_cast<std::size_t>(pos)] >= limits.commit[static_cast<std::size_t>(pos)];
    };
    auto contact_room = [&](int pos) {
        return pos > 0 &&
               contacts[static_cast<std::size_t>(pos)] < limits.contact[static_cast<std::size_t>(pos)];
    };
    auto room = [&](int pos) { return contact_room(pos) && !full(pos); };

    auto eligible = [&](int i) {
        const RecruitingCache::ClassRow& row = row_of(i);
        if (row.commitment != 0 || standing_of(i) == RS::kOut) return false;
        if (row.national_rank > 13 * P + 2310) return false;
        const int field = row.field;
        if (field < 14 || field > 61 || sc.course_value(field) == -1) return false;
        return RecruitLikesAnySchool(i);  // one who likes no school at all is left alone
    };

    // The school's view of a recruit: what its scout makes of his talent, blended by the head
    // coach's taste with how well the school fits him.
    const TeamStaffSlots& slots = lg.staff_slots[static_cast<std::size_t>(school)];
    const int head = slots[TeamStaffSlots::HeadCoach];
    const bool has_head = head >= 0 && head < static_cast<int>(lg.head_coaches.size());
    const int eye = has_head ? lg.head_coaches[static_cast<std::size_t>(head)][HeadCoachRecord::RecruitingEye]
                             : kVacantHeadCoachEye;
    const int talent_weight = std::clamp(kTalentWeightBase + eye / 4, 0, 100);
    std::vector<int> view_cache(static_cast<std::size_t>(recruits), -1);
    auto view = [&](int i) {
        int& cached = view_cache[static_cast<std::size_t>(i)];
        if (cached >= 0) return cached;
        const R& r = lg.recruits[static_cast<std::size_t>(i)];
        const int field = r[R::FieldOfStudy];
        if (field < 14 || field > 61 || sc.course_value(field) == -1) return cached = 0;
        const int t = std::min(CachedSchoolDistance(school, r[R::HighSchool]) / 20, 100);
        const int loc = std::min(LocationScore(r[R::DistanceWish], t), 100);
        const int F = m_SchoolRanks[static_cast<std::size_t>(field - 14)][static_cast<std::size_t>(school)];
        const int acad = (n - F) * 100 / n;
        const int home_region = region_of_state(r[R::HomeState]);
        const int post = slots.scout(std::clamp(home_region, 0, kRegions - 1) + 1);
        const bool has_scout = post >= 0 && post < static_cast<int>(lg.scouts.size());
        const ScoutRecord* scout = has_scout ? &lg.scouts[static_cast<std::size_t>(post)] : nullptr;
        const int skill = scout ? (*scout)[ScoutSkillFor(ValidPosition(r[R::Position]))] : kVacantScoutSkill;
        const int seed = scout ? (*scout)[ScoutRecord::NoiseSeed] : 0;
        const int amplitude = kScoutNoiseAtZeroSkill * (100 - std::clamp(skill, 0, 100)) / 100;
        const int jitter =
            (r[R::PlayingTimeInput] * 31 + r[R::HighSchool] * 17 + seed * 7 + school * 3) % 201 - 100;
        int perceived = r[R::ValueBase] + jitter * amplitude / 100;
        if (r.attribute(TimingReceivers) > 50) perceived -= kBadHabitPenalty;
        const int hs = r[R::HighSchool];
        const int level =
            (hs >= 1 && hs <= static_cast<int>(lg.high_schools.size()))
                ? lg.high_schools[static_cast<std::size_t>(hs - 1)][HighSchoolRecord::PlayingLevel]
                : 0;
        perceived = std::clamp(perceived * (60 + TruncMul(0.8, level)) / 100, 0, 300);
        int v = (talent_weight * (perceived / 3) + (100 - talent_weight) * ((loc + acad) / 2)) / 100;
        if (r.preference(school) == 200) v += kViewFavouriteBonus;
        if (r[R::HomeState] == school_state)
            v += kViewHomeStateBonus;
        else if (home_region >= 0 && home_region == school_region)
            v += kViewRegionBonus;
        return cached = std::max(v, 0);
    };

    std::vector<uint8_t> touched(static_cast<std::size_t>(recruits), 0);
    std::vector<int> touched_list;
    auto note_contact = [&](int i) {
        const int pos = row_of(i).position;
        ++contacts[static_cast<std::size_t>(pos)];
        if (!touched[static_cast<std::size_t>(i)]) {
            touched[static_cast<std::size_t>(i)] = 1;
            touched_list.push_back(i);
        }
    };
    auto interest_allows = [&](int i) {
        RecruitSchoolInterest(i);
        return RS::Interest(standing_of(i)) < m_Interest[static_cast<std::size_t>(school)] + 25;
    };
    auto call = [&](int i) {
        PhoneCallRecruit(school, i);
        --sc[SchoolRecord::PhoneCallsLeft];
        note_contact(i);
    };
    auto position_of = [&](int i) { return static_cast<int>(row_of(i).position); };
    auto rank_of = [&](int i) { return static_cast<int>(row_of(i).national_rank); };

    // 5. Follow-up calls, more as the season goes on.
    {
        const int budget = sc[SchoolRecord::PhoneCallsLeft];
        const int calls = std::clamp(budget - ((50 + TruncMul(2.5, 21 - week)) * budget) / 100, 0, budget);
        std::vector<std::pair<int, int>> order;  // priority, recruit
        for (const int i : contacted)
            if (eligible(i))
                order.emplace_back(view(i) + lg.recruits[static_cast<std::size_t>(i)][R::ValueBase] +
                                       RandInt(0, kViewDrawMax),
                                   i);
        std::stable_sort(order.begin(), order.end(),
                         [](const auto& a, const auto& b) { return a.first > b.first; });
        int made = 0;
        for (const auto& [priority, i] : order) {
            if (made >= calls || sc[SchoolRecord::PhoneCallsLeft] <= 0) break;
            if (!contact_room(position_of(i)) || !interest_allows(i)) continue;
            call(i);
            ++made;
        }
    }

    // 6. First contacts.
    auto untouched = [&](int i) {
        return standing_of(i) == RS::kNotContacted && !touched[static_cast<std::size_t>(i)] && eligible(i);
    };
    auto random_open_position = [&]() {
        int open[kPositionCount];
        int count = 0;
        for (int pos = 1; pos <= kPositionCount; ++pos)
            if (room(pos)) open[count++] = pos;
        return count == 0 ? 0 : open[RandInt(0, count - 1)];
    };
    auto best_of = [&](auto&& accept, auto&& better) {
        int best = -1;
        for (int i = 0; i < recruits; ++i)
            if (accept(i) && (best < 0 || better(i, best))) best = i;
        return best;
    };
    auto by_rank = [&](int a, int b) { return rank_of(a) < rank_of(b); };
    auto by_view = [&](int a, int b) { return view(a) > view(b); };
    static constexpr int kRankBandLow[3] = {1, 76, 201};
    static constexpr int kRankBandHigh[3] = {75, 200, 1 << 30};
    for (int b = 0; b < 3; ++b) {
        if (week < kTopRecruitCallWeek[b] || sc[SchoolRecord::PhoneCallsLeft] <= 0 ||
            !Chance(kTopRecruitCallChance))
            continue;
        const int pos = random_open_position();
        if (pos == 0) continue;
        const int pick = best_of(
            [&](int i) {
                return position_of(i) == pos && rank_of(i) >= kRankBandLow[b] &&
                       rank_of(i) <= kRankBandHigh[b] && untouched(i);
            },
            by_rank);
        if (pick >= 0) call(pick);
    }
    if (week >= kTargetRankCallWeek && sc[SchoolRecord::PhoneCallsLeft] > 0 &&
        Chance(kTargetRankCallChance)) {
        const int pos = random_open_position();
        if (pos > 0) {
            const int aim = limits.commit[static_cast<std::size_t>(pos)] * P;
            const int pick = best_of(
                [&](int i) {
                    return position_of(i) == pos && std::abs(rank_of(i) - aim) <= kTargetRankWindow &&
                           untouched(i);
                },
                by_view);
            if (pick >= 0) call(pick);
        }
    }
    if (week < kFavouriteCallBeforeWeek && sc[SchoolRecord::PhoneCallsLeft] > 0 && RandInt(0, 3) == 1) {
        int pick = -1;
        for (const int i : recruiting_.favoured_by[static_cast<std::size_t>(school)])
            if (lg.recruits[static_cast<std::size_t>(i)].preference(school) == 200 && untouched(i) &&
                (pick < 0 || by_view(i, pick)))
                pick = i;
        if (pick >= 0) call(pick);
    }
    // Then random calls for as long as calls are left: the class is walked in an order drawn
    // as it goes, each recruit at most once, and a recruit who qualifies is called by chance.
    std::vector<int> call_order;
    if (sc[SchoolRecord::PhoneCallsLeft] > 0 && recruits > 0) {
        call_order.resize(static_cast<std::size_t>(recruits));
        for (int i = 0; i < recruits; ++i) call_order[static_cast<std::size_t>(i)] = i;
    }
    for (int k = 0; k < static_cast<int>(call_order.size()) && sc[SchoolRecord::PhoneCallsLeft] > 0; ++k) {
        std::swap(call_order[static_cast<std::size_t>(k)],
                  call_order[static_cast<std::size_t>(RandInt(k, recruits - 1))]);
        const int i = call_order[static_cast<std::size_t>(k)];
        const int gap = rank_of(i) - 3 * P;
        bool open = false;
        for (const RankGapBand& band : kRankGapBands)
            open = open || (week >= band.opens_week && gap >= band.low && gap <= band.high);
        if (!open || !room(position_of(i)) || !untouched(i)) continue;
        if (Chance(kRandomCallChance)) call(i);
    }

    // 7. Home visits, in two passes over random states of a region.
    for (int pass_no = 0; pass_no < 2 && sc[SchoolRecord::VisitPointsLeft] >= kMinVisitPoints; ++pass_no) {
        const int region = (pass_no == 0 && week < kOwnRegionVisitsBeforeWeek && school_region >= 0)
                               ? school_region
                               : RandInt(0, kRegions - 1);
        std::vector<int> states;
        for (int st = 1; st <= static_cast<int>(lg.fixed.states.size()); ++st)
            if (region_of_state(st) == region) states.push_back(st);
        for (int k = 0; k < kStatesPerRegionVisit && !states.empty(); ++k) {
            const std::size_t at = static_cast<std::size_t>(RandInt(0, static_cast<int>(states.size()) - 1));
            const int state = states[at];
            states.erase(states.begin() + static_cast<std::ptrdiff_t>(at));
            const std::vector<int>& pool = recruiting_.by_state[static_cast<std::size_t>(state)];
            if (pool.empty()) continue;
            const int start = RandInt(0, static_cast<int>(pool.size()) - 1);
            int visits = 0;
            for (std::size_t j = 0; j < pool.size(); ++j) {
                if (visits >= kVisitsPerState || sc[SchoolRecord::VisitPointsLeft] < kMinVisitPoints) break;
                const int i = pool[(static_cast<std::size_t>(start) + j) % pool.size()];
                const int st = standing_of(i);
                if (touched[static_cast<std::size_t>(i)] || st < 0 || st == RS::kCommitted ||
                    !room(position_of(i)))
                    continue;
                const int gap = rank_of(i) - 3 * P;
                if (gap < kVisitWindows[pass_no].low || gap > kVisitWindows[pass_no].high || !eligible(i))
                    continue;
                if (RandInt(0, 1) != 1 || !interest_allows(i)) continue;
                const int cost = VisitCost(school, i);
                if (cost > sc[SchoolRecord::VisitPointsLeft]) continue;
                VisitRecruit(school, i);
                sc[SchoolRecord::VisitPointsLeft] -= cost;
                note_contact(i);
                ++visits;
            }
        }
    }

    // 8. Invitations to visit the campus.
    while (sc[SchoolRecord::VisitInvitationsLeft] > 0) {
        int best = -1, best_value = 0;
        for (const int i : touched_list) {
            const int st = standing_of(i);
            const int pos = position_of(i);
            if (st < 1 || st >= RS::kCommitted || RS::VisitState(st) >= 200 || full(pos) ||
                invitations[static_cast<std::size_t>(pos)] >= limits.contact[static_cast<std::size_t>(pos)])
                continue;
            const int value = view(i) + lg.recruits[static_cast<std::size_t>(i)][R::ValueBase];
            if (best < 0 || value > best_value) best = i, best_value = value;
        }
        if (best < 0) break;
        SetStanding(best, school, standing_of(best) + RS::kVisitAsked);
        ++invitations[static_cast<std::size_t>(position_of(best))];
        --sc[SchoolRecord::VisitInvitationsLeft];
    }

    // 9. Offers, position by position.
    std::vector<int> pursued = contacted;
    for (const int i : touched_list)
        if (std::find(contacted.begin(), contacted.end(), i) == contacted.end()) pursued.push_back(i);
    for (int pos = 1; pos <= kPositionCount; ++pos) {
        if (full(pos)) {
            for (const int i : touched_list) {
                if (position_of(i) != pos) continue;
                R& r = lg.recruits[static_cast<std::size_t>(i)];
                SetStanding(i, school, RS::kOut);
                bool any = false;
                for (int s = 0; s < n; ++s) any = any || r.standing(s) > 0;
                if (any) continue;
                // Nobody wants him any more: he starts over with every school of his field,
                // or, late in the season, gives up on college football.
                const int field = r[R::FieldOfStudy];
                for (int s = 0; s < n; ++s)
                    if (field >= 14 && field <= 61 &&
                        lg.schools[static_cast<std::size_t>(s)].course_value(field) != -1)
                        SetStanding(i, s, RS::kNotContacted);
                if (week > r[R::NationalRank] / 500 + 9) ForgetRecruitPreferences(i);
            }
            continue;
        }
        while (offers[static_cast<std::size_t>(pos)] < limits.offer[static_cast<std::size_t>(pos)] &&
               sc[SchoolRecord::ScholarshipsLeft] > kOfferScholarshipMargin &&
               total_offers + kOfferScholarshipMargin < sc[SchoolRecord::ScholarshipsLeft]) {
            int best = -1, best_rank = 0;
            for (const int i : pursued) {
                const R& r = lg.recruits[static_cast<std::size_t>(i)];
                const int st = standing_of(i);
                if (position_of(i) != pos || r[R::Commitment] != 0 || st < RS::kVisitAsked ||
                    st >= RS::kOffered)
                    continue;
                const int rank = r[R::NationalRank] - (r.preference(school) == 200 ? 300 : 0);
                if (best < 0 || rank < best_rank || (rank == best_rank && i < best))
                    best = i, best_rank = rank;
            }
            if (best < 0) break;
            SetStanding(best, school, standing_of(best) + RS::kOffered);
            ++offers[static_cast<std::size_t>(pos)];
            ++total_offers;
        }
    }

    // 10. An improper inducement, by the head coach's scruples.
    const int h =
        has_head ? lg.head_coaches[static_cast<std::size_t>(head)][HeadCoachRecord::RecruitingScruples] : 0;
    const int p = h > 50 ? 2 * h - 50 : 100 - h;
    if (RandInt(0, 999) < p / 4) {
        int best = -1;
        for (const int i : pursued) {
            const R& r = lg.recruits[static_cast<std::size_t>(i)];
            const int st = standing_of(i);
            if (r[R::Commitment] != 0 || st < 0 || st >= RS::kCommitted || !RS::VisitGranted(st) ||
                r[R::CoordinatorSway] <= 20)
                continue;
            if (best < 0 || rank_of(i) < rank_of(best)) best = i;
        }
        if (best >= 0) {
            R& r = lg.recruits[static_cast<std::size_t>(best)];
            sc[SchoolRecord::ImproperInducements] += 2;
            const int sway = r[R::CoordinatorSway] / 15;
            const int x = RandInt(sway - 7, sway + 13);
            const int st = standing_of(best);
            if (x > 0) {
                const int interest = RS::Interest(st);
                SetStanding(best, school, st + std::min(interest + x + 8, 199) - interest);
            } else if (x == 0) {
                sc[SchoolRecord::ImproperInducements] += 1;
            } else {
                SetStanding(best, school, RS::kOut);
                sc[SchoolRecord::ImproperInducements] += RandInt(0, 2) == 1 ? 3 : 1;
            }
        }
    }
}

}  // namespace elm
