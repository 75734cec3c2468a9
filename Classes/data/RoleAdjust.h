// A row of "adjust.txt": how one player's large picture is fitted to the team screen.
#pragma once

#include "engine/base/Object.h"

class RoleAdjust : public engine::Object {
public:
    int id = 0; ///< the player's card_id
    int param3 = 0;
    int param4 = 0;
    float param2 = 0;
    float scale = 0;
};
