#pragma once

#include <benchmark/benchmark.h>

#include <algorithm>
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace tessaly {

// Keeps the fastest wall time per iteration of each benchmark, in milliseconds, for the
// ratios printed after the runs.
class FastestTimes : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override
    {
        for (const Run& run : runs)
            if (run.run_type == Run::RT_Iteration && run.iterations > 0 && !run.error_occurred) {
                const double ms = run.real_accumulated_time * 1000.0 / static_cast<double>(run.iterations);
                auto [entry, added] = fastest.try_emplace(run.run_name.function_name, ms);
                entry->second = std::min(entry->second, ms);
            }
        ConsoleReporter::ReportRuns(runs);
    }
    std::map<std::string, double> fastest;
};

// Registers a benchmark timed by the wall clock in milliseconds; the plain computations,
// slow by design, run once.
inline void registerWallTime(const std::string& name, std::function<void(benchmark::State&)> run,
                             bool once = false)
{
    benchmark::internal::Benchmark* b = benchmark::RegisterBenchmark(name.c_str(), std::move(run));
    b->Unit(benchmark::kMillisecond)->UseRealTime();
    if (once)
        b->Iterations(1);
}

}  // namespace tessaly
