// The wall clock. Everything reads the time through here, so that a test can step it.
#pragma once

#include <cstdint>

namespace engine::clock {

/// Since 1970-01-01 UTC. Safe to read from any thread.
std::int64_t milliseconds();
inline std::int64_t seconds()
{
    return milliseconds() / 1000;
}

/// Stops the clock at that moment; from then on only advance() moves it.
void freezeAt(std::int64_t milliseconds);
/// Moves a frozen clock; does nothing to a running one.
void advance(double seconds);
void unfreeze();

} // namespace engine::clock
