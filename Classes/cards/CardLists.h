// How the card screens put their selection lists together, and what they ask of a selection.
#pragma once

#include "Classes/data/Card.h"
#include "Classes/data/Quality.h"
#include "Classes/select/SelectList.h"

#include <functional>
#include <initializer_list>
#include <string>

namespace cards {

// Card types that the lists leave out. Types 2 to 5 neither play nor are worn.

/// What the bulk sale does not offer.
inline constexpr std::initializer_list<int> kKeptFromSale = {2, 3};
/// What levelling does not offer as material.
inline constexpr std::initializer_list<int> kKeptFromLevelling = {4, 5};
/// What a replacement does not offer.
inline constexpr std::initializer_list<int> kNeverWorn = {2, 3, 4, 5};

using CardsOfQuality = std::function<engine::Vector<Card>(int quality)>;

/// One section for each quality, empty or not.
SelectSections byQuality(quality::Order order, const CardsOfQuality& cardsOf);
/// The players of that quality or, for either kind of clothes, the shirts and then the shorts.
engine::Vector<Card> inBag(CardKind kind, int quality, bool allowInUse);
/// Leaves out the cards of these types.
engine::Vector<Card> filterByType(engine::Vector<Card> list, std::initializer_list<int> types);

enum class Picking { One, Many };

/// The list whose cells suit the kind; shirts and shorts share theirs.
SelectList* createList(CardKind kind, SelectSections sections, Picking picking);

/// The title picture of a page on which one card of the kind is picked.
const char* pickerTitle(CardKind kind);

/// Whether the player is asked before parting with these: one of them is an ordinary purple or orange card.
bool holdsRareCard(const engine::Vector<Card>& list);
/// The ids of the cards of that kind, joined by ",".
std::string joinIds(const engine::Vector<Card>& list, CardKind kind);

} // namespace cards
