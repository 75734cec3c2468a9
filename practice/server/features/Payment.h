// What the payment platform holds, which the tests read.
#pragma once

#include "practice/server/core/Call.h"

namespace practice {

// An account has one platform balance, in yuan, for both servers.
int& platformBalanceOf(Call& call);

} // namespace practice
