// The foot of a page of cards in the bag: the tapped card's name and price, and the way to the bulk sale.
#pragma once

#include "Classes/cards/BagStrip.h"
#include "Classes/data/Card.h"

class CardInfoStrip : public BagStrip {
public:
    void init(engine::Callback<engine::Widget*> openSale);
    /// Null clears the strip.
    void setInfo(const Card* card);

private:
    engine::Label* nameLabel = nullptr;
    engine::Label* priceLabel = nullptr;
};

class Pop_RoleListLayer : public CardInfoStrip {};
class Pop_ClothesListLayer : public CardInfoStrip {};
