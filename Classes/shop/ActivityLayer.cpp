/*
 * Requests the activity status at init and builds the strip and the pages only when the answer
 * arrives. Both are made from the same list of keys, so an index means the same activity in
 * either. A tap on an icon turns the pages, and a turned page moves the strip's index.
 */
#include "Classes/shop/ActivityLayer.h"

#include "Classes/core/Core.h"
#include "Classes/data/DataCenter.h"
#include "Classes/shop/Activity.h"
#include "Classes/shop/ActivityPage.h"
#include "Classes/shop/ShopFrame.h"
#include "Classes/widgets/GuideHooks.h"

using namespace engine;

namespace {

std::vector<std::string> openPageKeys()
{
    std::vector<std::string> keys;
    for (const Activity& activity : Activity::all()) {
        // Any status other than 0 counts as open.
        if (DataCenter::getInstance()->activityStatusMap[activity.statusKey] != 0)
            keys.emplace_back(activity.pageKey);
    }
    return keys;
}

} // namespace

void ActivityLayer::init(int index)
{
    initialIndex = index;
    shop::addBackground(*this);
    showWaitDialog();
    GameRequest::getInstance()->getActStatus(this);
}

void ActivityLayer::init(std::string pageKey)
{
    // The key is only stored here; its index depends on which activities are open, and show()
    // works that out.
    initialKey = std::move(pageKey);
    init(0);
}

void ActivityLayer::onEnter()
{
    BaseLayer::onEnter();
    OSNative::umengEvent("enterActivity");
    // The hook is set before the answer is in, so it gives an empty rectangle while there is no
    // strip.
    guide::hook(
        *this, guide::HookNames::withPos("levelPage"), [this] { return strip ? strip->getLevelRect() : Rect{}; },
        [this] { itemClick(Activity::kLevelRewards); });
}

void ActivityLayer::parseData(const std::string&, const std::string& tag, const Json& json)
{
    // Drops answers to other requests, and those that arrive while the layer is off the stage.
    if (!isRunning() || tag != "actStatus")
        return;
    DataCenter::getInstance()->updateActivityStatusMap(json["data"]);
    show();
}

void ActivityLayer::show()
{
    const std::vector<std::string> pageKeys = openPageKeys();
    // With "act_power", "act_level" and "act_holiday" open, the key "act_level" gives 1. A key
    // that is not open leaves the index from init.
    if (const auto key = std::ranges::find(pageKeys, initialKey); key != pageKeys.end())
        initialIndex = static_cast<int>(key - pageKeys.begin());

    const Size window = windowSize();
    strip = place(TopBar::create(pageKeys),
                  {.at = {window.width / 2, window.height - page::kTickerHeight - 68}, .order = 1});
    strip->setDelegate(this);
    buildPages(pageKeys);
    post("activityRedIconStatus");
}

void ActivityLayer::buildPages(const std::vector<std::string>& pageKeys)
{
    const Size window = windowSize();
    pageView = place(PageView::create({window.width, window.height - page::kTickerHeight - page::kBottomBarHeight}));
    pageView->onTurn({this, &ActivityLayer::pageViewEvent});
    pageView->setTakesOverDrags(false);

    for (const std::string& key : pageKeys) {
        // The keys were taken from the activity table, so the lookup cannot return null here.
        ActivityPage* sheet = Activity::withPageKey(key)->createPage();
        // itemClick finds the page by this name.
        sheet->setName(key);
        pageView->addPage(sheet);
    }
    if (initialIndex != 0)
        pageView->scrollToPage(initialIndex);
}

void ActivityLayer::itemClick(const std::string& name)
{
    // The tutorial hook can call this before the pages exist.
    if (!pageView)
        return;
    const Vector<Layout>& pages = pageView->getPages();
    if (const auto found = std::ranges::find(pages, name, &Node::getName); found != pages.end())
        pageView->scrollToPage(static_cast<int>(found - pages.begin()));
}
