#include "Classes/shop/PaymentLayer.h"

#include "Classes/core/GameRequest.h"
#include "Classes/core/Session.h"
#include "Classes/data/DataCenter.h"

using namespace engine;

void PaymentLayer::onEnter()
{
    BaseLayer::onEnter();
    observe("checkpay", &PaymentLayer::checkPayed);
    show();
}

void PaymentLayer::checkPayed()
{
    GameRequest::getInstance()->checkPay(this);
}

void PaymentLayer::parseData(const std::string& body, const std::string& tag, const Json& json)
{
    // The answer can outlast the payer's session, and must not reach the next player's profile.
    DataCenter& store = *DataCenter::getInstance();
    if (tag != "checkPay" || !store.selfInfo || !Session::isCurrent(body))
        return;

    const int before = purchased();
    store.updateSelfInfo(json["data"]["user_info"]);
    if (purchased() > before)
        announcePurchase();
    show();
}
