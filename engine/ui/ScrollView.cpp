/*
 * Moves a container behind a clipped window and builds or forgets the widgets in it according to
 * their distance from the shown part. Drags, throws and timed scrolls all end in setOffset, which
 * places the container and asks for a reveal. A throw and a timed scroll share one timer, so
 * starting either stops the other. Widgets register through watch, reveal builds those nearby, and
 * keepLive lists those that can be forgotten again. Each watched widget stores its index in the
 * list, which has to be renewed whenever entries move.
 */
#include "engine/ui/ScrollView.h"

#include "engine/base/Clock.h"
#include "engine/scene/Director.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

constexpr char kMotionTimer[] = "scroll";
constexpr char kRevealTimer[] = "reveal";

/// Widgets are built this many lengths of the view before they come into it, and forgotten beyond three times as far.
constexpr float kBuildAhead = 1;
// The gap between the two distances keeps a widget near the edge from being built and forgotten
// again at each small scroll.
constexpr float kForgetBeyond = 3;

/// The share of the finger's movement that the content follows beyond its ends.
constexpr float kOverdragShare = 0.4f;
/// A release throws the content at the speed of the drag's last moments.
constexpr std::int64_t kThrowWindowMilliseconds = 100;
// In units a second.
constexpr float kMaxSpeed = 5000;
constexpr float kRestingSpeed = 15;
// Rates of exponential decay, a second.
constexpr float kFriction = 3.5f;
constexpr float kBraking = 25;
constexpr float kSpring = 12;

} // namespace

/// Holds the view's children, and spares the renderer those that are far out of view.
class ScrollView::Container : public Layout {
public:
    void init(ScrollView* owner)
    {
        view = owner;
        skipUnseenChildren();
    }

protected:
    void onChildRemoved(Node& child) override
    {
        if (getParent())
            view->onContentRemoved(child);
    }

private:
    ScrollView* view = nullptr;
};

ScrollView* ScrollView::create(Size size, Direction direction)
{
    auto* view = engine::create<ScrollView>();
    view->setDirection(direction);
    view->setContentSize(size);
    return view;
}

ScrollView::ScrollView() : Viewport(Direction::Vertical), container(engine::create<Container>(this))
{
    // The qualified call attaches the container to the view itself; this class's own adoptChild
    // would add it to the container.
    Viewport::adoptChild(container);
}

ScrollView::~ScrollView()
{
    forgetWatched();
}

void ScrollView::onExit()
{
    Viewport::onExit();
    // Widgets still listed lose their pointer to this view here. They are watched again when they
    // re-enter.
    forgetWatched();
}

bool ScrollView::beginVisit(Renderer& renderer, Affine& parentToWorld)
{
    // The content may have been placed directly since the last frame.
    reveal();
    return Viewport::beginVisit(renderer, parentToWorld);
}

void ScrollView::setDirection(Direction value)
{
    direction = value;
    onReshaped();
}

void ScrollView::setContentSize(Size value)
{
    // Taken before the resize, because the distance is computed from the view's current height.
    const float fromTop = getDistanceFromTop();
    Viewport::setContentSize(value);
    fitContainer(fromTop);
    onReshaped();
}

void ScrollView::setContainerSize(Size value)
{
    askedContainerSize = value;
    fitContainer(getDistanceFromTop());
}

void ScrollView::fitContainer(float fromTop)
{
    const Size size{std::max(askedContainerSize.width, getWidth()), std::max(askedContainerSize.height, getHeight())};
    // Asking for the same size again ends here, so it does not pull back content that is beyond an
    // end during a bounce.
    if (size == container->getContentSize() && fromTop == getDistanceFromTop())
        return;
    container->setContentSize(size);
    const Size spare{size.width - getWidth(), size.height - getHeight()};
    // Positions grow upwards, so the top is the lowest position: with a view of 400 and a
    // container of 1000, y is -600 at the top and 0 at the bottom. Keeping the distance from the
    // top holds the first rows still when the container grows downwards.
    container->setPosition({std::clamp(container->getPosition().x, -spare.width, 0.0f),
                            std::clamp(fromTop, 0.0f, spare.height) - spare.height});
}

