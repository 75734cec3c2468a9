// Looking at a card that the player need not own: asking the server for it, and turning the answer into a detail
// screen.
//     catalogue::request(CardKind::Shirt, cardId, this);
//     getParent()->addChild(catalogue::detailFor(body, tag, json), 5);    // in parseData; null is not added
#pragma once

#include "Classes/cards/DetailLayer.h"
#include "Classes/core/Reply.h"
#include "Classes/data/Card.h"

namespace catalogue {

/// Which attack and defence a player's face shows: the level table's, or those in the answer.
enum class Values { Computed, Server };

void request(CardKind kind, int cardId, Reply reply);
/// The same for the card that a reward names; false, and nothing is sent, when the reward is not a card.
bool request(ItemCode type, int cardId, Reply reply);

/// The card in a whole answer to such a request. Null for any other answer, and for clothes of an unknown kind.
engine::Ref<Card> cardIn(const std::string& body, const std::string& tag, const engine::Json& json);
/// That card's detail screen, or null.
DetailLayer* detailFor(const std::string& body, const std::string& tag, const engine::Json& json,
                       Values values = Values::Computed);

} // namespace catalogue
