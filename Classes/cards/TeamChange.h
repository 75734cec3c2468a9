// Applying an answer that changes who plays or what he wears, and showing what that did to the team's totals.
#pragma once

#include "engine/json/Json.h"

#include <string>

namespace teamChange {

/// Stores the profile and the player cards of an answer's data. The changes of the team's attack and defence pop up on
/// the running scene, where they outlive the screen.
void apply(const engine::Json& data);
/// Tells the other screens that the player with this id, if there is one, has changed.
void announcePlayer(int id);
/// Announces the "role_card" of the sent form, then the totals.
void announceWearer(const std::string& body);
void announceTotals();

} // namespace teamChange
