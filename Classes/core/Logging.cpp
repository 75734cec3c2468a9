#include "Classes/core/Logging.h"

#include "engine/base/Log.h"

#include <algorithm>
#include <cctype>

namespace {

// The platform's user id, under whichever key, is all that it takes to sign in; a desktop derives it from "openudid".
// A store's receipt and its order are worth a purchase.
constexpr std::string_view kSecretKeys[] = {"token",    "openkey",  "pay_token", "pfkey",    "puid",
                                            "openid",   "openudid", "uid",       "account",  "passwd",
                                            "password", "receipt",  "order",     "order_id", "receipt-data"};
constexpr std::string_view kMask = "***";
constexpr std::string_view kBlanks = " \t\r\n";
/// What ends a form's key on its left. Anything else, "-" and "." included, may belong to a key.
constexpr std::string_view kBeforeKey = "&?;,:/\"'{}[]()<> \t\r\n";

struct Span {
    std::size_t begin = 0;
    std::size_t end = 0;
};

bool isSecretKey(std::string_view key)
{
    return std::ranges::any_of(kSecretKeys, [key](std::string_view secret) {
        return std::ranges::equal(key, secret,
                                  [](unsigned char a, unsigned char b) { return std::tolower(a) == std::tolower(b); });
    });
}

std::size_t skipBlanks(std::string_view text, std::size_t from)
{
    return std::min(text.find_first_not_of(kBlanks, from), text.size());
}

Span spanUpTo(std::string_view text, std::size_t begin, std::string_view stops)
{
    return {begin, std::min(text.find_first_of(stops, begin), text.size())};
}

/// From the opening quote to the closing one, or to the end of a text that was cut off.
Span quotedAt(std::string_view text, std::size_t quote)
{
    std::size_t end = quote + 1;
    while (end < text.size() && text[end] != '"')
        end += text[end] == '\\' ? 2 : 1;
    return {quote + 1, std::min(end, text.size())};
}

Span jsonValueAt(std::string_view text, std::size_t begin)
{
    return text.substr(begin).starts_with('"') ? quotedAt(text, begin) : spanUpTo(text, begin, ",}]");
}

/// The secret value whose key ends at `at`, with "=" or a JSON string's closing quote; an empty span when there is
/// none there.
Span secretAt(std::string_view text, std::size_t at)
{
    if (text[at] == '=') {
        const std::size_t keyBegin = at == 0 ? text.npos : text.find_last_of(kBeforeKey, at - 1);
        const std::size_t begin = keyBegin == text.npos ? 0 : keyBegin + 1;
        if (begin < at && isSecretKey(text.substr(begin, at - begin)))
            return spanUpTo(text, at + 1, "&\"");
        return {};
    }
    if (text[at] != '"')
        return {};
    const Span key = quotedAt(text, at);
    const std::size_t colon = skipBlanks(text, key.end + 1);
    if (key.end < text.size() && text.substr(colon).starts_with(':') &&
        isSecretKey(text.substr(key.begin, key.end - key.begin)))
        return jsonValueAt(text, skipBlanks(text, colon + 1));
    return {};
}

} // namespace

std::string maskSecrets(std::string_view text)
{
    std::string masked;
    std::size_t copied = 0;
    for (std::size_t at = 0; at < text.size(); ++at) {
        const Span secret = secretAt(text, at);
        if (secret.begin == secret.end)
            continue;
        masked.append(text.substr(copied, secret.begin - copied)).append(kMask);
        copied = secret.end;
        at = secret.end - 1;
    }
    return masked.append(text.substr(copied));
}

std::string maskedValue(std::string_view value)
{
    return value.empty() ? std::string{} : std::string(kMask);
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
