/*
 * Draws the cups grouped by level, scrolls to the next one, and fights them by a tap or in an
 * automatic run. An answer is stored first and parsed afterwards, so the list is drawn from the
 * shared league record. A fight's answer asks for the league again, and the reply to that redraws
 * the list and the reset count. The automatic run is a loop between a one-second tick, which
 * starts the fights, and their answers, which move pass_id on. It ends with the page.
 */
#include "Classes/stages/LeagueLayer.h"

#include "Classes/core/SpriteOrBlank.h"
#include "Classes/data/RecordList.h"
#include "Classes/data/Saturate.h"
#include "Classes/match/Playback.h"
#include "Classes/stages/BattleLayer.h"
#include "Classes/stages/StageParts.h"
#include "Classes/widgets/IconParts.h"
#include "Classes/widgets/PageFrame.h"
#include "Classes/widgets/Rewards.h"

using namespace engine;
using namespace stages;

namespace {

constexpr int kCupLevels = 5;
constexpr float kItemMargin = 8;
constexpr int kAutomaticVipLevel = 2;
constexpr int kCountdownSeconds = 12;
constexpr int kTickerOrder = 3;

LeagueInfo& league()
{
    return DataCenter::getInstance()->leagueInfo;
}

// The cup after the last one passed: with pass_id 6 it is 7. The saturated sum keeps a pass_id at
// the top of the int range from overflowing.
int nextCupId()
{
    return saturatedSum(league().pass_id, 1);
}

/// The ribbon over a level's cups, whose name is drawn in it.
ImageView* levelHeading(int level)
{
    // Indexed by level - 1 without a check, so the level has to be 1 to 5, which the loop in
    // refreshList keeps to.
    constexpr const char* kNames[kCupLevels] = {"一级联赛", "二级联赛", "三级联赛", "四级联赛", "五级联赛"};
    const std::string picture = format("league/font%d.png", level);
    ImageView* heading = ImageView::create(picture);
    page::wordsWithoutPicture(*heading, picture.c_str(), kNames[level - 1]);
    return heading;
}

ImageView* cupRow(LeagueItem* cup)
{
    // The middle tones of the levels' rows, which carry both black and white words.
    constexpr Color kShades[kCupLevels] = {
        {108, 184, 120}, {106, 166, 220}, {168, 138, 216}, {224, 132, 120}, {224, 160, 64}};
    const std::string picture = format("league/image%d.png", cup->cupLevel);
    ImageView* row = ImageView::create(picture);
    // The level comes with the server's record, so it is checked before it indexes the shades.
    if (cup->cupLevel >= 1 && cup->cupLevel <= kCupLevels)
        page::backingWithoutPicture(*row, picture, kShades[cup->cupLevel - 1]);
    row->setTag(cup->id);
    // The contents may be built after a new answer has replaced the league's items, so the closure
    // holds its own reference to the cup.
    fillWhenSeen(*row, [row, cup = Ref<LeagueItem>(cup)] {
        constexpr Vec2 kNameAt{130, 80};
        if (cup->status == 0)
            row->place(Sprite::create("league/image6.png"), {.at = row->getCentre(), .order = 2});
        addFramedPortrait(*row, format("league/frame%d.png", cup->cupLevel), {60, row->getHeight() / 2 + 2},
                          icon::portrait(cup->pic));
        row->place(text(cup->cup_name, 30, kBlack), {.at = kNameAt, .anchor = Anchor::Left});

        Row tries(*row, kNameAt - Vec2{0, 44});
        tries.add(text("还有", 24, kBlack));
        tries.add(number(cup->times_limit, 30), 4);
        tries.add(text("次", 24, kBlack), 4);

        Row prize(*row, {446, kNameAt.y});
        prize.add(Sprite::create("home/coin.png"));
        prize.add(number(cup->gain_coin, 24, kBlack), 8);
    });
    return row;
}

} // namespace

void LeagueLayer::onEnter()
{
    BaseLayer::onEnter();
    const float height = BattleLayer::getWholeMiddleHeight();
    buildControls(height + 56);
    cupList = addList(*this, height - 100, kItemMargin);
    GameRequest::getInstance()->leagueInfo(this);
}

void LeagueLayer::onExit()
{
    // The ticker is shown through the overlay and not placed in this page, so leaving the page has
    // to take it down explicitly.
    RemoveTicker();
    BaseLayer::onExit();
}

void LeagueLayer::buildControls(float y)
{
    page::addButton(*this, {"league/icon1.png", "league/icon1-1.png", "重置"}, {70, y},
                    [this] { GameRequest::getInstance()->leagueReset(this); });
    place(text("每天凌晨00::00重置", 20, kInk), {.at = {getWidth() / 2, y + 10}});
    Row resets(*this, {190, y - 20});
    resets.add(text("今日还可重置", 28, kInk));
    resetCountLabel = resets.add(text(" ", 28, kRed), 10);
    place(text("次", 28, kInk), {.at = {400, y - 20}, .anchor = Anchor::Left});
    page::addButton(*this, {"league/icon2.png", "league/icon2-1.png", "自动挑战"}, {550, y},
                    {this, &LeagueLayer::askForAutomatic});
}

Vector<LeagueItem> LeagueLayer::getArrayByLevel(int level)
{
    return records::filter(league().items, [level](const LeagueItem& cup) { return cup.cupLevel == level; });
}

