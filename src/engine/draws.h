#pragma once
// The game's random draws: the shapes of roll the rules, the games and the blackjack table ask
// for, made on a generator that someone else owns. A Draws holds no game state, so whatever
// only rolls dice (the blackjack table, the new-game offer) takes one of these and no league;
// every league engine is one too (draws.cpp).

#include <array>
#include <cstdint>

#include "platform/random.h"

namespace elm {

class Draws {
public:
    // Every draw comes from `rng`; there is no process-wide fallback, so two Draws share a
    // stream only when they are handed the same generator.
    explicit Draws(RandomSource& rng);
    Draws(const Draws&) = delete;
    Draws& operator=(const Draws&) = delete;

    RandomSource& rng() const { return *rng_; }
    // Swaps the generator, for a test that scripts the values of a stretch of draws.
    void SetRandom(RandomSource& rng) {
        rng_ = &rng;
        lcg_ = dynamic_cast<LcgRandom*>(&rng);
    }

    // A game makes hundreds of thousands of draws: the usual generator is called directly
    // (its step inlined) rather than through the interface.
    int Rand() { return lcg_ != nullptr ? lcg_->Rand() : rng_->Rand(); }
    // lo + r x (hi - lo + 1) / 32767, cut to lo..hi. With a non-empty range the product is
    // never negative, so the division is the cheaper unsigned one and only r = 32767 can land
    // past hi; an empty range (hi < lo) always gives lo. Either way the draw is made.
    int RandInt(int lo, int hi) {
        const uint64_t r = static_cast<uint64_t>(Rand());
        const int64_t span = static_cast<int64_t>(hi) - lo + 1;
        if (span <= 0) return lo;
        const uint64_t q = r * static_cast<uint64_t>(span) / 32767u;
        return q >= static_cast<uint64_t>(span) ? hi : static_cast<int>(lo + static_cast<int64_t>(q));
    }
    // Moves the stream on by `n` draws, as n calls of Rand() would.
    void SkipDraws(uint64_t n) { rng_->Discard(n); }
    int RandCentred(int lo, int hi);
    int RandLow(int lo, int hi);
    int SkewHigh(int lo, int hi, int steepness, int spread = 2);
    int SkewLow(int lo, int hi, int steepness, int spread = 2);
    int RandYardsA(int mean, int width, int low_mode, int high_mode);
    int RandPlayResult(int mean, int width);
    int RandYardsTenths(int mean, int width, int low_shift, int high_shift);
    int RandAroundPivot(int lo, int hi, int pivot, int percent_below, int steepness_below,
                        int steepness_above);
    // Percent chance: RandInt(0, 99) < percent.
    bool Chance(int percent) { return RandInt(0, 99) < percent; }

private:
    int SkewDraw(int lo, int hi, int steepness, int spread, int& S);
    // SkewDraw's fixed terms for one band width, steepness and spread, worked out on first use
    // by the very same expressions: the draw's scale M, its power E and the smallest scaled
    // draw whose power reaches the kept values (the power only grows with the draw, so every
    // smaller one is turned down without working it out). One place per key in a small
    // table; a key that lands on a taken place replaces it.
    struct SkewTerms {
        int64_t width = -1;
        int32_t steepness = 0, spread = 0;
        int64_t M = 0;
        double E = 0;
        int64_t lowest_kept = 0;
    };
    const SkewTerms& SkewTermsFor(int64_t width, int steepness, int spread, int S);
    std::array<SkewTerms, 256> skew_terms_{};

    RandomSource* rng_;
    LcgRandom* lcg_ = nullptr;  // rng_ when it is the usual generator
};

}  // namespace elm
