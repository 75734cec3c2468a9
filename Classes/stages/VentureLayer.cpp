/*
 * Asks for the arena's index when initialised, builds the screen on entering and fills the
 * opponent list when the answer arrives. storeAnswer passes an answer's data to the shared stores,
 * and parseData redraws the screen; after a purchase or a fight it reads the counts from the
 * profile, so the stores have to be updated first. A fight's answer opens the replay and asks for
 * the index again, which renews both the rank and the rows.
 */
#include "Classes/stages/VentureLayer.h"

#include "Classes/compound/ScoreExchange.h"
#include "Classes/core/SpriteOrBlank.h"
#include "Classes/data/GetHandle.h"
#include "Classes/data/Vip.h"
#include "Classes/match/Playback.h"
#include "Classes/stages/ArenaParts.h"
#include "Classes/stages/LadderWidget.h"
#include "Classes/stages/PlayerInfoLayer.h"
#include "Classes/stages/RankListLayer.h"
#include "Classes/stages/RankRuleLayer.h"
#include "Classes/widgets/PageFrame.h"
#include "Classes/widgets/Rewards.h"

using namespace engine;
using namespace stages;

namespace {

constexpr char kBuyChallenges[] = "buyTimes";
// This amount and the price below are also written out in the dialog text of offerChallenges, so a
// change here has to be made there too.
constexpr int kChallengesPerPurchase = 10;
constexpr int kPurchasePrice = 50;
constexpr int kPanelOrder = 1;

std::string purchasableText()
{
    // today_buy_arena counts the purchases that are left, not challenges: with 2 left the text is
    // "20". The 64-bit factor makes the product 64 bits wide as well.
    return std::to_string(std::int64_t{profile().today_buy_arena} * kChallengesPerPurchase);
}

/// Adds "caption count 次", aligned to the right, and returns the count's label.
Label* addCountLine(Node& bar, float y, const char* caption, std::string count)
{
    // The line grows from its right end to the left, so the parts are added in reverse reading
    // order. If the last word is 20 wide, the count ends at 480 - 22 = 458.
    float right = 480;
    const auto add = [&](Label* label) {
        bar.place(label, {.at = {right, y}, .anchor = Anchor::Right});
        right -= label->getWidth() + 2;
        return label;
    };
    add(text("次", 20));
    Label* countLabel = add(Label::create(std::move(count), font::verdana(24, {0, 255, 0})));
    add(text(caption, 20));
    return countLabel;
}

} // namespace

void VentureLayer::init()
{
    GameRequest::getInstance()->getArenaIndex(this);
}

void VentureLayer::onEnter()
{
    BaseLayer::onEnter();
    observe("scoreChange", &VentureLayer::scoreChanged);
    OSNative::umengEvent("enterLadder");
    show();
    CommonUtil::playBackgroundMusic("sound/ladder.mp3", true);
}

void VentureLayer::onExit()
{
    CommonUtil::playBackgroundMusic("sound/main.mp3", true);
    BaseLayer::onExit();
}

void VentureLayer::show()
{
    const float height = getHeight();
    place(Sprite::create("package/bg2.jpg"),
          {.at = {getWidth() / 2, height - 195}, .anchor = Anchor::Top, .order = -1});
    constexpr char kStandingPanel[] = "ladder/bg.png";
    Node* standing =
        place(spriteOrBlank(kStandingPanel), {.at = {320, height - 36}, .anchor = Anchor::Top, .order = kPanelOrder});
    // Its dark words would lie on the black top of the screen.
    page::backingWithoutPicture(*standing, kStandingPanel, page::kSandShade);
    buildStanding(*standing);
    opponentList = addList(*this, height - 291, 10);
    buildBottomBar(*page::addBottomBar(*this, "ladder/bottomBg.png"));
}

void VentureLayer::buildStanding(Node& panel)
{
    // The number and the words share almost the same spot, because updateInfo empties one whenever
    // it fills the other. Neither is given any text until the index answer arrives.
    constexpr Vec2 kRankAt{222, 86};
    panel.place(Sprite::create("ladder/infoBg.png"), {.at = {170, 90}});
    panel.place(Sprite::create("ladder/pm.png"), {.at = {222, 128}});
    panel.place(arena::avatar(profile()), {.at = {96, 96}});
    panel.place(arena::vipBadge(profile().vip_level, 0.66f, 12.f / 13), {.at = {222, 44}});
    rankNumberLabel = panel.place(BitmapLabel::create(font::kNumbers), {.at = kRankAt, .scale = 21.f / 13});
    rankTextLabel = panel.place(Label::create("", font::arialRounded(26)), {.at = kRankAt + Vec2{8, 0}});
    panel.place(text("积 分", 30, kInk), {.at = {384, 120}});
    pointsLabel = panel.place(BitmapLabel::create("fonts/22.fnt"), {.at = {384, 82}, .scale = 0.46875f});
    // Fills the label created just above, so it has to come after it.
    scoreChanged();
    page::addButton(panel, {"ladder/exchange1.png", "ladder/exchange2.png", "积分兑换"}, {530, 102},
                    guarded({this, &VentureLayer::openExchange}));
}

void VentureLayer::buildBottomBar(Node& bar)
{
    constexpr float kButtonLine = 32;
    page::addButton(bar, {"ladder/btn_rankList.png", "ladder/btn_rankList_f.png", "排行榜"}, {72, kButtonLine},
                    guarded([this] { addChild(RankListLayer::create(), kPanelOrder); }));
    page::addButton(bar, {"ladder/btn_rule.png", "ladder/btn_rule_f.png", "规则"}, {196, kButtonLine},
                    guarded([this] { addChild(RankRuleLayer::create(), kPanelOrder); }));
    page::addButton(bar, {"ladder/btn_buy.png", "ladder/btn_buy_f.png", "购买"}, {550, kButtonLine},
                    guarded({this, &VentureLayer::offerChallenges}));

    // The blank keeps room for a second digit, since the caption never moves.
    const int remaining = profile().arena_challenge_times;
    remainingLabel = addCountLine(bar, 50, "今日剩余挑战次数", format(remaining < 10 ? " %d" : "%d", remaining));
    purchasableLabel = addCountLine(bar, 24, "还可额外购买", purchasableText());
}

