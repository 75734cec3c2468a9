/*
 * Plays the wheel from entry to the closing tap. DialData turns the answer into a sector and two
 * amounts, onEnter builds the scene and starts the spin, and setContentRotation writes the amounts
 * when the wheel stops. The spinning flag starts true and is cleared only there, so a tap before
 * that does nothing.
 */
#include "Classes/widgets/DialLayer.h"

#include "Classes/core/Core.h"
#include "Classes/data/DataCenter.h"
#include "Classes/data/GetHandle.h"
#include "Classes/widgets/GuideHooks.h"
#include "Classes/widgets/PageFrame.h"

using namespace engine;

void DialData::loadFromValue(const Json& json)
{
    constexpr int kSectorOfPrize[] = {0, 1, 3, 2};
    const int prize = json["item"].textInt();
    // Prizes 3 and 4 change places on the wheel: prize 3 is sector 3, at 270 degrees, and prize 4
    // is sector 2, at 180. Any other number is taken as the sector itself.
    sector = prize >= 1 && prize <= 4 ? kSectorOfPrize[prize - 1] : prize;
    exp = json["exp"].textInt();
    coin = json["coin"].textInt();
}

void DialLayer::onEnter()
{
    Layer::onEnter();
    listenToTouches({.ended = {this, &DialLayer::close}});
    addChild(ColorLayer::create({0, 0, 0, 150}));
    buildWinnings(*page::addGround(*this, "dial/bg.png", page::kCreamShade, {.at = getCentre()}));
    wheel = place(spriteOrBlank("dial/2.png"), {.at = getCentre() - Vec2{0, 78}});
    place(Sprite::create("dial/1.png"), {.at = wheel->getPosition()});
    rotateToIndex();
}

void DialLayer::buildWinnings(Node& panel)
{
    float x = 102;
    // Sets each node at the running x and moves x past it; a missing picture adds only its gap.
    const auto append = [&](auto* node, float gapAfter) {
        panel.place(node, {.at = {x, 50}, .anchor = Anchor::Left});
        x += (node ? node->getWidth() : 0) + gapAfter;
        return node;
    };
    append(Sprite::create("instance/exp.png"), 8);
    // The label is still empty when placed, so the gap of 76 is the room that its number will
    // fill.
    expLabel = append(Label::create("", font::verdana(24, {10, 94, 151})), 76);
    append(Sprite::create("home/coin.png"), 8);
    coinLabel = append(Label::create("", font::verdana(24, {10, 10, 10})), 0);
}

void DialLayer::rotateToIndex()
{
    // Four whole turns come before the sector's angle: sector 3 turns 1710 degrees in a second and
    // a half.
    wheel->run(sequence(ease(Ease::SineInOut, rotateBy(1.5f, sectorAngle() + 4 * 360)),
                        call({this, &DialLayer::setContentRotation})));
    scheduleOnce(&DialLayer::delayPlayEffect, 0.2f);
}

void DialLayer::delayPlayEffect()
{
    CommonUtil::playEffect("sound/dial.wav");
}

void DialLayer::setContentRotation()
{
    coinLabel->setText(std::to_string(data.coin));
    expLabel->setText(std::to_string(data.exp));
    // Drops the whole turns and leaves the wheel at the sector's exact angle.
    wheel->setRotation(sectorAngle());
    spinning = false;
}

void DialLayer::close()
{
    if (spinning)
        return;
    removeFromParent();
    const DataCenter& store = *DataCenter::getInstance();
    log("showlevelup=%d,nextGuideName=%s", store.showlevelup, store.nextGuideName.c_str());
    // Asked first, because the overlays that the notification opens use these up.
    const bool overlayFollows = store.showlevelup || gainsFollow;
    post("closeDialLayer");
    // With an overlay to come, the guide is not started from here.
    if (!overlayFollows)
        guide::startPending();
}
