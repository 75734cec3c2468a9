// What the running scene shows, as a test or a script sees it.
#pragma once

#include "engine/scene/Node.h"

#include <optional>
#include <string>
#include <vector>

namespace drive {

/// The nodes of a subtree that are not hidden, in drawing order. A null root has none.
std::vector<engine::Node*> shownNodes(engine::Node* root);

/// The part of the node's box that is on the screen and not clipped, whatever may be drawn over it.
std::optional<engine::Rect> partInView(engine::Node& node);
/// Whether the node is in view, or scrolling the lists around it could bring it there.
bool isWithinReach(engine::Node& node);

/// Without its namespace.
std::string classOf(const engine::Node& node);
/// Whether its class is not one of the engine's.
bool isOfTheGame(const engine::Node& node);

/// The whole scene as one line of JSON.
std::string dumpScene();
/// The game's classes, the texts and the touchable pictures within reach, for a failure's message.
std::string describeScene();

} // namespace drive
