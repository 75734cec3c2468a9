/*
 * Reads the scene's tree of nodes for tests: which are shown, how much of each is left after
 * clipping, and what class, text and picture each has. shownNodes() and dumpScene() bring the
 * layout up to date before they read it, and describeScene() does so through shownNodes(). The
 * checks of a single node take its box as it stands, so a layout must come first.
 */
#include "tests/support/Scenery.h"

#include "engine/base/Strings.h"
#include "engine/scene/Director.h"
#include "engine/ui/ScrollView.h"

#include <nlohmann/json.hpp>

#include <cxxabi.h>
#include <typeindex>

using namespace engine;

namespace drive {
namespace {

void collectShown(Node& root, std::vector<Node*>& found)
{
    walkInDrawingOrder(root, &Node::isVisible, [&](Node& node) { found.push_back(&node); });
}

std::optional<Rect> clipped(const Rect& box, const Rect& clip)
{
    // A node that only groups others has no size, and counts as its point.
    if (box.isEmpty())
        return clip.contains(box.origin) ? std::optional(box) : std::nullopt;
    // Rounding lets the page beside the one in view overlap it by a hair.
    constexpr float kHair = 0.01f;
    // An overlap 0.005 wide counts as none, and so does any box thinner than the hair itself.
    const Rect part = box.intersection(clip);
    return part.size.width > kHair && part.size.height > kHair ? std::optional(part) : std::nullopt;
}

// Cuts the box by each clipping layout on the way up and by the window at the end, and stops once
// nothing is left. With mayScroll, a scroll view puts its own box in place of the node's, since
// scrolling could bring the node anywhere within it; layouts further up then test the scroll view.
// The result is then no longer the node's part, and only tells whether there is one.
std::optional<Rect> clippedByAncestors(Node& node, bool mayScroll)
{
    std::optional<Rect> box = node.getWorldBox();
    for (Node* above = node.getParent(); above && box; above = above->getParent())
        if (const auto* layout = as<Layout>(above); layout && layout->isClipping())
            box = mayScroll && as<ScrollView>(above) ? layout->getWorldBox() : clipped(*box, layout->getWorldBox());
    return box ? clipped(*box, {{}, windowSize()}) : std::nullopt;
}

const std::string& qualifiedClassOf(const Node& node)
{
    // Each class is demangled once. References into the map stay good as more classes are added.
    static std::map<std::type_index, std::string> names;
    const auto [entry, isNew] = names.try_emplace(typeid(node));
    if (isNew) {
        // The demangler allocates its result with malloc, so it must be released with free. When
        // it gives null, the mangled name serves instead.
        const std::unique_ptr<char, decltype(&std::free)> name{
            abi::__cxa_demangle(typeid(node).name(), nullptr, nullptr, nullptr), &std::free};
        entry->second = name ? name.get() : typeid(node).name();
    }
    return entry->second;
}

// Hidden nodes are written too, marked by their visible key. Picture, text and children are absent
// when there are none. Coordinates are rounded to hundredths: 12.3456 becomes 12.35.
nlohmann::ordered_json toJson(const Node& node)
{
    const Rect box = node.getWorldBox();
    const auto rounded = [](double value) { return std::round(value * 100) / 100; };
    nlohmann::ordered_json json{{"class", classOf(node)}};
    if (const std::string picture = node.getShownPicture(); !picture.empty())
        json["picture"] = picture;
    if (const std::string text = node.getShownText(); !text.empty())
        json["text"] = text;
    json["rect"] = {rounded(box.left()), rounded(box.bottom()), rounded(box.size.width), rounded(box.size.height)};
    json["order"] = node.getOrder();
    json["tag"] = node.getTag();
    json["visible"] = node.isVisible();
    for (const Node* child : node.getBranches())
        json["children"].push_back(toJson(*child));
    return json;
}

/// Each name once, in the order of first appearance, with how often it appears.
std::string tally(const std::vector<std::string>& names)
{
    std::string line;
    for (auto name = names.begin(); name != names.end(); ++name) {
        // A name met earlier has been counted already: A, B, A gives " A(x2) B".
        if (std::find(names.begin(), name, *name) != name)
            continue;
        const auto count = std::count(name, names.end(), *name);
        line += ' ' + *name + (count > 1 ? format("(x%td)", count) : "");
    }
    return line;
}

} // namespace

std::vector<Node*> shownNodes(Node* root)
{
    director().layOutNow();
    std::vector<Node*> found;
    if (root)
        collectShown(*root, found);
    return found;
}

std::optional<Rect> partInView(Node& node)
{
    return clippedByAncestors(node, false);
}

bool isWithinReach(Node& node)
{
    return clippedByAncestors(node, true).has_value();
}

std::string classOf(const Node& node)
{
    const std::string& name = qualifiedClassOf(node);
    // The search runs backwards from the first '<', so a scope inside template arguments is not
    // taken for the class's own: game::List<engine::Node> gives List<engine::Node>. Without a '<'
    // it covers the whole name.
    const std::size_t scope = name.rfind("::", name.find('<'));
    return scope == std::string::npos ? name : name.substr(scope + 2);
}

bool isOfTheGame(const Node& node)
{
    return !qualifiedClassOf(node).starts_with("engine::");
}

std::string dumpScene()
{
    director().layOutNow();
    const auto json = runningScene() ? toJson(*runningScene()) : nlohmann::ordered_json();
    // Text that is not valid UTF-8 gets replacement characters, where the default handler would
    // throw. Without a running scene the result is null.
    return json.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

std::string describeScene()
{
    std::vector<std::string> classes;
    std::vector<std::string> texts;
    std::vector<std::string> pictures;
    for (Node* node : shownNodes(runningScene())) {
        if (!isWithinReach(*node))
            continue;
        if (isOfTheGame(*node))
            classes.push_back(classOf(*node));
        if (const std::string text = node->getShownText(); !text.empty())
            texts.push_back('"' + text + '"');
        if (const auto* widget = as<Widget>(node);
            widget && widget->isTouchEnabled() && !widget->getShownPicture().empty())
            pictures.push_back(widget->getShownPicture());
    }
    return "classes:" + tally(classes) + "\ntexts:" + tally(texts) + "\nbuttons:" + tally(pictures);
}

} // namespace drive
