#include "engine/actions/ActionRunner.h"

#include "engine/base/Extract.h"
#include "engine/scene/Node.h"

#include <algorithm>

namespace engine {
namespace {

/// Keeps an action of a whole number of frames from lasting one more.
constexpr double kTolerance = 1e-5;

} // namespace

ActionRunner& actionRunner()
{
    static auto& instance = *new ActionRunner;
    return instance;
}

void ActionRunner::add(Node& node, const Action& action)
{
    runs.push_back(std::make_unique<Run>(&node, action));
}

void ActionRunner::stop(const Node& node)
{
    for (const auto& run : runs)
        if (run->node == &node)
            run->stopped = true;
}

int ActionRunner::count(const Node& node) const
{
    return static_cast<int>(
        std::ranges::count_if(runs, [&](const auto& run) { return run->node == &node && !run->stopped; }));
}

void ActionRunner::update(float seconds)
{
    // What a callback starts waits for the next frame.
    for (std::size_t i = 0, count = runs.size(); i < count; ++i)
        if (Run& run = *runs[i]; !run.stopped && run.node->isRunning())
            advance(run, seconds);
    extractIf(runs, [](const auto& run) { return run->stopped; });
}

void ActionRunner::advance(Run& run, float seconds)
{
    if (!run.playback)
        run.playback = run.action.start(*run.node, run.stopped);
    run.elapsed += seconds;
    const bool over = run.elapsed + kTolerance >= run.action.duration();
    run.playback(over ? run.action.duration() : static_cast<float>(run.elapsed));
    run.stopped |= over;
}

void ActionRunner::clear()
{
    std::exchange(runs, {});
}

} // namespace engine
