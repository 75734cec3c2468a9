/*
 * Subscribes to the purchases, then draws the screen for the first time.
 */
#include "Classes/shop/PaymentLayer.h"

#include "Classes/core/Payments.h"

void PaymentLayer::onEnter()
{
    BaseLayer::onEnter();
    observe(Payments::kChanged, &PaymentLayer::show);
    show();
}
