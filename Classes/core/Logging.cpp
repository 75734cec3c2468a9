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

/// Just past the JSON string that opens at `quote`, or the end of a text that was cut off inside it.
std::size_t stringEnd(std::string_view text, std::size_t quote)
{
    std::size_t at = quote + 1;
    while (at < text.size() && text[at] != '"')
        at += text[at] == '\\' ? 2 : 1;
    return std::min(at + 1, text.size());
}

/// Just past the JSON value that begins at `begin`: a string, an object or array with all that it holds, or a bare
/// number or word.
std::size_t jsonValueEnd(std::string_view text, std::size_t begin)
{
    if (begin >= text.size())
        return begin;
    if (text[begin] == '"')
        return stringEnd(text, begin);
    if (text[begin] != '{' && text[begin] != '[')
        return std::min(text.find_first_of(",}]", begin), text.size());
    int depth = 0;
    for (std::size_t at = begin; at < text.size();) {
        const char c = text[at];
        if (c == '"') {
            at = stringEnd(text, at);
            continue;
        }
        depth += c == '{' || c == '[' ? 1 : c == '}' || c == ']' ? -1 : 0;
        ++at;
        if (depth == 0)
            return at;
    }
    return text.size();
}

/// Where the value of a form's secret ends, when the "=" at `at` follows a secret key that begins at `keyBegin`; npos
/// for any other "=". A value runs to the next "&" or to the end, whatever it holds: a form's values are encoded, so
/// nothing else can end one.
std::size_t secretValueEnd(std::string_view text, std::size_t keyBegin, std::size_t at)
{
    if (text[at] != '=' || keyBegin >= at || !isSecretKey(text.substr(keyBegin, at - keyBegin)))
        return std::string_view::npos;
    return std::min(text.find('&', at + 1), text.size());
}

/// Appends the text with the secret values of its "key=value" pairs masked.
void appendForm(std::string& out, std::string_view text)
{
    std::size_t copied = 0;
    std::size_t keyBegin = 0;
    for (std::size_t at = 0; at < text.size(); ++at) {
        if (kBeforeKey.find(text[at]) != kBeforeKey.npos) {
            keyBegin = at + 1;
        } else if (const std::size_t end = secretValueEnd(text, keyBegin, at); end != text.npos) {
            out.append(text.substr(copied, at + 1 - copied));
            if (end > at + 1)
                out.append(kMask);
            copied = keyBegin = end;
            at = end - 1;
        }
    }
    out.append(text.substr(copied));
}

} // namespace

std::string maskSecrets(std::string_view text)
{
    // One pass: each JSON string is either a key, whose secret value is masked whole, or a text that may hold a form
    // (a URL, say). Outside strings, a secret form value runs to its "&" even through quotes, which a form's values
    // never hold unencoded, so a raw one cannot end the mask early.
    std::string masked;
    std::size_t copied = 0;
    std::size_t keyBegin = 0;
    const auto copyTo = [&](std::size_t end) {
        masked.append(text.substr(copied, end - copied));
        copied = end;
    };
    for (std::size_t at = 0; at < text.size();) {
        const char c = text[at];
        if (c == '"') {
            const std::size_t end = stringEnd(text, at);
            const std::size_t contentEnd = end > at + 1 && text[end - 1] == '"' ? end - 1 : end;
            const std::size_t colon = skipBlanks(text, end);
            if (colon < text.size() && text[colon] == ':' && isSecretKey(text.substr(at + 1, contentEnd - at - 1))) {
                const std::size_t value = skipBlanks(text, colon + 1);
                const std::size_t valueEnd = jsonValueEnd(text, value);
                const bool quoted = value < text.size() && text[value] == '"';
                const std::size_t secretBegin = value + (quoted ? 1 : 0);
                const std::size_t secretEnd =
                    quoted && valueEnd > secretBegin && text[valueEnd - 1] == '"' ? valueEnd - 1 : valueEnd;
                copyTo(secretBegin);
                if (secretEnd > secretBegin)
                    masked.append(kMask);
                copied = secretEnd;
                at = valueEnd;
            } else {
                copyTo(at + 1);
                appendForm(masked, text.substr(at + 1, contentEnd - at - 1));
                copied = contentEnd;
                at = end;
            }
            keyBegin = at;
            continue;
        }
        if (kBeforeKey.find(c) != kBeforeKey.npos) {
            keyBegin = at + 1;
        } else if (const std::size_t end = secretValueEnd(text, keyBegin, at); end != text.npos) {
            copyTo(at + 1);
            if (end > at + 1)
                masked.append(kMask);
            copied = end;
            keyBegin = end;
            at = end;
            continue;
        }
        ++at;
    }
    copyTo(text.size());
    return masked;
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
