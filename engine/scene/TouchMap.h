// Where the children of a node that holds many can be touched, so that a touch asks only those that lie under it.
#pragma once

#include "engine/base/Geometry.h"

#include <cstdint>
#include <vector>

namespace engine {

class Node;

/// Keeps, for each child, the box around all that its subtree can be touched on, in the node's space, with the boxes
/// sorted along the direction in which the children spread, as the rows of a list do. It is built at the first touch
/// that needs it, and mends itself from what the node tells it of changes.
class TouchMap {
public:
    /// Fewer children than this are asked one by one.
    static constexpr std::size_t kManyChildren = 32;

    /// Children were added, removed or reordered.
    void noteRearranged() { stale = true; }
    /// The child, or something in it, may now lie elsewhere.
    void noteChanged(const Node& child);

    /// Appends the places, among the node's children, of those whose subtree may be touched at the point, which is in
    /// the node's own space; in drawing order.
    void find(const Node& owner, Vec2 point, std::vector<std::size_t>& found);
    /// Whether it knows where all the node's present children reach, and so the box around them.
    bool isCurrent(const Node& owner) const;
    const Rect& getReach() const { return reach; }

private:
    struct Entry {
        const Node* child = nullptr;
        Rect box;
        /// Looked at one by one, not in the sorted order: too large for it, or changed since the map was built.
        bool loose = false;
        /// To be measured again.
        bool changed = false;
    };

    void build(const Node& owner);
    void measureChanged();
    Rect measure(const Node& child);
    float startOf(const Rect& box) const { return alongY ? box.bottom() : box.left(); }
    float lengthOf(const Rect& box) const { return alongY ? box.size.height : box.size.width; }

    std::vector<Entry> entries; ///< in the order of the children
    std::vector<std::uint32_t> sorted;
    std::vector<std::uint32_t> loose;
    std::vector<std::uint32_t> changed;
    std::vector<std::pair<const Node*, Affine>> walk; ///< kept from one measure to the next
    Rect reach;
    /// The longest of the sorted boxes, which bounds how far before a point one may start that holds it.
    float longest = 0;
    bool alongY = true;
    bool stale = true;
};

} // namespace engine
