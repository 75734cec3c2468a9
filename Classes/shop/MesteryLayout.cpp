/*
 * Asks the server for the current offer at creation and draws the shop on entry, with buttons that
 * carry no goods until showOffer puts them there. A tap leads through confirmPurchase and ask to a
 * dialog, and DialogButtonClicked then sends the exchange or opens the recharge screen. The
 * dialog's answer is read only for its button, so dialogMode and exchangeType, set before it
 * opens, hold what was asked.
 */
#include "Classes/shop/MesteryLayout.h"

#include "Classes/core/Ancestor.h"
#include "Classes/core/Core.h"
#include "Classes/data/GetHandle.h"
#include "Classes/data/ItemHandle.h"
#include "Classes/data/RecordList.h"
#include "Classes/shop/ActivityLayer.h"
#include "Classes/shop/RechargeLayer.h"
#include "Classes/widgets/BaseIcon.h"
#include "Classes/widgets/IntroPopup.h"
#include "Classes/widgets/PageFrame.h"
#include "Classes/widgets/Rewards.h"

using namespace engine;

namespace {

constexpr char kPurchaseTag[] = "mestery_exchange";
constexpr char kRules[] = "神秘商店里不定期刷新物品供大家兑换，每次最多2件，一件顶级物品，一件高级物品。"
                          "两件物品消耗的兑换物品也不固定，每件物品最多兑换一次。"
                          "商店随时可能关闭，有需要的物品要抓紧时间兑换啦。";
constexpr Color kOrange{255, 127, 0};

/// Null for a price in anything but coins or diamonds.
Node* drawCost(const ItemType& cost)
{
    // Such a price gets no picture on the button, but confirmPurchase still puts it into its
    // question.
    if (cost.type != ItemCode::Coin && cost.type != ItemCode::Diamond)
        return nullptr;
    Node* icon = ImageView::create(cost.type == ItemCode::Coin ? "home/coin.png" : "home/diamond.png");
    icon->place(Label::create(std::to_string(cost.count), font::verdana(24)),
                {.at = {icon->getWidth() + 4, icon->getHeight() / 2}, .anchor = Anchor::Left});
    return icon;
}

void showGood(Node& button, const std::string& gain, const std::string& cost)
{
    BaseIcon* icon = button.place(ItemHandle::loadNodeFrom(gain), {.at = button.getCentre() + Vec2{0, 10}});
    icon->setShowNameBg(true);
    icon->setNameColor(kWhite);
    button.place(drawCost(ItemType::parse(cost)), {.at = {60, 32}, .anchor = Anchor::Left});
}

} // namespace

void MesteryLayout::init()
{
    GameRequest::getInstance()->mesteryList(this);
}

void MesteryLayout::onEnter()
{
    ActivityPage::onEnter();
    show();
}

void MesteryLayout::show()
{
    place(Sprite::create("act_mystery/bg.jpg"), {.at = windowSize().centre()});
    addPurseAndRules(*addTitle("act_mystery/titleText.png"), [] { overlay::show(IntroPopup::create(kRules)); });

    ScrollView& area = *addScrollArea();
    Node* keeper = area.place(ImageView::create("act_mystery/npc.png"), {.at = {450, 390}});
    Node* bubble = keeper->place(ImageView::create("act_mystery/tip.png"), {.at = {keeper->getWidth() / 2, -20}});
    timeLabel = bubble->place(Label::create("", font::trebuchet(26, kOrange)),
                              {.at = {bubble->getWidth() / 2, -4}, .anchor = Anchor::Top});

    superButton =
        addGoodButton(area, Grade::High, {"act_mystery/super01.png", "act_mystery/super02.png", "高级物品"}, 498);
    topButton = addGoodButton(area, Grade::Top, {"act_mystery/top01.png", "act_mystery/top02.png", "顶级物品"}, 258);
    announceRedDots();
}

