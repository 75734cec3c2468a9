#include "Classes/shop/RechargeLayer.h"

#include "Classes/core/Core.h"
#include "Classes/core/Payments.h"
#include "Classes/data/Profile.h"
#include "Classes/shop/ShopFrame.h"
#include "Classes/shop/VipLayer.h"

using namespace engine;

namespace {

struct Price {
    int yuan;
    /// 0 while the first purchase is still doubled; null for an amount that never is.
    int SelfInfo::*bought = nullptr;
};

constexpr Price kPrices[] = {
    {10}, {30, &SelfInfo::pay_30}, {100}, {200, &SelfInfo::pay_200}, {500, &SelfInfo::pay_500}, {1000}};
constexpr int kColumns = 2;
constexpr int kRows = 3;
constexpr int kDiamondsPerYuan = 10;
/// The order of the screens opened over this one, above all that it rebuilds.
constexpr int kScreensAbove = 1;
/// Of a price that cannot be bought now.
constexpr int kLockedOpacity = 110;

constexpr char kBuy[] = "dialogBuy";
constexpr char kPurseIcon[] = "recharge/zs.png";
constexpr ButtonPictures kVipButton{"recharge/sm1.png", "recharge/sm2.png", "会\n员\n特\n权"};

std::string pricePicture(int yuan, bool doubled, bool pressed)
{
    return format("recharge/%d-%d%s.png", yuan, pressed ? 2 : 1, doubled ? "" : "_2");
}

float contentTop()
{
    return page::kBottomBarHeight + shop::contentHeight();
}

} // namespace

void RechargeLayer::onEnter()
{
    PaymentLayer::onEnter();
    OSNative::umengEventBegin("enterRecharge");
    observe("topInfoChange", &RechargeLayer::infoChanged);
}

void RechargeLayer::onExit()
{
    Payments::leave(*this);
    OSNative::umengEventEnd("enterRecharge");
    PaymentLayer::onExit();

    for (const char* picture :
         {shop::kTitlePlate, "recharge/tishi.png", kVipButton.normal, kVipButton.pressed, kPurseIcon})
        textures::evict(picture);
    for (const Price& price : kPrices) {
        for (const bool doubled : {true, false}) {
            textures::evict(pricePicture(price.yuan, doubled, false));
            textures::evict(pricePicture(price.yuan, doubled, true));
        }
    }
}

void RechargeLayer::show()
{
    // The screen is rebuilt whenever the purchases change, also beneath a screen opened over it, which stays.
    for (Node* child : std::vector<Node*>(getChildren().begin(), getChildren().end()))
        if (!dynamic_cast<BaseLayer*>(child))
            child->removeFromParent();
    shop::addBackground(*this, -1);
    buildTitle();
    buildPurse();
    buildPrices();
    buildVipButton();
}

void RechargeLayer::buildTitle()
{
    Node* plate = shop::addClosablePlate(*this);
    plate->place(Sprite::create("recharge/flower.png"), {.at = plate->getCentre()});
    plate->place(
        Sprite::create(profileValue(&SelfInfo::total_pay) == 0 ? "recharge/tishi2.png" : "recharge/tishi3.png"),
        {.at = plate->getCentre()});
}

void RechargeLayer::buildPurse()
{
    const Node* icon = place(ImageView::create(kPurseIcon), {.at = {32, contentTop() - 16}});
    diamondsLabel = page::placeAfter(icon, BitmapLabel::create(font::kNumbers), 8);
    infoChanged();
    page::placeAfter(diamondsLabel, Label::create("30、200、500都有一次首充翻倍", font::trebuchet(24, shop::kInk)), 40);
}

void RechargeLayer::buildPrices()
{
    // The grid is measured by a picture that may be missing: then by the same amount's other picture, or the frame
    // that each button stands in, or else an even share of the room.
    constexpr float kLeastGap = 12;
    const Size share{(windowSize().width - (kColumns + 1) * kLeastGap) / kColumns,
                     (shop::contentHeight() - (kRows + 1) * kLeastGap) / kRows};
    cell = firstPictureSize({"recharge/100-1.png", "recharge/100-1_2.png", "recharge/bd.png"}, share);
    const Vec2 gap{(windowSize().width - kColumns * cell.width) / (kColumns + 1),
                   (shop::contentHeight() - kRows * cell.height) / (kRows + 1)};
    const Vec2 first{gap.x + cell.width / 2, contentTop() - gap.y - cell.height / 2};

    // While a payment is being settled, no other can be asked for.
    const bool locked = Payments::getInstance()->isBusy();
    for (int slot = 0; const Price& price : kPrices) {
        const int column = slot % kColumns;
        const int row = slot++ / kColumns;
        Button* button = addPrice(price.yuan, price.bought && profileValue(price.bought) == 0,
                                  first + Vec2{column * (cell.width + gap.x), -row * (cell.height + gap.y)});
        if (locked) {
            button->setEnabled(false);
            button->setCascadeOpacity(true);
            button->setOpacity(kLockedOpacity);
        }
    }
    if (locked)
        place(Label::create("正在确认充值，请稍候", font::trebuchet(24, shop::kInk)),
              {.at = {windowSize().width / 2, page::kBottomBarHeight + gap.y / 2}});
}

Button* RechargeLayer::addPrice(int yuan, bool doubled, Vec2 at)
{
    Button* button = place(Button::create(pricePicture(yuan, doubled, false), pricePicture(yuan, doubled, true)),
                           {.at = at, .tag = yuan});
    // Without its picture the button fills its cell and names its price.
    button->setContentSize(cell);
    page::wordsWithoutPicture(*button, pricePicture(yuan, doubled, false).c_str(), format("%d元", yuan));
    button->onTap([this, yuan] { confirm(yuan); });

    // Without its picture the frame keeps to the button, so that the mark still sits at its corner.
    ImageView* outline = ImageView::create("recharge/bd.png");
    outline->setContentSize(cell);
    const Rect frame = button->place(outline, {.at = button->getCentre(), .order = -3})->getBoundingBox();
    // The mark of a doubled first purchase or, when its picture is missing, its words inside the frame's rim.
    constexpr Vec2 kInsideRim{10, -8};
    const Vec2 corner{frame.left(), frame.top()};
    if (doubled && !button->place(Sprite::create("recharge/first.png"), {.at = corner, .anchor = Anchor::TopLeft}))
        button->place(page::rimmedWords("首充翻倍", 22, page::kGoldInk),
                      {.at = corner + kInsideRim, .anchor = Anchor::TopLeft});
    return button;
}

void RechargeLayer::buildVipButton()
{
    const Size window = windowSize();
    page::addButton(*this, kVipButton, {window.width, window.height / 2}, [this] {
        addChild(VipLayer::create(profileValue(&SelfInfo::vip_level)), kScreensAbove);
    })->setAnchor(Anchor::Right);
}

void RechargeLayer::infoChanged()
{
    diamondsLabel->setText(std::to_string(profileValue(&SelfInfo::stone)));
}

void RechargeLayer::confirm(int yuan)
{
    selectedAmount = yuan;
    showAlertDialog(format("确定花费%d元购买%d钻石?", yuan, yuan * kDiamondsPerYuan), kBuy, DialogType::TwoButtons);
}

void RechargeLayer::DialogButtonClicked(int button, int dialogTag)
{
    if (dialogAction != kBuy)
        PaymentLayer::DialogButtonClicked(button, dialogTag);
    else if (button == kConfirmButton)
        Payments::getInstance()->confirm(selectedAmount, *this);
}
