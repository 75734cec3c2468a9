/*
 * Supplies the parts of the star upgrade that are particular to players: the material picker and
 * the portrait.
 */
#include "Classes/cards/RoleEvolveLayer.h"

#include "Classes/cards/RoleEvolveSelectLayer.h"
#include "Classes/data/GameState.h"
#include "Classes/widgets/IconParts.h"

using namespace engine;

Node* RoleEvolveLayer::buildPicker(const Vector<Card>& candidates)
{
    return RoleEvolveSelectLayer::create(Groups<Card>{{card->getName(), candidates}});
}

Sprite* RoleEvolveLayer::buildMaterialIcon(const Card& material, Size slot) const
{
    Sprite* picture = Sprite::create(icon::portraitPath(material.getPicture()));
    // Leaves 16 of the slot's width free: in a slot 100 wide, the portrait becomes 84 wide.
    if (picture)
        picture->setScale((slot.width - 16) / picture->getWidth());
    return picture;
}
