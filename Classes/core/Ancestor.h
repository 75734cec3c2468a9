// How a row or a page finds the screen that it is part of.
#pragma once

#include "engine/scene/Node.h"

/// The nearest of the node's ancestors that is a T; null when there is none.
template <class T>
T* ancestorOf(const engine::Node& node)
{
    for (engine::Node* ancestor = node.getParent(); ancestor; ancestor = ancestor->getParent()) {
        if (T* match = engine::as<T>(ancestor))
            return match;
    }
    return nullptr;
}
