/*
 * Shows a subtree through one affine map, which shakeTiles replaces at each step of its action.
 */
#include "engine/scene/GridNode.h"

#include "engine/base/Random.h"
#include "engine/scene/Director.h"

namespace engine {
namespace {

/// Three corners are thrown; the fourth follows.
Affine shaken(Size tile, float range)
{
    const auto jolt = [&] { return Vec2{random::between(-range, range), random::between(-range, range)}; };
    const Vec2 lowerLeft = jolt();
    const Vec2 lowerRight = Vec2{tile.width, 0} + jolt();
    const Vec2 upperLeft = Vec2{0, tile.height} + jolt();
    // Dividing by the tile's size makes (width, 0) land on lowerRight and (0, height) on
    // upperLeft.
    return {(lowerRight - lowerLeft) / tile.width, (upperLeft - lowerLeft) / tile.height, lowerLeft};
}

} // namespace

bool GridNode::beginVisit(Renderer&, Affine& parentToWorld)
{
    // On the left, so that it acts last, in world coordinates.
    parentToWorld = distortion * parentToWorld;
    return true;
}

Action shakeTiles(float seconds, float range)
{
    return {seconds, [=](Node& node, const bool&) -> Action::Playback {
                return [=, grid = as<GridNode>(&node)](float elapsed) {
                    // Once `seconds` have elapsed, the identity undoes the last throw.
                    if (grid)
                        grid->setDistortion(elapsed < seconds ? shaken(windowSize(), range) : Affine{});
                };
            }};
}

} // namespace engine
