// The base of the screens that sell for money. The money moves elsewhere and its settlement belongs to Payments, so
// these screens only ask, and redraw whenever the purchases change.
#pragma once

#include "Classes/core/BaseLayer.h"

class PaymentLayer : public BaseLayer {
public:
    void onEnter() override;

    /// Rebuilds the screen from the profile and the state of the purchases.
    virtual void show() = 0;
};
