#pragma once

#include "engine/ui/Viewport.h"

#include <cstdint>

namespace engine {

/// A window on a larger container, which holds the children. Vertical, touch enabled and without bounce at first.
/// Percent 0 is the top, or the left.
class ScrollView : public Viewport {
public:
    static ScrollView* create(Size size = {}, Direction direction = Direction::Vertical);

    ScrollView();

    void setDirection(Direction value);
    void setBounces(bool value) { bounces = value; }

    /// It may be placed directly; nothing clamps that.
    Layout* getContainer() const { return container; }
    /// Never smaller than the view.
    void setContainerSize(Size value);

    void jumpToPercent(float percent);
    /// `slowing` eases the end of the movement.
    void scrollToPercent(float percent, float seconds, bool slowing);
    /// Whether it is gliding, bouncing back or in a timed scroll.
    bool isScrollingByItself() const override;

    void setContentSize(Size value) override;
    const Vector<Node>& getChildren() const override { return container->getChildren(); }
    void removeAllChildren() override { container->removeAllChildren(); }

protected:
    /// How far the view has scrolled from the top, or the left, and how far it can.
    float getOffset() const;
    void setOffset(float value);
    float getRange() const;

    /// The view's size or direction has changed.
    virtual void onReshaped() {}
    /// Brings the container's size up to date, for a subclass that puts that off.
    virtual void finishLayout() {}
    virtual void onContentRemoved(Node& /*child*/) {}

    void adoptChild(Node* child) override { container->addChild(child); }
    void onHeld() override;
    void onDragged(float distance) override;
    void onLetGo(bool dragged) override;

private:
    class Container;

    struct DragSample {
        std::int64_t milliseconds;
        float offset;
    };

    void fitContainer(float fromTop);
    float getDistanceFromTop() const;
    float offsetAt(float percent);
    void forgetOldSamples();
    float getReleaseSpeed();
    void glide(float initialSpeed);
    void stop();

    Layout* container;
    Size askedContainerSize;
    std::vector<DragSample> dragSamples;
    bool bounces = false;
    bool interrupted = false;
};

} // namespace engine