void VentureLayer::updateInfo()
{
    constexpr float kRoomForBottomBar = 72;
    // Rebuilds every row from rankItems, which parseData therefore updates before it calls this.
    opponentList->removeAllItems();
    addSpacer(*opponentList, 10);
    for (ArenaListItem* opponent : DataCenter::getInstance()->rankItems) {
        LadderWidget* row = LadderWidget::create(opponent);
        // A tap on the row opens the opponent's details, while the touch callback below starts a
        // fight. The id is copied into the handler, so the handler does not have to reach for the
        // item later.
        row->onTap(
            guarded([this, userid = opponent->userid] { addChild(PlayerInfoLayer::create(userid), kPopupOrder); }));
        opponentList->addItem(row);
        row->setTouchCallback(guarded({this, &VentureLayer::challenge}));
    }
    // The empty space after the last row lets it scroll clear of the bottom bar.
    addSpacer(*opponentList, kRoomForBottomBar);
    // Exactly one of the two labels gets a text: rank 37 shows the number and empties the words,
    // rank 0 does the reverse.
    rankNumberLabel->setText(ownRank != 0 ? std::to_string(ownRank) : "");
    rankTextLabel->setText(ownRank != 0 ? "" : "千名之外");
}

void VentureLayer::updateCounts()
{
    remainingLabel->setText(std::to_string(profile().arena_challenge_times));
    purchasableLabel->setText(purchasableText());
}

// Runs once while the panel is built and again on every "scoreChange", which storeAnswer posts
// after a fight.
void VentureLayer::scoreChanged()
{
    pointsLabel->setText(std::to_string(profile().points_n));
}

Callback<Widget*> VentureLayer::guarded(Callback<Widget*> handler)
{
    // A tap that the guard refuses is dropped, not kept for later. The closure owns the handler
    // but holds a bare pointer to this layer, so it must not be called after the layer is gone.
    return [this, handler = std::move(handler)](Widget* sender) {
        if (tapGuard.accept())
            handler(sender);
    };
}

void VentureLayer::offerChallenges()
{
    // There are three cases. With a purchase left, the dialog carries the action that
    // DialogButtonClicked looks for. With none left, the top VIP level gets only a notice, and
    // lower levels are pointed to the next one, so level 3 reads "vip4"; that dialog carries
    // another action, which the base class handles.
    const int vipLevel = profile().vip_level;
    if (profile().today_buy_arena >= 1)
        showAlertDialog("是否花费50钻石购买10次挑战机会？", kBuyChallenges, DialogType::TwoButtons);
    else if (vipLevel >= vip::kTopLevel)
        Toast::show("今日已无购买次数");
    else
        showAlertDialog(format("今日可购买挑战次数已用完,vip%d每天可再多买一次挑战次数，要不要去看看", vipLevel + 1),
                        "noBuyChallengeTimes", DialogType::TwoButtons);
}

void VentureLayer::DialogButtonClicked(int button, int dialogTag)
{
    if (dialogAction != kBuyChallenges)
        return BaseLayer::DialogButtonClicked(button, dialogTag);
    if (button == kConfirmButton)
        GameRequest::getInstance()->buyArena(this);
    // Cleared after either button, so that a later dialog result is not taken for this purchase.
    dialogAction.clear();
}

void VentureLayer::challenge(Widget* button)
{
    // Reads and clears the flag in one step: a second tap that finds it false sends no second
    // fight.
    if (std::exchange(requestIdle, false))
        GameRequest::getInstance()->arenaFight(button->getUserObject<ArenaListItem>()->no, this);
}

void VentureLayer::openExchange()
{
    overlay::show(ScoreExchange::create());
}

void VentureLayer::parseData(const std::string&, const std::string& tag, const Json& json)
{
    // An answer that finds the layer off the stage changes nothing on the screen; storing its data
    // is left to storeAnswer.
    if (!isRunning())
        return;
    const Json& data = json["data"];
    if (tag == "arenaIndex") {
        // The rank and the items are both set before updateInfo, which reads them.
        ownRank = data["arena_no"].textInt();
        DataCenter::getInstance()->updateRankItems(data["rank_list"]);
        updateInfo();
    } else if (tag == "arenaFight") {
        applyFight(json);
    } else if (tag == "buyArena") {
        updateCounts();
    }
}

void VentureLayer::storeAnswer(const std::string&, const std::string& tag, const Json& json)
{
    if (tag == "arenaFight") {
        // The gains are handed over before the post, because scoreChanged reads the points from
        // the profile when it is notified.
        GetHandle::getInstance()->updateGet(json);
        post("scoreChange");
    } else if (tag == "buyArena") {
        DataCenter::getInstance()->updateSelfInfo(json["data"]["user_info"]);
        // Reported when the answer is stored, not when the button is tapped, so a cancelled dialog
        // does not count.
        TDCCItem::onPurchase("购买竞技场次数", 1, kPurchasePrice);
    }
}

void VentureLayer::applyFight(const Json& json)
{
    updateCounts();
    rewards::queueLevelGuide(json["data"]);
    playback::loadAndOpen(json);
    // The rank and the rows come only from this answer, so a fight has to ask for it again.
    GameRequest::getInstance()->getArenaIndex(this);
}
