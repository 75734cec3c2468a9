/*
 * Offers the shop's draws, boxes, coin exchange and skips as a list of panels, one for each entry
 * of kOffers. A tap runs buy(), which closes the request gate and calls the entry's `send`; the
 * answer is matched to an entry again by its tag. storeAnswer() updates the stores, and
 * parseData() shows the gain and rebuilds all panels, because prices, counts and badges are read
 * from the profile while a panel is built. The guided ten-draw skips buy() and sends its request
 * directly.
 */
#include "Classes/shop/LotteryLayer.h"

#include "Classes/core/Core.h"
#include "Classes/data/GetHandle.h"
#include "Classes/data/Profile.h"
#include "Classes/shop/MallTopInfo.h"
#include "Classes/widgets/GuideHooks.h"
#include "Classes/widgets/PageFrame.h"
#include "Classes/widgets/Rewards.h"

using namespace engine;

// The table below is constexpr and uses designated initialisers, so its entries must name the
// fields in the order they are declared here.
struct LotteryLayer::Offer {
    enum class Kind { TenDraw, Box, Shoes, Coins, Skips };

    Kind kind;
    const char* panel;
    ButtonPictures button;
    /// In diamonds. The coin exchange's price and text follow the profile instead.
    int price = 0;
    const char* text = "";
    /// The clothes boxes have four lines to say.
    bool smallPrint = false;
    // A plain function pointer, so the lambdas in the table can't capture; the page comes in as
    // the reply target.
    void (*send)(GameRequest&, Reply);
    // Must equal the tag of the answer to `send`, or the answer is neither stored nor delivered.
    const char* tag;
    /// What the analytics call the purchase; null when it is not reported.
    const char* reportedAs = nullptr;

    // Also guards addAffordable(), which divides by `price`: the coin exchange leaves that at 0.
    bool grantsItems() const { return kind != Kind::Coins && kind != Kind::Skips; }
    int currentPrice() const { return kind == Kind::Coins ? profileValue(&SelfInfo::exc_stone) : price; }
};

