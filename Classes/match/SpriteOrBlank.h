#pragma once

#include "engine/scene/Sprite.h"

/// The picture, or an empty sprite when it is missing. A playback's steps are chained to the ends of its sprites'
/// actions, so it needs a sprite either way.
inline engine::Sprite* spriteOrBlank(std::string_view path)
{
    engine::Sprite* sprite = engine::Sprite::create(path);
    return sprite ? sprite : engine::Sprite::create();
}
