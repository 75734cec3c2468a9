#include "Classes/widgets/TitleSprite.h"

using namespace engine;

bool TitleSprite::init(std::string picture)
{
    titlePicture = std::move(picture);
    // Without its picture the strip still carries the close button.
    setPicture("signin/titleBg.png");
    return true;
}

void TitleSprite::onEnter()
{
    Sprite::onEnter();
    const float middle = getHeight() / 2;
    place(Sprite::create(titlePicture), {.at = {24, middle}, .anchor = Anchor::Left});
    closeButton = place(Button::create("signin/gb01.png", "signin/gb02.png"), {.at = {getWidth() - 40, middle}});
    closeButton->onTap({this, &TitleSprite::touchEvent});
}

Rect TitleSprite::getCloseWorldRect() const
{
    return closeButton ? getTransform().bounds(closeButton->getBoundingBox()) : Rect{};
}
