// The three card collections. Only the lookups by id are indexed, by indexes that follow the collections by themselves,
// so they can change at any time without bookkeeping.
#include "Classes/data/DataCenter.h"

#include "Classes/data/Quality.h"
#include "Classes/data/RecordList.h"
#include "Classes/data/Saturate.h"
#include "engine/base/Extract.h"
#include "engine/base/Notifications.h"
#include "engine/base/Strings.h"

#include <unordered_map>

using namespace engine;

using records::castAll;

namespace {

/// Calls the action with the store's collection of that kind.
template <class Store, class Action>
auto withCollection(Store& store, CardKind kind, Action action)
{
    // The return type is deduced from both returns, so they must agree. An action has to give the
    // same type for all three collections, as the one in selectCards does by casting to Card.
    if (kind == CardKind::Role)
        return action(store.roleCards);
    return kind == CardKind::Shirt ? action(store.shirtCards) : action(store.shortsCards);
}

// The filter runs on the collection's own card type and only the matches are cast to Card, so a
// test can take a const Card& whatever the kind.
template <class Test>
Vector<Card> selectCards(const DataCenter& store, CardKind kind, Test test)
{
    return withCollection(store, kind, [&](const auto& cards) { return castAll<Card>(records::filter(cards, test)); });
}

// Clothes do not know their wearer; each player records the ids of what he wears. The id is
// compared within the kind of the clothes, so a shirt and shorts that share an id are not
// confused.
RoleCard* findWearer(const Vector<RoleCard>& players, const Card& clothes)
{
    const CardKind kind = clothes.getKind();
    return records::findIf(players, [&](const RoleCard& player) { return player.wornId(kind) == clothes.id; });
}

/// A player is in use in the team, and clothes are when one of the wearers has them on.
bool isInUse(const Card& card, const Vector<RoleCard>& wearers)
{
    // For a player the list of wearers plays no part, so callers may pass whichever list suits the
    // clothes.
    if (const auto* player = dynamic_cast<const RoleCard*>(&card))
        return player->isInTeam();
    return findWearer(wearers, card) != nullptr;
}

int sumOf(const Vector<RoleCard>& players, int RoleCard::*value)
{
    // Added up in 64 bits because the values together may not fit an int: two of 2,000,000,000
    // already make 4,000,000,000.
    std::int64_t sum = 0;
    for (const RoleCard* player : players)
        sum += player->*value;
    return saturate(sum);
}

template <class T>
void appendCards(Vector<T>& collection, const Json& cards)
{
    records::append(collection, records::loadAll<T>(cards));
}

// Replaces a card only if one with its id is already stored. A null card or an unknown id changes
// nothing, so the update methods built on this cannot add a card.
template <class T>
void replaceStored(Vector<T>& collection, T* card)
{
    if (card && records::find(collection, &Card::id, card->id))
        records::put<T>(collection, &Card::id, card);
}

} // namespace

Card* DataCenter::getCardById(CardKind kind, int id) const
{
    if (kind == CardKind::Role)
        return getRoleById(id);
    // ShirtCard* and ShortsCard* have no common type of their own, so one arm is cast to the base
    // to let the conditional compile.
    return kind == CardKind::Shirt ? static_cast<Card*>(getShirtById(id)) : getShortById(id);
}

ClothesCard* DataCenter::getClothesById(CardKind kind, int id) const
{
    return as<ClothesCard>(getCardById(kind, id));
}

Vector<Card> DataCenter::getCardsWithQuality(CardKind kind, int quality, bool allowInUse, int excludeId) const
{
    // Only players in the team count as wearers here, so clothes on a player outside it pass as
    // free. getSameCards and getBlueClothes look at every player instead. The list is built once,
    // not again for each card tested.
    const Vector<RoleCard> team = getRoleCards(true);
    return selectCards(*this, kind, [&](const Card& card) {
        return card.card_quality == quality && card.id != excludeId && (allowInUse || !isInUse(card, team));
    });
}

// Finds the other copies of a card: same card_id and star, but another id. For id 7 with card_id
// 100 and star 2, a card with id 9 and the same two values matches, and one with star 3 does not.
// A null card gives an empty list.
Vector<Card> DataCenter::getSameCards(const Card* card, bool allowInUse) const
{
    if (!card)
        return {};
    return selectCards(*this, card->getKind(), [&](const Card& other) {
        const bool same = other.id != card->id && other.card_id == card->card_id && other.star == card->star;
        return same && (allowInUse || !isInUse(other, roleCards));
    });
}

