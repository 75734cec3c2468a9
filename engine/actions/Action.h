// Actions: changes to a node over time, built with the functions below and started with Node::run.
#pragma once

#include "engine/base/Callback.h"
#include "engine/base/Geometry.h"
#include "engine/base/Object.h"
#include "engine/render/Textures.h"

#include <functional>
#include <memory>
#include <vector>

namespace engine {

class Node;

/// An immutable description, so it can be copied, kept, and run any number of times on any nodes.
/// A default-made one is null: running it does nothing, and groups leave it out.
class Action {
public:
    /// One run on one node: called with the seconds since its start, from 0 to the duration. An easing may overshoot.
    using Playback = std::function<void(float)>;
    /// Begins a run. `stopped` turns true when the run is cancelled, possibly from inside it.
    using Starter = std::function<Playback(Node& node, const bool& stopped)>;

    Action() = default;
    Action(float duration, Starter starter, std::function<Action()> reverse = {});

    explicit operator bool() const { return description != nullptr; }
    /// In seconds; infinite for forever().
    float duration() const;
    /// The action that undoes this one. Actions towards an absolute value have none, and give a null action.
    Action reversed() const;
    Playback start(Node& node, const bool& stopped) const;

private:
    struct Description;
    std::shared_ptr<const Description> description;
};

enum class Ease {
    SineIn,
    SineOut,
    SineInOut,
    ExponentialIn,
    ExponentialOut,
    ExponentialInOut,
    BounceIn,
    BounceOut,
    BounceInOut,
    ElasticIn,
    ElasticOut,
    ElasticInOut,
    BackIn,
    BackOut,
    BackInOut,
    QuinticIn,
    QuinticOut,
    QuinticInOut,
};

Action moveTo(float seconds, Vec2 position);
Action moveBy(float seconds, Vec2 offset);
Action scaleTo(float seconds, float scale);
Action scaleTo(float seconds, float scaleX, float scaleY);
Action scaleBy(float seconds, float factor);
Action scaleBy(float seconds, float factorX, float factorY);
Action rotateBy(float seconds, float degrees);
Action fadeTo(float seconds, int opacity);
Action fadeIn(float seconds);
Action fadeOut(float seconds);
Action tintTo(float seconds, Color color);
Action delay(float seconds);
/// Shows each frame on a Sprite in turn, and leaves the last.
Action animate(Vector<SpriteFrame> frames, float secondsPerFrame);

Action placeAt(Vec2 position);
Action show();
Action hide();
Action removeSelf();
/// The handler may take the node that runs the action.
Action call(Callback<Node*> handler);

Action sequence(std::vector<Action> steps);
Action parallel(std::vector<Action> strands);
Action repeat(Action action, int times);
Action forever(Action action);
Action ease(Ease curve, Action action);
/// Plays the action `factor` times as fast.
Action speedUp(float factor, Action action);
/// Plays the action on another node, which it keeps alive.
Action targeted(Node* target, Action action);

template <std::same_as<Action>... More>
Action sequence(Action first, Action second, More... more)
{
    return sequence({std::move(first), std::move(second), std::move(more)...});
}

template <std::same_as<Action>... More>
Action parallel(Action first, Action second, More... more)
{
    return parallel({std::move(first), std::move(second), std::move(more)...});
}

} // namespace engine
