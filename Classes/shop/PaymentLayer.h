// The base of the screens that sell for money. The money moves elsewhere, so they learn of a purchase by asking the
// game server for the profile and seeing whether what they sell has grown.
#pragma once

#include "Classes/core/BaseLayer.h"

class PaymentLayer : public BaseLayer {
public:
    void onEnter() override;
    /// A check's answer is applied even after the screen has left the stage: the player has paid for it.
    void parseData(const std::string& body, const std::string& tag, const engine::Json& json) override;

    /// Rebuilds the screen from the profile.
    virtual void show() = 0;

protected:
    void checkPayed();
    /// Whether the player can see the screen: it is on stage, shown, and no other screen lies over it. One that he
    /// cannot see acts on no news from the host, since what he confirmed there may no longer be what he wants.
    bool inView() const;

    /// The profile's number that a purchase raises.
    virtual int purchased() const = 0;
    virtual void announcePurchase() = 0;

private:
    void hostReportedPayment(engine::Object* news);
};
