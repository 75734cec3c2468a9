/*
 * Requests the gifts at creation and rebuilds the list from the DataCenter when they arrive. A
 * claim is recorded in the store and its reward shown, then the list is requested again, so the
 * rows are rebuilt with the server's next list rather than with the claim itself.
 */
#include "Classes/shop/NewbieLayout.h"

#include "Classes/core/CommonUtil.h"
#include "Classes/core/GameRequest.h"
#include "Classes/data/DataCenter.h"
#include "Classes/data/GetHandle.h"
#include "Classes/shop/AwardWidget.h"
#include "Classes/widgets/Rewards.h"
#include "engine/base/Strings.h"

using namespace engine;

void NewbieLayout::init()
{
    addTitle("act_newbie/titleText.png");
    GameRequest::getInstance()->newbieAwardList(this);
}

void NewbieLayout::addRows()
{
    // The callback reads the record only at the tap, so the record must outlive its row.
    for (NewbiewAward* gift : DataCenter::getInstance()->newbieAwards)
        list->addItem(
            NewbieWidget::create(gift, [this, gift] { GameRequest::getInstance()->getNewbieAward(gift->days, this); }));
}

void NewbieLayout::storeAnswer(const std::string& body, const std::string& tag, const Json& json)
{
    DataCenter& store = *DataCenter::getInstance();
    if (tag == "newUserAwardList") {
        store.updateNewbiewAward(json["data"]);
    } else if (tag == "newUserAward") {
        GetHandle::getInstance()->updateGet(json);
        store.claimNewbieAward(toInt(CommonUtil::valueForKeyInData(body, "id")));
    }
}

void NewbieLayout::parseData(const std::string&, const std::string& tag, const Json&)
{
    if (!isRunning())
        return;

    if (tag == "newUserAwardList") {
        show();
    } else if (tag == "newUserAward") {
        rewards::reveal(door::grant().get());
        GameRequest::getInstance()->newbieAwardList(this);
    }
}
