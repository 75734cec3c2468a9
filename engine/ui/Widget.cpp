/*
 * Handles a widget's touches, the viewports that may take them over, and content that is built
 * late. A touch passes through beginTouch, moveTouch and endTouch; all enclosing viewports are
 * held first, and one of them may then claim the drag, which rules out a tap on a widget inside
 * it. Deferred content is built by the nearest ScrollView above, or at once if there is none.
 * Leaving the scene ends both the watching and the hold on the viewports.
 */
#include "engine/ui/Widget.h"

#include "engine/ui/ScrollView.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

/// How far a finger may wander before its touch is a drag.
constexpr float kDragThreshold = 10;

std::uint8_t blend(int first, int second)
{
    // Treats 255 as 1: 255 leaves the other value as it is, and 128 with 128 gives 64.
    return static_cast<std::uint8_t>(first * second / 255);
}

} // namespace

Widget::Widget()
{
    setAnchor(Anchor::Centre);
}

Widget::~Widget()
{
    if (deferred && deferred->watcher)
        deferred->watcher->unwatch(*this);
}

void Widget::buildWhenSeen(Callback<> build, Callback<> forget)
{
    // The old registration has to go before its record is replaced, since the view finds its entry
    // through the slot stored there.
    if (deferred && deferred->watcher)
        deferred->watcher->unwatch(*this);
    deferred = std::make_unique<Deferred>(std::move(build), std::move(forget));
    if (isRunning())
        startWatching();
}

void Widget::buildNow()
{
    if (!deferred || deferred->built)
        return;
    // Set before the callback runs, so a call to buildNow from within it returns at once.
    deferred->built = true;
    // What cannot be forgotten needs no more watching.
    if (deferred->watcher && !deferred->forget)
        deferred->watcher->unwatch(*this);
    else if (deferred->watcher)
        deferred->watcher->keepLive(*this);
    deferred->build();
}

bool Widget::isBuilt() const
{
    return !deferred || deferred->built;
}

void Widget::unbuild()
{
    if (!deferred || !deferred->built || !deferred->forget)
        return;
    deferred->built = false;
    removeAllChildren();
    deferred->forget();
}

void Widget::startWatching()
{
    // Content that is built and cannot be forgotten has no further use for a watcher.
    if (deferred->watcher || (deferred->built && !deferred->forget))
        return;
    for (Node* above = getParent(); above; above = above->getParent())
        if (auto* view = as<ScrollView>(above)) {
            view->watch(*this);
            return;
        }
    // Without a ScrollView above, nothing would ever report the widget as near.
    buildNow();
}

void Widget::onEnter()
{
    Node::onEnter();
    if (deferred && isRunning())
        startWatching();
}

void Widget::setTouchEnabled(bool value)
{
    if (value == touchEnabled)
        return;
    touchEnabled = value;
    noteTakesTouches(value);
    touchEnabledChanged();
}

void Widget::setSwallowsTouches(bool value)
{
    ownListener().swallows = value;
}

void Widget::onTouch(Callback<Widget*, TouchPhase> handler)
{
    touchHandler = std::move(handler);
    setTouchEnabled(true);
}

void Widget::onTap(Callback<Widget*> handler)
{
    onTouch([handler = std::move(handler)](Widget* sender, TouchPhase phase) {
        if (phase == TouchPhase::Ended)
            handler(sender);
    });
}

void Widget::onExit()
{
    if (deferred && deferred->watcher)
        deferred->watcher->unwatch(*this);
    pressed = false;
    // A widget may leave in the middle of a touch. A viewport left with its grip would ignore the
    // next finger.
    letGoOfViewports();
    Node::onExit();
}

Size Widget::fingerRoom(Size size)
{
    return {std::max(size.width, kFingerWidth), std::max(size.height, kFingerWidth)};
}

void Widget::drawPiece(Node& piece, Renderer& renderer, const Affine& toWorld) const
{
    const Color shade = getDisplayedColor();
    if (shade == kWhite) {
        piece.visit(renderer, toWorld);
        return;
    }
    // The piece is tinted only for this visit and then gets its own colour back; otherwise the
    // shade would multiply in again with each frame.
    const Color ownColor = piece.getColor();
    const int ownOpacity = piece.getOpacity();
    piece.setColor({blend(ownColor.r, shade.r), blend(ownColor.g, shade.g), blend(ownColor.b, shade.b)});
    piece.setOpacity(blend(ownOpacity, shade.a));
    piece.visit(renderer, toWorld);
    piece.setColor(ownColor);
    piece.setOpacity(ownOpacity);
}

