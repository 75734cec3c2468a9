/*
 * Draws the three plates and writes their numbers from DataCenter. Attack and defence are renewed
 * by the notification, the member count only when the owner calls updateMemberCount.
 */
#include "Classes/team/TeamTotals.h"

#include "Classes/core/Core.h"
#include "Classes/data/DataCenter.h"
#include "Classes/team/TeamPositions.h"

using namespace engine;

void TeamTotals::init()
{
    attackLabel = addPlate("home/valueBg.png", 134, "home/att.png", -6);
    defenceLabel = addPlate("home/valueBg.png", 378, "home/def.png", -4);
    memberLabel = addPlate("home/memberBg.png", 568, "home/member.png", -4);
    // The labels start out empty, so both updates run once here, after all three exist, without
    // waiting for a notification.
    attackDefenceChange();
    updateMemberCount();
}

void TeamTotals::onEnter()
{
    Node::onEnter();
    observe("attackDefenceChange", &TeamTotals::attackDefenceChange);
}

// Returns the number's label, the one piece that changes later. A negative iconX lets the icon
// stick out to the left of its plate.
BitmapLabel* TeamTotals::addPlate(const char* picture, float x, const char* icon, float iconX)
{
    // The icon is placed from the plate's corner.
    Sprite* plate = place(spriteOrBlank(picture), {.at = {x, 0}});
    plate->place(Sprite::create(icon), {.at = {iconX, plate->getHeight() / 2}, .anchor = Anchor::Left});
    return plate->place(BitmapLabel::create(font::kNumbers), {.at = plate->getCentre()});
}

void TeamTotals::attackDefenceChange()
{
    attackLabel->setText(std::to_string(DataCenter::getInstance()->totalAttack()));
    defenceLabel->setText(std::to_string(DataCenter::getInstance()->totalDefence()));
}

void TeamTotals::updateMemberCount()
{
    memberLabel->setText(format("%d/%d", DataCenter::getInstance()->getRoleCardsCountInTeam(), team::openCount()));
}
