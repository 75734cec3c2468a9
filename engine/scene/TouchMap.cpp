#include "engine/scene/TouchMap.h"

#include "engine/scene/Node.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

/// A box this many times the usual length of the children's is looked at on its own, so that it cannot widen the
/// search for all the others.
constexpr float kLongerThanUsual = 4;

/// The middle of the lengths, which it reorders; 0 for none.
float median(std::vector<float>& lengths)
{
    if (lengths.empty())
        return 0;
    const auto middle = lengths.begin() + static_cast<std::ptrdiff_t>(lengths.size() / 2);
    std::ranges::nth_element(lengths, middle);
    return *middle;
}

/// Widened by what rounding may put between a box measured downwards and a point brought up from the world.
Rect withSlack(const Rect& box)
{
    const float far =
        std::max({std::abs(box.left()), std::abs(box.right()), std::abs(box.bottom()), std::abs(box.top())});
    const float slack = 1 + far * 1e-5f;
    return {box.origin - Vec2{slack, slack}, {box.size.width + 2 * slack, box.size.height + 2 * slack}};
}

bool isFinite(const Rect& box)
{
    return std::isfinite(box.left()) && std::isfinite(box.right()) && std::isfinite(box.bottom()) &&
           std::isfinite(box.top());
}

} // namespace

void TouchMap::noteChanged(const Node& child)
{
    if (stale)
        return;
    const std::uint32_t slot = child.touchSlot;
    if (slot >= entries.size() || entries[slot].child != &child) {
        stale = true;
        return;
    }
    if (std::exchange(entries[slot].changed, true))
        return;
    changed.push_back(slot);
    // Past so many, looking at each on its own costs more than building the map again.
    if (changed.size() + loose.size() > 64 + entries.size() / 16)
        stale = true;
}

bool TouchMap::isCurrent(const Node& owner) const
{
    return !stale && changed.empty() && entries.size() == owner.getBranches().size();
}

void TouchMap::find(const Node& owner, Vec2 point, std::vector<std::size_t>& found)
{
    if (stale || entries.size() != owner.getBranches().size())
        build(owner);
    else
        measureChanged();

    const std::size_t first = found.size();
    const float at = alongY ? point.y : point.x;
    const auto start = std::ranges::lower_bound(sorted, at - longest, {},
                                                [this](std::uint32_t slot) { return startOf(entries[slot].box); });
    for (auto each = start; each != sorted.end() && startOf(entries[*each].box) <= at; ++each)
        if (const Entry& entry = entries[*each]; !entry.loose && entry.box.contains(point))
            found.push_back(*each);
    for (const std::uint32_t slot : loose)
        if (entries[slot].box.contains(point))
            found.push_back(slot);
    std::sort(found.begin() + static_cast<std::ptrdiff_t>(first), found.end());
}

void TouchMap::build(const Node& owner)
{
    const Vector<Node>& children = owner.getBranches();
    stale = false;
    entries.clear();
    loose.clear();
    changed.clear();
    sorted.clear();
    reach = {};
    for (std::uint32_t slot = 0; slot < children.size(); ++slot) {
        Node& child = *children[slot];
        child.touchSlot = slot;
        entries.push_back({&child, measure(child)});
        reach = slot == 0 ? entries.back().box : reach.united(entries.back().box);
    }

    // The children spread along the direction in which they overlap the least, as rows do down a list.
    std::vector<float> heights;
    std::vector<float> widths;
    for (const Entry& entry : entries)
        if (isFinite(entry.box)) {
            heights.push_back(entry.box.size.height);
            widths.push_back(entry.box.size.width);
        }
    const float usualHeight = median(heights);
    const float usualWidth = median(widths);
    alongY = reach.size.height * std::max(usualWidth, 1.0f) >= reach.size.width * std::max(usualHeight, 1.0f);

    const float longestAllowed = std::max(kLongerThanUsual * (alongY ? usualHeight : usualWidth), 1.0f);
    longest = 0;
    for (std::uint32_t slot = 0; slot < entries.size(); ++slot) {
        Entry& entry = entries[slot];
        entry.loose = !isFinite(entry.box) || lengthOf(entry.box) > longestAllowed;
        if (entry.loose) {
            loose.push_back(slot);
        } else {
            sorted.push_back(slot);
            longest = std::max(longest, lengthOf(entry.box));
        }
    }
    std::ranges::sort(sorted, {}, [this](std::uint32_t slot) { return startOf(entries[slot].box); });
}

void TouchMap::measureChanged()
{
    for (const std::uint32_t slot : changed) {
        Entry& entry = entries[slot];
        entry.box = measure(*entry.child);
        entry.changed = false;
        reach = reach.united(entry.box);
        if (!std::exchange(entry.loose, true))
            loose.push_back(slot);
    }
    changed.clear();
}

Rect TouchMap::measure(const Node& child)
{
    // A node can be touched on its content, whatever it draws.
    const auto content = [](const Node& node) { return Rect{{}, node.getContentSize()}; };
    Rect box = child.getTransform().bounds(content(child));
    walk.assign(1, {&child, child.getTransform()});
    while (!walk.empty()) {
        const auto [node, space] = walk.back();
        walk.pop_back();
        // What a map inside knows saves walking all its node holds.
        if (node->touchMap && node->touchMap->isCurrent(*node)) {
            box = box.united(space.bounds(node->touchMap->getReach()));
            continue;
        }
        for (const Node* each : node->getBranches()) {
            const Affine eachSpace = space * each->getTransform();
            box = box.united(eachSpace.bounds(content(*each)));
            if (!each->getBranches().empty())
                walk.emplace_back(each, eachSpace);
        }
    }
    return withSlack(box);
}

} // namespace engine
