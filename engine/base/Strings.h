// Text helpers. None of them depends on the locale or throws.
#pragma once

#include <cstdarg>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// printf into a string. The pattern must be a literal or a constexpr char array, so that the compiler checks it.
[[gnu::format(printf, 1, 2)]] std::string format(const char* pattern, ...);
[[gnu::format(printf, 1, 0)]] std::string formatList(const char* pattern, std::va_list arguments);

/// Cuts at every delimiter, drops empty pieces and trims nothing.
std::vector<std::string> split(std::string_view text, char delimiter);

/// The number that the text starts with, after white space and a sign: 0 without digits, saturated when too large.
int toInt(std::string_view text);
/// The whole number that the text holds, between white space and after a sign, saturated when too large: 0 when it
/// holds anything else, such as a fraction, an exponent or words after the digits.
int wholeNumber(std::string_view text);
/// The same for a decimal with a point, in any language: 0 without one, the largest float when too large.
float toFloat(std::string_view text);

/// Truncates towards zero like a cast, but saturates, and gives 0 for what is not a number.
int truncateToInt(double value);

/// A 64-bit FNV-1a digest: the same from one build and one run to the next, unlike std::hash, and no secret's guard.
std::uint64_t digest(std::string_view text);

/// The code points of UTF-8 text; a malformed byte reads as U+FFFD.
std::u32string decodeUtf8(std::string_view text);
std::string encodeUtf8(std::u32string_view text);

} // namespace engine
