// Offers the month card, which the host sells and which brings a gift every day.
#pragma once

#include "Classes/shop/PaymentLayer.h"

class MonthLayer : public PaymentLayer {
public:
    static MonthLayer* create() { return engine::create<MonthLayer>(); }

    void show() override;

private:
    int purchased() const override;
    void announcePurchase() override;
};
