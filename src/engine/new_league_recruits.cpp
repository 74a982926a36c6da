/*
 * Builds a new high-school class in the recruit table as sized, ranks it and feeds the ranks back
 * into the high schools. State weights are set first, with an added share for the user school's
 * state, and every recruit is then made in position blocks with names, body, home state,
 * academics, preferences, talent-drawn ratings and four simulated games. RankRecruits scores
 * everyone and deals national, state, position and position-and-state ranks in one walk, after
 * which top-100 recruits raise their high schools. Progress uses different ranges at the end of
 * the season.
 */
#include "engine/new_league_recruits.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/new_league_people.h"

namespace elm {

namespace {

using R = RecruitRecord;

constexpr std::array<TalentBand, 10> kTalentBands = {{
    {24, 250, 0.63},
    {64, 226, 0.57},
    {99, 206, 0.55},
    {144, 191, 0.51},
    {199, 163, 0.33},
    {284, 135, 0.25},
    {394, 108, 0.17},
    {544, 83, 0.13},
    {694, 63, 0.11},
    {814, 50, 0.27},
}};

// Divisor for the block multiplier count / 140 + 1; e.g. 1500 recruits give 11.
constexpr int kQuotaSum = 140;
constexpr int kRankingSteps = 884;  // 17 position filters x 52 state filters

class ClassGenerator {
public:
    // end_of_season_ picks the progress ranges: from 480 and then 700 at season end, from 90 and
    // then 110 otherwise.
    ClassGenerator(CLeagueEngine& e, NameSource& names, Progress* progress)
        : e_(e),
          lg_(e.league()),
          names_(names),
          progress_(progress),
          year_(lg_.header[CLeagueHeader::Year]),
          end_of_season_(lg_.header[CLeagueHeader::Stage] == EndSeason) {}

    // Order matters: DrawState needs the weights, ranking needs every recruit finished, and the
    // high schools are raised from the national ranks just dealt.
    void Run() {
        SetStateWeights();
        const int count = static_cast<int>(lg_.recruits.size());
        const int multiplier = count / kQuotaSum + 1;
        int position = 1;
        int left = kRecruitGenerationQuota[1] * multiplier;
        // Positions are dealt in blocks of kRecruitGenerationQuota[position] times the multiplier,
        // position 1 first; once the last position is reached, later recruits keep it.
        for (int i = 0; i < count; ++i) {
            while (left == 0 && position < kPositionCount)
                left = kRecruitGenerationQuota[static_cast<std::size_t>(++position)] * multiplier;
            if (left > 0) --left;
            MakeRecruit(i, position);
            if (progress_ != nullptr)
                progress_->Set(end_of_season_ ? 480 + 220 * i / count : 90 + 20 * i / count);
        }
        RankRecruits(lg_, progress_, end_of_season_);
        RaiseHighSchools();
    }

private:
    int UserState() const {
        const int user = lg_.header[CLeagueHeader::UserSchool];
        if (user < 0 || static_cast<std::size_t>(user) >= lg_.schools.size()) return 0;
        const int city = lg_.school(user)[SchoolRecord::HomeCity];
        if (city < 1 || static_cast<std::size_t>(city) > lg_.fixed.cities.size()) return 0;
        return lg_.fixed.city(city - 1)[CityRecord::State];
    }

    // Each state weighs its HomeStateWeight, and the user's state adds home_share_ =
    // UserStateShare * 46 / 50, e.g. share 50 adds 46; weights are 0-based, states 1-based.
    void SetStateWeights() {
        user_state_ = UserState();
        weights_.clear();
        total_weight_ = 0;
        for (std::size_t k = 0; k < lg_.fixed.states.size(); ++k) {
            const StateRecord& st = lg_.fixed.states[k];
            int w = st[StateRecord::HomeStateWeight];
            if (static_cast<int>(k) + 1 == user_state_) {
                home_share_ = st[StateRecord::UserStateShare] * 46 / 50;
                w += home_share_;
            }
            weights_.push_back(w);
            total_weight_ += w;
        }
    }

    // Age over 201 equal draws: 16 twice, 17 136 times, 18 52, 19 9, 20 once and 21 once.
    int DrawAge() {
        const int a = e_.RandInt(0, 200);
        if (a <= 1) return 16;
        if (a <= 137) return 17;
        if (a <= 189) return 18;
        if (a <= 198) return 19;
        return a == 199 ? 20 : 21;
    }

