// The red dot on a button or tab that has something waiting behind it.
#pragma once

#include "Classes/core/SpriteOrBlank.h"
#include "engine/scene/DrawNode.h"

#include <array>
#include <cmath>
#include <numbers>

/// The red badge of the picture or, when it is missing, a red disc drawn in the picture's room, so that the player
/// still sees that something waits.
inline engine::Sprite* redBadge(std::string_view picture)
{
    constexpr engine::Color kRim{255, 255, 255};
    constexpr engine::Color kRed{221, 59, 59};
    constexpr float kRimWidth = 2;
    engine::Sprite* badge = spriteOrBlank(picture);
    if (badge->getFrame())
        return badge;
    auto* disc = badge->place(engine::DrawNode::create(), {.at = badge->getCentre(), .order = -1});
    const auto addCircle = [disc](float radius, engine::Color fill) {
        std::array<engine::Vec2, 24> corners;
        for (std::size_t index = 0; index < corners.size(); ++index) {
            const float angle =
                2 * std::numbers::pi_v<float> * static_cast<float>(index) / static_cast<float>(corners.size());
            corners[index] = {radius * std::cos(angle), radius * std::sin(angle)};
        }
        disc->addPolygon(corners, fill);
    };
    const float radius = std::min(badge->getWidth(), badge->getHeight()) / 2;
    addCircle(radius, kRim);
    addCircle(radius - kRimWidth, kRed);
    return badge;
}

/// Takes the host's dot of that tag away and, when one is due, puts a new one inside the host's top right corner.
/// Returns the new dot, or null.
inline engine::Sprite* setRedDot(engine::Node& host, bool due, int tag, int order = 0)
{
    host.removeChildByTag(tag);
    if (!due)
        return nullptr;
    return host.place(
        redBadge("home/notice3.png"),
        {.at = {host.getWidth(), host.getHeight()}, .anchor = engine::Anchor::TopRight, .order = order, .tag = tag});
}
