// National power ratings: five computer ratings, two polls, schedule strength and the
// overall ranking that combines their ranks. No random draws: the same data always gives
// the same table.

#include <algorithm>
#include <cstdint>
#include <numeric>
#include <utility>

#include "engine/league_engine.h"
#include "engine/power_tiers.h"
#include "engine/small_divisor.h"

namespace elm {

struct CLeagueEngine::PowerWork {
    int n = 0;
    int weeks = 0;  // week slots 1..weeks are counted
    std::array<int, kMaxSchools> wins{}, losses{}, ties{}, net_wins{}, games{};
    std::array<int, kMaxSchools> points_for{}, points_against{};
    std::array<std::array<int, kWeeksPerSeason>, kMaxSchools> opponents{};
    std::array<int, kMaxSchools> opponent_count{};
    // Scratch for one ranking: values in, ranks out.
    std::array<int32_t, kMaxSchools> value{}, rank{};
    std::array<int, kMaxSchools> order{};
    // The counted games as sets: the opponents each school counts, and the schools that count
    // each school among theirs. game_cells[G][k] holds how many times G counts k (the low eight
    // bits) and the score of that game's matrix cell (the rest); listed_games[k][G] the same.
    std::array<power_matrix::RowMask, kMaxSchools> games_of{}, listed_by{};
    std::array<std::array<int32_t, kMaxSchools>, kMaxSchools> game_cells{}, listed_games{};
};

namespace {

using power_matrix::BuiltTier;
using power_matrix::kEmpty;
using power_matrix::RowMask;
using power_matrix::TierMask;
using power_matrix::TierOf;
static_assert(kMaxSchools <= 128, "a RowMask holds a matrix row");

constexpr int kEvenScore = 152;

int Score(int v) { return v % 1000; }
// The same for a value known to be positive (cheaper than the signed forms).
int PSteps(int v) { return static_cast<int>(static_cast<unsigned>(v) / 10000u); }
int PScore(int v) { return static_cast<int>(static_cast<unsigned>(v) % 1000u); }

// A flag for each tier (kEmpty, -1 to 9) in a word.
uint32_t TierBit(int tier) { return uint32_t{1} << (tier + 2); }

// A matrix cell as the linking passes change it: its tier, and for a cell with a tier (0 to
// 9) its steps (value / 10000) and score (value % 1000). Such a cell is held by these parts
// alone, so that the passes need not decode or rebuild its value with every change; any other
// cell keeps its value as it is.
struct Cell {
    int8_t tier;
    int steps, score;
};

// Steps up to this many leave room in a 32-bit value for any score and tier.
constexpr int kRoomySteps = (INT32_MAX - 9999) / 10000;

// Sets a cell of tier `tier` to avg + 10000 x steps + 1000 x tier (steps >= 1, tier 0..9),
// cut to 32 bits as the value is stored, and returns the cell's new tier: when the average is
// an ordinary score and the value fits, the cell keeps its tier and takes the parts the value
// was built from; otherwise `value` takes the value and the cell its parts.
inline int8_t BuildCell(Cell& c, int32_t& value, int avg, int steps, int tier) {
    if (static_cast<unsigned>(avg) <= 998u && steps <= kRoomySteps) {
        c.steps = steps;
        c.score = avg;
        return c.tier;
    }
    const int64_t built = avg + int64_t{10000} * steps + 1000 * tier;
    value = static_cast<int32_t>(built);
    c.tier = value == 0 ? kEmpty : BuiltTier(avg, built, tier);
    c.steps = PSteps(value);
    c.score = PScore(value);
    return c.tier;
}

// Which way a filled matrix cell leans, from its score (value % 1000): 1 when its row's school
// leads, -1 when it trails, 0 when neither.
constexpr int LeanOf(int score) {
    if (score > kEvenScore && score < 560) return 1;
    return score < kEvenScore || score > 750 ? -1 : 0;
}
// The same for the scores 0 to 998 of the cells with a tier.
constexpr std::array<int8_t, 999> kLeanOfScore = [] {
    std::array<int8_t, 999> lean{};
    for (int s = 0; s < 999; ++s) lean[static_cast<std::size_t>(s)] = static_cast<int8_t>(LeanOf(s));
    return lean;
}();

// Scratch rows of tiers are padded to whole eight-byte words so that TierMask can read them a
// word at a time.
constexpr int kTierRow = (kMaxSchools + 7) / 8 * 8;

}  // namespace

// Ranks rank 1..N by value (highest first, or lowest for the overall ranking); equal values
// go to the school with more net wins, then to the lower index.
void CLeagueEngine::RankPowerValues(const PowerWork& w, const int32_t* values, int32_t* ranks,
                                    bool lowest_first) {
    // Each school as one key that sorts ascending in that order: the value (flipped for highest
    // first), then net wins flipped, then the index. Net wins lie within +-kWeeksPerSeason.
    std::array<uint64_t, kMaxSchools> keys{};
    for (int s = 0; s < w.n; ++s) {
        const uint32_t ordered = static_cast<uint32_t>(values[s]) ^ 0x80000000u;
        const uint64_t value_part = lowest_first ? ordered : ~ordered;
        const uint64_t wins_part = static_cast<uint64_t>(0x8000 - w.net_wins[static_cast<std::size_t>(s)]);
        keys[static_cast<std::size_t>(s)] = value_part << 32 | wins_part << 16 | static_cast<uint64_t>(s);
    }
    std::sort(keys.begin(), keys.begin() + w.n);
    for (int i = 0; i < w.n; ++i) ranks[keys[static_cast<std::size_t>(i)] & 0xFFFF] = i + 1;
}

// Everything the table is computed from: the schools in use, the weeks counted, those weeks'
// schedule entries, the two prestiges and the season statistics.
void CLeagueEngine::PowerTableInputs(std::vector<int32_t>& out) const {
    const League& lg = league_;
    const int n = std::clamp(lg.num_schools(), 0, kMaxSchools);
    const int weeks = std::clamp(lg.header[CLeagueHeader::Week] - 1, 0, kWeeksPerSeason);
    out.clear();
    out.push_back(n);
    out.push_back(weeks);
    if (n == 0) return;
    for (int s = 0; s < n; ++s) {
        for (int wk = 1; wk <= weeks; ++wk) {
            lg.schedule_entry(s, wk).AppendTo(out);
        }
        const SchoolRecord& sc = lg.school(s);
        out.push_back(sc[SchoolRecord::Prestige]);
        out.push_back(sc[SchoolRecord::CommunityLoyalty]);
        // Rating 4 reads the games and the statistics 1 to 9 of the school and its opponents; the
        // rest of the history (the week's game strengths among it) plays no part.
        lg.team_history(s).AppendTo(out, TeamHistoryRecord::kOpponentStatsBase + 10);
    }
}

void CLeagueEngine::ComputePowerRatings() {
    // The week list asks again right after the week's preparation has asked: the same inputs
    // over the table they gave need no second run.
    std::vector<int32_t> inputs;
    inputs.reserve(power_cache_.inputs.size());
    PowerTableInputs(inputs);
    if (power_cache_.valid && inputs == power_cache_.inputs &&
        std::equal(m_PowerMatrix.begin(), m_PowerMatrix.end(), power_cache_.table.begin(),
                   power_cache_.table.end()))
        return;
    ComputePowerTable();
    power_cache_.valid = true;
    power_cache_.inputs = std::move(inputs);
    power_cache_.table.assign(m_PowerMatrix.begin(), m_PowerMatrix.end());
}

void CLeagueEngine::ComputePowerTable() {
    League& lg = league_;
    PowerWork w;
    w.n = std::clamp(lg.num_schools(), 0, kMaxSchools);
    w.weeks = std::clamp(lg.header[CLeagueHeader::Week] - 1, 0, kWeeksPerSeason);
    const int n = w.n;
    if (n == 0) return;

    bool any_game = false;
    for (int s = 0; s < n; ++s) {
        for (int wk = 1; wk <= w.weeks; ++wk) {
            const ScheduleEntry& e = lg.schedule_entry(s, wk);
            if (!e.played()) continue;
            any_game = true;
            ++w.games[static_cast<std::size_t>(s)];
            const int pf = e[ScheduleEntry::PointsFor], pa = e[ScheduleEntry::PointsAgainst];
            w.points_for[static_cast<std::size_t>(s)] += pf;
            w.points_against[static_cast<std::size_t>(s)] += pa;
            if (pf > pa)
                ++w.wins[static_cast<std::size_t>(s)];
            else if (pf < pa)
                ++w.losses[static_cast<std::size_t>(s)];
            else
                ++w.ties[static_cast<std::size_t>(s)];
        }
        w.net_wins[static_cast<std::size_t>(s)] =
            w.wins[static_cast<std::size_t>(s)] - w.losses[static_cast<std::size_t>(s)];
    }

    auto column = [&](int field) {
        for (int s = 0; s < n; ++s) w.value[static_cast<std::size_t>(s)] = power_cell(s, field);
    };
    auto rank_into = [&](int rank_field) {
        RankPowerValues(w, w.value.data(), w.rank.data(), false);
        for (int s = 0; s < n; ++s) power_cell(s, rank_field) = w.rank[static_cast<std::size_t>(s)];
    };

    for (int s = 0; s < n; ++s)
        for (int i = 0; i <= n; ++i) power_cell(s, i) = 0;
    power_cell(n, PwPreviousOverallRank) = 0;

    int rating5[kMaxSchools] = {};
    if (!any_game) {
        // Pre-season: prestige alone.
        for (int s = 0; s < n; ++s) {
            const int prestige = lg.school(s)[SchoolRecord::Prestige];
            const int r = (prestige - 70 + n) * 1000 / (2 * n);
            power_cell(s, PwRating1) = power_cell(s, PwRating2) = power_cell(s, PwRating3) = r;
            power_cell(s, PwRating4) = rating5[s] = (prestige - 70) * 1000 / (2 * n);
        }
    } else {
        for (int rating = 1; rating <= 3; ++rating) PowerMatrixRating(w, rating);
        PowerYardageRating(w);
        PowerStrengthRating(w);
        for (int s = 0; s < n; ++s) rating5[s] = power_cell(s, PwComputerAverage);
    }
    static constexpr std::pair<PowerField, PowerField> kRated[] = {
        {PwRating1, PwRank1}, {PwRating2, PwRank2}, {PwRating3, PwRank3}, {PwRating4, PwRank4}};
    for (const auto& [value_field, rank_field] : kRated) {
        column(value_field);
        rank_into(rank_field);
    }
    for (int s = 0; s < n; ++s) w.value[static_cast<std::size_t>(s)] = rating5[s];
    rank_into(PwRank5);

    PowerPollsAndSchedule(w);

    // Overall: drop each school's worst computer rank and add the rest to the polls,
    // the losses and the schedule.
    for (int s = 0; s < n; ++s) {
        const int ranks[5] = {power_cell(s, PwRank1), power_cell(s, PwRank2), power_cell(s, PwRank3),
                              power_cell(s, PwRank4), power_cell(s, PwRank5)};
        const int sum = ranks[0] + ranks[1] + ranks[2] + ranks[3] + ranks[4];
        power_cell(s, PwComputerAverage) = 25 * (sum - *std::max_element(ranks, ranks + 5));
        power_cell(s, PwPollAverage) = 50 * (power_cell(s, PwCoachesRank) + power_cell(s, PwFansRank));
        power_cell(s, PwZero) = 0;
        power_cell(s, PwLosses) = w.losses[static_cast<std::size_t>(s)];
        power_cell(s, PwScheduleScore) = 4 * power_cell(s, PwScheduleRank);
        power_cell(s, PwOverallScore) = power_cell(s, PwPollAverage) + 100 * power_cell(s, PwLosses) +
                                        power_cell(s, PwComputerAverage) + power_cell(s, PwScheduleScore);
    }
    column(PwOverallScore);
    RankPowerValues(w, w.value.data(), w.rank.data(), true);
    for (int s = 0; s < n; ++s) power_cell(s, PwOverallRank) = w.rank[static_cast<std::size_t>(s)];
}

namespace {

// The linking passes of computer ratings 1 to 3, over the matrix rows that `row` gives.
//
// A pass changes the cells of row u from row u itself and the cells of the counted games,
// so when those game cells cannot change (`game_scores_fixed`) each row goes through every
// pass on its own, decoded once; otherwise the rows take each pass in turn, as a change to a
// game cell must reach the rows after it in the same pass.
template <typename Work, typename Row>
class MatrixPasses {
public:
    MatrixPasses(Work& w, Row row, bool game_scores_fixed)
        : w_(w), row_(row), n_(w.n), fixed_(game_scores_fixed) {}

