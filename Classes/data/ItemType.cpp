/*
 * Unpacks the server's item text into fields and words an item for display. loadFromString() first
 * sorts out the range form of shoes, then splits the rest at the bar into a head of numbers and an
 * optional tail of texts. Pieces that do not fit are skipped, so fields keep their earlier values.
 */
#include "Classes/data/ItemType.h"

#include "Classes/data/DataCenter.h"
#include "Classes/data/Fragments.h"
#include "Classes/data/Quality.h"
#include "engine/base/Log.h"
#include "engine/base/Strings.h"

#include <algorithm>

using namespace engine;

namespace {

bool isShoesRange(std::string_view packed)
{
    const auto bar = packed.find('|');
    // The colons before the bar tell the forms apart: "9:3|5:2" has one there and is a range,
    // while "9:30001:1|name" has two and is a single kind of shoes.
    return packed.starts_with('9') && bar != packed.npos && std::ranges::count(packed.substr(0, bar), ':') == 1;
}

} // namespace

ItemType ItemType::parse(std::string_view packed)
{
    ItemType item;
    item.loadFromString(packed);
    return item;
}

void ItemType::loadFromString(std::string_view packed)
{
    log("value=%s", std::string(packed).c_str());
    // This test must come first. Split at the bar, "9:3|5:2" would have its head ignored for want
    // of a third piece, and its tail would set the name to "5" and the picture to "2".
    if (isShoesRange(packed)) {
        loadShoesRange(packed);
        return;
    }
    const auto halves = split(packed, '|');
    if (halves.size() == 1 || halves.size() == 2)
        loadHead(halves[0]);
    if (halves.size() == 2)
        loadTail(halves[1]);
}

void ItemType::loadShoesRange(std::string_view packed)
{
    log("..........");
    type = ItemCode::Shoes;
    const auto pieces = split(packed, ':');
    if (pieces.size() != 3)
        return;
    count = wholeNumber(pieces[2]);

    const auto grades = split(pieces[1], '|');
    if (grades.size() != 2)
        return;
    const int low = wholeNumber(grades[0]);
    const int high = wholeNumber(grades[1]);
    // "9:3|5:2" reads "2双3-5级球鞋"; with equal grades, as in "9:3|3:2", it reads "2双3级球鞋".
    name = low == high ? format("%d双%d级球鞋", count, low) : format("%d双%d-%d级球鞋", count, low, high);
    log("name=%s", name.c_str());
    // The better grade decides the quality, in whichever order the two were sent.
    quality = quality::ofShoeGrade(std::max(low, high));
    picture.clear();
}

void ItemType::loadHead(std::string_view head)
{
    const auto pieces = split(head, ':');
    if (pieces.size() != 3 && pieces.size() != 4)
        return;
    // The cast takes any number; one without an enumerator is kept and ends in the default
    // branches.
    type = static_cast<ItemCode>(wholeNumber(pieces[0]));
    id = wholeNumber(pieces[1]);
    count = wholeNumber(pieces[2]);
    if (pieces.size() == 4)
        level = wholeNumber(pieces[3]);
    // Set before the tail is read, so a name in the tail replaces the store's.
    if (type == ItemCode::Shoes)
        name = DataCenter::getInstance()->getShoesName(id);
}

void ItemType::loadTail(std::string_view tail)
{
    // The pieces go by position, so a quality can only come after a name and a picture.
    const auto pieces = split(tail, ':');
    if (!pieces.empty())
        name = pieces[0];
    if (pieces.size() > 1)
        picture = pieces[1];
    if (pieces.size() > 2)
        quality = wholeNumber(pieces[2]);
}

std::string ItemType::formatString() const
{
    if (const FragmentKind* fragment = findFragment(type))
        return fragment->formatCount(count);

    switch (type) {
    case ItemCode::Coin: return format("%d银币", count);
    case ItemCode::Diamond: return format("%d钻石", count);
    case ItemCode::Power: return format("%d体力", count);
    case ItemCode::Exp: return format("%d经验", count);
    case ItemCode::CardExp: return format("%d卡牌经验", count);
    case ItemCode::RoleCard: return "球员卡牌" + name;
    case ItemCode::ShirtCard: return name + "球衣";
    case ItemCode::ShortsCard: return name + "球裤";
    // Looked up by id, so the item's own name plays no part, unlike for the cards.
    case ItemCode::Shoes: return DataCenter::getInstance()->getShoesName(id);
    case ItemCode::ArenaPoints: return format("%d点竞技场积分", count);
    case ItemCode::Formula: return name + "配方";
    case ItemCode::Props: return name;
    default: return {};
    }
}