// Serves the overloads that start from a card_id instead of a card. Quality must be blue, while
// the star is not compared.
Vector<ClothesCard> DataCenter::getBlueClothes(CardKind kind, int cardId, bool allowWorn) const
{
    return castAll<ClothesCard>(selectCards(*this, kind, [&](const Card& card) {
        return card.card_id == cardId && card.card_quality == quality::kBlue &&
               (allowWorn || !isInUse(card, roleCards));
    }));
}

// Returns 0 both for null and for clothes that nobody wears. The tutorial's unworn filter relies
// on 0 meaning free.
int DataCenter::getWearerId(const ClothesCard* clothes) const
{
    const RoleCard* wearer = clothes ? findWearer(roleCards, *clothes) : nullptr;
    return wearer ? wearer->id : 0;
}

// Reloads known cards in place, so whoever holds such a card sees the new values. An unknown id
// creates a card only for players; unknown clothes are passed over.
void DataCenter::updateSomeCards(CardKind kind, const Json& cards)
{
    for (const Json& json : cards.items()) {
        // Held, because an observer may remove the card before the next one sees it.
        Ref<Card> card = getCardById(kind, json["id"].textInt());
        // Answers can be handled out of order. A player that a newer answer removed must not be
        // created again by an older one that arrives late.
        if (!card && kind == CardKind::Role && !removedSince(kind, json["id"].textInt()))
            card = roleCards.emplace_back(makeRef<RoleCard>());
        if (card)
            card->reload(json);
        // Posted for each element, even when no card was found; the reference handed to observers
        // is then empty.
        post(traitsOf(kind).oneChange, card);
    }
}

// The list notice goes out once, after all cards are in, and not once per card as in
// updateSomeCards.
void DataCenter::addSomeCards(CardKind kind, const Json& cards)
{
    withCollection(*this, kind, [&](auto& collection) { appendCards(collection, cards); });
    post(traitsOf(kind).listChange);
}

void DataCenter::delCards(CardKind kind, std::string_view ids)
{
    // In one pass, so that selling a long list does not walk the collection once for each card. An id listed twice
    // takes the first two cards with it, as two removals one after the other would.
    std::unordered_map<int, int> removals;
    for (const std::string& text : split(ids, ',')) {
        const int id = toInt(text);
        ++removals[id];
        // Stamped whether or not a card has this id, so that updateSomeCards can refuse to create
        // it from an older answer.
        cardsRemovedBy[{kind, id}] = door::current();
    }
    withCollection(*this, kind, [&](auto& collection) {
        extractIf(collection, [&](const auto& card) {
            const auto removal = removals.find(card->id);
            // The count is compared before it goes down. With "5,7,5" the first two cards with id
            // 5 and the first with id 7 match; a third card with id 5 finds 0 left and stays.
            return removal != removals.end() && removal->second-- > 0;
        });
    });
    post(traitsOf(kind).listChange);
}

// Leaves the same removal stamp as delCards but posts no list notice, so a caller that needs one
// must post it.
void DataCenter::delCardById(CardKind kind, int id)
{
    withCollection(*this, kind, [&](auto& collection) { records::remove(collection, &Card::id, id); });
    cardsRemovedBy[{kind, id}] = door::current();
}

// The comparison is strict. With a removal stamped 12, it holds while answer 10 is handled, but
// not for 12 or 13, so the answer that removed a card may also create it anew.
bool DataCenter::removedSince(CardKind kind, int id) const
{
    const auto removed = cardsRemovedBy.find({kind, id});
    return removed != cardsRemovedBy.end() && removed->second > door::current();
}

RoleCard* DataCenter::getRoleById(int id) const
{
    return roleCardsById.find(id);
}

RoleCard* DataCenter::getRoleByPos(int position) const
{
    return records::find(roleCards, &RoleCard::card_pos, position);
}

// Goes by position, from 1 to the last, and not by the order of the collection. Empty positions
// are passed over, and an empty team gives null.
RoleCard* DataCenter::getFirstRoleInTeam() const
{
    for (int position = 1; position <= RoleCard::kLastPosition; ++position) {
        if (RoleCard* player = getRoleByPos(position))
            return player;
    }
    return nullptr;
}

// False selects the players outside the team, not all players.
Vector<RoleCard> DataCenter::getRoleCards(bool inTeam) const
{
    return records::filter(roleCards, [&](const RoleCard& player) { return player.isInTeam() == inTeam; });
}

