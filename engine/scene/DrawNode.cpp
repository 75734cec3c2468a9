#include "engine/scene/DrawNode.h"

#include "engine/render/Renderer.h"

namespace engine {

void DrawNode::addPolygon(std::span<const Vec2> corners, Color fill)
{
    polygons.push_back({{corners.begin(), corners.end()}, fill});
}

void DrawNode::draw(Renderer& renderer, const Affine& toWorld)
{
    for (const Polygon& polygon : polygons)
        renderer.fillPolygon(toWorld, polygon.corners, polygon.fill);
}

} // namespace engine
