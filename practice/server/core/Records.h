// Cards, items and the profile in the shapes that the client reads.
#pragma once

#include "practice/server/core/Json.h"
#include "practice/server/model/Catalogue.h"

namespace practice {

// "role_cards", "jacket_cards" or "pants_cards".
const char* cardListKey(ItemType type);
Json cardRecord(const Player& owner, const Card& card);
Json cardRecords(const Player& owner, const std::vector<const Card*>& cards);
// A card that nobody owns: every key but "id".
Json catalogueRecord(const CardKind& kind);

Json formulaRecord(const FormulaKind& formula, int owned);
Json materialRecord(const MaterialKind& material, int owned);

// "face", "face_quality" and "star": a role is shown by its first player.
Json faceRecord(const Player& player);

Json wholeProfile(const Player& player);
// The plain counts, and of the rest only what changed: the client takes a present level for a level-up, and a present
// formula for a gain.
Json changedProfile(const Player& before, const Player& after);

} // namespace practice
