// From an answer that granted something to the overlays that show it. They follow one another in a fixed order:
// the dial, the reveal, the level-up popup, and last the guide that waits in the store.
#pragma once

#include "Classes/core/AnswerDoor.h"
#include "engine/json/Json.h"

namespace rewards {

/// Opens the reveal overlay on the running scene; false, and nothing opens, when the answer granted nothing.
bool reveal(const door::Gains& gains, int order = 0);
/// Opens the reveal of what the answer granted once that is told (door::whenTold), after queueing the guide of the
/// level that the answer reached; when it granted nothing, `otherwise` runs instead.
void reveal(door::Grant* grant, int order = 0, engine::Callback<> otherwise = {});
/// As reveal, but the overlay opens even over nothing: closing it is what starts the level-up popup or the guide.
void revealEvenNothing(door::Grant* grant);
/// Opens the level-up popup on the running scene if one is due.
bool showLevelUp(int order = 0);
/// For the show half of a fight whose answer's profile reached a new level: queues the level's guide, or else the
/// prompt to claim the level's award, for the overlays to start as the last of them closes. Queued from an answer
/// that the player does not see, they would follow whatever unrelated overlay closed next.
void queueLevelGuide(const engine::Json& data);
/// As queueLevelGuide, for a level that an answer reached; 0 queues nothing. The reveal of a grant queues the level
/// that its answer reached as it opens, so a claim, a mail or an exchange that raised the level leads to its guide.
void queueLevelGuide(int level);
/// As queueLevelGuide, for the campaign, whose answer also brings the level-up popup and the stamina shown on it.
void queueLevelUp(const engine::Json& data);

} // namespace rewards