    // Links through opponents of opponents, up to seven steps away (tiers 0 to 6 link), then
    // refines the shorter links from the longer ones down to tier 2, and for rating 1 a
    // second time down to tier 3. `leans` takes each row's cells it leads less those it
    // trails.
    void Run(int rating, std::array<int, kMaxSchools>& leans) {
        std::array<Pass, 16> passes{};
        int count = 0;
        for (int f = 0; f <= 6; ++f) passes[static_cast<std::size_t>(count++)] = {true, f};
        for (int f = 6; f >= 2; --f) passes[static_cast<std::size_t>(count++)] = {false, f};
        if (rating == 1)
            for (int f = 6; f >= 3; --f) passes[static_cast<std::size_t>(count++)] = {false, f};
        if (fixed_) {
            for (int u = 0; u < n_; ++u) {
                LoadUnlinked(u);
                for (int p = 0; p < count; ++p) Take<true>(passes[static_cast<std::size_t>(p)]);
                leans[static_cast<std::size_t>(u)] = Store(u);
            }
            return;
        }
        for (int p = 0; p < count; ++p)
            for (int u = 0; u < n_; ++u) {
                Load(u);
                Take<false>(passes[static_cast<std::size_t>(p)]);
                leans[static_cast<std::size_t>(u)] = Store(u);
            }
    }

private:
    struct Pass {
        bool link;
        int f;
    };

