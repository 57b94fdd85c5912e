#pragma once
// The median and the worst of a benchmark's timed steps, as its counters "median_ms" and
// "max_ms" (0 without samples).
//   Bench::reportMedianAndMax(state, frameTimes);

#include <benchmark/benchmark.h>

#include <algorithm>
#include <vector>

namespace Bench {

inline void reportMedianAndMax(benchmark::State& state, std::vector<double> samples)
{
    std::ranges::sort(samples);
    state.counters["median_ms"] = samples.empty() ? 0 : samples[samples.size() / 2];
    state.counters["max_ms"] = samples.empty() ? 0 : samples.back();
}

} // namespace Bench
