// The shop's first tab: a list of offers paid with diamonds. A tap buys at once, and the server decides what it brings.
#pragma once

#include "Classes/core/BaseLayer.h"
#include "Classes/core/TapGuard.h"
#include "engine/ui/Button.h"
#include "engine/ui/ListView.h"

class LotteryLayer : public BaseLayer {
public:
    struct Offer;

    static LotteryLayer* create() { return engine::create<LotteryLayer>(); }

    void onEnter() override;
    /// Rebuilds the list from the profile.
    void show();
    void storeAnswer(const std::string& body, const std::string& tag, const engine::Json& json) override;
    void parseData(const std::string& body, const std::string& tag, const engine::Json& json) override;

private:
    bool claimsTouch(const engine::Touch& touch) const;
    void delayAddNotifications();
    engine::Widget* buildPanel(const Offer& offer);
    void buy(const Offer& offer);

    engine::ListView* list = nullptr;
    engine::Button* tenDrawButton = nullptr;
    TapGuard tapGuard;
};
