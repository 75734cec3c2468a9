// The server's clock, as its answers tell it. A phone's clock may be off by any amount, and the player may move it at
// any moment, so whatever counts towards a time that the server gave counts on this one.
#pragma once

#include "engine/net/Http.h"

#include <cstdint>

namespace serverClock {

/// Posted when what the answers tell moves the server's time: a timer armed towards one of its times arms again.
constexpr char kMoved[] = "serverClockMoved";

/// Takes the server's time from the answer's "Date"; the transport hands it only the game server's answers. An answer
/// without one, or with one that is no date, leaves what earlier answers told.
///
/// A Date is never younger than its arrival, so of the recent answers the one whose Date is furthest ahead of its
/// arrival came the soonest, and tells the time best. A Date further off than any delay explains, as one that reads
/// 1970, moves nothing unless the next answer's agrees with it: then the server's clock was moved.
void learn(const engine::HttpResponse& response);
/// The server's time now, in whole seconds since 1970. It goes on from the answers on the steady clock, which the
/// player cannot move. Until an answer has told it, it is the phone's own clock: the best there is.
std::int64_t seconds();
/// As when the game starts, before any answer.
void forget();

} // namespace serverClock
