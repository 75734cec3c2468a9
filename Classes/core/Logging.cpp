#include "Classes/core/Logging.h"

#include "engine/base/Log.h"

#include <algorithm>

namespace {

// The platform's user id, under whichever key, is all that it takes to sign in; a desktop derives it from "openudid".
constexpr std::string_view kSecretKeys[] = {"token",  "openkey",  "pay_token", "pfkey",   "puid",
                                            "openid", "openudid", "uid",       "account", "passwd"};
constexpr std::string_view kMask = "***";
constexpr std::string_view kBlanks = " \t\r\n";

struct Span {
    std::size_t begin = 0;
    std::size_t end = 0;
};

bool isKeyCharacter(char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
}

std::size_t skipBlanks(std::string_view text, std::size_t from)
{
    return std::min(text.find_first_not_of(kBlanks, from), text.size());
}

Span spanUpTo(std::string_view text, std::size_t begin, std::string_view stops)
{
    return {begin, std::min(text.find_first_of(stops, begin), text.size())};
}

Span jsonValueAt(std::string_view text, std::size_t begin)
{
    if (!text.substr(begin).starts_with('"'))
        return spanUpTo(text, begin, ",}]");

    std::size_t end = ++begin;
    while (end < text.size() && text[end] != '"')
        end += text[end] == '\\' ? 2 : 1;
    return {begin, std::min(end, text.size())};
}

/// The value of the key that ends at `keyEnd`; an empty span there when the word turns out not to be a key.
Span valueAfter(std::string_view text, std::size_t keyEnd)
{
    if (text.substr(keyEnd).starts_with('='))
        return spanUpTo(text, keyEnd + 1, "&\"");
    if (text.substr(keyEnd).starts_with('"')) {
        const std::size_t colon = skipBlanks(text, keyEnd + 1);
        if (text.substr(colon).starts_with(':'))
            return jsonValueAt(text, skipBlanks(text, colon + 1));
    }
    return {keyEnd, keyEnd};
}

} // namespace

std::string maskSecrets(std::string_view text)
{
    std::string masked;
    std::size_t copied = 0;
    for (std::size_t at = 0; at < text.size(); ++at) {
        const std::size_t wordBegin = at;
        while (at < text.size() && isKeyCharacter(text[at]))
            ++at;
        if (std::ranges::count(kSecretKeys, text.substr(wordBegin, at - wordBegin)) == 0)
            continue;

        const Span secret = valueAfter(text, at);
        if (secret.begin == secret.end)
            continue;
        masked.append(text.substr(copied, secret.begin - copied)).append(kMask);
        copied = at = secret.end;
    }
    return masked.append(text.substr(copied));
}

void logMasked(const char* label, std::string_view text)
{
    if (engine::isTracing())
        engine::log("%s%s", label, maskSecrets(text).c_str());
}

void trace(const char* operation, const std::string& message)
{
    engine::log("%s : %s", operation, message.c_str());
}
