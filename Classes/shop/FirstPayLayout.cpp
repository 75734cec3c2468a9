/*
 * Shows the fixed contents of the first-recharge pack and one button that either opens the
 * recharge page or claims the pack, depending on vip::firstGift(). Tapped gifts show a toast or
 * request a card, whose details open over the panel when the answer arrives. storeAnswer() records
 * a claim in the profile and the item store, while parseData() does nothing unless the page is
 * still running. The page must hang two levels below the panel, or panel() finds the wrong node.
 */
#include "Classes/shop/FirstPayLayout.h"

#include "Classes/cards/CatalogueDetail.h"
#include "Classes/core/Core.h"
#include "Classes/data/GetHandle.h"
#include "Classes/data/Quality.h"
#include "Classes/data/Vip.h"
#include "Classes/home/MainLayer.h"
#include "Classes/shop/RechargeLayer.h"
#include "Classes/widgets/BaseIcon.h"
#include "Classes/widgets/PageFrame.h"
#include "Classes/widgets/Rewards.h"

using namespace engine;

namespace {

// Each entry needs `file` or `frame`, since buildIcon() passes `frame` on unchecked when `file` is
// null, and `toast` or a `cardId`, since a tap without a toast requests that card.
struct Gift {
    const char* name;
    /// A file, or a frame of the icon sheet.
    const char* file = nullptr;
    const char* frame = nullptr;
    int quality = quality::kBlue;
    /// A tap shows the toast or, without one, the card.
    const char* toast = nullptr;
    CardKind kind = CardKind::Role;
    int cardId = 0;
};

// The six entries fill the grid of three columns and two rows; a seventh would index past the end
// of kRows in buildGifts().
constexpr Gift kGifts[] = {
    {.name = "三级鞋子", .file = "home/testShoes.png", .toast = "随机一双三级鞋子"},
    {.name = "澄南上衣", .frame = "shirts/60009.png", .kind = CardKind::Shirt, .cardId = 10010},
    {.name = "澄南裤子", .frame = "shorts/60009.png", .kind = CardKind::Shorts, .cardId = 20010},
    {.name = "小经验卡", .file = "draw/cardIcon/48.png", .kind = CardKind::Role, .cardId = 40170},
    {.name = "东湾州主力",
     .file = "act_firstRecharge/kvt.png",
     .quality = quality::kPurple,
     .toast = "随机抽取紫色东湾州球员:焰岭、苍原、秋谷、墨川、巨垣"},
    {.name = "50000银币", .file = "rankrule/coin.png", .toast = "50000银币"},
};

/// The pack's one player card is of this type, which the catalogue does not tell.
constexpr int kExperienceCardType = 3;
constexpr int kDetailOrder = 5;

BaseIcon* buildIcon(const Gift& gift)
{
    BaseIcon* icon = BaseIcon::create();
    icon->setQuality(gift.quality);
    if (gift.file)
        icon->setIcon(gift.file);
    else
        icon->setIconBySprite(Sprite::createWithFrame(gift.frame));
    icon->setName(gift.name);
    icon->setShowNameBg(true);
    icon->setNameColor(kWhite);
    icon->moveNameBgBy({0, -6});
    return icon;
}

/// Above the panel, on the node that holds it; on the main layer it leaves with the panel.
void openRechargeOver(Node& panel)
{
    if (auto* main = as<MainLayer>(panel.getParent()))
        main->addOverPage(RechargeLayer::create(), panel.getOrder());
    else
        panel.getParent()->addChild(RechargeLayer::create(), panel.getOrder());
}

} // namespace

void FirstPayLayout::onEnter()
{
    ActivityPage::onEnter();
    show();
}

void FirstPayLayout::show()
{
    // The shirt and shorts icons are frames of this sheet, so it has to be loaded before
    // buildGifts() asks for them.
    frames::addSheet("draw/icon/icons.plist");
    addTitle("act_firstRecharge/titleText.png");

    ScrollView* area = addScrollArea();
    const float middle = area->getWidth() / 2;
    area->place(Label::create("首次充值任意金额都可以领取首充大礼包！", font::trebuchet(26, kBlack)),
                {.at = {middle, 666}});
    buildGifts(*area);

    claimButton = page::addButton(*area, {"act_firstRecharge/bt01.png", "act_firstRecharge/bt02.png", "充值领礼包"},
                                  {middle, 114}, {this, &FirstPayLayout::claimOrRecharge});
    // A drag that begins on the button still reaches the scroll area.
    claimButton->setSwallowsTouches(false);
    claimButton->run(pulse());
    announceRedDots();
}

void FirstPayLayout::buildGifts(Node& area)
{
    const float columns[] = {134, area.getWidth() / 2, area.getWidth() - 134};
    constexpr float kRows[] = {508, 320};

    for (int slot = 0; const Gift& gift : kGifts) {
        // Slot 4 takes column 4 % 3 = 1 and row 4 / 3 = 1, so it stands in the middle of the lower
        // row, at height 320, with tag 5.
        BaseIcon* icon =
            area.place(buildIcon(gift),
                       {.at = {columns[slot % std::size(columns)], kRows[slot / std::size(columns)]}, .tag = slot + 1});
        icon->setSwallowsTouches(false);
        // The reference stays valid after the loop because kGifts has static storage.
        icon->onTap([this, &gift] {
            if (gift.toast)
                Toast::show(gift.toast);
            else
                catalogue::request(gift.kind, gift.cardId, this);
        });
        ++slot;
    }
}

// Once the gift is claimed, neither branch applies and a tap does nothing.
void FirstPayLayout::claimOrRecharge()
{
    if (vip::firstGift() == vip::FirstGift::NotEarned)
        openRechargeOver(*panel());
    else if (vip::firstGift() == vip::FirstGift::Claimable)
        GameRequest::getInstance()->getFirstPayAward(this);
}

void FirstPayLayout::parseData(const std::string& body, const std::string& tag, const Json& json)
{
    if (!isRunning())
        return;

    if (tag == "getFirstPayGift") {
        showClaimed();
    } else if (const Ref<Card> card = catalogue::cardIn(body, tag, json)) {
        // Set before the detail layer is created from the card.
        if (as<RoleCard>(card))
            card->type = kExperienceCardType;
        panel()->addChild(DetailLayer::createFor(card), kDetailOrder);
    }
}

void FirstPayLayout::storeAnswer(const std::string&, const std::string& tag, const Json& json)
{
    if (tag != "getFirstPayGift")
        return;
    // The profile can be null; the granted items are stored all the same.
    if (SelfInfo* profile = DataCenter::getInstance()->selfInfo)
        profile->set("first_vip_gift", profile->first_vip_gift, static_cast<int>(vip::FirstGift::Claimed));
    GetHandle::getInstance()->updateGet(json);
    // Comes after both updates, so that the dots are announced with the claim already recorded.
    announceRedDots();
}

void FirstPayLayout::showClaimed()
{
    claimButton->stopAllActions();
    constexpr ButtonPictures kClaimed{"act_firstRecharge/bt03.png", "act_firstRecharge/bt03.png", "已领取", 28,
                                      page::kLockedInk};
    claimButton->setPictures(kClaimed.normal, kClaimed.pressed);
    // Or the words of the recharge that it no longer offers would stay.
    page::wordsWithoutPicture(*claimButton, kClaimed);
    claimButton->setTouchEnabled(false);
    rewards::reveal(door::grant().get());
}
