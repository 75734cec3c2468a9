/*
 * Lists the challenge stages and opens a popup for a tapped one. The list is requested in init and
 * drawn by show, which also runs when refreshEliteLayer is posted after the popup has put new
 * records in the store. The guide reaches the first row through the elite1Req and elite1 events.
 */
#include "Classes/stages/EliteLayer.h"

#include "Classes/stages/BattleLayer.h"
#include "Classes/stages/ElitePopLayer.h"
#include "Classes/stages/EliteWidget2.h"
#include "Classes/stages/StageParts.h"
#include "Classes/widgets/GuideHooks.h"

using namespace engine;

void EliteLayer::init()
{
    GameRequest::getInstance()->elite2List(this);
}

void EliteLayer::onEnter()
{
    // No shield: the hub beneath takes the taps on its header.
    Layer::onEnter();
    OSNative::umengEvent("enterElite");
    observe("elite1Req", &EliteLayer::elite1Req);
    observe("elite1", &EliteLayer::elite1);
    observe("refreshEliteLayer", &EliteLayer::show);
}

void EliteLayer::parseData(const std::string&, const std::string& tag, const Json& json)
{
    if (tag != "elite2wrapInfo" || !isRunning())
        return;
    DataCenter::getInstance()->updateElites2(json["data"]);
    WaitDialog::close();
    show();
}

void EliteLayer::show()
{
    if (!list)
        list = stages::addList(*this, BattleLayer::getWholeMiddleHeight(), 4);
    list->removeAllItems();
    stages::addSpacer(*list, 6);
    const Vector<WrapInfo>& stored = DataCenter::getInstance()->elites2;
    // Runs backwards, so the stage stored last is on top: 1, 2, 3 appear as 3, 2, 1.
    for (auto stage = stored.rbegin(); stage != stored.rend(); ++stage) {
        EliteWidget2* row = EliteWidget2::create(*stage);
        row->onTap({this, &EliteLayer::touchEvent});
        list->addItem(row);
    }
}

void EliteLayer::touchEvent(Widget* row)
{
    // row is null when the guide asks before there is a first row. The popup is added beside this
    // page, where ElitePopLayer::onEnter looks for it.
    if (tapGuard.accept() && row)
        getParent()->addChild(ElitePopLayer::create(row->getUserObject<WrapInfo>()), stages::kPopupOrder);
}

Widget* EliteLayer::firstRow() const
{
    // Item 0 is the spacer that show adds, so the first stage is item 1.
    return list ? list->getItem(1) : nullptr;
}

void EliteLayer::elite1Req()
{
    // While the list moves by itself, the row's place would be out of date as soon as it was
    // reported.
    if (!firstRow() || list->isScrollingByItself())
        return;
    list->layOut();
    guide::answerEvenIfEmpty("elite1Res", guide::rectOf(firstRow()));
}

void EliteLayer::elite1()
{
    if (!list)
        return;
    touchEvent(firstRow());
    guide::advance();
}
