#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// A value of an XML property list: a dictionary, or a scalar kept as its text. Lookups chain through what is absent.
class PropertyList {
public:
    using Members = std::map<std::string, PropertyList, std::less<>>;

    /// Nothing when the resource is missing or, with a warning, corrupt.
    static std::optional<PropertyList> load(std::string_view path);

    bool has(std::string_view key) const { return members.contains(key); }
    const PropertyList& operator[](std::string_view key) const;
    const Members& getMembers() const { return members; }

    const std::string& getText() const { return text; }
    bool getBool() const { return text == "true"; }
    /// Always finite and moderate; 0 when it is no number.
    float getNumber() const;
    /// The first `count` numbers of a text such as "{{2,4},{30,40}}", filled up with zeros.
    std::vector<float> getNumbers(std::size_t count) const;

private:
    friend struct PropertyListParser;

    std::string text;
    Members members;
};

} // namespace engine
