#pragma once

#include "engine/scene/Node.h"

#include <span>

namespace engine {

/// Filled convex polygons, in the node's own coordinates.
class DrawNode : public Node {
public:
    static DrawNode* create() { return engine::create<DrawNode>(); }

    void addPolygon(std::span<const Vec2> corners, Color fill);
    void clear();
};

} // namespace engine
