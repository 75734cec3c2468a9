// Selling cards, one or many: the request, and what its answer does to the store.
#pragma once

#include "Classes/core/Reply.h"
#include "Classes/data/Card.h"

#include <string>

namespace sale {

/// The cards, of which there is at least one, are all players or all clothes.
void send(const engine::Vector<Card>& sold, Reply reply);
/// Whether the answer with this tag is a sale's.
bool answers(const std::string& tag);
/// Stores the profile and removes the cards that the form names. False, and nothing happens, for any other answer.
bool applyAnswer(const std::string& body, const std::string& tag, const engine::Json& json);

} // namespace sale
