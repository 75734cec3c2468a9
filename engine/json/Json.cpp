#include "engine/json/Json.h"

#include "engine/base/Strings.h"

#include <algorithm>
#include <charconv>
#include <climits>
#include <nlohmann/json.hpp>
#include <optional>

namespace engine {
namespace {

constexpr std::size_t kDeepestNesting = 100;

const Json kNull;

template <class T>
const T& valueOrEmpty(const auto& value)
{
    static const T empty;
    const T* held = std::get_if<T>(&value);
    return held ? *held : empty;
}

bool isHex(char c)
{
    return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
}

/// The UTF-16 unit of the escape "\uXXXX" at the start of the text, if that is one.
std::optional<unsigned> unitAt(std::string_view text)
{
    const std::string_view digits = text.starts_with("\\u") ? text.substr(2, 4) : std::string_view();
    if (digits.size() < 4 || !std::ranges::all_of(digits, isHex))
        return std::nullopt;
    unsigned unit = 0;
    std::from_chars(digits.data(), digits.data() + digits.size(), unit, 16);
    return unit;
}

bool isHighSurrogate(unsigned unit)
{
    return unit >= 0xD800 && unit <= 0xDBFF;
}

bool isLowSurrogate(unsigned unit)
{
    return unit >= 0xDC00 && unit <= 0xDFFF;
}

bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

/// The length of the number, as JSON writes one, at the start of the text; 0 if none starts there.
std::size_t numberLength(std::string_view text)
{
    std::size_t at = text.starts_with('-') ? 1 : 0;
    const auto digits = [&] {
        const std::size_t from = at;
        while (at < text.size() && isDigit(text[at]))
            ++at;
        return at - from;
    };
    const std::size_t whole = digits();
    if (whole == 0 || (whole > 1 && text[at - whole] == '0'))
        return 0;
    if (at < text.size() && text[at] == '.' && (++at, digits() == 0))
        return 0;
    if (at < text.size() && (text[at] == 'e' || text[at] == 'E')) {
        ++at;
        if (at < text.size() && (text[at] == '+' || text[at] == '-'))
            ++at;
        if (digits() == 0)
            return 0;
    }
    return at;
}

/// The text with its values mended, so that one bad value costs no more than itself: a server that cuts a text by
/// bytes or by UTF-16 units leaves half a character, one that writes its answers by hand leaves a raw tab or line
/// break or a backslash that escapes nothing, and a number may lie beyond what a double holds. In a string, a lone
/// surrogate escape, an unknown escape and malformed UTF-8 become U+FFFD, and a raw control character its escape; a
/// number too large takes the largest double of its sign. Nothing else changes, so what does not parse for another
/// reason still does not.
std::string withValuesMended(std::string_view text)
{
    constexpr std::string_view kReplacementEscape = "\\ufffd";
    constexpr std::string_view kKnownEscapes = "\"\\/bfnrt"; // an escaped UTF-16 unit is read above
    constexpr std::string_view kLargest = "1.7976931348623157e308";
    std::string mended;
    mended.reserve(text.size());
    bool inString = false;
    for (std::size_t at = 0; at < text.size();) {
        const char byte = text[at];
        const auto code = static_cast<unsigned char>(byte);
        if (const std::size_t length = inString ? 0 : numberLength(text.substr(at))) {
            // A number that the grammar allows is refused only for its size.
            const std::string_view number = text.substr(at, length);
            if (nlohmann::json::accept(number))
                mended += number;
            else
                mended.append(number.starts_with('-') ? "-" : "").append(kLargest);
            at += length;
        } else if (!inString || byte == '"') {
            inString = inString != (byte == '"');
            mended += byte;
            ++at;
        } else if (const std::optional<unsigned> unit = unitAt(text.substr(at))) {
            const std::optional<unsigned> next = unitAt(text.substr(at + 6));
            if (isHighSurrogate(*unit) && next && isLowSurrogate(*next)) {
                mended += text.substr(at, 12);
                at += 12;
            } else {
                mended += isHighSurrogate(*unit) || isLowSurrogate(*unit) ? kReplacementEscape : text.substr(at, 6);
                at += 6;
            }
        } else if (byte == '\\') {
            const bool known = at + 1 < text.size() && kKnownEscapes.find(text[at + 1]) != std::string_view::npos;
            mended += known ? text.substr(at, 2) : kReplacementEscape;
            at += 2;
        } else if (code < 0x20) {
            mended += format("\\u%04x", code);
            ++at;
        } else if (code >= 0x80) {
            std::size_t end = at;
            while (end < text.size() && static_cast<unsigned char>(text[end]) >= 0x80)
                ++end;
            mended += encodeUtf8(decodeUtf8(text.substr(at, end - at)));
            at = end;
        } else {
            mended += byte;
            ++at;
        }
    }
    return mended;
}

/// Sorts by key; of equal keys the last one in the text stays.
void putInOrder(Json::Members& members)
{
    const auto key = &Json::Members::value_type::first;
    if (std::ranges::adjacent_find(members, std::greater_equal{}, key) == members.end())
        return;
    std::ranges::reverse(members);
    std::ranges::stable_sort(members, {}, key);
    members.erase(std::ranges::unique(members, {}, key).begin(), members.end());
}

} // namespace

/// Builds the value straight from the parser's events, whose names the library fixes.
class Json::Builder {
public:
    bool null() { return put(std::monostate{}); }
    bool boolean(bool flag) { return put(flag); }
    bool number_integer(std::int64_t number) { return put(number); }
    bool number_unsigned(std::uint64_t number)
    {
        return put(static_cast<std::int64_t>(std::min<std::uint64_t>(number, INT64_MAX)));
    }
    bool number_float(double number, const std::string&) { return put(number); }
    bool string(std::string& text) { return put(std::string(text)); }
    bool binary(nlohmann::json::binary_t&) { return false; }
    bool parse_error(std::size_t, const std::string&, const nlohmann::json::exception&) { return false; }

