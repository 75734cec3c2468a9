/*
 * Lays out the price line from left to right, each piece placed after the one before, and leaves
 * name and price empty until a card is tapped. init must run before setInfo, which writes to its
 * labels.
 */
#include "Classes/cards/CardInfoStrip.h"

using namespace engine;

void CardInfoStrip::init(Callback<Widget*> openSale)
{
    constexpr float kGap = 10;
    build({"package/plcs01.png", "package/plcs02.png", "批量出售"}, std::move(openSale));
    setTouchEnabled(true); // keeps taps from the cells scrolled beneath
    nameLabel = addName();
    const Node* coin = page::placeAfter(addText(kRemarkAt, "出售此卡获得"), ImageView::create("home/coin.png"), kGap);
    priceLabel = page::placeAfter(coin, createText(), kGap);
}

void CardInfoStrip::setInfo(const Card* card)
{
    nameLabel->setText(card ? card->getName() : "");
    priceLabel->setText(card ? std::to_string(card->getTotalCoin()) : "");
}
