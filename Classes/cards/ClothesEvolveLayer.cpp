/*
 * Adapts the star upgrade to clothes by supplying the material picker and the material's icon.
 * Taps in the picker land in tappedId, and its notification passes that id on to setCostId. Shirts
 * and shorts share the code, and the card's kind picks the notification and icon.
 */
#include "Classes/cards/ClothesEvolveLayer.h"

#include "Classes/cards/ClothesEvolveSelectLayer.h"
#include "Classes/core/Core.h"
#include "Classes/data/GameState.h"

using namespace engine;

ClothesEvolveLayer* ClothesEvolveLayer::create(ClothesCard* card)
{
    if (auto* shirt = as<ShirtCard>(card))
        return ShirtEvolveLayer::create(shirt);
    return ShortEvolveLayer::create(as<ShortsCard>(card));
}

void ClothesEvolveLayer::onEnter()
{
    EvolveLayer::onEnter();
    observe(ClothesEvolveSelectLayer::notificationOf(card->getKind()), [this] { setCostId(tappedId); });
}

Node* ClothesEvolveLayer::buildPicker(const Vector<Card>& candidates)
{
    // Starting from the present material means that confirming without a tap changes nothing.
    tappedId = materialId;
    return ClothesEvolveSelectLayer::create(card->getKind(), Groups<Card>{{card->getName(), candidates}}, &tappedId);
}

Sprite* ClothesEvolveLayer::buildMaterialIcon(const Card& material, Size slot) const
{
    constexpr float kMargins = 8;
    const bool shirt = material.getKind() == CardKind::Shirt;
    Sprite* picture = (shirt ? CommonUtil::buildShirtIcon : CommonUtil::buildShortIcon)(material.getPicture());
    // A shirt is fitted by height and shorts by width: a shirt 200 high in a slot 108 high is
    // scaled by 100 / 200 = 0.5. Without a picture, null is returned.
    if (picture)
        picture->setScale(shirt ? (slot.height - kMargins) / picture->getHeight()
                                : (slot.width - kMargins) / picture->getWidth());
    return picture;
}