    // The tier of the row's own cell in the scratch row: no pass links through it or changes it.
    static constexpr int8_t kSelf = -3;
    static constexpr int kTiers = 12;  // kEmpty, -1 (no tier), 0 to 9
    static int TierSlot(int tier) { return tier - kEmpty; }

    Cell At(int k) const {
        const auto i = static_cast<std::size_t>(k);
        return {tier_[i], steps_[i], score_[i]};
    }
    // Stores a changed cell's parts; its tier is stored as it changes (Retier).
    void Put(int k, const Cell& c) {
        const auto i = static_cast<std::size_t>(k);
        steps_[i] = c.steps;
        score_[i] = c.score;
    }
    // The linking cell u-G: its steps and score.
    struct Link {
        int steps, score;
    };
    Link LinkAt(int G) const {
        return {steps_[static_cast<std::size_t>(G)], score_[static_cast<std::size_t>(G)]};
    }

    // Decodes the cell of value v into slot k.
    void Decode(int k, int32_t v, int8_t t) {
        const auto i = static_cast<std::size_t>(k);
        value_[i] = v;
        tier_[i] = t;
        steps_[i] = PSteps(v);
        score_[i] = PScore(v);
    }

    // Decodes row u and sorts its cells by tier.
    void Load(int u) {
        const int32_t* const Mu = row_(u);
        alignas(8) std::array<int8_t, kTierRow> tiers{};
        uint32_t present = 0;
        for (int k = 0; k < n_; ++k) {
            const int32_t v = Mu[k];
            const int8_t t = v == 0 ? kEmpty : TierOf(v);
            Decode(k, v, t);
            tiers[static_cast<std::size_t>(k)] = t;
            present |= TierBit(t);
        }
        tiers[static_cast<std::size_t>(u)] = kSelf;
        for (int t = kEmpty; t < kEmpty + kTiers; ++t) {
            const auto slot = static_cast<std::size_t>(TierSlot(t));
            of_tier_[slot] = (present & TierBit(t)) != 0 ? TierMask(tiers.data(), n_, t) : RowMask{};
            count_[slot] = of_tier_[slot].count();
        }
    }

