/*
 * Finds nodes on the running scene from a short text, a point or a given node. The constructors
 * settle which of the three a target is, and a text becomes a chain of filters. findAll applies
 * the chain from the scene inwards, each filter searching the subtrees of the last one's matches,
 * and find then picks a single node. Each call searches anew, so a target can be kept while the
 * scene changes.
 */
#include "tests/support/Target.h"

#include "engine/base/Strings.h"
#include "engine/scene/Director.h"
#include "engine/ui/ScrollView.h"
#include "tests/support/Scenery.h"

#include <charconv>
#include <cmath>
#include <locale>
#include <set>
#include <sstream>

using namespace engine;

namespace drive {
namespace {

// The spaces belong to it: "class:A>text:b" is one filter.
constexpr std::string_view kInside = " > ";

template <class T>
std::optional<T> parseWhole(std::string_view text)
{
    T value{};
    if constexpr (std::is_floating_point_v<T>) {
        // Not every C++ library's from_chars reads floating point. The classic locale reads a point in every language.
        std::istringstream stream{std::string(text)};
        stream.imbue(std::locale::classic());
        // Skipping no blanks and then expecting the end makes the number fill the text: "1.5" is
        // read, " 1.5" and "1.5x" are not.
        return stream >> std::noskipws >> value && stream.peek() == EOF ? std::optional(value) : std::nullopt;
    } else {
        const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
        return error == std::errc() && end == text.data() + text.size() ? std::optional(value) : std::nullopt;
    }
}

/// The shown nodes of the subtrees, each once, although one subtree may lie in another.
std::vector<Node*> shownNodesOf(const std::vector<Node*>& roots)
{
    if (roots.size() == 1)
        return shownNodes(roots.front());
    std::vector<Node*> nodes;
    // The set only tells repeats; the vector keeps the order of first finding, on which ordinals
    // and find depend.
    std::set<Node*> seen;
    for (Node* root : roots)
        for (Node* node : shownNodes(root))
            if (seen.insert(node).second)
                nodes.push_back(node);
    return nodes;
}

ScrollView* listAround(Node* node)
{
    // Starts at the parent, so a list is not taken as lying in itself.
    for (Node* above = node->getParent(); above; above = above->getParent())
        if (auto* list = as<ScrollView>(above))
            return list;
    return nullptr;
}

} // namespace

std::optional<std::vector<float>> parseNumbers(std::string_view text, std::size_t count)
{
    std::vector<float> numbers;
    for (const std::string& word : split(text, ' ')) {
        const auto number = parseWhole<float>(word);
        if (!number || !std::isfinite(*number))
            return std::nullopt;
        numbers.push_back(*number);
    }
    return numbers.size() == count ? std::optional(numbers) : std::nullopt;
}

Target::Target(std::string_view text) : name(text)
{
    // Two numbers always mean a point. Filters then stay empty, which is how findAll tells a text
    // from the other forms.
    if (const auto numbers = parseNumbers(text, 2)) {
        point = Vec2{numbers->front(), numbers->back()};
        return;
    }
    for (auto cut = text.find(kInside); cut != text.npos; cut = text.find(kInside)) {
        // "class:A > text=b" stores class:A here and leaves "text=b" for the line after the loop,
        // so a text target has at least one filter.
        filters.push_back(parseFilter(text.substr(0, cut)));
        text.remove_prefix(cut + kInside.size());
    }
    filters.push_back(parseFilter(text));
}

Target::Target(Vec2 point) : name(format("%g %g", point.x, point.y)), point(point) {}

Target::Target(Node* node) : name(node ? "the given " + classOf(*node) : "a null node"), node(node) {}

Target::Filter Target::parseFilter(std::string_view text)
{
    static const std::map<std::string_view, Property> properties{
        {"text", Property::Text}, {"image", Property::Picture}, {"class", Property::Class}};
    // The first separator decides, and later ones belong to the value: "text:a=b" looks for "a=b".
    const std::size_t cut = text.find_first_of(":=");
    const auto property = properties.find(text.substr(0, cut));
    if (cut == text.npos || cut + 1 == text.size() || property == properties.end())
        throw Failure("\"" + std::string(text) + "\" is not a target: give X Y, text:…, image:… or class:…");

    // "=" asks for the whole value and ":" for a part, except that a class must always match
    // whole: class:Button passes over a ButtonBar.
    Filter filter{property->second, std::string(text.substr(cut + 1)),
                  text[cut] == '=' || property->second == Property::Class};
    // "ok#2" is the second "ok" and "ok#-1" the last. A suffix that is zero or no whole number
    // stays part of the wanted value, as does a "#" at the very start.
    if (const std::size_t mark = filter.wanted.rfind('#'); mark != std::string::npos && mark > 0) {
        filter.ordinal = parseWhole<int>(std::string_view(filter.wanted).substr(mark + 1)).value_or(0);
        if (filter.ordinal != 0)
            filter.wanted.resize(mark);
    }
    return filter;
}

std::vector<Node*> Target::Filter::apply(const std::vector<Node*>& nodes) const
{
    std::vector<Node*> equal;
    std::vector<Node*> containing;
    for (Node* each : nodes) {
        const std::string value = property == Property::Text      ? each->getShownText()
                                  : property == Property::Picture ? each->getShownPicture()
                                                                  : classOf(*each);
        if (value.find(wanted) == std::string::npos || !isWithinReach(*each))
            continue;
        // A class's node may be clear itself and still show its children.
        if (property == Property::Class || each->getDisplayedColor().a > 0)
            (value == wanted ? equal : containing).push_back(each);
    }
    // Whole matches push out partial ones: with "OK" and "OK, go" shown, text:OK gives only the
    // first, and an ordinal counts only within the list chosen here.
    const std::vector<Node*>& matches = exact || !equal.empty() ? equal : containing;
    if (ordinal == 0)
        return matches;
    // With three matches, 1 becomes index 0 and -1 becomes 3 - 1 = 2; 4 and -4 fall outside and
    // give nothing.
    const auto index = ordinal > 0 ? ordinal - 1 : std::ssize(matches) + ordinal;
    return index >= 0 && index < std::ssize(matches) ? std::vector{matches[index]} : std::vector<Node*>();
}

std::vector<Node*> Target::findAll() const
{
    if (filters.empty()) {
        director().layOutNow();
        const bool visible = node && node->isRunning() && node->isShown() && isWithinReach(*node);
        return visible ? std::vector{node.get()} : std::vector<Node*>();
    }
    std::vector<Node*> matches{runningScene()};
    // An ordinal counts across all the subtrees together, not within each parent. Once a filter
    // matches nothing, the rest have nothing to search.
    for (const Filter& filter : filters)
        matches = filter.apply(shownNodesOf(matches));
    return matches;
}

Node* Target::find() const
{
    const std::vector<Node*> matches = findAll();
    std::vector<Node*> inView = matches;
    std::erase_if(inView, [](Node* match) { return !partInView(*match); });
    // With no match in view the first one is still given, so a result may need scrolling to; null
    // means no match at all.
    if (inView.empty())
        return matches.empty() ? nullptr : matches.front();
    const ScrollView* list = listAround(inView.back());
    // The last match in view decides the list, and the first one in view with that same nearest
    // list is taken. The search cannot fail, as the last match itself qualifies.
    return list ? *std::ranges::find(inView, list, listAround) : inView.back();
}

} // namespace drive
