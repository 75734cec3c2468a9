/*
 * Builds a starting role from the table row for its realm. The level is set before the bag is
 * unpacked, because setLevel overwrites the experience that a bag item could add to. Team members,
 * their clothes and the spare cards all become cards of the player, and each tactic in the
 * catalogue starts at the same level.
 */
#include "practice/server/model/NewRole.h"

#include "practice/server/core/Tables.h"
#include "practice/server/model/Growth.h"

namespace practice {
namespace {

Card& addGrownCard(Player& player, const Json& row)
{
    Card& card = player.addCard(row.at("card"));
    // The kind's own starting experience is kept when it is higher, as it is when the row names no
    // level.
    card.exp = std::max(card.exp, expForCardLevel(row.value("level", 1), kindOf(card).quality));
    card.star = row.value("star", 0);
    return card;
}

void addMember(Player& player, const Json& row, int position)
{
    Card& member = addGrownCard(player, row);
    member.position = position;
    member.shoes = row.value("shoes", 0);
    // The reference to the member survives these additions, because inserting into a std::map
    // moves no entries.
    if (row.contains("shirt"))
        member.shirt = addGrownCard(player, row.at("shirt")).id;
    if (row.contains("shorts"))
        member.shorts = addGrownCard(player, row.at("shorts")).id;
}

void addToBag(Player& player, const Item& item)
{
    if (!isCard(item.type)) {
        player.stock(item) += item.count;
        return;
    }
    // Cards are not counted but owned one by one, each with its own id.
    for (int i = 0; i < item.count; ++i)
        player.addCard(item.id);
}

} // namespace

Player newRole(Realm realm)
{
    const Json& start = table("newRoles").at(realm == Realm::Veteran ? "veteran" : "fresh");
    Player player{.vipLevel = start.at("vipLevel"), .totalPay = start.at("totalPay")};
    player.setLevel(start.at("level"));

    int position = 0;
    // The order of the rows is the line-up, starting at position 1.
    for (const Json& row : start.at("team"))
        addMember(player, row, ++position);
    for (const Json& row : start.at("grownCards"))
        addGrownCard(player, row);
    for (const Json& packed : start.at("bag"))
        for (const Item& item : itemsOf(packed))
            addToBag(player, item);
    for (const auto& [id, tactic] : catalogue().tactics)
        player.tacticLevels[id] = start.at("tacticLevel");
    return player;
}

} // namespace practice
