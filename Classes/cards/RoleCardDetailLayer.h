// The page of one player card and, for a card of the player's own, the way to all that can be done with it.
#pragma once

#include "Classes/cards/DetailLayer.h"
#include "Classes/data/RoleCard.h"

class RoleCardDetailLayer : public DetailLayer {
public:
    static RoleCardDetailLayer* create(RoleCard* card) { return engine::create<RoleCardDetailLayer>(card); }
    void init(RoleCard* shown) { card = shown; }
    void onEnter() override;

    /// Shows the server's attack and defence on the face. Set it before the screen enters the stage.
    void setShowServerValue(bool value) { showServerValue = value; }

private:
    void show();
    void buildFace();
    void buildDescription();
    void buildAbilities();
    void buildButtons();
    void cardInfoUpdated(engine::Object* changed);

    engine::Ref<RoleCard> card;
    bool showServerValue = false;
};