float ScrollView::getDistanceFromTop() const
{
    return container->getPosition().y + container->getHeight() - getHeight();
}

float ScrollView::getOffset() const
{
    return isVertical() ? getDistanceFromTop() : -container->getPosition().x;
}

void ScrollView::setOffset(float value)
{
    // Nothing is clamped here, since overdrag and bounce need offsets below 0 or above the range.
    // Callers limit the value themselves.
    if (isVertical())
        container->setPositionY(value - getRange());
    else
        container->setPositionX(-value);
    revealSoon();
}

float ScrollView::getRange() const
{
    return std::max(0.0f, lengthOf(container->getContentSize()) - lengthOf(getContentSize()));
}

float ScrollView::offsetAt(float percent)
{
    finishLayout();
    // The range is read only after the layout is finished. Clamping would let a NaN through, so it
    // is turned into 0 first.
    return std::isnan(percent) ? 0 : getRange() * std::clamp(percent, 0.0f, 100.0f) / 100;
}

void ScrollView::jumpToPercent(float percent)
{
    stop();
    setOffset(offsetAt(percent));
}

void ScrollView::scrollToPercent(float percent, float seconds, bool slowing)
{
    // Written as a negation so that NaN also jumps at once, as zero and negative times do.
    if (!(seconds > 0)) {
        jumpToPercent(percent);
        return;
    }
    stop();
    finishLayout();
    const auto elapsed = std::make_shared<float>(0);
    container->schedule(kMotionTimer, 0, [=, this, from = getOffset()](float step) {
        *elapsed += step;
        const float time = std::min(*elapsed / seconds, 1.0f);
        // The target is computed anew each frame, so it follows a container that changes size on
        // the way. With slowing, half the time already covers 1 - 0.5^5, about 97 percent of the
        // distance.
        setOffset(std::lerp(from, offsetAt(percent), slowing ? 1 - std::pow(1 - time, 5.0f) : time));
        if (time == 1)
            stop();
    });
}

bool ScrollView::isScrollingByItself() const
{
    return container->isScheduled(kMotionTimer);
}

void ScrollView::stop()
{
    container->unschedule(kMotionTimer);
}

void ScrollView::onHeld()
{
    // Remembered before stop clears it: a touch that halts a bounce must let the content spring
    // back on release, even without a drag.
    interrupted = isScrollingByItself();
    stop();
    dragSamples = {{clock::steadyMilliseconds(), getOffset()}};
}

void ScrollView::onDragged(float distance)
{
    stop();
    // Stretch the overdrag back to the finger's scale, move, and squeeze it again.
    const auto inRange = [range = getRange()](float offset) { return std::clamp(offset, 0.0f, range); };
    const float before = getOffset();
    const float pulled = inRange(before) + (before - inRange(before)) / kOverdragShare + distance;
    // With bounce, an offset of -20 stands for 50 units of finger movement; 10 more make 60, shown
    // as -24. Squeezing the old offset again without undoing it first would make the content creep
    // back during the drag.
    setOffset(bounces ? inRange(pulled) + (pulled - inRange(pulled)) * kOverdragShare : inRange(before + distance));
    forgetOldSamples();
    dragSamples.push_back({clock::steadyMilliseconds(), getOffset()});
}

void ScrollView::onLetGo(bool dragged)
{
    // After a mere touch the speed is 0, so glide does nothing unless the content lies beyond an
    // end.
    if (dragged || interrupted)
        glide(dragged ? getReleaseSpeed() : 0);
}

void ScrollView::forgetOldSamples()
{
    const std::int64_t oldest = clock::steadyMilliseconds() - kThrowWindowMilliseconds;
    std::erase_if(dragSamples, [=](const DragSample& sample) { return sample.milliseconds < oldest; });
}

