/*
 * Holds a tab bar, the content of the chosen tab and a status bar. The tab bar reports a choice to
 * tabAction, which replaces both the content and the status bar. The tutorial's hooks reach the
 * exchange and shoe tabs through openTab, which remembers the index and leaves the switch to the
 * tab bar.
 */
#include "Classes/shop/MallLayer.h"

#include "Classes/cards/EvolveShoesLayer.h"
#include "Classes/compound/ExchangeLayer.h"
#include "Classes/core/Core.h"
#include "Classes/shop/LotteryLayer.h"
#include "Classes/shop/MallTopInfo.h"
#include "Classes/widgets/GuideHooks.h"

using namespace engine;

namespace {

constexpr float kCentreX = 320;

Node* createContent(int tab)
{
    switch (tab) {
    case MallLayer::kDrawTab: return LotteryLayer::create();
    case MallLayer::kExchangeTab: return ExchangeLayer::create();
    case MallLayer::kEvolveTab: return EvolveShoesLayer::create();
    default: return nullptr;
    }
}

} // namespace

void MallLayer::onEnter()
{
    Layer::onEnter();
    OSNative::umengEvent("enterMall");

    // Measured down from the ticker, the status bar's room ends at 110 and the tabs begin at 88,
    // so they reach 22 into it. The background begins 70 below the top of the tabs, at 158.
    const Vec2 tabsAt{kCentreX, windowSize().height - page::kTickerHeight - MallTopInfo::kRoom + 22};
    tabBar = place(Tab::create(this, {{"mall/tab_lottery.png", "抽卡"},
                                      {"mall/tab_exchange.png", "兑换"},
                                      {"mall/tab_evolve.png", "球鞋合成"}}),
                   {.at = tabsAt, .anchor = Anchor::Top, .order = 1});
    place(Sprite::create("package/bg.jpg"), {.at = tabsAt - Vec2{0, 62 + 8}, .anchor = Anchor::Top, .order = -1});
    // All that follows needs the bar: the hooks' rectangles, the first tab and the red marks.
    if (!tabBar)
        return;

    serveTutorial();
    observe("mallRedIconStatus", &MallLayer::tabRedIcon);
    tabBar->showTab(tabIndex);
    tabRedIcon();
}

void MallLayer::tabAction(int index)
{
    if (content)
        content->removeFromParent();
    content = place(createContent(index));

    if (topInfo)
        topInfo->removeFromParent();
    topInfo = place(MallTopInfo::create(),
                    {.at = {kCentreX, windowSize().height - page::kTickerHeight - MallTopInfo::kRoom / 2}});
}

void MallLayer::serveTutorial()
{
    guide::hook(*this, guide::HookNames::withPos("exchangeTab"), [this] { return tabBar->getTabRect(kExchangeTab); },
                {this, &MallLayer::exchangeTab});
    guide::hook(*this, guide::HookNames::withPos("evolveTab"), [this] { return tabBar->getTabRect(kEvolveTab); },
                {this, &MallLayer::evolveTab});
}

void MallLayer::openTab(int index)
{
    tabIndex = index;
    tabBar->showTab(index);
}

void MallLayer::evolveTab()
{
    // The tab is opened first, since content still belongs to the former tab until tabAction has
    // replaced it.
    openTab(kEvolveTab);
    if (auto* shoes = as<EvolveShoesLayer>(content))
        shoes->moveLevelToTop(3);
}
