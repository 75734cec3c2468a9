/*
 * Fills the album's pages with lists and opens a detail layer for a tapped entry. Players and
 * clothes ask the server for their catalogue while the store has none; the answer is stored and
 * then shown. Their details take a second request, answered through the same parseData. Shoes come
 * from the store alone, so their details open without a request.
 */
#include "Classes/compound/AlbumPages.h"

#include "Classes/cards/CatalogueDetail.h"
#include "Classes/cards/ShoeDetailLayer.h"
#include "Classes/core/Core.h"
#include "Classes/data/DataCenter.h"
#include "Classes/select/AlbumLists.h"
#include "Classes/widgets/PageFrame.h"

using namespace engine;

void AlbumPage::addList(SelectList* list)
{
    constexpr float kTabRoom = 62 + 8;
    // The list reaches from the bottom bar up to 70 below the top of the content area, which
    // leaves that strip to the tabs.
    list->setContentSize({windowSize().width, page::contentHeight() - kTabRoom});
    place(list, {.at = {0, page::kBottomBarHeight}});
    list->setDelegate(this);
}

void AlbumRoleLayer::onEnter()
{
    BaseLayer::onEnter();
    if (DataCenter::getInstance()->albumRoleMap.empty())
        GameRequest::getInstance()->roleAlbum(this);
    else
        show();
}

void AlbumRoleLayer::show()
{
    addList(SelectRoleList_album::create(DataCenter::getInstance()->albumRoleMap));
}

void AlbumRoleLayer::itemTouchEvent(SelectWidget* cell)
{
    if (const auto* entry = cell->getUserObject<AlbumRole>())
        GameRequest::getInstance()->getRoleAlbumDetail(entry->card_id, this);
}

void AlbumRoleLayer::parseData(const std::string& body, const std::string& tag, const Json& json)
{
    // A page that was left for another tab has no parent for openDetail to add to, so a late
    // answer is dropped. A catalogue dropped this way isn't stored either, and the next visit asks
    // for it again.
    if (!isRunning())
        return;
    // Whatever isn't the catalogue is taken for the answer to a tapped player.
    if (tag != "roleAlbum")
        return openDetail(catalogue::detailFor(body, tag, json, catalogue::Values::Server));

    DataCenter::getInstance()->updateAlbumRoles(json["data"]);
    show();
}

void AlbumClothesLayer::onEnter()
{
    BaseLayer::onEnter();
    if (DataCenter::getInstance()->albumClothesMap.empty())
        GameRequest::getInstance()->clothesAlbum(this);
    else
        show();
}

void AlbumClothesLayer::show()
{
    addList(SelectClothesList_album::create(DataCenter::getInstance()->albumClothesMap));
}

void AlbumClothesLayer::itemTouchEvent(SelectWidget* cell)
{
    // The type goes along with the card's id because this catalogue mixes shirts and shorts.
    if (const auto* entry = cell->getUserObject<AlbumClothes>())
        GameRequest::getInstance()->getClothesAlbumDetail(entry->card_id, entry->type, this);
}

void AlbumClothesLayer::parseData(const std::string& body, const std::string& tag, const Json& json)
{
    if (!isRunning())
        return;
    if (tag != "clothesAlbum")
        return openDetail(catalogue::detailFor(body, tag, json));

    DataCenter::getInstance()->updateAlbumClothes(json["data"]);
    show();
}

void AlbumShoesLayer::onEnter()
{
    BaseLayer::onEnter();
    addList(SelectShoesList_album::create(DataCenter::getInstance()->shoesLevelMap));
}

void AlbumShoesLayer::itemTouchEvent(SelectWidget* cell)
{
    if (auto* shoes = cell->getUserObject<Shoes>())
        openDetail(ShoeDetailLayer::create(shoes, false));
}
