// How a measured process talks to the benchmark that started it: a number a line, on standard output.
#pragma once

#include <cstdio>
#include <fstream>
#include <string>

namespace bench {

inline void report(double figure)
{
    std::printf("%f\n", figure);
    std::fflush(stdout);
}

/// The most that this process has had resident so far.
inline double peakMegabytes()
{
    std::ifstream status("/proc/self/status");
    for (std::string word; status >> word && word != "VmHWM:";) {
    }
    double kilobytes = 0;
    status >> kilobytes;
    return kilobytes / 1024;
}

} // namespace bench
