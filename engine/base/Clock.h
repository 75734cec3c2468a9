// The clocks. Everything reads the time through here, so that a test can step it.
#pragma once

#include <cstdint>

namespace engine::clock {

/// The wall clock, since 1970-01-01 UTC: for what the server and the player read. The player may set it back or
/// forward at any moment, so it measures no duration. Safe to read from any thread.
std::int64_t milliseconds();
inline std::int64_t seconds()
{
    return milliseconds() / 1000;
}

/// A clock that only goes forward, from a start of its own: for durations. Safe to read from any thread.
std::int64_t steadyMilliseconds();

/// Stops both clocks, the wall clock at that moment, the steady one where it is; from then on only advance() moves
/// them. Freezing again at another moment sets the wall clock alone, as a player who changes the phone's clock does.
void freezeAt(std::int64_t milliseconds);
/// Moves both frozen clocks; does nothing to running ones.
void advance(double seconds);
/// The steady clock goes on from where it stood.
void unfreeze();

} // namespace engine::clock
