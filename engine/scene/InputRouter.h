#pragma once

#include "engine/scene/Node.h"

namespace engine {

/// Decides which nodes hear a touch or a key.
class InputRouter {
public:
    void touch(Node* root, TouchPhase phase, Vec2 location);
    static void pressKey(Node& root, int code);
    /// Forgets the touch that is down, telling nobody.
    void reset() { claims.clear(); }

private:
    struct Candidate {
        Ref<Node> node;
        std::shared_ptr<TouchListener> listener;
    };

    static void collect(Node& root, Vec2 location, std::vector<Candidate>& inDrawingOrder);
    static bool stillListens(const Candidate& candidate);
    void begin(Node& root);
    void tell(const std::vector<Candidate>& audience, Callback<const Touch&> TouchListener::*phase) const;

    Touch finger;
    std::vector<Candidate> claims;
};

} // namespace engine
