#include "Classes/widgets/TitleSprite.h"

#include "Classes/core/SpriteOrBlank.h"
#include "Classes/widgets/PageFrame.h"

using namespace engine;

bool TitleSprite::init(std::string picture)
{
    titlePicture = std::move(picture);
    // Without its picture the strip keeps its picture's room, so that the close button stays at its end, and hides
    // the screen beneath the page as the picture does.
    constexpr char kStrip[] = "signin/titleBg.png";
    setPictureOrRoom(*this, kStrip);
    page::backingWithoutPicture(*this, kStrip, page::kNavyShade);
    return true;
}

void TitleSprite::onEnter()
{
    Sprite::onEnter();
    const float middle = getHeight() / 2;
    place(Sprite::create(titlePicture), {.at = {24, middle}, .anchor = Anchor::Left});
    closeButton = page::placeButton(*this, page::kCloseButton, {.at = {getWidth() - 40, middle}});
    closeButton->onTap({this, &TitleSprite::touchEvent});
}

Rect TitleSprite::getCloseWorldRect() const
{
    return closeButton ? getTransform().bounds(closeButton->getBoundingBox()) : Rect{};
}
