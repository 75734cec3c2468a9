/*
 * Draws the panel's background, name and line once, in init, while the face can be exchanged at
 * any time. createFace picks the widget by the card's class, and showFace puts it in place.
 */
#include "Classes/cards/CardPanel.h"

#include "Classes/cards/ClothesWidget.h"
#include "Classes/core/Core.h"
#include "Classes/widgets/RoleWidget.h"

using namespace engine;

void CardPanel::init(std::string name)
{
    setPicture("detail/upBg.png");
    place(Label::create(std::move(name), font::trebuchet(34, {79, 40, 38})),
          {.at = {kNameX, 450}, .anchor = Anchor::Left});
    place(Sprite::create("detail/line.png"), {.at = {352, 416}, .anchor = Anchor::Left});
}

CardFace* CardPanel::createFace(Card* card)
{
    if (auto* player = as<RoleCard>(card))
        return RoleWidget::create(player);
    return ClothesWidget::create(as<ClothesCard>(card));
}

CardFace* CardPanel::showFace(CardFace* shown)
{
    // The old face must leave first, or it would stay beside the new one with no pointer to it.
    if (face)
        face->removeFromParent();
    return face = place(shown, {.at = {172, 268}});
}
