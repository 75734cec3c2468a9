// The prize wheel of a campaign stage without a match. It spins to the prize, and a tap then posts "closeDialLayer".
#pragma once

#include "Classes/data/BaseModel.h"
#include "engine/scene/Label.h"
#include "engine/scene/Layer.h"

class DialData : public BaseModel {
public:
    /// Takes an answer's "turn_table".
    void loadFromValue(const engine::Json& json) override;

    int sector = 0; ///< quarter turns
    int exp = 0;
    int coin = 0;
};

class DialLayer : public engine::Layer {
public:
    /// `gainsFollow`: whether the reveal of the answer's gains opens when the dial closes.
    static DialLayer* create(const DialData& data, bool gainsFollow)
    {
        return engine::create<DialLayer>(data, gainsFollow);
    }

    void init(const DialData& prize, bool withGains)
    {
        data = prize;
        gainsFollow = withGains;
    }
    void onEnter() override;

private:
    void buildWinnings(engine::Node& panel);
    float sectorAngle() const { return static_cast<float>(data.sector) * 90; }
    void rotateToIndex();
    void delayPlayEffect();
    void setContentRotation();
    void close();

    engine::Node* wheel = nullptr;
    engine::Label* expLabel = nullptr;
    engine::Label* coinLabel = nullptr;
    bool spinning = true;
    bool gainsFollow = false;
    DialData data;
};