int DataCenter::getRoleCardsCountInTeam() const
{
    return static_cast<int>(std::ranges::count_if(roleCards, &RoleCard::isInTeam));
}

int DataCenter::totalAttack() const
{
    return sumOf(getRoleCards(true), &RoleCard::t_atk);
}

int DataCenter::totalDefence() const
{
    return sumOf(getRoleCards(true), &RoleCard::t_def);
}

Vector<RoleCard> DataCenter::getRoleWithQuality(int quality, bool allowTeam, int excludeId) const
{
    return castAll<RoleCard>(getCardsWithQuality(CardKind::Role, quality, allowTeam, excludeId));
}

// The star is tested on the result of the overload without it, so the rules for the team and the
// excluded id are the same in both.
Vector<RoleCard> DataCenter::getRoleWithQuality(int quality, int star, bool allowTeam, int excludeId) const
{
    return records::filter(getRoleWithQuality(quality, allowTeam, excludeId),
                           [&](const Card& card) { return card.star == star; });
}

Vector<RoleCard> DataCenter::getSameRoleCards(const RoleCard* card, bool allowTeam) const
{
    return castAll<RoleCard>(getSameCards(card, allowTeam));
}

// Looks at card_id, which several owned cards may share, and not at the id that tells them apart.
bool DataCenter::hasRoleCard(int cardId) const
{
    return records::find(roleCards, &Card::card_id, cardId) != nullptr;
}

// Replaces the whole collection and posts nothing itself, unlike addSomeCards.
void DataCenter::updateRoleCards(const Json& cards)
{
    records::replace(roleCards, cards);
}

void DataCenter::updateRoleCard(RoleCard* card)
{
    replaceStored(roleCards, card);
}

// Shirts come first, then shorts; the excluded id is applied to both kinds.
Vector<ClothesCard> DataCenter::getClothesWithQuality(int quality, bool allowWorn, int excludeId) const
{
    auto clothes = castAll<ClothesCard>(getShirtWithQuality(quality, allowWorn, excludeId));
    records::append(clothes, getShortsWithQuality(quality, allowWorn, excludeId));
    return clothes;
}

bool DataCenter::hasClothesCard(int cardId) const
{
    return records::find(shirtCards, &Card::card_id, cardId) || records::find(shortsCards, &Card::card_id, cardId);
}

ShirtCard* DataCenter::getShirtById(int id) const
{
    return shirtCardsById.find(id);
}

Vector<ShirtCard> DataCenter::getShirtWithQuality(int quality, bool allowWorn, int excludeId) const
{
    return castAll<ShirtCard>(getCardsWithQuality(CardKind::Shirt, quality, allowWorn, excludeId));
}

Vector<ShirtCard> DataCenter::getSameShirtCards(const ShirtCard* card, bool allowWorn) const
{
    return castAll<ShirtCard>(getSameCards(card, allowWorn));
}

// Unlike the overload that takes a card, this one returns blue shirts of any star.
Vector<ShirtCard> DataCenter::getSameShirtCards(int cardId, bool allowWorn) const
{
    return castAll<ShirtCard>(getBlueClothes(CardKind::Shirt, cardId, allowWorn));
}

void DataCenter::updateShirtCards(const Json& cards)
{
    records::replace(shirtCards, cards);
}

void DataCenter::updateShirtCard(ShirtCard* card)
{
    replaceStored(shirtCards, card);
}

ShortsCard* DataCenter::getShortById(int id) const
{
    return shortsCardsById.find(id);
}

Vector<ShortsCard> DataCenter::getShortsWithQuality(int quality, bool allowWorn, int excludeId) const
{
    return castAll<ShortsCard>(getCardsWithQuality(CardKind::Shorts, quality, allowWorn, excludeId));
}

Vector<ShortsCard> DataCenter::getSameShortCards(const ShortsCard* card, bool allowWorn) const
{
    return castAll<ShortsCard>(getSameCards(card, allowWorn));
}

// Follows the same rule as the shirts: blue only, any star, whereas the overload with a card
// compares the star.
Vector<ShortsCard> DataCenter::getSameShortCards(int cardId, bool allowWorn) const
{
    return castAll<ShortsCard>(getBlueClothes(CardKind::Shorts, cardId, allowWorn));
}

void DataCenter::updateShortsCards(const Json& cards)
{
    records::replace(shortsCards, cards);
}

void DataCenter::updateShortsCard(ShortsCard* card)
{
    replaceStored(shortsCards, card);
}
