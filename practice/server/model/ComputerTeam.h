// The opponents of every kind of match.
#pragma once

#include "practice/server/model/Player.h"

namespace practice {

// A team somewhat weaker than a diligent role of this level. The same name and level always give the same team.
Player computerTeam(const std::string& name, int level);

} // namespace practice
