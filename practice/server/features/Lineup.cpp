// Who plays where, and what they wear.
#include "practice/server/features/Feature.h"
#include "practice/server/features/Progress.h"

namespace practice {
namespace {

// The guide that follows this task dresses the first player, and would wait for ever if he were dressed already.
constexpr int kTaskBeforeDressing = 5;

// The field is the form's name for the card, which differs between routes. The card must be owned,
// a player and fit to play.
Card& playerIn(Call& call, const std::string& field)
{
    Card& card = call.player().ownCard(call.form.number(field), ItemType::PlayerCard);
    require(kindOf(card).use == CardUse::Play, "这张卡牌不能上场");
    return card;
}

// The client undresses only players in the team, so the outfit stays with the position.
void substitute(Card& leaving, Card& entering)
{
    // Swaps all three slots, so the leaving player takes over whatever the entering one wore.
    for (const auto slot : {&Card::shirt, &Card::shorts, &Card::shoes})
        std::swap(leaving.*slot, entering.*slot);
}

// An empty position is simply taken. If someone holds it, he gets the card's old position, which
// is 0 when the card came from the bench. A card placed where it already stands changes nothing.
Json place(Call& call)
{
    Player& player = call.player();
    Card& card = playerIn(call, "card");
    const int position = call.form.number("pos", 1, Player::kPositions);
    require(position <= player.openPositions(), concat("这个位置", levelForPosition(position), "级开放"));

    if (Card* holder = player.cardAt(position)) {
        // Only a change with the bench hands over the outfit. Two players already in the team
        // trade positions and keep their clothes.
        if (card.position == 0)
            substitute(*holder, card);
        // Must come before the card's own position is overwritten: moving from 3 to 5 sends the
        // holder of 5 to 3.
        holder->position = card.position;
    }
    card.position = position;
    return call.changes();
}

Json swapPositions(Call& call)
{
    Card& first = playerIn(call, "src_id");
    Card& second = playerIn(call, "des_id");
    require(first.position != 0 && second.position != 0, "只有上场的球员才能换位");
    std::swap(first.position, second.position);
    return call.changes();
}

template <ItemType kClothes>
Json dress(Call& call)
{
    Player& player = call.player();
    Card& wearer = playerIn(call, "role_card");
    const int id = call.form.number("card");
    // An id of 0 undresses and needs none of these checks.
    if (id != 0) {
        require(kindOf(player.ownCard(id, kClothes)).use == CardUse::Play, "这张卡牌不能穿上");
        require(campaignPlan(player)["task_id"] > kTaskBeforeDressing,
                concat("通过第", kTaskBeforeDressing, "关后才能穿上球衣和球裤"));
        // A garment has one wearer at most, so it is taken off the former one first. If that is
        // the same player, the line after the block puts it back on.
        if (Card* former = player.wearerOf(id))
            former->worn(kClothes) = 0;
    }
    wearer.worn(kClothes) = id;
    return call.changes();
}

Json changeShoes(Call& call)
{
    Card& wearer = playerIn(call, "role_card");
    const int id = call.form.number("shoes");
    // Shoes are counted by kind, not kept as single cards. The old pair goes back first, so
    // changing to the same kind works with no spare pair.
    if (wearer.shoes != 0)
        call.grant({{ItemType::Shoes, wearer.shoes, 1}});
    if (id != 0)
        call.spend({{ItemType::Shoes, lookUp(catalogue().shoes, id, "没有这种球鞋").id, 1}});
    wearer.shoes = id;
    return call.changes();
}

} // namespace

void addLineup(Routes& routes)
{
    routes.add("/card/roleCardPosReplace", place);
    routes.add("/card/switchPos", swapPositions);
    routes.add("/card/jacketCardReplace", dress<ItemType::Shirt>);
    routes.add("/card/pantsCardReplace", dress<ItemType::Shorts>);
    routes.add("/card/shoesReplace", changeShoes);
}

} // namespace practice
