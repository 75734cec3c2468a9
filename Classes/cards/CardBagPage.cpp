/*
 * Shows one kind's cards by quality, orange first, and rebuilds the whole page whenever the store
 * announces a change. A tap passes its card to the strip and opens a menu beside the cell, while
 * the strip's button opens the sale.
 */
#include "Classes/cards/CardBagPage.h"

#include "Classes/cards/CardLists.h"
#include "Classes/cards/SellLayer.h"
#include "Classes/select/MenuLayer.h"

using namespace engine;

namespace {

constexpr int kMenuOrder = 2;
constexpr int kSaleOrder = 3;

// Between these, both of the menu's buttons stay inside the window.
constexpr float kLeftmostMenu = 116;
constexpr float kRightmostMenu = 524;

} // namespace

void CardBagPage::onEnter()
{
    Layer::onEnter();
    if (kind == CardKind::Role) {
        observe("roleCardsChange", &CardBagPage::show);
    } else {
        // A clothes page lists shirts and shorts together, so either change must rebuild it.
        observe("shirtCardsChange", &CardBagPage::show);
        observe("shortCardsChange", &CardBagPage::show);
    }
    show();
}

void CardBagPage::show()
{
    // This takes away the old list, strip and any open menu, so both pointers are set anew below.
    removeAllChildren();
    const auto owned = [this](int quality) { return cards::inBag(kind, quality, true); };
    list = cards::createList(kind, cards::byQuality(quality::Order::OrangeFirst, owned), cards::Picking::One);
    addList(list);

    const Callback<Widget*> sell{this, &CardBagPage::openSale};
    if (kind == CardKind::Role)
        strip = engine::create<Pop_RoleListLayer>(sell);
    else
        strip = engine::create<Pop_ClothesListLayer>(sell);
    strip->addTo(*this);
}

void CardBagPage::itemTouchEvent(SelectWidget* cell)
{
    auto* card = cell->getUserObject<Card>();
    strip->setInfo(card);
    addChild(MenuLayer::create(card, menuPointOf(*cell)), kMenuOrder);
}

Vec2 CardBagPage::menuPointOf(const SelectWidget& cell)
{
    const auto* card = cell.getUserObject<Card>();
    // A cell without a real card gets its menu at the finger instead.
    if (!card || card->id == 0)
        return cell.getTouch().location;
    const Vec2 centre = list->getWorldRect(cell).centre();
    // A centre at x = 60 moves to 116 and one at 600 to 524; the height is kept.
    return {std::clamp(centre.x, kLeftmostMenu, kRightmostMenu), centre.y};
}

void CardBagPage::openSale()
{
    // The sale goes on the parent, so a rebuild of this page does not remove it.
    if (kind == CardKind::Role)
        getParent()->addChild(SellRoleCardLayer::create(), kSaleOrder);
    else
        getParent()->addChild(SellClothesCardLayer::create(), kSaleOrder);
}
