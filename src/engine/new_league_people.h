#pragma once
// What college players and high-school recruits are made of: body tables by position, the
// talent values of a rating group, and the choice of a major. Shared by the college-player
// and the high-school-class generators.

#include <array>
#include <vector>

#include "engine/league_engine.h"
#include "engine/rated_attribute.h"

namespace elm {

struct PositionBody {
    int mean_weight;
    int weight_spread;
    int mean_height;    // inches
    int height_spread;  // tenths of an inch
};
// By PositionCode (index 0 unused).
const PositionBody& BodyOf(int position);

// Weight in pounds, then height as feet x 100 + inches.
struct Body {
    int weight = 0;
    int height = 0;
};
Body DrawBody(CLeagueEngine& engine, int position);
// Tenths of an inch to feet x 100 + inches, rounded to the nearest inch.
int HeightFromTenths(int tenths);

// Number of rated values a rating group draws (1..6).
int ValuesDrawn(int group);

// A talent band: P from `start` gives top - floor((P - start) x slope).
struct TalentBand {
    int start;
    int top;
    double slope;
};
// T from the draw P; the first band (P below bands[0].start) is 300 - RandInt(0, 50).
int TalentFromBands(CLeagueEngine& engine, int p, const TalentBand* bands, int count);
inline constexpr int kMaxTalentValue = 300;
// `n` values around talent T, each drawn in its range and at most 300, then brought to a total
// of T x n by SpreadTalentBudget.
std::vector<int> DrawTalentValues(CLeagueEngine& engine, int talent, int n);
// Spreads the difference between `budget` and the values' sum, more or less, evenly over the
// values below 300, none going above 300 or below 0.
void SpreadTalentBudget(std::vector<int>& values, int budget);

// Potential ratings by rating group: `put(k, value)` receives rated attribute k (1..41; the
// 41st, which has no potential, takes its value as it is). Draws the fillers RandInt(1, 299).
template <typename Put>
void PlaceRatingValues(CLeagueEngine& engine, int position, const std::vector<int>& x, Put put);

// The major chosen from the two academic aptitudes: a 1-based course number, 0 when no
// course of the chosen kind and level carries any weight.
int ChooseMajor(CLeagueEngine& engine, int a, int b);

// ---------------------------------------------------------------------------------------

template <typename Put>
void PlaceRatingValues(CLeagueEngine& e, int position, const std::vector<int>& x, Put put) {
    auto X = [&](int n) { return x[static_cast<std::size_t>(n - 1)]; };
    auto scaled = [](int v, bool apply, double f) { return apply ? static_cast<int>(v * f) : v; };
    auto filler = [&](int k) { put(k, e.RandInt(1, 299)); };
    switch (RatingGroupOf(position)) {
        case 1:
            put(ScreenPassing, X(1));
            for (int k = 0; k < 5; ++k) put(TouchPassing + k, X(2 + k));
            filler(QuarterbackRunning);
            put(AvoidingInterceptions, X(7));
            put(TimingReceivers, X(8));
            filler(PassingSpread);
            for (int k = 0; k < 4; ++k) put(BreakawayRunning + k, X(9 + k));
            filler(RunningSpread);
            put(AvoidingFumbles, X(13));
            put(Endurance, X(14));
            break;
        case 2: {
            const bool lb = position == ILB || position == OLB;
            const bool blocker = position == FB || position == TE;
            for (int k = 0; k < 4; ++k) put(BreakawayRunning + k, scaled(X(1 + k), lb, 0.9));
            filler(RunningSpread);
            for (int k = 0; k < 4; ++k) put(CatchingTheBall + k, scaled(X(5 + k), lb, 0.9));
            filler(CatchingInTraffic);
            put(AvoidingFumbles, X(9));
            put(RunBlocking, scaled(X(10), lb, 0.9));
            put(PassProtection, scaled(X(11), lb, 0.9));
            put(RushingThePasser, scaled(X(12), blocker, 0.8));
            put(DefendingTheRun, scaled(X(13), blocker, 0.8));
            for (int k = 0; k < 3; ++k) put(ManToManDefense + k, scaled(X(14 + k), blocker, 0.8));
            put(SpecialTeams, X(17));
            put(Endurance, X(18));
            break;
        }
        case 3: {
            const bool back = position == CB || position == S;
            const bool runner = position == RB || position == S;
            const bool catcher = position == RB || position == WR;
            for (int k = 0; k < 4; ++k) put(BreakawayRunning + k, scaled(X(1 + k), back, 0.9));
            filler(RunningSpread);
            for (int k = 0; k < 4; ++k) put(CatchingTheBall + k, scaled(X(5 + k), back, 0.9));
            filler(CatchingInTraffic);
            put(PuntReturning, scaled(X(9), runner, 0.8));
            put(KickReturning, scaled(X(10), runner, 0.8));
            put(AvoidingFumbles, X(11));
            put(DefendingTheRun, scaled(X(12), catcher, 0.8));
            for (int k = 0; k < 3; ++k) put(ManToManDefense + k, scaled(X(13 + k), catcher, 0.8));
            put(SpecialTeams, X(16));
            put(Endurance, X(17));
            put(BigPlayReceiving, position == WR ? X(18) : static_cast<int>(X(18) * 0.5));
            break;
        }
        case 4:
            put(RunBlocking, X(1));
            put(PassProtection, X(2));
            put(Endurance, X(3));
            break;
        case 5:
            put(DefendingTheRun, X(1));
            put(RushingThePasser, X(2));
            put(SpecialTeams, X(3));
            put(Endurance, X(4));
            break;
        default:
            put(PuntingDistance, X(1));
            put(PuntHangTime, X(2));
            for (int k = 0; k < 4; ++k) put(CoffinCornerPunting + k, X(3 + k));
            put(FieldGoalDistance, X(7));
            break;
    }
}

}  // namespace elm
