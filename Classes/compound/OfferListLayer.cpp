/*
 * Supplies the parts of a list page that a subclass fills from top to bottom: buildPage makes the
 * list, then addHeading and addRow append to its end. The list pointer is null until buildPage has
 * run, so clearing or adding needs that call first. The static helpers build a card's picture and
 * framed icon without touching the list.
 */
#include "Classes/compound/OfferListLayer.h"

#include "Classes/core/Core.h"
#include "Classes/data/Quality.h"
#include "Classes/widgets/IconParts.h"
#include "Classes/widgets/ListParts.h"
#include "Classes/widgets/PageFrame.h"

using namespace engine;

void OfferListLayer::buildPage(std::string titlePicture)
{
    page::addTitle(*this, std::move(titlePicture));
    page::addBackground(*this, "signin/bg2.png");
    listView = place(listParts::createList({windowSize().width, page::contentHeight()}, 10),
                     {.at = {0, page::kBottomBarHeight}});
}

void OfferListLayer::addHeading(std::string group)
{
    listView->addItem(listParts::createHeading(std::move(group), font::trebuchet(24, listParts::kInk), 20));
}

ImageView* OfferListLayer::addRow()
{
    ImageView* row = ImageView::create("mall/assignItemBg.png");
    listView->addItem(row);
    return row;
}

Node* OfferListLayer::createCardIcon(Sprite* picture, std::string name, float fontSize)
{
    ImageView* frame = ImageView::create("home/purple.png");
    // The orders -4, -3 and -2 stack background, picture and name plate from back to front.
    frame->place(Sprite::create(icon::itemBackground(quality::kPurple)), {.at = frame->getCentre(), .order = -4});
    frame->place(picture, {.at = frame->getCentre(), .order = -3});
    Node* plate = frame->place(ImageView::create("mall/textBg.png"), {.at = {frame->getWidth() / 2, 16}, .order = -2});
    plate->place(Label::create(std::move(name), font::trebuchet(fontSize)), {.at = plate->getCentre()});
    return frame;
}

Sprite* OfferListLayer::createCardPicture(CardKind kind, const std::string& code)
{
    if (kind != CardKind::Role)
        return icon::clothes(kind, code);
    Sprite* portrait = Sprite::create(icon::portraitPath(code));
    // A role whose portrait gives no sprite falls back to a stock picture; the other kinds return
    // whatever icon::clothes gives.
    return portrait ? portrait : Sprite::create("home/testRole.png");
}