namespace {

using Offer = LotteryLayer::Offer;
using Kind = Offer::Kind;

constexpr int kTenDrawType = 1;

/// The dark blue of the offers' panels.
constexpr Color kPanelShade{38, 46, 92};

template <ItemCode kType>
void buyClothesBox(GameRequest& server, Reply reply)
{
    // The item code is a template argument because a captured one would not fit the function
    // pointer `send`.
    server.eqBox(static_cast<int>(kType), reply);
}

// The panels appear in this order. Static storage lets the buttons' callbacks keep references to
// the entries for as long as the page lives.
constexpr Offer kOffers[] = {
    {.kind = Kind::TenDraw,
     .panel = "mall/czBg.png",
     .button = {"mall/cz01.png", "mall/cz02.png", "超值10连抽"},
     .price = 240,
     .text = "较高几率获得1张紫色品质卡牌\n必出5双3-5级球鞋\n必出1-3张经验卡和钱币卡",
     .send = [](GameRequest& server, Reply reply) { server.draw10(kTenDrawType, reply, false); },
     .tag = "10draws",
     .reportedAs = "超值10连抽"},
    {.kind = Kind::Box,
     .panel = "mall/roleBox.png",
     .button = {"mall/btn_role1.png", "mall/btn_role2.png", "人物宝箱"},
     .price = 300,
     .text = "极高几率获得1张紫色人物卡\n较高几率获得1张大经验卡\n必出3张小经验卡和3张小钱币卡",
     .send = [](GameRequest& server, Reply reply) { server.drawRoleBox(reply); },
     .tag = "roleBox",
     .reportedAs = "人物宝箱"},
    {.kind = Kind::Box,
     .panel = "mall/shirtBox.png",
     .button = {"mall/shirtBox2.png", "mall/shirtBox1.png", "球衣宝箱"},
     .price = 300,
     .text = "极高几率获得1张紫色球衣卡\n较高几率获得1双4级或5级球鞋和1张球衣大经验卡\n"
             "较高几率获得1张球衣大经验卡和2-5个紫色球衣碎片\n必出3张球衣小经验卡",
     .smallPrint = true,
     .send = buyClothesBox<ItemCode::ShirtCard>,
     .tag = "eqBox",
     .reportedAs = "装备宝箱"},
    {.kind = Kind::Box,
     .panel = "mall/shortBox.png",
     .button = {"mall/shortBox1.png", "mall/shortBox2.png", "球裤宝箱"},
     .price = 300,
     .text = "极高几率获得1张紫色球裤卡\n较高几率获得1双4级或5级球鞋和1张球裤大经验卡\n"
             "较高几率获得1张球裤大经验卡和2-5个紫色球裤碎片\n必出3张球裤小经验卡",
     .smallPrint = true,
     .send = buyClothesBox<ItemCode::ShortsCard>,
     .tag = "eqBox",
     .reportedAs = "装备宝箱"},
    {.kind = Kind::Shoes,
     .panel = "mall/qxbg.png",
     .button = {"mall/cyc01.png", "mall/cyc02.png", "抽一次"},
     .price = 30,
     .text = "随机获得1双1~5级的球鞋",
     .send = [](GameRequest& server, Reply reply) { server.drawShoes(reply); },
     .tag = "drawShoes",
     .reportedAs = "单抽鞋子"},
    {.kind = Kind::Coins,
     .panel = "mall/qxbg.png",
     .button = {"mall/icon2.png", "mall/icon2.png", "兑换"},
     .send = [](GameRequest& server, Reply reply) { server.buyCoin(reply); },
     .tag = "buyCoin",
     .reportedAs = "兑换银币"},
    {.kind = Kind::Skips,
     .panel = "mall/image2.png",
     .button = {"mall/btn_buy.png", "mall/btn_buy_f.png", "购买"},
     .price = 50,
     .text = "购买20次跳过战斗次数",
     .send = [](GameRequest& server, Reply reply) { server.buySkip20(reply); },
     .tag = "skip20"},
};

Rect listArea()
{
    constexpr float kTabsRoom = 62 + 8;
    const Size window = windowSize();
    // What remains between the bottom bar and the ticker, top info and tabs. If those four took
    // 100, 40, 90 and 70 of a window 1000 high, the list would start at 100 and be 700 high.
    return {
        {0, page::kBottomBarHeight},
        {window.width, window.height - page::kBottomBarHeight - page::kTickerHeight - MallTopInfo::kRoom - kTabsRoom}};
}

void addPrice(Node& parent, const Offer& offer, Vec2 at, Color color = {150, 28, 1})
{
    // A price on a button whose picture is missing lies on the dark panel instead.
    const auto* button = dynamic_cast<const Button*>(&parent);
    // For a parent that is not a button, such as the skips panel, the cast gives null and the
    // passed colour stands.
    const Color ink = button && button->getShownPicture().empty() ? kWhite : color;
    parent.place(Label::create(std::to_string(offer.currentPrice()), font::trebuchet(26, ink)),
                 {.at = at, .anchor = Anchor::Left});
}

void addSmallDiamond(Node& parent, Vec2 at)
{
    parent.place(Sprite::create("home/diamond.png"), {.at = at, .scale = 0.75f});
}

/// The badge that tells how many times the player can afford the offer.
void addAffordable(Node& button, const Offer& offer)
{
    // Whole division: 700 diamonds at 300 give a badge of 2, while 299 give 0 and no badge. The
    // price must not be 0.
    if (const int times = profileValue(&SelfInfo::stone) / offer.price; times != 0)
        button.place(CommonUtil::buildCountIcon(times),
                     {.at = {button.getWidth() - 8, button.getHeight() - 8}, .order = 2, .scale = 0.8f});
}

/// A tall panel, with the text above the button.
void layOutPoster(Node& panel, Button& button, const Offer& offer, float textTop, float priceX)
{
    panel.place(&button, {.at = {panel.getWidth() / 2, 48}});
    addPrice(button, offer, {priceX, button.getHeight() / 2});
    // Small print trades size for room: 20 instead of 24, in a box 140 high instead of 108.
    const TextStyle style =
        offer.smallPrint ? font::trebuchet(20, kWhite, {360, 140}) : font::trebuchet(24, kWhite, {360, 108});
    panel.place(Label::create(offer.text, style), {.at = {36, textTop}, .anchor = Anchor::TopLeft});
}

/// How many more draws bring a purple card, in the words of its pictures or, without them, in words alone.
void addDrawsLeft(Node& panel, float line)
{
    constexpr char kWords[] = "mall/t2.png";
    constexpr float kCountX = 226;
    const int left = profileValue(&SelfInfo::draw_left);
    // Without the phrase picture the whole sentence is drawn as words, number included, and
    // nothing else is added.
    if (!textures::load(kWords)) {
        panel.place(page::rimmedWords(format("再买 %d 次必得紫色卡牌", left), 24, page::kGoldInk),
                    {.at = {panel.getWidth() / 2, line}});
        return;
    }
    panel.place(Sprite::create(kWords), {.at = {panel.getWidth() / 2, line}});
    // With 3 draws left this is mall/3.png or, if that is missing, a written 3, set over the
    // phrase at kCountX.
    panel.place(page::pictureOrWords(format("mall/%d.png", left), std::to_string(left), 28, page::kGoldInk),
                {.at = {kCountX, line}});
}

void layOutTenDraw(Node& panel, Button& button, const Offer& offer)
{
    constexpr float kLine = 114;
    // The price stands beside the words, where the picture has its diamond.
    page::wordsWithoutPicture(button, offer.button, {310, 64}, {104, 33});
    addDrawsLeft(panel, kLine);
    layOutPoster(panel, button, offer, 252, 234);
}

/// A low panel: an icon, a heading over a plate for the text, and the button.
void layOutRow(Node& panel, Button& button, const char* icon, const char* heading)
{
    const float line = panel.getHeight() / 2;
    panel.place(Sprite::create(icon), {.at = {74, line}});
    panel.place(Sprite::create("mall/image1.png"), {.at = {142, line}, .anchor = Anchor::Left});
    panel.place(Sprite::create(heading), {.at = {194, 124}});
    panel.place(&button, {.at = {512, line}});
}

void addRowText(Node& panel, std::string text, float height, float drop)
{
    // `drop` lowers the text from the middle line, under the heading; the coin exchange, with more
    // to say, drops 18 against 6 for the shoes.
    panel.place(Label::create(std::move(text), font::trebuchet(24, kWhite, {298, height})),
                {.at = {150, panel.getHeight() / 2 - drop}, .anchor = Anchor::Left});
}

/// The room of a row's button, whose words stand over its price.
constexpr Size kRowButtonRoom{124, 96};
constexpr Vec2 kRowButtonWordsAt{62, 66};

void layOutShoes(Node& panel, Button& button, const Offer& offer)
{
    page::wordsWithoutPicture(button, offer.button, kRowButtonRoom, kRowButtonWordsAt);
    layOutRow(panel, button, "mall/qxx.png", "mall/font2.png");
    addPrice(button, offer, {64, 24});
    addRowText(panel, offer.text, 66, 6);
}

void layOutCoins(Node& panel, Button& button, const Offer& offer)
{
    page::wordsWithoutPicture(button, offer.button, kRowButtonRoom, kRowButtonWordsAt);
    layOutRow(panel, button, "mall/icon1.png", "mall/font1.png");
    addSmallDiamond(button, {46, 26});
    addPrice(button, offer, {64, 26});
    addRowText(panel,
               format("%d钻石兑换%d银币。\n今天还有%d次机会，价格会随次数变化。", offer.currentPrice(),
                      profileValue(&SelfInfo::exc_coin), profileValue(&SelfInfo::exc_times)),
               99, 18);
}

void layOutSkips(Node& panel, Button& button, const Offer& offer)
{
    const float line = panel.getHeight() / 2;
    Node* icon = panel.place(ImageView::create("mall/iconBg.png"), {.at = {56, line}});
    icon->place(Sprite::create("home/powerIcon.png"), {.at = icon->getCentre()});
    panel.place(Label::create(offer.text, font::trebuchet(22)), {.at = {96, line}, .anchor = Anchor::Left});
    addSmallDiamond(panel, {370, line});
    addPrice(panel, offer, {384, line}, kWhite);
    panel.place(&button, {.at = {514, line}});
}

/// The two clothes boxes share their tag, and all that matters to an answer.
const Offer* offerTagged(std::string_view tag)
{
    // Compares characters, not pointers, because `tag` is a string_view. For "eqBox" the shirt
    // box, being first, is found for both.
    const Offer* offer = std::ranges::find(kOffers, tag, &Offer::tag);
    return offer == std::end(kOffers) ? nullptr : offer;
}

// Guided draws and offers without a `reportedAs`, such as the skips, are left out of the
// analytics.
void store(const Offer& offer, bool guided, const Json& answer)
{
    // Before the answer raises the price of the next coin exchange.
    if (offer.reportedAs && !guided)
        TDCCItem::onPurchase(offer.reportedAs, 1, offer.currentPrice());

    DataCenter& store = *DataCenter::getInstance();
    if (offer.grantsItems()) {
        GetHandle::getInstance()->updateGet(answer);
        if (guided)
            store.loadZUVA();
    } else {
        // Coins and skips change only the player's profile, so their answer is read as user info
        // and not as items.
        store.updateSelfInfo(answer["data"]["user_info"]);
    }
}

void deliver(const Offer& offer)
{
    // Even with nothing gained: closing the overlay is what starts the level-up popup or the waiting guide.
    if (offer.grantsItems())
        rewards::revealEvenNothing(door::grant().get());
    else
        Toast::show(offer.kind == Kind::Coins ? "兑换成功" : "购买成功");
}

} // namespace