    // Load for a row before any pass: only the cells of its counted games can be filled.
    void LoadUnlinked(int u) {
        const int32_t* const Mu = row_(u);
        value_.fill(0);
        steps_.fill(0);
        score_.fill(0);
        tier_.fill(kEmpty);
        of_tier_.fill(RowMask{});
        count_.fill(0);
        RowMask& empty = of_tier_[static_cast<std::size_t>(TierSlot(kEmpty))];
        empty = RowMask::FirstCells(n_);
        empty.remove(u);
        count_[static_cast<std::size_t>(TierSlot(kEmpty))] = n_ - 1;
        w_.games_of[static_cast<std::size_t>(u)].each([&](int k) {
            const int32_t v = Mu[k];
            if (v == 0) return;
            const int8_t t = TierOf(v);
            Decode(k, v, kEmpty);
            Retier(k, kEmpty, t);
        });
    }

    // Stores the row and returns its lean: the cells it leads less the cells it trails.
    int Store(int u) {
        int32_t* const Mu = row_(u);
        int lean = 0;
        for (int k = 0; k < n_; ++k) {
            const auto i = static_cast<std::size_t>(k);
            if (tier_[i] >= 0) {
                // A cell with a tier holds a positive value, whose score is the cell's score.
                Mu[k] = score_[i] + 1000 * tier_[i] + 10000 * steps_[i];
                lean += kLeanOfScore[static_cast<std::size_t>(score_[i])];
            } else {
                const int32_t v = value_[i];
                Mu[k] = v;
                if (v != 0) lean += LeanOf(Score(v));
            }
        }
        return lean;
    }

    // Moves cell k between the tier sets when a change gave it another tier.
    void Retier(int k, int8_t from, int8_t to) {
        if (from == to) return;
        tier_[static_cast<std::size_t>(k)] = to;
        of_tier_[static_cast<std::size_t>(TierSlot(from))].remove(k);
        --count_[static_cast<std::size_t>(TierSlot(from))];
        of_tier_[static_cast<std::size_t>(TierSlot(to))].add(k);
        ++count_[static_cast<std::size_t>(TierSlot(to))];
    }

    // Half a count of steps (never negative).
    static int Half(int count) { return static_cast<int>(static_cast<unsigned>(count) / 2u); }

    // Sets cell k (z, of tier `tier`) to avg + 10000 x (d - 2) + 1000 x tier, with avg the
    // average num / d, and keeps the tier sets up to date.
    void Average(Cell& z, int k, int num, int d, int tier) {
        if (SmallDivisor::Quick(num, d)) {
            const int avg = SmallDivisor::QuickDivide(num, d);
            // An ordinary score, and with so few steps the value fits: the parts are kept.
            if (avg <= 998) {
                z.steps = d - 2;
                z.score = avg;
                return;
            }
        }
        const int8_t built = BuildCell(z, value_[static_cast<std::size_t>(k)], num / d, d - 2, tier);
        Retier(k, static_cast<int8_t>(tier), built);
    }
    static_assert(SmallDivisor::kLargest - 2 <= kRoomySteps);

