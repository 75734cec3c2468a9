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
    ~ScrollView() override;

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

    void onExit() override;

protected:
    bool beginVisit(Renderer& renderer, Affine& parentToWorld) override;
    /// How far the view has scrolled from the top, or the left, and how far it can.
    float getOffset() const;
    void setOffset(float value);
    float getRange() const;

    /// The view's size or direction has changed.
    virtual void onReshaped() {}
    /// Brings the container's size up to date, for a subclass that puts that off.
    virtual void finishLayout() {}
    virtual void onContentRemoved(Node& /*child*/) {}
    /// What the container holds has moved within it, as when a list lays out.
    void noteContentMoved();

    void adoptChild(Node* child) override { container->addChild(child); }
    void onHeld() override;
    void onDragged(float distance) override;
    void onLetGo(bool dragged) override;

private:
    friend class Widget;
    class Container;

    /// A widget that builds when it comes near the screen, and where it lies along the direction, in the container.
    struct Watched {
        Widget* widget; ///< null once it no longer needs watching
        float start = 0;
        float end = 0;
    };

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

    void watch(Widget& widget);
    void unwatch(Widget& widget);
    /// The widget has built what it may have to forget.
    void keepLive(Widget& widget);
    void revealSoon();
    /// Builds the watched widgets near what is shown, and removes what those that can forget it built far away.
    void reveal();
    std::optional<std::pair<float, float>> spanOf(const Widget& widget) const;
    void sortWatched();
    void dropUnwatched();
    void forgetWatched();

    Layout* container;
    Size askedContainerSize;
    std::vector<DragSample> dragSamples;
    bool bounces = false;
    bool interrupted = false;

    /// Sorted by start, unless `unsorted`.
    std::vector<Watched> watched;
    std::size_t unwatchedCount = 0;
    /// The longest of the watched, which bounds how far before the shown part one may start that reaches into it.
    float longestWatched = 0;
    /// The watched that have built what they can forget.
    std::vector<Widget*> live;
    /// The part along the direction, in the container, that the last reveal saw.
    std::pair<float, float> revealedPart{1, 0};
    bool unsorted = false;
    bool revealRequested = false;
    bool revealing = false;
    /// A widget was built on demand since the last reveal.
    bool liveChanged = false;
};

} // namespace engine
