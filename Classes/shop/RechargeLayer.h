// Sells diamonds for money. The player confirms an amount here; Payments settles it from his platform balance, has the
// host top that up when it is short, and settles again, whatever screen is up by then.
#pragma once

#include "Classes/shop/PaymentLayer.h"
#include "engine/scene/Label.h"
#include "engine/ui/Button.h"

class RechargeLayer : public PaymentLayer {
public:
    static RechargeLayer* create() { return engine::create<RechargeLayer>(); }

    void onEnter() override;
    void onExit() override;
    void show() override;
    void DialogButtonClicked(int button, int dialogTag) override;

private:
    void buildTitle();
    void buildPurse();
    void buildPrices();
    engine::Button* addPrice(int yuan, bool doubled, engine::Vec2 at);
    void buildVipButton();
    void infoChanged();

    void confirm(int yuan);

    engine::BitmapLabel* diamondsLabel = nullptr;
    /// What the open question is about.
    int selectedAmount = 0;
    /// The room of each price button.
    engine::Size cell;
};
