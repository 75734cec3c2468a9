/*
 * Keeps polygons in the node's coordinates and has the renderer fill them in the order they were
 * added. Changing the list calls noteReshaped, because the drawn area depends on it.
 */
#include "engine/scene/DrawNode.h"

#include "engine/render/Renderer.h"

#include <algorithm>

namespace engine {

void DrawNode::addPolygon(std::span<const Vec2> corners, Color fill)
{
    polygons.push_back({{corners.begin(), corners.end()}, fill});
    noteReshaped();
}

void DrawNode::clear()
{
    polygons.clear();
    noteReshaped();
}

Rect DrawNode::getDrawnArea() const
{
    // Starts from the content box, so corners can only widen it: 10 by 10 with a corner at (-5, 3)
    // spans x from -5 to 10.
    Vec2 low;
    Vec2 high{getWidth(), getHeight()};
    for (const Polygon& polygon : polygons)
        for (const Vec2 corner : polygon.corners) {
            low = {std::min(low.x, corner.x), std::min(low.y, corner.y)};
            high = {std::max(high.x, corner.x), std::max(high.y, corner.y)};
        }
    return {low, {high.x - low.x, high.y - low.y}};
}

void DrawNode::draw(Renderer& renderer, const Affine& toWorld)
{
    for (const Polygon& polygon : polygons)
        renderer.fillPolygon(toWorld, polygon.corners, polygon.fill);
}

} // namespace engine
