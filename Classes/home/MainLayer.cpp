/*
 * Keeps one content page at a time and changes it through switchPage, which the tabs and the show
 * calls for pages share. They differ in how the page is made and in whether the bar's marker
 * moves. Screens laid over a page are remembered in pageScreens and removed at the next change.
 * The award question starts from a posted event and comes back through DialogButtonClicked.
 */
#include "Classes/home/MainLayer.h"

#include "Classes/core/Core.h"
#include "Classes/core/ExitPrompt.h"
#include "Classes/core/RefreshPowerHandle.h"
#include "Classes/data/DataCenter.h"
#include "Classes/data/Profile.h"
#include "Classes/home/HomeLayer.h"
#include "Classes/home/TopMessage.h"
#include "Classes/shop/ActivityLayer.h"
#include "Classes/shop/MallLayer.h"
#include "Classes/stages/BattleLayer.h"
#include "Classes/stages/VentureLayer.h"
#include "Classes/team/FormationLayer.h"

using namespace engine;

namespace {

// The page is added without an order and so lies beneath both bars. A screen given to addOverPage
// covers them only with a higher order than this.
constexpr int kBarsOrder = 11;
constexpr int kArenaLevel = 20;

Layer* createPage(MainTab tab)
{
    switch (tab) {
    case MainTab::Home: return HomeLayer::create();
    case MainTab::Team: return FormationLayer::create(0);
    case MainTab::Battle: return BattleLayer::create();
    case MainTab::Ladder: return VentureLayer::create();
    case MainTab::Activity: return ActivityLayer::create(0);
    case MainTab::Mall: return MallLayer::create(0);
    }
    return nullptr;
}

} // namespace

MainLayer* MainLayer::current()
{
    // Only the scene's children are searched, so the layer is found only once its scene is the
    // running one.
    const std::vector<MainLayer*> found = runningScene()->getChildrenOf<MainLayer>();
    return found.empty() ? nullptr : found.front();
}

void MainLayer::onEnter()
{
    Layer::onEnter();
    RefreshPowerHandle::getInstance();
    OSNative::umengEvent("enterMain");
    CommonUtil::playBackgroundMusic("sound/main.mp3", true);
    listenToKeys({this, &MainLayer::onKeyReleased});
    place(TopMessage::create(), {.at = {getWidth() / 2, getHeight()}, .anchor = Anchor::Top, .order = kBarsOrder});
    // The bar must exist before a page is shown with a marker position, because switchPage then
    // uses it without a check.
    bottomBar = place(BottomBar::create(this), {.order = kBarsOrder});
    BottomBarClicked(MainTab::Home);
    observe("levelAwardConfirm", &MainLayer::showLevelAwardConfirm);
}

void MainLayer::switchPage(const std::function<Layer*()>& makePage, std::optional<MainTab> focus)
{
    // Left behind, a screen of the old page would lie beneath the new one, out of sight yet still at work.
    for (const Ref<Node>& screen : std::exchange(pageScreens, {}))
        screen->removeFromParent();
    // The reference keeps the old page alive after its removal, until the new page is assigned
    // below.
    if (contentLayer)
        contentLayer->removeFromParent();
    contentLayer = makePage();
    addChild(contentLayer);
    if (focus)
        bottomBar->setFocusIndex(*focus);
}

void MainLayer::BottomBarClicked(MainTab tab)
{
    // At level 19 the tap only brings the toast and the current page stays; level 20 gets in.
    if (tab == MainTab::Ladder && profileValue(&SelfInfo::role_level) < kArenaLevel)
        Toast::show(format("竞技场%d级开放", kArenaLevel));
    else
        switchPage([=] { return createPage(tab); });
}

void MainLayer::showLayer(Layer* page)
{
    // The caller has already built this page, so here, unlike in the other calls, the new page
    // exists before the old one leaves.
    switchPage([=] { return page; });
}

void MainLayer::addOverPage(Node* screen, int order)
{
    // Screens that have closed themselves since no longer have this layer as parent. Dropping them
    // here releases them and keeps the list short.
    std::erase_if(pageScreens, [this](const Ref<Node>& earlier) { return earlier->getParent() != this; });
    pageScreens.push_back(screen);
    addChild(screen, order);
}

void MainLayer::showTeamInfo(int index)
{
    switchPage([=] { return FormationLayer::create(index); }, MainTab::Team);
}

void MainLayer::showMallLayer(int tab)
{
    switchPage([=] { return MallLayer::create(tab); }, MainTab::Mall);
}

void MainLayer::showActivityLayer(int page)
{
    switchPage([=] { return ActivityLayer::create(page); }, MainTab::Activity);
}

void MainLayer::showActivityLayer(const std::string& pageKey)
{
    // Capturing by reference is enough, as switchPage calls the function before it returns.
    switchPage([&] { return ActivityLayer::create(pageKey); }, MainTab::Activity);
}

void MainLayer::showLevelAwardConfirm()
{
    const std::string question = format("等级到达%d级，是否现在领取等级奖励?", profileValue(&SelfInfo::role_level));
    // The tag travels with the dialog and tells DialogButtonClicked which question was answered.
    overlay::show(DialogLayer::create(question, this, DialogType::TwoButtons), overlay::kAlertOrder,
                  overlay::kLevelAwardTag);
}

void MainLayer::DialogButtonClicked(int button, int dialogTag)
{
    // By key: the page's index changes as earlier activities close.
    if (dialogTag == overlay::kLevelAwardTag && button == kConfirmButton)
        showActivityLayer("act_level");
}

void MainLayer::onKeyReleased(int code)
{
    trace(__func__);
    if (code != kBackKey)
        return;
    // The prompt that names tomorrow's reward appears only while award 2 is in the store and not
    // yet due; otherwise the plain one does. The toggle can return null, and then there is no
    // picture to change.
    const NewbiewAward* tomorrow = DataCenter::getInstance()->getNewBieAwardById(2);
    if (!tomorrow || tomorrow->status != AwardStatus::NotDue)
        ExitPrompt::toggle();
    else if (DialogLayer* prompt = ExitPrompt::toggle("明天登录游戏奖励*紫色冷泉澈*，记得一定要来领取哦！现在退出？"))
        prompt->changeNpc("talk/npc2.png");
}
