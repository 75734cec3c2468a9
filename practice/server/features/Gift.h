// Something that a role may claim once, when it has earned it.
#pragma once

#include "practice/server/core/Call.h"

namespace practice {

// The numbers are the client's. Only the newcomers' gifts use Later; there, OutOfReach means a day that was missed.
enum class GiftStatus { Ready = 0, Claimed = 1, OutOfReach = 2, Later = 3 };

struct Gift {
    std::string key; // of its counter
    Items items;
    GiftStatus unclaimedStatus = GiftStatus::OutOfReach;

    GiftStatus status(const Player& player) const
    {
        return countIn(player.counters, key) > 0 ? GiftStatus::Claimed : unclaimedStatus;
    }

    // Gives the answer's "data".
    Json claim(Call& call) const
    {
        require(status(call.player()) != GiftStatus::Claimed, "已经领取过了");
        require(unclaimedStatus == GiftStatus::Ready, "还没有达到条件哟");
        call.player().counters[key] = 1;
        call.grant(items);
        return call.changes();
    }
};

inline GiftStatus readyIf(bool earned)
{
    return earned ? GiftStatus::Ready : GiftStatus::OutOfReach;
}

} // namespace practice
