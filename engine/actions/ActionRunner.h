#pragma once

#include "engine/actions/Action.h"

#include <unordered_map>

namespace engine {

/// Advances every running action, in the order in which they were started. It does not keep their nodes alive.
class ActionRunner {
public:
    void add(Node& node, const Action& action);
    void stop(const Node& node);
    int count(const Node& node) const;

    void update(float seconds);
    void clear();

private:
    struct Run {
        Node* node;
        Action action;
        Action::Playback playback;
        double elapsed = 0;
        bool stopped = false;
    };

    static void advance(Run& run, float seconds);
    /// Forgets the runs that have ended.
    void sweep();

    std::vector<std::unique_ptr<Run>> runs;
    /// The runs of each node that have not been swept yet, so that stopping or counting them looks at no other.
    std::unordered_map<const Node*, std::vector<Run*>> byNode;
};

ActionRunner& actionRunner();

} // namespace engine
