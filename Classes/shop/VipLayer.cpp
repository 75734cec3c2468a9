/*
 * Shows the VIP levels as pages, each with a gift pack and a list of privileges. load() puts up
 * the frame and asks for the awards; storeAnswer saves the answer, and parseData has loadPages
 * fill the header and pages from the store. Claiming a pack takes the same way but repaints only
 * that level's button. A change of VIP level tears down the frame and starts again from load().
 * claimButtons points at buttons within the pages, so it must be emptied whenever the pages go.
 */
#include "Classes/shop/VipLayer.h"

#include "Classes/cards/CatalogueDetail.h"
#include "Classes/core/Ancestor.h"
#include "Classes/core/Core.h"
#include "Classes/data/GetHandle.h"
#include "Classes/data/ItemHandle.h"
#include "Classes/data/Quality.h"
#include "Classes/data/Vip.h"
#include "Classes/home/MainLayer.h"
#include "Classes/shop/Activity.h"
#include "Classes/shop/RechargeLayer.h"
#include "Classes/shop/ShopFrame.h"
#include "Classes/widgets/BaseIcon.h"
#include "Classes/widgets/IconParts.h"
#include "Classes/widgets/Rewards.h"

using namespace engine;

namespace {

// Named here because onExit evicts the same pictures that buildPage loads.
constexpr char kPrivilegeBox[] = "vipAward/bg1.png";
constexpr char kGiftBox[] = "vipAward/bg2.png";

constexpr int kClaimTag = 10;
constexpr int kRechargeTag = 11;
constexpr int kFirstRechargeTag = 12;
constexpr int kDetailOrder = 5;

void addHeading(Node& box, int level, const char* picture, float y)
{
    box.place(shop::buildVipMark(level), {.at = {box.getWidth() / 2 - 60, y}});
    box.place(Sprite::create(picture), {.at = {box.getWidth() / 2 + 40, y}});
}

void showStatus(Button& claim, AwardStatus status)
{
    const auto face = [status]() -> std::optional<ButtonPictures> {
        switch (status) {
        case AwardStatus::Claimable: return ButtonPictures{"vipAward/lq01.png", "vipAward/lq02.png", "领取"};
        case AwardStatus::Claimed:
            return ButtonPictures{"vipAward/lq04.png", "vipAward/lq04.png", "已领取", 28, page::kLockedInk};
        case AwardStatus::NotReached:
            return ButtonPictures{"vipAward/lq03.png", "vipAward/lq03.png", "未达到", 28, page::kLockedInk};
        default: return std::nullopt;
        }
    }();
    // Set before the early return, so that a status without a face also stops taking taps, though
    // the button keeps its former look.
    claim.setTouchEnabled(status == AwardStatus::Claimable);
    if (!face)
        return;
    claim.setPictures(face->normal, face->pressed);
    page::wordsWithoutPicture(claim, *face);
}

} // namespace

void VipLayer::init(int level)
{
    startingPage = level;
    load();
}

void VipLayer::onEnter()
{
    BaseLayer::onEnter();
    OSNative::umengEvent("enterVIP");
    observe("vipLevelChange", &VipLayer::vipLevelChanged);
}

void VipLayer::onExit()
{
    BaseLayer::onExit();
    for (const char* picture : {shop::kTitlePlate, kPrivilegeBox, kGiftBox})
        textures::evict(picture);
}

void VipLayer::load()
{
    // The frame comes first, because loadPages needs `header` and `pageView` when the answer
    // arrives.
    show();
    GameRequest::getInstance()->vipAwards(this);
}

void VipLayer::vipLevelChanged()
{
    // The recharge screen on top is where the new level was just bought.
    for (Node* child : getChildrenOf<Node>()) {
        // The recharge screen was added with order 1, so it stays above the new ground, which
        // show() adds with order 0.
        if (!as<RechargeLayer>(child))
            child->removeFromParent();
    }
    // The buttons went with the removed children. A claim answered before the new pages are built
    // finds no button here, and markClaimed then leaves the screen alone.
    claimButtons.clear();
    load();
}

