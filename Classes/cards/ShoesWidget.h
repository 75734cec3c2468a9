// The large face of a pair of shoes; without a record it is an empty green frame.
#pragma once

#include "Classes/data/Shoes.h"
#include "Classes/widgets/CardFace.h"

class ShoesWidget : public CardFace {
public:
    static ShoesWidget* create(Shoes* shoes) { return engine::create<ShoesWidget>(shoes); }
    static std::string pictureOf(const Shoes& shoes) { return "draw/shoes/" + shoes.pictureCode() + ".png"; }

    void init(Shoes* shown);
    void onEnter() override;
    void onExit() override;

private:
    engine::Ref<Shoes> shoes;
};
