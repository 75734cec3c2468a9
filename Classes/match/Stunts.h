// The six ways in which a player's picture flies across the court when his skill fires.
#pragma once

#include "engine/actions/Action.h"

namespace stunt {

/// One flying copy of the picture. Times are those of normal speed.
struct Copy {
    engine::Vec2 start;
    float scale = 1;
    int opacity = 255;
    int order = 4;
    float wait = 0;
    /// Unseen while it waits.
    bool hidden = false;
    bool mirrored = false;
    /// The stunt ends with this copy's flight; the others are its echoes, and are gone by then.
    bool main = false;
    engine::Action flight;
};

struct Style {
    const char* name;
    /// In the order in which they are added.
    std::vector<Copy> (*copies)(engine::Size window);
    std::vector<int> pictures;
};

/// The style of the card picture with this number.
const Style& styleFor(int picture);

} // namespace stunt
