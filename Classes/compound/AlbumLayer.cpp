/*
 * Switches between the album's pages beneath a row of tabs. Entering adds the tabs and the ground
 * and then opens the players' page through tabAction, the same way a tap on a tab does. One page
 * exists at a time: the old one is removed before the next is created, so a page starts afresh
 * whenever it is opened.
 */
#include "Classes/compound/AlbumLayer.h"

#include "Classes/compound/AlbumPages.h"
#include "Classes/core/Core.h"
#include "Classes/widgets/PageFrame.h"
#include "Classes/widgets/TitleSprite.h"

using namespace engine;

namespace {

Node* createPage(int index)
{
    switch (index) {
    case AlbumLayer::kPlayers: return AlbumRoleLayer::create();
    case AlbumLayer::kClothes: return AlbumClothesLayer::create();
    case AlbumLayer::kShoes: return AlbumShoesLayer::create();
    default: return nullptr;
    }
}

} // namespace

void AlbumLayer::onEnter()
{
    Layer::onEnter();
    OSNative::umengEvent("enterAlbum");

    place(Tab::create(this, {kPlayersTab, kClothesTab, kShoesTab}),
          {.at = {320, windowSize().height - page::kTickerHeight - page::kTitleHeight + 22},
           .anchor = Anchor::Top,
           .order = 1});
    // Order -1 keeps the ground beneath the pages, although it is added before them.
    page::addGround(*this, "package/bg2.jpg", page::kCreamShade, {.at = windowSize().centre(), .order = -1});
    tabAction(kPlayers);
}

void AlbumLayer::tabAction(int index)
{
    if (currentPage)
        currentPage->removeFromParent();
    currentPage = place(createPage(index));

    // A page takes every touch from what lies beneath it, so the title has to come after it.
    if (titleBar)
        titleBar->removeFromParent();
    titleBar = page::addTitle(*this, "album/tujian.png");
}
