// How far a role has come, as the arena's profiles show it.
#pragma once

#include "practice/server/core/Call.h"

namespace practice {

// "sheet_id", "chapter_id" and "task_id" of the furthest task reached.
Json campaignPlan(const Player& player);
// The name of the furthest open challenge.
std::string challengeReached(const Player& player);

// Gives a role that starts at a high level, or a computer team, the progress that goes with its level.
void skipCampaignToLevel(Player& player);
void skipChallengesToLevel(Player& player);

} // namespace practice
