// What paying earns besides diamonds.
#pragma once

#include "practice/server/features/Gift.h"

namespace practice {

// Adds to the role's total, and raises its VIP level to match.
void recordPayment(Player& player, int yuan);

Gift firstPayGift(const Player& player);

} // namespace practice
