// The benchmarks' own start: the heap is set as the programs set it (large blocks get pages of
// their own and give them back when freed), so that what a rule maps and faults in afresh
// costs here what it costs a player.

#include <benchmark/benchmark.h>

#include "platform/heap.h"

int main(int argc, char** argv) {
    elm::KeepLargeBlocksMapped();
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
