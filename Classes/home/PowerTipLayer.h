// The panel behind the status header: skips and stamina purchases left, and the time to the next stamina point.
// Any tap closes it.
#pragma once

#include "engine/scene/Label.h"
#include "engine/scene/Layer.h"

class PowerTipLayer : public engine::Layer {
public:
    static PowerTipLayer* create() { return engine::create<PowerTipLayer>(); }

    void onEnter() override;

private:
    void setText();

    engine::Label* countdownLabel = nullptr;
};
