// Offers the month card, which the host sells and which brings a gift every day.
#pragma once

#include "Classes/shop/PaymentLayer.h"

class MonthLayer : public PaymentLayer {
public:
    static MonthLayer* create() { return engine::create<MonthLayer>(); }

    void onEnter() override;
    void show() override;

private:
    /// A card bought while another screen covered this one shows as soon as it is stored.
    void infoChanged();

    int shownDays = 0;
};
