#include "engine/scene/InputRouter.h"

#include "engine/scene/TouchMap.h"

#include <algorithm>

namespace engine {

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
    collect(root, finger.location, candidates);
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

/// Walks the tree in drawing order, by a stack of its own, into the branches that hold a listener that could claim
/// the touch: one added to a node, which hears every touch, or a widget, where nothing above keeps the touch from it
/// and, below a node of many children, only in those that lie under the finger.
void InputRouter::collect(Node& root, Vec2 location, std::vector<Candidate>& inDrawingOrder)
{
    struct Step {
        Node* node;
        bool widgetsMayClaim;
        std::size_t first; ///< where its branches begin in `branches`, and end
        std::size_t end;
        std::size_t next;
        bool visited = false;
    };
    std::vector<Step> steps;
    std::vector<Node*> branches;
    std::vector<std::size_t> under;

    const auto enter = [&](Node& node, bool widgetsAbove) {
        const bool widgets = widgetsAbove && node.listeners.widgets > 0 && node.letsTouchesIn(location);
        if (!widgets && node.listeners.added == 0)
            return;
        const Vector<Node>& children = node.getBranches();
        const auto wanted = [&](const Node& child) {
            return child.listeners.added > 0 || (widgets && child.listeners.widgets > 0);
        };
        const std::size_t first = branches.size();
        if (widgets && children.size() >= TouchMap::kManyChildren) {
            if (!node.touchMap)
                node.touchMap = std::make_unique<TouchMap>();
            under.clear();
            node.touchMap->find(node, node.toLocal(location), under);
            // Listeners added in the branches hear the touch wherever it falls.
            if (node.listeners.added > std::ssize(node.touchListeners)) {
                for (std::size_t index = 0; index < children.size(); ++index)
                    if (Node& child = *children[index];
                        child.listeners.added > 0 ||
                        (child.listeners.widgets > 0 && std::ranges::binary_search(under, index)))
                        branches.push_back(&child);
            } else {
                for (const std::size_t index : under)
                    if (children[index]->listeners.widgets > 0)
                        branches.push_back(children[index].get());
            }
        } else if (widgets || node.listeners.added > std::ssize(node.touchListeners)) {
            for (Node* child : children)
                if (wanted(*child))
                    branches.push_back(child);
        }
        steps.push_back({&node, widgets, first, branches.size(), first});
    };
    const auto visit = [&](Node& node, bool widgets) {
        for (const auto& listener : node.touchListeners)
            inDrawingOrder.push_back({&node, listener});
        if (widgets && node.takesTouches)
            if (auto own = node.getOwnTouchListener())
                inDrawingOrder.push_back({&node, std::move(own)});
    };

    enter(root, true);
    while (!steps.empty()) {
        Step& step = steps.back();
        if (!step.visited && (step.next == step.end || branches[step.next]->getOrder() >= 0)) {
            step.visited = true;
            visit(*step.node, step.widgetsMayClaim);
        } else if (step.next == step.end) {
            branches.resize(step.first);
            steps.pop_back();
        } else {
            // Entering may add a step, which moves this one.
            enter(*branches[step.next++], step.widgetsMayClaim);
        }
    }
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
    // The last in drawing order: in the last branch drawn after the node that holds one, else the node itself, else
    // in the last of those drawn before it.
    Node* node = &root;
    while (node->listeners.keys > (node->keyListener ? 1 : 0)) {
        const Vector<Node>& children = node->getBranches();
        const auto holder = std::find_if(children.rbegin(), children.rend(),
                                         [](const Node* child) { return child->listeners.keys > 0; });
        if (holder == children.rend() || ((*holder)->getOrder() < 0 && node->keyListener))
            break;
        node = *holder;
    }
    if (node->keyListener)
        node->keyListener(code);
}

} // namespace engine
