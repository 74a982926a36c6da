// The computer's recruiting week for one school: phone calls, home visits, visit
// invitations, scholarship offers and now and then an improper inducement.

#include <algorithm>
#include <memory>
#include <span>

#include "engine/league_engine.h"
#include "engine/rated_attribute.h"
#include "engine/recruit_reasons.h"
#include "engine/recruiting_tables.h"
#include "platform/index.h"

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

void CLeagueEngine::ContactRecruit(int school, int recruit, bool visit, int school_interest, int reason) {
    League& lg = league_;
    const int I = school_interest;
    const int C = reason;
    R& r = lg.recruit(recruit);
    int32_t standing = r.standing(school);
    // A recruit who has dropped the school (or committed) is not talked back round.
    if (standing < 0 || standing == RS::kCommitted) return;
    if (standing == RS::kNotContacted) standing = I == kFavouriteInterest ? 199 : I;
    if (C >= 0) {
        int g = visit ? RandInt(7, 10) + (C % 10) / 2 : RandInt(0, 2) + (C % 10) / 3;
        const int interest = RS::Interest(standing);
        if (I + 25 < interest) g = 0;
        standing += std::min(interest + g, 199) - interest;
    }
    SetStanding(recruit, school, standing);
    if (school == lg.header[CLeagueHeader::UserSchool]) ++r[visit ? R::UserHomeVisits : R::UserPhoneCalls];
}

void CLeagueEngine::PhoneCallRecruit(int school, int recruit) {
    RecruitSchoolInterest(recruit);
    ContactRecruit(school, recruit, false, m_Interest[static_cast<std::size_t>(school)],
                   m_Reason[static_cast<std::size_t>(school)]);
}

void CLeagueEngine::VisitRecruit(int school, int recruit) {
    RecruitSchoolInterest(recruit);
    ContactRecruit(school, recruit, true, m_Interest[static_cast<std::size_t>(school)],
                   m_Reason[static_cast<std::size_t>(school)]);
}

