// The large face of a shirt or shorts card. It reads the card when it enters the stage and never refreshes itself.
#pragma once

#include "Classes/data/ClothesCard.h"
#include "Classes/widgets/CardFace.h"

class ClothesWidget : public CardFace {
public:
    /// A ShirtWidget or a ShortsWidget, by the card's kind.
    static ClothesWidget* create(ClothesCard* card);
    /// The large picture of the card's team.
    static std::string teamPicture(const ClothesCard& card);

    void init(ClothesCard* shown) { card = shown; }
    void onEnter() override;

private:
    void addPicture();
    void addValue();

    engine::Ref<ClothesCard> card;
};

class ShirtWidget : public ClothesWidget {
public:
    static ShirtWidget* create(ShirtCard* card) { return engine::create<ShirtWidget>(card); }
};

class ShortsWidget : public ClothesWidget {
public:
    static ShortsWidget* create(ShortsCard* card) { return engine::create<ShortsWidget>(card); }
};
