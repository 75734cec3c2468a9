// The numbers by which the server tells kinds of item apart.
#pragma once

// Numbers the kinds of item. ItemType::loadHead() casts the first number of a packed item straight
// to this enum, so the values must stay as the server sends them, gaps included.
enum class ItemCode {
    None = 0,
    Coin = 1,
    Diamond = 2,
    Power = 3,
    Exp = 4,
    CardExp = 5,
    RoleCard = 6,
    ShirtCard = 7,
    ShortsCard = 8,
    Shoes = 9,
    GreenRoleFragment = 10,
    BlueRoleFragment = 11,
    PurpleRoleFragment = 12,
    OrangeRoleFragment = 13,
    GeneralShirtFragment = 14,
    GeneralShortsFragment = 15,
    PurpleShirtFragment = 16,
    PurpleShortsFragment = 17,
    OrangeShirtFragment = 18,
    OrangeShortsFragment = 19,
    ArenaPoints = 20,
    Formula = 21,
    Props = 22,
    Box = 25,
};
