// Long random play of the whole game, for the sanitizers to watch.
#pragma once

#include "desktop/Options.h"
#include "tests/support/ThinnedArt.h"

#include <iosfwd>
#include <set>

namespace drive {

/// Hostile answers are spoilt, lost and held; late ones are only handed back after later ones, and then the store must
/// end each sitting where the server is.
enum class Answers { Honest, Hostile, Late };

/// Plays in sittings of a few thousand steps, each with a practice server of its own and the next seed, starting with
/// the options'. An odd seed plays on the fresh server, an even one on the veterans'. `progress` names each sitting as
/// it starts, so that a failure replays from its own seed, and tells at its end how often the player went home, how
/// often, finding no way there, he started the game again, and how many steps he spent signing in. With pictures lost,
/// each sitting plays on a copy of the resources that lacks the pictures that its seed chooses.
///
/// Drawn, it draws every step on a surface of one pixel, which runs all of drawing but the rasterising.
///
/// Gives the game's node classes that were seen. Throws Failure when, with honest or late answers and every picture,
/// there is no way back to the home screen, and, after the last sitting, when a sitting with late answers opened a
/// reveal that showed other than what the server granted for its request, or ended with the store, or the home
/// screen's badges, and the server apart; each of those disagreements is a finding, printed after its seed. A step
/// that hangs ends the process. At the end it prints how long the grants waited for the answers to older requests.
///
/// With a trace, every line that the game logs goes to it too, with the server's port written "PORT".
std::set<std::string> soak(desktop::Options options, Answers answers, int steps, std::ostream& progress,
                           PictureLoss loss = {}, bool drawn = false, std::ostream* trace = nullptr);

/// Buys at random, every amount and the month card, in the game as a process of its own, which it kills at random
/// moments and launches again on the same data folder, while the server spoils, holds and loses the answers of the
/// settlements and their checks, and the platform is slow and at times takes the money late. Each sitting has a
/// practice server of its own and the next seed, and plays so many steps; it ends, with every mishap over, by a last
/// launch and the ledger of the server's own record: nothing left at the platform, the diamonds on show the server's,
/// no more platform charges than confirmations. Each finding is printed under its seed, and the soak then fails.
void paymentSoak(std::uint32_t seed, int steps, std::ostream& progress, bool verbose = false);

} // namespace drive
