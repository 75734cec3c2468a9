/*
 * Builds a scrolling page of fragment offers, sends an exchange when a button is tapped and
 * redraws itself from the store after the answer. show lays out the shelves with buildItem and
 * buildAssignEntry; storeAnswer books what was won, and parseData reveals it and calls show again
 * for the new counts. The tutorial takes a second route: hookExchange lets it ask getGuideRect for
 * a button and send its own request. The buttons it points to lie at the bottom, so
 * scrolledToBottom has to be true before their position is given out.
 */
#include "Classes/compound/ExchangeLayer.h"

#include "Classes/compound/AssignExchangeLayer.h"
#include "Classes/core/Core.h"
#include "Classes/data/GetHandle.h"
#include "Classes/data/Profile.h"
#include "Classes/widgets/GuideHooks.h"
#include "Classes/widgets/ListParts.h"
#include "Classes/widgets/PageFrame.h"
#include "Classes/widgets/Rewards.h"

#include <algorithm>
#include <iterator>

using namespace engine;

// One exchange on the page: section is a Shelf counted from the bottom, column counts from the
// left, and colour is the part that the file names of the frame and the button begin with.
struct ExchangeLayer::Offer {
    int section;
    int column;
    ItemCode fragment;
    const char* colour;
    const char* picture;
    bool showsBadge = true;
};

namespace {

// From the bottom upwards.
enum Shelf { kShorts, kShirts, kPlayers, kSpecific, kShelfCount };
// Indexed by Shelf, so the two orders must stay the same.
constexpr const char* kShelfTitles[kShelfCount] = {"球裤", "球衣", "球员", "兑换"};
constexpr float kShelfPitch = 268;

// Sent with the tutorial's exchange and read back from the form in parseData, to tell which step
// was answered.
constexpr int kShirtGuide = 1;
constexpr int kShortsGuide = 2;

Vec2 placeOf(int section, int column)
{
    // Three columns 206 apart with 60 on either side make 532, so the group is centred on any
    // width. At a width of 640 the columns fall at 114, 320 and 526; shelf 2 lies at 150 + 2 * 268
    // = 686.
    return {(windowSize().width - 532) / 2 + 60 + 206 * column, 150 + kShelfPitch * section};
}

Vec2 buttonPlaceOn(const Node& item)
{
    return {item.getWidth() / 2, -50};
}

/// Of an offer's picture in the scroll view, and of its button: the shorts, shirts and players, each by colour.
int tagOf(ItemCode fragment)
{
    constexpr ItemCode kByTag[] = {
        ItemCode::GeneralShortsFragment, ItemCode::PurpleShortsFragment, ItemCode::OrangeShortsFragment,
        ItemCode::GeneralShirtFragment,  ItemCode::PurpleShirtFragment,  ItemCode::OrangeShirtFragment,
        ItemCode::BlueRoleFragment,      ItemCode::PurpleRoleFragment,   ItemCode::OrangeRoleFragment,
    };
    // The tag is the place in the table plus 1: GeneralShortsFragment gives 1, PurpleShirtFragment
    // gives 5, and a fragment that is not listed would give 10.
    return static_cast<int>(std::ranges::find(kByTag, fragment) - std::begin(kByTag)) + 1;
}

} // namespace

void ExchangeLayer::init()
{
    listParts::addTabHint(*this, "*一定数量碎片可以随机兑换成品卡牌", 1);
    scrollView = listParts::addTabArea(*this, kShelfPitch * static_cast<int>(kShelfCount));
}

void ExchangeLayer::onEnter()
{
    BaseLayer::onEnter();
    OSNative::umengEvent("enterExchange");
    hookExchange("", ItemCode::GeneralShirtFragment, kShirtGuide);
    hookExchange("2", ItemCode::GeneralShortsFragment, kShortsGuide);
    observe("scrollBottom", &ExchangeLayer::delayScrollBottom);
    show();
}

void ExchangeLayer::show()
{
    static constexpr Offer kOffers[] = {
        {kShorts, 0, ItemCode::GeneralShortsFragment, "lan", "mall/short1.png"},
        {kShorts, 1, ItemCode::PurpleShortsFragment, "zi", "mall/short2.png"},
        {kShirts, 0, ItemCode::GeneralShirtFragment, "lan", "mall/shirt1.png"},
        {kShirts, 1, ItemCode::PurpleShirtFragment, "zi", "mall/shirt2.png"},
        {kPlayers, 0, ItemCode::BlueRoleFragment, "lan", "mall/role1.png"},
        {kPlayers, 1, ItemCode::PurpleRoleFragment, "zi", "mall/role2.png"},
        {kPlayers, 2, ItemCode::OrangeRoleFragment, "cheng", "mall/role3.png", false},
    };

    // The rebuilt page starts from the top again, so getGuideRect must scroll down once more
    // before it gives out a position.
    scrolledToBottom = false;
    scrollView->removeAllChildren();
    for (int section = 0; section < kShelfCount; ++section)
        scrollView->place(listParts::createHeading(kShelfTitles[section], font::trebuchet(26, {82, 15, 7}), 12),
                          {.at = {scrollView->getWidth() / 2, 244 + kShelfPitch * section}});
    for (const Offer& offer : kOffers)
        scrollView->place(buildItem(offer), {.at = placeOf(offer.section, offer.column), .tag = tagOf(offer.fragment)});
    scrollView->place(buildAssignEntry(CardKind::Shirt), {.at = placeOf(kSpecific, 0)});
    scrollView->place(buildAssignEntry(CardKind::Shorts), {.at = placeOf(kSpecific, 1)});
    scrollView->scrollToPercent(0, 0.1f, true);
}

