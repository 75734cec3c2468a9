/*
 * Builds a dimmed panel on entering and keeps pointers to three of its labels, which the setters
 * rewrite afterwards. The pointers are null until onEnter has run, so a setter called earlier has
 * no label to write to.
 */
#include "Classes/stages/TickerLayer.h"

#include "Classes/core/Dimmer.h"
#include "Classes/core/SpriteOrBlank.h"
#include "Classes/stages/StageParts.h"
#include "Classes/widgets/PageFrame.h"

using namespace engine;
using namespace stages;

void TickerLayer::onEnter()
{
    Layer::onEnter();
    addChild(createDimmer());
    Sprite* panel = page::addGround(*this, "league/image21.png", page::kCreamShade, {.at = getCentre()});
    const float line = panel->getHeight() / 2;
    Sprite* clock = panel->place(spriteOrBlank("league/icon21.png"), {.at = {94, line}});
    countdownLabel = clock->place(BitmapLabel::create("league/555.fnt", "13"), {.at = clock->getCentre()});
    cupLabel = panel->place(text("", 26, kBlack), {.at = {178, line}, .anchor = Anchor::Left});

    // The count comes last in the row, so a longer number has no neighbour to run into.
    Row gains(*panel, {410, line});
    gains.add(text("已获", 22, kInk));
    gains.add(Sprite::create("home/coin.png"), 2);
    countLabel = gains.add(text("", 22, kInk), 4);
    shieldTouches();
}

void TickerLayer::setTicker(int seconds)
{
    // Pads to two digits: 7 shows as "07".
    countdownLabel->setText(format("%02d", seconds));
}

void TickerLayer::setItemName(const std::string& cupName)
{
    cupLabel->setText(format("已通过:%s", cupName.c_str()));
}

void TickerLayer::setCount(int coins)
{
    countLabel->setText(std::to_string(coins));
}
