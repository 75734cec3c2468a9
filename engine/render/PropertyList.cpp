/*
 * Loads an XML property list into a tree of PropertyList values and reads scalars from their text
 * on demand. PropertyListParser builds the tree by recursion from the root dictionary. Bad numbers
 * and absent keys turn into harmless defaults, so callers can chain lookups without checks.
 */
#include "engine/render/PropertyList.h"

#include "engine/base/Files.h"
#include "engine/base/Log.h"
#include "engine/base/Strings.h"

#include <pugixml.hpp>

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

constexpr int kDeepestNesting = 16;
constexpr float kLargestNumber = 1e6f;

float readNumber(std::string_view text)
{
    const float value = toFloat(text);
    // NaN goes first, since clamp would let it through; infinities end up at the limits.
    return std::isnan(value) ? 0 : std::clamp(value, -kLargestNumber, kLargestNumber);
}

} // namespace

struct PropertyListParser {
    static PropertyList parse(pugi::xml_node element, int depth)
    {
        PropertyList value;
        const std::string_view kind = element.name();
        // A "true" element has no text, so its name is stored instead. A dictionary's value is the
        // node right after its key, and dictionaries sixteen levels down stay empty, which bounds
        // the recursion.
        if (kind != "dict")
            value.text = kind == "true" ? "true" : element.child_value();
        else if (depth < kDeepestNesting)
            for (const pugi::xml_node key : element.children("key"))
                value.members[key.child_value()] = parse(key.next_sibling(), depth + 1);
        return value;
    }
};

std::optional<PropertyList> PropertyList::load(std::string_view path)
{
    const auto file = files::find(path);
    if (!file)
        return std::nullopt;
    pugi::xml_document document;
    const bool parsed = document.load_file(file->c_str());
    const pugi::xml_node root = document.child("plist").child("dict");
    if (!parsed || !root) {
        warn("%s is not a readable property list", std::string(path).c_str());
        return std::nullopt;
    }
    return PropertyListParser::parse(root, 0);
}

const PropertyList& PropertyList::operator[](std::string_view key) const
{
    static const PropertyList absent;
    const auto found = members.find(key);
    return found == members.end() ? absent : found->second;
}

float PropertyList::getNumber() const
{
    return readNumber(text);
}

std::vector<float> PropertyList::getNumbers(std::size_t count) const
{
    std::string list = text;
    std::erase_if(list, [](char c) { return c == '{' || c == '}'; });
    std::vector<float> numbers;
    for (const std::string& piece : split(list, ','))
        numbers.push_back(readNumber(piece));
    // Cuts a surplus as well as filling a shortage.
    numbers.resize(count);
    return numbers;
}

} // namespace engine
