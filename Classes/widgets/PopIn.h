#pragma once

#include "engine/scene/Node.h"

/// Grows a popup's panel from a point to its full size.
inline void popIn(engine::Node& panel)
{
    constexpr float kStartScale = 0.01f;
    panel.setScale(kStartScale);
    panel.run(engine::ease(engine::Ease::ExponentialOut, engine::scaleTo(0.4f, 1)));
}
