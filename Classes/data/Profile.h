#pragma once

#include "Classes/data/DataCenter.h"

/// A number of the player's profile; 0 without a profile, as when an answer arrives after he has logged out.
inline int profileValue(int SelfInfo::*field)
{
    const SelfInfo* profile = DataCenter::getInstance()->selfInfo;
    return profile ? profile->*field : 0;
}