Button* MesteryLayout::addGoodButton(Node& area, Grade grade, const ButtonPictures& pictures, float y)
{
    Button* button = page::addButton(area, pictures, {158, y}, [this, grade] { confirmPurchase(grade); });
    // The button lies in a scroll area, which has to see the touches too, so that a drag starting
    // on the button can scroll it.
    button->setSwallowsTouches(false);
    return button;
}

// Names the purchase because parseData answers a lack of diamonds there with its own recharge
// question.
bool MesteryLayout::explainsShortage(const std::string& tag) const
{
    return tag == kPurchaseTag;
}

void MesteryLayout::parseData(const std::string&, const std::string& tag, const Json& json)
{
    // The offer may arrive before show() has made the label and buttons that showOffer fills, or
    // after the page has closed.
    if (!isRunning())
        return;

    // After the offer, the code is tested before the tag: a purchase refused for want of diamonds
    // bears the same tag as a successful one and must not reach the reveal.
    if (tag == "mestery")
        showOffer(json["data"]);
    else if (ResultCode{json["code"].integer()} == ResultCode::NotEnoughDiamonds)
        ask(Question::Recharge, "钻石不足，现在去充值？");
    else if (tag == kPurchaseTag)
        rewards::reveal(door::grant().get());
}

void MesteryLayout::storeAnswer(const std::string&, const std::string& tag, const Json& json)
{
    if (tag == kPurchaseTag && ResultCode{json["code"].integer()} == ResultCode::Success)
        GetHandle::getInstance()->updateGet(json);
}

void MesteryLayout::showOffer(const Json& data)
{
    mesteryItem = records::load<MesteryItem>(data);
    const int renewal = mesteryItem->next_time;
    timeLabel->setText(renewal != 0 ? CommonUtil::timestampToDate(renewal, "%04d-%02d-%02d %02d:%02d:%02d") : "未知");
    // The pair numbered 1 is the top-grade good and the pair numbered 2 the high-grade one,
    // matching the values of Grade; confirmPurchase relies on the same pairing.
    showGood(*topButton, mesteryItem->gain_1, mesteryItem->cost_1);
    showGood(*superButton, mesteryItem->gain_2, mesteryItem->cost_2);
}

void MesteryLayout::confirmPurchase(Grade grade)
{
    // The buttons can be tapped before the offer has arrived.
    if (!mesteryItem)
        return;

    exchangeType = grade;
    const bool top = grade == Grade::Top;
    const std::string cost = ItemType::parse(top ? mesteryItem->cost_1 : mesteryItem->cost_2).formatString();
    const std::string gain = ItemType::parse(top ? mesteryItem->gain_1 : mesteryItem->gain_2).formatString();
    ask(Question::Purchase, format("确定花费 %s 兑换 %s 吗？", cost.c_str(), gain.c_str()));
}

void MesteryLayout::ask(Question question, std::string text)
{
    dialogMode = question;
    overlay::show(DialogLayer::create(std::move(text), this, DialogType::TwoButtons));
}

void MesteryLayout::DialogButtonClicked(int button, int)
{
    if (button != kConfirmButton)
        return;
    // mesteryItem is set here, as confirmPurchase asks only with an offer at hand. The grade goes
    // out as its number, 2 for the high-grade good.
    if (dialogMode == Question::Purchase)
        GameRequest::getInstance()->mesteryExchange(mesteryItem->mys_id, static_cast<int>(exchangeType), this);
    else
        openRecharge();
}

void MesteryLayout::openRecharge()
{
    // Within an ActivityLayer the recharge screen becomes that panel's child and goes with it;
    // elsewhere the overlay takes it.
    if (auto* panel = ancestorOf<ActivityLayer>(*this))
        panel->addChild(RechargeLayer::create(), overlay::kRechargeOrder);
    else
        overlay::show(RechargeLayer::create(), overlay::kRechargeOrder);
}
