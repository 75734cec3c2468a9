// Levelling cards, raising their stars, and selling them.
#include "practice/server/features/Feature.h"

namespace practice {
namespace {

// A card that may be used up: it is not the one being improved, and the team does not need it.
Card& spareCard(Player& player, int id, const Card& goal)
{
    Card& card = player.ownCard(id, kindOf(goal).type);
    const Card* wearer = player.wearerOf(id);
    require(id != goal.id, "不能用卡牌自己作材料");
    require(card.position == 0 && (!wearer || wearer->position == 0), "上场中的卡牌不能作材料");
    return card;
}

Card& improvableCard(Call& call, const std::string& field, ItemType type)
{
    Card& card = call.player().ownCard(call.form.number(field), type);
    require(kindOf(card).use == CardUse::Play, "这张卡牌不能培养");
    return card;
}

// These screens update the clothes that are listed instead of adding them, so a changed one belongs in the list.
Json improvement(Call& call, const Card& card)
{
    Json data = call.changes();
    if (const ItemType type = kindOf(card).type; type != ItemType::PlayerCard)
        data[cardListKey(type)].push_back(cardRecord(call.player(), card));
    return data;
}

template <ItemType kType>
Json levelUp(Call& call)
{
    Player& player = call.player();
    Card& goal = improvableCard(call, "goalCard", kType);
    const auto materials = call.form.ids("swallowCard");
    require(!materials.empty(), "请先选择材料卡");
    require(levelOf(goal) < levelCap(goal), "已到达当前卡牌等级上限");

    for (const int id : materials) {
        const Card& material = spareCard(player, id, goal);
        require(kindOf(material).use < CardUse::Souvenir, "这张卡牌只能出售");
        const int exp = material.exp * expPassedOn(kindOf(material)) / 100;
        call.spend(ItemType::Coins, exp);
        goal.exp = std::min(kMaxCardExp, goal.exp + exp);
        player.removeCard(id);
    }
    return improvement(call, goal);
}

// Orange cards are too rare to ask for a twin; they take any purple card with one star more.
bool raisesStar(const Card& material, const Card& goal)
{
    if (kindOf(goal).quality == kOrange)
        return kindOf(material).quality == kPurple && material.star == goal.star + 1;
    return material.kind == goal.kind && material.star == goal.star;
}

Json raiseStar(Call& call)
{
    constexpr ItemType kTypes[] = {ItemType::PlayerCard, ItemType::Shirt, ItemType::Shorts};
    Card& goal = improvableCard(call, "sid", kTypes[call.form.number("type", 1, std::size(kTypes)) - 1]);
    const Card& material = spareCard(call.player(), call.form.number("tid"), goal);
    require(goal.star < kMaxStar, "已经是最高星级了");
    require(levelOf(goal) == levelCap(goal), concat("卡牌需要达到", levelCap(goal), "级"));
    require(raisesStar(material, goal), "材料卡不满足条件");

    call.player().removeCard(material.id);
    ++goal.star;
    return improvement(call, goal);
}

// The sale screens read no cards from the answer, so even a benched player's clothes cannot be sold off his back.
void sell(Call& call, const std::vector<int>& ids, ItemType type)
{
    Player& player = call.player();
    for (const int id : ids) {
        const Card& card = player.ownCard(id, type);
        require(card.position == 0, "上场中的球员不能出售");
        require(!player.wearerOf(id), "穿在身上的装备不能出售");
        call.grant(ItemType::Coins, salePrice(card));
        player.removeCard(id);
    }
}

Json sellPlayers(Call& call)
{
    const auto players = call.form.ids("card");
    require(!players.empty(), "请先选择卡牌");
    sell(call, players, ItemType::PlayerCard);
    return call.profile(Scope::Changes);
}

Json sellClothes(Call& call)
{
    const auto shirts = call.form.ids("jacket_equip");
    const auto shorts = call.form.ids("pants_equip");
    require(!shirts.empty() || !shorts.empty(), "请先选择卡牌");
    sell(call, shirts, ItemType::Shirt);
    sell(call, shorts, ItemType::Shorts);
    return call.changes();
}

} // namespace

void addCards(Routes& routes)
{
    routes.add("/card/roleCardGrowup", levelUp<ItemType::PlayerCard>);
    routes.add("/card/jacketCardGrowup", levelUp<ItemType::Shirt>);
    routes.add("/card/pantsCardGrowup", levelUp<ItemType::Shorts>);
    routes.add("/card/starUpgrade", raiseStar);
    routes.add("/card/roleCardSell", sellPlayers);
    routes.add("/card/equipCardSell", sellClothes);
}

} // namespace practice
