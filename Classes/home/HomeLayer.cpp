/*
 * Puts up the page from what the store holds and keeps it current by events. The requests go out
 * in init, and storeAnswer files their answers in the store before parseData acts on the
 * configuration. The badges on the VIP, daily and mail buttons have one refresher each, run once
 * by show and again on the matching posted event; they read the store, never the answer itself.
 * Each button goes through addButton, which puts the common tap handling before the button's own
 * action.
 */
#include "Classes/home/HomeLayer.h"

#include "Classes/compound/AlbumLayer.h"
#include "Classes/compound/PackageLayer.h"
#include "Classes/core/Core.h"
#include "Classes/core/Session.h"
#include "Classes/data/DataCenter.h"
#include "Classes/data/Profile.h"
#include "Classes/home/MainLayer.h"
#include "Classes/home/SettingLayer.h"
#include "Classes/home/TopInfo.h"
#include "Classes/shop/MailLayer.h"
#include "Classes/shop/MonthLayer.h"
#include "Classes/shop/SignInLayer.h"
#include "Classes/shop/VipLayer.h"
#include "Classes/team/FormationSprite.h"
#include "Classes/team/StrategyLayer.h"
#include "Classes/team/TeamPositions.h"
#include "Classes/widgets/GuideHooks.h"
#include "Classes/widgets/GuideListener.h"
#include "Classes/widgets/PageFrame.h"
#include "Classes/widgets/RedDot.h"

using namespace engine;

namespace {

constexpr int kRedDotTag = 12352;
constexpr int kMailCountTag = 1259;
// The toast in openStrategy spells this level out in its text, so the two must change together.
constexpr int kStrategyLevel = 25;
constexpr int kAddRoleGuideLevel = 10;
// The rows of large buttons are worked out from this height as well, so a change moves them too.
// The buttons at 150 and 147 in the small row have their own numbers and stay.
constexpr float kSmallRowY = 154;
/// The height of all that the page stacks up in its tall layout, without the gaps.
constexpr float kTallLayoutHeight = 56 + 110 + 310 + 96 + 96 + 288;

// True only while task, chapter and sheet are all 1. It starts the first guide and also holds the
// notice back, so that the web page does not cover that guide.
bool isAtFirstTask()
{
    return profileValue(&SelfInfo::plan_task_id) == 1 && profileValue(&SelfInfo::plan_chapter_id) == 1 &&
           profileValue(&SelfInfo::plan_sheet_id) == 1;
}

/// What every button of the page does first.
void acknowledgeTap()
{
    // This has to run before the button's own action: closing the web view afterwards would shut
    // the page that the notice or help button has just opened.
    CommonUtil::playEffect("sound/button_click.wav");
    OSNative::closeWebview();
}

void openWebPage(WebPage page)
{
    // The address is built on the current server's domain, so without a server nothing opens.
    const DataCenter& store = *DataCenter::getInstance();
    if (!store.currentServer)
        return;
    // The token is encoded as in a form, so that the page gets it whole whatever it holds, and the log's mask hides
    // all of it.
    const std::string address = "http://" + store.currentServer->domain +
                                (page == WebPage::Notice ? "/act/notice" : "/act/help") + "?" +
                                Form().add("token", store.token).text();
    logMasked("weburl=", address);
    OSNative::openWebview(address, page);
}

void openHelp()
{
    OSNative::umengEvent("enterHelp");
    openWebPage(WebPage::Help);
}

} // namespace

void HomeLayer::init()
{
    DataCenter& store = *DataCenter::getInstance();
    GameRequest& server = *GameRequest::getInstance();
    // Tables already in the store are not asked for again when the tab is rebuilt. The notice
    // hangs on the "config" answer, so it too comes up only after this request.
    if (store.levelConfigs.empty())
        server.getConfigs(this);
    if (store.sections.empty())
        server.sectionList(this);
    // The exchange returns the old value: false the first time, which sends the five requests
    // below, and true from then on, which only posts the event. The flag goes up when the requests
    // are sent, not when they are answered. This page begins to observe in onEnter, so the post is
    // for other listeners; its own dots are set in show.
    if (std::exchange(store.awardsRequested, true)) {
        post("activityRedIconStatus");
        return;
    }
    server.levelAwardList(this);
    server.newbieAwardList(this);
    server.getFreePowerStatus(this);
    server.totalLoginAwardList(this);
    server.vipAwards(this);
}

