/*
 * Shows one page at a time under a tab bar: choosing a tab removes the current page and builds the
 * one for its index. That index alone selects the page, so the order of the tabs in onEnter has to
 * match the Page enum.
 */
#include "Classes/compound/PackageLayer.h"

#include "Classes/cards/CardBagPage.h"
#include "Classes/cards/ShoesListLayer.h"
#include "Classes/compound/ItemListLayer.h"
#include "Classes/core/Core.h"
#include "Classes/widgets/PageFrame.h"

using namespace engine;

namespace {

Node* createPage(int index)
{
    switch (index) {
    case PackageLayer::kPlayers: return RoleListLayer::create();
    case PackageLayer::kClothes: return ClothesListLayer::create();
    case PackageLayer::kShoes: return ShoesListLayer::create();
    case PackageLayer::kItems: return ItemListLayer::create();
    default: return nullptr;
    }
}

} // namespace

void PackageLayer::onEnter()
{
    BaseLayer::onEnter();
    OSNative::umengEvent("enterPackage");

    const Vec2 tabsAt{320, windowSize().height - page::kTickerHeight - 110 + 22};
    tabBar = place(Tab::create(this, {kPlayersTab, kClothesTab, kShoesTab, {"package/dj.png", "道具"}}),
                   {.at = tabsAt, .anchor = Anchor::Top, .order = 1});
    // The ground's top edge lies 70 below that of the tab bar.
    page::addGround(*this, "package/bg.jpg", page::kCreamShade,
                    {.at = tabsAt - Vec2{0, 62 + 8}, .anchor = Anchor::Top, .order = -1});
    // The first page is built only once tabBar is set, because getTabContentHeight reads through
    // it.
    if (tabBar)
        tabAction(kPlayers);
}

void PackageLayer::tabAction(int index)
{
    // Null on the first call, when no page has been built yet.
    if (currentPage)
        currentPage->removeFromParent();
    currentPage = place(createPage(index));
}
