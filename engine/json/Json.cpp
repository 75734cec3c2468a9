#include "engine/json/Json.h"

#include "engine/base/Strings.h"

#include <algorithm>
#include <climits>
#include <nlohmann/json.hpp>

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
    Builder builder;
    return nlohmann::json::sax_parse(text, &builder) ? std::move(builder.root) : Json{};
}

const std::string& Json::text() const
{
    return valueOrEmpty<std::string>(value);
}

int Json::textInt() const
{
    return toInt(text());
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
