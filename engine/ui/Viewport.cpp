/*
 * Turns finger positions into distances along one direction for the subclass; the grip marks a
 * hold in progress, so repeated calls from several widgets count once.
 */
#include "engine/ui/Viewport.h"

namespace engine {

Viewport::Viewport(Direction direction) : direction(direction)
{
    setClipping(true);
    setTouchEnabled(true);
}

void Viewport::hold(Vec2 world)
{
    if (grip)
        return;
    grip = world;
    wasDragged = false;
    onHeld();
}

void Viewport::dragTo(Vec2 world)
{
    if (!grip || *grip == world)
        return;
    // Measured in local units, so scaling does not change how content follows the finger.
    const float distance = along(toLocal(world) - toLocal(*grip));
    grip = world;
    wasDragged = true;
    onDragged(distance);
}

void Viewport::letGo()
{
    if (std::exchange(grip, std::nullopt))
        onLetGo(wasDragged);
}

} // namespace engine
