// The star upgrade of a shirt or shorts card.
#pragma once

#include "Classes/cards/EvolveLayer.h"
#include "Classes/data/ClothesCard.h"

class ClothesEvolveLayer : public EvolveLayer {
public:
    /// A ShirtEvolveLayer or a ShortEvolveLayer, by the card's kind.
    static ClothesEvolveLayer* create(ClothesCard* card);
    void onEnter() override;

private:
    engine::Node* buildPicker(const engine::Vector<Card>& candidates) override;
    engine::Sprite* buildMaterialIcon(const Card& material, engine::Size slot) const override;

    /// The picker writes every tap here. It becomes the material only when the player confirms it.
    int tappedId = 0;
};

class ShirtEvolveLayer : public ClothesEvolveLayer {
public:
    static ShirtEvolveLayer* create(ShirtCard* card) { return engine::create<ShirtEvolveLayer>(card); }
};

class ShortEvolveLayer : public ClothesEvolveLayer {
public:
    static ShortEvolveLayer* create(ShortsCard* card) { return engine::create<ShortEvolveLayer>(card); }
};