Node* ExchangeLayer::buildItem(const Offer& offer)
{
    const DataCenter& store = *DataCenter::getInstance();
    const int count = store.getFragmentCountByType(offer.fragment);
    // Each fragment in kOffers needs a price here that is not 0, because the count is divided by
    // it for the badge.
    const int price = store.fragCostMap.at(offer.fragment);
    const auto pictureOf = [&](const char* state) { return format("mall/%s%s.png", offer.colour, state); };

    Node* item = ImageView::create(pictureOf(""));
    item->place(Label::create(format("碎片:%d/%d", count, price), font::trebuchet(22, listParts::kInk)),
                {.at = {item->getWidth() / 2, -14}});
    item->place(Sprite::create(offer.picture), {.at = item->getCentre()});

    const std::string normal = pictureOf("01");
    const std::string pressed = pictureOf("02");
    Button* button = page::placeButton(*item, {normal.c_str(), pressed.c_str(), "兑换"},
                                       {.at = buttonPlaceOn(*item), .tag = tagOf(offer.fragment)});
    button->onTap(
        [this, type = static_cast<int>(offer.fragment)] { GameRequest::getInstance()->exchange(type, this); });
    // Whole exchanges that the count pays for: with 25 fragments at a price of 10 the badge shows
    // 2, and with 9 there is no badge.
    if (const int affordable = count / price; affordable != 0 && offer.showsBadge)
        button->place(CommonUtil::buildCountIcon(affordable),
                      {.at = {button->getWidth() - 8, button->getHeight() - 8}, .order = 2, .scale = 0.8f});
    return item;
}

Node* ExchangeLayer::buildAssignEntry(CardKind kind)
{
    constexpr int kAssignOrder = 2;
    const bool shirt = kind == CardKind::Shirt;
    Node* item = ImageView::create(shirt ? "mall/shirtIcon.png" : "mall/shortIcon.png");
    Button* button = page::addButton(*item, {"mall/bt_3.png", "mall/bt_4.png"}, buttonPlaceOn(*item), [this, kind] {
        getParent()->addChild(AssignExchangeLayer::create(kind), kAssignOrder);
    });
    page::addCaption(*button, shirt ? "mall/shirtText.png" : "mall/shortText.png", shirt ? "特定球衣" : "特定球裤",
                     {0, 5});
    return item;
}

void ExchangeLayer::hookExchange(const char* suffix, ItemCode fragment, int guideStep)
{
    // Advance::Later leaves the step open when the button is tapped; parseData calls
    // guide::advance once the answer is there.
    guide::hook(
        *this, guide::HookNames::withPos("exchangeButton", suffix), [this, fragment] { return getGuideRect(fragment); },
        [this, fragment, guideStep] {
            GameRequest::getInstance()->exchangeGuide(static_cast<int>(fragment), this, guideStep);
        },
        guide::Advance::Later);
}

Rect ExchangeLayer::getGuideRect(ItemCode fragment)
{
    constexpr int kLastGuidedLevel = 8;
    if (scrolledToBottom) {
        const Node* item = scrollView->getChildByTag(tagOf(fragment));
        // The picture and its button share a tag, hence the second lookup inside the result of the
        // first.
        return guide::rectOf(item ? item->getChildByTag(tagOf(fragment)) : nullptr);
    }

    // The tutorial asks again, and is answered then.
    if (profileValue(&SelfInfo::role_level) <= kLastGuidedLevel)
        scrollBottom();
    return {};
}

void ExchangeLayer::scrollBottom()
{
    scrollView->jumpToPercent(100);
    scrolledToBottom = true;
}

void ExchangeLayer::storeAnswer(const std::string&, const std::string& tag, const Json& json)
{
    if (tag != "exchange")
        return;
    // Done whether or not the page is still running, so what was won reaches the store even if
    // parseData then shows nothing.
    GetHandle::getInstance()->updateGet(json);
}

void ExchangeLayer::parseData(const std::string& body, const std::string& tag, const Json&)
{
    if (!isRunning() || tag != "exchange")
        return;
    // The guide follows the tutorial's exchange on this page; queued once the page has gone, it would start over
    // whatever screen closes next, with clothes that may have moved since.
    if (const std::string step = CommonUtil::valueForKeyInData(body, "guide"); !step.empty()) {
        log("guide type=%d", toInt(step));
        DataCenter& store = *DataCenter::getInstance();
        // handleExchangeGuide runs for the shorts step alone, and the next guide's name is set
        // before guide::advance is called below.
        if (toInt(step) == kShortsGuide && store.handleExchangeGuide())
            store.nextGuideName = "putonShirt";
    }
    guide::advance();
    rewards::reveal(door::grant().get());
    show();
}
