// Makes the square icon of an item. The caller places it.
#pragma once

#include "Classes/data/ItemType.h"

#include <string_view>

class BaseIcon;
class Member;

class ItemHandle {
public:
    ItemHandle() = delete;

    static BaseIcon* loadNodeFrom(const ItemType& item);
    static BaseIcon* loadNodeFrom(std::string_view packed);
    /// A nameless icon of a player in a match; null for null.
    static BaseIcon* buildIconFromRoleCard(const Member* member);
};