std::shared_ptr<TouchListener> Widget::getOwnTouchListener()
{
    // A touch that began while touch was enabled still has to end.
    if (touchEnabled)
        ownListener();
    return listener;
}

TouchListener& Widget::ownListener()
{
    if (!listener)
        listener = std::make_shared<TouchListener>(
            TouchListener{.began = [this](const Touch& finger) { return beginTouch(finger); },
                          .moved = {this, &Widget::moveTouch},
                          .ended = [this](const Touch& finger) { endTouch(finger, true); },
                          .cancelled = [this](const Touch& finger) { endTouch(finger, false); }});
    return *listener;
}

bool Widget::letsTouchesIn(Vec2 world) const
{
    return enabled && Node::letsTouchesIn(world);
}

bool Widget::isReachableAt(Vec2 world)
{
    if (!touchEnabled || Rect{{}, getContentSize()}.isEmpty() || !containsWorldPoint(world))
        return false;
    // Every ancestor is asked too, so a disabled parent blocks the widgets inside it.
    for (const Node* node = this; node; node = node->getParent())
        if (!node->letsTouchesIn(world))
            return false;
    return true;
}

bool Widget::beginTouch(const Touch& finger)
{
    if (!isReachableAt(finger.location))
        return false;
    touch = finger;
    pressed = true;
    // Viewports still held from an earlier touch are released before new ones are collected.
    letGoOfViewports();
    for (Node* node = this; node; node = node->getParent()) {
        auto* viewport = as<Viewport>(node);
        // A viewport touched directly can be dragged even if it does not take over drags from
        // widgets inside.
        if (viewport && viewport->isTouchEnabled() && (viewport == this || viewport->takesOverDrags)) {
            viewport->hold(finger.location);
            heldViewports.push_back(viewport);
        }
    }
    report(TouchPhase::Began);
    return true;
}

void Widget::moveTouch(const Touch& finger)
{
    touch = finger;
    // Once chosen, the viewport keeps the drag until the touch ends, even if the finger changes
    // direction.
    if (!draggedViewport)
        draggedViewport = chooseViewport();
    if (draggedViewport)
        draggedViewport->dragTo(finger.location);
    // Sliding off the widget and back presses it again, unless another viewport has taken the
    // drag.
    pressed = (!draggedViewport || draggedViewport == this) && containsWorldPoint(finger.location);
    report(TouchPhase::Moved);
}

void Widget::endTouch(const Touch& finger, bool lifted)
{
    touch = finger;
    // Checked again at the end, because the widget or a parent may have been disabled during the
    // touch. It has to be read before pressed is cleared.
    const bool tapped = lifted && pressed && isReachableAt(finger.location);
    pressed = false;
    letGoOfViewports();
    report(tapped ? TouchPhase::Ended : TouchPhase::Cancelled);
}

/// Of nested viewports, the one along whose direction the finger has come furthest.
Viewport* Widget::chooseViewport() const
{
    Viewport* chosen = nullptr;
    float furthest = kDragThreshold;
    for (Viewport* viewport : heldViewports) {
        const float distance = std::abs(viewport->along(touch.location - touch.start));
        // A finger 14 across and 30 down picks the vertical viewport. On a tie the inner one wins,
        // since it was collected first; exactly 10 units pick none.
        if (distance > furthest) {
            chosen = viewport;
            furthest = distance;
        }
    }
    return chosen;
}

void Widget::letGoOfViewports()
{
    draggedViewport = nullptr;
    // The list is emptied before the calls, so if letting go leads back here, no viewport is
    // released twice.
    for (Viewport* viewport : std::exchange(heldViewports, {}))
        viewport->letGo();
}

void Widget::report(TouchPhase phase)
{
    keepForFrame();
    // The widget's own reaction comes before the handler, which therefore sees its result.
    react(phase);
    touchHandler(this, phase);
}

} // namespace engine
