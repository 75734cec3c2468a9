// The shade that popups and dialogs lay over the screen beneath them.
#pragma once

#include "engine/scene/Layer.h"

inline engine::ColorLayer* createDimmer()
{
    return engine::ColorLayer::create({0, 0, 0, 120});
}
