// Spending diamonds and claiming rewards, by taps, each time until the client and the server agree.
#include "tests/Classes/shop/ShopTest.h"
#include "tests/support/Agreement.h"

using namespace engine;

namespace {

// Drives the game by taps through its shop, VIP, activity, mail and sign-in screens, and checks
// what became of each purchase or claim. A test opens a screen, taps a picture, closes the reveal
// or answers the dialog that follows, then compares the texts shown, the requests that the server
// recorded and the values in the store. Many tests end in expectAgreement(), which holds the
// client to the server's state. The recorded requests pile up within a test, so a test that counts
// them from some point on clears them there first.
class ShopJourney : public ShopTest {
protected:
    // The dot is looked for under the picture itself, so one on another button does not count. The
    // answer is also false when the picture is not on screen at all, which is why the tests check
    // for the dot before the claim as well as after it.
    static bool hasDot(const std::string& picture) { return sees("image=" + picture + " > image=home/notice3.png"); }
};

TEST_F(ShopJourney, EveryOfferIsBoughtAtItsShownPrice)
{
    // The order of the rows matters: icon2 costs 10 the first time and 20 the second, so its rows
    // must stay in rising order. A null report means that no purchase may be reported, and a null
    // toast means that the purchase ends in a reveal to be closed.
    const struct {
        const char* button;
        int price;
        const char* report;
        const char* toast = nullptr;
    } offers[] = {
        {"cz01", 240, "onPurchase(超值10连抽, 1, 240)"},
        {"btn_role1", 300, "onPurchase(人物宝箱, 1, 300)"},
        {"shirtBox2", 300, "onPurchase(装备宝箱, 1, 300)"},
        {"shortBox1", 300, "onPurchase(装备宝箱, 1, 300)"},
        {"cyc01", 30, "onPurchase(单抽鞋子, 1, 30)"},
        {"icon2", 10, "onPurchase(兑换银币, 1, 10)", "兑换成功"},
        {"icon2", 20, "onPurchase(兑换银币, 1, 20)", "兑换成功"},
        {"btn_buy", 50, nullptr, "购买成功"},
    };
    openShop();
    shot("draws");
    for (const auto& [button, price, report, toast] : offers) {
        SCOPED_TRACE(button);
        // Worked out before the tap, since the purchase changes the server's diamonds. With 1000
        // diamonds, the row priced 240 must leave 760 on the top bar.
        const int left = server().player().diamonds - price;
        // Emptied for each row, so that the comparison below sees only this row's report and would
        // catch a doubled one.
        reported.clear();
        tap(format("image=mall/%s.png", button));
        if (toast)
            expect(format("text=%s", toast));
        else
            closeReveal();

        expect(format("class:MallTopInfo > text=%d", left));
        EXPECT_EQ(reported, report ? Texts{report} : Texts{});
        expectAgreement();
    }
    // No requests are cleared in this test, so both box purchases are still on record in the order
    // of the rows: the shirt box sent 7, the shorts box 8.
    EXPECT_EQ(sent("/shop/eqBox", "type"), (Texts{"7", "8"}));
    // The two exchanges above cost 10 and 20, so the next one is offered at 30.
    expect("text:30钻石兑换20000银币");
    wait(3);
    shot("lower");
}

TEST_F(ShopJourney, AHastyDoubleTapSpendsOnce)
{
    // A road marked asks puts a confirmation between the button and the request, so its dialog has
    // to be answered before anything is sent.
    const struct {
        const char* name;
        std::function<void(ShopJourney&)> open;
        const char* button;
        const char* path;
        bool asks = false;
    } roads[] = {
        {"ten-draw", &ShopJourney::openShop, "image=mall/cz01.png", "/shop/drawTenTimes"},
        {"player box", &ShopJourney::openShop, "image=mall/btn_role1.png", "/shop/roleBox"},
        {"shirt box", &ShopJourney::openShop, "image=mall/shirtBox2.png", "/shop/eqBox"},
        {"shorts box", &ShopJourney::openShop, "image=mall/shortBox1.png", "/shop/eqBox"},
        {"shoes", &ShopJourney::openShop, "image=mall/cyc01.png", "/shop/drawShoes"},
        {"coins", &ShopJourney::openShop, "image=mall/icon2.png", "/shop/coinExc"},
        {"skips", &ShopJourney::openShop, "image=mall/btn_buy.png", "/shop/buySkipFight"},
        {"mystery store", [](ShopJourney& game) { game.openActivity("act_mystery"); }, "image=act_mystery/super01.png",
         "/shop/mysStoreExchange", true},
        {"arena fights", [](ShopJourney& game) { game.tap("image:home/tab_ladder"); }, "image=ladder/btn_buy.png",
         "/user/buyArena", true},
    };
    for (const auto& [name, open, button, path, asks] : roads) {
        SCOPED_TRACE(name);
        // Each road starts from the home tab, whatever screen the one before it ended on.
        tap("image=home/tab_home.png");
        open(*this);
        // Cleared once the screen is open, so that only the double tap counts. The shirt and
        // shorts boxes share a path, and without this the second would find the first one's
        // request too.
        server().clearRequests();
        doubleTap(button);
        // The confirming button gets a double tap as well, since it could send the request twice
        // just as the first button could.
        if (asks)
            doubleTap("image:talk/qd01");
        wait(1);
        settle();

        // Exactly one: none would mean that the taps never reached the server, two that the player
        // paid twice.
        EXPECT_EQ(server().requests(path).size(), 1u);
        expectAgreement();
        // A loop, because some roads end without a reveal; for those it does nothing.
        while (sees("class:GetCardLayer"))
            closeReveal();
        // A second dialog, opened by the second tap, would still be standing here.
        expectNo("image:talk/qd01");
    }
}

TEST_F(ShopJourney, AShortageLeadsToRechargingAndOnToTheVipScreenAndBack)
{
    // One diamond short of the ten-draw's price of 240.
    setDiamonds(239);
    openShop();
    EXPECT_EQ(texts(expect("image=mall/cz01.png")), Texts{"240"});
    EXPECT_EQ(texts(expect("image=mall/cyc01.png")), (Texts{"30", "7"}));

    tap("image=mall/cz01.png");
    confirm();
    EXPECT_EQ(drive::classOf(*expect("class:RechargeLayer")->getParent()), "MallLayer");
    tap("image=recharge/sm1.png");
    wait(1);
    tap("image=vipAward/cz01.png");
    expectNo("class:VipLayer");
    // Going back from the VIP screen must return to the recharge layer already open, not stack
    // another on it.
    EXPECT_EQ(count("class:RechargeLayer"), 1);
}

TEST_F(ShopJourney, VipGiftsAreDescribedAndClaimedAndLeadToTheFirstRecharge)
{
    openShop();
    tap("image=mall/btn_vip.png");
    wait(1);
    PageView* pages = find<PageView>();
    // An assertion, because the claim below goes by the page shown: it must send level 3.
    ASSERT_EQ(pages->getPageIndex(), 3);
    shot("vip");

    tap("class:VipLayer > class:BaseIcon#1");
    expect("class:Toast > text=60000银币");
    tap("image=vipAward/lq01.png");
    closeReveal();
    tap("image=vipAward/lq04.png");
    // Two buttons were tapped but one request is on record, so the tap on lq04 sent nothing.
    EXPECT_EQ(sent("/pay/getVipReward", "level"), Texts{"3"});
    expectAgreement();

    pages->scrollToPage(0);
    wait(1);
    shot("vip0");
    tap("image=vipAward/first.png");
    wait(1);
    expect("image=act_firstRecharge/bt01.png");
    expectNo("class:VipLayer");
}

TEST_F(ShopJourney, TheNewbieGiftAndTheFreeStaminaAreClaimedAndTheirDotsGo)
{
    openActivity("act_newbie");
    shot("newbie");
    EXPECT_TRUE(hasDot("act_newbie/icon.png"));
    tap("class:NewbieLayout > image:act_newbie/lq01");
    closeReveal();
    expect("class:NewbieWidget#1 > image=act_newbie/got.png");
    EXPECT_FALSE(hasDot("act_newbie/icon.png"));
    EXPECT_EQ(sent("/user/newUserAward", "id"), Texts{"1"});

    tap("image=act_power/icon.png");
    wait(1);
    shot("power");
    EXPECT_TRUE(hasDot("act_power/icon.png"));
    // Read before the tap, as the claim raises it by 60.
    const int stamina = store().selfInfo->current_power;
    tap("image=act_power/b.png");
    expect("text=恢复体力+60");
    expect("text=下次吃面时间");
    EXPECT_EQ(store().selfInfo->current_power, stamina + 60);
    EXPECT_FALSE(hasDot("act_power/icon.png"));
    // A second helping is refused with a text, and the agreement check then shows that neither
    // side alone added stamina for it.
    tap("image=act_power/b.png");
    expect("text=还没到吃面的时间");
    expectAgreement();
}

TEST_F(ShopJourney, ALevelRewardIsClaimedWithoutAskingForTheListAgain)
{
    openActivity("act_level");
    // Cleared after the page has opened, so that a list fetched on opening does not count against
    // the check for an empty record below.
    server().clearRequests();
    tap("class:LevelWidget#2 > image:act_newbie/lq01");
    closeReveal();
    shot("level");
    expect("class:LevelWidget#2 > image=act_newbie/got.png");
    EXPECT_EQ(sent("/user/levelAward", "id"), Texts{"10"});
    EXPECT_TRUE(server().requests("/user/levelAwardList").empty());
    expectAgreement();
}

TEST_F(ShopJourney, TheMysteryStoreAsksFirstAndOffersARechargeWhenShort)
{
    openActivity("act_mystery");
    shot("mystery");
    expect("text=2025-06-03 00:00:00");
    tap("image=act_mystery/super01.png");
    decline();
    tap("image=act_mystery/super01.png");
    confirm();
    closeReveal();
    // The offer was tapped twice, declined and then confirmed; the single entry shows that
    // declining sent nothing.
    EXPECT_EQ(sent("/shop/mysStoreExchange", "type"), Texts{"2"});
    expectAgreement();

    setDiamonds(1);
    tap("image=act_mystery/top01.png");
    confirm();
    expect("text=钻石不足，现在去充值？");
    confirm();
    expect("class:ActivityLayer > class:RechargeLayer");
    // The second entry shows that the exchange was sent to the server even with 1 diamond, before
    // the recharge was offered.
    EXPECT_EQ(sent("/shop/mysStoreExchange", "type"), (Texts{"2", "1"}));
}

TEST_F(ShopJourney, TheHolidayPageOnlyShows)
{
    openActivity("act_holiday");
    shot("holiday");
    server().clearRequests();
    tap("image:act_holiday/zsc01");
    tap("image:act_holiday/mfc01");
    expect("text=20 冷泉澈");
    EXPECT_TRUE(server().requests().empty());
}

TEST_F(ShopJourney, MailKeepsItsCountAtHomeUntilTheRewardIsClaimed)
{
    const char* const button = "image=home/btn_msg.png";
    EXPECT_EQ(texts(expect(button)), Texts{"3"});
    tap(button);
    shot("mail");
    expect("class:MailWidget#2 > image=vipAward/9.png");
    expect("class:MailWidget#3 > image=message/system.png");
    tap("class:MailWidget#3");
    tap("class:MailLayer > image:signin/gb01");
    EXPECT_EQ(texts(expect(button)), Texts{"1"});

    tap(button);
    tap("image=message/lj.png");
    closeReveal();
    tap("image=message/yl.png");
    EXPECT_EQ(sent("/act/emailAward", "id"), Texts{"3"});
    tap("class:MailLayer > image:signin/gb01");
    // At zero the badge has no text at all, rather than a 0.
    EXPECT_EQ(texts(expect(button)), Texts{});
    expectAgreement();
}

// The badge shows the count that the server last told; a mail that came since, with an answer that says nothing of the
// mail, waits for the next answer that does, and the soak's comparison must not take it for a count the game lost.
TEST_F(ShopJourney, MailThatCameWithAnAnswerSilentOnMailWaitsForTheNextCount)
{
    const char* const button = "image=home/btn_msg.png";
    // Reads the server's state and grants anew at each call, so the same check can be repeated
    // after every step.
    const auto findings = [this] {
        return drive::badgeDisagreements(server().player(), drive::lastMailCountTold(server().grants()),
                                         clock::seconds());
    };
    const int told = store().selfInfo->new_email;
    // The test needs a count above zero: the badge shows no number at zero.
    ASSERT_NE(told, 0);

    EXPECT_EQ(mailComesUntold(), told);
    EXPECT_EQ(drive::lastMailCountTold(server().grants()), told);
    EXPECT_EQ(texts(expect(button)), Texts{std::to_string(told)});
    EXPECT_EQ(findings(), std::vector<std::string>{});

    // The VIP page's list comes with the profile, which counts it.
    tap("image=home/btn_vip.png");
    wait(1);
    tap("class:VipLayer > image:signin/gb01");
    EXPECT_EQ(drive::lastMailCountTold(server().grants()), told + 1);
    EXPECT_EQ(texts(expect(button)), Texts{std::to_string(told + 1)});
    EXPECT_EQ(findings(), std::vector<std::string>{});

    // The mailbox lists it, and the count that the game works out on closing it is the server's again.
    tap(button);
    waitFor("class:MailWidget");
    tap("class:MailLayer > image:signin/gb01");
    const int toRead = drive::mailsToRead(server().player());
    EXPECT_EQ(drive::lastMailCountTold(server().grants()), toRead);
    EXPECT_EQ(texts(expect(button)), Texts{std::to_string(toRead)});
    EXPECT_EQ(findings(), std::vector<std::string>{});

    // A count that the game was told and lost is still found.
    store().selfInfo->new_email = 0;
    // The store's 0 is a disagreement only because toRead is not 0; the whole message is compared,
    // so both numbers must be right.
    EXPECT_EQ(findings(), (std::vector<std::string>{format("unread mail: the store has 0, the server %d", toRead)}));
}

// An answer that the HTTP client has given up on tells the game nothing, although the server acted on its request: the
// count that the store is held to is that of the newest answer that the game has had.
TEST_F(ShopJourney, AMailCountInAnAnswerGivenUpOnIsNotHeard)
{
    drive::MailCountHeard heard;
    // Holds the answer for the given seconds. The grants are noted between the tap and the
    // release, when the server has acted but the game has heard nothing, and the stamp is read
    // straight after the tap so that it belongs to this request.
    const auto askForVipList = [&](float answeredAfter) {
        server().hold("/pay/vipPriv");
        const std::size_t acted = server().grants().size();
        tap("image=home/btn_vip.png");
        heard.noteActedOn(door::lastStamped(), server().grants(acted));
        wait(answeredAfter);
        server().release("/pay/vipPriv");
        settle();
        tap("class:VipLayer > image:signin/gb01");
    };
    // Takes the count as an argument, so that the same state can be judged by what the game heard
    // and by what the server recorded.
    const auto findings = [&](std::optional<int> told) {
        return drive::badgeDisagreements(server().player(), told, clock::seconds());
    };
    askForVipList(1);
    const int told = store().selfInfo->new_email;
    EXPECT_EQ(heard.count(), told);

    EXPECT_EQ(mailComesUntold(), told);
    // The limit is in milliseconds, so this waits one second longer than the HTTP client does, and
    // the answer is released too late.
    askForVipList(http::limits().whole.count() / 1000.f + 1);
    EXPECT_EQ(drive::lastMailCountTold(server().grants()), told + 1);
    EXPECT_EQ(heard.count(), told);
    EXPECT_EQ(findings(heard.count()), std::vector<std::string>{});
    // The counterpart of the check above: judged by the server's own record, which includes the
    // answer given up on, the same store would be reported as wrong.
    EXPECT_NE(findings(drive::lastMailCountTold(server().grants())), std::vector<std::string>{});

    // The next answer that the game has tells it, and the store is held to that.
    askForVipList(1);
    EXPECT_EQ(heard.count(), told + 1);
    EXPECT_EQ(findings(heard.count()), std::vector<std::string>{});
}

TEST_F(ShopJourney, ALoginAwardIsClaimedAndItsDotAtHomeGoes)
{
    EXPECT_TRUE(hasDot("home/btn_daily.png"));
    tap("image=home/btn_daily.png");
    shot("signin");
    tap("image=signin/btn_get.png");
    expect("text=领取成功");
    closeReveal();
    expectNo("image=signin/btn_get.png");
    tap("class:SignInLayer > image:signin/gb01");
    // Looked for only after the sign-in layer is closed, when the home screen shows again.
    EXPECT_FALSE(hasDot("home/btn_daily.png"));
    expectAgreement();
}

} // namespace
