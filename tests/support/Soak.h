// Long random play of the whole game, for the sanitizers to watch.
#pragma once

#include "desktop/Options.h"
#include "tests/support/ThinnedArt.h"

#include <iosfwd>
#include <set>

namespace drive {

enum class Answers { Honest, Hostile };

/// Plays in sittings of a few thousand steps, each with a practice server of its own and the next seed, starting with
/// the options'. An odd seed plays on the fresh server, an even one on the veterans'. `progress` names each sitting as
/// it starts, so that a failure replays from its own seed. With pictures lost, each sitting plays on a copy of the
/// resources that lacks the pictures that its seed chooses.
///
/// Drawn, it draws every step on a surface of one pixel, which runs all of drawing but the rasterising.
///
/// Gives the game's node classes that were seen. Throws Failure when, with honest answers and every picture, there is
/// no way back to the home screen; a step that hangs ends the process.
std::set<std::string> soak(desktop::Options options, Answers answers, int steps, std::ostream& progress,
                           PictureLoss loss = {}, bool drawn = false);

} // namespace drive