float ScrollView::getReleaseSpeed()
{
    forgetOldSamples();
    // A finger that rests longer than the window before lifting leaves no samples, and the content
    // is not thrown.
    if (dragSamples.empty())
        return 0;
    // Time runs up to now and not to the last sample, so a short pause lowers the speed. Moving 40
    // units in 80 milliseconds gives 500 units a second.
    const float seconds = static_cast<float>(clock::steadyMilliseconds() - dragSamples.front().milliseconds) / 1000;
    return seconds > 0 ? std::clamp((getOffset() - dragSamples.front().offset) / seconds, -kMaxSpeed, kMaxSpeed) : 0;
}

void ScrollView::glide(float initialSpeed)
{
    stop();
    if (std::abs(initialSpeed) < kRestingSpeed && getOffset() >= 0 && getOffset() <= getRange())
        return;
    // Within the range only friction acts, and a throw at 1000 units a second runs on for about
    // 280. Beyond an end the speed is braked hard while the overshoot shrinks by its own rate.
    // Without bounce, the end sets the speed to 0 and the movement is over in that same frame.
    container->schedule(kMotionTimer, 0, [this, speed = std::make_shared<float>(initialSpeed)](float step) {
        const float offset = getOffset() + *speed * step;
        const float inRange = std::clamp(offset, 0.0f, getRange());
        const float overshoot = bounces ? (offset - inRange) * std::exp(-kSpring * step) : 0;
        if (offset == inRange)
            *speed *= std::exp(-kFriction * step);
        else
            *speed *= bounces ? std::exp(-kBraking * step) : 0;

        const bool atRest = std::abs(*speed) < kRestingSpeed && std::abs(overshoot) < 0.5f;
        // Coming to rest snaps the last half unit of overshoot to the end, which exponential decay
        // alone would only approach.
        setOffset(atRest ? inRange : inRange + overshoot);
        if (atRest)
            stop();
    });
}

void ScrollView::noteContentMoved()
{
    if (watched.empty() && live.empty())
        return;
    unsorted = true;
    revealSoon();
}

void ScrollView::watch(Widget& widget)
{
    widget.deferred->watcher = this;
    widget.deferred->slot = watched.size();
    // Until it is sorted in, it is nowhere.
    watched.push_back({&widget, INFINITY, INFINITY});
    unsorted = true;
    // Besides the moves that it is told of, it looks every frame: the container may be placed directly.
    container->schedule(kRevealTimer, 0, [this](float) { reveal(); });
    revealSoon();
}

void ScrollView::unwatch(Widget& widget)
{
    Widget::Deferred& deferred = *widget.deferred;
    deferred.watcher = nullptr;
    // The entry is emptied and not erased, because erasing would shift the slots of the others and
    // could disturb a reveal that is walking the list.
    watched[deferred.slot].widget = nullptr;
    ++unwatchedCount;
    if (std::exchange(deferred.live, false))
        std::erase(live, &widget);
}

void ScrollView::keepLive(Widget& widget)
{
    if (!std::exchange(widget.deferred->live, true))
        live.push_back(&widget);
    // One built on demand may lie far away.
    if (!revealing) {
        liveChanged = true;
        revealSoon();
    }
}

void ScrollView::forgetWatched()
{
    // The widgets' pointers back to the view are cleared first, or they would later call unwatch
    // on a view that has dropped them or is gone.
    for (const Watched& entry : watched)
        if (entry.widget)
            entry.widget->deferred->watcher = nullptr;
    for (Widget* widget : live)
        widget->deferred->live = false;
    watched.clear();
    live.clear();
    unwatchedCount = 0;
}

void ScrollView::revealSoon()
{
    // Requests made before the next reveal collapse into one.
    if (!std::exchange(revealRequested, true))
        director().layOutSoon(*this, {this, &ScrollView::reveal});
}

