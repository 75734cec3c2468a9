/*
 * Maps a card kind to its concrete picker and to the name of its notification. The post carries no
 * id, because the opener's int already holds the chosen one.
 */
#include "Classes/cards/ClothesEvolveSelectLayer.h"

#include "engine/base/Notifications.h"

using namespace engine;

ClothesEvolveSelectLayer* ClothesEvolveSelectLayer::create(CardKind kind, const SelectSections& titled, int* result)
{
    if (kind == CardKind::Shirt)
        return ShirtEvolveSelectLayer::create(titled, result);
    return ShortEvolveSelectLayer::create(titled, result);
}

const char* ClothesEvolveSelectLayer::notificationOf(CardKind kind)
{
    return kind == CardKind::Shirt ? "chooseShirtNotify" : "chooseShortNotify";
}

void ClothesEvolveSelectLayer::handOver(int)
{
    post(notificationOf(kind));
}
