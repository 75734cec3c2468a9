// What a node hears of the finger and the keys.
#pragma once

#include "engine/base/Callback.h"
#include "engine/base/Geometry.h"

#include <functional>

namespace engine {

enum class TouchPhase { Began, Moved, Ended, Cancelled };

/// The one finger, in world coordinates.
struct Touch {
    Vec2 location;
    Vec2 previous;
    Vec2 start;
};

struct TouchListener {
    /// Whether to claim the touch; only then do the later phases follow. Left empty, it claims every touch.
    std::function<bool(const Touch&)> began;
    Callback<const Touch&> moved;
    Callback<const Touch&> ended;
    Callback<const Touch&> cancelled;
    /// A claimed touch goes no further.
    bool swallows = true;
    /// Below 0: asked before all nodes, the lowest first. Otherwise by its node's place in the drawing order.
    int priority = 0;
};

inline constexpr int kBackKey = 6;

} // namespace engine