void LotteryLayer::onEnter()
{
    // Without the screen base's shield: this is only a tab of the shop.
    Layer::onEnter();
    // show() below runs before this timer fires, so the ten-draw button exists when the hook is
    // added.
    scheduleOnce(&LotteryLayer::delayAddNotifications, 0.1f);
    listenToTouches({.began = [this](const Touch& touch) { return claimsTouch(touch); }});
    show();
}

bool LotteryLayer::claimsTouch(const Touch& touch) const
{
    const Vec2 point = toLocal(touch.location) - getCentre();
    const Rect area = listArea();
    log("point=(%f,%f)", point.x, point.y);
    log("rect=(%f,%f,%f,%f)", area.left(), area.bottom(), area.size.width, area.size.height);
    log("contains:%d", area.contains(point));
    return point.x >= 0 && point.y >= 0 && !area.contains(point);
}

void LotteryLayer::delayAddNotifications()
{
    // The rectangle is worked out on request because each show() makes a new button. The `true`
    // marks the draw as guided.
    guide::hook(
        *this, "draw10", [this] { return guide::rectOf(tenDrawButton); },
        [this] { GameRequest::getInstance()->draw10(kTenDrawType, this, true); });
}

void LotteryLayer::show()
{
    if (!list) {
        list = place(ListView::create(listArea().size), {.at = listArea().origin});
        list->setBounces(true);
        list->setItemMargin(10);
        list->setItemGravity(Gravity::Centre);
    }

    // Taken before the rows are removed: true on the first show only, so a rebuild after a
    // purchase doesn't scroll back to the top.
    const bool wasEmpty = list->getItems().empty();
    list->removeAllItems();
    for (const Offer& offer : kOffers)
        list->addItem(buildPanel(offer));
    list->addItem(Layout::create({list->getWidth(), 10}));
    if (wasEmpty)
        list->scrollToPercent(0, 0.1f, true);
}

