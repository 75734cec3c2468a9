// A parsed JSON value, read through getters that never fail and never coerce.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace engine {

class Json {
public:
    using Items = std::vector<Json>;
    using Members = std::vector<std::pair<std::string, Json>>;

    /// Null when the text does not parse or nests absurdly. One bad value costs only itself: in a string, an escaped
    /// surrogate without its other half, an escape of no character and malformed UTF-8 read as U+FFFD, and a raw
    /// control character as itself; a number beyond a double's range reads as the largest double of its sign.
    static Json parse(std::string_view text);

    bool isNull() const { return std::holds_alternative<std::monostate>(value); }
    bool isInteger() const { return std::holds_alternative<std::int64_t>(value); }

    /// A string's text; empty for every other kind.
    const std::string& text() const;
    /// text() as a whole decimal number, which is how most numbers travel: saturated when too large, and 0 for text
    /// that holds anything else ("1e308", "12.9", "7 days") and for a JSON integer.
    int textInt() const;
    /// An integer's value, saturated; 0 for every other kind, "5" and 5.0 included.
    int integer() const;
    /// An array's elements; empty for every other kind.
    const Items& items() const;
    /// An object's members in byte order of their keys; empty for every other kind.
    const Members& members() const;

    /// Null when there is no such member or element, so lookups chain through anything.
    const Json& operator[](std::string_view key) const;
    const Json& at(std::size_t index) const;
    /// Whether the member is there and not null.
    bool has(std::string_view key) const { return !(*this)[key].isNull(); }

private:
    class Builder;

    std::variant<std::monostate, bool, std::int64_t, double, std::string, Items, Members> value;
};

} // namespace engine
