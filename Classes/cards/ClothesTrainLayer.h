// Levels a shirt or shorts card.
#pragma once

#include "Classes/cards/TrainLayer.h"
#include "Classes/data/ClothesCard.h"

class ClothesTrainLayer : public TrainLayer {
public:
    /// A ShirtTrainLayer or a ShortTrainLayer, by the card's kind.
    static ClothesTrainLayer* create(ClothesCard* card);
};

class ShirtTrainLayer : public ClothesTrainLayer {
public:
    static ShirtTrainLayer* create(ShirtCard* card) { return engine::create<ShirtTrainLayer>(card); }
};

class ShortTrainLayer : public ClothesTrainLayer {
public:
    static ShortTrainLayer* create(ShortsCard* card) { return engine::create<ShortTrainLayer>(card); }
};
