#include "engine/base/Clock.h"

#include <atomic>
#include <chrono>
#include <cmath>

namespace engine::clock {
namespace {

std::atomic<bool> frozen = false;
// Finer than what is read, so that sixty steps of a sixtieth make a second.
std::atomic<std::int64_t> frozenNanoseconds = 0;

} // namespace

std::int64_t milliseconds()
{
    using namespace std::chrono;
    if (frozen)
        return frozenNanoseconds / 1'000'000;
    return duration_cast<std::chrono::milliseconds>(system_clock::now().time_since_epoch()).count();
}

void freezeAt(std::int64_t milliseconds)
{
    frozenNanoseconds = milliseconds * 1'000'000;
    frozen = true;
}

void advance(double seconds)
{
    frozenNanoseconds += std::llround(seconds * 1e9);
}

void unfreeze()
{
    frozen = false;
}

} // namespace engine::clock
