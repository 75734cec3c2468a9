// From a fight's answer to the match on the screen.
#pragma once

#include "Classes/core/Overlay.h"
#include "Classes/data/Replay.h"

namespace playback {

/// The match of a whole answer, with the gains that its store half listed; null when the answer has no "battle".
engine::Ref<Replay> load(const engine::Json& answer);
/// Plays the match on the running scene, and ends with the result screen. Null is ignored.
void open(Replay* replay, int order = overlay::kReplayOrder);
/// Both in one, for a screen that has no use for the record itself.
void loadAndOpen(const engine::Json& answer);

} // namespace playback