    // Returns the 1-based state whose running weight first reaches a draw of 0..total - 1, or the
    // last state when the walk ends.
    int DrawState() {
        const int r = e_.RandInt(0, std::max(0, total_weight_ - 1));
        int running = 0;
        for (std::size_t k = 0; k < weights_.size(); ++k) {
            running += weights_[k];
            if (running >= r) return static_cast<int>(k) + 1;
        }
        return static_cast<int>(weights_.size());
    }

    // Members are tried in table order, each with a one-in-three chance; the first inducted more
    // than 20 years ago and not yet a namesake lends both names and is marked, so each lends them
    // once.
    void TakeHallOfFameName(R& r) {
        for (HallOfFameRecord& h : lg_.hall_of_fame) {
            if (e_.RandInt(0, 2) != 1) continue;
            if (h[HallOfFameRecord::Year] + 20 < year_ && h[HallOfFameRecord::Namesake] == 0) {
                h[HallOfFameRecord::Namesake] = 1;
                r[R::LastName] = h[HallOfFameRecord::LastName];
                r[R::FirstName] = h[HallOfFameRecord::FirstName];
                r[R::Legacy] = 1;
                return;  // one father per son
            }
        }
    }

    // HighSchool holds a 1-based high-school number; nullptr when out of range.
    HighSchoolRecord* HighSchoolOf(const R& r) {
        const int hs = r[R::HighSchool];
        if (hs < 1 || static_cast<std::size_t>(hs) > lg_.high_schools.size()) return nullptr;
        return &lg_.high_school(hs - 1);
    }

    // From aspiration x: below 30 mostly 0..30, with 1 in 22 of 20..50 (x < 20) or 20..70; 30..54
    // and 55..75 split evenly between a low and a high range; above 75 mostly 70..100, with 1 in 8
    // of 30..80, or 50..80 above 89.
    int DrawAcademicsWeight(int x) {
        if (x < 30) {
            if (e_.RandInt(0, 21) > 20) return x < 20 ? e_.RandInt(20, 50) : e_.RandInt(20, 70);
            return e_.RandInt(0, 30);
        }
        if (x <= 54) return e_.RandInt(0, 9) > 4 ? e_.RandInt(5, 50) : e_.RandInt(30, 93);
        if (x <= 75) return e_.RandInt(0, 9) > 4 ? e_.RandInt(8, 75) : e_.RandInt(60, 97);
        if (e_.RandInt(0, 7) > 6) return x > 89 ? e_.RandInt(50, 80) : e_.RandInt(30, 80);
        return e_.RandInt(70, 100);
    }

