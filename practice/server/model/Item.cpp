/*
 * Converts between items and their packed text, and gives items their display names. Reading and
 * writing are not mirror images: parseItems takes only the plain three-field form, while pack
 * appends names, pictures, qualities or grades looked up in the catalogue. Text written by pack
 * therefore cannot in general be read back by parseItems.
 */
#include "practice/server/model/Item.h"

#include "practice/server/core/Text.h"
#include "practice/server/model/Catalogue.h"

#include <stdexcept>

namespace practice {
namespace {

Item parseItem(std::string_view text)
{
    const auto fields = split(text, ':');
    // The middle field decides the form: one piece is an id, two are a range. "9:1|3:2" becomes
    // two pairs of shoes with id 0, low 1 and high 3. A wrong number of fields leaves the range
    // empty and ends in the throw.
    const auto range = fields.size() == 3 ? split(fields[1], '|') : std::vector<std::string_view>{};
    const auto number = [&](std::string_view digits) { return parseInt(digits).value(); };
    if (range.size() == 1)
        return {ItemType{number(fields[0])}, number(range[0]), number(fields[2])};
    if (range.size() == 2)
        return {ItemType{number(fields[0])}, 0, number(fields[2]), number(range[0]), number(range[1])};
    throw std::invalid_argument("\"" + std::string(text) + "\" is not a packed item.");
}

std::string packItem(const Item& item)
{
    const int type = static_cast<int>(item.type);
    // Shoes not yet drawn have no catalogue entry to look up, so their range of grades is written
    // instead.
    if (item.type == ItemType::Shoes && item.id == 0)
        return concat(type, ":", item.low, "|", item.high, ":", item.count);

    const std::string head = concat(type, ":", item.id, ":", item.count);
    if (isCard(item.type)) {
        const CardKind& kind = catalogue().card(item.id);
        return concat(head, "|", kind.name, ":", kind.picture, ":", kind.quality);
    }
    switch (item.type) {
    case ItemType::Shoes: return concat(head, ":", catalogue().shoes.at(item.id).grade);
    case ItemType::Box: return concat(head, "|", nameOf(item), ":box:", catalogue().boxes.at(item.id).quality);
    case ItemType::Formula:
    case ItemType::Material: return concat(head, "|", nameOf(item));
    default: return head;
    }
}

} // namespace

Items parseItems(std::string_view text)
{
    Items items;
    for (const std::string_view piece : split(text, ','))
        items.push_back(parseItem(piece));
    return items;
}

std::string pack(const Items& items)
{
    std::string text;
    for (const Item& item : items)
        if (item.type < ItemType::Manual)
            text += (text.empty() ? "" : ",") + packItem(item);
    return text;
}

std::string nameOf(const Item& item)
{
    if (isCard(item.type))
        return catalogue().card(item.id).name;
    switch (item.type) {
    case ItemType::Coins: return "银币";
    case ItemType::Diamonds: return "钻石";
    case ItemType::Stamina: return "体力";
    case ItemType::Experience: return "经验";
    case ItemType::Shoes: return "球鞋";
    case ItemType::ArenaPoints: return "积分";
    case ItemType::Formula: return catalogue().formulas.at(item.id).name;
    case ItemType::Material: return catalogue().materials.at(item.id).name;
    case ItemType::Box: return catalogue().boxes.at(item.id).name;
    case ItemType::Manual: return "特训手册";
    case ItemType::Skip: return "跳过次数";
    // The fragment types have no case of their own and share this name.
    default: return "碎片";
    }
}

} // namespace practice
