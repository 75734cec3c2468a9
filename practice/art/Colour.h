// The game's one palette.
#pragma once

#include <optional>
#include <string_view>

namespace art {

// Channels run from 0 to 1 and are not multiplied by `a`.
struct Colour {
    double r = 0, g = 0, b = 0, a = 1;

    // Takes 24 bits at most: red is not masked, so higher bits would push it above 1. `parse`
    // therefore shifts the alpha byte out first.
    static constexpr Colour hex(unsigned rgb)
    {
        return {(rgb >> 16) / 255.0, (rgb >> 8 & 255) / 255.0, (rgb & 255) / 255.0};
    }
    // A name from the palette, "#rrggbb" or "#rrggbbaa".
    static std::optional<Colour> parse(std::string_view text);

    // Keeps its own alpha and ignores that of `to`. A share of 0 changes nothing and 1 gives the
    // channels of `to`; other shares are not clamped.
    constexpr Colour mixed(Colour to, double share) const
    {
        return {r + (to.r - r) * share, g + (to.g - g) * share, b + (to.b - b) * share, a};
    }
    constexpr Colour lighter(double share) const { return mixed({1, 1, 0.97}, share); }
    // Shadows lean towards the night blue, which keeps them from looking muddy.
    constexpr Colour darker(double share) const { return mixed({0.03, 0.03, 0.10}, share); }
    // Multiplies, so fading by 0.5 twice leaves a quarter of the alpha.
    constexpr Colour faded(double alpha) const { return {r, g, b, a * alpha}; }
    // The weights add up to 1, so white scores 1. kGold scores about 0.79 and is light, kOrange
    // about 0.60 and is not.
    constexpr bool isLight() const { return 0.3 * r + 0.59 * g + 0.11 * b > 0.72; }
};

inline constexpr Colour kWhite{1, 1, 1}, kBlack{0, 0, 0}, kClear{0, 0, 0, 0};
inline constexpr Colour kInk = Colour::hex(0x1a1630), kNight = Colour::hex(0x111b3d), kNavy = Colour::hex(0x223668),
                        kSteel = Colour::hex(0x5a6f9e), kSilver = Colour::hex(0xcbd5e4), kCream = Colour::hex(0xfaeed3),
                        kWood = Colour::hex(0xe0a860), kBrown = Colour::hex(0x7a4520), kOrange = Colour::hex(0xf5821f),
                        kGold = Colour::hex(0xffc933), kRed = Colour::hex(0xdd3b3b), kGreen = Colour::hex(0x3fb950),
                        kBlue = Colour::hex(0x2f86eb), kPurple = Colour::hex(0xa04fe0), kCyan = Colour::hex(0x4fd8f5),
                        kPink = Colour::hex(0xff7fae);

} // namespace art
