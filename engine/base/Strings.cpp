/*
 * Turns text into numbers, UTF-8 into code points and back, and formats, splits and digests
 * strings. The integer readers strip the start of the text and hand it to from_chars, which
 * ignores the locale; the float reader first cuts out the exact decimal and may fall back on
 * strtod_l with a C locale. Numbers out of range saturate, and text without a number gives 0.
 */
#include "engine/base/Strings.h"

#include <algorithm>
#include <charconv>
#include <climits>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <locale.h>

namespace engine {
namespace {

constexpr char32_t kReplacement = 0xFFFD;
constexpr std::string_view kWhiteSpace = " \t\n\v\f\r";

/// Strips what may precede a number and that from_chars does not accept: white space and a plus sign.
std::string_view numberAtStartOf(std::string_view text)
{
    // For text of nothing but white space the search gives npos, which min turns into the whole
    // length.
    text.remove_prefix(std::min(text.find_first_not_of(kWhiteSpace), text.size()));
    // The plus of "+-5" stays, so that the text reads as no number instead of -5.
    if (text.starts_with('+') && !text.starts_with("+-"))
        text.remove_prefix(1);
    return text;
}

/// The longest decimal at the start: a sign, digits with at most one point, and an exponent only when it has digits.
/// Nothing else, so that every C++ library reads the same number: no hexadecimal, no infinity, no "nan".
std::string_view decimalAtStartOf(std::string_view text)
{
    const auto isDigit = [&](std::size_t at) { return at < text.size() && text[at] >= '0' && text[at] <= '9'; };
    std::size_t end = text.starts_with('-') ? 1 : 0;
    const std::size_t digitsFrom = end;
    while (isDigit(end))
        ++end;
    // Digits on both sides of the point count together, so ".5" and "5." are numbers while "." and
    // "-" are not.
    std::size_t digits = end - digitsFrom;
    if (end < text.size() && text[end] == '.') {
        const std::size_t fraction = ++end;
        while (isDigit(end))
            ++end;
        digits += end - fraction;
        if (end - fraction == 0 && digits == 0)
            return {};
    }
    if (digits == 0)
        return {};
    if (end < text.size() && (text[end] == 'e' || text[end] == 'E')) {
        std::size_t exponent = end + 1;
        if (exponent < text.size() && (text[exponent] == '+' || text[exponent] == '-'))
            ++exponent;
        // An exponent without digits is left outside: "2e+" is cut to "2", while "-1.5e3x" gives
        // "-1.5e3".
        if (isDigit(exponent)) {
            while (isDigit(exponent))
                ++exponent;
            end = exponent;
        }
    }
    return text.substr(0, end);
}

/// A decimal as decimalAtStartOf cut it, in the C locale whatever the user's language: too large is infinite.
double readDecimal(std::string_view number)
{
    if (number.empty())
        return 0;
    // Built once, on first use, and kept for the life of the process.
    static const locale_t classic = newlocale(LC_ALL_MASK, "C", nullptr);
    // A view need not end in a null character, which strtod_l relies on.
    const std::string terminated(number);
    return strtod_l(terminated.c_str(), nullptr, classic);
}

/// Takes one code point off the front of the text.
char32_t takeCodePoint(std::string_view& text)
{
    const auto lead = static_cast<unsigned char>(text.front());
    text.remove_prefix(1);
    if (lead < 0x80)
        return lead;
    // 0x80 to 0xBF cannot lead, 0xC0 and 0xC1 could only begin overlong forms, and anything above
    // 0xF4 would pass U+10FFFF.
    if (lead < 0xC2 || lead > 0xF4)
        return kReplacement;

    const int following = lead < 0xE0 ? 1 : lead < 0xF0 ? 2 : 3;
    // The mask keeps the lead's payload: 5, 4 or 3 bits for 1, 2 or 3 following bytes. C3 A9 gives
    // 3, then 3 << 6 | 0x29 = 0xE9.
    char32_t point = lead & (0x3F >> following);
    for (int i = 0; i < following; ++i) {
        // The byte that does not fit stays in the text and starts the next code point: E2 82 41
        // reads as U+FFFD and "A".
        if (text.empty() || (text.front() & 0xC0) != 0x80)
            return kReplacement;
        point = point << 6 | (text.front() & 0x3F);
        text.remove_prefix(1);
    }
    // A smaller value means an overlong form: E0 80 80 gives 0, below 0x800, and is replaced.
    constexpr char32_t kSmallest[] = {0, 0x80, 0x800, 0x10000};
    const bool surrogate = point >= 0xD800 && point <= 0xDFFF;
    return point < kSmallest[following] || point > 0x10FFFF || surrogate ? kReplacement : point;
}

} // namespace

std::string format(const char* pattern, ...)
{
    std::va_list arguments;
    va_start(arguments, pattern);
    std::string text = formatList(pattern, arguments);
    va_end(arguments);
    return text;
}

std::string formatList(const char* pattern, std::va_list arguments)
{
    std::va_list again;
    // The first vsnprintf uses up the arguments, so a second pass needs its own copy.
    va_copy(again, arguments);
    char small[128];
    // A formatting error returns a negative length, which becomes an empty text.
    const auto length = static_cast<std::size_t>(std::max(0, std::vsnprintf(small, sizeof small, pattern, arguments)));
    std::string text(small, std::min(length, sizeof small - 1));
    // The length leaves out the terminator: 127 characters fit the buffer, 128 need the second
    // pass.
    if (length >= sizeof small) {
        text.resize(length);
        std::vsnprintf(text.data(), length + 1, pattern, again);
    }
    va_end(again);
    return text;
}

std::vector<std::string> split(std::string_view text, char delimiter)
{
    std::vector<std::string> pieces;
    for (std::size_t start = 0; start < text.size();) {
        // Without another delimiter the piece runs to the end, and the next start lies past it and
        // ends the loop.
        const std::size_t end = std::min(text.find(delimiter, start), text.size());
        if (end > start)
            pieces.emplace_back(text.substr(start, end - start));
        start = end + 1;
    }
    return pieces;
}

std::uint64_t digest(std::string_view text)
{
    // Storage writes this digest into its records, so changing either constant would make existing
    // ones read as damaged.
    std::uint64_t sum = 14695981039346656037ULL;
    for (const unsigned char c : text)
        sum = (sum ^ c) * 1099511628211ULL;
    return sum;
}

int toInt(std::string_view text)
{
    text = numberAtStartOf(text);
    int value = 0;
    // On failure from_chars leaves the value alone: it stays 0 without digits, and the sign picks
    // the limit when out of range.
    if (std::from_chars(text.data(), text.data() + text.size(), value).ec == std::errc::result_out_of_range)
        return text.starts_with('-') ? INT_MIN : INT_MAX;
    return value;
}

int wholeNumber(std::string_view text)
{
    text = numberAtStartOf(text);
    text.remove_suffix(text.size() - std::min(text.find_last_not_of(kWhiteSpace) + 1, text.size()));
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The end lies past all the digits even when they overflow, so "99999999999 days" gives 0 but
    // "99999999999" gives INT_MAX.
    if (end != text.data() + text.size())
        return 0;
    if (error == std::errc::result_out_of_range)
        return text.starts_with('-') ? INT_MIN : INT_MAX;
    return value;
}

float toFloat(std::string_view text)
{
    constexpr double kLargest = std::numeric_limits<float>::max();
    const std::string_view number = decimalAtStartOf(numberAtStartOf(text));
    double value = 0;
#if defined(__cpp_lib_to_chars)
    // Out of range can mean too large or too small, and the value is not set. Reading again tells
    // them apart: "1e999" becomes infinite and is clamped below, "1e-999" becomes 0.
    if (std::from_chars(number.data(), number.data() + number.size(), value).ec == std::errc::result_out_of_range)
        value = readDecimal(number);
#else
    value = readDecimal(number);
#endif
    return static_cast<float>(std::clamp(value, -kLargest, kLargest));
}

int truncateToInt(double value)
{
    // Clamping would let a NaN through, and casting one to int is undefined.
    return std::isnan(value) ? 0 : static_cast<int>(std::clamp<double>(value, INT_MIN, INT_MAX));
}

std::u32string decodeUtf8(std::string_view text)
{
    std::u32string points;
    // Each call removes at least one byte, so malformed text also comes to an end.
    while (!text.empty())
        points += takeCodePoint(text);
    return points;
}

std::string encodeUtf8(std::u32string_view text)
{
    constexpr char32_t kLeadBits[] = {0, 0xC0, 0xE0, 0xF0};
    std::string bytes;
    for (const char32_t point : text) {
        const int following = point < 0x80 ? 0 : point < 0x800 ? 1 : point < 0x10000 ? 2 : 3;
        // U+20AC has two following bytes: E0 | 2 gives E2, then come 82 and AC.
        bytes += static_cast<char>(kLeadBits[following] | point >> (6 * following));
        for (int i = following - 1; i >= 0; --i)
            bytes += static_cast<char>(0x80 | (point >> (6 * i) & 0x3F));
    }
    return bytes;
}

} // namespace engine
