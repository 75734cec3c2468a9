// The frame of a full-screen page, which lies between the ticker above and the bottom bar below.
#pragma once

#include "Classes/widgets/TitleSprite.h"

namespace page {

inline constexpr float kTickerHeight = 56;
inline constexpr float kTitleHeight = 69;
inline constexpr float kBottomBarHeight = 96;

/// The height between the title strip and the bottom bar.
float contentHeight();

/// Its close button removes the page.
TitleSprite* addTitle(engine::Node& page, std::string picture, int order = 0);
engine::Sprite* addBackground(engine::Node& page, std::string_view picture = "signin/bg.png", int order = 0);

/// Puts the node into its neighbour's parent, `gap` to the right of the neighbour and on its line.
template <std::derived_from<engine::Node> T>
T* placeAfter(const engine::Node* neighbour, T* node, float gap)
{
    const engine::Rect box = neighbour->getBoundingBox();
    return neighbour->getParent()->place(
        node, {.at = {box.right() + gap, neighbour->getPosition().y}, .anchor = engine::Anchor::Left});
}

} // namespace page
