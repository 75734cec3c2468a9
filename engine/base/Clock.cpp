#include "engine/base/Clock.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>

namespace engine::clock {
namespace {

std::atomic<bool> frozen = false;
// Finer than what is read, so that sixty steps of a sixtieth make a second.
std::atomic<std::int64_t> frozenNanoseconds = 0;
std::atomic<std::int64_t> frozenSteadyNanoseconds = 0;
/// What the running steady clock adds to the system's, so that it never goes back behind what a frozen one showed.
std::atomic<std::int64_t> steadyOffsetNanoseconds = 0;

std::int64_t systemSteadyNanoseconds()
{
    using namespace std::chrono;
    return duration_cast<nanoseconds>(steady_clock::now().time_since_epoch()).count();
}

std::int64_t runningSteadyNanoseconds()
{
    return systemSteadyNanoseconds() + steadyOffsetNanoseconds;
}

} // namespace

std::int64_t milliseconds()
{
    using namespace std::chrono;
    if (frozen)
        return frozenNanoseconds / 1'000'000;
    return duration_cast<std::chrono::milliseconds>(system_clock::now().time_since_epoch()).count();
}

std::int64_t steadyMilliseconds()
{
    return (frozen ? frozenSteadyNanoseconds.load() : runningSteadyNanoseconds()) / 1'000'000;
}

void freezeAt(std::int64_t milliseconds)
{
    if (!frozen)
        frozenSteadyNanoseconds = runningSteadyNanoseconds();
    frozenNanoseconds = milliseconds * 1'000'000;
    frozen = true;
}

void advance(double seconds)
{
    if (!frozen)
        return;
    const std::int64_t step = std::llround(seconds * 1e9);
    frozenNanoseconds += step;
    frozenSteadyNanoseconds += std::max<std::int64_t>(step, 0);
}

void unfreeze()
{
    if (!frozen)
        return;
    steadyOffsetNanoseconds = std::max<std::int64_t>(frozenSteadyNanoseconds - systemSteadyNanoseconds(), 0);
    frozen = false;
}

} // namespace engine::clock
