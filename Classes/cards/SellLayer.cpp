/*
 * Lists the idle cards of one kind and sells the ticked ones together. The strip's button leads to
 * sellCards, which submits them with a question about purple and orange cards. Once the answer is
 * applied, show builds the page anew.
 */
#include "Classes/cards/SellLayer.h"

#include "Classes/cards/CardSale.h"
#include "Classes/core/Core.h"

using namespace engine;

void SellLayer::onEnter()
{
    BaseLayer::onEnter();
    show();
}

void SellLayer::show()
{
    // This removes the old strip as well, so the pointer to it has to be set again below.
    removeAllChildren();
    page::addTitle(*this, "package/piplcs.png");
    page::addBackground(*this, page::kListBackground);
    const auto forSale = [this](int quality) {
        return cards::filterByType(cards::inBag(kind, quality, false), cards::kKeptFromSale);
    };
    addList(createList(kind, forSale), page::contentHeight());

    const Callback<Widget*> sell{this, &SellLayer::sellCards};
    if (kind == CardKind::Role)
        strip = engine::create<Pop_SellRoleCardLayer>(sell);
    else
        strip = engine::create<Pop_SellClothesCardLayer>(sell);
    strip->addTo(*this);
}

void SellLayer::sellCards()
{
    submit(format("您要出售的卡牌里包含了紫色或橙色%s卡牌，确定出售这些卡牌吗？",
                  kind == CardKind::Role ? "球员" : "衣服"));
}

void SellLayer::send(const Vector<Card>& ticked)
{
    sale::send(ticked, this);
}

void SellLayer::storeAnswer(const std::string& body, const std::string& tag, const Json& json)
{
    sale::applyAnswer(body, tag, json);
}

void SellLayer::parseData(const std::string&, const std::string& tag, const Json&)
{
    // Off the stage, only the redraw is skipped; storeAnswer doesn't depend on the screen running.
    if (isRunning() && sale::answers(tag))
        show();
}
