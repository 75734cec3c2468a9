#include "Classes/widgets/PageFrame.h"

#include "engine/scene/Director.h"

using namespace engine;

namespace page {

float contentHeight()
{
    return windowSize().height - kTickerHeight - kTitleHeight - kBottomBarHeight;
}

TitleSprite* addTitle(Node& page, std::string picture, int order)
{
    const Size window = windowSize();
    return page.place(TitleSprite::create(std::move(picture)),
                      {.at = {window.width / 2, window.height - kTickerHeight - 34}, .order = order});
}

Sprite* addBackground(Node& page, std::string_view picture, int order)
{
    constexpr float kOverlap = 26;
    const Size window = windowSize();
    return page.place(Sprite::create(picture),
                      {.at = {window.width / 2, window.height - kTickerHeight - kTitleHeight + kOverlap},
                       .anchor = Anchor::Top,
                       .order = order});
}

} // namespace page
