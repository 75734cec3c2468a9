/*
 * Draws the card's daily gifts and the button that asks the host for payment. show() runs on entry
 * and on each change of the purchases, through PaymentLayer, and also when a profile change has
 * altered the days left. It rebuilds the whole panel each time and records the days it drew in
 * shownDays for that comparison.
 */
#include "Classes/shop/MonthLayer.h"

#include "Classes/core/Core.h"
#include "Classes/core/Dimmer.h"
#include "Classes/data/DataCenter.h"
#include "Classes/data/ItemHandle.h"
#include "Classes/shop/ShopFrame.h"
#include "Classes/widgets/BaseIcon.h"

using namespace engine;

namespace {

constexpr int kPriceYuan = 25;
constexpr Color kWine{100, 0, 0};

MonthInfo monthCard()
{
    const SelfInfo* profile = DataCenter::getInstance()->selfInfo;
    return profile ? profile->monthInfo : MonthInfo{};
}

void buildGift(Node& panel, const std::vector<std::string>& items)
{
    panel.place(Label::create("月卡礼包每天可领取以下物品:", font::trebuchet(22, kWine)),
                {.at = {panel.getWidth() / 2, 514}});

    for (int index = 0; const std::string& item : items) {
        // Two columns, filled row by row: items 0 and 1 stand at (70, 450) and (306, 450), item 2
        // at (70, 374).
        const Vec2 at{70 + index % 2 * 236, 450 - index / 2 * 76};
        BaseIcon* icon = panel.place(ItemHandle::loadNodeFrom(item), {.at = at, .scale = 0.67f});
        icon->setTouchEnabled(true);
        // The label takes its words from the icon's name, so the name may be cleared only
        // afterwards.
        panel.place(Label::create(icon->getName(), font::trebuchet(22, kBlack)),
                    {.at = at + Vec2{40, 0}, .anchor = Anchor::Left});
        icon->setName("");
        ++index;
    }
}

void buildOffer(Node& panel, const MonthInfo& card)
{
    const Vec2 at{panel.getWidth() / 2, 140};
    Button* buy = page::addButton(panel, {"month/zsc01.png", "month/zsc02.png"}, at,
                                  [] { OSNative::showPay(kPriceYuan, std::to_string(CommonUtil::getTimeStamp())); });
    // The type decides between buying and renewing, the days only whether the remainder is shown:
    // a card with a type and 0 days is offered for renewal without a line of days.
    const bool renewal = card.type != 0;
    page::addCaption(*buy, renewal ? "month/txt3.png" : "month/txt2.png", renewal ? "续费月卡" : "购买月卡");
    page::placeAfter(buy, Label::create("25元每月", font::trebuchet(24, kWine)), 6);
    if (card.days_remain != 0)
        panel.place(Label::create(format("剩余%d天", card.days_remain), font::trebuchet(22, kWine)),
                    {.at = at - Vec2{0, 50}});
}

} // namespace

void MonthLayer::onEnter()
{
    PaymentLayer::onEnter();
    observe("topInfoChange", &MonthLayer::infoChanged);
}

void MonthLayer::infoChanged()
{
    // The same event announces changes of diamonds and coins, which need no rebuild here.
    if (monthCard().days_remain != shownDays)
        show();
}

void MonthLayer::show()
{
    removeAllChildren();
    addChild(createDimmer());

    ImageView* panel = ImageView::create("month/bg2.png");
    place(panel, {.at = windowSize().centre() + Vec2{0, 10}});
    // The panel's words are dark, and the dimmed screen beneath would swallow them.
    page::backingWithoutPicture(*panel, "month/bg2.png", {250, 238, 210});
    Sprite* parcel = panel->place(Sprite::create(), {.at = {panel->getWidth() / 2, 670}});
    parcel->run(forever(sequence(AnimateUtil::actionWith("month/gift.plist", 1.f / 24), delay(2))));
    page::addButton(*panel, shop::kCloseButton, {516, 824}, [this] { removeFromParent(); });

    const MonthInfo card = monthCard();
    shownDays = card.days_remain;
    buildGift(*panel, card.award);
    buildOffer(*panel, card);
}
