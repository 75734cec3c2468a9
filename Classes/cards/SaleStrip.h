// The foot of a bulk sale: how many cards are ticked, what they bring, and the button that sells them.
// Outside that button, touches reach the list beneath.
#pragma once

#include "Classes/cards/BagStrip.h"
#include "Classes/data/Card.h"

class SaleStrip : public BagStrip {
public:
    void init(engine::Callback<engine::Widget*> sell);
    void showData(const engine::Vector<Card>& ticked);

private:
    engine::Label* countLabel = nullptr;
    engine::Label* sumLabel = nullptr;
};

class Pop_SellRoleCardLayer : public SaleStrip {};
class Pop_SellClothesCardLayer : public SaleStrip {};
