// The red dot on a button or tab that has something waiting behind it, and the flame of a tab with something hot.
#pragma once

#include "Classes/core/SpriteOrBlank.h"
#include "engine/scene/DrawNode.h"

#include <array>
#include <cmath>
#include <numbers>

namespace badge {

constexpr engine::Color kRim{255, 255, 255};
constexpr float kRimWidth = 2;
constexpr engine::Color kRed{221, 59, 59};
constexpr engine::Color kOrange{246, 128, 30};
constexpr engine::Color kYellow{255, 214, 64};

/// The picture or, when it is missing, a blank of its room on which `draw` puts a shape around the middle, given the
/// radius that the room leaves it.
template <class Draw>
engine::Sprite* pictureOrDrawn(std::string_view picture, const Draw& draw)
{
    engine::Sprite* badge = spriteOrBlank(picture);
    if (badge->getFrame())
        return badge;
    engine::DrawNode& shape = *badge->place(engine::DrawNode::create(), {.at = badge->getCentre(), .order = -1});
    draw(shape, std::min(badge->getWidth(), badge->getHeight()) / 2);
    return badge;
}

/// A circle's outline, or of what it and a point above it span: a drop, pointed `above` the centre.
inline std::array<engine::Vec2, 25> drop(float radius, float above = 0)
{
    // Of the circle, only what lies beyond the tangents from the point. A point inside it leaves the whole circle.
    const float half = above > radius ? std::acos(radius / above) : 0;
    const float start = std::numbers::pi_v<float> / 2 + half;
    const float sweep = 2 * std::numbers::pi_v<float> - 2 * half;
    std::array<engine::Vec2, 25> corners;
    corners[0] = {0, std::max(above, radius)};
    for (std::size_t index = 1; index < corners.size(); ++index) {
        const float angle = start + sweep * static_cast<float>(index - 1) / static_cast<float>(corners.size() - 2);
        corners[index] = {radius * std::cos(angle), radius * std::sin(angle)};
    }
    return corners;
}

} // namespace badge

/// The red badge of the picture or, when it is missing, a red disc drawn in the picture's room, so that the player
/// still sees that something waits.
inline engine::Sprite* redBadge(std::string_view picture)
{
    return badge::pictureOrDrawn(picture, [](engine::DrawNode& disc, float radius) {
        disc.addPolygon(badge::drop(radius), badge::kRim);
        disc.addPolygon(badge::drop(radius - badge::kRimWidth), badge::kRed);
    });
}

/// The flame on a tab whose page has something hot or, when its picture is missing, an orange flame drawn in its
/// room, pointed upwards.
inline engine::Sprite* flameBadge(std::string_view picture)
{
    return badge::pictureOrDrawn(picture, [](engine::DrawNode& flame, float radius) {
        // The drop's round foot lies low in the room, so that its point reaches the top.
        const auto lowered = [](std::array<engine::Vec2, 25> corners, float by) {
            for (engine::Vec2& corner : corners)
                corner.y -= by;
            return corners;
        };
        const float foot = radius * 0.62f;
        const float lift = radius - foot;
        flame.addPolygon(lowered(badge::drop(foot, radius + lift), lift), badge::kRim);
        flame.addPolygon(lowered(badge::drop(foot - badge::kRimWidth, radius + lift - 2 * badge::kRimWidth), lift),
                         badge::kOrange);
        flame.addPolygon(lowered(badge::drop(foot * 0.4f, foot * 1.1f), lift), badge::kYellow);
    });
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
