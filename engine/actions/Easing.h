// The easing curves.
#pragma once

#include "engine/actions/Action.h"

namespace engine {

/// Maps progress to eased progress: exactly 0 at 0 and 1 at 1, though it may leave that range in between.
float applyEase(Ease curve, float progress);

/// The curve that plays this one backwards: "in" for "out" and the other way round.
Ease mirrored(Ease curve);

} // namespace engine
