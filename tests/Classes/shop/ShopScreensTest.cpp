// The shop's screens when answers are late, odd or refused, and their side of the tutorial.
#include "Classes/cards/DetailLayer.h"
#include "Classes/core/Core.h"
#include "Classes/home/MainLayer.h"
#include "Classes/shop/AwardWidget.h"
#include "Classes/shop/MailWidget.h"
#include "Classes/shop/VipLayer.h"
#include "Classes/widgets/BaseIcon.h"
#include "tests/Classes/shop/ShopTest.h"

using namespace engine;

namespace {

// The tests here mostly disturb one exchange with the practice server, by holding, refusing or
// replacing an answer, and then check what is left on the stage and in the store.
class ShopScreens : public ShopTest {
protected:
    // Compares the point that the guide names with the centre of the target's box, allowing a
    // difference of less than one unit. The assertion on a missing point ends only this helper, so
    // the calling test carries on after it fails.
    void expectHookAt(const std::string& stem, const Target& target)
    {
        const std::optional<Vec2> centre = askGuide(stem);
        ASSERT_TRUE(centre) << stem;
        EXPECT_LT((*centre - expect(target)->getWorldBox().centre()).length(), 1) << stem;
    }

    /// The offer that a refusal with this code brings up on the home screen, confirmed.
    void acceptOfferFor(int code)
    {
        // The refusal is set up before the purchase is attempted, and its code alone decides which
        // offer appears. The offer must have settled before it can be confirmed, and the last wait
        // gives the screen behind it time to open.
        server().refuse("/user/buyPower", code);
        GameRequest::getInstance()->buyPower(as<BaseLayer>(expect("class:HomeLayer")));
        settle();
        confirm();
        wait(1);
    }
};

TEST_F(ShopScreens, TheSharedOffersOpenTheRechargeAndVipScreens)
{
    acceptOfferFor(2);
    tap("class:HomeLayer > class:RechargeLayer > image:signin/gb01");

    // Today's purchases of arena fights are used up on the server, whose profile the VIP page's list carries.
    server().editPlayer([](practice::Player& player) { player.today["arenaBought"] = 1 + player.vipLevel; });
    // The veteran has VIP level 3, so the edit above sets the day's arena purchases to 4. Both
    // codes must lead to the same page, and each round closes the screen so that the next starts
    // from home again.
    for (const int code : {201, 600}) {
        acceptOfferFor(code);
        EXPECT_EQ(find<PageView>(expect("class:VipLayer"))->getPageIndex(), 3) << code;
        tap("class:VipLayer > image:signin/gb01");
        expectNo("class:VipLayer");
    }
}

TEST_F(ShopScreens, AGiftsCardOpensAboveTheVipScreenAndOutlivesIt)
{
    acceptOfferFor(201);
    tap("class:VipLayer > image:shorts/");
    DetailLayer* detail = waitFor<DetailLayer>();
    VipLayer* vip = find<VipLayer>();
    EXPECT_EQ(drive::classOf(*detail), "ShortDetailLayer");
    // The card has to be a sibling of the VIP screen, not its child, or it would go when that
    // screen is removed. The higher order keeps it drawn on top while both are there.
    EXPECT_EQ(detail->getParent(), vip->getParent());
    EXPECT_GT(detail->getOrder(), vip->getOrder());

    vip->removeFromParent();
    wait(1);
    tap("class:ShortDetailLayer > image:signin/gb01");
    EXPECT_EQ(find<DetailLayer>(), nullptr);
}

TEST_F(ShopScreens, TwoVipListsLeaveOneSetOfPages)
{
    // Holding the route leaves two requests open at once, one from the button and one from the
    // event, so that both answers arrive at a page that is already there.
    server().hold("/pay/vipPriv");
    tap("image=home/btn_vip.png");
    post("vipLevelChange");
    settle();
    server().release("/pay/vipPriv");
    settle();
    // The second list has to replace the first: appending it would leave 26 pages and a second
    // copy of the first picture.
    EXPECT_EQ(find<PageView>()->getPages().size(), 13u);
    EXPECT_EQ(count("image=vipAward/t1.png"), 1);
}

TEST_F(ShopScreens, PicturesThatTheServersNumbersMissAreLeftOut)
{
    for (const char* picture : {"mall/77.png", "vipAward/77.png", "vipAward/78.png", "act_level/77.png"})
        allowMissing(picture);
    // Both fields of the store get 77, a number for which the shop and the VIP screen have no
    // picture.
    store().selfInfo->draw_left = store().selfInfo->vip_level = 77;
    // The privilege text holds two entries parted by a bar, and the second is looked up on its own
    // further down, so the list must still be split and shown although its pictures are absent.
    server().replace("/pay/vipPriv", R"({"code":0,"data":{"vip":[{"level":"77","privilege":"甲|乙","status":"2"}]}})");
    server().replace("/user/levelAwardList", R"({"code":0,"data":[{"level":77,"award":"1:0:5","status":2}]})");

    openShop();
    expect("image=mall/cz01.png");
    tap("image=mall/btn_vip.png");
    expect("text=乙");
    openActivity("act_level");
    expect("class:LevelWidget > image=act_newbie/lq03.png");
    // The log line proves that the picture was really looked for, so the test cannot pass merely
    // because the row never asked for it.
    EXPECT_TRUE(logged("没有找到资源:act_level/77.png"));
}

TEST_F(ShopScreens, DrawsTakeOneTapAtATimeAndALateAnswerShowsNothingButIsKept)
{
    const char* const path = "/shop/drawTenTimes";
    openShop();
    server().refuse(path, 7);
    // Three taps 0.4 seconds apart may send only one request, even though the server refuses it at
    // once and no answer is left outstanding.
    for (int taps = 0; taps < 3; ++taps) {
        driver().tap("image=mall/cz01.png");
        wait(0.4f);
    }
    EXPECT_EQ(server().requests(path).size(), 1u);

    server().restore(path);
    server().hold(path);
    // The pause sets the next tap apart from the burst before it, so that it counts as a new draw.
    wait(1);
    tap("image=mall/cz01.png");
    tap("image=mall/cz01.png");
    // One request is the refused draw and the other is the held one. The second tap on the held
    // draw adds nothing.
    EXPECT_EQ(server().requests(path).size(), 2u);

    // Changing the tab while the answer is held takes the draw's page away. The released answer
    // may then open no reveal, yet its gains must reach the store and its purchase must be
    // reported once. The refused draw is not reported at all.
    tap("image=mall/tab_exchange.png");
    server().release(path);
    settle();
    expectNo("class:GetCardLayer");
    EXPECT_EQ(count("class:MallTopInfo"), 1);
    EXPECT_EQ(reported, Texts{"onPurchase(超值10连抽, 1, 240)"});
    expectAgreement();
}

TEST_F(ShopScreens, ADrawWithoutGainsStillOpensTheRevealThatTheLevelUpWaitsFor)
{
    openShop();
    for (const auto& [path, button] : {std::pair{"/shop/drawTenTimes", "image=mall/cz01.png"},
                                       {"/shop/eqBox", "image=mall/shortBox1.png"},
                                       {"/shop/drawShoes", "image=mall/cyc01.png"}}) {
        SCOPED_TRACE(path);
        server().replace(path, R"({"code":0,"data":{}})");
        // The level-up screen is pending here and appears only once the reveal has closed. If an
        // empty answer skipped the reveal, nothing would bring the level-up screen up.
        store().showlevelup = true;
        wait(1);
        tap(button);
        settle();
        expect("class:GetCardLayer");
        shot("reveal");
        closeReveal();
        shot("levelup");
        // The level-up screen is taken away by hand so that the next kind of draw starts with a
        // clear shop.
        expect("class:LevelupLayer")->removeFromParent();
    }
}

TEST_F(ShopScreens, TheTutorialFindsTheShopsTargetsAndItsDrawIsNotReported)
{
    openShop();
    wait(0.2f);
    expectHookAt("draw10", "image=mall/cz01.png");
    // For this tab the named point need only lie inside the parent of the picture, not at its
    // centre.
    EXPECT_TRUE(expect("image=mall/tab_evolve.png")->getParent()->containsWorldPoint(askGuide("evolveTabPos").value()));
    // The event stands in for a tap on the draw button. The request it causes carries the guide
    // mark, and that draw must not show up among the analytics calls.
    post("draw10");
    settle();
    closeReveal();
    EXPECT_EQ(sent("/shop/drawTenTimes", "guide"), Texts{"1"});
    EXPECT_EQ(reported, Texts{});

    post("exchangeTab");
    expectNo("class:LotteryLayer");
}

TEST_F(ShopScreens, TheTutorialFindsTheLevelRewardsAndGoesOnOnlyAfterAClaim)
{
    tap("image=home/tab_activity.png");
    expectHookAt("levelPagePos", "image=act_level/icon.png");
    post("levelPage");
    post("scroll20");
    wait(1);
    expectHookAt("level20RewardPos", "class:LevelWidget#4 > image:act_newbie/lq01");
    // Heights are measured from the bottom of the window, so this puts the top edge of the fourth
    // row 350 units below the top of the window.
    EXPECT_NEAR(expect("class:LevelWidget#4")->getWorldBox().top(), windowSize().height - 350, 1);

    // The listener shares ownership of the counter, so the count stays valid for as long as the
    // listener exists.
    const auto advances = std::make_shared<int>();
    open(Node::create())->observe("loadNextGuide", [advances] { ++*advances; });
    post("level20Reward");
    // Sending the claim is not enough: the guide moves on when the answer has come, which is why
    // the count is read both before and after settling.
    EXPECT_EQ(*advances, 0);
    settle();
    EXPECT_EQ(*advances, 1);
    EXPECT_FALSE(askGuide("level20RewardPos"));

    // The reward is already claimed, so repeating the event must not push the guide a second step.
    post("level20Reward");
    settle();
    EXPECT_EQ(*advances, 1);
}

TEST_F(ShopScreens, ALongAwardListBuildsTheRowsOnScreenAndTheTutorialStillFindsItsReward)
{
    // Two thousand rewards of two lots of diamonds each, which glow; that of level 20 can be claimed.
    std::string rows;
    // Levels 5 to 10000 in steps of 5 make 2000 rows, and level 20 is the fourth of them.
    for (int level = 5; level <= 10'000; level += 5)
        rows += format(R"(%s{"level":%d,"award":"2:0:100,2:0:200","status":%d})", level == 5 ? "" : ",", level,
                       level == 20 ? 0 : 2);
    server().replace("/user/levelAwardList", R"({"code":0,"data":[)" + rows + "]}");
    allowMissing("act_level/*.png");
    // The icons are counted instead of the rows, because each built row holds two of them: 40
    // icons mean at most 20 rows with content.
    const auto glowing = [] { return findAll<BaseIcon>().size(); };
    tap("image=home/tab_activity.png");
    post("levelPage");
    wait(1);
    // A row widget exists for every reward from the start; only its content is left until it comes
    // near the window.
    EXPECT_EQ(findAll<LevelWidget>().size(), 2000u);
    EXPECT_LE(glowing(), 40u);
    shot("top");

    // Scrolled to the end, the rows at the top are gone with their glow, and the tutorial still finds level 20.
    auto* list = as<ListView>(findAll<LevelWidget>().front()->getParent()->getParent());
    list->jumpToPercent(100);
    wait(0.1f);
    EXPECT_LE(glowing(), 40u);
    // The first row is still in the list but has given up its children, while the last one now has
    // its own.
    EXPECT_TRUE(findAll<LevelWidget>().front()->getChildren().empty());
    EXPECT_FALSE(findAll<LevelWidget>().back()->getChildren().empty());
    shot("end");
    EXPECT_TRUE(askGuide("level20RewardPos"));
    post("scroll20");
    wait(1);
    expectHookAt("level20RewardPos", "class:LevelWidget#4 > image:act_newbie/lq01");
    EXPECT_LE(glowing(), 48u);
}

TEST_F(ShopScreens, ThePanelShowsOnlyOpenPagesAndJumpsToTheNewLevel)
{
    server().replace(
        "/act/actButton",
        R"({"code":0,"data":{"new_login_gift":"0","restore_power":1,"level_reward":"1","mys_store":"1"}})");
    // The pending level makes the page scroll to that level's row. It is set before the panel
    // opens and has to be used up, as the zero below shows, so that a later opening does not jump
    // again.
    store().awardLevel = 30;
    MainLayer::current()->showActivityLayer(2);
    settle();
    wait(1);
    EXPECT_EQ(find<PageView>()->getPages().size(), 2u);
    // Finding the picture would not be enough, since it could exist outside the window; it has to
    // be at least partly in view.
    EXPECT_TRUE(drive::partInView(*expect("image=act_level/30.png")));
    EXPECT_EQ(store().awardLevel, 0);
}

TEST_F(ShopScreens, AShortageIsNoSuccessfulClaim)
{
    const struct {
        const char *page, *path, *button;
    } claims[] = {
        {"act_newbie", "/user/newUserAward", "class:NewbieLayout > image:act_newbie/lq01"},
        {"act_power", "/user/getPower", "image=act_power/eat.png"},
        {"act_level", "/user/levelAward", "class:LevelWidget#1 > image:act_newbie/lq01"},
        {"act_firstRecharge", "/pay/firstPayGift", "image:act_firstRecharge/bt01"},
    };
    for (const auto& [page, path, button] : claims) {
        // The page's key doubles as the server's message, so the toast proves that this very
        // refusal was shown. The button must still be there afterwards, since nothing was claimed.
        server().refuse(path, 2, page);
        openActivity(page);
        tap(button);
        EXPECT_EQ(texts(expect("class:Toast")), Texts{page});
        expect(button);
    }
}

TEST_F(ShopScreens, AClaimAnsweredAfterItsScreenHasGoneStillCounts)
{
    // An activity page goes with a change of tab; a screen over home is taken off the stage.
    const struct {
        const char *page, *path, *button, *screen;
    } claims[] = {
        {"act_newbie", "/user/newUserAward", "class:NewbieLayout > image:act_newbie/lq01", nullptr},
        {"act_power", "/user/getPower", "image=act_power/eat.png", nullptr},
        {"act_level", "/user/levelAward", "class:LevelWidget#1 > image:act_newbie/lq01", nullptr},
        {"act_firstRecharge", "/pay/firstPayGift", "image:act_firstRecharge/bt01", nullptr},
        {"home/btn_daily.png", "/user/totalLoginAward", "image=signin/btn_get.png", "SignInLayer"},
        {"home/btn_msg.png", "/act/emailAward", "image=message/lj.png", "MailLayer"},
    };
    // The claims pay in different goods, so the role is compared as a whole: a change in any of
    // the four values shows that the server granted something.
    const auto role = [this] {
        const practice::Player player = server().player();
        return std::tuple(player.diamonds, player.coins, player.cards.size(), player.stamina);
    };
    for (const auto& [page, path, button, screen] : claims) {
        SCOPED_TRACE(page);
        const auto before = role();
        // The route is held before the tap, so that the screen is gone by the time the answer
        // arrives.
        server().hold(path);
        if (screen)
            tap(std::string("image=") + page);
        else
            openActivity(page);
        tap(button);
        if (screen)
            expect(std::string("class:") + screen)->removeFromParent();
        else
            tap("image=home/tab_home.png");
        server().release(path);
        settle();

        // Without this check a refused claim would pass unnoticed, because the store and the
        // server also agree when nothing has changed.
        ASSERT_NE(role(), before) << "the server refused";
        expectAgreement();
        // The agreement check does not cover stamina, so it is compared here.
        EXPECT_EQ(store().selfInfo->current_power, server().player().stamina);
        const Texts header = texts(expect("class:TopInfo"));
        EXPECT_NE(std::ranges::find(header, std::to_string(store().selfInfo->stone)), header.end());
        expectNo("class:GetCardLayer");
    }
}

TEST_F(ShopScreens, ARowOutlivesTheStoresList)
{
    openActivity("act_newbie");
    // Emptying the store's list while the rows are on screen shows that a row keeps its own hold
    // on its record: the tap must still send id 1.
    store().updateNewbiewAward(Json::parse("[]"));
    tap("class:NewbieLayout > image:act_newbie/lq01");
    EXPECT_EQ(sent("/user/newUserAward", "id"), Texts{"1"});
}

TEST_F(ShopScreens, EachCatalogueAnswerOpensTheKindThatWasAskedFor)
{
    openActivity("act_firstRecharge");
    shot("firstPay");
    // Both requests go to one route for the same number, 60009, and are open together. Each answer
    // therefore has to be matched to the kind its own request asked for, giving one screen of
    // each.
    server().hold("/card/equipDetail");
    tap("image=shirts/60009.png");
    tap("image=shorts/60009.png");
    server().release("/card/equipDetail");
    settle();
    EXPECT_EQ(count("class:ShirtCardDetailLayer"), 1);
    EXPECT_EQ(count("class:ShortDetailLayer"), 1);
}

TEST_F(ShopScreens, TheMysteryGoodsWaitForTheirOffer)
{
    server().hold("/shop/mysStore");
    openActivity("act_mystery");
    // Until the offer has arrived the goods have no price to confirm, so this tap must open no
    // dialog; the same tap after the release does.
    tap("image=act_mystery/top01.png");
    expectNo("class:DialogLayer");
    server().release("/shop/mysStore");
    settle();
    tap("image=act_mystery/top01.png");
    expect("text:确定花费");
}

TEST_F(ShopScreens, AMailShowsAFaceOnlyWhenItNamesOneAndGrowsWithItsText)
{
    allowMissing("vipAward/77.png");
    const auto rowOf = [](const char* face, std::string text) {
        const auto mail = makeRef<MailInfo>();
        mail->send_userid = 5;
        mail->email_ico = face;
        mail->email_text = std::move(text);
        // Off the stage a row has only its size, until it is asked for its parts.
        MailWidget* row = MailWidget::create(mail);
        row->buildNow();
        return row;
    };
    // The first text is empty, the second lacks the fourth part, and the third has four parts but
    // begins with 0. None of them names a face.
    for (const char* face : {"", "15,1,9", "0,1,9,3"})
        EXPECT_TRUE(rowOf(face, "好")->getChildrenOf<ImageView>().empty()) << face;
    // The picture for 77 is missing, but the label still has to name the level.
    EXPECT_EQ(texts(rowOf("15,1,9,77", "好")).back(), "vip 77");
    EXPECT_GT(rowOf("", "一\n二\n三\n四\n五")->getHeight(), rowOf("", "一")->getHeight());

    server().replace("/act/emailList", R"({"code":0,"data":[]})");
    tap("image=home/btn_msg.png");
    expect("text:您当前还没有收到任何邮件");
}

} // namespace
