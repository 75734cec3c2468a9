// Sells diamonds for money. The payment server settles an amount from the player's platform balance; when that is
// short, the host has the player top it up, and the same amount is sent again.
#pragma once

#include "Classes/shop/PaymentLayer.h"
#include "engine/scene/Label.h"

class RechargeLayer : public PaymentLayer {
public:
    static RechargeLayer* create() { return engine::create<RechargeLayer>(); }

    void onEnter() override;
    void onExit() override;
    void show() override;
    void DialogButtonClicked(int button, int dialogTag) override;
    void parseData(const std::string& body, const std::string& tag, const engine::Json& json) override;

private:
    int purchased() const override;
    void announcePurchase() override;

    void buildTitle();
    void buildPurse();
    void buildPrices();
    void addPrice(int yuan, bool doubled, engine::Vec2 at);
    void buildVipButton();
    void infoChanged();

    void confirm(int yuan);
    void pay(int yuan);
    void askForTopUp(int shortfall);
    void checkRefresh();
    void stopWaiting();

    engine::BitmapLabel* diamondsLabel = nullptr;
    /// What the open question is about. The player may still decline it, so no retry ever sends this.
    int selectedAmount = 0;
    /// The room of each price button.
    engine::Size cell;
    /// The amount that the player confirmed last here; an answer about any other is out of date.
    int confirmedAmount = 0;
    /// The confirmed amount that waits for the top-up, and the order of that top-up.
    int unsettledAmount = 0;
    std::string topUp;
};