void VipLayer::show()
{
    const Size window = windowSize();
    shop::addBackground(*this);
    // The header is a node of its own on the plate, so that buildHeader can empty it without
    // removing the close button.
    header = shop::addClosablePlate(*this)->place(Node::create());
    pageView = place(PageView::create({window.width, shop::contentHeight() + 6}), {.at = {0, page::kBottomBarHeight}});
    place(Sprite::create("vipAward/left.png"), {.at = {2, window.height / 2}, .anchor = Anchor::Left});
    place(Sprite::create("vipAward/right.png"), {.at = {window.width - 2, window.height / 2}, .anchor = Anchor::Right});
}

void VipLayer::loadPages()
{
    buildHeader();

    // Needed before the rebuild: emplace in buildClaimButton does not replace an entry, so an old
    // pointer would stay under its level.
    claimButtons.clear();
    pageView->removeAllPages();
    for (const VipAward* award : DataCenter::getInstance()->vipAwards)
        pageView->addPage(buildPage(*award, pageView->getPages().empty()));
    // The exchange resets the index to 0, so the jump happens once and a reload after a level
    // change does not repeat it.
    if (startingPage != 0)
        pageView->scrollToPage(std::exchange(startingPage, 0));
}

void VipLayer::buildHeader()
{
    constexpr float kUpperLine = 106;
    constexpr float kLowerLine = 52;
    const int level = profileValue(&SelfInfo::vip_level);
    // At the top level there is no next one, so both marks in the header show the same level.
    const int next = level < vip::kTopLevel ? level + 1 : level;

    header->removeAllChildren();
    header->place(Sprite::create("vipAward/t1.png"), {.at = {156, kUpperLine}, .anchor = Anchor::Left});
    header->place(shop::buildVipMark(level), {.at = {310, kUpperLine}, .anchor = Anchor::Left});
    header->place(shop::buildVipMark(next), {.at = {110, kLowerLine}, .anchor = Anchor::Left});
    shop::addVipProgress(*header, "vipAward/barBg.png", "vipAward/barFront.png", {.at = {340, kLowerLine}});
}

Layout* VipLayer::buildPage(const VipAward& award, bool first)
{
    Layout* sheet = Layout::create(pageView->getContentSize());
    ImageView* gifts = ImageView::create(kGiftBox);
    ImageView* privileges = ImageView::create(kPrivilegeBox);
    const float x = sheet->getWidth() / 2;
    // The space left over is halved into `gap`. With 800 of room and boxes of 400 (privileges) and
    // 300 (gifts) it is 50, and the centres lie at 250 and 600: 350 apart, half of each height, so
    // the boxes meet without overlapping.
    const float gap = (shop::contentHeight() - privileges->getHeight() - gifts->getHeight()) / 2;

    sheet->place(gifts, {.at = {x, gap + privileges->getHeight() / 2}});
    buildGifts(*gifts, award, first);
    buildClaimButton(*gifts, award);
    sheet->place(privileges, {.at = {x, gap + privileges->getHeight() + gifts->getHeight() / 2}});
    buildPrivileges(*privileges, award);
    return sheet;
}

void VipLayer::buildGifts(Node& box, const VipAward& award, bool first)
{
    addHeading(box, award.level, "vipAward/lb.png", 258);

    ListView* list = box.place(ListView::create({box.getWidth() - 20, 162}, Direction::Horizontal), {.at = {10, 60}});
    list->setBounces(true);
    list->setItemMargin(28);
    list->setItemGravity(Gravity::Start);
    // Added before the award's own items, so it leads the row.
    if (first)
        list->addItem(buildFirstRechargeIcon());
    icon::addWhenSeen(*list, award.rewards, [this](const std::string& item) {
        BaseIcon* icon = ItemHandle::loadNodeFrom(item);
        icon->onTap([this, item] { describeGift(item); });
        return icon;
    });
}

Widget* VipLayer::buildFirstRechargeIcon()
{
    // This gift is no item of the award, so its name, quality and picture are set by hand, and its
    // tap opens an activity instead of a description.
    BaseIcon* icon = BaseIcon::create();
    icon->setQuality(quality::kPurple);
    icon->setName("首充大礼包");
    icon->setIcon("vipAward/first.png");
    icon->setTag(kFirstRechargeTag);
    icon->onTap({this, &VipLayer::openFirstRecharge});
    shop::addRing(*icon, {.order = 2});
    return icon;
}

