/*
 * Lets a tap through or drops it by its distance from the one before.
 */
#include "Classes/core/TapGuard.h"

#include "engine/base/Clock.h"
#include "engine/base/Log.h"

#include <utility>

bool TapGuard::accept()
{
    constexpr long long kQuietMilliseconds = 600;

    const std::int64_t now = engine::clock::steadyMilliseconds();
    // Of taps at 0, 500 and 1000 ms, only the first passes.
    const std::optional<std::int64_t> previous = std::exchange(lastTap, now);
    const long long sinceLastTap = now - previous.value_or(0);
    engine::log("temp diff=%lld", sinceLastTap);
    return !previous || sinceLastTap > kQuietMilliseconds;
}