void HomeLayer::onEnter()
{
    Layer::onEnter(); // nothing lies beneath, so there is no shield
    listenToTouches({.began = [this](const Touch& touch) { return topInfo->offerPowerTip(touch.location); }});
    // These three handlers use the buttons without a null check, and show creates the buttons.
    // None of the events may be posted before show has finished.
    observe("newMailCountChange", &HomeLayer::updateNewMailCount);
    observe("activityRedIconStatus", &HomeLayer::setDailyGiftIcon);
    observe("vipAwardRedIcon", &HomeLayer::updateVipRedIcon);
    show();
    GuideListener::getInstance();
    scheduleOnce(&HomeLayer::delayCheckGuide, 0.1f);
}

void HomeLayer::show()
{
    setBackground("home/bg4.jpg");
    topInfo = TopInfo::addTo(*this);
    // 56 and 110 are the first two heights in kTallLayoutHeight; the board's top edge reaches 22
    // into them. In a window 1000 high it lies at 856.
    place(FormationSprite::create(), {.at = {getWidth() / 2, getHeight() - 56 - 110 + 22}, .anchor = Anchor::Top});
    buildSmallButtons();
    buildLargeButtons();
    // The refreshers come after both build calls, which set the button pointers they use.
    updateVipRedIcon();
    setDailyGiftIcon();
    updateNewMailCount();
    if (profileValue(&SelfInfo::new_email) != 0)
        CommonUtil::playEffect("sound/mail.wav");
}

void HomeLayer::buildSmallButtons()
{
    addButton("album", "图鉴", {76, kSmallRowY}, {this, &HomeLayer::open<AlbumLayer>});
    vipButton = addButton("vip", "VIP", {176, kSmallRowY}, {this, &HomeLayer::openVip});
    addButton("notice", "公告", {276, 150}, [] { openWebPage(WebPage::Notice); });
    addButton("set", "设置", {376, kSmallRowY}, {this, &HomeLayer::open<SettingLayer>});
    addButton({"month/card.png", "month/card.png", "月卡"}, {476, 150}, {this, &HomeLayer::open<MonthLayer>});
    addButton("help", "帮助", {576, 147}, openHelp);
}

/// Two rows where the window is tall enough; else one row of small buttons, without the two that repeat a tab.
void HomeLayer::buildLargeButtons()
{
    // The fixed heights add up to 956. A window 1136 high leaves 180 to spare, so the gap is about
    // 51, the lower row lies at about 325 and the upper one at about 521. At exactly 956 nothing
    // is spare and the short layout is used, which ignores both rows.
    const float spare = getHeight() - kTallLayoutHeight;
    const bool tall = spare > 0;
    const float gap = spare / 3.5f;
    const float lower = kSmallRowY + gap + 72 + 48;
    const float upper = lower + gap + 144;
    const auto add = [&](const char* name, const char* words, Vec2 whenTall, float xWhenShort, Callback<> action) {
        // In the short layout the four buttons share the height 274 at 0.6 of their size, at x 80,
        // 240, 400 and 560. These positions follow from the arguments below, not from the order of
        // the calls.
        Button* button =
            addButton(name, words, tall ? whenTall : Vec2{xWhenShort, kSmallRowY + 120}, std::move(action));
        button->setScale(tall ? 1 : 0.6f);
        return button;
    };

    // These actions make MainLayer take this page down while the tap is still being handled, so
    // they hold no pointer to the page. The bar's marker does not move with them.
    if (tall) {
        addButton("activity", "活动", {114, lower}, [] { MainLayer::current()->BottomBarClicked(MainTab::Activity); });
        addButton("battle", "比赛", {329, lower}, [] { MainLayer::current()->BottomBarClicked(MainTab::Battle); });
    }
    add("strategy", "战术", {526, lower + 6}, 560, {this, &HomeLayer::openStrategy});
    add("bag", "背包", {114, upper}, 80, {this, &HomeLayer::open<PackageLayer>});
    dailyButton = add("daily", "签到", {329, upper}, 240, {this, &HomeLayer::open<SignInLayer>});
    mailButton = add("msg", "邮件", {526, upper}, 400, {this, &HomeLayer::openMail});
}

Button* HomeLayer::addButton(const char* name, const char* words, Vec2 at, Callback<> action)
{
    // The name "vip" gives "home/btn_vip.png" and "home/btn_vip_f.png". The pointers handed on
    // below are good only until this function returns.
    const std::string normal = format("home/btn_%s.png", name);
    const std::string pressed = format("home/btn_%s_f.png", name);
    return addButton({normal.c_str(), pressed.c_str(), words}, at, std::move(action));
}

Button* HomeLayer::addButton(const ButtonPictures& pictures, Vec2 at, Callback<> action)
{
    return page::addButton(*this, pictures, at, [action = std::move(action)] {
        acknowledgeTap();
        action();
    });
}

