// Picks the material for a player's star upgrade, and hands it to its parent, the star-upgrade screen.
#pragma once

#include "Classes/cards/EvolveLayer.h"
#include "Classes/cards/MaterialPicker.h"

class RoleEvolveSelectLayer : public MaterialPicker {
public:
    static RoleEvolveSelectLayer* create(const SelectSections& titled)
    {
        return engine::create<RoleEvolveSelectLayer>(titled);
    }
    void init(const SelectSections& titled) { MaterialPicker::init(CardKind::Role, titled, &tappedId); }

private:
    void handOver(int id) override
    {
        if (auto* upgrade = engine::as<EvolveLayer>(getParent()))
            upgrade->setCostId(id);
    }

    int tappedId = 0;
};