int CLeagueEngine::VisitCost(int school, int recruit) {
    const League& lg = league_;
    const R& r = lg.recruit(recruit);
    const int D = CachedSchoolDistance(school, r[R::HighSchool]);
    const int home = r[R::HomeState];
    if (D < 200 || home == RecruitStateOfSchool(school)) return std::min(250 + (D - 50) / 3, 400);

    const int states = static_cast<int>(lg.fixed.states.size());
    if (home < 1 || home > states) return std::min(250 + (D - 50) / 3, 450);
    // The states' table as one run, its size the bound: every state asked for below is `home`
    // (checked just above) or one found by walking the run.
    const std::span<const StateRecord> state_rows(lg.fixed.states);
    auto centre_lat = [&](int st) {
        const StateRecord& sr = state_rows[static_cast<std::size_t>(st - 1)];
        return (sr[StateRecord::North] + sr[StateRecord::South]) / 2;
    };
    auto centre_lon = [&](int st) {
        const StateRecord& sr = state_rows[static_cast<std::size_t>(st - 1)];
        return (sr[StateRecord::East] + sr[StateRecord::West]) / 2;
    };
    const int hs = r[R::HighSchool];
    const HighSchoolRecord* h =
        (hs >= 1 && hs <= static_cast<int>(lg.high_schools.size())) ? &lg.high_school(hs - 1) : nullptr;
    const int E = h ? Distance(centre_lat(home), centre_lon(home), (*h)[HighSchoolRecord::Latitude],
                               (*h)[HighSchoolRecord::Longitude])
                    : 0;
    int cost = std::min(250 + (E - 50) / 3, 450);
    const SchoolRecord& sc = lg.school(school);
    const int presence = sc.state_presence(home);
    const int home_region = state_rows[static_cast<std::size_t>(home - 1)][StateRecord::Region];
    if (presence == 0) {
        int nearest = 0;  // the last state of the region where the school recruits
        for (int st = 1; st <= states; ++st)
            if (state_rows[static_cast<std::size_t>(st - 1)][StateRecord::Region] == home_region &&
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
    const League& lg = league_;
    const auto recruits = static_cast<std::size_t>(c.recruits);
    c.class_rows.resize(recruits);
    // An earlier pass's table serves while the league has as many schools and recruits.
    const std::size_t cells = static_cast<std::size_t>(c.schools) * recruits;
    if (c.standings_size != cells) {
        c.standings = std::make_unique_for_overwrite<int32_t[]>(cells);
        c.standings_size = cells;
    }
    c.favoured_by.assign(static_cast<std::size_t>(c.schools), {});
    // Held in locals: the compiler cannot tell that the int stores below leave them alone.
    const int schools = c.schools;
    int32_t* const standings = c.standings.get();
    for (std::size_t i = 0; i < recruits; ++i) {
        const R& r = lg.recruits[i];
        c.class_rows[i] = {r[R::NationalRank], r[R::FieldOfStudy], ValidPosition(r[R::Position]),
                           r[R::Commitment]};
        const std::span<const int32_t> standing = r.standings(schools);
        const std::span<const int32_t> preference = r.preferences(schools);
        int32_t* column = standings + i;
        for (int s = 0; s < schools; ++s, column += recruits) *column = standing[static_cast<std::size_t>(s)];
        // A favourite school is rare: a whole block of preferences is tested at once first
        // (written so that the compiler makes it a few vector compares).
        constexpr int kBlock = 16;
        for (int first = 0; first < schools; first += kBlock) {
            const int last = std::min(first + kBlock, schools);
            if (last - first == kBlock) {
                int favourite = 0;
                for (int k = 0; k < kBlock; ++k)
                    favourite |= preference[static_cast<std::size_t>(first + k)] == 200 ? 1 : 0;
                if (favourite == 0) continue;
            }
            for (int s = first; s < last; ++s)
                if (preference[static_cast<std::size_t>(s)] == 200)
                    c.favoured_by[static_cast<std::size_t>(s)].push_back(static_cast<int>(i));
        }
    }
    for (std::vector<int>& list : c.by_position_rank) list.clear();
    for (std::size_t i = 0; i < recruits; ++i)
        c.by_position_rank[static_cast<std::size_t>(c.class_rows[i].position)].push_back(static_cast<int>(i));
    for (std::vector<int>& list : c.by_position_rank)
        std::stable_sort(list.begin(), list.end(), [&c](int a, int b) {
            return c.class_rows[static_cast<std::size_t>(a)].national_rank <
                   c.class_rows[static_cast<std::size_t>(b)].national_rank;
        });
    c.class_ready = true;
}

void CLeagueEngine::SetStanding(int recruit, int school, int32_t value) {
    league_.recruit(recruit).standing(school) = value;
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

// Random calls reach a recruit whose gap (national rank - 3 x prestige rank) falls in a band
// open by the week. The bands touch and open in order, so the open ones form one window.
constexpr bool RankGapBandsTouch() {
    for (std::size_t b = 1; b < std::size(kRankGapBands); ++b)
        if (kRankGapBands[b].low != kRankGapBands[b - 1].high + 1 ||
            kRankGapBands[b].opens_week < kRankGapBands[b - 1].opens_week)
            return false;
    return true;
}
static_assert(RankGapBandsTouch());

struct GapWindow {
    int low = 1, high = 0;  // empty before the first band opens
};

GapWindow OpenRankGapWindow(int week) {
    GapWindow w;
    for (const RankGapBand& band : kRankGapBands) {
        if (week < band.opens_week) break;
        if (w.low > w.high) w.low = band.low;
        w.high = band.high;
    }
    return w;
}

}  // namespace

// One school's recruiting week: the steps share the school's budgets, its counts over the
// class and the recruits it has worked on this week.
class SchoolRecruitingWeek {
public:
    SchoolRecruitingWeek(CLeagueEngine& engine, int school)
        : e_(engine),
          lg_(engine.league_),
          school_(school),
          n_(std::clamp(lg_.num_schools(), 0, kMaxSchools)),
          week_(lg_.header[CLeagueHeader::Week]),
          sc_(lg_.school(school)),
          recruits_(static_cast<int>(lg_.recruits.size())),
          limits_(LimitsFor(school < static_cast<int>(lg_.team_plans.size())
                                ? lg_.team_plan(school)[TeamPlanRecord::PrimaryOffense]
                                : -1)),
          P_(engine.m_SchoolRanks[CLeagueEngine::kPrestigeRankTable][static_cast<std::size_t>(school)]),
          school_state_(engine.RecruitStateOfSchool(school)),
          school_region_(RegionOfState(school_state_)),
          slots_(lg_.team_staff(school)),
          head_(slots_[TeamStaffSlots::HeadCoach]),
          has_head_(head_ >= 0 && head_ < static_cast<int>(lg_.head_coaches.size())) {
        // The walks over the whole class read the pass's copy rather than the records.
        e_.CopyClassForPass();
        rows_ = &e_.recruiting_.class_rows;
        standings_ = e_.recruiting_.standings.get() +
                     static_cast<std::size_t>(school) * static_cast<std::size_t>(recruits_);
        const int eye =
            has_head_ ? lg_.head_coach(head_)[HeadCoachRecord::RecruitingEye] : kVacantHeadCoachEye;
        talent_weight_ = std::clamp(kTalentWeightBase + eye / 4, 0, 100);
        CLeagueEngine::RecruitingCache& c = e_.recruiting_;
        if (c.week_views.size() != At(recruits_)) {
            c.week_views.assign(At(recruits_), -1);
            c.week_touched.assign(At(recruits_), 0);
            c.week_places.assign(At(recruits_), -1);
        }
        view_cache_ = c.week_views.data();
        touched_ = c.week_touched.data();
    }
    // The engine's scratch goes back clean for the next school.
    ~SchoolRecruitingWeek() {
        for (const int i : viewed_) view_cache_[At(i)] = -1;
        for (const int i : touched_list_) touched_[At(i)] = 0;
    }
    SchoolRecruitingWeek(const SchoolRecruitingWeek&) = delete;
    SchoolRecruitingWeek& operator=(const SchoolRecruitingWeek&) = delete;

    void Run() {
        if (CountClass()) {
            FollowUpCalls();
            FirstContacts();
            HomeVisits();
            Invitations();
            Offers();
            Inducement();
        }
        // The steps read the pass's kept interest; the engine's table is left holding the
        // last recruit asked about, as when every ask filled it.
        if (last_asked_ >= 0) e_.RecruitSchoolInterest(last_asked_);
    }

private:
    using ClassRow = CLeagueEngine::RecruitingCache::ClassRow;

    CLeagueEngine& e_;
    League& lg_;
    const int school_, n_, week_;
    SchoolRecord& sc_;
    const int recruits_;
    const PositionLimits limits_;
    const int P_;  // the school's prestige rank
    const int school_state_, school_region_;
    const TeamStaffSlots& slots_;
    const int head_;
    const bool has_head_;
    int talent_weight_ = 0;
    const std::vector<ClassRow>* rows_ = nullptr;
    const int32_t* standings_ = nullptr;

    PositionTable commits_{}, offers_{}, contacts_{}, invitations_{};
    int total_offers_ = 0;
    std::vector<int> contacted_;  // standing 1..9998, open
    int* view_cache_ = nullptr;   // the engine's scratch, -1 until worked out
    std::vector<int> viewed_;     // the recruits whose view is in it
    uint8_t* touched_ = nullptr;  // the engine's scratch
    std::vector<int> touched_list_;
    int last_asked_ = -1;  // the last recruit whose interest the steps read
    std::vector<int> pursued_;

    int RegionOfState(int st) const {
        return (st >= 1 && st <= static_cast<int>(lg_.fixed.states.size()))
                   ? lg_.fixed.state(st - 1)[StateRecord::Region]
                   : -1;
    }
    const ClassRow& row_of(int i) const { return (*rows_)[At(i)]; }
    int standing_of(int i) const { return static_cast<int>(standings_[i]); }
    int position_of(int i) const { return static_cast<int>(row_of(i).position); }
    int rank_of(int i) const { return static_cast<int>(row_of(i).national_rank); }

    bool full(int pos) const { return commits_[At(pos)] >= limits_.commit[At(pos)]; }
    bool contact_room(int pos) const { return pos > 0 && contacts_[At(pos)] < limits_.contact[At(pos)]; }
    bool room(int pos) const { return contact_room(pos) && !full(pos); }

    bool eligible(int i) {
        const ClassRow& row = row_of(i);
        if (row.commitment != 0 || standing_of(i) == RS::kOut) return false;
        if (row.national_rank > 13 * P_ + 2310) return false;
        const int field = row.field;
        if (field < 14 || field > 61 || sc_.course_value(field) == -1) return false;
        return e_.RecruitLikesAnySchool(i);  // one who likes no school at all is left alone
    }
    bool untouched(int i) { return standing_of(i) == RS::kNotContacted && !touched_[At(i)] && eligible(i); }

    // The school's view of a recruit: what its scout makes of his talent, blended by the head
    // coach's taste with how well the school fits him.
    int view(int i) {
        int& cached = view_cache_[At(i)];
        if (cached >= 0) return cached;
        viewed_.push_back(i);
        const R& r = lg_.recruit(i);
        const int field = r[R::FieldOfStudy];
        if (field < 14 || field > 61 || sc_.course_value(field) == -1) return cached = 0;
        const int t = std::min(e_.CachedSchoolDistance(school_, r[R::HighSchool]) / 20, 100);
        const int loc = std::min(LocationScore(r[R::DistanceWish], t), 100);
        const int F = e_.m_SchoolRanks[At(field - 14)][At(school_)];
        const int acad = (n_ - F) * 100 / n_;
        const int home_region = RegionOfState(r[R::HomeState]);
        const int post = slots_.scout(std::clamp(home_region, 0, kRegions - 1) + 1);
        const bool has_scout = post >= 0 && post < static_cast<int>(lg_.scouts.size());
        const ScoutRecord* scout = has_scout ? &lg_.scout(post) : nullptr;
        const int skill = scout ? (*scout)[ScoutSkillFor(ValidPosition(r[R::Position]))] : kVacantScoutSkill;
        const int seed = scout ? (*scout)[ScoutRecord::NoiseSeed] : 0;
        const int amplitude = kScoutNoiseAtZeroSkill * (100 - std::clamp(skill, 0, 100)) / 100;
        const int jitter =
            (r[R::PlayingTimeInput] * 31 + r[R::HighSchool] * 17 + seed * 7 + school_ * 3) % 201 - 100;
        int perceived = r[R::ValueBase] + jitter * amplitude / 100;
        if (r.attribute(TimingReceivers) > 50) perceived -= kBadHabitPenalty;
        const int hs = r[R::HighSchool];
        const int level = (hs >= 1 && hs <= static_cast<int>(lg_.high_schools.size()))
                              ? lg_.high_school(hs - 1)[HighSchoolRecord::PlayingLevel]
                              : 0;
        perceived = std::clamp(perceived * (60 + TruncMul(0.8, level)) / 100, 0, 300);
        int v = (talent_weight_ * (perceived / 3) + (100 - talent_weight_) * ((loc + acad) / 2)) / 100;
        if (r.preference(school_) == 200) v += kViewFavouriteBonus;
        if (r[R::HomeState] == school_state_)
            v += kViewHomeStateBonus;
        else if (home_region >= 0 && home_region == school_region_)
            v += kViewRegionBonus;
        return cached = std::max(v, 0);
    }
    bool by_view(int a, int b) { return view(a) > view(b); }

    void note_contact(int i) {
        ++contacts_[At(position_of(i))];
        if (!touched_[At(i)]) {
            touched_[At(i)] = 1;
            touched_list_.push_back(i);
        }
    }
    // The school's interest (and reason code) as the recruit sees it, from the pass.
    const int16_t* interest_of(int i) {
        last_asked_ = i;
        return e_.KeptInterest(i);
    }
    bool interest_allows(int i) { return RS::Interest(standing_of(i)) < interest_of(i)[school_] + 25; }
    void contact(int i, bool visit) {
        const int16_t* kept = interest_of(i);
        e_.ContactRecruit(school_, i, visit, kept[school_], kept[kMaxSchools + school_]);
    }
    void call(int i) {
        contact(i, false);
        --sc_[SchoolRecord::PhoneCallsLeft];
        note_contact(i);
    }
    bool calls_left() const { return sc_[SchoolRecord::PhoneCallsLeft] > 0; }

    // Bookkeeping over the class; false when the school has all the commitments it may take.
    bool CountClass() {
        int total_commits = 0;
        auto count = [&](int i) {
            const ClassRow& row = row_of(i);
            const int st = standing_of(i);
            const int pos = row.position;
            if (st == RS::kCommitted && row.commitment > 0) {
                ++commits_[At(pos)];
                ++total_commits;
            } else if (st >= 1 && st < RS::kCommitted && row.commitment == 0) {
                contacted_.push_back(i);
                if (RS::Offered(st)) {
                    ++offers_[At(pos)];
                    ++total_offers_;
                }
            }
        };
        // Most of the class has not heard from the school (0) or has dropped it (-1), and
        // counts for nothing: a block of such recruits is passed over in one test (written so
        // that the compiler makes it a few vector compares).
        constexpr int kBlock = 16;
        int i = 0;
        for (; i + kBlock <= recruits_; i += kBlock) {
            int heard = 0;
            for (int k = 0; k < kBlock; ++k) heard |= standings_[i + k] > 0 ? 1 : 0;
            if (heard == 0) continue;
            for (int k = i; k < i + kBlock; ++k) count(k);
        }
        for (; i < recruits_; ++i) count(i);
        return total_commits < kMaxCommitments;
    }

    // Follow-up calls, more as the season goes on.
    void FollowUpCalls() {
        const int budget = sc_[SchoolRecord::PhoneCallsLeft];
        const int calls = std::clamp(budget - ((50 + TruncMul(2.5, 21 - week_)) * budget) / 100, 0, budget);
        std::vector<std::pair<int, int>> order;  // priority, recruit
        for (const int i : contacted_)
            if (eligible(i))
                order.emplace_back(view(i) + lg_.recruit(i)[R::ValueBase] + e_.RandInt(0, kViewDrawMax), i);
        std::stable_sort(order.begin(), order.end(),
                         [](const auto& a, const auto& b) { return a.first > b.first; });
        int made = 0;
        for (const auto& [priority, i] : order) {
            if (made >= calls || !calls_left()) break;
            if (!contact_room(position_of(i)) || !interest_allows(i)) continue;
            call(i);
            ++made;
        }
    }

    // First contacts: the best of a rank band, one near the school's aim, a favourite, then
    // random calls.
    void FirstContacts() {
        TopRecruitCalls();
        TargetRankCall();
        FavouriteCall();
        RandomCalls();
    }

    int RandomOpenPosition() {
        int open[kPositionCount];
        int count = 0;
        for (int pos = 1; pos <= kPositionCount; ++pos)
            if (room(pos)) open[count++] = pos;
        return count == 0 ? 0 : open[e_.RandInt(0, count - 1)];
    }
    // The recruits of a position by national rank (equal ranks in table order).
    const std::vector<int>& ByRank(int pos) const { return e_.recruiting_.by_position_rank[At(pos)]; }
    std::vector<int>::const_iterator FirstRankedAtLeast(const std::vector<int>& list, int rank) const {
        return std::partition_point(list.begin(), list.end(), [&](int i) { return rank_of(i) < rank; });
    }

    void TopRecruitCalls() {
        static constexpr int kRankBandLow[3] = {1, 76, 201};
        static constexpr int kRankBandHigh[3] = {75, 200, 1 << 30};
        for (int b = 0; b < 3; ++b) {
            if (week_ < kTopRecruitCallWeek[b] || !calls_left() || !e_.Chance(kTopRecruitCallChance))
                continue;
            const int pos = RandomOpenPosition();
            if (pos == 0) continue;
            // The best-ranked untouched recruit of the band.
            const std::vector<int>& list = ByRank(pos);
            for (auto it = FirstRankedAtLeast(list, kRankBandLow[b]);
                 it != list.end() && rank_of(*it) <= kRankBandHigh[b]; ++it)
                if (untouched(*it)) {
                    call(*it);
                    break;
                }
        }
    }

    void TargetRankCall() {
        if (week_ < kTargetRankCallWeek || !calls_left() || !e_.Chance(kTargetRankCallChance)) return;
        const int pos = RandomOpenPosition();
        if (pos == 0) return;
        // The untouched recruit the school thinks best of near its aim (the lower index on
        // equal views).
        const int aim = limits_.commit[At(pos)] * P_;
        const std::vector<int>& list = ByRank(pos);
        int pick = -1;
        for (auto it = FirstRankedAtLeast(list, aim - kTargetRankWindow);
             it != list.end() && rank_of(*it) <= aim + kTargetRankWindow; ++it) {
            const int i = *it;
            if (!untouched(i)) continue;
            if (pick < 0 || view(i) > view(pick) || (view(i) == view(pick) && i < pick)) pick = i;
        }
        if (pick >= 0) call(pick);
    }

    void FavouriteCall() {
        if (week_ >= kFavouriteCallBeforeWeek || !calls_left() || e_.RandInt(0, 3) != 1) return;
        int pick = -1;
        for (const int i : e_.recruiting_.favoured_by[At(school_)])
            if (lg_.recruit(i).preference(school_) == 200 && untouched(i) && (pick < 0 || by_view(i, pick)))
                pick = i;
        if (pick >= 0) call(pick);
    }

    // Random calls for as long as calls are left: the class is walked in an order drawn as it
    // goes (each step swaps a drawn place of the rest to the front), each recruit at most once,
    // and a recruit who qualifies is called by chance. Only a recruit who qualifies as the walk
    // starts can qualify later, since a call only uses up room at its position and touches its
    // own recruit: the walk follows the places of those candidates alone, and once none who
    // could still be called is left, the rest of it would only draw, so those draws are skipped.
    void RandomCalls() {
        if (!calls_left() || recruits_ <= 0) return;
        const GapWindow window = OpenRankGapWindow(week_);
        int* const places = e_.recruiting_.week_places.data();  // per place: a candidate, or -1
        std::vector<int> candidates;                            // recruits
        std::vector<int> place_of;                              // per candidate; -1 once walked
        std::array<int, kPositionCount + 1> waiting{};          // candidates not walked yet
        if (window.low <= window.high)
            for (int pos = 1; pos <= kPositionCount; ++pos) {
                if (!room(pos)) continue;
                const std::vector<int>& list = ByRank(pos);
                for (auto it = FirstRankedAtLeast(list, window.low + 3 * P_);
                     it != list.end() && rank_of(*it) <= window.high + 3 * P_; ++it) {
                    if (!untouched(*it)) continue;
                    places[At(*it)] = static_cast<int>(candidates.size());
                    place_of.push_back(*it);
                    candidates.push_back(*it);
                    ++waiting[At(pos)];
                }
            }
        int live = static_cast<int>(candidates.size());  // waiting at positions with room
        for (int k = 0; k < recruits_ && calls_left(); ++k) {
            if (live == 0) {
                e_.SkipDraws(static_cast<uint64_t>(recruits_ - k));
                break;
            }
            const int j = e_.RandInt(k, recruits_ - 1);
            const int drawn = places[At(j)];
            const int moved = places[At(k)];
            places[At(j)] = moved;
            if (moved >= 0) place_of[At(moved)] = j;
            places[At(k)] = -1;
            if (drawn < 0) continue;
            place_of[At(drawn)] = -1;
            const int i = candidates[At(drawn)];
            const int pos = position_of(i);
            --waiting[At(pos)];
            if (!room(pos)) continue;
            --live;
            if (!untouched(i) || !e_.Chance(kRandomCallChance)) continue;
            call(i);
            if (!room(pos)) live -= waiting[At(pos)];
        }
        for (const int place : place_of)
            if (place >= 0) places[At(place)] = -1;
    }

    // Home visits, in two passes over random states of a region.
    void HomeVisits() {
        for (int pass_no = 0; pass_no < 2 && sc_[SchoolRecord::VisitPointsLeft] >= kMinVisitPoints;
             ++pass_no) {
            const int region = (pass_no == 0 && week_ < kOwnRegionVisitsBeforeWeek && school_region_ >= 0)
                                   ? school_region_
                                   : e_.RandInt(0, kRegions - 1);
            std::vector<int> states;
            for (int st = 1; st <= static_cast<int>(lg_.fixed.states.size()); ++st)
                if (RegionOfState(st) == region) states.push_back(st);
            for (int k = 0; k < kStatesPerRegionVisit && !states.empty(); ++k) {
                const std::size_t at = At(e_.RandInt(0, static_cast<int>(states.size()) - 1));
                const int state = states[at];
                states.erase(states.begin() + static_cast<std::ptrdiff_t>(at));
                VisitOneState(state, kVisitWindows[pass_no]);
            }
        }
    }

    // Up to kVisitsPerState home visits among the recruits of one state, from a drawn start.
    void VisitOneState(int state, const VisitWindow& window) {
        const std::vector<int>& pool = e_.recruiting_.by_state[At(state)];
        if (pool.empty()) return;
        const int start = e_.RandInt(0, static_cast<int>(pool.size()) - 1);
        int visits = 0;
        for (std::size_t j = 0; j < pool.size(); ++j) {
            if (visits >= kVisitsPerState || sc_[SchoolRecord::VisitPointsLeft] < kMinVisitPoints) break;
            const int i = pool[(At(start) + j) % pool.size()];
            const int st = standing_of(i);
            if (touched_[At(i)] || st < 0 || st == RS::kCommitted || !room(position_of(i))) continue;
            const int gap = rank_of(i) - 3 * P_;
            if (gap < window.low || gap > window.high || !eligible(i)) continue;
            if (e_.RandInt(0, 1) != 1 || !interest_allows(i)) continue;
            const int cost = e_.VisitCost(school_, i);
            if (cost > sc_[SchoolRecord::VisitPointsLeft]) continue;
            contact(i, true);
            sc_[SchoolRecord::VisitPointsLeft] -= cost;
            note_contact(i);
            ++visits;
        }
    }

    // Invitations to visit the campus.
    void Invitations() {
        while (sc_[SchoolRecord::VisitInvitationsLeft] > 0) {
            int best = -1, best_value = 0;
            for (const int i : touched_list_) {
                const int st = standing_of(i);
                const int pos = position_of(i);
                if (st < 1 || st >= RS::kCommitted || RS::VisitState(st) >= RS::kVisitAsked || full(pos) ||
                    invitations_[At(pos)] >= limits_.contact[At(pos)])
                    continue;
                const int value = view(i) + lg_.recruit(i)[R::ValueBase];
                if (best < 0 || value > best_value) best = i, best_value = value;
            }
            if (best < 0) break;
            e_.SetStanding(best, school_, standing_of(best) + RS::kVisitAsked);
            ++invitations_[At(position_of(best))];
            --sc_[SchoolRecord::VisitInvitationsLeft];
        }
    }

    // Offers, position by position.
    void Offers() {
        pursued_ = contacted_;
        for (const int i : touched_list_)
            if (std::find(contacted_.begin(), contacted_.end(), i) == contacted_.end()) pursued_.push_back(i);
        for (int pos = 1; pos <= kPositionCount; ++pos) {
            if (full(pos))
                DropPosition(pos);
            else
                OfferAt(pos);
        }
    }

    // A full position: the recruits worked on there this week are dropped.
    void DropPosition(int pos) {
        for (const int i : touched_list_) {
            if (position_of(i) != pos) continue;
            R& r = lg_.recruit(i);
            e_.SetStanding(i, school_, RS::kOut);
            bool any = false;
            for (const int32_t standing : r.standings(n_)) any = any || standing > 0;
            if (any) continue;
            // Nobody wants him any more: he starts over with every school of his field, or,
            // late in the season, gives up on college football.
            const int field = r[R::FieldOfStudy];
            for (int s = 0; s < n_; ++s)
                if (field >= 14 && field <= 61 && lg_.school(s).course_value(field) != -1)
                    e_.SetStanding(i, s, RS::kNotContacted);
            if (week_ > r[R::NationalRank] / 500 + 9) e_.ForgetRecruitPreferences(i);
        }
    }

    void OfferAt(int pos) {
        while (offers_[At(pos)] < limits_.offer[At(pos)] &&
               sc_[SchoolRecord::ScholarshipsLeft] > kOfferScholarshipMargin &&
               total_offers_ + kOfferScholarshipMargin < sc_[SchoolRecord::ScholarshipsLeft]) {
            int best = -1, best_rank = 0;
            for (const int i : pursued_) {
                const R& r = lg_.recruit(i);
                const int st = standing_of(i);
                if (position_of(i) != pos || r[R::Commitment] != 0 || st < RS::kVisitAsked ||
                    st >= RS::kOffered)
                    continue;
                const int rank = r[R::NationalRank] - (r.preference(school_) == 200 ? 300 : 0);
                if (best < 0 || rank < best_rank || (rank == best_rank && i < best))
                    best = i, best_rank = rank;
            }
            if (best < 0) break;
            e_.SetStanding(best, school_, standing_of(best) + RS::kOffered);
            ++offers_[At(pos)];
            ++total_offers_;
        }
    }

    // An improper inducement, by the head coach's scruples.
    void Inducement() {
        const int h = has_head_ ? lg_.head_coach(head_)[HeadCoachRecord::RecruitingScruples] : 0;
        const int p = h > 50 ? 2 * h - 50 : 100 - h;
        if (e_.RandInt(0, 999) >= p / 4) return;
        int best = -1;
        for (const int i : pursued_) {
            const R& r = lg_.recruit(i);
            const int st = standing_of(i);
            if (r[R::Commitment] != 0 || st < 0 || st >= RS::kCommitted || !RS::VisitGranted(st) ||
                r[R::CoordinatorSway] <= 20)
                continue;
            if (best < 0 || rank_of(i) < rank_of(best)) best = i;
        }
        if (best < 0) return;
        R& r = lg_.recruit(best);
        sc_[SchoolRecord::ImproperInducements] += 2;
        const int sway = r[R::CoordinatorSway] / 15;
        const int x = e_.RandInt(sway - 7, sway + 13);
        const int st = standing_of(best);
        if (x > 0) {
            const int interest = RS::Interest(st);
            e_.SetStanding(best, school_, st + std::min(interest + x + 8, 199) - interest);
        } else if (x == 0) {
            sc_[SchoolRecord::ImproperInducements] += 1;
        } else {
            e_.SetStanding(best, school_, RS::kOut);
            sc_[SchoolRecord::ImproperInducements] += e_.RandInt(0, 2) == 1 ? 3 : 1;
        }
    }
};

void CLeagueEngine::RecruitForSchool(int school) {
    RecruitingPass pass(*this);
    const int n = std::clamp(league_.num_schools(), 0, kMaxSchools);
    if (school < 0 || school >= n) return;
    SchoolRecruitingWeek(*this, school).Run();
}

}  // namespace elm
