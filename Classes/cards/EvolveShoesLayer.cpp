/*
 * Lists the shoes level by level and sends the request that combines three pairs into a better
 * one. If the shoe configurations are not there on entry, the tab polls for them behind a wait
 * dialog and calls show once they arrive. Each answer goes into the shared data in storeAnswer;
 * parseData then reveals the result and rebuilds the list, because the counts and buttons depend
 * on the idle pairs. Items carry their shoe id as tag, which lets the guide find their buttons.
 */
#include "Classes/cards/EvolveShoesLayer.h"

#include "Classes/cards/ShoeDetailLayer.h"
#include "Classes/core/Core.h"
#include "Classes/data/DataCenter.h"
#include "Classes/data/GetHandle.h"
#include "Classes/widgets/GuideHooks.h"
#include "Classes/widgets/IconParts.h"
#include "Classes/widgets/ListParts.h"
#include "Classes/widgets/PageFrame.h"
#include "Classes/widgets/Rewards.h"

using namespace engine;

namespace {

constexpr int kKinds = Shoes::kEffectCount;
constexpr float kRowHeight = 270;
constexpr int kButtonTag = 12;

constexpr int idOf(int level, int kind)
{
    // Level and kind both count from 1 and the ids run without gaps: level 1, kind 1 is kFirstId,
    // and level 2, kind 1 is kFirstId + kKinds.
    return Shoes::kFirstId + (level - 1) * kKinds + kind - 1;
}

constexpr int idBelow(int shoesId)
{
    // The same kind one level down. It has no meaning for level 1, whose items get no button.
    return shoesId - kKinds;
}

} // namespace

void EvolveShoesLayer::init()
{
    scrollView = listParts::addTabArea(*this, Shoes::kTopGrade * kRowHeight);
    listParts::addTabHint(*this, "*每3双相同球鞋，进化1双更高级球鞋");
}

void EvolveShoesLayer::onEnter()
{
    constexpr int kGuidedLevel = 3;
    constexpr float kLongestBlock = 10;

    BaseLayer::onEnter();
    OSNative::umengEvent("enterEvolve");
    hookCombining("", idOf(kGuidedLevel, 1));
    hookCombining("2", idOf(kGuidedLevel, 2));
    frames::addSheet(icon::kSheet);
    if (!DataCenter::getInstance()->shoesConfigs.empty())
        return show();

    showWaitDialog();
    blocking = true;
    schedule(&EvolveShoesLayer::checkShow, 0.5f);
    // Only the dialog ends after ten seconds; checkShow keeps polling, so configurations that
    // arrive later still fill the tab.
    scheduleOnce(&EvolveShoesLayer::stopBlocking, kLongestBlock);
}

void EvolveShoesLayer::onExit()
{
    stopBlocking();
    BaseLayer::onExit();
}

void EvolveShoesLayer::checkShow()
{
    if (DataCenter::getInstance()->shoesConfigs.empty())
        return;
    stopBlocking();
    // Ends the polling and cancels the ten-second call if it is still pending.
    unscheduleAll();
    show();
}

void EvolveShoesLayer::stopBlocking()
{
    // The flag is cleared as it is read, so arrival, timeout and exit can all call this and the
    // dialog is closed once. A dialog that this tab did not open is left alone.
    if (std::exchange(blocking, false))
        closeWaitDialog();
}

void EvolveShoesLayer::show()
{
    scrollView->removeAllChildren();
    // Level 1 starts at the full height of the area and the top grade at 270, so the levels
    // descend down the page.
    for (int level = 1; level <= Shoes::kTopGrade; ++level)
        buildLevel(level, (Shoes::kTopGrade - level + 1) * kRowHeight);
}

