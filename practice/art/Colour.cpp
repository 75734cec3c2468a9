/*
 * Turns a word into a colour: a fixed table of names is tried first, then hexadecimal digits after
 * '#'. Anything else gives an empty result and no error, so that a caller can go on to try other
 * meanings of the word.
 */
#include "practice/art/Colour.h"

#include <charconv>
#include <map>

namespace art {

std::optional<Colour> Colour::parse(std::string_view text)
{
    static const std::map<std::string_view, Colour> kPalette{
        {"white", kWhite},   {"black", kBlack},         {"clear", kClear},
        {"ink", kInk},       {"night", kNight},         {"navy", kNavy},
        {"steel", kSteel},   {"silver", kSilver},       {"slate", hex(0x8a8f9c)},
        {"cream", kCream},   {"sand", hex(0xecd3a0)},   {"ice", hex(0xdcebfa)},
        {"wood", kWood},     {"brown", kBrown},         {"bronze", hex(0xcd8548)},
        {"orange", kOrange}, {"gold", kGold},           {"yellow", hex(0xffec5c)},
        {"red", kRed},       {"maroon", hex(0x7d1c26)}, {"pink", kPink},
        {"green", kGreen},   {"teal", hex(0x1aa59a)},   {"blue", kBlue},
        {"cyan", kCyan},     {"purple", kPurple},       {"q1", kGreen},
        {"q2", kBlue},       {"q3", kPurple},           {"q4", kOrange}};
    if (const auto named = kPalette.find(text); named != kPalette.end())
        return named->second;
    if (!text.starts_with('#') || (text.size() != 7 && text.size() != 9))
        return std::nullopt;
    unsigned value = 0;
    const char* end = text.data() + text.size();
    // Parsing stops at the first character that is no hexadecimal digit, so "#12g456" ends early
    // and is refused.
    if (std::from_chars(text.data() + 1, end, value, 16).ptr != end)
        return std::nullopt;
    // "#ff000080" leaves 0xff0000 after the shift, and its low byte 128 becomes an alpha of about
    // 0.5.
    return text.size() == 7 ? hex(value) : hex(value >> 8).faded((value & 255) / 255.0);
}

} // namespace art
