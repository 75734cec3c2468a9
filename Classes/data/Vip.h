// What paying earns: the VIP levels, and the gift for the first recharge.
#pragma once

#include "Classes/data/Profile.h"

namespace vip {

inline constexpr int kTopLevel = 12;

/// The values of the profile's first_vip_gift.
enum class FirstGift { NotEarned = 0, Claimable = 1, Claimed = 2 };

inline FirstGift firstGift()
{
    return FirstGift{profileValue(&SelfInfo::first_vip_gift)};
}

} // namespace vip
