#include "Classes/shop/PaymentLayer.h"

#include "Classes/core/GameRequest.h"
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

void PaymentLayer::parseData(const std::string&, const std::string& tag, const Json& json)
{
    // After a logout there is nobody to credit; the next login brings the new profile.
    DataCenter& store = *DataCenter::getInstance();
    if (tag != "checkPay" || !store.selfInfo)
        return;

    const int before = purchased();
    store.updateSelfInfo(json["data"]["user_info"]);
    if (purchased() > before)
        announcePurchase();
    show();
}
