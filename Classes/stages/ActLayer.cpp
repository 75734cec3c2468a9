/*
 * Runs the activity page as two lists, of which one is shown at a time. A tapped banner asks for
 * that activity's stages, and a tapped stage asks for a fight. Answers are handled in two steps:
 * storeAnswer writes the data to the DataCenter, and parseData then redraws from there, so the
 * storing has to come first. currentActivityId and inActivity decide whether an answer with stages
 * still concerns what the player is looking at.
 */
#include "Classes/stages/ActLayer.h"

#include "Classes/data/GetHandle.h"
#include "Classes/match/Playback.h"
#include "Classes/stages/ActInnerWidget.h"
#include "Classes/stages/ActivityBattleWidget.h"
#include "Classes/stages/BattleLayer.h"
#include "Classes/stages/StageParts.h"
#include "Classes/widgets/Rewards.h"

using namespace engine;
using namespace stages;

namespace {

constexpr float kTopSpacer = 2;
constexpr int kOpen = 1;

// Takes null, because either list may not have been created yet when the other one is shown.
void setShown(ListView* list, bool shown)
{
    if (list) {
        list->setEnabled(shown);
        list->setVisible(shown);
    }
}

Layout* dropDescription(const ActOut& activity, float width)
{
    Label* label = Label::create(activity.drop_desc, font::trebuchet(24, kBlack, {570, 330}));
    Layout* block = Layout::create({width, label->getHeight()});
    block->place(label, {.at = block->getCentre()});
    return block;
}

} // namespace

void ActLayer::onEnter()
{
    // No shield: the hub beneath takes the taps on its header.
    Layer::onEnter();
    OSNative::umengEvent("enterAct");
    // Activities already in the store are shown at once, without a new request.
    if (DataCenter::getInstance()->actOuts.empty()) {
        WaitDialog::show();
        GameRequest::getInstance()->actOutList(this);
    } else {
        showOutter();
    }
}

void ActLayer::onExit()
{
    BaseLayer::onExit();
    ActivityBattleWidget::evictBanners();
}

void ActLayer::showOutter()
{
    // The stage list is only hidden and serves again for the next activity, whereas the activity
    // list is thrown away and rebuilt from the store.
    setShown(stageList, false);
    if (activityList)
        activityList->removeFromParent();
    activityList = addList(*this, BattleLayer::getWholeMiddleHeight(), 8);
    addSpacer(*activityList, kTopSpacer);
    for (ActOut* activity : DataCenter::getInstance()->actOuts) {
        auto* banner = ActivityBattleWidget::create(activity);
        banner->onTap({this, &ActLayer::touchEvent});
        activityList->addItem(banner);
    }
    // BattleLayer::of looks at the direct parent, so the page has to be a child of the hub by now.
    BattleLayer::of(*this)->showTab(true, "");
}

void ActLayer::leaveActivity()
{
    inActivity = false;
    showOutter();
}

void ActLayer::showInner(int activityId)
{
    const DataCenter& store = *DataCenter::getInstance();
    const ActOut* activity = store.getActOut(activityId);
    // An unknown activity leaves the list on screen untouched.
    if (!activity)
        return;
    setShown(activityList, false);
    if (!stageList)
        stageList = addList(*this, BattleLayer::getWholeMiddleHeight(), 14);
    // The list is refilled on each call, so the answer asked for after a fight replaces the rows
    // and updates the remaining tries in the caption.
    stageList->removeAllItems();
    addSpacer(*stageList, kTopSpacer);
    for (ActInner* stage : store.getActInnerList(activityId)) {
        auto* row = ActInnerWidget::create(stage);
        row->onTap({this, &ActLayer::touchEvent});
        stageList->addItem(row);
    }
    stageList->addItem(dropDescription(*activity, stageList->getWidth()));
    setShown(stageList, true);
    BattleLayer::of(*this)->showTab(false, format("%s(今日剩余%d次)", activity->wrap_name.c_str(), activity->times));
}

void ActLayer::touchEvent(Widget* item)
{
    if (!tapGuard.accept())
        return;
    // Both lists report their taps here. A banner carries an ActOut and a stage row an ActInner,
    // so the type of the user object tells them apart; a new kind of item would need its own
    // branch.
    if (const auto* activity = item->getUserObject<ActOut>()) {
        // Noted before the request goes out, since parseData compares the answer with it. After
        // taps on 3 and then 5, the answer for 3 is stored but not shown, because 3 != 5.
        currentActivityId = activity->wrap_id;
        inActivity = true;
        WaitDialog::show();
        GameRequest::getInstance()->actInnerList(currentActivityId, this);
    } else {
        fight(*item->getUserObject<ActInner>());
    }
}

void ActLayer::fight(const ActInner& stage)
{
    const ActOut* activity = DataCenter::getInstance()->getActOut(stage.wrap_id);
    // The status is checked first, so a refused stage leaves requestIdle as it was. std::exchange
    // then clears the flag and returns its former value: further taps send nothing while it stays
    // cleared.
    if (!activity || activity->status != kOpen)
        Toast::show("活动暂未开启");
    else if (std::exchange(requestIdle, false))
        GameRequest::getInstance()->doAct(stage.act_id, this);
}

void ActLayer::storeAnswer(const std::string& body, const std::string& tag, const Json& json)
{
    // The activity id of a stage list comes from the body, not from currentActivityId, which may
    // have changed since the request.
    DataCenter& store = *DataCenter::getInstance();
    if (tag == "doAct")
        GetHandle::getInstance()->updateGet(json);
    else if (tag == "actOutList")
        store.updateActOuts(json["data"]);
    else if (tag == "actInnerList")
        store.updateActInners(toInt(CommonUtil::valueForKeyInData(body, "wrap_id")), json["data"]);
}

void ActLayer::parseData(const std::string& body, const std::string& tag, const Json& json)
{
    if (!isRunning())
        return;
    if (tag == "actOutList") {
        WaitDialog::close();
        showOutter();
    } else if (tag == "actInnerList") {
        WaitDialog::close();
        // Stages asked for before the player chose another activity, or went back to the list, are stored and not
        // shown: they would take him to an activity he has left.
        if (const int activityId = toInt(CommonUtil::valueForKeyInData(body, "wrap_id"));
            inActivity && activityId == currentActivityId)
            showInner(activityId);
    } else if (tag == "doAct") {
        rewards::queueLevelGuide(json["data"]);
        playback::loadAndOpen(json);
        // Also when the player has gone back meanwhile: the store learns the tries the fight left.
        GameRequest::getInstance()->actInnerList(currentActivityId, this);
    }
}