    template <bool kFixed>
    void Take(const Pass& pass) {
        const int f = pass.f;
        if (pass.link) {
            // A tier-f cell u-G links u to G's opponents k, starting an empty cell u-k at
            // tier f + 1 or joining the average of a tier f + 1 one.
            auto change = [this, f](Cell& z, int k, const Link& x, int y_score) {
                if (z.tier == f + 1) {
                    // Steps stay below 215,000 in a 32-bit value, so the weighted sum fits.
                    const int P = x.steps + z.steps + 3;
                    Average(z, k, Half(P) + (x.steps + 1) * x.score + (z.steps + 1) * z.score + y_score, P,
                            f + 1);
                } else if (z.tier == kEmpty) {
                    int s = x.score + y_score - kEvenScore;
                    if (s >= 850 || s < 1)
                        s = 1;
                    else if (s >= 304)
                        s = 303;
                    z.tier = static_cast<int8_t>(f + 1);
                    z.steps = 0;
                    z.score = s;
                    Retier(k, kEmpty, z.tier);
                }
            };
            Walk<kFixed>(f, {TierSlot(f + 1), TierSlot(kEmpty)}, change);
        } else {
            // Long links refine the shorter ones: a tier-f cell u-G joins G's tier f - 1
            // links into the averages of u's.
            auto change = [this, f](Cell& z, int k, const Link& x, int y_score) {
                if (z.tier != f - 1) return;
                const int O = z.steps + 3;
                Average(z, k, Half(O) + y_score + (z.steps + 1) * z.score + x.score, O, f - 1);
            };
            Walk<kFixed>(f, {TierSlot(f - 1), -1}, change);
        }
    }

    // Each pass changes cell k of the row once for every game of a linking school G (a
    // tier-`column_tier` cell) against k, in the order of G. Cells of a row are independent
    // within a pass (a change reads the cell, the linking cell u-G, which never changes in the
    // pass, and row G's game cell), so a row can be walked by its linking columns and their
    // opponents, or by its cells that can change (those of the tier slots `cell_slots`) and
    // the schools that list them, whichever is shorter; the games of one school against k
    // are the same change over again. `columns` and `cells` are taken as the pass reaches
    // the row; cells only ever leave the set that can change, so `change` checks each cell
    // again.
    template <bool kFixed, typename Change>
    void Walk(int column_tier, std::array<int, 2> cell_slots, Change&& change) {
        const int columns_count = count_[static_cast<std::size_t>(TierSlot(column_tier))];
        int cells_count = 0;
        RowMask cells;
        for (const int slot : cell_slots) {
            if (slot < 0) continue;
            cells_count += count_[static_cast<std::size_t>(slot)];
            cells = cells | of_tier_[static_cast<std::size_t>(slot)];
        }
        if (columns_count == 0 || cells_count == 0) return;
        const RowMask columns = of_tier_[static_cast<std::size_t>(TierSlot(column_tier))];
        // Each cell is changed in a copy, then stored. G's games against k are the same change
        // once for each (nearly always one), with the score of their cell.
        auto games = [&](Cell& z, int G, int k, const Link& x, int32_t game) {
            const int y_score = kFixed ? game >> 8 : Score(row_(G)[k]);
            change(z, k, x, y_score);
            if ((game & 0xFE) != 0) [[unlikely]]
                for (int t = 1; t < (game & 0xFF); ++t) change(z, k, x, y_score);
        };
        if (columns_count <= cells_count) {
            columns.each([&](int G) {
                const Link x = LinkAt(G);
                const int32_t* const row_games = w_.game_cells[static_cast<std::size_t>(G)].data();
                (w_.games_of[static_cast<std::size_t>(G)] & cells).each([&](int k) {
                    Cell z = At(k);
                    games(z, G, k, x, row_games[k]);
                    Put(k, z);
                });
            });
            return;
        }
        cells.each([&](int k) {
            const int32_t* const column_games = w_.listed_games[static_cast<std::size_t>(k)].data();
            Cell z = At(k);
            (w_.listed_by[static_cast<std::size_t>(k)] & columns).each([&](int G) {
                games(z, G, k, LinkAt(G), column_games[G]);
            });
            Put(k, z);
        });
    }