void LeagueLayer::refreshList()
{
    cupList->removeAllItems();
    // Cleared first, since a league with no cup after pass_id would otherwise keep the index from
    // the previous list.
    nextCup.reset();
    for (int level = 1; level <= kCupLevels; ++level) {
        cupList->addItem(levelHeading(level));
        for (LeagueItem* cup : getArrayByLevel(level)) {
            // The index is the number of items already added, headings included. With pass_id 1
            // and cups 1 and 2 in the first level, the heading is item 0, cup 1 is item 1 and cup
            // 2 gets index 2.
            if (cup->id == nextCupId())
                nextCup = {static_cast<int>(cupList->getItems().size())};
            // A long league builds the rows near the screen only.
            ImageView* row = cupRow(cup);
            row->onTap([this, id = cup->id] { GameRequest::getInstance()->leagueFight(id, this, false); });
            cupList->addItem(row);
        }
    }
    scheduleOnce(&LeagueLayer::delayScroll, 0.1f);
}

void LeagueLayer::delayScroll()
{
    if (!nextCup)
        return;
    // The rows and headers above the next cup, as the list lays them out: with all the art each is as high as the
    // first level's row or header, and a row whose picture is missing is as high as what it carries.
    float offset = static_cast<float>(nextCup->index - 1) * kItemMargin;
    const Vector<Widget>& items = cupList->getItems();
    // For index 2 the result is one margin plus the heights of items 0 and 1.
    for (int index = 0; index < nextCup->index && index < std::ssize(items); ++index)
        offset += items[index]->getHeight();
    cupList->scrollToPercent(scrollPercent(offset, scrollRange(*cupList)), 0.3f, true);
}

void LeagueLayer::storeAnswer(const std::string&, const std::string& tag, const Json& json)
{
    if (tag == "leagueInfo") {
        league().loadFromValue(json["data"]);
    } else if (tag == "leagueFight") {
        // Taken before the load overwrites pass_id, because applyFight compares the two values.
        passedBeforeFight = league().pass_id;
        league().loadFromValue(json["data"]);
        DataCenter::getInstance()->updateSelfInfo(json["data"]["user_info"]);
    }
}

void LeagueLayer::parseData(const std::string&, const std::string& tag, const Json& json)
{
    // Once the page has gone its answers are only stored: a cup's match must not play over the screen the player
    // went to, and the automatic challenge ended with the page.
    if (!isRunning())
        return;
    if (tag == "leagueInfo") {
        resetCountLabel->setText(std::to_string(league().reset_times));
        refreshList();
    } else if (tag == "leagueFight") {
        applyFight(json);
    } else if (tag == "resetCup") {
        GameRequest::getInstance()->leagueInfo(this);
    }
}

void LeagueLayer::applyFight(const Json& json)
{
    ++fightsApplied;
    GameRequest::getInstance()->leagueInfo(this);

    // A higher pass_id means that this fight passed a cup: going from 6 to 7, cup 7 adds its
    // gain_coin. When nothing was passed the values are equal, won is null and the ticker's sum
    // stays as it is.
    const LeagueItem* won = league().pass_id > passedBeforeFight ? league().getItemById(league().pass_id) : nullptr;
    if (won && automatic.ticker) {
        automatic.gainedCoins = saturatedSum(automatic.gainedCoins, won->gain_coin);
        automatic.ticker->setCount(automatic.gainedCoins);
    }
    rewards::queueLevelGuide(json["data"]);
    playback::loadAndOpen(json);
}

void LeagueLayer::askForAutomatic()
{
    if (profile().vip_level < kAutomaticVipLevel)
        Toast::show("vip2级以上才能自动挑战");
    else if (nextCupId() == league().pro_id)
        Toast::show("当前关卡尚未通过，不能自动挑战");
    else
        showTicker();
}

void LeagueLayer::showTicker()
{
    const LeagueItem* cup = league().getItemById(nextCupId());
    if (!cup)
        return;
    // Assigning a whole new run also sets the coins and the failure flag back, so nothing carries
    // over from an earlier run.
    automatic = {.ticker = overlay::show(TickerLayer::create(), kTickerOrder)};
    automatic.ticker->setCount(0);
    fightAutomatically(*cup);
    schedule(&LeagueLayer::tickerEvent, 1);
}

void LeagueLayer::fightAutomatically(const LeagueItem& cup)
{
    automatic.countdown = kCountdownSeconds;
    automatic.ticker->setTicker(automatic.countdown);
    automatic.ticker->setItemName(cup.cup_name);
    GameRequest::getInstance()->leagueFight(cup.id, {this, &LeagueLayer::automaticFightAnswered}, true);
}

// Wraps the page's usual answer handling to learn how it went. An answer that never reaches
// applyFight leaves fightsApplied unchanged, and the run is marked as failed; tickerEvent acts on
// that once the countdown is over.
void LeagueLayer::automaticFightAnswered(const HttpResponse& response)
{
    const int appliedBefore = fightsApplied;
    respCallback(response);
    if (fightsApplied == appliedBefore)
        automatic.failed = true;
}

// Runs once a second. From 12, the first twelve calls show 11 down to 0, and the thirteenth either
// starts the next fight or ends the run.
void LeagueLayer::tickerEvent()
{
    if (automatic.countdown > 0)
        return automatic.ticker->setTicker(--automatic.countdown);
    const LeagueItem* cup = league().getItemById(nextCupId());
    // The run stops short of pro_id: with pass_id 4 and pro_id 8 it goes on through cups 5, 6 and
    // 7.
    if (cup && cup->id < league().pro_id && !automatic.failed)
        fightAutomatically(*cup);
    else
        RemoveTicker();
}

// onExit calls this with or without a run, hence the null check. Clearing the run also drops the
// ticker reference, which applyFight tests before it counts coins.
void LeagueLayer::RemoveTicker()
{
    unschedule(&LeagueLayer::tickerEvent);
    if (automatic.ticker)
        automatic.ticker->removeFromParent();
    automatic = {};
}
