// The overlay of the league's automatic challenge: a countdown, the cup just fought and the coins so far.
// It swallows every touch, so whoever shows it must remove it.
#pragma once

#include "engine/scene/Label.h"
#include "engine/scene/Layer.h"

class TickerLayer : public engine::Layer {
public:
    static TickerLayer* create() { return engine::create<TickerLayer>(); }
    void onEnter() override;

    // Only once it has entered the stage.
    void setTicker(int seconds);
    void setItemName(const std::string& cupName);
    void setCount(int coins);

private:
    engine::BitmapLabel* countdownLabel = nullptr;
    engine::Label* cupLabel = nullptr;
    engine::Label* countLabel = nullptr;
};