    void MakeRecruit(int i, int position) {
        R& r = lg_.recruit(i);
        r.Clear();
        r[R::LastName] = names_.LastNameId(e_);
        r[R::FirstName] = names_.FirstNameId(e_, position, year_);
        // A 1-in-5000 chance to take a hall-of-fame member's name instead.
        if (e_.RandInt(0, 4999) == 1) TakeHallOfFameName(r);

        const Body body = DrawBody(e_, position);
        r[R::Weight] = body.weight;
        r[R::Height] = body.height;
        r[R::BirthYear] = year_ - DrawAge();

        const int state = DrawState();
        r[R::HomeState] = state;
        r[R::HighSchool] = e_.RandomCityInState(state);
        // Marks a user-state recruit whose draw falls in that state's added share: with
        // HomeStateWeight 100 and share 46 the chance is 46 in 146.
        const bool extra = state == user_state_ &&
                           e_.RandInt(0, weights_[static_cast<std::size_t>(state - 1)] - 1) < home_share_;

        const HighSchoolRecord* hs = HighSchoolOf(r);
        // Without a high-school record, preparation and level both count as 0.
        const int level = hs != nullptr ? (*hs)[HighSchoolRecord::AcademicPreparation] : 0;
        const int standing = hs != nullptr ? (*hs)[HighSchoolRecord::PlayingLevel] : 0;
        r[R::Intelligence] = std::clamp(e_.RandInt(level - 15, level + 15), 0, 100);
        r[R::Aspiration] = std::clamp(e_.RandInt(r[R::Intelligence] - 20, r[R::Intelligence] + 20), 0, 100);
        const int mean = BodyOf(position).mean_weight;
        // The gain shrinks as playing level rises: with mean 250, mean * 10 / 83 = 30, so level 0
        // adds 30 and level 100 adds 30 * 30 / 100 = 9.
        r[R::Weight] += (100 - static_cast<int>(0.7 * standing)) * (mean * 10 / 83) / 100;

        r[R::FieldOfStudy] = ChooseMajor(e_, r[R::Intelligence], r[R::Aspiration]);
        // E.g. intelligence 50 gives s = 1085 and a score of 955..1215; a sum of 100 centres y on
        // 130, giving 180 + 119 = 299, capped at 400.
        const int s = 700 + static_cast<int>(7.7 * r[R::Intelligence]);
        r[R::TestScore] = e_.RandInt(s - 130, s + 130);
        const int sum = r[R::Intelligence] + r[R::Aspiration];
        const int y = e_.RandInt(sum - 30, sum + 30) + 30;
        r[R::GradeAverage] = std::min(400, 180 + static_cast<int>(std::floor(0.92 * y)));

        r[R::AcademicsWeight] = DrawAcademicsWeight(r[R::Aspiration]);
        r[R::LocationWeight] = e_.RandInt(0, 100);
        // At least 100 minus the other two weights, so the three sum to 100 or more.
        r[R::ReputationWeight] =
            std::max(e_.RandInt(0, 100), 100 - r[R::LocationWeight] - r[R::AcademicsWeight]);
        r[R::CoordinatorSway] = e_.RandInt(0, 100);
        // Extra recruits wish to go far 8 times in 10, others 10 in 21.
        const bool far = extra ? e_.RandInt(0, 9) >= 2 : e_.RandInt(0, 20) >= 11;
        r[R::DistanceWish] = far ? e_.RandInt(40, 100) : (extra ? e_.RandInt(0, 50) : e_.RandInt(0, 60));

        int p = e_.RandInt(0, 1000);
        // Shifted so every extra recruit's draw lands in 400..1000.
        if (extra && p < 600) p += 400;
        const int talent = TalentFromBands(e_, p, kTalentBands.data(), static_cast<int>(kTalentBands.size()));
        const auto values = DrawTalentValues(e_, talent, ValuesDrawn(RatingGroupOf(position)));
        // A recruit keeps his ratings 44 ints lower than a college player, int 61 at 59.
        PlaceRatingValues(e_, position, values, [&](int k, int v) { r.attribute(k) = v; });

        r[R::Position] = position;
        r[R::ValueBase] = e_.OverallRatingAlt(i);
        r[R::PlayingTimeInput] = e_.RandInt(0, 200);
        for (int g = 0; g < 4; ++g) e_.SimulateRecruitGame(i);
    }

    // Only national ranks 1..100 with a known high school count: rank 1 adds 2 level and 11
    // strength, 2..10 add 10 strength and one time in three a level, 11..100 add 10 - (rank - 1) /
    // 10, 9 down to 1. Several top recruits of one school add up, capped at 100 and 32700.
    void RaiseHighSchools() {
        for (R& r : lg_.recruits) {
            const int rank = r[R::NationalRank];
            HighSchoolRecord* hs = HighSchoolOf(r);
            if (hs == nullptr || rank < 1 || rank > 100) continue;
            auto& standing = (*hs)[HighSchoolRecord::PlayingLevel];
            auto& strength = (*hs)[HighSchoolRecord::Strength];
            if (rank == 1) {
                standing += 2;
                strength += 11;
            } else if (rank <= 10) {
                strength += 10;
                if (e_.RandInt(0, 2) == 1) standing += 1;
            } else {
                strength += 10 - (rank - 1) / 10;
            }
            standing = std::min(standing, 100);
            strength = std::min(strength, 32700);
        }
    }

