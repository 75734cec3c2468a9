// The bag's page of shoes, worn pairs included, with a strip that tells whether the tapped ones can be combined.
#pragma once

#include "Classes/cards/BagPage.h"
#include "Classes/cards/BagStrip.h"
#include "Classes/data/Shoes.h"

class Pop_ShoesListLayer : public BagStrip {
public:
    static Pop_ShoesListLayer* create() { return engine::create<Pop_ShoesListLayer>(); }
    void init();
    /// Null clears the strip.
    void setInfo(const Shoes* shoes);

private:
    void leaveForCombining();

    engine::Label* nameLabel = nullptr;
    engine::Label* statusLabel = nullptr;
};

class ShoesListLayer : public BagPage {
public:
    static ShoesListLayer* create() { return engine::create<ShoesListLayer>(); }
    void onEnter() override;
    void itemTouchEvent(SelectWidget* cell) override { strip->setInfo(cell->getUserObject<Shoes>()); }

private:
    Pop_ShoesListLayer* strip = nullptr;
};
