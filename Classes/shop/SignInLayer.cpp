/*
 * Lists the login awards and claims them. An answer first reaches the store through storeAnswer,
 * and parseData then redraws from the store, but only while the screen is running. A claim ends by
 * asking for the list again, which rebuilds the steps.
 */
#include "Classes/shop/SignInLayer.h"

#include "Classes/core/Core.h"
#include "Classes/data/DataCenter.h"
#include "Classes/data/GetHandle.h"
#include "Classes/shop/ShopFrame.h"
#include "Classes/shop/SignInWidget.h"
#include "Classes/widgets/Rewards.h"

using namespace engine;

void SignInLayer::init()
{
    listView = shop::addListPage(*this, "signin/text.png", "signin/bg2.png");
    GameRequest::getInstance()->totalLoginAwardList(this);
}

void SignInLayer::onEnter()
{
    BaseLayer::onEnter();
    OSNative::umengEvent("enterDaily");
}

void SignInLayer::loadData()
{
    listView->removeAllItems();
    // The claim keeps a copy of the day count, so a later tap does not depend on the store's
    // record.
    for (const TotalLoginAward* award : DataCenter::getInstance()->totalLoginAwards)
        listView->addItem(SignInWidget::create(
            *award, [this, days = award->login_days] { GameRequest::getInstance()->getTotalLoginAward(days, this); }));
    // TopBar observes this and sets its red dots anew.
    post("activityRedIconStatus");
}

void SignInLayer::storeAnswer(const std::string& body, const std::string& tag, const Json& json)
{
    DataCenter& store = *DataCenter::getInstance();
    if (tag == "totalLoginAwardList") {
        store.updateTotalLoginAward(json["data"]);
    } else if (tag == "totalLoginAward") {
        GetHandle::getInstance()->updateGet(json);
        store.claimTotalLoginAward(toInt(CommonUtil::valueForKeyInData(body, "id")));
    }
}

void SignInLayer::parseData(const std::string&, const std::string& tag, const Json&)
{
    if (!isRunning())
        return;

    if (tag == "totalLoginAwardList") {
        loadData();
    } else if (tag == "totalLoginAward") {
        rewards::reveal(door::grant().get());
        // The answer leads back to loadData, which replaces the claimed step's button and
        // refreshes the red dots.
        GameRequest::getInstance()->totalLoginAwardList(this);
        Toast::show("领取成功");
    }
}
