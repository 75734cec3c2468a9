#include "Classes/core/Form.h"

#include "Classes/data/DataCenter.h"
#include "engine/base/Strings.h"

namespace {

/// As RFC 3986 has it.
std::string percentEncode(std::string_view text)
{
    constexpr std::string_view kUnreserved = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-._~";

    std::string encoded;
    for (const char c : text) {
        if (kUnreserved.find(c) != kUnreserved.npos)
            encoded += c;
        else
            encoded += engine::format("%%%02X", static_cast<unsigned char>(c));
    }
    return encoded;
}

} // namespace

Form Form::withToken()
{
    return Form().add("token", DataCenter::getInstance()->token);
}

Form& Form::add(std::string_view key, int value)
{
    return add(key, std::to_string(value));
}

Form& Form::add(std::string_view key, std::string_view value)
{
    body.append(body.empty() ? "" : "&").append(key).append("=").append(value);
    return *this;
}

Form& Form::addIf(bool condition, std::string_view key, int value)
{
    return condition ? add(key, value) : *this;
}

Form& Form::addTyped(std::string_view key, std::string_view value)
{
    return add(key, percentEncode(value));
}