    CLeagueEngine& e_;
    League& lg_;
    NameSource& names_;
    Progress* progress_;
    int year_;
    bool end_of_season_;
    // 1-based state of the user's school, 0 when unknown.
    int user_state_ = 0;
    int home_share_ = 0;
    // Per-state weights, 0-based, with total_weight_ as their sum.
    std::vector<int> weights_;
    int total_weight_ = 0;
};

}  // namespace

// v scales the value base by the position's ranking weight and by 95 + sum * 5 / 91, e.g. 105 at
// sum 182. o is an offset from m: m * 37 % 25 - 12, except when that would be 0, where odd m give
// 25 + m * 39 % 24 and even m its negative; m = 0 gives -12, m = 1 gives 40. Playing level scales
// v from 80% at 0 to 120% at 100, and the score is floored at 0.
int RecruitRankingScore(const League& lg, const RecruitRecord& r) {
    const int position = std::clamp(static_cast<int>(r[R::Position]), 1, kPositionCount);
    const int sum = r[R::Intelligence] + r[R::Aspiration];
    const int v = (95 + sum * 5 / 91) *
                  (kRecruitRankingWeight[static_cast<std::size_t>(position)] * r[R::ValueBase] / 100) / 100;
    const int m = r[R::PlayingTimeInput];
    int o = m * 37 % 25 - 12;
    if (m * 37 % 25 == 12) o = m % 2 == 1 ? m * 39 % 24 + 25 : -(m * 39 % 24) - 25;
    const int hs = r[R::HighSchool];
    const int standing = hs >= 1 && static_cast<std::size_t>(hs) <= lg.high_schools.size()
                             ? lg.high_school(hs - 1)[HighSchoolRecord::PlayingLevel]
                             : 0;
    return std::max(0, o + v * (80 + static_cast<int>(0.4 * standing)) / 100);
}

void RankRecruits(League& lg, Progress* progress, bool end_of_season) {
    const int count = static_cast<int>(lg.recruits.size());
    std::vector<int> score(static_cast<std::size_t>(count));
    // Ranks are reset first, so a recruit missing a capped list stays kUnranked on it.
    for (int i = 0; i < count; ++i) {
        R& r = lg.recruit(i);
        score[static_cast<std::size_t>(i)] = RecruitRankingScore(lg, r);
        for (R::Field f : {R::PositionRank, R::NationalRank, R::PositionStateRank, R::StateRank})
            r[f] = kUnranked;
    }
    // Recruits in table order, best first: each list takes the first of them that match.
    std::vector<int> order(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i) order[static_cast<std::size_t>(i)] = i;
    // Equal scores keep table order.
    std::stable_sort(order.begin(), order.end(), [&](int a, int b) {
        return score[static_cast<std::size_t>(a)] > score[static_cast<std::size_t>(b)];
    });
    // One walk down the order fills every list at once: each recruit can only be on the national
    // list, his state's, his position's and his position-and-state's, and each of those takes
    // the first of its matches up to its length.
    constexpr int kStateLength = 250, kPositionLength = 100, kPositionStateLength = 25;
    std::array<int, kStates + 1> state_taken{};
    std::array<int, kPositionCount + 1> position_taken{};
    std::array<std::array<int, kStates + 1>, kPositionCount + 1> position_state_taken{};
    int national = 0;
    for (int i : order) {
        R& r = lg.recruit(i);
        // Every recruit gets a national rank; a recruit of unknown position or state gets no rank
        // on the lists that need it.
        r[R::NationalRank] = ++national;
        const int g = r[R::Position];
        const int h = r[R::HomeState];
        const bool known_position = g >= 1 && g <= kPositionCount;
        const bool known_state = h >= 1 && h <= kStates;
        if (known_state) {
            int& taken = state_taken[static_cast<std::size_t>(h)];
            if (taken < kStateLength) r[R::StateRank] = ++taken;
        }
        if (known_position) {
            int& taken = position_taken[static_cast<std::size_t>(g)];
            if (taken < kPositionLength) r[R::PositionRank] = ++taken;
        }
        if (known_position && known_state) {
            int& taken = position_state_taken[static_cast<std::size_t>(g)][static_cast<std::size_t>(h)];
            if (taken < kPositionStateLength) r[R::PositionStateRank] = ++taken;
        }
    }
    // Progress is reported only once ranking is done, in steps up to kRankingSteps.
    if (progress != nullptr)
        for (int step = kStates; step < kRankingSteps; step += kStates + 1)
            progress->Set(end_of_season ? 700 + 300 * step / kRankingSteps : 110 + 70 * step / kRankingSteps);
}

void GenerateHighSchoolClass(CLeagueEngine& engine, NameSource& names, Progress* progress) {
    // An empty table does nothing, which also keeps the progress division by count away from zero.
    if (engine.league().recruits.empty()) return;
    ClassGenerator(engine, names, progress).Run();
}

}  // namespace elm
