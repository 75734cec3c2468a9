/*
 * Builds the panel from the store when it enters, using up the one-time values as it shows them.
 * The end of a touch runs close, which may post an event that MainLayer answers with a question
 * about the award.
 */
#include "Classes/home/LevelupLayer.h"

#include "Classes/core/Core.h"
#include "Classes/data/DataCenter.h"
#include "Classes/widgets/GuideHooks.h"
#include "Classes/widgets/PageFrame.h"
#include "Classes/widgets/PopIn.h"

using namespace engine;

namespace {

constexpr Color kOrange{255, 127, 0};

} // namespace

void LevelupLayer::onEnter()
{
    Layer::onEnter(); // the closing listener below is the shield
    DataCenter& store = *DataCenter::getInstance();
    addChild(ColorLayer::create({0, 0, 0, 150}));

    Sprite* panel = page::addGround(*this, "desc/bg.png", page::kCreamShade, {.at = getCentre()});
    ImageView* top = panel->place(ImageView::create("levelup/top.png"), {.at = {panel->getWidth() / 2, 530}});
    panel->place(ImageView::create("levelup/t1.png"), {.at = {180, 320}});
    panel->place(Label::create(format("LV%d", store.selfInfo->role_level), font::verdana(30, kOrange)),
                 {.at = {300, 320}});
    // Taking the value out and leaving 0 shows the gift of power once only. Without a gift the row
    // is left out, and the next one keeps its place.
    if (store.givePower > 0)
        addRow(*panel, "体力奖励:", std::exchange(store.givePower, 0), 230);
    addRow(*panel, "上阵人数:", store.selfInfo->battle_card_num, 190);
    popIn(*panel);

    listenToTouches({.ended = {this, &LevelupLayer::close}});
    top->place(Particles::create("result/levelup4.plist"), {.at = top->getCentre()});
    CommonUtil::playEffect("sound/levelup.wav");
    store.showlevelup = false;
}

void LevelupLayer::addRow(Node& panel, const char* caption, int value, float y)
{
    const Label* label = panel.place(Label::create(caption, font::trebuchet(26, {20, 20, 20})),
                                     {.at = {140, y}, .anchor = Anchor::Left});
    // The value starts 10 beyond the caption's measured right edge, so captions of different
    // lengths need no positions of their own.
    panel.place(Label::create(std::to_string(value), font::verdana(26, kOrange)),
                {.at = {label->getBoundingBox().right() + 10, y}, .anchor = Anchor::Left});
}

void LevelupLayer::close()
{
    // After this call no member is used, since the parent no longer holds the layer.
    removeFromParent();
    // startPending both starts a waiting guide and reports it, so it must be asked first; the
    // award is offered only when no guide started.
    if (!guide::startPending() && DataCenter::getInstance()->awardLevel != 0)
        post("levelAwardConfirm");
}
