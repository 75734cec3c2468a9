// The row of three plates on the team strip and the home board: attack, defence, and players against open positions.
// It follows "attackDefenceChange".
#pragma once

#include "engine/scene/Label.h"

class TeamTotals : public engine::Node {
public:
    static TeamTotals* create() { return engine::create<TeamTotals>(); }

    void init();
    void onEnter() override;

    void updateMemberCount();

private:
    engine::BitmapLabel* addPlate(const char* picture, float x, const char* icon, float iconX);
    void attackDefenceChange();

    engine::BitmapLabel* attackLabel = nullptr;
    engine::BitmapLabel* defenceLabel = nullptr;
    engine::BitmapLabel* memberLabel = nullptr;
};
