// The first form of a challenge stage's row: its picture and rating, the plays left, and what it gives, costs and
// drops.
#pragma once

#include "Classes/data/StageRecords.h"
#include "engine/ui/Button.h"

class EliteWidget : public engine::Button {
public:
    static EliteWidget* create(Elite* elite) { return engine::create<EliteWidget>(elite); }

    void init(Elite* record);
    /// Every entry builds the content, over the last.
    void onEnter() override;

private:
    void show();
    void showPicture();
    void showStars();
    void showHeading();
    void showRewardsAndCost();
    void showDrops();
    /// Adds the node with its left end there, and returns where the next one on that line begins.
    engine::Vec2 append(engine::Node* node, engine::Vec2 at);

    engine::Ref<Elite> elite;
};
