/*
 * Fills the foot of a sale and updates its count and sum from the ticked cards.
 */
#include "Classes/cards/SaleStrip.h"

#include "Classes/core/Core.h"
#include "Classes/data/Saturate.h"

using namespace engine;

void SaleStrip::init(Callback<Widget*> sell)
{
    build({"package/cs01.png", "package/cs02.png", "出售"}, std::move(sell));
    const float y = getHeight() / 2;
    countLabel = addText({40, y});
    place(Sprite::create("home/coin.png"), {.at = {244, y}, .anchor = Anchor::Left});
    sumLabel = addText({292, y});
}

void SaleStrip::showData(const Vector<Card>& ticked)
{
    // Added up with saturatedSum, so that a very large sale can't overflow the int. With nothing
    // ticked, the sum reads 0.
    int coins = 0;
    for (const Card* card : ticked)
        coins = saturatedSum(coins, card->getTotalCoin());
    countLabel->setText(format("出售卡牌%zu张  获得", ticked.size()));
    sumLabel->setText(std::to_string(coins));
}
