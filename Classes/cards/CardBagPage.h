// The bag's page of all the player's players, or of all his clothes. A tap on a card names its price and opens its
// menu.
#pragma once

#include "Classes/cards/BagPage.h"
#include "Classes/cards/CardInfoStrip.h"

class CardBagPage : public BagPage {
public:
    void onEnter() override;
    void itemTouchEvent(SelectWidget* cell) override;

protected:
    /// The kind is Role for players, and either of the others for all clothes.
    explicit CardBagPage(CardKind kind) : kind(kind) {}

private:
    void show();
    engine::Vec2 menuPointOf(const SelectWidget& cell);
    void openSale();

    CardKind kind;
    SelectList* list = nullptr;
    CardInfoStrip* strip = nullptr;
};

class RoleListLayer : public CardBagPage {
public:
    static RoleListLayer* create() { return engine::create<RoleListLayer>(); }
    RoleListLayer() : CardBagPage(CardKind::Role) {}
};

class ClothesListLayer : public CardBagPage {
public:
    static ClothesListLayer* create() { return engine::create<ClothesListLayer>(); }
    ClothesListLayer() : CardBagPage(CardKind::Shirt) {}
};
