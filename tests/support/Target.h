#pragma once

#include "engine/scene/Node.h"

#include <stdexcept>
#include <string>
#include <vector>

namespace drive {

/// A step that could not be done. Its text says why, in one line.
struct Failure : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// Names a point, or nodes that are visible: not hidden or faded out, and on the screen or in a list that is.
///
///     320 568               a point, in design units
///     text:确定  image:ok   the nodes whose text (or picture) is this or, when there are none, contains it
///     text=10  image=a.png  only those whose text (or picture) is exactly this
///     class:HomeLayer       the nodes of exactly this class
///     image:buy#2  …#-1     the second of the matches in drawing order; the last
///     class:Row#3 > text:买 what matches the right side inside what matches the left
class Target {
public:
    /// Throws Failure when the text is none of the above.
    Target(std::string_view text);
    Target(const char* text) : Target(std::string_view(text)) {}
    Target(const std::string& text) : Target(std::string_view(text)) {}
    Target(engine::Vec2 point);
    Target(engine::Number auto x, engine::Number auto y) : Target(engine::Vec2{x, y}) {}
    /// This very node, while it is visible. Null matches nothing.
    Target(engine::Node* node);

    const std::string& getName() const { return name; }
    std::optional<engine::Vec2> getPoint() const { return point; }

    /// In drawing order.
    std::vector<engine::Node*> findAll() const;
    /// The match that a player would mean: the topmost in view or, if that is in a list, the list's first in view.
    engine::Node* find() const;

private:
    enum class Property { Text, Picture, Class };

    struct Filter {
        Property property;
        std::string wanted;
        bool exact = false;
        /// From 1, or from -1 at the end; 0 is all.
        int ordinal = 0;

        std::vector<engine::Node*> apply(const std::vector<engine::Node*>& nodes) const;
    };

    static Filter parseFilter(std::string_view text);

    std::string name;
    std::optional<engine::Vec2> point;
    std::vector<Filter> filters;
    engine::Ref<engine::Node> node;
};

/// The numbers of a text that holds exactly `count` of them and nothing else.
std::optional<std::vector<float>> parseNumbers(std::string_view text, std::size_t count);

} // namespace drive
