/*
 * Keeps one process-wide LcgRandom, seeded from the clock on first use, behind DefaultRandom and
 * SeedDefaultRandom.
 */
#include "platform/random.h"

#include <ctime>

namespace elm {
namespace {
LcgRandom& Global() {
    static LcgRandom generator(static_cast<uint32_t>(std::time(nullptr)));
    return generator;
}
}  // namespace

RandomSource& DefaultRandom() { return Global(); }
void SeedDefaultRandom(uint32_t seed) { Global().Seed(seed); }

}  // namespace elm
