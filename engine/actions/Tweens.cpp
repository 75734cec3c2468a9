// The actions that change one property of a node, over time or at once.
#include "engine/actions/Action.h"
#include "engine/scene/Sprite.h"

#include <algorithm>
#include <cmath>

namespace engine {

/// Lets the move actions set a position without it counting as a move from outside.
struct Motion {
    // Writes the position field directly; moveTo and moveBy set every step through here and so
    // never go through setPosition.
    static void slide(Node& node, Vec2 position)
    {
        node.position = position;
        node.noteMoved();
    }
    static Vec2 drift(const Node& node) { return node.drift; }
};

namespace {

/// `begin` reads the node's starting state and returns what applies a progress of 0 to 1.
template <class Begin>
Action tween(float seconds, Begin begin, std::function<Action()> reverse = {})
{
    // begin(node) runs when a run starts, not when the action is built, so each run measures from
    // the state the node has at that moment. A duration of 0 goes straight to progress 1 instead
    // of dividing by zero.
    const auto start = [=](Node& node, const bool&) {
        return [=, apply = begin(node)](float time) { apply(seconds > 0 ? time / seconds : 1); };
    };
    return {seconds, start, std::move(reverse)};
}

// The playback may be called more than once, but the effect must happen once per run. The flag is
// set before the effect is called, so a call coming back from inside it does nothing either. Each
// start makes a fresh flag, so the action can be run again.
Action instant(Callback<Node*> effect, std::function<Action()> reverse)
{
    const auto start = [effect = std::move(effect)](Node& node, const bool&) {
        return [effect, &node, done = false](float) mutable {
            if (!std::exchange(done, true))
                effect(&node);
        };
    };
    return {0, start, std::move(reverse)};
}

// std::lerp gives exactly `to` at t = 1, so a finished move or scale leaves no rounding error.
Vec2 lerp(Vec2 from, Vec2 to, float t)
{
    return {std::lerp(from.x, to.x, t), std::lerp(from.y, to.y, t)};
}

// An easing may push t outside 0 to 1, hence the clamp: from 0 to 255 at t = 1.2 gives 306, which
// is held at 255, where the bare cast would wrap it round to 50.
std::uint8_t lerpByte(int from, int to, float t)
{
    return static_cast<std::uint8_t>(std::clamp(std::lround(std::lerp(from, to, t)), 0L, 255L));
}

// Reads the starting scale when called, so it must be called from a tween's `begin`, as scaleTo
// and scaleBy do.
auto scaling(Node& node, Vec2 to)
{
    return [&node, to, from = Vec2{node.getScaleX(), node.getScaleY()}](float t) {
        const Vec2 scale = lerp(from, to, t);
        node.setScaleX(scale.x);
        node.setScaleY(scale.y);
    };
}

// Starts from the opacity the node has, so fading in a half-transparent node does not first make
// it vanish.
Action fade(float seconds, int opacity, std::function<Action()> reverse)
{
    const auto begin = [=](Node& node) {
        return [=, &node, from = node.getOpacity()](float t) { node.setOpacity(lerpByte(from, opacity, t)); };
    };
    return tween(seconds, begin, std::move(reverse));
}

} // namespace

// The path is fixed at the start: a position set by other code during the run is overwritten at
// the next step.
Action moveTo(float seconds, Vec2 position)
{
    return tween(seconds, [=](Node& node) {
        return [=, &node, from = node.getPosition()](float t) { Motion::slide(node, lerp(from, position, t)); };
    });
}

// Adds whatever the drift has gained since the start, so a shift from outside is kept. From (10,
// 0) with an offset of (100, 0), if the drift grows by (5, 0), halfway is 10 + 5 + 50 = 65.
Action moveBy(float seconds, Vec2 offset)
{
    const auto begin = [=](Node& node) {
        return [=, &node, from = node.getPosition(), drift = Motion::drift(node)](float t) {
            Motion::slide(node, from + (Motion::drift(node) - drift) + offset * t);
        };
    };
    return tween(seconds, begin, [=] { return moveBy(seconds, -offset); });
}

Action scaleTo(float seconds, float scale)
{
    return scaleTo(seconds, scale, scale);
}

Action scaleTo(float seconds, float scaleX, float scaleY)
{
    return tween(seconds, [=](Node& node) { return scaling(node, {scaleX, scaleY}); });
}

Action scaleBy(float seconds, float factor)
{
    return scaleBy(seconds, factor, factor);
}

// The factors apply to the scale at the start of the run: 2 takes 1.5 to 3, and the reverse, with
// 0.5, takes 3 back to 1.5.
Action scaleBy(float seconds, float factorX, float factorY)
{
    const auto begin = [=](Node& node) {
        return scaling(node, {node.getScaleX() * factorX, node.getScaleY() * factorY});
    };
    return tween(seconds, begin, [=] { return scaleBy(seconds, 1 / factorX, 1 / factorY); });
}

// The angle is not wrapped, so 720 degrees makes two full turns.
Action rotateBy(float seconds, float degrees)
{
    const auto begin = [=](Node& node) {
        return [=, &node, from = node.getRotation()](float t) { node.setRotation(from + degrees * t); };
    };
    return tween(seconds, begin, [=] { return rotateBy(seconds, -degrees); });
}

Action fadeTo(float seconds, int opacity)
{
    return fade(seconds, opacity, {});
}

Action fadeIn(float seconds)
{
    return fade(seconds, 255, [=] { return fadeOut(seconds); });
}

Action fadeOut(float seconds)
{
    return fade(seconds, 0, [=] { return fadeIn(seconds); });
}

Action tintTo(float seconds, Color color)
{
    return tween(seconds, [=](Node& node) {
        return [=, &node, from = node.getColor()](float t) {
            node.setColor({lerpByte(from.r, color.r, t), lerpByte(from.g, color.g, t), lerpByte(from.b, color.b, t)});
        };
    });
}

Action delay(float seconds)
{
    return tween(
        seconds, [](Node&) { return [](float) {}; }, [=] { return delay(seconds); });
}

// The frames are held by a shared pointer, so copies of the action and its runs share one list.
// Four frames at 0.1 seconds last 0.4; progress 0.6 gives 2.4, frame 2, and progress 1 gives 4,
// clamped to 3. With no frames the duration is 0 and nothing is shown; on a node that is not a
// Sprite the time just passes.
Action animate(Vector<SpriteFrame> frames, float secondsPerFrame)
{
    const auto shared = std::make_shared<const Vector<SpriteFrame>>(std::move(frames));
    const auto count = static_cast<float>(shared->size());
    const auto begin = [=](Node& node) {
        return [=, sprite = as<Sprite>(&node)](float t) {
            if (sprite && count > 0)
                sprite->setFrame((*shared)[static_cast<std::size_t>(std::clamp(t * count, 0.f, count - 1))]);
        };
    };
    return tween(count * secondsPerFrame, begin, [=] {
        return animate({shared->rbegin(), shared->rend()}, secondsPerFrame);
    });
}

// Its reverse places the node at the same position again; it does not bring back the earlier one.
Action placeAt(Vec2 position)
{
    return instant([=](Node* node) { node->setPosition(position); }, [=] { return placeAt(position); });
}

Action show()
{
    // `hide` is passed as a function, not called: if show() and hide() each built the other at
    // once, they would recurse without end.
    return instant([](Node* node) { node->setVisible(true); }, hide);
}

Action hide()
{
    return instant([](Node* node) { node->setVisible(false); }, show);
}

Action removeSelf()
{
    return instant([](Node* node) { node->removeFromParent(); }, removeSelf);
}

Action call(Callback<Node*> handler)
{
    return instant(handler, [=] { return call(handler); });
}

} // namespace engine
