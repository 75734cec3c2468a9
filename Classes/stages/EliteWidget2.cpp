/*
 * Draws one row of the challenge list. init sets the background and stores the stage as user
 * object; show, run through buildWhenSeen, reads the record at that moment and adds the portrait,
 * name, completion and tries.
 */
#include "Classes/stages/EliteWidget2.h"

#include "Classes/data/Saturate.h"
#include "Classes/stages/StageParts.h"
#include "Classes/widgets/IconParts.h"

using namespace engine;
using namespace stages;

void EliteWidget2::init(WrapInfo* stage)
{
    setPictures("instance/eliteItemBg.png", "instance/eliteItemBg_f.png");
    setUserObject(stage);
}

void EliteWidget2::onEnter()
{
    Button::onEnter();
    // A long list of stages builds the rows near the screen only.
    buildWhenSeen([this] { show(*getUserObject<WrapInfo>()); });
}

void EliteWidget2::show(const WrapInfo& stage)
{
    constexpr Vec2 kTitleAt{154, 108};
    // 108 - 50 = 58, the line shared by the completion and the tries.
    constexpr float kLowerLine = kTitleAt.y - 50;
    constexpr Color kUnfinished{240, 0, 0};

    Sprite* portrait = icon::portrait(stage.elite_pic);
    portrait->setScale(0.96f);
    addFramedPortrait(*this, "instance/whiteIcon.png", {74, getHeight() / 2}, portrait);
    place(text(stage.elite_name, 26, kGrey), {.at = kTitleAt, .anchor = Anchor::Left});

    Row completion(*this, {kTitleAt.x, kLowerLine});
    completion.add(text("完成度", 26, kGrey));
    // 0/3 to 2/3 are red, 3/3 is grey like the words before it.
    completion.add(text(format("%d/3", stage.pro), 26, stage.pro <= 2 ? kUnfinished : kGrey), 4);

    Row tries(*this, {442, kLowerLine});
    tries.add(text("今天剩余", 26, kGrey));
    tries.add(number(saturatedDifference(stage.times_limit, stage.fight_times), 30, kRed), 4);
    tries.add(text("次", 26, kGrey), 4);

    if (stage.is_win)
        place(Sprite::create("instance/done.png"), {.at = {146, getHeight() + 4}, .anchor = Anchor::TopRight});
}
