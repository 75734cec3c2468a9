// What the store holds of the player, set against the practice server's record of him.
#pragma once

#include "practice/server/model/Player.h"

#include <string>
#include <vector>

namespace drive {

/// One line for each thing that the store holds otherwise than the server: diamonds, coins, stamina, level and
/// experience, VIP level, arena points and manuals, the ids, levels and stars of the cards, fragments, shoes, formulas,
/// materials and boxes, the stars of the stages and whether the awards are claimed. What the store has never been told
/// (a list it never fetched, a formula it never heard of) is not compared; nor is anything while the store holds no
/// profile.
std::vector<std::string> disagreements(const practice::Player& truth);

/// The mails that the server counts as asking for the player's attention: those not yet listed to him, and those
/// whose reward waits. The home screen's badge shows as many.
int mailsToRead(const practice::Player& truth);

} // namespace drive
