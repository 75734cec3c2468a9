// The action type, and the actions that combine others.
#include "engine/actions/Action.h"

#include "engine/actions/Easing.h"
#include "engine/scene/Node.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace engine {
namespace {

constexpr float kForever = std::numeric_limits<float>::infinity();

using Actions = std::vector<Action>;

// Reverses each action but keeps their order, so sequence turns its list round first. An action
// without a reverse becomes an empty one, which takes no time.
Actions eachReversed(Actions actions)
{
    for (Action& action : actions)
        action = action.reversed();
    return actions;
}

/// Plays `count` steps one after another; `stepAt` names each.
struct SerialPlayback {
    std::function<const Action&(std::size_t)> stepAt;
    std::size_t count;
    float total;
    // The node and the stop flag are held by reference and must outlive the playback.
    Node& node;
    const bool& stopped;
    std::size_t index = 0;
    double stepStart = 0;
    Action::Playback current;

    // With steps of 1 and 2 seconds, a first call at 1.5 plays the first step at 1, its exact end,
    // then starts the second and plays it at 0.5. A step starts only when its turn comes, and one
    // call can pass through several.
    void operator()(float time)
    {
        for (;; ++index, current = nullptr) {
            const Action& step = stepAt(index);
            const float length = step.duration();
            // After a stop, only the instant steps that directly follow still run.
            if (stopped && (length > 0 || std::isinf(total)))
                return;
            if (!current)
                current = step.start(node, stopped);

            // The last step stays current, since an easing may overshoot the end and come back.
            const auto intoStep = static_cast<float>(time - stepStart);
            // From the total on, the last step's time is counted from the total and not from
            // stepStart, so rounding cannot leave it short: with a total of 3 and a last step of
            // 2, time 3.1 gives 2.1.
            if (index + 1 == count)
                return current(time >= total ? length + (time - total) : intoStep);
            // The test against the total makes earlier steps end as well when rounding would leave
            // one just short.
            if (intoStep < length && time < total)
                return current(intoStep);
            current(length);
            stepStart += length;
        }
    }
};

Action repeated(Action action, std::size_t count, float total, std::function<Action()> reverse)
{
    const auto start = [=](Node& node, const bool& stopped) {
        // The return type is needed: the reference leads to the lambda's own copy of the action,
        // which lives as long as stepAt. A returned value would be gone after the call.
        return SerialPlayback{[action](std::size_t) -> const Action& { return action; }, count, total, node, stopped};
    };
    return {total, start, std::move(reverse)};
}

} // namespace

struct Action::Description {
    float duration;
    Starter starter;
    std::function<Action()> reverse;
};

// A negative or NaN duration fails the comparison and becomes 0.
Action::Action(float duration, Starter starter, std::function<Action()> reverse)
    : description(std::make_shared<Description>(duration > 0 ? duration : 0, std::move(starter), std::move(reverse)))
{
}

float Action::duration() const
{
    return description ? description->duration : 0;
}

Action Action::reversed() const
{
    return description && description->reverse ? description->reverse() : Action{};
}

Action::Playback Action::start(Node& node, const bool& stopped) const
{
    return description ? description->starter(node, stopped) : [](float) {};
}

Action sequence(Actions steps)
{
    // SerialPlayback asks for step 0 without a check, so an empty list must not reach it.
    if (steps.empty())
        return {};
    float total = 0;
    for (const Action& step : steps)
        total += step.duration();

    const auto start = [=](Node& node, const bool& stopped) {
        return SerialPlayback{[steps](std::size_t i) -> const Action& { return steps[i]; }, steps.size(), total, node,
                              stopped};
    };
    return {total, start, [=] { return sequence(eachReversed({steps.rbegin(), steps.rend()})); }};
}

Action parallel(Actions strands)
{
    float total = 0;
    for (const Action& strand : strands)
        total = std::max(total, strand.duration());

    struct Strand {
        Action::Playback play;
        float length;
        bool finished = false;
    };
    const auto start = [=](Node& node, const bool& stopped) {
        std::vector<Strand> playing;
        for (const Action& strand : strands)
            playing.push_back({strand.start(node, stopped), strand.duration()});

        return [playing = std::move(playing), total](float time) mutable {
            for (Strand& strand : playing) {
                // Only the longest strands follow an easing past the end.
                const bool over = strand.length < total && time >= strand.length;
                // With strands of 1 and 2 seconds, the first is played at exactly 1 when time
                // reaches or passes that, then left alone. If an easing brings time back below 1,
                // it plays again.
                if (!over || !strand.finished)
                    strand.play(over ? strand.length : time);
                strand.finished = over;
            }
        };
    };
    // Reversed strands also begin together, so a shorter one runs at the start and not at the end.
    return {total, start, [=] { return parallel(eachReversed(strands)); }};
}

Action repeat(Action action, int times)
{
    if (!action || times <= 0)
        return {};
    return repeated(action, static_cast<std::size_t>(times), action.duration() * static_cast<float>(times),
                    [=] { return repeat(action.reversed(), times); });
}

Action forever(Action action)
{
    if (!action)
        return {};
    const auto reverse = [=] { return forever(action.reversed()); };
    if (action.duration() > 0)
        return repeated(action, SIZE_MAX, kForever, reverse);

    // In SerialPlayback an instant action would go through SIZE_MAX rounds within one call, so
    // here it is started and played once for each call.
    const auto oncePerFrame = [=](Node& node, const bool& stopped) {
        return [=, &node, &stopped](float) { action.start(node, stopped)(0); };
    };
    return {kForever, oncePerFrame, reverse};
}

Action ease(Ease curve, Action action)
{
    const float length = action.duration();
    // The playback below divides by the length, which 0 does not allow, and an infinite length
    // times a fraction of 0 is NaN.
    if (length == 0 || std::isinf(length))
        return action;

    const auto start = [=](Node& node, const bool& stopped) {
        return [=, play = action.start(node, stopped)](float time) { play(length * applyEase(curve, time / length)); };
    };
    return {length, start, [=] { return ease(mirrored(curve), action.reversed()); }};
}

Action speedUp(float factor, Action action)
{
    if (!(factor > 0))
        return action;
    const float length = action.duration() / factor;
    const auto start = [=](Node& node, const bool& stopped) {
        return [=, play = action.start(node, stopped)](float time) {
            // A 3 second action at factor 2 lasts 1.5. At that moment it gets exactly 3, since the
            // product could round to just under it.
            play(time == length ? action.duration() : time * factor);
        };
    };
    return {length, start, [=] { return speedUp(factor, action.reversed()); }};
}

Action targeted(Node* target, Action action)
{
    // A delay of the same length keeps the timing of a sequence around it.
    if (!target)
        return delay(action.duration());
    // The node that the action is started on is ignored, and the Ref keeps the target alive as
    // long as the action exists.
    const Ref<Node> kept = target;
    return {action.duration(), [=](Node&, const bool& stopped) { return action.start(*kept, stopped); },
            [=] { return targeted(kept, action.reversed()); }};
}

} // namespace engine
