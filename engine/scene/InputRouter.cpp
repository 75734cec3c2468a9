#include "engine/scene/InputRouter.h"

#include <algorithm>

namespace engine {
namespace {

/// Calls `visitor` for every node of the tree, in drawing order.
void walk(Node& root, const auto& visitor)
{
    walkInDrawingOrder(
        root, [](const Node&) { return true; }, visitor);
}

} // namespace

void InputRouter::touch(Node* root, TouchPhase phase, Vec2 location)
{
    if (phase == TouchPhase::Began) {
        tell(std::exchange(claims, {}), &TouchListener::cancelled); // a release that never came
        finger = {location, location, location};
        if (root)
            begin(*root);
        return;
    }
    finger.previous = std::exchange(finger.location, location);
    if (phase == TouchPhase::Moved)
        tell(std::vector(claims), &TouchListener::moved);
    else
        tell(std::exchange(claims, {}), phase == TouchPhase::Ended ? &TouchListener::ended : &TouchListener::cancelled);
}

void InputRouter::begin(Node& root)
{
    std::vector<Candidate> candidates;
    collect(root, candidates);
    std::ranges::reverse(candidates);
    std::ranges::stable_sort(candidates, {},
                             [](const Candidate& each) { return std::min(each.listener->priority, 0); });

    for (const Candidate& candidate : candidates) {
        const TouchListener& listener = *candidate.listener;
        if (!stillListens(candidate) || (listener.began && !listener.began(finger)))
            continue;
        claims.push_back(candidate);
        if (listener.swallows)
            break;
    }
}

void InputRouter::collect(Node& root, std::vector<Candidate>& inDrawingOrder)
{
    walk(root, [&](Node& node) {
        for (const auto& listener : node.touchListeners)
            inDrawingOrder.push_back({&node, listener});
        if (auto own = node.getOwnTouchListener())
            inDrawingOrder.push_back({&node, std::move(own)});
    });
}

bool InputRouter::stillListens(const Candidate& candidate)
{
    Node& node = *candidate.node;
    return node.isRunning() && (candidate.listener == node.getOwnTouchListener() ||
                                std::ranges::count(node.touchListeners, candidate.listener) > 0);
}

void InputRouter::tell(const std::vector<Candidate>& audience, Callback<const Touch&> TouchListener::*phase) const
{
    for (const Candidate& claim : audience)
        if (stillListens(claim))
            (*claim.listener.*phase)(finger);
}

void InputRouter::pressKey(Node& root, int code)
{
    Node* topmost = nullptr;
    walk(root, [&](Node& node) {
        if (node.keyListener)
            topmost = &node;
    });
    if (topmost)
        topmost->keyListener(code);
}

} // namespace engine