void EvolveShoesLayer::buildLevel(int level, float top)
{
    constexpr float kItemPitch = 118 + 6;
    constexpr int kMiddleKind = 3;
    const float middle = windowSize().width / 2;

    scrollView->place(
        listParts::createHeading(format("%s级球鞋", Shoes::gradeNumeral(level)), font::trebuchet(26, {72, 0, 0}), 12),
        {.at = {middle, top}, .anchor = Anchor::Top});
    // Kind 3 stands in the middle and kind 1 lies 2 * 124 = 248 to its left. Shoes without a
    // configuration leave a gap.
    for (int kind = 1; kind <= kKinds; ++kind) {
        if (Shoes* shoes = DataCenter::getInstance()->getShoesById(idOf(level, kind)))
            scrollView->place(buildItem(*shoes, level != 1),
                              {.at = {middle + (kind - kMiddleKind) * kItemPitch, top - 120}, .tag = shoes->shoes_id});
    }
}

Node* EvolveShoesLayer::buildItem(Shoes& shoes, bool withButton)
{
    constexpr int kDetailOrder = 5;
    const DataCenter& store = *DataCenter::getInstance();
    const int id = shoes.shoes_id;

    ImageView* item = ImageView::create(icon::plainFramePicture(shoes.tier));
    const Vec2 centre = item->getCentre();
    item->place(Sprite::create(icon::itemBackground(shoes.tier)), {.at = centre, .order = icon::kInsideOrder});
    item->place(Sprite::createWithFrame(format("shoes/%s.png", shoes.pictureCode().c_str())),
                {.at = centre + Vec2{0, 2}, .order = icon::kInsideOrder});
    icon::addName(*item, shoes.name, 20)->setColor({100, 100, 100});
    if (const int idle = store.getIdleShoeCount(id); idle != 0)
        icon::addCountBadge(*item, idle);

    if (withButton) {
        Button* button = page::addButton(*item, {"mall/btn_evolve.png", "mall/btn_evolve_f.png", "进化"},
                                         centre - Vec2{0, 114}, [this, id] { combineInto(id); });
        button->setTag(kButtonTag);
        // Counts the pairs one level below, which would be consumed, while the badge above counts
        // the shown shoes themselves.
        button->setVisible(store.getIdleShoeCount(idBelow(id)) >= Shoes::kPairsToCombine);
    }
    // The reference keeps the shoes alive as long as the handler exists. The detail screen goes to
    // the parent, so it is not a child of this tab.
    item->onTap([this, shown = Ref<Shoes>(&shoes)] {
        getParent()->addChild(ShoeDetailLayer::create(shown, false), kDetailOrder);
    });
    return item;
}

void EvolveShoesLayer::combineInto(int shoesId)
{
    // The request names the shoes that are used up, not those that are made.
    GameRequest::getInstance()->combineShoes(idBelow(shoesId), this);
    CommonUtil::playEffect("sound/star.mp3");
}

void EvolveShoesLayer::storeAnswer(const std::string&, const std::string&, const Json& json)
{
    GetHandle::getInstance()->updateGet(json);
}

void EvolveShoesLayer::parseData(const std::string&, const std::string&, const Json&)
{
    if (!isRunning())
        return;
    rewards::revealEvenNothing(door::grant().get());
    show();
}

void EvolveShoesLayer::moveLevelToTop(int level)
{
    // About three of the ten rows are in view, so seven rows make the whole way.
    const int percent = (level - 1) * 100 / 7;
    // The division drops the fraction: level 1 gives 0, level 4 gives 300 / 7 = 42 and level 8
    // gives 100.
    scrollView->jumpToPercent(percent);
}

void EvolveShoesLayer::hookCombining(const char* suffix, int shoesId)
{
    guide::hook(
        *this, guide::HookNames::withPos("evolve", suffix),
        [this, shoesId] { return guide::rectOf(findButton(shoesId)); }, [this, shoesId] { combineInto(shoesId); });
}

Node* EvolveShoesLayer::findButton(int shoesId) const
{
    const Node* item = scrollView->getChildByTag(shoesId);
    // Null before the item is built, and also for level 1, whose items have no button.
    return item ? item->getChildByTag(kButtonTag) : nullptr;
}
