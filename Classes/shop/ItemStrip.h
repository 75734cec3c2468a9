// The items of an award, side by side.
#pragma once

#include "engine/ui/ListView.h"

/// A horizontal list of the packed items' icons, the purple and orange ones with a ring of light.
engine::ListView* buildItemStrip(std::string_view packedItems, float width, float margin);
