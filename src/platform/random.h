#pragma once
// The game's draws were designed around a C-library style generator: rand() gives 0..32767
// and srand() restarts the sequence. We carry our own generator with exactly that contract
// (glibc's rand() has a different range), plus a scripted source for tests.

#include <cstdint>
#include <deque>
#include <initializer_list>

namespace elm {

class RandomSource {
public:
    static constexpr int kRandMax = 32767;
    virtual ~RandomSource() = default;
    // A value from 0 to 32,767.
    virtual int Rand() = 0;
    virtual void Seed(uint32_t seed) = 0;
    // Moves the stream on by `n` draws whose values nobody needs, as n calls of Rand() would.
    virtual void Discard(uint64_t n) {
        for (; n > 0; --n) Rand();
    }
    // A word that changes as the stream moves on, read without drawing from it: a side stream
    // seeded from it differs from game to game yet leaves the game's own draws alone.
    virtual uint32_t StateWord() const = 0;
};

// 15-bit linear congruential generator: the classic portable rand() recurrence.
class LcgRandom final : public RandomSource {
public:
    explicit LcgRandom(uint32_t seed = 1) : state_(seed) {}
    static constexpr uint32_t kMultiplier = 1103515245u;
    static constexpr uint32_t kIncrement = 12345u;
    int Rand() override {
        state_ = state_ * kMultiplier + kIncrement;
        return static_cast<int>((state_ / 65536u) % 32768u);
    }
    void Seed(uint32_t seed) override { state_ = seed; }
    // n steps of the recurrence composed by repeated squaring: a few dozen multiplications
    // instead of one step per skipped draw.
    void Discard(uint64_t n) override {
        uint32_t mult = 1, plus = 0;
        uint32_t step_mult = kMultiplier, step_plus = kIncrement;
        for (; n > 0; n >>= 1) {
            if (n & 1u) {
                mult *= step_mult;
                plus = plus * step_mult + step_plus;
            }
            step_plus = (step_mult + 1u) * step_plus;
            step_mult *= step_mult;
        }
        state_ = state_ * mult + plus;
    }
    uint32_t StateWord() const override { return state_; }
    uint32_t state() const { return state_; }

private:
    uint32_t state_;
};

// Hands out queued values, then falls back to a fixed value (0 by default).
// Lets a test pick exactly which band of a draw is taken.
class ScriptedRandom final : public RandomSource {
public:
    ScriptedRandom() = default;
    ScriptedRandom(std::initializer_list<int> values) : queue_(values) {}
    void Push(int value) { queue_.push_back(value); }
    void Push(std::initializer_list<int> values) { queue_.insert(queue_.end(), values); }
    void SetFallback(int value) { fallback_ = value; }
    int Rand() override {
        ++calls_;
        if (queue_.empty()) return fallback_;
        const int v = queue_.front();
        queue_.pop_front();
        return v;
    }
    void Seed(uint32_t) override {}
    uint32_t StateWord() const override { return static_cast<uint32_t>(calls_); }
    int calls() const { return calls_; }
    std::size_t remaining() const { return queue_.size(); }

private:
    std::deque<int> queue_;
    int fallback_ = 0;
    int calls_ = 0;
};

}  // namespace elm
