// From an answer that granted something to the overlays that show it. They follow one another in a fixed order:
// the dial, the reveal, the level-up popup, and last the guide that waits in the store.
#pragma once

#include "Classes/core/AnswerDoor.h"

namespace rewards {

/// Opens the reveal overlay on the running scene; false, and nothing opens, when the answer granted nothing.
bool reveal(const door::Gains& gains, int order = 0);
/// Opens the level-up popup on the running scene if one is due.
bool showLevelUp(int order = 0);

} // namespace rewards
