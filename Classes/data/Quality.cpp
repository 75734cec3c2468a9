/*
 * Looks the spellings of a quality up in one table, whose first row belongs to green; an invalid
 * quality gets empty texts and reads no row.
 */
#include "Classes/data/Quality.h"

namespace quality {
namespace {

struct Spelling {
    const char* frame;
    const char* card;
    const char* name;
};

Spelling spellingOf(int quality)
{
    constexpr Spelling kSpellings[] = {
        {"lv", "lv", "绿色"},
        {"lan", "lan", "蓝色"},
        {"zi", "zi", "紫色"},
        {"cheng", "c", "橙色"},
    };
    return isValid(quality) ? kSpellings[quality - kGreen] : Spelling{"", "", ""};
}

} // namespace

const char* frameCode(int quality)
{
    return spellingOf(quality).frame;
}

const char* cardCode(int quality)
{
    return spellingOf(quality).card;
}

const char* colourName(int quality)
{
    return spellingOf(quality).name;
}

std::string sectionKey(int quality, Order order)
{
    if (!isValid(quality))
        return {};
    // Orange first mirrors the number: 4 + 1 - 4 puts orange at 1, and 4 + 1 - 1 puts green at 4.
    // The leading digit lets the keys sort as plain text.
    const int rank = order == Order::GreenFirst ? quality : kOrange + kGreen - quality;
    return std::to_string(rank) + colourName(quality);
}

int ofShoeGrade(int grade)
{
    if (grade <= 3)
        return kGreen;
    if (grade <= 6)
        return kBlue;
    return grade <= 8 ? kPurple : kOrange;
}

} // namespace quality
