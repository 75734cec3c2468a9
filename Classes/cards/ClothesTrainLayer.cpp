/*
 * Chooses the training screen by casting: shirts are tried first, anything else goes to shorts.
 */
#include "Classes/cards/ClothesTrainLayer.h"

using namespace engine;

ClothesTrainLayer* ClothesTrainLayer::create(ClothesCard* card)
{
    if (auto* shirt = as<ShirtCard>(card))
        return ShirtTrainLayer::create(shirt);
    return ShortTrainLayer::create(as<ShortsCard>(card));
}
