/*
 * Holds a list of filled polygons that grows with each addPolygon until clear empties it.
 */
#pragma once

#include "engine/scene/Node.h"

#include <span>

namespace engine {

/// Filled convex polygons, in the node's own coordinates.
class DrawNode : public Node {
public:
    static DrawNode* create() { return engine::create<DrawNode>(); }

    // The corners are copied, so the span need only last through the call.
    void addPolygon(std::span<const Vec2> corners, Color fill);
    void clear();

protected:
    void draw(Renderer& renderer, const Affine& toWorld) override;
    Rect getDrawnArea() const override;

private:
    struct Polygon {
        std::vector<Vec2> corners;
        Color fill;
    };

    std::vector<Polygon> polygons;
};

} // namespace engine
