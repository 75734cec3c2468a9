/*
 * Draws the bar from the profile on entry and again at each "topInfoChange". show() clears all
 * children first, so nothing that has to outlast a redraw may be a child of the bar; the screens
 * its buttons open are therefore added to the parent.
 */
#include "Classes/shop/MallTopInfo.h"

#include "Classes/core/Core.h"
#include "Classes/data/Profile.h"
#include "Classes/shop/RechargeLayer.h"
#include "Classes/shop/ShopFrame.h"
#include "Classes/shop/VipLayer.h"
#include "Classes/widgets/PageFrame.h"

using namespace engine;

void MallTopInfo::onEnter()
{
    Sprite::onEnter();
    observe("topInfoChange", &MallTopInfo::show);
    show();
}

void MallTopInfo::show()
{
    removeAllChildren();
    buildVipLevel();
    addAmount("home/diamond.png", 70, profileValue(&SelfInfo::stone));
    addAmount("home/coin.png", 256, profileValue(&SelfInfo::silver_coin));
    buildButtons();
}

void MallTopInfo::buildVipLevel()
{
    constexpr float kLine = 106;
    page::addVipMark(*this, {48, kLine}, profileValue(&SelfInfo::vip_level));
    shop::addVipProgress(*this, "mall/vipBarBg.png", "mall/vipBar.png", {.at = {98, kLine}, .anchor = Anchor::Left});
}

void MallTopInfo::addAmount(std::string_view picture, float x, int amount)
{
    // The number is a child of the icon, so its place is given in the icon's own coordinates, 8
    // beyond the right edge, and it moves with the icon.
    Node* icon = place(ImageView::create(picture), {.at = {x, 58}});
    icon->place(BitmapLabel::create(font::kNumbers, std::to_string(amount)),
                {.at = {icon->getWidth() + 8, icon->getHeight() / 2}, .anchor = Anchor::Left});
}

void MallTopInfo::buildButtons()
{
    constexpr float kLine = 78;
    // Above the tab bar, which MallLayer places at order 1.
    constexpr int kScreenOrder = 2;
    page::addButton(*this, {"mall/btn_vip.png", "mall/btn_vip_f.png", "特权"}, {480, kLine}, [this] {
        getParent()->addChild(VipLayer::create(profileValue(&SelfInfo::vip_level)), kScreenOrder);
    });
    // The blank is part of both names.
    page::addButton(*this, {"mall/btn_ recharge.png", "mall/btn_ recharge_f.png", "充值"}, {584, kLine},
                    [this] { getParent()->addChild(RechargeLayer::create(), kScreenOrder); });
}
