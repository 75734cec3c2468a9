// The tactics screen: each tactic with its level and the price of the next. The server decides what can be upgraded.
#pragma once

#include "Classes/core/BaseLayer.h"
#include "engine/scene/Label.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/ListView.h"

class Strategy;

class StrategyLayer : public BaseLayer {
public:
    static StrategyLayer* create() { return engine::create<StrategyLayer>(); }

    void init();
    void onEnter() override;
    void storeAnswer(const std::string& body, const std::string& tag, const engine::Json& json) override;
    void parseData(const std::string& body, const std::string& tag, const engine::Json& json) override;

private:
    void updateList();
    engine::Widget* buildRow(Strategy* tactic);
    void fillRow(engine::ImageView& row, const Strategy& tactic);
    void delayScrollTop() { tacticList->jumpToPercent(0); }
    void showCoins();
    void touchEvent(engine::Widget* upgradeButton);

    engine::BitmapLabel* coinLabel = nullptr;
    engine::ListView* tacticList = nullptr;
};
