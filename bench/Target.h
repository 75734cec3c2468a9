// What the benchmarks must achieve. Most targets compare figures of one run, so they hold on fast and slow machines
// alike. To add one, put a file in this folder with its BENCHMARKs and a `const bench::Target`; nothing else needs to
// know.
#pragma once

#include <string>
#include <vector>

namespace bench {

/// Which of a benchmark's repetitions counts.
enum class Pick {
    Lowest, ///< the one least disturbed by other processes
    Median, ///< for a figure that one lucky run would flatter, such as a launch
};

struct Limit {
    std::string description;
    std::string benchmark;       ///< as listed, with its arguments: "scrollList/2000"
    std::string baseline;        ///< the benchmark whose figure divides it; empty for none
    std::string counter;         ///< the figure; empty for the time of an iteration, in seconds
    std::string baselineCounter; ///< the same for the baseline
    double atMost = 0;
    Pick pick = Pick::Lowest; ///< of the figure and of the baseline alike
};

/// Registers its limit.
struct Target {
    explicit Target(Limit limit) { all().push_back(std::move(limit)); }

    static std::vector<Limit>& all()
    {
        static std::vector<Limit> limits;
        return limits;
    }
};

} // namespace bench
