// How a school's staff sees players: scout estimates with fixed noise, the position-weighted
// overall rating, uniform numbers, which positions may fill which depth slot, career totals.

#include <algorithm>
#include <initializer_list>
#include <utility>

#include "engine/league_engine.h"
#include "engine/rated_attribute.h"

namespace elm {

namespace {

// Slot 0 stays unused so each attribute number indexes its own cell; the last slot,
// kRatedAttributes, is the cell OverallRatingOf reads for Endurance.
constexpr int kAttributeSlots = kRatedAttributes + 1;  // index 1..41
using WeightRow = std::array<int, kAttributeSlots>;
using WeightTable = std::array<WeightRow, kPositionCount + 1>;  // index by PositionCode
using Cell = std::pair<int, int>;                               // (attribute, weight)

// Every cell not listed stays 0, and if an attribute is listed twice the later weight wins; being
// constexpr, the tables below are built at compile time.
constexpr WeightRow Row(std::initializer_list<Cell> cells) {
    WeightRow row{};
    for (const auto& [attribute, weight] : cells) row[static_cast<std::size_t>(attribute)] = weight;
    return row;
}

// Each row sums to 100: the overall is an average of the attributes that matter to the
// position. Attribute 41 is the one without a development percentage.
constexpr WeightTable kOverallWeights = {
    WeightRow{},
    Row({{1, 6}, {2, 8}, {3, 10}, {4, 10}, {5, 9}, {6, 9}, {8, 17}, {9, 24}, {15, 3}, {25, 4}}),
    Row({{12, 9},
         {13, 10},
         {14, 9},
         {15, 24},
         {17, 2},
         {18, 5},
         {19, 5},
         {20, 4},
         {21, 1},
         {23, 2},
         {24, 3},
         {25, 9},
         {41, 17}}),
    Row({{12, 3},
         {13, 14},
         {14, 10},
         {15, 9},
         {17, 3},
         {18, 4},
         {19, 6},
         {20, 4},
         {21, 2},
         {25, 4},
         {33, 16},
         {34, 16},
         {40, 3},
         {41, 6}}),
    Row({{17, 19}, {18, 15}, {19, 17}, {20, 8}, {21, 7}, {25, 3}, {33, 17}, {34, 6}, {40, 2}, {41, 6}}),
    Row({{17, 16}, {18, 24}, {19, 22}, {20, 10}, {21, 7}, {23, 5}, {24, 5}, {25, 6}, {41, 5}}),
    Row({{33, 47}, {34, 44}, {41, 9}}),
    Row({{33, 47}, {34, 46}, {41, 7}}),
    Row({{33, 43}, {34, 50}, {41, 7}}),
    Row({{26, 55}, {27, 27}, {28, 18}}),
    Row({{29, 8}, {30, 6}, {31, 54}, {32, 32}}),
    Row({{35, 36}, {36, 49}, {40, 3}, {41, 12}}),
    Row({{35, 43}, {36, 42}, {40, 3}, {41, 12}}),
    Row({{35, 36}, {36, 26}, {37, 8}, {38, 13}, {39, 4}, {40, 6}, {41, 7}}),
    Row({{35, 27}, {36, 33}, {37, 13}, {38, 10}, {39, 5}, {40, 6}, {41, 6}}),
    Row({{23, 4}, {24, 4}, {35, 19}, {37, 30}, {38, 24}, {39, 12}, {40, 3}, {41, 4}}),
    Row({{23, 3}, {24, 3}, {35, 26}, {37, 20}, {38, 22}, {39, 15}, {40, 5}, {41, 6}}),
};

// Recruits are rated with the same table but for two cells: a quarterback's small extra
// weight sits on attribute 14, and a defensive tackle's on attribute 30.
constexpr WeightTable MakeRecruitWeights() {
    // Each change zeroes one cell and puts 3 in another, so a row keeps its total of 100 only when
    // the zeroed cell held exactly 3.
    WeightTable t = kOverallWeights;
    t[QB][15] = 0;
    t[QB][14] = 3;
    t[DT][40] = 0;
    t[DT][30] = 3;
    return t;
}
// Read only by RecruitOverallWeight and OverallRatingOfRecruit; players still use kOverallWeights.
constexpr WeightTable kRecruitWeights = MakeRecruitWeights();

// Depth-slot kinds 1..18 as bit sets of position codes.
constexpr uint32_t Bits(std::initializer_list<int> positions) {
    uint32_t b = 0;
    for (int p : positions) b |= 1u << p;
    return b;
}
// Index 0 is empty and CanPlaySlot rejects kind 0 anyway; kinds 6, 7 and 8 allow the same three
// positions, and kind 17 holds the same positions as the returner mask used for the depth chart.
constexpr std::array<uint32_t, 19> kSlotKinds = {
    0,
    Bits({QB}),
    Bits({RB}),
    Bits({RB, FB, TE}),
    Bits({FB, TE}),
    Bits({WR, RB}),
    Bits({C, G, T}),
    Bits({C, G, T}),
    Bits({C, G, T}),
    Bits({P}),
    Bits({K}),
    Bits({DE, DT, ILB}),
    Bits({DE, DT}),
    Bits({DE, ILB, OLB}),
    Bits({DE, ILB, OLB, S}),
    Bits({CB, S}),
    Bits({OLB, CB, S}),
    Bits({RB, WR, CB, S}),
    Bits({RB, FB}),
};

// Uniform numbers: the tens-groups a position prefers, in order, and how many of the first
// groups count as its favourite (P) and its customary (Q) numbers.
struct UniformPlan {
    // Tens digits in order of preference, e.g. group 3 stands for the numbers 30 to 39.
    std::array<int, 10> groups;
    // The count of leading groups searched in the first pass; for kBackNumbers, 3 means 20 to 49.
    int preferred;
    // The count of leading groups in the customary passes; for kBackNumbers, 5 adds 00 to 19 to
    // the 20 to 49 range.
    int customary;
};
constexpr UniformPlan kQbNumbers{{0, 1, 2, 3, 4, 5, 6, 7, 8, 9}, 2, 3};
constexpr UniformPlan kBackNumbers{{2, 3, 4, 0, 1, 9, 8, 7, 5, 6}, 3, 5};
constexpr UniformPlan kTightEndNumbers{{8, 9, 4, 3, 2, 1, 0, 7, 5, 6}, 2, 5};
constexpr UniformPlan kReceiverNumbers{{8, 0, 1, 2, 9, 3, 4, 7, 5, 6}, 2, 5};
constexpr UniformPlan kCentreNumbers{{5, 7, 6, 9, 4, 8, 0, 1, 2, 3}, 1, 4};
constexpr UniformPlan kLinemanNumbers{{6, 7, 5, 9, 4, 8, 0, 1, 2, 3}, 2, 4};
constexpr UniformPlan kKickerNumbers{{0, 1, 2, 3, 4, 9, 6, 5, 8, 7}, 2, 5};
constexpr UniformPlan kDefensiveLineNumbers{{9, 7, 5, 6, 8, 4, 3, 2, 1, 0}, 2, 4};
constexpr UniformPlan kLinebackerNumbers{{5, 9, 4, 7, 6, 3, 2, 1, 0, 8}, 3, 5};
constexpr UniformPlan kSecondaryNumbers{{2, 4, 3, 1, 0, 5, 9, 8, 7, 6}, 3, 5};

// Indexed by position code; entry 0 only fills the slot, because ChooseUniformNumber uses entry 1
// for an invalid position.
constexpr std::array<const UniformPlan*, kPositionCount + 1> kUniformPlans = {
    &kQbNumbers,
    &kQbNumbers,
    &kBackNumbers,
    &kBackNumbers,
    &kTightEndNumbers,
    &kReceiverNumbers,
    &kCentreNumbers,
    &kLinemanNumbers,
    &kLinemanNumbers,
    &kKickerNumbers,
    &kKickerNumbers,
    &kDefensiveLineNumbers,
    &kDefensiveLineNumbers,
    &kLinebackerNumbers,
    &kLinebackerNumbers,
    &kSecondaryNumbers,
    &kSecondaryNumbers,
};

// Season-block fields that hold a longest gain: the career line takes the best, not the sum.
constexpr std::array<PlayerSeasonRecord::Field, 5> kLongestFields = {
    PlayerSeasonRecord::PassLongest, PlayerSeasonRecord::RushLongest, PlayerSeasonRecord::ReceivingLongest,
    PlayerSeasonRecord::LongestFieldGoal, PlayerSeasonRecord::PuntLongest};

constexpr bool ValidPosition(int position) { return position >= 1 && position <= kPositionCount; }

// A value on the 0..300 scale shown on the 0..100 scale.
constexpr int ToHundred(int v) {
    // Integer division rounds down: 150 gives 50, 299 gives 99, 301 gives 100 and -5 gives 0.
    if (v > 300) return 100;
    if (v < 0) return 0;
    return v / 3;
}

// The attribute's value now: potential x developed percent; the attribute without a
// development percentage (field 61) is its own current value.
int CurrentAttribute(const PlayerRecord& p, int field) {
    if (field == AttributeField(Endurance)) return p[PlayerRecord::Endurance];
    // k is the attribute's index into the potential and development arrays; for example, potential
    // 240 at 50 percent developed gives 120.
    const int k = field - PlayerRecord::kDevelopmentBase;
    return p.potential(k) * p.development(k) / 100;
}
int PotentialAttribute(const PlayerRecord& p, int field) {
    if (field == AttributeField(Endurance)) return p[PlayerRecord::Endurance];
    return p.potential(field - PlayerRecord::kDevelopmentBase);
}
// This assumes the attribute fields run contiguously from ScreenPassing up to Endurance.
bool ValidAttributeField(int field) {
    return field >= AttributeField(ScreenPassing) && field <= AttributeField(Endurance);
}

// How far and which way a scout's judgement strays from the true value: by the player's hidden
// draw in `spread_field` (offset by the scout's seed) modulo `spread`, plus the scout's share of
// error; upwards when the draw in `side_field` falls in the lower half of `sides`, else downwards.
struct Stray {
    PlayerRecord::Field spread_field;
    int spread;
    PlayerRecord::Field side_field;
    int sides;
};
// For the overall, the stray is (seed + EstimateDraw) % 10 plus the error share, and it goes
// upward when (seed + TransferDrawA) % 20 is below 10.
constexpr Stray kOverallStray{PlayerRecord::EstimateDraw, 10, PlayerRecord::TransferDrawA, 20};
constexpr Stray kPotentialStray{PlayerRecord::TransferDrawB, 50, PlayerRecord::EstimateDraw, 30};
constexpr Stray kAttributeStray{PlayerRecord::EstimateDraw, 15, PlayerRecord::TransferDrawA, 70};
constexpr Stray kAttributeFutureStray{PlayerRecord::EstimateDraw, 50, PlayerRecord::TransferDrawA, 50};

// The result is not bounded here; callers clamp it or pass it through ToHundred. The same seed and
// draws always give the same stray, so a scout sees a player the same way on every call.
int Misjudged(int value, const PlayerRecord& r, int seed, int error_share, const Stray& stray) {
    // Example: seed 7, spread draw 15, spread 10 and error share 5 give off = 22 % 10 + 5 = 7.
    const int off = (seed + r[stray.spread_field]) % stray.spread + error_share;
    // Continuing the example: side draw 4 with 20 sides gives (7 + 4) % 20 = 11, which is not
    // below 10, so the value is lowered by 7.
    return (seed + r[stray.side_field]) % stray.sides < stray.sides / 2 ? value + off : value - off;
}

}  // namespace

// Every estimate below checks this pointer and returns 0 for an out-of-range index.
const PlayerRecord* CLeagueEngine::PlayerAt(int player) const {
    if (player < 0 || static_cast<std::size_t>(player) >= league_.players.size()) return nullptr;
    return &league_.player(player);
}

// A negative result means no player has that id, and the ById callers turn it into 0.
int CLeagueEngine::FindPlayerById(int32_t id) const { return league_.PlayerIndexById(id); }

// The scout who judges a player is the school's scout for the region of the player's own school's
// home city.
const ScoutRecord* CLeagueEngine::ScoutJudging(int school, int players_school) const {
    const League& lg = league_;
    if (school < 0 || static_cast<std::size_t>(school) >= lg.staff_slots.size()) return nullptr;
    // default_region is used when the player has no valid school or the city number is out of
    // range.
    int region = default_region;
    const int own = players_school;
    if (own >= 0 && own < lg.num_schools() && static_cast<std::size_t>(own) < lg.schools.size()) {
        const int city = lg.school(own)[SchoolRecord::HomeCity];
        // City numbers are 1-based, hence city - 1.
        if (city >= 1 && static_cast<std::size_t>(city) <= lg.fixed.cities.size())
            region = lg.fixed.city(city - 1)[CityRecord::Region];
    }
    if (region < 0 || region >= kRegions) return nullptr;
    // Scout slot 0 is not used for a region, so region r reads slot r + 1.
    const int scout = lg.team_staff(school).scout(1 + region);
    if (scout < 0 || static_cast<std::size_t>(scout) >= lg.scouts.size()) return nullptr;
    return &lg.scout(scout);
}

CLeagueEngine::ScoutView CLeagueEngine::ScoutViewOf(const ScoutRecord* s, int school, int players_school,
                                                    int position) {
    // A value-initialised view: not seen, with zero error and seed, so every estimate built from
    // it is 0.
    if (s == nullptr) return {};
    const int skill = ValidPosition(position) ? (*s)[ScoutSkillFor(position)] : 0;
    // For example, skill 70 gives error 30; a school judging its own players sees them three times
    // as sharply, so the error becomes 10.
    int error = 100 - skill;
    if (players_school == school) error /= 3;
    return {true, error, (*s)[ScoutRecord::NoiseSeed]};
}

// The region comes from the player's own school, not from the judging school.
CLeagueEngine::ScoutView CLeagueEngine::JudgingScout(int school, const PlayerRecord& player) const {
    const int own = player[PlayerRecord::School];
    return ScoutViewOf(ScoutJudging(school, own), school, own, player[PlayerRecord::Position]);
}

// Views are computed once per position for players of players_school, so judging a whole roster
// looks up the scout only once.
CLeagueEngine::RosterJudge::RosterJudge(const CLeagueEngine& engine, int school, int players_school)
    : engine_(engine), school_(school), players_school_(players_school) {
    const ScoutRecord* scout = engine.ScoutJudging(school, players_school);
    for (int position = 0; position <= kPositionCount; ++position)
        views_[static_cast<std::size_t>(position)] = ScoutViewOf(scout, school, players_school, position);
}

CLeagueEngine::ScoutView CLeagueEngine::RosterJudge::View(const PlayerRecord& p) const {
    // A player of another school, such as one who transferred, falls back to the full lookup.
    if (p[PlayerRecord::School] != players_school_) return engine_.JudgingScout(school_, p);
    const int position = p[PlayerRecord::Position];
    // An invalid position reads view 0, whose skill is 0, so its error is the full 100 (33 for an
    // own-school player).
    return views_[ValidPosition(position) ? static_cast<std::size_t>(position) : 0];
}

int CLeagueEngine::RosterJudge::Rating(const PlayerRecord& p) const { return RatingSeen(p, View(p)); }
int CLeagueEngine::RosterJudge::CurrentAndFuture(const PlayerRecord& p) const {
    return CurrentAndFutureSeen(p, View(p));
}
std::pair<int, int> CLeagueEngine::RosterJudge::RatingAndCurrentAndFuture(const PlayerRecord& p) const {
    const ScoutView sv = View(p);
    // An unseen player gives the pair {0, 0}, the same as Rating and CurrentAndFuture would.
    if (!sv.seen) return {0, 0};
    // The rating is the current overall's misjudgement on the 0..100 scale, which is the
    // same as the clamped value divided by 3 that CurrentAndFutureSeen compares.
    const int now = std::clamp(
        Misjudged(p[PlayerRecord::CurrentOverall], p, sv.seed, sv.error / 4, kOverallStray), 0, 300);
    // Only the upper bound is applied; a negative future loses to now / 3 in the max, since now is
    // at least 0.
    const int future = std::min(
        Misjudged(p[PlayerRecord::PotentialOverall], p, sv.seed, sv.error / 2, kPotentialStray), 300);
    // The second value equals CurrentAndFutureSeen's result, computed from one View call instead
    // of two.
    return {now / 3, std::max(now / 3, future / 3)};
}
int CLeagueEngine::RosterJudge::Attribute(const PlayerRecord& p, int field) const {
    return AttributeSeen(p, field, View(p));
}

int CLeagueEngine::RatingSeen(const PlayerRecord& r, const ScoutView& sv) {
    if (!sv.seen) return 0;
    // A quarter of the scout's error is added to the stray, so error 40 adds 10 points on the
    // 0..300 scale.
    return ToHundred(Misjudged(r[PlayerRecord::CurrentOverall], r, sv.seed, sv.error / 4, kOverallStray));
}

int CLeagueEngine::CurrentAndFutureSeen(const PlayerRecord& r, const ScoutView& sv) {
    if (!sv.seen) return 0;
    const int now = std::clamp(
        Misjudged(r[PlayerRecord::CurrentOverall], r, sv.seed, sv.error / 4, kOverallStray), 0, 300);
    const int future = std::min(
        Misjudged(r[PlayerRecord::PotentialOverall], r, sv.seed, sv.error / 2, kPotentialStray), 300);
    // The better of present and potential on the 0..100 scale; potential gets half the error, so
    // it strays more.
    return std::max(now / 3, future / 3);
}

int CLeagueEngine::AttributeSeen(const PlayerRecord& r, int field, const ScoutView& sv) {
    if (!ValidAttributeField(field) || !sv.seen) return 0;
    const int v = CurrentAttribute(r, field);
    // A third of the error is added; endurance is judged from its stored value, and every other
    // attribute from potential times development.
    return ToHundred(Misjudged(v, r, sv.seed, sv.error / 3, kAttributeStray));
}

int CLeagueEngine::EstimatedRating(int school, int player) const {
    const PlayerRecord* p = PlayerAt(player);
    return p == nullptr ? 0 : RatingSeen(*p, JudgingScout(school, *p));
}

// An unknown id gives 0 without looking for a scout.
int CLeagueEngine::EstimatedRatingById(int school, int32_t id) const {
    const int i = FindPlayerById(id);
    return i < 0 ? 0 : EstimatedRating(school, i);
}

int CLeagueEngine::EstimatedCurrentAndFuture(int school, int player) const {
    const PlayerRecord* p = PlayerAt(player);
    return p == nullptr ? 0 : CurrentAndFutureSeen(*p, JudgingScout(school, *p));
}

int CLeagueEngine::EstimatedAttribute(int school, int player, int field) const {
    const PlayerRecord* p = PlayerAt(player);
    if (p == nullptr || !ValidAttributeField(field)) return 0;
    return AttributeSeen(*p, field, JudgingScout(school, *p));
}

int CLeagueEngine::EstimatedAttributeById(int school, int32_t id, int field) const {
    const int i = FindPlayerById(id);
    return i < 0 ? 0 : EstimatedAttribute(school, i, field);
}

int CLeagueEngine::EstimatedAttributeFuture(int school, int player, int field) const {
    const PlayerRecord* p = PlayerAt(player);
    if (p == nullptr || !ValidAttributeField(field)) return 0;
    const ScoutView sv = JudgingScout(school, *p);
    if (!sv.seen) return 0;
    const int v = PotentialAttribute(*p, field);
    // Two thirds of the error, truncated: error 30 adds 20, and error 100 adds 66.
    const int error_share = static_cast<int>(0.6666666666666666 * sv.error);
    // This uses the full potential rather than the developed value, with a wider spread of 50.
    return ToHundred(Misjudged(v, *p, sv.seed, error_share, kAttributeFutureStray));
}

// ---------------------------------------------------------------------------------------

int CLeagueEngine::OverallWeight(int position, int attribute) {
    // An out-of-range position or attribute reads as weight 0 rather than being indexed.
    if (!ValidPosition(position) || attribute < 1 || attribute > kRatedAttributes) return 0;
    return kOverallWeights[static_cast<std::size_t>(position)][static_cast<std::size_t>(attribute)];
}

int CLeagueEngine::RecruitOverallWeight(int position, int attribute) {
    if (!ValidPosition(position) || attribute < 1 || attribute > kRatedAttributes) return 0;
    return kRecruitWeights[static_cast<std::size_t>(position)][static_cast<std::size_t>(attribute)];
}

// A mode of 1 rates full potential; any other mode scales each term by its development percent
// before summing, so each term truncates on its own.
int CLeagueEngine::OverallRatingOf(const PlayerRecord& p, int mode) {
    const int position = p[PlayerRecord::Position];
    if (!ValidPosition(position)) return 0;
    const WeightRow& w = kOverallWeights[static_cast<std::size_t>(position)];
    int64_t sum = 0;
    // Example row with attributes 33 and 34 weighted 47 and 44 and the last slot 9: potentials 200
    // and 180 at 50 and 100 percent plus endurance 90 give 4700 + 7920 + 810 = 13430, which yields
    // 134.
    for (int j = 1; j <= kDevelopedAttributes; ++j) {
        const int64_t term = static_cast<int64_t>(w[static_cast<std::size_t>(j)]) * p.potential(j);
        sum += mode == 1 ? term : term * p.development(j) / 100;
    }
    // Endurance has no development percentage, so its weight applies to the raw value in both
    // modes.
    sum += static_cast<int64_t>(w[kRatedAttributes]) * p[PlayerRecord::Endurance];
    // The rows sum to 100, so dividing by 100 makes a weighted average; 64-bit sums keep the
    // products from overflowing.
    return static_cast<int>(sum / 100);
}

int CLeagueEngine::OverallRating(int player, int mode) const {
    const PlayerRecord* p = PlayerAt(player);
    return p == nullptr ? 0 : OverallRatingOf(*p, mode);
}

int CLeagueEngine::OverallRatingOfRecruit(const RecruitRecord& r) {
    const int position = r[RecruitRecord::Position];
    if (!ValidPosition(position)) return 0;
    const WeightRow& w = kRecruitWeights[static_cast<std::size_t>(position)];
    int64_t sum = 0;
    // Recruits have no development, so every attribute up to the last slot is used raw.
    for (int j = 1; j <= kRatedAttributes; ++j)
        sum += static_cast<int64_t>(w[static_cast<std::size_t>(j)]) * r.attribute(j);
    return static_cast<int>(sum / 100);
}

int CLeagueEngine::OverallRatingAlt(int recruit) const {
    // An out-of-range recruit index gives 0.
    if (recruit < 0 || static_cast<std::size_t>(recruit) >= league_.recruits.size()) return 0;
    return OverallRatingOfRecruit(league_.recruit(recruit));
}

// ---------------------------------------------------------------------------------------

int CLeagueEngine::ChooseUniformNumber(int position, int school) {
    // Counts how many players on the school's roster wear each number; numbers outside 0..99 are
    // ignored.
    std::array<int, 100> worn{};
    worn[0] = 2;  // 0 only when every other number is taken twice over
    for (const int32_t i : league_.RosterOf(school)) {
        const int n = league_.player(i)[PlayerRecord::Uniform];
        if (n >= 0 && n <= 99) ++worn[static_cast<std::size_t>(n)];
    }
    // An invalid position falls back to the plan at entry 1.
    const UniformPlan& plan =
        *kUniformPlans[ValidPosition(position) ? static_cast<std::size_t>(position) : 1];

    // Candidates worn exactly `times` times within groups [first, last) of the plan's order.
    auto collect = [&](int first, int last, int times) {
        // Matches are collected in the plan's group order, then by the digit 0 to 9 within each
        // group.
        std::array<int, 100> found{};
        int count = 0;
        for (int g = first; g < last; ++g)
            for (int d = 0; d < 10; ++d) {
                const int n = plan.groups[static_cast<std::size_t>(g)] * 10 + d;
                if (worn[static_cast<std::size_t>(n)] == times) found[static_cast<std::size_t>(count++)] = n;
            }
        return std::make_pair(found, count);
    };
    // Each pass is {first group, end group, times worn}: unworn favourites, unworn customary
    // numbers, unworn others, then numbers worn once in the customary groups and then in the rest.
    const std::array<std::array<int, 3>, 5> passes = {{
        {0, plan.preferred, 0},
        {0, plan.customary, 0},
        {plan.customary, 10, 0},
        {0, plan.customary, 1},
        {plan.customary, 10, 1},
    }};
    // Example for kBackNumbers: 20 to 49 unworn, then 00 to 49 unworn, then the 90s, 80s, 70s, 50s
    // and 60s unworn, and so on.
    for (const auto& pass : passes) {
        const auto [found, count] = collect(pass[0], pass[1], pass[2]);
        // The first pass with any match decides, and the number is drawn uniformly among its
        // matches.
        if (count > 0) return found[static_cast<std::size_t>(RandInt(1, count) - 1)];
    }
    // Reached only when no number with a count of 0 or 1 is found; this draw ignores how often the
    // number is worn.
    return RandInt(1, 99);
}

int CLeagueEngine::CanPlaySlot(int kind, int position) {
    // Kinds outside 1..18 and invalid positions answer 0.
    if (kind < 1 || kind > 18 || !ValidPosition(position)) return 0;
    // The result is bit `position` of the kind's set, e.g. kind 5 accepts only WR and RB.
    return (kSlotKinds[static_cast<std::size_t>(kind)] >> position) & 1u ? 1 : 0;
}

void CLeagueEngine::CareerStatTotals(int player) {
    // The record book's weekly update used to run this for every player of the league; it
    // now takes CareerLine, which this builds row 0 with.
    const PlayerRecord* p = PlayerAt(player);
    // Rows 1 and up mirror each earlier season slot in order; a slot with no valid season becomes
    // a cleared row.
    for (int n = 0; n < PlayerRecord::kEarlierSeasons; ++n) {
        PlayerSeasonRecord& row = career_totals_[static_cast<std::size_t>(n + 1)];
        const int index = p == nullptr ? -1 : p->earlier_season(n);
        if (index >= 0 && static_cast<std::size_t>(index) < league_.player_seasons.size())
            row = league_.player_season(index);
        else
            row.Clear();
    }
    CareerLine(player, career_totals_[0]);
}

void CLeagueEngine::CareerLine(int player, PlayerSeasonRecord& line) const {
    const PlayerRecord* p = PlayerAt(player);
    // Cleared first, so an invalid player yields a line of zeros.
    line.Clear();
    if (p == nullptr) return;
    // The earlier seasons on file; a season the player has none for counts as a row of zeros.
    std::array<const PlayerSeasonRecord*, PlayerRecord::kEarlierSeasons> earlier{};
    int rows = 0;
    bool missing = false;
    // Valid seasons are packed to the front of earlier; rows counts them, and missing records
    // whether any slot had no season.
    for (int n = 0; n < PlayerRecord::kEarlierSeasons; ++n) {
        const int index = p->earlier_season(n);
        if (index >= 0 && static_cast<std::size_t>(index) < league_.player_seasons.size())
            earlier[static_cast<std::size_t>(rows++)] = &league_.player_season(index);
        else
            missing = true;
    }
    // A local sum that nothing else can point into lets the additions run a row at a time.
    using S = PlayerSeasonRecord;
    S sum{};
    // The current season seeds the sum, and the earlier rows are added field by field from
    // GamesPlayed on.
    p->CopySeasonInto(sum, S::GamesPlayed);
    for (int row = 0; row < rows; ++row)
        sum.AddFields(*earlier[static_cast<std::size_t>(row)], S::GamesPlayed, S::kLastField);
    // Longest gains: the career line takes the best, not the sum (a missing season's 0 too).
    for (const S::Field f : kLongestFields) {
        int value = p->season(f);
        // A missing season counts as a longest gain of 0, so a negative current value is raised to
        // 0 only then.
        if (missing) value = std::max(value, 0);
        for (int row = 0; row < rows; ++row)
            value = std::max(value, (*earlier[static_cast<std::size_t>(row)])[f]);
        sum[f] = value;
    }
    // Only the fields from GamesPlayed to kLastField are copied, so earlier fields stay cleared in
    // the line.
    line.CopyFields(sum, S::GamesPlayed, S::kLastField);
}

}  // namespace elm
