// The shop's tab on which fragments are exchanged for random cards, and the way to the specific exchanges.
#pragma once

#include "Classes/core/BaseLayer.h"
#include "Classes/data/Card.h"
#include "engine/Engine.h"

class ExchangeLayer : public BaseLayer {
public:
    static ExchangeLayer* create() { return engine::create<ExchangeLayer>(); }
    void init();
    void onEnter() override;
    void storeAnswer(const std::string& body, const std::string& tag, const engine::Json& json) override;
    void parseData(const std::string& body, const std::string& tag, const engine::Json& json) override;

private:
    struct Offer;

    void show();
    engine::Node* buildItem(const Offer& offer);
    engine::Node* buildAssignEntry(CardKind kind);

    void hookExchange(const char* suffix, ItemCode fragment, int guideStep);
    engine::Rect getGuideRect(ItemCode fragment);
    void delayScrollBottom() { scheduleOnce(&ExchangeLayer::scrollBottom, 0.1f); }
    void scrollBottom();

    engine::ScrollView* scrollView = nullptr;
    /// The tutorial's buttons are in view only then.
    bool scrolledToBottom = false;
};
