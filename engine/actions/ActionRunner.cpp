#include "engine/actions/ActionRunner.h"

#include "engine/base/Extract.h"
#include "engine/scene/Node.h"

#include <algorithm>
#include <unordered_set>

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
    byNode[&node].push_back(runs.back().get());
}

void ActionRunner::stop(const Node& node)
{
    const auto found = byNode.find(&node);
    if (found == byNode.end())
        return;
    for (Run* run : found->second)
        run->stopped = true;
    byNode.erase(found);
}

int ActionRunner::count(const Node& node) const
{
    const auto found = byNode.find(&node);
    if (found == byNode.end())
        return 0;
    return static_cast<int>(std::ranges::count_if(found->second, [](const Run* run) { return !run->stopped; }));
}

void ActionRunner::update(float seconds)
{
    // What a callback starts waits for the next frame.
    for (std::size_t i = 0, count = runs.size(); i < count; ++i)
        if (Run& run = *runs[i]; !run.stopped && run.node->isRunning())
            advance(run, seconds);
    sweep();
}

void ActionRunner::sweep()
{
    const auto ended = extractIf(runs, [](const auto& run) { return run->stopped; });
    std::unordered_set<const Node*> touched;
    for (const auto& run : ended) {
        // A stopped node has been forgotten already, and another may have come to live at its address since.
        const auto found = byNode.find(run->node);
        if (found == byNode.end() || !touched.insert(run->node).second)
            continue;
        std::erase_if(found->second, [](const Run* each) { return each->stopped; });
        if (found->second.empty())
            byNode.erase(found);
    }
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
    byNode.clear();
    std::exchange(runs, {});
}

} // namespace engine
