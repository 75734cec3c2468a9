#pragma once

#include <utility>
#include <vector>

namespace engine {

/// Moves the matching elements out. Unlike erase_if, none is destroyed until the list is whole again, which matters
/// when an element owns a handler whose captures' destructors come back to the list.
template <class T, class Predicate>
std::vector<T> extractIf(std::vector<T>& list, Predicate matches)
{
    std::vector<T> extracted;
    auto kept = list.begin();
    for (T& element : list) {
        if (matches(element))
            extracted.push_back(std::move(element));
        else
            std::swap(*kept++, element);
    }
    list.erase(kept, list.end());
    return extracted;
}

} // namespace engine