    bool start_array(std::size_t) { return open(Items{}); }
    bool end_array() { return close(); }

    bool start_object(std::size_t) { return open(Members{}); }
    bool key(std::string& name)
    {
        std::get<Members>(containers.back()->value).emplace_back(name, Json{});
        return true;
    }
    bool end_object()
    {
        putInOrder(std::get<Members>(containers.back()->value));
        return close();
    }

    Json root;

private:
    Json& nextSlot()
    {
        if (containers.empty())
            return root;
        if (auto* items = std::get_if<Items>(&containers.back()->value))
            return items->emplace_back();
        return std::get<Members>(containers.back()->value).back().second;
    }

    bool put(auto scalar)
    {
        nextSlot().value = std::move(scalar);
        return true;
    }

    bool open(auto container)
    {
        Json& slot = nextSlot();
        slot.value = std::move(container);
        containers.push_back(&slot);
        return containers.size() <= kDeepestNesting;
    }

    bool close()
    {
        containers.pop_back();
        return true;
    }

    std::vector<Json*> containers;
};

Json Json::parse(std::string_view text)
{
    const auto read = [](std::string_view json) {
        Builder builder;
        return nlohmann::json::sax_parse(json, &builder) ? std::optional(std::move(builder.root)) : std::nullopt;
    };
    if (std::optional<Json> json = read(text))
        return std::move(*json);
    // Mending is left for the rare answer that needs it, so that the others are read once.
    const std::string mended = withValuesMended(text);
    return mended != text ? read(mended).value_or(Json{}) : Json{};
}

const std::string& Json::text() const
{
    return valueOrEmpty<std::string>(value);
}

int Json::textInt() const
{
    return wholeNumber(text());
}

int Json::integer() const
{
    const auto* number = std::get_if<std::int64_t>(&value);
    return number ? static_cast<int>(std::clamp<std::int64_t>(*number, INT_MIN, INT_MAX)) : 0;
}

const Json::Items& Json::items() const
{
    return valueOrEmpty<Items>(value);
}

const Json::Members& Json::members() const
{
    return valueOrEmpty<Members>(value);
}

const Json& Json::operator[](std::string_view key) const
{
    const Members& all = members();
    const auto found =
        std::ranges::lower_bound(all, key, {}, [](const auto& member) -> std::string_view { return member.first; });
    return found != all.end() && found->first == key ? found->second : kNull;
}

const Json& Json::at(std::size_t index) const
{
    return index < items().size() ? items()[index] : kNull;
}

} // namespace engine