Widget* LotteryLayer::buildPanel(const Offer& offer)
{
    ImageView* panel = ImageView::create(offer.panel);
    // The offers' words are white, for the dark panels; the shop's light floor would swallow them.
    page::backingWithoutPicture(*panel, offer.panel, kPanelShade);
    Button* button = Button::create(offer.button.normal, offer.button.pressed);
    // A first setting of the words. The kinds with a price on the button set them again with a
    // room and a place that leave space for it; the skips keep this one.
    page::wordsWithoutPicture(*button, offer.button);
    button->onTap([this, &offer] { buy(offer); });

    switch (offer.kind) {
    case Kind::TenDraw:
        // Renewed on each rebuild, since the old button was removed with its panel and the guide
        // measures this one.
        tenDrawButton = button;
        layOutTenDraw(*panel, *button, offer);
        break;
    case Kind::Box:
        page::wordsWithoutPicture(*button, offer.button, {264, 60}, {84, 31});
        layOutPoster(*panel, *button, offer, offer.smallPrint ? 216 : 202, 192);
        break;
    case Kind::Shoes: layOutShoes(*panel, *button, offer); break;
    case Kind::Coins: layOutCoins(*panel, *button, offer); break;
    case Kind::Skips: layOutSkips(*panel, *button, offer); break;
    }
    if (offer.grantsItems())
        addAffordable(*button, offer);
    return panel;
}

void LotteryLayer::buy(const Offer& offer)
{
    // accept() comes first, so the guard sees taps even while a request is pending.
    if (!tapGuard.accept() || !requestIdle)
        return;

    // Closed before sending, so that a second tap can't send another purchase while this answer is
    // awaited.
    requestIdle = false;
    CommonUtil::playEffect("sound/button_click.wav");
    if (offer.kind == Kind::Coins)
        showWaitDialog();
    offer.send(*GameRequest::getInstance(), this);
}

void LotteryLayer::storeAnswer(const std::string& body, const std::string& tag, const Json& json)
{
    // Unlike parseData(), does not ask isRunning(), because the stores must take in a purchase
    // even when the tab is no longer shown.
    if (const Offer* offer = offerTagged(tag))
        store(*offer, CommonUtil::valueForKeyInData(body, "guide") == "1", json);
}

void LotteryLayer::parseData(const std::string&, const std::string& tag, const Json&)
{
    if (!isRunning())
        return;
    if (const Offer* offer = offerTagged(tag))
        deliver(*offer);
    // Also runs for a tag that matches no offer. Only a rebuild brings the new price, draws left
    // and badges onto the panels.
    show();
}
