/*
 * Builds a request body as one growing string, and undoes the encoding of single values. The
 * public add functions turn their value into text and hand it to append(), which joins the pairs.
 * Keys are written unencoded, so they must be plain names.
 */
#include "Classes/core/Form.h"

#include "Classes/data/DataCenter.h"
#include "engine/base/Strings.h"

namespace {

/// As RFC 3986 has it.
constexpr std::string_view kUnreserved = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-._~";

std::string percentEncode(std::string_view text, std::string_view kept)
{
    std::string encoded;
    for (const char c : text) {
        // Works byte by byte, so each byte of a UTF-8 character gets its own escape. The cast
        // below keeps a byte above 127 at two digits; a negative char would print as eight.
        if (kept.find(c) != kept.npos)
            encoded += c;
        else
            encoded += engine::format("%%%02X", static_cast<unsigned char>(c));
    }
    return encoded;
}

int hexDigit(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    return -1;
}

} // namespace

Form Form::withToken()
{
    return Form().add("token", DataCenter::getInstance()->token);
}

std::string Form::decode(std::string_view value)
{
    std::string plain;
    for (std::size_t at = 0; at < value.size(); ++at) {
        // Two characters must follow the "%". "%2C" gives 2 * 16 + 12 = 44, a comma; in "%4" the
        // test 0 + 2 < 2 fails, so both characters stay as they are. A "+" is not turned into a
        // space.
        const int high = value[at] == '%' && at + 2 < value.size() ? hexDigit(value[at + 1]) : -1;
        const int low = high >= 0 ? hexDigit(value[at + 2]) : -1;
        if (low >= 0) {
            plain += static_cast<char>(high * 16 + low);
            // Skips the two digits; the loop's own step passes the "%".
            at += 2;
        } else {
            plain += value[at];
        }
    }
    return plain;
}

Form& Form::add(std::string_view key, int value)
{
    return append(key, std::to_string(value));
}

Form& Form::add(std::string_view key, std::string_view value)
{
    static const std::string kKept = std::string(kUnreserved) + ",";
    return append(key, percentEncode(value, kKept));
}

Form& Form::addIf(bool condition, std::string_view key, int value)
{
    return condition ? add(key, value) : *this;
}

Form& Form::addTyped(std::string_view key, std::string_view value)
{
    return append(key, percentEncode(value, kUnreserved));
}

Form& Form::append(std::string_view key, std::string_view encoded)
{
    // The first pair gets no "&". sentInSession() in GameRequest.cpp finds the token by "token="
    // at the start or "&token=" later, so it depends on this exact joining.
    body.append(body.empty() ? "" : "&").append(key).append("=").append(encoded);
    return *this;
}
