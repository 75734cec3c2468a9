// The strip of the team screen, which is its parent: the totals, the arrange button and a scrolling row of positions.
#pragma once

#include "Classes/core/SpriteOrBlank.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/ListView.h"

class TeamTotals;

class TeamInfo : public engine::Sprite {
public:
    static TeamInfo* create() { return engine::create<TeamInfo>(); }

    bool init()
    {
        setPictureOrRoom(*this, "team/bg.png");
        return true;
    }
    void onEnter() override;

    /// Scrolls the slot into view and marks it.
    void switchToIndex(int index);
    /// In world coordinates; empty when there is no such slot.
    engine::Rect getRectOfIndex(int index);
    /// Acts as a tap on the slot.
    void touchIndex(int index);

private:
    void show();
    void loadListItems();
    void focusIndex(int index);
    static float offsetXOfIndex(int index);
    void touchEvent(engine::Widget* slot);

    engine::ListView* slotList = nullptr;
    TeamTotals* totals = nullptr;
};