void VipLayer::buildClaimButton(Node& box, const VipAward& award)
{
    Button* claim = box.place(Button::create(), {.at = {box.getWidth() / 2, 38}, .tag = kClaimTag});
    // Keeps the level by value, so the tap needs no award record.
    claim->onTap([this, level = award.level] { GameRequest::getInstance()->getVipAward(level, this); });
    showStatus(*claim, award.status);
    claimButtons.emplace(award.level, claim);
}

void VipLayer::buildPrivileges(Node& box, const VipAward& award)
{
    addHeading(box, award.level, "vipAward/tq.png", 318);

    // Rows start at y 250 and go down by 30, so the sixth stands at 100, just above the dividing
    // picture at 96.
    for (Vec2 at{60, 250}; const std::string& text : award.privileges) {
        box.place(Sprite::create("vipAward/x.png"), {.at = at - Vec2{16, 0}});
        box.place(Label::create(text, font::trebuchet(24, kBlack)), {.at = at, .anchor = Anchor::Left});
        at.y -= 30;
    }

    const float x = box.getWidth() / 2;
    box.place(Sprite::create("vipAward/xian.png"), {.at = {x, 96}});
    constexpr ButtonPictures kRecharge{"vipAward/cz01.png", "vipAward/cz02.png", "充值"};
    Button* recharge = page::addButton(box, kRecharge, {x, 50}, {this, &VipLayer::openRecharge});
    recharge->setTag(kRechargeTag);
}

void VipLayer::describeGift(const std::string& packed)
{
    const ItemType item = ItemType::parse(packed);
    // When the catalogue takes the request, the answer comes to parseData, whose last branch opens
    // the detail. Other items are described in a toast, and one without a text of its own is
    // announced as a random draw of its name.
    if (catalogue::request(item.type, item.id, this))
        return;
    const std::string text = item.formatString();
    Toast::show(text.empty() ? format("随机抽取%s", item.name.c_str()) : text);
}

void VipLayer::openFirstRecharge()
{
    // A claimed first gift makes the tap do nothing, as does a screen that has no MainLayer above
    // it.
    if (vip::firstGift() == vip::FirstGift::Claimed)
        return;
    if (auto* main = ancestorOf<MainLayer>(*this))
        main->showActivityLayer(Activity::kFirstRecharge);
}

void VipLayer::openRecharge()
{
    // When this screen was opened on top of the recharge screen, removing it leads back there, so
    // the two never pile up in turns.
    if (as<RechargeLayer>(getParent()))
        removeFromParent();
    else
        addChild(RechargeLayer::create(), 1);
}

void VipLayer::storeAnswer(const std::string& body, const std::string& tag, const Json& json)
{
    DataCenter& store = *DataCenter::getInstance();
    if (tag == "vipAwards") {
        store.updateVipAwards(json["data"]);
    } else if (tag == "getVipAward") {
        GetHandle::getInstance()->updateGet(json);
        // The level comes from `body`, not from the answer's JSON. The store is updated even if
        // the screen is no longer running, as the check for that stands only in parseData.
        store.claimVipAward(toInt(CommonUtil::valueForKeyInData(body, "level")));
    }
}

void VipLayer::parseData(const std::string& body, const std::string& tag, const Json& json)
{
    if (!isRunning())
        return;

    if (tag == "vipAwards") {
        loadPages();
    } else if (tag == "getVipAward") {
        rewards::reveal(door::grant().get());
        markClaimed(toInt(CommonUtil::valueForKeyInData(body, "level")));
    } else {
        // Some openers put this screen above the order that details usually have.
        getParent()->addChild(catalogue::detailFor(body, tag, json, catalogue::Values::Server),
                              std::max(kDetailOrder, getOrder() + 1));
    }
}

void VipLayer::markClaimed(int level)
{
    // Reads the status that storeAnswer has just changed in the store, so it must run after it. A
    // level without a record or a button is passed over.
    const VipAward* award = DataCenter::getInstance()->getVipAwardByLevel(level);
    if (!award)
        return;
    if (const auto button = claimButtons.find(level); button != claimButtons.end())
        showStatus(*button->second, award->status);
}
