// Announces a new player level. A tap closes it and starts the waiting guide, or else offers the level's award.
#pragma once

#include "Classes/core/BaseLayer.h"

class LevelupLayer : public BaseLayer {
public:
    static LevelupLayer* create() { return engine::create<LevelupLayer>(); }

    void onEnter() override;

private:
    static void addRow(engine::Node& panel, const char* caption, int value, float y);
    void close();
};
