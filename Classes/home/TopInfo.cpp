/*
 * Draws the status header from DataCenter's selfInfo, on entry and again at every "topInfoChange".
 * A refresh throws all children away and builds them anew, so no pointers to them are kept. The
 * class does not listen for touches itself; its screen passes them to offerPowerTip.
 */
#include "Classes/home/TopInfo.h"

#include "Classes/core/Core.h"
#include "Classes/data/DataCenter.h"
#include "Classes/home/PowerTipLayer.h"
#include "Classes/widgets/PageFrame.h"
#include "Classes/widgets/ProgressBar.h"

using namespace engine;

namespace {

constexpr float kUpperY = 104;
constexpr float kNameX = 172;
constexpr float kCoinsX = 400;
constexpr float kBarsY = 60;
constexpr int kFullStamina = 120;
constexpr int kPowerTipOrder = 10;

} // namespace

TopInfo* TopInfo::addTo(Node& screen)
{
    return screen.place(create(), {.at = {320, windowSize().height - page::kTickerHeight - 55}});
}

void TopInfo::onEnter()
{
    Sprite::onEnter();
    observe("topInfoChange", &TopInfo::refresh);
    refresh();
}

bool TopInfo::offerPowerTip(Vec2 touched)
{
    constexpr float kDeadBand = 50;
    // The lowest 50 units do not count: a header 130 high answers from y 50 to 130, measured in
    // its own space.
    const bool hit = Rect{{0, kDeadBand}, {getWidth(), getHeight() - kDeadBand}}.contains(toLocal(touched));
    // The tip goes on the parent, since a refresh would remove it from the header. The header must
    // therefore stand on a screen.
    if (hit)
        getParent()->addChild(PowerTipLayer::create(), kPowerTipOrder);
    return hit;
}

void TopInfo::refresh()
{
    trace(__func__);
    const SelfInfo* profile = DataCenter::getInstance()->selfInfo;
    // Leaving before the children are removed keeps the last content on show while there is no
    // profile.
    if (!profile)
        return;
    removeAllChildren();
    place(Sprite::create("home/name.png"), {.at = {2, 94}, .anchor = Anchor::Left});
    buildBars(*profile);
    buildIdentity(*profile);
    addAmount("home/coin.png", kCoinsX, CommonUtil::formatCount(profile->silver_coin));
    addAmount("home/diamond.png", 526, std::to_string(profile->stone));
}

void TopInfo::buildBars(const SelfInfo& profile)
{
    // The rate fills the bar out of 100, so 45 fills 45 hundredths; at 0 the maximum is 1 and the
    // bar is empty. The words come from separate fields, the experience held and needed.
    const int rate = profile.level_rate;
    place(ProgressBar::create("home/expBg.png", "home/exp.png", rate, rate != 0 ? 100 : 1, {280, 34}),
          {.at = {70, kBarsY}, .anchor = Anchor::Left})
        ->setText(format("%d/%d", profile.c_exp, profile.n_exp));
    place(ProgressBar::create("home/powerBg.png", "home/power.png", profile.current_power, kFullStamina, {240, 34}),
          {.at = {380, kBarsY}, .anchor = Anchor::Left});
    place(Sprite::create("home/powerIcon.png"), {.at = {396, kBarsY}});
}

void TopInfo::buildIdentity(const SelfInfo& profile)
{
    Sprite* level = place(spriteOrBlank("home/lv.png"), {.at = {50, 80}});
    level->place(BitmapLabel::create(font::kNumbers, std::to_string(profile.role_level)),
                 {.at = level->getCentre() + Vec2{0, 8}, .scale = 19 / 13.f});

    page::addVipMark(*this, {114, kUpperY}, profile.vip_level);

    // A long name ends in an ellipsis short of the coins.
    constexpr float kGap = 8;
    // With a coin 40 wide, its left edge is at 400 - 20 = 380, which leaves the name 380 - 8 - 172
    // = 200.
    const float coinsLeft = kCoinsX - spriteOrBlank("home/coin.png")->getWidth() / 2;
    place(Label::createFitting(profile.nickname, font::trebuchet(28), coinsLeft - kGap - kNameX),
          {.at = {kNameX, kUpperY}, .anchor = Anchor::Left});
}

void TopInfo::addAmount(const char* picture, float x, std::string amount)
{
    // The number hangs on the icon's right edge and grows rightwards, so a longer amount does not
    // shift the icon.
    Sprite* icon = place(spriteOrBlank(picture), {.at = {x, kUpperY}});
    icon->place(BitmapLabel::create(font::kNumbers, std::move(amount)),
                {.at = {icon->getWidth(), icon->getHeight() / 2}, .anchor = Anchor::Left});
}