void ScrollView::reveal()
{
    revealRequested = false;
    if (!isRunning())
        return;
    if (watched.empty() && live.empty()) {
        // With nothing to look after, the frame timer stops; the next watch starts it again.
        container->unschedule(kRevealTimer);
        return;
    }
    // Finishing the layout may resize the container or move what it holds, so it comes before
    // positions are read.
    finishLayout();
    const float viewStart = isVertical() ? -container->getPosition().y : -container->getPosition().x;
    // In the container's coordinates: a view of 400 at the top of a container of 5000 shows 4600
    // to 5000. Widgets are then built from 4200 to 5400 and forgotten outside 3400 to 6200.
    const std::pair shown{viewStart, viewStart + lengthOf(getContentSize())};
    if (!unsorted && !liveChanged && shown == revealedPart)
        return;
    revealedPart = shown;
    liveChanged = false;
    revealing = true;
    // Sorting also removes emptied entries. Otherwise they are cleared out only when they exceed a
    // quarter of the list, which keeps single removals cheap.
    if (unsorted)
        sortWatched();
    else if (unwatchedCount > watched.size() / 4)
        dropUnwatched();

    const float length = shown.second - shown.first;
    const float nearStart = shown.first - kBuildAhead * length;
    const float nearEnd = shown.second + kBuildAhead * length;
    // The list is ordered by start, but a widget that starts earlier may still reach in. If the
    // near part begins at 4200 and the longest widget is 300, the search begins at 3900, and each
    // end is then checked.
    const auto first = std::ranges::lower_bound(watched, nearStart - longestWatched, {}, &Watched::start);
    // Building may watch more widgets, which only marks the list unsorted for the next look.
    for (auto i = static_cast<std::size_t>(first - watched.begin()); i < watched.size() && watched[i].start < nearEnd;
         ++i) {
        Widget* widget = watched[i].widget;
        if (widget && watched[i].end > nearStart)
            widget->buildNow();
    }

    const float farStart = shown.first - kForgetBeyond * length;
    const float farEnd = shown.second + kForgetBeyond * length;
    // The loop erases from live, so it walks a copy.
    for (Widget* widget : std::vector(live)) {
        const auto span = spanOf(*widget);
        // A widget that is no longer inside the container has no span and is forgotten too.
        if (span && span->second > farStart && span->first < farEnd)
            continue;
        widget->deferred->live = false;
        std::erase(live, widget);
        widget->unbuild();
    }
    revealing = false;
}

std::optional<std::pair<float, float>> ScrollView::spanOf(const Widget& widget) const
{
    Rect box = widget.getBoundingBox();
    const Node* above = widget.getParent();
    // Each step carries the box into the next parent's coordinates, until it is in those of the
    // container.
    for (; above && above != container; above = above->getParent())
        box = above->getTransform().bounds(box);
    if (!above)
        return std::nullopt;
    return isVertical() ? std::pair{box.bottom(), box.top()} : std::pair{box.left(), box.right()};
}

void ScrollView::sortWatched()
{
    unsorted = false;
    std::erase_if(watched, [](const Watched& entry) { return !entry.widget; });
    unwatchedCount = 0;
    longestWatched = 0;
    for (Watched& entry : watched) {
        // One that is not in the container is never near.
        const auto span = spanOf(*entry.widget).value_or(std::pair{INFINITY, INFINITY});
        entry.start = span.first;
        entry.end = span.second;
        // Infinite spans are left out, as their length would be infinity minus infinity.
        if (std::isfinite(span.first))
            longestWatched = std::max(longestWatched, span.second - span.first);
    }
    std::ranges::stable_sort(watched, {}, &Watched::start);
    for (std::size_t slot = 0; slot < watched.size(); ++slot)
        watched[slot].widget->deferred->slot = slot;
}

void ScrollView::dropUnwatched()
{
    std::erase_if(watched, [](const Watched& entry) { return !entry.widget; });
    unwatchedCount = 0;
    // Erasing keeps the order, so no sorting is needed, but unwatch finds entries by slot and the
    // slots must match again.
    for (std::size_t slot = 0; slot < watched.size(); ++slot)
        watched[slot].widget->deferred->slot = slot;
}

} // namespace engine
