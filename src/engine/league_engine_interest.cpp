// How a recruit feels about each school: the schools' rank tables, every school's interest
// and reason code for one recruit, and his preference values built from them.

#include <algorithm>
#include <cstdint>
#include <functional>
#include <numeric>
#include <span>

#include "engine/league_engine.h"
#include "engine/recruit_reasons.h"
#include "engine/recruiting_tables.h"

namespace elm {

namespace {

using R = RecruitRecord;

int TruncMul(double k, int n) { return static_cast<int>(k * n); }

constexpr int kFirstField = 14;  // fields of study run 14..61; table k is field 14 + k

// The user's school is weighted by difficulty 0..4 (the easiest favours him).
constexpr int kUserInterestWeight[] = {108, 103, 100, 97, 88};

// What one recruit brings to every school's interest.
struct RecruitWishes {
    bool defender;         // position above 10: the defensive coordinator recruits him
    int field;             // field of study
    int rank_table;        // the school rank table of his field
    int coordinator_sway;  // above 40 a coordinator's recruiting skill counts
    int distance_wish;     // high: stay near home; low: go far
    int academics;         // the weight he gives each of the three
    int reputation;
    int location;
    int position_rank;
    int high_school;
    int home_state;
    int home_region;      // -1 when his state is out of range
    int classmates_mood;  // how former classmates on a roster sway him, 0..28
};

RecruitWishes WishesOf(const League& lg, const R& r) {
    RecruitWishes w{};
    w.defender = IsDefender(r[R::Position]);
    w.field = r[R::FieldOfStudy];
    w.rank_table = std::clamp(w.field - kFirstField, 0, CLeagueEngine::kRankTables - 2);
    w.coordinator_sway = r[R::CoordinatorSway];
    w.distance_wish = r[R::DistanceWish];
    w.academics = r[R::AcademicsWeight];
    w.reputation = r[R::ReputationWeight];
    w.location = r[R::LocationWeight];
    w.position_rank = r[R::PositionRank];
    w.high_school = r[R::HighSchool];
    w.home_state = r[R::HomeState];
    const int states = static_cast<int>(lg.fixed.states.size());
    w.home_region = (w.home_state >= 1 && w.home_state <= states)
                        ? lg.fixed.state(w.home_state - 1)[StateRecord::Region]
                        : -1;
    w.classmates_mood = (r[R::PlayingTimeInput] * w.high_school) % 29;
    return w;
}

// What one school brings to a recruit's interest.
struct SchoolSide {
    int coordinator_skill;  // of the coordinator who recruits his side of the ball, 0 vacant
    int miles;              // from his high school
    bool in_home_state;
    bool in_home_region;
    int field_rank;     // 1 = best in his field
    int prestige_rank;  // 1 = most prestigious
    int classmates;     // former classmates on its roster
    int handicap;       // percent: the user's school by difficulty, halved on probation
};

// Percent: 100 leaves the interest as it is; a recruit who listens to coordinators (sway
// above 40) gets 80 plus a share of the coordinator's skill.
int CoordinatorFactor(int sway, int skill) {
    return sway > 40 ? 80 + (TruncMul(0.667, 100 - sway) * skill) / 100 : 100;
}

// 0..100: how well the school's distance suits his wish, with a bonus for his own state and
// region when he wants to stay near enough.
int LocationScore(int wish, const SchoolSide& school) {
    const int twenty_mile_steps = std::min(school.miles / 20, 100);
    int score = recruiting::LocationScore(wish, twenty_mile_steps);
    if (wish > 24 && school.in_home_state) score += 10;
    if (wish > 34 && school.in_home_region) score += 8;
    return std::min(score, 100);
}

// Percent: former classmates draw him, or (mood 0) put him off as there are more of them.
int ClassmatesFactor(int classmates, int mood) {
    if (classmates <= 0) return 100;
    if (mood == 0) return 2 * (50 - classmates);
    return mood <= 4 ? 100 + 4 * classmates : 100 + classmates;
}

// The three weights: each grows with his wish, and a strong wish counts extra for a school in
// the top 20 by prestige, the top 10 of his field, or a location score of 76 or more.
int ReputationWeight(int wish, int prestige_rank) {
    int weight = 41 + TruncMul(0.4, wish);
    if (wish > 75 && prestige_rank <= 20) weight += prestige_rank >= 11 ? wish - 75 : 2 * wish - 150;
    return weight;
}

int LocationWeight(int wish, int location_score, int position_rank) {
    if (wish < 76 || location_score < 76) return 10 + TruncMul(0.4, wish);
    const int both_high = (wish + location_score - 150) / 2;
    if (position_rank > 99) return both_high + 30 + TruncMul(0.4, wish);
    return ((100 - position_rank) / 3 + 50) * (both_high + TruncMul(0.4, wish) + 30) / 100;
}

int AcademicsWeight(int wish, int field_rank, int position_rank) {
    int weight = wish / 5 + 5;
    if (wish > 80 && field_rank <= 10) {
        weight += field_rank >= 6 ? wish - 80 : 2 * wish - 160;
        if (position_rank < 100) weight = (40 + TruncMul(0.4, 100 - position_rank)) * weight / 100;
    }
    return weight;
}

struct SchoolInterest {
    int interest;  // 0..150
    int reason;    // 10 x his top priority + a grade 0..9
};

// His top priority among the three weights (ties go to reputation over academics and to
// location over either), graded by how the school does in it.
int ReasonCode(const RecruitWishes& w, int academic_score, int location_score, int prestige_rank,
               int schools) {
    const int location_priority = w.distance_wish > 5 ? kReasonStayNear : kReasonGoFar;
    int priority = location_priority, grade = location_score;
    if (w.reputation < w.academics) {
        if (w.location < w.academics) priority = kReasonAcademics, grade = academic_score;
    } else if (w.location < w.reputation) {
        priority = kReasonReputation, grade = (schools - prestige_rank) * 100 / schools;
    }
    return ReasonCodeOf(priority, std::clamp(grade / 10, 0, 9));
}

// One school's interest for a recruit whose field it offers: the location score, former
// classmates and academics blended by his weights, scaled by the coordinator and handicap.
SchoolInterest InterestOf(const RecruitWishes& w, const SchoolSide& school, int schools) {
    const int coordinator = CoordinatorFactor(w.coordinator_sway, school.coordinator_skill);
    const int location_score = LocationScore(w.distance_wish, school);
    const int academic_score = (schools - school.field_rank) * 100 / schools;
    const int classmates = ClassmatesFactor(school.classmates, w.classmates_mood);
    const int reputation_weight = ReputationWeight(w.reputation, school.prestige_rank);
    const int location_weight = LocationWeight(w.location, location_score, w.position_rank);
    const int academics_weight = AcademicsWeight(w.academics, school.field_rank, w.position_rank);
    // Shares of 150; the reputation share (what the other two leave) carries the classmates factor.
    const int weight_sum = reputation_weight + location_weight + academics_weight;
    const int location_share = weight_sum != 0 ? location_weight * 150 / weight_sum : 0;
    const int academics_share = weight_sum != 0 ? academics_weight * 150 / weight_sum : 0;
    const int reputation_share = 150 - academics_share - location_share;
    const int blended = ((location_score * location_share + reputation_share * classmates +
                          academics_share * academic_score) /
                         100) *
                        coordinator / 100;
    return {std::clamp(blended * school.handicap / 100, 0, 150),
            ReasonCode(w, academic_score, location_score, school.prestige_rank, schools)};
}

// A hometown favourite for a recruit who is no legacy: the school nearest him for its
// interest, when it is prestigious enough for how near he wants to stay and how good he is.
int HometownFavourite(const League& lg, const R& r, const std::array<int, kMaxSchools>& miles,
                      const std::array<int32_t, kMaxSchools>& interest, int schools) {
    int best = 0, best_school = -1;
    for (int i = 0; i < schools; ++i) {
        const std::size_t at = static_cast<std::size_t>(i);
        const int score = miles[at] / 2 - interest[at] + 1000;
        if (best_school < 0 || score < best) best = score, best_school = i;
    }
    const int wish = r[R::DistanceWish];
    const int prestige = lg.school(best_school)[SchoolRecord::Prestige];
    const int national = r[R::NationalRank];
    if ((wish > 59 && prestige > 89) || (wish > 69 && prestige > 78 && national > 199) ||
        (wish > 90 && national > 500))
        return best_school;
    return -1;
}

// A legacy's favourite: his father's school, the last Hall of Fame entry with his name.
int LegacyFavourite(const League& lg, const R& r) {
    int favourite = -1;
    for (const HallOfFameRecord& h : lg.hall_of_fame)
        if (h[HallOfFameRecord::LastName] == r[R::LastName] &&
            h[HallOfFameRecord::FirstName] == r[R::FirstName])
            favourite = h[HallOfFameRecord::School];
    return favourite;
}

}  // namespace

// ---------------------------------------------------------------------------------------
// Recruiting pass cache.

CLeagueEngine::RecruitingPass::RecruitingPass(CLeagueEngine& engine) : engine_(engine) {
    RecruitingCache& c = engine_.recruiting_;
    if (c.depth++ > 0) return;
    c.class_ready = false;
    const League& lg = engine_.league_;
    c.schools = std::clamp(lg.num_schools(), 0, kMaxSchools);
    c.recruits = static_cast<int>(lg.recruits.size());
    const int high_schools = static_cast<int>(lg.high_schools.size());
    // A distance rests on the school's home city and the high school's place alone: the table
    // measured in earlier passes stands while those coordinates are what they were.
    std::vector<int32_t> places;
    places.reserve(static_cast<std::size_t>(2 * (c.schools + high_schools) + 2));
    places.push_back(c.schools);
    places.push_back(high_schools);
    for (int s = 0; s < c.schools; ++s) {
        const int city =
            static_cast<std::size_t>(s) < lg.schools.size() ? lg.school(s)[SchoolRecord::HomeCity] : 0;
        const bool known = city >= 1 && city <= static_cast<int>(lg.fixed.cities.size());
        const CityRecord* home = known ? &lg.fixed.city(city - 1) : nullptr;
        places.push_back(home ? (*home)[CityRecord::Latitude] : INT32_MIN);
        places.push_back(home ? (*home)[CityRecord::Longitude] : INT32_MIN);
    }
    for (const HighSchoolRecord& h : lg.high_schools) {
        places.push_back(h[HighSchoolRecord::Latitude]);
        places.push_back(h[HighSchoolRecord::Longitude]);
    }
    bool same_inputs = places == c.distance_places;
    if (!same_inputs) {
        c.distance.assign(static_cast<std::size_t>(high_schools + 1) * static_cast<std::size_t>(c.schools),
                          -1);
        c.distance_places = std::move(places);
    }

    // Former classmates: players of each school by home town, counted once for the pass.
    int keys = high_schools + 1;
    for (const PlayerRecord& p : lg.players) keys = std::max(keys, p[PlayerRecord::HighSchool] + 1);
    c.classmate_keys = keys;
    std::vector<int32_t>& counted = c.classmates_spare;
    counted.assign(static_cast<std::size_t>(keys) * static_cast<std::size_t>(c.schools), 0);
    for (const PlayerRecord& p : lg.players) {
        const int s = p[PlayerRecord::School], town = p[PlayerRecord::HighSchool];
        if (s < 0 || s >= c.schools || town < 0) continue;
        ++counted[static_cast<std::size_t>(town) * static_cast<std::size_t>(c.schools) +
                  static_cast<std::size_t>(s)];
    }
    // A recruit's interest reads only his home town's row: where players joined or left a
    // school, the kept interest of that town's recruits alone is dropped (below).
    std::vector<int> moved_towns;
    if (counted.size() != c.classmates.size()) {
        same_inputs = false;
    } else {
        const std::size_t row = static_cast<std::size_t>(c.schools);
        for (std::size_t town = 0; row > 0 && town < counted.size() / row; ++town)
            if (!std::equal(counted.begin() + static_cast<std::ptrdiff_t>(town * row),
                            counted.begin() + static_cast<std::ptrdiff_t>((town + 1) * row),
                            c.classmates.begin() + static_cast<std::ptrdiff_t>(town * row)))
                moved_towns.push_back(static_cast<int>(town));
    }
    c.classmates.swap(counted);
    c.school_terms.resize(static_cast<std::size_t>(c.schools));
    for (int s = 0; s < c.schools; ++s)
        c.school_terms[static_cast<std::size_t>(s)] = engine_.SchoolTermsOf(s);
    // Interest kept by earlier passes stands while the schools' side is what it was; each
    // recruit's own inputs are compared when he is asked.
    std::vector<int32_t> school_inputs;
    engine_.InterestSchoolInputs(school_inputs);
    same_inputs = same_inputs && school_inputs == c.interest_school_inputs &&
                  c.interest_ready.size() == static_cast<std::size_t>(c.recruits);
    if (!same_inputs) {
        c.interest_ready.assign(static_cast<std::size_t>(c.recruits), 0);
        c.interest_recruit_inputs.resize(static_cast<std::size_t>(c.recruits));
        c.interest_school_inputs = std::move(school_inputs);
    } else if (!moved_towns.empty()) {
        std::vector<uint8_t> moved(static_cast<std::size_t>(keys), 0);
        for (const int town : moved_towns) moved[static_cast<std::size_t>(town)] = 1;
        for (int i = 0; i < c.recruits; ++i) {
            const int town = lg.recruit(i)[R::HighSchool];
            if (town >= 0 && town < keys && moved[static_cast<std::size_t>(town)])
                c.interest_ready[static_cast<std::size_t>(i)] = 0;
        }
    }
    c.likes_any.assign(static_cast<std::size_t>(c.recruits), -1);
    c.by_state.assign(static_cast<std::size_t>(lg.fixed.states.size()) + 1, {});
    for (int i = 0; i < c.recruits; ++i) {
        const int st = lg.recruit(i)[R::HomeState];
        if (st >= 1 && st < static_cast<int>(c.by_state.size()))
            c.by_state[static_cast<std::size_t>(st)].push_back(i);
    }
}

bool CLeagueEngine::RecruitLikesAnySchool(int recruit) {
    const League& lg = league_;
    RecruitingCache& c = recruiting_;
    const bool cached = c.depth > 0 && recruit < c.recruits;
    if (cached && c.likes_any[static_cast<std::size_t>(recruit)] >= 0)
        return c.likes_any[static_cast<std::size_t>(recruit)] == 1;
    const R& r = lg.recruit(recruit);
    const int n = std::clamp(lg.num_schools(), 0, kMaxSchools);
    bool any = false;
    const std::span<const int32_t> preference = r.preferences(n);
    for (std::size_t s = 0; s < preference.size() && !any; ++s) any = preference[s] != 0;
    if (cached) c.likes_any[static_cast<std::size_t>(recruit)] = any ? 1 : 0;
    return any;
}

void CLeagueEngine::ForgetRecruitPreferences(int recruit) {
    League& lg = league_;
    R& r = lg.recruit(recruit);
    const int n = std::clamp(lg.num_schools(), 0, kMaxSchools);
    for (int s = 0; s < n; ++s) SetStanding(recruit, s, RecruitStanding::kOut), r.preference(s) = 0;
    if (recruiting_.depth > 0 && recruit < recruiting_.recruits)
        recruiting_.likes_any[static_cast<std::size_t>(recruit)] = 0;
}

CLeagueEngine::RecruitingPass::~RecruitingPass() { --engine_.recruiting_.depth; }

namespace {

template <typename Table>
void Release(Table& table) {
    Table().swap(table);
}

}  // namespace

// The engine lives as long as its game: what the passes build for themselves alone goes at
// the year end, so that its save does not carry it.
void CLeagueEngine::RecruitingCache::ReleasePassTables() {
    Release(classmates_spare);
    Release(likes_any);
    Release(by_state);
    Release(school_terms);
    class_ready = false;
    Release(class_rows);
    standings.reset();
    standings_size = 0;
    Release(favoured_by);
    for (std::vector<int>& list : by_position_rank) Release(list);
    Release(week_views);
    Release(week_touched);
    Release(week_places);
}

void CLeagueEngine::ReleasePassTables() {
    if (recruiting_.depth > 0) return;  // an open pass still reads them
    recruiting_.ReleasePassTables();
}

void CLeagueEngine::ForgetKeptInterest() {
    RecruitingCache& c = recruiting_;
    if (c.depth > 0) return;  // an open pass still reads them
    Release(c.interest);
    Release(c.interest_ready);
    Release(c.interest_recruit_inputs);
    Release(c.interest_school_inputs);
    Release(c.classmates);
    c.classmate_keys = 0;
}

int CLeagueEngine::CachedSchoolDistance(int school, int high_school) {
    const League& lg = league_;
    const HighSchoolRecord* hs = (high_school >= 1 && high_school <= static_cast<int>(lg.high_schools.size()))
                                     ? &lg.high_school(high_school - 1)
                                     : nullptr;
    const int lat = hs ? (*hs)[HighSchoolRecord::Latitude] : 0;
    const int lon = hs ? (*hs)[HighSchoolRecord::Longitude] : 0;
    RecruitingCache& c = recruiting_;
    if (c.depth == 0 || !hs || school >= c.schools) return SchoolDistance(school, lat, lon);
    int32_t& d = c.distance[static_cast<std::size_t>(high_school) * static_cast<std::size_t>(c.schools) +
                            static_cast<std::size_t>(school)];
    if (d < 0) d = SchoolDistance(school, lat, lon);
    return d;
}

// ---------------------------------------------------------------------------------------

void CLeagueEngine::RankSchools() {
    const League& lg = league_;
    // Interest kept by an open pass was built on the old ranks; a later pass compares them.
    if (recruiting_.depth > 0)
        std::fill(recruiting_.interest_ready.begin(), recruiting_.interest_ready.end(), 0);
    const int n = std::clamp(lg.num_schools(), 0, kMaxSchools);
    std::array<int64_t, kMaxSchools> value{};
    std::array<int, kMaxSchools> order{};
    for (int k = 0; k < kRankTables; ++k) {
        for (int s = 0; s < n; ++s) {
            const SchoolRecord& sc = lg.school(s);
            if (k == kPrestigeRankTable) {
                value[static_cast<std::size_t>(s)] = sc[SchoolRecord::Prestige];
                continue;
            }
            const int64_t d = sc.department_value(SchoolRecord::kFirstDepartment + k);
            const int64_t a = sc[SchoolRecord::AcademicLevel];
            value[static_cast<std::size_t>(s)] = d < 0 ? -1 : (d * a == 0 ? a * 1000 : d * a * 7);
        }
        std::iota(order.begin(), order.begin() + n, 0);
        std::stable_sort(order.begin(), order.begin() + n, [&](int a, int b) {
            return value[static_cast<std::size_t>(a)] > value[static_cast<std::size_t>(b)];
        });
        for (int i = 0; i < n; ++i)
            m_SchoolRanks[static_cast<std::size_t>(k)]
                         [static_cast<std::size_t>(order[static_cast<std::size_t>(i)])] = i + 1;
    }
}

const int16_t* CLeagueEngine::KeptInterest(int recruit) {
    RecruitingCache& c = recruiting_;
    const std::size_t at = static_cast<std::size_t>(recruit);
    const std::size_t base = at * 2 * kMaxSchools;
    const RecruitingCache::RecruitInterestInputs inputs = InterestInputsOf(league_.recruits[at]);
    RecruitingCache::RecruitInterestInputs& kept_inputs = c.interest_recruit_inputs[at];
    if (c.interest_ready[at] && kept_inputs == inputs) return c.interest.data() + base;
    ComputeInterest(recruit);
    if (c.interest.size() < static_cast<std::size_t>(c.recruits) * 2 * kMaxSchools)
        c.interest.resize(static_cast<std::size_t>(c.recruits) * 2 * kMaxSchools);
    int16_t* kept = c.interest.data() + base;
    for (std::size_t s = 0; s < kMaxSchools; ++s) {
        kept[s] = static_cast<int16_t>(m_Interest[s]);
        kept[kMaxSchools + s] = static_cast<int16_t>(m_Reason[s]);
    }
    kept_inputs = inputs;
    c.interest_ready[at] = 1;
    return kept;
}

void CLeagueEngine::RecruitSchoolInterest(int recruit) {
    const RecruitingCache& c = recruiting_;
    if (c.depth > 0 && recruit >= 0 && recruit < c.recruits) {
        const int16_t* kept = KeptInterest(recruit);
        for (std::size_t s = 0; s < kMaxSchools; ++s) {
            m_Interest[s] = kept[s];
            m_Reason[s] = kept[kMaxSchools + s];
        }
        return;
    }
    ComputeInterest(recruit);
}

int CLeagueEngine::RecruitStateOfSchool(int school) const {
    const League& lg = league_;
    const int city = lg.school(school)[SchoolRecord::HomeCity];
    if (city < 1 || city > static_cast<int>(lg.fixed.cities.size())) return 0;
    return lg.fixed.city(city - 1)[CityRecord::State];
}

void CLeagueEngine::ComputeInterest(int recruit) {
    League& lg = league_;
    const R& r = lg.recruit(recruit);
    const int n = std::clamp(lg.num_schools(), 0, kMaxSchools);
    m_Interest.fill(0);
    m_Reason.fill(-1);
    if (n == 0) return;

    const RecruitWishes wishes = WishesOf(lg, r);
    const int user = lg.header[CLeagueHeader::UserSchool];
    const int difficulty = std::clamp(static_cast<int>(lg.header[CLeagueHeader::Difficulty]), 0, 4);

    // Former classmates: counted per call unless a recruiting pass holds the counts.
    std::array<int32_t, kMaxSchools> counted{};
    const bool cached = recruiting_.depth > 0;
    if (!cached) {
        for (const PlayerRecord& p : lg.players) {
            const int s = p[PlayerRecord::School];
            if (s >= 0 && s < n && p[PlayerRecord::HighSchool] == wishes.high_school)
                ++counted[static_cast<std::size_t>(s)];
        }
    }
    // The schools' own terms: the pass's, or read here for this recruit alone.
    std::array<RecruitingCache::SchoolTerms, kMaxSchools> own_terms;
    const RecruitingCache::SchoolTerms* terms = own_terms.data();
    if (cached && static_cast<int>(recruiting_.school_terms.size()) >= n)
        terms = recruiting_.school_terms.data();
    else
        for (int i = 0; i < n; ++i) own_terms[static_cast<std::size_t>(i)] = SchoolTermsOf(i);

    // His row of the pass's distances, measured school by school as first needed.
    int32_t* distance_row = nullptr;
    int hs_latitude = 0, hs_longitude = 0;
    const int high_school = wishes.high_school;
    if (cached && high_school >= 1 && high_school <= static_cast<int>(lg.high_schools.size()) &&
        n <= recruiting_.schools) {
        const HighSchoolRecord& hs = lg.high_school(high_school - 1);
        hs_latitude = hs[HighSchoolRecord::Latitude];
        hs_longitude = hs[HighSchoolRecord::Longitude];
        distance_row = recruiting_.distance.data() +
                       static_cast<std::size_t>(high_school) * static_cast<std::size_t>(recruiting_.schools);
    }
    auto miles_to = [&](int school) {
        if (distance_row == nullptr) return CachedSchoolDistance(school, high_school);
        int32_t& miles = distance_row[school];
        if (miles < 0) miles = SchoolDistance(school, hs_latitude, hs_longitude);
        return static_cast<int>(miles);
    };

    std::array<int, kMaxSchools> miles{};
    for (int i = 0; i < n; ++i) {
        const std::size_t at = static_cast<std::size_t>(i);
        const RecruitingCache::SchoolTerms& own = terms[i];
        SchoolSide school{};
        school.coordinator_skill = wishes.defender ? own.defense_skill : own.offense_skill;
        school.miles = miles[at] = miles_to(i);
        school.in_home_state = own.state == wishes.home_state;
        school.in_home_region = wishes.home_region >= 0 && own.region == wishes.home_region;
        const int field = wishes.field;
        if (field < kFirstField || field > kFirstField + kRankTables - 2 ||
            lg.schools[at].course_value(field) == -1)
            continue;  // interest 0, reason -1
        school.field_rank = m_SchoolRanks[static_cast<std::size_t>(wishes.rank_table)][at];
        school.prestige_rank = m_SchoolRanks[kPrestigeRankTable][at];
        school.classmates = cached ? ClassmateCount(i, high_school) : counted[at];
        school.handicap = i == user ? kUserInterestWeight[difficulty] : 100;
        if (own.probation == 1) school.handicap /= 2;
        const SchoolInterest result = InterestOf(wishes, school, n);
        m_Interest[at] = result.interest;
        m_Reason[at] = result.reason;
    }

    // Favourite: a hometown school, or the father's school for a legacy.
    int favourite = -1;
    if (r[R::Legacy] == 0)
        favourite = HometownFavourite(lg, r, miles, m_Interest, n);
    else if (r[R::Legacy] == 1)
        favourite = LegacyFavourite(lg, r);
    if (favourite >= 0 && favourite < n && m_Reason[static_cast<std::size_t>(favourite)] > 0) {
        m_Reason[static_cast<std::size_t>(favourite)] = kFavouriteReason;
        m_Interest[static_cast<std::size_t>(favourite)] = kFavouriteInterest;
    }
}

CLeagueEngine::RecruitingCache::SchoolTerms CLeagueEngine::SchoolTermsOf(int school) const {
    const League& lg = league_;
    const TeamStaffSlots& slots = lg.team_staff(school);
    RecruitingCache::SchoolTerms t{};
    const int offense = slots[TeamStaffSlots::OffensiveCoord];
    if (offense >= 0 && offense < static_cast<int>(lg.offensive_coords.size()))
        t.offense_skill = lg.offensive_coord(offense)[OffensiveCoordRecord::RecruitingSkill];
    const int defense = slots[TeamStaffSlots::DefensiveCoord];
    if (defense >= 0 && defense < static_cast<int>(lg.defensive_coords.size()))
        t.defense_skill = lg.defensive_coord(defense)[DefensiveCoordRecord::RecruitingSkill];
    t.state = RecruitStateOfSchool(school);
    t.region = (t.state >= 1 && t.state <= static_cast<int>(lg.fixed.states.size()))
                   ? lg.fixed.state(t.state - 1)[StateRecord::Region]
                   : -1;
    t.probation = lg.school(school)[SchoolRecord::Probation];
    return t;
}

void CLeagueEngine::InterestSchoolInputs(std::vector<int32_t>& out) const {
    const League& lg = league_;
    const RecruitingCache& c = recruiting_;
    const int n = std::clamp(lg.num_schools(), 0, kMaxSchools);
    out.clear();
    out.push_back(n);
    out.push_back(lg.header[CLeagueHeader::UserSchool]);
    out.push_back(lg.header[CLeagueHeader::Difficulty]);
    for (const auto& table : m_SchoolRanks) out.insert(out.end(), table.begin(), table.end());
    for (int s = 0; s < n; ++s) {
        const SchoolRecord& sc = lg.school(s);
        const RecruitingCache::SchoolTerms& t = c.school_terms[static_cast<std::size_t>(s)];
        out.insert(out.end(), {t.offense_skill, t.defense_skill, t.state, t.region, t.probation,
                               sc[SchoolRecord::Prestige]});
        for (int field = kFirstField; field <= kFirstField + kRankTables - 2; ++field)
            out.push_back(sc.course_value(field));
    }
    out.push_back(static_cast<int32_t>(lg.fixed.states.size()));
    for (const StateRecord& st : lg.fixed.states) out.push_back(st[StateRecord::Region]);
    out.push_back(static_cast<int32_t>(lg.hall_of_fame.size()));
    for (const HallOfFameRecord& h : lg.hall_of_fame)
        out.insert(out.end(), {h[HallOfFameRecord::LastName], h[HallOfFameRecord::FirstName],
                               h[HallOfFameRecord::School]});
}

CLeagueEngine::RecruitingCache::RecruitInterestInputs CLeagueEngine::InterestInputsOf(const R& r) {
    return {r[R::Position],        r[R::FieldOfStudy],     r[R::CoordinatorSway],  r[R::DistanceWish],
            r[R::AcademicsWeight], r[R::ReputationWeight], r[R::LocationWeight],   r[R::PositionRank],
            r[R::HighSchool],      r[R::HomeState],        r[R::PlayingTimeInput], r[R::Legacy],
            r[R::NationalRank],    r[R::LastName],         r[R::FirstName]};
}

int CLeagueEngine::ClassmateCount(int school, int high_school) const {
    const RecruitingCache& c = recruiting_;
    if (high_school < 0 || high_school >= c.classmate_keys || school >= c.schools) return 0;
    return c.classmates[static_cast<std::size_t>(high_school) * static_cast<std::size_t>(c.schools) +
                        static_cast<std::size_t>(school)];
}

namespace {

// Preference bands by d = national rank - 20 x the school's prestige rank: up to place f100
// he gives 100, up to f90 90, beyond f50 50, and between them a value falling with f.
enum class Between { Slope, HundredMinus, TwiceFiftyMinus, NinetySixMinusThree };
struct PreferenceBand {
    int lowest_d;  // the band holds d >= lowest_d (below the band before it)
    int f100, f90, f50;
    Between kind;
    double slope;  // Slope: 60 + trunc(slope x (f50 - f))
};
constexpr PreferenceBand kPreferenceBands[] = {
    {301, 20, 40, 90, Between::Slope, 0.5988023952095809},
    {201, 10, 30, 80, Between::Slope, 0.5988023952095809},
    {101, 7, 20, 70, Between::Slope, 0.5988023952095809},
    {1, 5, 15, 55, Between::Slope, 0.7462686567164178},
    {-99, 2, 10, 40, Between::HundredMinus, 0.0},
    {-199, 2, 7, 27, Between::Slope, 1.4925373134328357},
    {-299, 2, 5, 20, Between::TwiceFiftyMinus, 0.0},
    {-2147483647 - 1, 1, 2, 12, Between::NinetySixMinusThree, 0.0},
};

int PreferenceFromBand(int d, int f) {
    for (const PreferenceBand& b : kPreferenceBands) {
        if (d < b.lowest_d) continue;
        if (f <= b.f100) return 100;
        if (f <= b.f90) return 90;
        if (f > b.f50) return 50;
        switch (b.kind) {
            case Between::HundredMinus:
                return 100 - f;
            case Between::TwiceFiftyMinus:
                return 2 * (50 - f);
            case Between::NinetySixMinusThree:
                return 96 - 3 * f;
            case Between::Slope:
                break;
        }
        return 60 + static_cast<int>(b.slope * (b.f50 - f));
    }
    return 50;
}

}  // namespace

void CLeagueEngine::RankSchoolsForRecruit(int recruit) {
    League& lg = league_;
    recruiting_.class_ready = false;  // new preferences: a pass's copy of the class is stale
    R& r = lg.recruit(recruit);
    const int n = std::clamp(lg.num_schools(), 0, kMaxSchools);
    // The schools in order of interest, then prestige (both higher first), then the lower
    // index. Every recruit is ranked each pre-season and the prestige does not change between
    // them: the schools are kept in prestige order, and each recruit's interest, which takes
    // few values, deals them out in that order.
    bool same_prestige = n == ranked_schools_;
    for (int s = 0; s < n; ++s) {
        const int32_t prestige =
            std::clamp(static_cast<int>(lg.school(s)[SchoolRecord::Prestige]), -32768, 32767);
        if (ranked_prestige_[static_cast<std::size_t>(s)] == prestige) continue;
        ranked_prestige_[static_cast<std::size_t>(s)] = prestige;
        same_prestige = false;
    }
    if (!same_prestige) {
        for (int s = 0; s < n; ++s) by_prestige_[static_cast<std::size_t>(s)] = static_cast<uint8_t>(s);
        std::stable_sort(by_prestige_.begin(), by_prestige_.begin() + n,
                         [this](uint8_t a, uint8_t b) { return ranked_prestige_[a] > ranked_prestige_[b]; });
        ranked_schools_ = n;
    }
    // Interest 299 (a favourite) first, then 150 down to 0; any other takes a plain sort.
    constexpr int kDealtValues = 152;
    auto slot_of = [](int interest) {
        return interest == kFavouriteInterest ? 0 : kDealtValues - 1 - interest;
    };
    std::array<int, kDealtValues + 1> start{};
    bool dealt = true;
    for (int s = 0; s < n && dealt; ++s) {
        const int interest = m_Interest[static_cast<std::size_t>(s)];
        dealt = interest == kFavouriteInterest || (interest >= 0 && interest < kDealtValues - 1);
        if (dealt) ++start[static_cast<std::size_t>(slot_of(interest) + 1)];
    }
    std::array<int, kMaxSchools> order{};
    if (dealt) {
        for (std::size_t v = 1; v < start.size(); ++v) start[v] += start[v - 1];
        for (int i = 0; i < n; ++i) {
            const int s = by_prestige_[static_cast<std::size_t>(i)];
            const int slot = slot_of(m_Interest[static_cast<std::size_t>(s)]);
            order[static_cast<std::size_t>(start[static_cast<std::size_t>(slot)]++)] = s;
        }
    } else {
        std::array<int64_t, kMaxSchools> key{};
        for (int s = 0; s < n; ++s) {
            const int64_t interest = m_Interest[static_cast<std::size_t>(s)];
            const int64_t prestige = ranked_prestige_[static_cast<std::size_t>(s)];
            key[static_cast<std::size_t>(s)] = (interest << 32) | ((prestige + 32768) << 8) | (255 - s);
        }
        std::sort(key.begin(), key.begin() + n, std::greater<>());
        for (int i = 0; i < n; ++i)
            order[static_cast<std::size_t>(i)] =
                255 - static_cast<int>(key[static_cast<std::size_t>(i)] & 0xFF);
    }
    // Every school of the order is one of the first n (dealt or sorted above).
    const std::span<int32_t> preference = r.preferences(n);
    for (int place = 1; place <= n; ++place) {
        const int s = order[static_cast<std::size_t>(place - 1)];
        const int interest = m_Interest[static_cast<std::size_t>(s)];
        int pref = 0;
        if (interest == kFavouriteInterest) {
            pref = 200;
        } else if (interest != 0) {
            const int d =
                r[R::NationalRank] - 20 * m_SchoolRanks[kPrestigeRankTable][static_cast<std::size_t>(s)];
            pref = PreferenceFromBand(d, place);
        }
        preference[static_cast<std::size_t>(s)] = pref;
    }
}

}  // namespace elm
