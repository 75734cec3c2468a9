#pragma once

#include "engine/ui/Layout.h"

namespace engine {

enum class Direction { Vertical, Horizontal };

/// What scroll, list and page views share: a clipping panel whose content a finger drags along one direction.
class Viewport : public Layout {
public:
    Direction getDirection() const { return direction; }
    /// Whether a drag that starts on a widget inside is taken over to move the content; on at first.
    void setTakesOverDrags(bool value) { takesOverDrags = value; }
    virtual bool isScrollingByItself() const = 0;

protected:
    explicit Viewport(Direction direction);

    bool isVertical() const { return direction == Direction::Vertical; }
    float lengthOf(Size size) const { return isVertical() ? size.height : size.width; }

    /// A finger has come down, on the viewport or on a widget inside.
    virtual void onHeld() {}
    /// The distance is positive towards the content's end: its bottom, or its right.
    virtual void onDragged(float distance) = 0;
    virtual void onLetGo(bool dragged) = 0;

    Direction direction;

private:
    // The widget that has the touch drives these. Several may, when one does not swallow, so repeats do nothing.
    friend class Widget;
    void hold(Vec2 world);
    void dragTo(Vec2 world);
    void letGo();
    float along(Vec2 movement) const { return isVertical() ? movement.y : -movement.x; }

    /// Where the finger last moved the content to, in the world; nothing while there is no finger.
    std::optional<Vec2> grip;
    bool wasDragged = false;
    bool takesOverDrags = true;
};

} // namespace engine
