/*
 * Works out from the profile and DataCenter which slots are open, filled or locked, afresh on each
 * call. slotCount and isOpen both rest on openCount, so drawing and tapping agree.
 */
#include "Classes/team/TeamPositions.h"

#include "Classes/core/Core.h"
#include "Classes/data/DataCenter.h"
#include "Classes/data/Profile.h"

using namespace engine;

namespace team {

int openCount()
{
    return std::clamp(profileValue(&SelfInfo::battle_card_num), 0, RoleCard::kLastPosition);
}

RoleCard* cardAt(int index)
{
    return DataCenter::getInstance()->getRoleByPos(index + 1);
}

int slotCount()
{
    // With four open there are five slots; with all open, no lock follows.
    return std::min(openCount() + 1, RoleCard::kLastPosition);
}

ImageView* buildVacantSlot(int index)
{
    if (isOpen(index))
        return ImageView::create("home/add.png");
    ImageView* lock = ImageView::create("home/lock.png");
    // Index 5 shows lock-40.png.
    lock->place(Sprite::create(format("home/lock-%d.png", 10 * (index - 1))), {.at = lock->getCentre()});
    return lock;
}

void explainLock(int index)
{
    const PosLevel* row = DataCenter::getInstance()->getPosLevelByPos(index + 1);
    Toast::show(row ? format("%d级开放", row->need_level) : "等级不足");
}

} // namespace team
