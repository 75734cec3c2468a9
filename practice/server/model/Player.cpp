/*
 * Keeps a role's cards and counts consistent. Level is never stored but derived from experience,
 * and clothes are recorded only on the player who wears them, so finding a wearer means searching
 * the cards. The pointers and references handed out lead into the role's own maps and stay valid
 * until that entry is removed.
 */
#include "practice/server/model/Player.h"

#include "practice/server/core/Refusal.h"
#include "practice/server/model/Catalogue.h"

#include <algorithm>

namespace practice {
namespace {

template <class Test>
Card* findCard(std::map<int, Card>& cards, Test test)
{
    for (auto& [id, card] : cards)
        if (test(card))
            return &card;
    return nullptr;
}

} // namespace

int Player::level() const
{
    // Level 2 starts at 100 and level 3 at 220, so 219 is still level 2. Experience beyond the top
    // level is kept without effect.
    int reached = 1;
    while (reached < kMaxLevel && exp >= expForRoleLevel(reached + 1))
        ++reached;
    return reached;
}

void Player::setLevel(int level)
{
    exp = expForRoleLevel(level);
}

int Player::openPositions() const
{
    int open = kPositions;
    // Stops at 2 at the latest, as the first two positions need level 0. Level 25 opens four.
    while (level() < levelForPosition(open))
        --open;
    return open;
}

Card& Player::ownCard(int cardId, ItemType type)
{
    const auto found = cards.find(cardId);
    require(found != cards.end() && kindOf(found->second).type == type, "没有这张卡牌");
    return found->second;
}

Card& Player::addCard(int kind)
{
    const int startExp = catalogue().card(kind).startExp;
    // Counting up before use makes the first id 1, which leaves 0 free to mean nothing worn.
    ++lastCardId;
    return cards[lastCardId] = {.id = lastCardId, .kind = kind, .exp = startExp};
}

void Player::removeCard(int cardId)
{
    const Card& card = cards.at(cardId);
    // Shoes are mere counts and must be put back before the card goes. Clothes are cards
    // themselves and stay owned, now unworn.
    if (card.shoes != 0)
        ++idleShoes[card.shoes];
    if (Card* wearer = wearerOf(cardId))
        wearer->worn(kindOf(card).type) = 0;
    cards.erase(cardId);
}

Card* Player::cardAt(int position)
{
    return findCard(cards, [&](const Card& card) { return card.position == position; });
}

Card* Player::wearerOf(int clothesId)
{
    // The id must not be 0, which would match any card with an empty slot.
    return findCard(cards, [&](const Card& card) { return card.shirt == clothesId || card.shorts == clothesId; });
}

std::vector<const Card*> Player::cardsOf(ItemType type) const
{
    std::vector<const Card*> found;
    for (const auto& [cardId, card] : cards)
        if (kindOf(card).type == type)
            found.push_back(&card);
    return found;
}

std::vector<const Card*> Player::team() const
{
    std::vector<const Card*> members;
    for (const auto& [cardId, card] : cards)
        if (card.position != 0)
            members.push_back(&card);
    std::ranges::sort(members, {}, &Card::position);
    return members;
}

int& Player::stock(const Item& item)
{
    switch (item.type) {
    case ItemType::Coins: return coins;
    case ItemType::Diamonds: return diamonds;
    case ItemType::Stamina: return stamina;
    case ItemType::Experience: return exp;
    case ItemType::ArenaPoints: return arenaPoints;
    case ItemType::Manual: return manuals;
    case ItemType::Skip: return skips;
    // The catalogue lookup comes first, so an unknown id throws before an entry is made for it.
    case ItemType::Shoes: return idleShoes[catalogue().shoes.at(item.id).id];
    case ItemType::Formula: return formulas[catalogue().formulas.at(item.id).id];
    case ItemType::Material: return materials[catalogue().materials.at(item.id).id];
    case ItemType::Box: return boxes[catalogue().boxes.at(item.id).id];
    default: break;
    }
    if (item.type < ItemType::GreenPlayerFragment || item.type > ItemType::OrangeShortsFragment)
        throw std::invalid_argument("Items of this type are not counted.");
    return fragments[static_cast<int>(item.type)];
}

void Player::restoreStamina(std::int64_t now)
{
    // A clock that was set back starts the wait anew.
    staminaTime = std::min(staminaTime, now);
    // After 700 seconds this gives 2 points, and the other 100 seconds count towards the next.
    const std::int64_t points = (now - staminaTime) / kSecondsPerStamina;
    staminaTime += points * kSecondsPerStamina;
    // Stamina already above the full mark is left as it is, though the time still moves on.
    if (stamina < kFullStamina)
        stamina = static_cast<int>(std::min<std::int64_t>(kFullStamina, stamina + points));
}

} // namespace practice
