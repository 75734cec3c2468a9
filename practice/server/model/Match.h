// A match between two teams: one duel for each position that either of them fills.
#pragma once

#include "practice/server/core/Dice.h"
#include "practice/server/core/Json.h"
#include "practice/server/model/Player.h"

namespace practice {

struct Match {
    bool won = false; // by the home team; a tie is a loss
    int stars = 0;    // 1 to 3 for a win
    Json replay;      // the client's "battle", as yet without its "reward"
};

Match playMatch(const Player& home, const Player& away, Dice& dice);

} // namespace practice
