// The page of one shirt or shorts card and, for a card of the player's own, the way to all that can be done with it.
#pragma once

#include "Classes/cards/DetailLayer.h"
#include "Classes/data/ClothesCard.h"

class ClothesDetailLayer : public DetailLayer {
public:
    /// A ShirtCardDetailLayer or a ShortDetailLayer, by the card's kind.
    static ClothesDetailLayer* create(ClothesCard* card);
    void init(ClothesCard* shown) { card = shown; }
    void onEnter() override;

    /// The player whose card is to be replaced. Without one, it is whoever wears the card.
    void setRoleId(int id) { roleId = id; }
    /// Levelling, star upgrade and replacement then open in this screen's place, not above it.
    void setAutoClose(bool value) { autoClose = value; }

private:
    void show();
    void showFace();
    void buildBonuses();
    std::string getEquipTip() const;
    void buildButtons();
    void openTraining();
    void openCompounding();
    void openReplacement();
    void open(engine::Node* screen);
    void cardInfoUpdated(engine::Object* changed);

    engine::Ref<ClothesCard> card;
    int roleId = 0;
    bool autoClose = false;
};

class ShirtCardDetailLayer : public ClothesDetailLayer {
public:
    static ShirtCardDetailLayer* create(ShirtCard* card) { return engine::create<ShirtCardDetailLayer>(card); }
};

class ShortDetailLayer : public ClothesDetailLayer {
public:
    static ShortDetailLayer* create(ShortsCard* card) { return engine::create<ShortDetailLayer>(card); }
};
