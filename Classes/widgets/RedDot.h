// The red dot on a button or tab that has something waiting behind it.
#pragma once

#include "engine/scene/Sprite.h"

/// Takes the host's dot of that tag away and, when one is due, puts a new one inside the host's top right corner.
/// Returns the new dot, or null.
inline engine::Sprite* setRedDot(engine::Node& host, bool due, int tag, int order = 0)
{
    host.removeChildByTag(tag);
    if (!due)
        return nullptr;
    return host.place(
        engine::Sprite::create("home/notice3.png"),
        {.at = {host.getWidth(), host.getHeight()}, .anchor = engine::Anchor::TopRight, .order = order, .tag = tag});
}
