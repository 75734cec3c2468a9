/*
 * Draws a pair of shoes on a card face while it is on screen: entering picks the frame by tier and
 * loads the picture, leaving evicts that picture's texture again.
 */
#include "Classes/cards/ShoesWidget.h"

#include "Classes/data/Quality.h"

using namespace engine;

void ShoesWidget::init(Shoes* shown)
{
    shoes = shown;
    if (shoes)
        shoes->tier = shownQuality(shoes->tier);
}

void ShoesWidget::onEnter()
{
    CardFace::onEnter();
    const int tier = shoes ? shoes->tier : quality::kGreen;
    setBackground(tier);
    if (shoes)
        place(Sprite::create(pictureOf(*shoes)), {.at = getCentre() - Vec2{0, 20}});
    addFront(tier, 0);
}

void ShoesWidget::onExit()
{
    CardFace::onExit();
    if (shoes)
        textures::evict(pictureOf(*shoes));
}
