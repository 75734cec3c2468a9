// The four qualities, 1 to 4, and how pictures and texts spell them. Any other quality is spelled as empty text.
#pragma once

#include <string>

namespace quality {

constexpr int kGreen = 1;
constexpr int kBlue = 2;
constexpr int kPurple = 3;
constexpr int kOrange = 4;

constexpr bool isValid(int quality)
{
    return quality >= kGreen && quality <= kOrange;
}

/// The colour in the paths of icon frames: "lv", "lan", "zi", "cheng".
const char* frameCode(int quality);
/// The colour in the paths of large card pictures: "lv", "lan", "zi", "c".
const char* cardCode(int quality);
/// "绿色", "蓝色", "紫色", "橙色".
const char* colourName(int quality);

enum class Order { GreenFirst, OrangeFirst };
/// The key of the quality's section in a selection list: "1绿色" to "4橙色", or "1橙色" to "4绿色".
std::string sectionKey(int quality, Order order);

/// The quality that shoes of a grade from 1 to 10 are shown in.
int ofShoeGrade(int grade);

} // namespace quality
