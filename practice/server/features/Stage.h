// What the campaign, the challenges, the activity stages and the league share: a rival, a price and a prize.
#pragma once

#include "practice/server/core/Call.h"
#include "practice/server/model/Match.h"

namespace practice {

struct Stage {
    std::string rival;
    int level = 1;
    int stamina = 0;
    int exp = 0;
    int coins = 0;
    Items drops;
    Items rareDrops; // each comes with one win in five
    // The client starts a guide after this stage, which the guide of a new level must not displace.
    bool startsGuide = false;

    // The packed items that it may drop, the rarest first.
    std::string shownDrops() const;
};

// The stage of a table's row: "level", and optionally "drop" and "rare". Experience and coins follow from the level.
Stage stageOf(const Json& row, const std::string& rival, int stamina);

// Takes the stamina, plays the match and, after a win, grants the prize. The replay tells what was gained.
Match fight(Call& call, const Stage& stage);

// Grants the prize, and returns what it came to.
Items reward(Call& call, const Stage& stage);

// All that the request changed, with the replay.
Json battleAnswer(Call& call, const Match& match);

} // namespace practice