    Work& w_;
    Row row_;
    const int n_;
    const bool fixed_;
    // The row being worked on: its cells (each part in an array of its own; value_ holds the
    // value of a cell without a tier), and the cells of each tier (the row's own cell in
    // none), kept up to date with every change.
    std::array<int32_t, kMaxSchools> value_{}, steps_{}, score_{};
    std::array<int8_t, kMaxSchools> tier_{};
    std::array<RowMask, kTiers> of_tier_{};
    std::array<int, kTiers> count_{};
};

// The results of the counted games: cell u-j holds u's game against j, averaged over two.
template <typename Work, typename Power>
void MatrixDirectResults(League& lg, Work& w, int rating, Power&& power) {
    const int n = w.n;
    auto M = [&](int u, int j) -> int32_t& { return power(u, CLeagueEngine::PwMatrix + j); };

    for (int s = 0; s < n; ++s) {
        for (int i = 0; i <= n; ++i) power(s, i) = 0;
        w.opponent_count[static_cast<std::size_t>(s)] = 0;
    }
    for (int u = 0; u < n; ++u) {
        for (int wk = 1; wk <= w.weeks; ++wk) {
            const ScheduleEntry& e = lg.schedule_entry(u, wk);
            const int counted = rating == 3 ? e[ScheduleEntry::Result] : e[ScheduleEntry::GameScore];
            if (counted <= 0) continue;
            const int j = e[ScheduleEntry::Opponent] - 1;
            if (j < 0 || j >= n || j == u) continue;
            int g = counted;
            if (rating == 1) {
                if (e[ScheduleEntry::Site] == kGameAtHome)
                    g += 2;
                else if (e[ScheduleEntry::Site] == kGameAway)
                    g -= 2;
            }
            auto& count = w.opponent_count[static_cast<std::size_t>(u)];
            w.opponents[static_cast<std::size_t>(u)][static_cast<std::size_t>(count++)] = j;
            int32_t& m = M(u, j);
            if (m != 0) {
                const int sum = m + g;
                m = sum / 2 + ((sum % 2 != 0 && sum > 303) ? 1 : 0);
            } else {
                m = g;
            }
        }
    }
}

// Older games count for less: each is pulled toward an even game.
template <typename Work, typename Power>
void MatrixAgeResults(Work& w, int rating, Power&& power) {
    const int n = w.n;
    auto M = [&](int u, int j) -> int32_t& { return power(u, CLeagueEngine::PwMatrix + j); };
    const int D = rating == 1 ? 45 : 20;
    const int d = rating == 1 ? 12 : 20;
    for (int u = 0; u < n; ++u) {
        const int count = w.opponent_count[static_cast<std::size_t>(u)];
        for (int a = 0; a < count; ++a) {
            const int j = w.opponents[static_cast<std::size_t>(u)][static_cast<std::size_t>(count - 1 - a)];
            int32_t& m = M(u, j);
            const int C = (m - kEvenScore) * a;
            m -= C > 0 ? (C + d) / D : (C - d) / D;
        }
    }
}

// The lists of games the linking passes walk. True when the cells of the counted games
// cannot change in the passes.
template <typename Work, typename Power>
bool MatrixGameLists(Work& w, Power&& power) {
    const int n = w.n;
    // Row u of the matrix, addressed by the other school.
    auto row = [&](int u) { return &power(u, CLeagueEngine::PwMatrix); };

    // Rebuilt for each rating, as the counted games differ.
    for (int G = 0; G < n; ++G) {
        w.games_of[static_cast<std::size_t>(G)] = {};
        w.listed_by[static_cast<std::size_t>(G)] = {};
        for (int i = 0; i < w.opponent_count[static_cast<std::size_t>(G)]; ++i)
            w.game_cells[static_cast<std::size_t>(G)][static_cast<std::size_t>(
                w.opponents[static_cast<std::size_t>(G)][static_cast<std::size_t>(i)])] = 0;
    }
    // The score of each counted game's cell, for the passes read it with every change. Those
    // cells never change when each holds a tier-0 value or a non-empty value without a tier
    // (no pass takes those up); in any other league the passes read the matrix instead.
    bool game_scores_fixed = true;
    for (int G = 0; G < n; ++G)
        for (int i = 0; i < w.opponent_count[static_cast<std::size_t>(G)]; ++i) {
            const int k = w.opponents[static_cast<std::size_t>(G)][static_cast<std::size_t>(i)];
            w.games_of[static_cast<std::size_t>(G)].add(k);
            w.listed_by[static_cast<std::size_t>(k)].add(G);
            const int32_t v = row(G)[k];
            const int8_t t = v == 0 ? kEmpty : TierOf(v);
            game_scores_fixed = game_scores_fixed && (t == 0 || t == -1);
            int32_t& game = w.game_cells[static_cast<std::size_t>(G)][static_cast<std::size_t>(k)];
            game = Score(v) * 256 + (game & 0xFF) + 1;
        }
    for (int G = 0; G < n; ++G)
        w.games_of[static_cast<std::size_t>(G)].each([&](int k) {
            w.listed_games[static_cast<std::size_t>(k)][static_cast<std::size_t>(G)] =
                w.game_cells[static_cast<std::size_t>(G)][static_cast<std::size_t>(k)];
        });
    return game_scores_fixed;
}

}  // namespace

// Computer ratings 1 to 3: a matrix of results linked through common opponents.
void CLeagueEngine::PowerMatrixRating(PowerWork& w, int rating) {
    const auto cell = [this](int school, int i) -> int32_t& { return power_cell(school, i); };
    MatrixDirectResults(league_, w, rating, cell);
    if (rating != 3) MatrixAgeResults(w, rating, cell);
    const bool game_scores_fixed = MatrixGameLists(w, cell);
    MatrixPasses passes(
        w, [this](int u) { return &power_cell(u, PwMatrix); }, game_scores_fixed);
    std::array<int, kMaxSchools> leans{};
    passes.Run(rating, leans);
    // Each school's rating: the cells it leads less the cells it trails.
    const int field = rating == 1 ? PwRating1 : (rating == 2 ? PwRating2 : PwRating3);
    const int n = w.n;
    for (int u = 0; u < n; ++u)
        power_cell(u, field) = (leans[static_cast<std::size_t>(u)] + n) * 1000 / (2 * n);
}

// Computer rating 4: ranks in fourteen season figures, wins and losses weighing most.
void CLeagueEngine::PowerYardageRating(PowerWork& w) {
    using TH = TeamHistoryRecord;
    League& lg = league_;
    const int n = w.n;
    constexpr int kFigures = 14;
    std::array<std::array<int32_t, kMaxSchools>, kFigures> figures{};
    auto per = [](int64_t a, int64_t b) { return b == 0 ? int64_t{0} : a / b; };
    for (int s = 0; s < n; ++s) {
        const TeamHistoryRecord& h = lg.team_history(s);
        const int64_t g = h[TeamHistoryRecord::GamesPlayed];
        if (g == 0) continue;
        // A season statistic of the school, and the same statistic of its opponents.
        const auto us = [&](TH::Field k) { return int64_t{h.stat(k)}; };
        const auto them = [&](TH::Field k) { return int64_t{h.opponent_stat(k)}; };
        const auto defended = [](int64_t b, int64_t part) { return b == 0 ? int64_t{0} : 500000 - part; };
        const int64_t f[kFigures] = {
            per(us(TH::RushingYards) * 10000, g),
            per(us(TH::RushingYards) * 10000, us(TH::Rushes)),
            per(us(TH::PassingYards) * 100, g),
            per(us(TH::PassingYards) * 100, us(TH::PassAttempts)),
            500000 - per(them(TH::RushingYards) * 100, g),
            defended(them(TH::Rushes), per(them(TH::RushingYards) * 100, them(TH::Rushes))),
            500000 - per(them(TH::PassingYards) * 100, g),
            defended(them(TH::PassAttempts), per(them(TH::PassingYards) * 100, them(TH::PassAttempts))),
            per(us(TH::ThirdDownConversions) * 100, us(TH::ThirdDownAttempts)),
            defended(them(TH::ThirdDownAttempts),
                     per(them(TH::ThirdDownConversions) * 100, them(TH::ThirdDownAttempts))),
            per(int64_t{w.points_for[static_cast<std::size_t>(s)]} * 100, g),
            500000 - per(int64_t{w.points_against[static_cast<std::size_t>(s)]} * 100, g),
            w.wins[static_cast<std::size_t>(s)],
            20 - w.losses[static_cast<std::size_t>(s)],
        };
        for (int i = 0; i < kFigures; ++i)
            figures[static_cast<std::size_t>(i)][static_cast<std::size_t>(s)] = static_cast<int32_t>(f[i]);
    }
    std::array<int32_t, kMaxSchools> total{};
    for (int i = 0; i < kFigures; ++i) {
        RankPowerValues(w, figures[static_cast<std::size_t>(i)].data(), w.rank.data(), false);
        for (int s = 0; s < n; ++s) {
            const int r = w.rank[static_cast<std::size_t>(s)];
            total[static_cast<std::size_t>(s)] -= r;
            if (i == 12 || i == 13) total[static_cast<std::size_t>(s)] -= 5 * r;
        }
    }
    for (int s = 0; s < n; ++s) power_cell(s, PwRating4) = 5 * 20000 + total[static_cast<std::size_t>(s)];
}

// Computer rating 5: wins over schools that win, losses to schools that lose, two levels deep.
// Kept in the computer-average column until the ranks are taken.
void CLeagueEngine::PowerStrengthRating(PowerWork& w) {
    League& lg = league_;
    const int n = w.n;
    std::array<int, kMaxSchools> level{}, next{};
    for (int s = 0; s < n; ++s) {
        const int wl = w.wins[static_cast<std::size_t>(s)] + w.losses[static_cast<std::size_t>(s)];
        level[static_cast<std::size_t>(s)] =
            wl > 0 ? w.net_wins[static_cast<std::size_t>(s)] * 100 / wl + 100 : 0;
    }
    // Level 2 from the first values, then rating 5 from the second ones.
    struct Level {
        int loss_base, offset, none;
    };
    static constexpr Level kLevels[] = {{300, 400, 0}, {800, 800, 800}};
    for (const auto& [loss_base, offset, none] : kLevels) {
        for (int s = 0; s < n; ++s) {
            const int wl = w.wins[static_cast<std::size_t>(s)] + w.losses[static_cast<std::size_t>(s)];
            int sum = 0;
            for (int wk = 1; wk <= w.weeks; ++wk) {
                const ScheduleEntry& e = lg.schedule_entry(s, wk);
                if (!e.played()) continue;
                const int o = e[ScheduleEntry::Opponent] - 1;
                if (o < 0 || o >= n) continue;
                if (e[ScheduleEntry::PointsFor] > e[ScheduleEntry::PointsAgainst])
                    sum += level[static_cast<std::size_t>(o)];
                else if (e[ScheduleEntry::PointsFor] < e[ScheduleEntry::PointsAgainst])
                    sum -= loss_base - level[static_cast<std::size_t>(o)];
            }
            next[static_cast<std::size_t>(s)] = wl > 0 ? sum / wl + offset : none;
        }
        level = next;
    }
    for (int s = 0; s < n; ++s) power_cell(s, PwComputerAverage) = level[static_cast<std::size_t>(s)];
}

// The two polls and the schedule strength, each with its rank.
void CLeagueEngine::PowerPollsAndSchedule(PowerWork& w) {
    League& lg = league_;
    const int n = w.n;
    const int total_games = std::accumulate(w.games.begin(), w.games.begin() + n, 0);
    const int A = total_games * 100 / n;
    // Once schools have played more than four games each, results outweigh reputation.
    const int weight = A > 400 ? 10000 / A : 25;
    std::array<int, kMaxSchools> pct{};
    for (int s = 0; s < n; ++s) {
        const auto i = static_cast<std::size_t>(s);
        const int played = w.wins[i] + w.losses[i] + w.ties[i];
        pct[i] = played > 0 ? (2 * w.wins[i] + w.ties[i]) * 500 / played : 0;
        w.value[i] = lg.schools[i][SchoolRecord::Prestige] * weight + pct[i];
    }
    for (int s = 0; s < n; ++s) power_cell(s, PwCoachesPoll) = w.value[static_cast<std::size_t>(s)];
    RankPowerValues(w, w.value.data(), w.rank.data(), false);
    for (int s = 0; s < n; ++s) power_cell(s, PwCoachesRank) = w.rank[static_cast<std::size_t>(s)];

    for (int s = 0; s < n; ++s) {
        const auto i = static_cast<std::size_t>(s);
        const SchoolRecord& sc = lg.schools[i];
        w.value[i] =
            ((7 * sc[SchoolRecord::Prestige] + 2 * sc[SchoolRecord::CommunityLoyalty]) / 8) * weight +
            static_cast<int>(1.5 * pct[i]) + 8 * (50 - power_cell(s, PwRank3) / 10);
    }
    RankPowerValues(w, w.value.data(), w.rank.data(), false);
    for (int s = 0; s < n; ++s) power_cell(s, PwFansRank) = w.rank[static_cast<std::size_t>(s)];

    for (int s = 0; s < n; ++s) {
        int64_t ow = 0, ol = 0, oow = 0, ool = 0;
        for (int wk = 1; wk <= w.weeks; ++wk) {
            const ScheduleEntry& e = lg.schedule_entry(s, wk);
            const int o = e[ScheduleEntry::Opponent] - 1;
            if (!e.played() || o < 0 || o >= n) continue;
            ow += w.wins[static_cast<std::size_t>(o)];
            ol += w.losses[static_cast<std::size_t>(o)];
            for (int wk2 = 1; wk2 <= w.weeks; ++wk2) {
                const ScheduleEntry& e2 = lg.schedule_entry(o, wk2);
                const int p = e2[ScheduleEntry::Opponent] - 1;
                if (!e2.played() || p < 0 || p >= n) continue;
                oow += w.wins[static_cast<std::size_t>(p)];
                ool += w.losses[static_cast<std::size_t>(p)];
            }
        }
        const int64_t first = ow > 0 ? ow * 1000 / (ow + ol) : 0;
        const int64_t second = oow > 0 ? oow * 1000 / (oow + ool) : 0;
        w.value[static_cast<std::size_t>(s)] = static_cast<int32_t>(2 * first + second);
    }
    RankPowerValues(w, w.value.data(), w.rank.data(), false);
    for (int s = 0; s < n; ++s) power_cell(s, PwScheduleRank) = w.rank[static_cast<std::size_t>(s)];
}

}  // namespace elm
