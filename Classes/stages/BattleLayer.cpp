/*
 * Hosts the status header, the tab bar and one page at a time. A chosen tab arrives in tabAction,
 * which creates the matching page and hands it to replacePage; loadSection puts a task page in the
 * same place. Pages reach back through BattleLayer::of, for example to swap the tabs for a caption
 * with showTab. The static size methods share the constants below with show, so the header and
 * tabs have to move together with the page area.
 */
#include "Classes/stages/BattleLayer.h"

#include "Classes/home/TopInfo.h"
#include "Classes/stages/ActLayer.h"
#include "Classes/stages/EliteLayer.h"
#include "Classes/stages/LeagueLayer.h"
#include "Classes/stages/SectionLayer.h"
#include "Classes/stages/StageParts.h"
#include "Classes/stages/TaskLayer.h"
#include "Classes/widgets/GuideHooks.h"

#include <cmath>

using namespace engine;

namespace {

constexpr char kBackground[] = "instance/beijing.jpg";
constexpr float kHeaderHeight = 110;
constexpr float kTabBarHeight = 62;
constexpr float kGapUnderTabs = 8;
constexpr float kTabBarOverlap = 22;
constexpr int kLeagueLevel = 40;

Node* createPage(int mode)
{
    // The mode is the index of the tab, so the tabs in show have to stand in the order of
    // BattleLayer::Mode.
    switch (mode) {
    case BattleLayer::kCampaign: return SectionLayer::create();
    case BattleLayer::kChallenge: return EliteLayer::create();
    case BattleLayer::kActivities: return ActLayer::create();
    case BattleLayer::kLeague: return LeagueLayer::create();
    default: return nullptr;
    }
}

} // namespace

float BattleLayer::getMiddleHeight()
{
    return windowSize().height - page::kTickerHeight - kHeaderHeight - page::kBottomBarHeight - kTabBarHeight -
           kGapUnderTabs;
}

Rect BattleLayer::getMiddleRect()
{
    return {{0, page::kBottomBarHeight}, {windowSize().width, getMiddleHeight()}};
}

// A middle height of 743.6 gives 743.
float BattleLayer::getWholeMiddleHeight()
{
    return std::trunc(getMiddleHeight());
}

void BattleLayer::onEnter()
{
    Layer::onEnter();
    // The handler reads header only when a touch comes, so it can be registered before show
    // creates the header.
    listenToTouches({.began = [this](const Touch& touch) { return header->offerPowerTip(touch.location); }});
    OSNative::umengEvent("enterBattle");
    hookTab("eliteTab", kChallenge);
    hookTab("taskTab", kCampaign);
    show();
}

void BattleLayer::onExit()
{
    Layer::onExit();
    textures::evict(kBackground);
}

void BattleLayer::show()
{
    // The tab bar's upper edge lies 110 - 22 = 88 below this line, so the bar laps 22 over the
    // header's room.
    const float top = windowSize().height - page::kTickerHeight;
    header = TopInfo::addTo(*this);
    tabBar = place(Tab::create(this, {{"instance/cgs.png", "闯关赛"},
                                      {"instance/tzs.png", "挑战赛"},
                                      {"instance/hd.png", "活动"},
                                      {"instance/qgls.png", "全国联赛"}}),
                   {.at = {320, top - kHeaderHeight + kTabBarOverlap}, .anchor = Anchor::Top, .order = 1});
    place(Sprite::create(kBackground), {.at = getMiddleRect().centre(), .order = -1});
    // Comes last, so that the first page finds the tab bar in place.
    tabAction(kCampaign);
}

void BattleLayer::hookTab(const char* name, Mode mode)
{
    // The hooks are set before show creates the tab bar. Until then the place is an empty
    // rectangle and choosing does nothing.
    const auto where = [this, mode] { return tabBar ? tabBar->getTabRect(mode) : Rect{}; };
    const auto choose = [this, mode] {
        if (tabBar) {
            tabBar->showTab(mode);
            guide::advance();
        }
    };
    guide::hook(*this, name, where, choose, guide::Advance::Later);
}

void BattleLayer::tabAction(int index)
{
    // Below level 40 the current page stays and only the message appears.
    if (index == kLeague && stages::profile().role_level < kLeagueLevel)
        Toast::show("40级开放全国联赛");
    else
        replacePage(createPage(index));
}

void BattleLayer::backAction()
{
    // Only the activity page has a level to go back from; with another page the cast gives null
    // and nothing happens.
    if (auto* activities = as<ActLayer>(currentPage))
        activities->leaveActivity();
}

void BattleLayer::loadSection(int sectionId)
{
    replacePage(TaskLayer::create(sectionId));
}

void BattleLayer::replacePage(Node* next)
{
    if (currentPage)
        currentPage->removeFromParent();
    // A plain pointer, so it has to move on at once: the removed page may no longer exist.
    currentPage = next;
    addChild(next);
}

void BattleLayer::showTab(bool shown, const std::string& caption)
{
    if (tabBar)
        tabBar->showItems(shown, caption);
}
