/*
 * Small shared helpers: shorthands for labels and picture sizes, the list with its spacer, scroll
 * arithmetic, framed portraits and the match report. The arithmetic works in two steps:
 * scrollRange measures how far a list can move, and scrollPercent turns an offset within that
 * range into the percent that a list scrolls to.
 */
#include "Classes/stages/StageParts.h"

#include "Classes/core/SpriteOrBlank.h"
#include "Classes/data/Replay.h"

using namespace engine;

namespace stages {

const SelfInfo& profile()
{
    return *DataCenter::getInstance()->selfInfo;
}

Label* text(std::string words, float size, Color color)
{
    return Label::create(std::move(words), font::trebuchet(size, color));
}

Label* number(int value, float size, Color color)
{
    return text(std::to_string(value), size, color);
}

Size pictureSize(std::string_view path)
{
    const SpriteFrame* picture = textures::load(path);
    return picture ? picture->getSize() : Size{};
}

ListView* addList(Node& screen, float height, float itemMargin)
{
    ListView* list = ListView::create({windowSize().width, height});
    list->setBounces(true);
    list->setItemMargin(itemMargin);
    list->setItemGravity(Gravity::Centre);
    return screen.place(list, {.at = {0, page::kBottomBarHeight}});
}

void addSpacer(ListView& list, float height)
{
    list.addItem(Layout::create({list.getWidth(), height}));
}

float scrollPercent(float offset, float range)
{
    // An offset of 300 in a range of 1200 gives 25, and one of 1500 is held at 100. The check on
    // the range also prevents a division by zero.
    return range > 0 ? std::clamp(offset * 100 / range, 0.f, 100.f) : 100;
}

float scrollRange(ListView& list)
{
    // Without this the container could still have its height from before the latest items were
    // added.
    list.layOut();
    return list.getContainer()->getHeight() - list.getHeight();
}

void addFramedPortrait(Node& row, std::string_view frame, Vec2 at, Sprite* portrait)
{
    Sprite* rim = row.place(spriteOrBlank(frame), {.at = at});
    rim->place(portrait, {.at = rim->getCentre(), .order = -1});
}

void reportMission(const std::string& mission, const Result2& result)
{
    if (result.score1IsMore())
        TDCCMission::onCompleted(mission);
    else
        TDCCMission::onFailed(mission, format("%d:%d", result.score1, result.score2));
}

} // namespace stages
