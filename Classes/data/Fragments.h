// The ten kinds of fragment: their counters in the profile, their names, their colours and their exchange costs.
#pragma once

#include "Classes/data/Card.h"
#include "Classes/data/SelfInfo.h"

#include <span>
#include <string>

struct FragmentKind {
    ItemCode code;
    CardKind card; ///< what it is a fragment of
    int quality;
    int exchangeCost;
    const char* name; ///< such as "普通球衣碎片"
    const char* key;  ///< in the profile's JSON
    int SelfInfo::*counter;

    /// Such as "3个普通球衣碎片".
    std::string formatCount(int count) const;
    /// "icon/middle/role.png", "icon/middle/shirt.png" or "icon/middle/short.png".
    const char* iconPath() const;
};

/// In the order in which gains are shown: clothes, then players.
std::span<const FragmentKind> fragmentKinds();

/// Null when the code is not a fragment's.
const FragmentKind* findFragment(ItemCode code);
