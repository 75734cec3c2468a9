#pragma once

#include "engine/ui/Layout.h"

namespace engine {

enum class Direction { Vertical, Horizontal };

/// A window on a larger container, which holds the children. Vertical, touch enabled and without bounce at first.
/// Percent 0 is the top, or the left.
class ScrollView : public Layout {
public:
    static ScrollView* create(Size size = {}, Direction direction = Direction::Vertical);

    ScrollView();

    void setDirection(Direction value);
    void setBounces(bool value);
    /// Whether a drag that starts on a widget inside is taken over to scroll; on at first.
    void setTakesOverDrags(bool value);

    /// It may be placed directly; nothing clamps that.
    Layout* getContainer() const;
    /// Never smaller than the view.
    void setContainerSize(Size value);

    void jumpToPercent(float percent);
    /// `slowing` eases the end of the movement.
    void scrollToPercent(float percent, float seconds, bool slowing);
    /// Whether it is gliding, bouncing back or in a timed scroll.
    bool isScrollingByItself() const;
};

} // namespace engine