void HomeLayer::openStrategy()
{
    // Level 25 itself is enough.
    if (profileValue(&SelfInfo::role_level) >= kStrategyLevel)
        open<StrategyLayer>();
    else
        Toast::show("战术系统25级开放");
}

void HomeLayer::openMail()
{
    // The count is cleared by opening the screen, whether or not a mail is then read.
    SelfInfo& profile = *DataCenter::getInstance()->selfInfo;
    profile.set("new_email", profile.new_email, 0);
    open<MailLayer>();
}

void HomeLayer::openVip()
{
    // VipLayer needs the player's level to be created, so open cannot serve here. Order 1 puts it
    // above the page's children of order 0.
    addChild(VipLayer::create(profileValue(&SelfInfo::vip_level)), 1);
}

void HomeLayer::setDailyGiftIcon()
{
    // There is a dot to move only while an award waits. Its y is half its own height below the
    // button's top: 85 for a dot 30 high on a button 100 high.
    if (Sprite* dot = setRedDot(*dailyButton, DataCenter::getInstance()->hasTotalAward(), kRedDotTag))
        dot->setPositionY(dailyButton->getHeight() - dot->getHeight() / 2);
}

void HomeLayer::updateVipRedIcon()
{
    setRedDot(*vipButton, DataCenter::getInstance()->hasVipAward(), kRedDotTag);
}

void HomeLayer::updateNewMailCount()
{
    // The old badge goes first, so that repeated events do not pile up badges and a count of zero
    // leaves none.
    mailButton->removeChildByTag(kMailCountTag);
    if (const int unread = profileValue(&SelfInfo::new_email); unread != 0)
        mailButton->place(CommonUtil::buildCountIcon(unread), {.at = {mailButton->getWidth(), mailButton->getHeight()},
                                                               .anchor = Anchor::TopRight,
                                                               .tag = kMailCountTag});
}

// An answer whose tag is not listed here is dropped without a word, so a new request in init needs
// its own branch.
void HomeLayer::storeAnswer(const std::string&, const std::string& tag, const Json& json)
{
    DataCenter& store = *DataCenter::getInstance();
    const Json& data = json["data"];
    if (tag == "config")
        storeConfiguration(data);
    else if (tag == "sectionList")
        store.updateSections(data);
    else if (tag == "vipAwards")
        store.updateVipAwards(data);
    else if (tag == "getPowerStatus")
        store.updateFreePowerStatus(data["status"].textInt());
    else if (tag == "levelAwardList")
        store.updateLevelAward(data);
    else if (tag == "newUserAwardList")
        store.updateNewbiewAward(data);
    else if (tag == "totalLoginAwardList")
        store.updateTotalLoginAward(data);
}

void HomeLayer::parseData(const std::string&, const std::string& tag, const Json&)
{
    const DataCenter& store = *DataCenter::getInstance();
    if (tag != "config")
        return;
    log("popup notice = %d", store.popNotice);
    // popNotice was written by storeConfiguration from this same answer, so storing has to come
    // before this call. With no tap behind it, acknowledgeTap still serves to close a web view
    // that is already open.
    if (store.popNotice && !isAtFirstTask()) {
        acknowledgeTap();
        openWebPage(WebPage::Notice);
    }
}

void HomeLayer::storeConfiguration(const Json& data)
{
    DataCenter& store = *DataCenter::getInstance();
    // Filling the level table is what keeps init from asking for the configuration again.
    store.updateLevelConfigs(data["attack_append"]);
    store.updateShoesConfig(data["shoes_conf"]);
    store.updatePosLevels(data["pos_level"]);
    store.popNotice = data["pop_notice"].textInt() != 0;
}

void HomeLayer::delayCheckGuide()
{
    // The first task takes precedence over the level. A player past it but below level 10 gets no
    // guide here.
    if (isAtFirstTask())
        guide::start("firstentergame");
    else if (profileValue(&SelfInfo::role_level) >= kAddRoleGuideLevel)
        checkAddRoleGuide();
}

/// Offered at most once at each level.
void HomeLayer::checkAddRoleGuide()
{
    // The key is made from the level alone: level 12 gives "level12".
    const std::string offered = format("level%d", profileValue(&SelfInfo::role_level));
    if (settings().getInt(offered) != 0)
        return;
    // The level is marked only when an open position without a card is found. With a full team
    // nothing is written, so a position emptied later at the same level still brings the guide.
    // The mark is flushed before the guide starts, and the first gap ends the search.
    for (int index = 0; index < team::openCount(); ++index) {
        if (!team::cardAt(index)) {
            settings().setInt(offered, 1);
            settings().flush();
            guide::start("addRole");
            return;
        }
    }
}
