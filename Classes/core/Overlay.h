// How overlays stack on the running scene. What is not named here lies at order 0, above what was added before it.
#pragma once

#include "engine/scene/Director.h"

namespace overlay {

inline constexpr int kDialOrder = 3;
/// A replay that was started outside the campaign.
inline constexpr int kReplayOrder = 10;
inline constexpr int kCampaignReplayOrder = 12;
inline constexpr int kResultOrder = 12;
inline constexpr int kWaitOrder = 18;
inline constexpr int kGuideOrder = 19;
/// Alerts, the exit prompt and the level-award question.
inline constexpr int kAlertOrder = 20;

/// These two go on the screen that opens them, or on its parent.
inline constexpr int kRechargeOrder = 3;
inline constexpr int kVipOrder = 8;

inline constexpr int kAlertTag = 20382;
inline constexpr int kExitPromptTag = 20381;
inline constexpr int kLevelAwardTag = 6521;

/// Adds the node to the running scene, if there is one, and returns it.
template <std::derived_from<engine::Node> T>
T* show(T* node, int order = 0, int tag = engine::kNoTag)
{
    if (engine::Scene* scene = engine::runningScene())
        scene->addChild(node, order, tag);
    return node;
}

/// Removes the running scene's child with that tag; false when there is none.
bool dismiss(int tag);

} // namespace overlay
