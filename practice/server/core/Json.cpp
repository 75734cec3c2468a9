/*
 * Wraps what a route returns, or a refusal, in the object of code, message and data that the
 * client reads. Only the data is quoted, before wrapping, so the code stays a number.
 */
#include "practice/server/core/Json.h"

namespace practice {
namespace {

constexpr const char* kBareNumberKey = "$number";

void quoteNumbers(Json& value)
{
    if (value.is_number_integer())
        value = std::to_string(value.get<std::int64_t>());
    else if (value.is_boolean())
        value = value.get<bool>() ? "1" : "0";
    else if (value.contains(kBareNumberKey))
        value = value[kBareNumberKey].get<int>();
    else if (value.is_structured())
        for (Json& member : value)
            quoteNumbers(member);
}

std::string envelope(int code, const std::string& message, Json data)
{
    Json answer{{"code", code}, {"msg", message}};
    answer["data"] = data.is_null() ? Json::object() : std::move(data);
    // Invalid UTF-8 is replaced, where the default would throw.
    return answer.dump(-1, ' ', false, Json::error_handler_t::replace);
}

} // namespace

Json bareNumber(int value)
{
    return {{kBareNumberKey, value}};
}

std::string successEnvelope(Json data)
{
    quoteNumbers(data);
    return envelope(0, "", std::move(data));
}

std::string refusalEnvelope(const Refusal& refusal)
{
    return envelope(static_cast<int>(refusal.code), refusal.what(), {});
}

} // namespace practice
