/*
 * Builds the tab buttons when the bar enters the scene, and passes taps and tutorial actions on to
 * the delegate. A button's tag is the number of its MainTab, which sets its place, lets buttonOf
 * find it and tells which tab was tapped. The buttons have to be added before anything else here
 * runs, since buttonOf dereferences the child it looks up. Red dots are worked out on entering and
 * again whenever a notice arrives.
 */
#include "Classes/home/BottomBar.h"

#include "Classes/core/Core.h"
#include "Classes/data/DataCenter.h"
#include "Classes/data/Profile.h"
#include "Classes/shop/Activity.h"
#include "Classes/widgets/GuideHooks.h"
#include "Classes/widgets/PageFrame.h"
#include "Classes/widgets/RedDot.h"

using namespace engine;

namespace {

// Both tags are used within a single tab button, so they must differ from each other; the buttons'
// own tags, 0 to 5, belong to the bar.
constexpr int kFocusTag = 100;
constexpr int kRedDotTag = 125;

struct TabRow {
    MainTab tab;
    const char* name;  ///< in its pictures
    const char* hook;  ///< the stem of its tutorial hook, or null
    const char* words; ///< in its pictures
};

// Each MainTab needs a row, or buttonOf would find no button for it. The order of rows does not
// matter, as the place follows from the enum's number.
constexpr TabRow kTabs[] = {
    {MainTab::Home, "home", nullptr, "主页"},
    {MainTab::Team, "team", "teamTab", "球队"},
    {MainTab::Battle, "battle", "battleTab", "比赛"},
    {MainTab::Ladder, "ladder", "ladderTab", "竞技场"},
    {MainTab::Activity, "activity", "activityTab", "活动"},
    {MainTab::Mall, "mall", "mallTab", "商城"},
};

} // namespace

bool BottomBar::init(BottomBarDelegate* listener)
{
    delegate = listener;
    setAnchor(Anchor::Bottom);
    setPosition({320, 0});
    // Without its picture the bar keeps its room, and hides what the pages have beneath it.
    constexpr char kBar[] = "home/tabBg.png";
    setPictureOrRoom(*this, kBar);
    page::backingWithoutPicture(*this, kBar, page::kNavyShade);
    return true;
}

void BottomBar::onEnter()
{
    Sprite::onEnter();
    for (const TabRow& row : kTabs) {
        addButton(row.tab, row.name, row.words);
        if (row.hook)
            hookTab(row.tab, row.hook);
    }
    Node& battle = buttonOf(MainTab::Battle);
    battle.place(flameBadge("home/notice2.png"),
                 {.at = {battle.getWidth(), battle.getHeight()}, .anchor = Anchor::TopRight});
    setFocusIndex(MainTab::Home);

    observe("activityRedIconStatus", &BottomBar::setActivityRedIcon);
    observe("showactivityRedIcon", &BottomBar::showActivityRedIcon);
    observe("mallRedIconStatus", &BottomBar::setMallRedIcon);
    // Shares the mall's handler, because that one dot stands for exchangeable fragments and for
    // shoes ready to evolve.
    observe("shoesEvolveRedIcon", &BottomBar::setMallRedIcon);
    // Notices tell only of later changes, so the present state is worked out once here.
    setActivityRedIcon();
    setMallRedIcon();
}

void BottomBar::addButton(MainTab tab, const char* name, const char* words)
{
    const int number = static_cast<int>(tab);
    const std::string normal = format("home/tab_%s.png", name);
    Button* button = Button::create(normal, format("home/tab_%s_f.png", name));
    // White reads on the bar and on the focused tab's glow.
    page::wordsWithoutPicture(*button, normal.c_str(), words, 28, {255, 255, 255});
    // Home lands at x = 64, Battle at 64 + 102 * 2 = 268 and Mall at 64 + 102 * 5 = 574.
    place(button, {.at = {64 + 102 * number, button->getHeight() / 2 - 4}, .tag = number});
    button->onTap({this, &BottomBar::touchEvent});
    // Each button has a marker of its own; setFocusIndex shows one and hides the others, so
    // nothing moves between tabs.
    button->place(Sprite::create("home/focus.png"), {.at = button->getCentre(), .order = -2, .tag = kFocusTag});
}

void BottomBar::hookTab(MainTab tab, const std::string& stem)
{
    const guide::HookNames names(stem);
    // The position is looked up when the tutorial asks, not when the hook is made.
    observe(names.request, [=, this] {
        const Vec2 at = buttonOf(tab).getPosition();
        postText(names.answer, format("%f,%f,80,80", at.x, at.y));
    });
    observe(names.action, [=, this] {
        if (!delegate)
            return;
        // The index is set first, so that getIndex already gives the new tab while the delegate
        // works. The marker is set after the call and ends on this tab whatever the delegate did
        // with it. Without a delegate the tutorial does not advance.
        index = tab;
        delegate->BottomBarClicked(tab);
        setFocusIndex(tab);
        guide::advance();
    });
}

void BottomBar::setFocusIndex(MainTab tab)
{
    index = tab;
    for (const TabRow& row : kTabs)
        if (Node* focus = buttonOf(row.tab).getChildByTag(kFocusTag))
            focus->setVisible(row.tab == tab);
}

void BottomBar::touchEvent(Widget* button)
{
    CommonUtil::playEffect("sound/button_click.wav");
    if (!delegate)
        return;
    OSNative::closeWebview();
    // Here the marker moves before the delegate is told, unlike in the tutorial's action, so a
    // delegate that sets another focus has the last word.
    setFocusIndex(MainTab{button->getTag()});
    delegate->BottomBarClicked(index);
}

void BottomBar::setActivityRedIcon()
{
    const bool due =
        std::ranges::any_of(Activity::all(), [](const Activity& activity) { return activity.hasReward(); });
    setRedDot(buttonOf(MainTab::Activity), due, kRedDotTag);
}

// Lights the dot without asking the activities; it stays lit until setActivityRedIcon next works
// it out.
void BottomBar::showActivityRedIcon()
{
    setRedDot(buttonOf(MainTab::Activity), true, kRedDotTag);
}

void BottomBar::setMallRedIcon()
{
    const DataCenter& store = *DataCenter::getInstance();
    setRedDot(buttonOf(MainTab::Mall), store.canExchangeFrags() || store.canEvolveShoes(), kRedDotTag);
}
