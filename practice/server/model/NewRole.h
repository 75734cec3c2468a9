// What a role starts with on each server.
#pragma once

#include "practice/server/model/Player.h"

namespace practice {

Player newRole(Realm realm);

} // namespace practice
