/*
 * Requests the level rewards when created, stores the answer in DataCenter and rebuilds the rows
 * from there, one per reward. A claim takes the same path: claim() sends it, storeAnswer() marks
 * it, parseData() redraws and reveals the gain. The tutorial reaches rows by level through
 * rowOf(), which gives null while there is no list.
 */
#include "Classes/shop/LevelLayout.h"

#include "Classes/core/Core.h"
#include "Classes/data/DataCenter.h"
#include "Classes/data/GetHandle.h"
#include "Classes/shop/AwardWidget.h"
#include "Classes/widgets/GuideHooks.h"
#include "Classes/widgets/Rewards.h"

using namespace engine;

namespace {

constexpr int kLevelsPerRow = 5;
constexpr int kGuidedLevels[] = {10, 15, 20};

} // namespace

void LevelLayout::init()
{
    addTitle("act_level/titleText.png");
    GameRequest::getInstance()->levelAwardList(this);
}

void LevelLayout::onEnter()
{
    AwardListPage::onEnter();
    for (const int level : kGuidedLevels) {
        guide::hook(
            *this, guide::HookNames::withPos(format("level%dReward", level)),
            [this, level] { return claimButtonRect(level); }, [this, level] { claim(level); }, guide::Advance::Later);
        observe(format("scroll%d", level), [this, level] { scroll2Level(level); });
    }
}

void LevelLayout::onExit()
{
    // Stops a delayed scroll that is still pending from running after the page has left.
    unscheduleAll();
    AwardListPage::onExit();
}

void LevelLayout::addRows()
{
    const DataCenter& store = *DataCenter::getInstance();
    for (LevelAward* reward : store.levelAwards)
        list->addItem(LevelWidget::create(reward, [this, reward] { claim(reward->level); }));
    if (store.awardLevel != 0)
        scheduleOnce(&LevelLayout::delayScroll2Level, 0.1f);
}

LevelWidget* LevelLayout::rowOf(int level) const
{
    if (!list)
        return nullptr;
    // Brings the positions of freshly added rows up to date before anyone measures them.
    list->layOut();
    return list->getChildByTag<LevelWidget>(level);
}

Rect LevelLayout::claimButtonRect(int level) const
{
    LevelWidget* row = rowOf(level);
    const Button* button = row ? row->getButton() : nullptr;
    if (!button)
        return {};
    // In the page's coordinates, which are the screen's once the page has slid in.
    return Rect::around(toLocal(button->getWorldBox().centre()), button->getContentSize() * button->getScale());
}

void LevelLayout::claim(int level)
{
    GameRequest::getInstance()->getLevelAward(level, this);
}

void LevelLayout::parseData(const std::string&, const std::string& tag, const Json&)
{
    if (!isRunning())
        return;

    if (tag == "levelAwardList") {
        show();
    } else if (tag == "levelAward") {
        // The hooks use Advance::Later, so the tutorial waits for this answer, not for the tap.
        guide::advance();
        show();
        rewards::reveal(door::grant().get());
    }
}

void LevelLayout::storeAnswer(const std::string& body, const std::string& tag, const Json& json)
{
    DataCenter& store = *DataCenter::getInstance();
    if (tag == "levelAwardList") {
        store.updateLevelAward(json["data"]);
    } else if (tag == "levelAward") {
        GetHandle::getInstance()->updateGet(json);
        store.claimLevelAward(toInt(CommonUtil::valueForKeyInData(body, "id")));
    }
}

void LevelLayout::scroll2Level(int level)
{
    const LevelWidget* row = rowOf(level);
    if (!row)
        return;
    // Assumes ascending rows, one for every five levels. For level 20, 3 rows lie above; with rows
    // of 134, a margin of 16 and a range of 900 that is 450 / 900, or 50 percent. The clamp holds
    // the last rows at the end.
    const int rowsAbove = level / kLevelsPerRow - 1;
    const float range = list->getContainer()->getHeight() - list->getHeight();
    // Zero or less means that all rows fit and there is nothing to scroll.
    if (range > 0)
        list->jumpToPercent(
            std::clamp(static_cast<float>(rowsAbove) * (row->getHeight() + kRowMargin) * 100 / range, 0.f, 100.f));
}

void LevelLayout::delayScroll2Level()
{
    // Clearing the level here keeps later rebuilds from scrolling again.
    if (const int level = std::exchange(DataCenter::getInstance()->awardLevel, 0); level != 0)
        scroll2Level(level);
}
