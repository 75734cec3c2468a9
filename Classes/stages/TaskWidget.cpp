/*
 * Draws one task's card and passes its taps on to the enclosing TaskLayer. The contents are built
 * when the card comes near the screen and dropped again far from it, so the button pointer holds
 * only while the card is built. Each show() discards the contents and rebuilds them from the task
 * and the profile, which is how a change in either becomes visible.
 */
#include "Classes/stages/TaskWidget.h"

#include "Classes/core/Ancestor.h"
#include "Classes/data/ItemHandle.h"
#include "Classes/stages/StageParts.h"
#include "Classes/stages/TaskLayer.h"
#include "Classes/widgets/IconParts.h"
#include "Classes/widgets/PageFrame.h"

using namespace engine;
using namespace stages;

void TaskWidget::init(Task* shown)
{
    task = shown;
    // Set here and not in show(), so that a card whose contents are not built still has its
    // background in the list.
    setPicture(task->fight ? "instance/lastTaskBg.png" : "instance/normalTaskBg.png");
}

void TaskWidget::onEnter()
{
    ImageView::onEnter();
    // A chapter of many tasks builds the cards near the screen only, and forgets those far away with their stars.
    buildWhenSeen([this] { show(); }, [this] { button = nullptr; });
}

Button* TaskWidget::getButton()
{
    // The pointer is null before the first building and after the card has been forgotten, so the
    // building has to come first.
    buildNow();
    return button;
}

void TaskWidget::show()
{
    if (!isBuilt())
        return;
    // This removes the old button as well. addButton must therefore run before anything uses the
    // pointer again, as the running star at the end does.
    removeAllChildren();
    place(text(format("第%d关", task->task_id), 26), {.at = {getWidth() / 2, getHeight() - 26}});
    addTerms();
    if (task->fight)
        addStars();
    addButton();
    addDrop();
    if (task->fight)
        place(Sprite::create("instance/battle.png"), {.at = getCentre() + Vec2{220, 158}});
    if (task->task_id == profile().plan_task_id)
        CommonUtil::addRunningStarOnNode(button, 2);
}

void TaskWidget::addTerms()
{
    const Vec2 left = getCentre() - Vec2{252, 0};
    place(Label::create(task->task_desc, font::trebuchet(24, kGrey, {510, 100})),
          {.at = left + Vec2{0, 120}, .anchor = Anchor::TopLeft});

    Row reward(*this, left - Vec2{0, 10});
    reward.add(text("奖励:", 24, kGrey));
    reward.add(Sprite::create("instance/exp.png"), 6);
    reward.add(number(wholeNumber(task->gain_exp), 26, {189, 60, 0}), 6);
    reward.add(Sprite::create("home/coin.png"), 20);
    reward.add(number(wholeNumber(task->silver_coin), 26, kGrey), 6);

    const Vec2 costAt = left - Vec2{0, 60};
    Row cost(*this, costAt);
    cost.add(text("消耗:", 24, kGrey));
    cost.add(Sprite::create("home/powerIcon.png"), 6);
    cost.add(number(wholeNumber(task->power_use), 26, kStaminaBlue), 6);
    addProgress(costAt.y);
}

void TaskWidget::addProgress(float y)
{
    // task_pro is read in two ways: in a match task as the attempts left, in others as the runs
    // done. A value of 3 shows as 3 attempts left, or as 3/5 when exec_times is 5.
    if (task->fight) {
        place(text(format("剩余可执行次数:%d", task->task_pro), 24, kInk), {.at = {getWidth() / 2, y}});
        return;
    }
    Row completion(*this, {getWidth() / 2 - 60, y});
    completion.add(text("完成度:", 26, kInk));
    completion.add(text(format("%d/%d", task->task_pro, task->exec_times), 26, kInk), 8);
}

void TaskWidget::addStars()
{
    const auto addRow = [this](const char* picture, int count) {
        for (int index = 0; index < count; ++index)
            place(Sprite::create(picture), {.at = {268 + 30 * index, 94}, .order = 1});
    };
    // Three star1 pictures form the base, and the earned star2 pictures go on the same spots, at x
    // 268, 298 and 328. They are added second so that they cover the base: a star value of 2
    // leaves only the third base picture visible.
    addRow("instance/star1.png", 3);
    addRow("instance/star2.png", std::min(task->star, icon::kMostStars));
}

void TaskWidget::addButton()
{
    // The button's room, which its diamond cost is placed in, where its picture is missing.
    static constexpr Size kRoom{200, 50};
    // With progress at task 12, task 13 is locked. Task 11 without a match is locked once
    // left_times is 0, while a match task stays open and may show its price in diamonds instead.
    const bool enabled = task->task_id <= profile().plan_task_id && (task->left_times != 0 || task->fight);
    const auto make = [](const ButtonPictures& pictures) {
        Button* made = Button::create(pictures.normal, pictures.pressed);
        made->setContentSize(kRoom);
        page::wordsWithoutPicture(*made, pictures);
        return made;
    };
    if (!enabled) {
        button = make({"instance/exe_d.png", "instance/exe_d.png", "执行", 28, page::kLockedInk});
    } else if (task->use_stone != 0) {
        button = make({"instance/exe2.png", "instance/exe2_f.png", "执行"});
        button->place(Label::create(std::to_string(task->use_stone), font::verdana(26)),
                      {.at = {142, button->getHeight() / 2}, .anchor = Anchor::Left});
    } else {
        button = make({"instance/exe.png", "instance/exe_f.png", "执行"});
    }
    if (enabled) {
        button->setZoomsWhenPressed(true);
        button->onTap({this, &TaskWidget::touchEvent});
    }
    // Set on a locked button too, since TaskLayer::touchEvent tells a button from a drop by this
    // object.
    button->setUserObject(task);
    place(button, {.at = getCentre() - Vec2{0, 130}});
}

void TaskWidget::addDrop()
{
    const std::vector<std::string> drops = split(task->drop_goods, ',');
    if (drops.empty())
        return;
    // Only the first entry of the list is shown, and it is kept in the member because showDrop
    // asks for it after a tap.
    drop.loadFromString(drops.front());
    place(ItemHandle::loadNodeFrom(drop), {.at = {490, 130}})->onTap({this, &TaskWidget::touchEvent});
}

void TaskWidget::touchEvent(Widget* sender)
{
    // A card that lies in no TaskLayer ignores its taps.
    if (auto* screen = ancestorOf<TaskLayer>(*this))
        screen->touchEvent(sender);
}
