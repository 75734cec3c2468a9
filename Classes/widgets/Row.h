// Lays texts and pictures out from left to right, centred on one line.
#pragma once

#include "engine/scene/Node.h"

class Row {
public:
    Row(engine::Node& parent, engine::Vec2 start) : parent(parent), next(start) {}

    /// The node begins `gap` after the end of the one before it.
    template <std::derived_from<engine::Node> T>
    T* add(T* node, float gap = 0)
    {
        skip(gap);
        parent.place(node, {.at = next, .anchor = engine::Anchor::Left});
        skip(node ? node->getWidth() : 0);
        return node;
    }

    void skip(float distance) { next.x += distance; }

private:
    engine::Node& parent;
    engine::Vec2 next;
};
