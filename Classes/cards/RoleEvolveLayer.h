// The star upgrade of a player card.
#pragma once

#include "Classes/cards/EvolveLayer.h"
#include "Classes/data/RoleCard.h"

// Adapts only the picker and the material icon; the rest comes from EvolveLayer.
class RoleEvolveLayer : public EvolveLayer {
public:
    static RoleEvolveLayer* create(RoleCard* card) { return engine::create<RoleEvolveLayer>(card); }

private:
    engine::Node* buildPicker(const engine::Vector<Card>& candidates) override;
    // Gives null if no portrait could be made.
    engine::Sprite* buildMaterialIcon(const Card& material, engine::Size slot) const override;
};
