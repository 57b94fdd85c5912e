// The console report of a benchmark program that sets our code against a library's doing the
// same work, followed by one line per pair: the ratio of their minimum real times over every
// repetition (--benchmark_repetitions), ours over the library's. The minimum is the figure least
// disturbed by the rest of the machine; nobody has to divide by hand.
//
//   int main(int argc, char** argv)
//   {
//       return Bench::MinimumRatioReporter::run(argc, argv, {{"jsonReadOurs", "jsonReadRapidJson"}});
//   }
#pragma once

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <initializer_list>
#include <map>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

namespace Bench {

class MinimumRatioReporter : public benchmark::ConsoleReporter {
public:
    /// A benchmark of ours and the library's that it is measured against, by their names
    /// (function name, then "/<args>" for a benchmark with arguments).
    struct Pair {
        std::string ours;
        std::string library;
    };

    MinimumRatioReporter(std::vector<Pair> pairs, bool aggregatesOnly)
        : m_pairs(std::move(pairs)), m_aggregatesOnly(aggregatesOnly)
    {
    }

    /// Runs the benchmarks the command line selects, reporting through a MinimumRatioReporter.
    /// The reporter needs every repetition: it takes --benchmark_display_aggregates_only and
    /// --benchmark_report_aggregates_only upon itself (for its display), out of the library's hands.
    static int run(int argc, char** argv, std::initializer_list<Pair> pairs)
    {
        bool aggregatesOnly = false;
        int kept = 1;
        for (int i = 1; i < argc; ++i) {
            const std::string argument = argv[i];
            for (const char* flag : {"--benchmark_display_aggregates_only", "--benchmark_report_aggregates_only"})
                if (argument.rfind(flag, 0) == 0) {
                    const std::string value = argument.substr(std::string(flag).size());
                    aggregatesOnly = value.empty() || value == "=true" || value == "=1";
                    argv[i] = nullptr;
                    break;
                }
            if (argv[i])
                argv[kept++] = argv[i];
        }
        argc = kept;
        argv[kept] = nullptr;
        benchmark::Initialize(&argc, argv);
        if (benchmark::ReportUnrecognizedArguments(argc, argv))
            return 1;
        MinimumRatioReporter reporter{std::vector<Pair>(pairs), aggregatesOnly};
        benchmark::RunSpecifiedBenchmarks(&reporter);
        benchmark::Shutdown();
        return 0;
    }

    void ReportRuns(const std::vector<Run>& runs) override
    {
        std::vector<Run> shown;
        for (const Run& run : runs)
            if (!m_aggregatesOnly || run.run_type == Run::RT_Aggregate)
                shown.push_back(run);
        benchmark::ConsoleReporter::ReportRuns(shown.empty() ? runs : shown);
        for (const Run& run : runs) {
            if (run.run_type != Run::RT_Iteration || run.error_occurred)
                continue;
            std::string name = run.run_name.function_name;
            if (!run.run_name.args.empty())
                name += '/' + run.run_name.args;
            const double seconds = run.GetAdjustedRealTime() / benchmark::GetTimeUnitMultiplier(run.time_unit);
            auto [it, added] = m_minimum.try_emplace(name, seconds, 0);
            it->second.first = std::min(it->second.first, seconds);
            ++it->second.second;
        }
    }

    void Finalize() override
    {
        benchmark::ConsoleReporter::Finalize();
        bool heading = false;
        for (const Pair& pair : m_pairs) {
            const auto ours = m_minimum.find(pair.ours);
            const auto library = m_minimum.find(pair.library);
            if (ours == m_minimum.end() || library == m_minimum.end() || library->second.first <= 0)
                continue; // left out by --benchmark_filter
            if (!heading) {
                GetOutputStream() << "\nRatio of the minimum real times, ours / library's:\n";
                heading = true;
            }
            const std::string label = pair.ours + " / " + pair.library;
            char line[256];
            std::snprintf(line, sizeof line, "  %-58s %6.2f  (%.3f ms / %.3f ms, minimum of %d / %d runs)\n",
                          label.c_str(), ours->second.first / library->second.first, ours->second.first * 1e3,
                          library->second.first * 1e3, ours->second.second, library->second.second);
            GetOutputStream() << line;
        }
        GetOutputStream().flush();
    }

private:
    std::vector<Pair> m_pairs;
    bool m_aggregatesOnly = false;
    /// By benchmark name: the least real time of one iteration, in seconds, and of how many runs.
    std::map<std::string, std::pair<double, int>> m_minimum;
};

} // namespace Bench
