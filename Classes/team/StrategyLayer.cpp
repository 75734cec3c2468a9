/*
 * Shows a header and a row for each tactic, and redraws them from DataCenter after the server's
 * answers. onEnter asks for the list; storeAnswer puts an answer into DataCenter and parseData
 * refreshes the widgets from there, so for one answer the storing has to come first. A tap on an
 * upgrade button sends the tactic's id, and its answer leads to a rebuilt list and a new coin
 * count.
 */
#include "Classes/team/StrategyLayer.h"

#include "Classes/core/Core.h"
#include "Classes/data/DataCenter.h"
#include "Classes/data/Profile.h"
#include "Classes/widgets/PageFrame.h"

using namespace engine;

namespace {

constexpr Color kDark{20, 20, 20};
constexpr char kIntroduction[] = "战术可以提升队伍整体属性，也可以降低对方整体属性。"
                                 "升级战术需要消耗银币，战术等级不能超过玩家等级。战术根据玩家等级逐步开放。";

Widget* buildHeader()
{
    ImageView* header = ImageView::create("strategy/kuang4.png");
    header->setAnchor(Anchor::Top);
    header->place(Label::create(kIntroduction, font::trebuchet(22, kDark, {538, 138})),
                  {.at = {56, 152}, .anchor = Anchor::TopLeft});
    takeRoomOfContents(*header);
    return header;
}

// Caption, coin and number form a chain in which each is placed by the one before, so the number
// stays clear of the coin whatever the caption's width.
void addCost(Node& row, int coins)
{
    const Label* caption =
        row.place(Label::create("消耗银币:", font::trebuchet(22, kDark)), {.at = {196, 44}, .anchor = Anchor::Left});
    const Sprite* coin = page::placeAfter(caption, spriteOrBlank("home/coin.png"), 6);
    page::placeAfter(coin, BitmapLabel::create(font::kNumbers, std::to_string(coins)), 6);
}

} // namespace

void StrategyLayer::init()
{
    TitleSprite* title = page::addTitle(*this, "strategy/zhan.png");
    Sprite* coin = title->place(spriteOrBlank("home/coin.png"), {.at = {160, title->getHeight() / 2}});
    coinLabel = coin->place(BitmapLabel::create(font::kNumbers),
                            {.at = {coin->getWidth() + 8, coin->getHeight() / 2}, .anchor = Anchor::Left});
    // Writes through coinLabel, so it has to follow the label's creation.
    showCoins();

    page::addBackground(*this);
    // The list is made here, before onEnter sends the request, so that an answer finds it in
    // place.
    tacticList = page::addRowList(*this, 12, {0, page::kBottomBarHeight});
}

void StrategyLayer::onEnter()
{
    BaseLayer::onEnter();
    GameRequest::getInstance()->strategyList(this);
}

void StrategyLayer::showCoins()
{
    coinLabel->setText(std::to_string(profileValue(&SelfInfo::silver_coin)));
}

void StrategyLayer::updateList()
{
    // Asked before the list is emptied. The header stays in the list after the first fill, so
    // later updates are not taken for the first even if there are no tactics, and an upgrade does
    // not throw the player back to the top.
    const bool firstFill = tacticList->getItems().empty();
    tacticList->removeAllItems();
    tacticList->addItem(buildHeader());
    for (Strategy* tactic : DataCenter::getInstance()->strategies)
        tacticList->addItem(buildRow(tactic));
    if (firstFill)
        scheduleOnce(&StrategyLayer::delayScrollTop, 1 / 60.f);
}

Widget* StrategyLayer::buildRow(Strategy* tactic)
{
    ImageView* row = ImageView::create(tactic->type == 1 ? "strategy/kuang2.png" : "strategy/kuang3.png");
    // A long list of tactics builds the rows near the screen only.
    fillWhenSeen(*row, [this, row, tactic = Ref<Strategy>(tactic)] { fillRow(*row, *tactic); });
    return row;
}

void StrategyLayer::fillRow(ImageView& row, const Strategy& tactic)
{
    row.place(Sprite::create("strategy/s.png"), {.at = {100, 108}});
    row.place(Sprite::create(format("strategy/s%s.png", tactic.t_ico.c_str())), {.at = {110, 148}});
    row.place(BitmapLabel::create(font::kNumbers, format("LV.%d", tactic.level)), {.at = {98, 32}});
    row.place(spriteOrBlank("strategy/kuang1.png"), {.at = {174, 128}, .anchor = Anchor::Left})
        ->place(Label::create(tactic.t_desc, font::trebuchet(22, kDark, {380, 60})),
                {.at = {14, 68}, .anchor = Anchor::TopLeft});
    // The tag carries the tactic's id to touchEvent, which lets one handler serve all rows.
    page::placeButton(row, {"strategy/icon3.png", "strategy/icon3-2.png", "升级"}, {.at = {522, 48}, .tag = tactic.tid})
        ->onTap({this, &StrategyLayer::touchEvent});
    addCost(row, tactic.need_coin);
}

void StrategyLayer::touchEvent(Widget* upgradeButton)
{
    WaitDialog::show();
    GameRequest::getInstance()->upgradeStrategy(upgradeButton->getTag(), this);
}

void StrategyLayer::storeAnswer(const std::string&, const std::string& tag, const Json& json)
{
    DataCenter& store = *DataCenter::getInstance();
    const Json& data = json["data"];
    if (tag == "strategyList") {
        store.updateStrategyArray(data);
    } else if (tag == "upgradeStrategy") {
        // The player's data and the cards are stored even when the tactic's id is unknown; in that
        // case only the tactic's own fields stay as they were.
        store.updateSelfInfo(data["user_info"]);
        store.updateSomeRoleCards(data["role_cards"]);
        // The stored tactic is changed in place, so the list that updateList walks needs no new
        // entry.
        if (Strategy* tactic = store.getStrategyById(data["tid"].textInt())) {
            tactic->level = data["level"].textInt();
            tactic->need_coin = data["need_coin"].textInt();
            tactic->t_desc = data["t_desc"].text();
        }
    }
}

void StrategyLayer::parseData(const std::string&, const std::string& tag, const Json&)
{
    if (tag == "strategyList") {
        updateList();
    } else if (tag == "upgradeStrategy") {
        Toast::show("升级成功");
        // Rows keep no labels to update, so a new level or price is shown by building the list
        // again.
        updateList();
        // Reads the silver that storeAnswer has just taken from the answer's user_info.
        showCoins();
    }
}
