/*
 * Times single draws from Draws over an LcgRandom seeded 1: an integer from 0 to 99, a play result
 * and a yardage in tenths, each with fixed arguments, one call per iteration.
 */
#include <benchmark/benchmark.h>

#include "engine/league_engine.h"

namespace {

void BM_RandInt(benchmark::State& state) {
    elm::LcgRandom rng(1);
    elm::ScriptedPrompt prompt;
    elm::Draws e(rng);
    for (auto _ : state) benchmark::DoNotOptimize(e.RandInt(0, 99));
}
BENCHMARK(BM_RandInt);

void BM_RandPlayResult(benchmark::State& state) {
    elm::LcgRandom rng(1);
    elm::ScriptedPrompt prompt;
    elm::Draws e(rng);
    for (auto _ : state) benchmark::DoNotOptimize(e.RandPlayResult(4, 3));
}
BENCHMARK(BM_RandPlayResult);

void BM_RandYardsTenths(benchmark::State& state) {
    elm::LcgRandom rng(1);
    elm::ScriptedPrompt prompt;
    elm::Draws e(rng);
    for (auto _ : state) benchmark::DoNotOptimize(e.RandYardsTenths(40, 30, 50, 50));
}
BENCHMARK(BM_RandYardsTenths);

}  // namespace
