// Runs the benchmarks, then judges every target whose benchmarks ran. Takes Google Benchmark's options.
#include "bench/Child.h"
#include "bench/Target.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <map>
#include <optional>
#include <vector>

namespace {

/// Keeps the figures of each benchmark's repetitions, for a target to pick from.
class Figures : public benchmark::ConsoleReporter {
public:
    Figures() : ConsoleReporter(OO_None) {}

    // Prints one line per benchmark, the median or the single run, but keeps the figures of every
    // repetition.
    void ReportRuns(const std::vector<Run>& runs) override
    {
        for (const Run& run : runs) {
            // Aggregates are computed from the repetitions. If they were kept as well, a small
            // standard deviation could pass for the lowest time.
            if (run.run_type == Run::RT_Aggregate) {
                if (run.aggregate_name == "median")
                    ConsoleReporter::ReportRuns({run});
                continue;
            }
            if (run.repetitions == 1)
                ConsoleReporter::ReportRuns({run});
            // Built from the function and its arguments alone, without suffixes such as
            // "/iterations:1" or "/manual_time", so that it equals the name in a target, such as
            // "openAndLeaveBag/1000".
            const std::string name =
                run.run_name.function_name + (run.run_name.args.empty() ? "" : "/") + run.run_name.args;
            // Seconds per iteration, whatever unit the benchmark prints: 0.5 s over 100 iterations
            // is kept as 0.005. The empty counter name stands for time, as it does in Limit.
            keep(name, "", run.real_accumulated_time / static_cast<double>(run.iterations));
            for (const auto& [counter, value] : run.counters)
                keep(name, counter, value);
        }
    }

    /// Nothing when one of its benchmarks did not run.
    std::optional<double> measure(const bench::Limit& limit) const
    {
        const std::optional<double> figure = pick(limit.pick, limit.benchmark, limit.counter);
        // Without a baseline this finds nothing, since no benchmark has an empty name; the check
        // below tells that from a baseline that did not run.
        const std::optional<double> baseline = pick(limit.pick, limit.baseline, limit.baselineCounter);
        if (!figure || (!limit.baseline.empty() && !baseline))
            return std::nullopt;
        return limit.baseline.empty() ? *figure : *figure / *baseline;
    }

private:
    void keep(const std::string& benchmark, const std::string& counter, double value)
    {
        kept[{benchmark, counter}].push_back(value);
    }

    /// Of an even number of figures, the median is the upper of the two middle ones.
    std::optional<double> pick(bench::Pick how, const std::string& benchmark, const std::string& counter) const
    {
        const auto found = kept.find({benchmark, counter});
        if (found == kept.end())
            return std::nullopt;
        // A copy, because nth_element reorders its range and the kept figures serve several
        // targets. It holds at least one figure, as an entry is only made when keep adds to it.
        std::vector<double> figures = found->second;
        // Of 15 figures this is the eighth in order, of 4 the third.
        const auto middle = figures.begin() + static_cast<std::ptrdiff_t>(figures.size() / 2);
        if (how == bench::Pick::Lowest)
            return *std::ranges::min_element(figures);
        std::ranges::nth_element(figures, middle);
        return *middle;
    }

    std::map<std::pair<std::string, std::string>, std::vector<double>> kept;
};

// Goes through all targets even after a miss, so that each one that ran gets its line.
bool meetsTargets(const Figures& figures, bool filtered)
{
    bool allMet = true;
    std::puts("");
    for (const bench::Limit& limit : bench::Target::all()) {
        const std::optional<double> value = figures.measure(limit);
        // A target with no figure counts as met only if a filter was given, which may have left
        // its benchmark out; in a full run it fails.
        const bool met = value ? *value <= limit.atMost : filtered;
        if (value)
            std::printf("%-7s %s: %.2f (at most %g)\n", met ? "ok" : "MISSED", limit.description.c_str(), *value,
                        limit.atMost);
        else if (!filtered)
            std::printf("NOT RUN %s\n", limit.description.c_str());
        allMet = allMet && met;
    }
    return allMet;
}

int runBenchmarks(int argc, char** argv)
{
    // Our defaults come first, so that the command line overrides them.
    std::string defaults[] = {"--benchmark_repetitions=15", "--benchmark_min_time=0.1",
                              "--benchmark_enable_random_interleaving=true"};
    // The program's name stays in front, because Initialize skips the first argument. The pointers
    // lead into the strings above, which must outlive the parsing.
    std::vector<char*> arguments{argv[0]};
    for (std::string& option : defaults)
        arguments.push_back(option.data());
    arguments.insert(arguments.end(), argv + 1, argv + argc);
    int count = static_cast<int>(arguments.size());
    // Takes out the options it knows and lowers the count, so whatever remains after the name is
    // unknown.
    benchmark::Initialize(&count, arguments.data());
    if (benchmark::ReportUnrecognizedArguments(count, arguments.data()))
        return 2;

    Figures figures;
    benchmark::RunSpecifiedBenchmarks(&figures);
    const bool met = meetsTargets(figures, !benchmark::GetBenchmarkFilter().empty());
    benchmark::Shutdown();
    return met ? 0 : 1;
}

} // namespace

// Exits with 0 when all targets are met, 1 when one is missed, and 2 for an unknown option or a
// runtime error.
int main(int argc, char** argv)
{
    try {
        // A lone argument that names a role makes this process the measured one, which reports
        // figures instead of running benchmarks.
        const bench::Role* role = argc == 2 ? bench::Role::find(argv[1]) : nullptr;
        if (!role)
            return runBenchmarks(argc, argv);
        role->play();
        return 0;
    } catch (const std::runtime_error& failure) {
        std::fprintf(stderr, "%s\n", failure.what());
        return 2;
    }
}
