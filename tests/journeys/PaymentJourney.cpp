// Paying with money: the recharge screen, the desktop's payment platform and the practice server together.
#include "Classes/core/Session.h"
#include "tests/Classes/shop/ShopTest.h"

using namespace engine;

namespace {

constexpr char kSettle[] = "/msdk/payResult";
constexpr char kCheck[] = "/pay/payResult";

class PaymentJourney : public ShopTest {
public:
    void openRecharge() { tap("image=mall/btn_ recharge.png"); }
    void choose(int yuan) { tap(format("class:RechargeLayer > image:recharge/%d-1", yuan)); }
    void buy(int yuan)
    {
        choose(yuan);
        expect(format("text=确定花费%d元购买%d钻石?", yuan, yuan * 10));
        confirm();
    }
    void close() { tap("class:RechargeLayer > image:signin/gb01"); }
    /// Money that the player has at the platform beforehand.
    void deposit(int yuan)
    {
        host().topUp(yuan);
        letTimePass();
    }
    /// Pays, and logs out while the game server's answer is still on its way.
    void logOutBeforeTheCheck()
    {
        server().hold(kCheck);
        openShop();
        openRecharge();
        buy(10);
        waitUntil([this] { return server().heldCount() == 1; });
        Session::logOut();
        letTimePass();
    }
    void letTimePass(float seconds = 1)
    {
        wait(seconds);
        settle();
    }
};

struct PaymentRun {
    const char* name;
    void (*play)(PaymentJourney&);
    /// The amounts that reach the payment server, and the shortfalls that the player pays at the platform meanwhile.
    ShopTest::Texts amounts;
    ShopTest::Texts topUps;
    int diamonds;
    int celebrations;

    friend std::ostream& operator<<(std::ostream& out, const PaymentRun& run) { return out << run.name; }
};

const PaymentRun kRuns[] = {
    {"EnoughBalance",
     [](PaymentJourney& game) {
         game.deposit(100);
         game.buy(100);
     },
     {"100"},
     {"100"},
     1000,
     1},
    {"TopUpOfTheShortfall",
     [](PaymentJourney& game) {
         game.deposit(40);
         game.buy(100);
     },
     {"100", "100"},
     {"40", "60"},
     1000,
     1},
    {"DoubledOnlyOnce",
     [](PaymentJourney& game) {
         game.buy(30);
         game.waitFor("image=recharge/30-1_2.png");
         EXPECT_EQ(game.count("image=recharge/first.png"), 2);
         game.buy(30);
     },
     {"30", "30", "30", "30"},
     {"30", "30"},
     600 + 300,
     2},
    {"Declined",
     [](PaymentJourney& game) {
         game.choose(500);
         game.decline();
     },
     {},
     {},
     0,
     0},
    {"CancelledAtThePlatformAfterAnEarlierPayment",
     [](PaymentJourney& game) {
         game.deposit(5);
         game.host().payment.cancels = true;
         game.buy(10);
     },
     {"10"},
     {"5"},
     0,
     0},
    {"AnotherAmountDeclinedWhileThePlatformIsSlow",
     [](PaymentJourney& game) {
         game.host().payment.seconds = 6;
         game.buy(10);
         game.choose(1000);
         game.decline();
     },
     {"10", "10"},
     {"10"},
     100,
     1},
    {"AnotherAmountDeclinedWhileTheServerIsSlow",
     [](PaymentJourney& game) {
         game.server().hold(kSettle);
         game.buy(10);
         game.choose(1000);
         game.decline();
         game.server().release(kSettle);
     },
     {"10", "10"},
     {"10"},
     100,
     1},
    {"ClosedBeforeTheShortfallIsKnown",
     [](PaymentJourney& game) {
         game.server().hold(kSettle);
         game.buy(100);
         game.close();
         game.server().release(kSettle);
     },
     {"100"},
     {},
     0,
     0},
    {"ClosedBeforeTheSettlementIsKnown",
     [](PaymentJourney& game) {
         game.deposit(100);
         game.server().hold(kSettle);
         game.buy(100);
         game.close();
         game.server().release(kSettle);
     },
     {"100"},
     {"100"},
     1000,
     1},
    {"ClosedAtThePlatformWhichKeepsTheBalanceForNextTime",
     [](PaymentJourney& game) {
         game.host().payment.seconds = 4;
         game.buy(100);
         game.close();
         game.letTimePass(5);
         EXPECT_EQ(game.sent(kSettle, "amount").size(), 1u);
         game.openRecharge();
         game.buy(100);
     },
     {"100", "100"},
     {"100"},
     1000,
     1},
    {"Refused",
     [](PaymentJourney& game) {
         game.server().refuse(kSettle, 7, "支付维护中");
         game.buy(100);
         game.expect("text=支付维护中");
     },
     {"100"},
     {},
     0,
     0},
    {"UnknownResult",
     [](PaymentJourney& game) {
         game.server().replace(kSettle, R"({"code":0,"data":{"ret":"1018","msg":"登录校验失败"}})");
         game.buy(100);
         game.expect("text=登录校验失败");
     },
     {"100"},
     {},
     0,
     0},
    {"ConnectionLost",
     [](PaymentJourney& game) {
         game.server().drop(kSettle);
         game.buy(100);
     },
     {"100"},
     {},
     0,
     0},
    {"CheckLostAndRepeatedByTheHost",
     [](PaymentJourney& game) {
         game.server().drop(kCheck);
         game.buy(10);
         game.letTimePass();
         game.server().restore(kCheck);
         HostCallbacks::updateUserInfo();
         HostCallbacks::updateUserInfo();
     },
     {"10", "10"},
     {"10"},
     100,
     1},
};

class PaymentRuns : public PaymentJourney, public testing::WithParamInterface<PaymentRun> {};

TEST_P(PaymentRuns, CreditOnlyWhatThePlayerConfirmed)
{
    const PaymentRun& run = GetParam();
    const int before = server().player().diamonds;
    openShop();
    openRecharge();
    run.play(*this);
    letTimePass(8);

    EXPECT_EQ(sent(kSettle, "amount"), run.amounts);
    EXPECT_EQ(sent("/platform/topUp", "amount"), run.topUps);
    EXPECT_EQ(server().player().diamonds - before, run.diamonds);
    EXPECT_EQ(reported, Texts(run.celebrations, "onChargeSuccess()"));
    expectAgreement();
    expect(format("class:MallTopInfo > text=%d", before + run.diamonds));

    for (const std::string& secret : {store().openKey, store().payToken, store().pfKey, store().token})
        EXPECT_FALSE(logged(secret)) << secret;
}

INSTANTIATE_TEST_SUITE_P(, PaymentRuns, testing::ValuesIn(kRuns), testing::PrintToStringParamName());

TEST_F(PaymentJourney, ACheckAnsweredAfterALogoutMakesNoProfile)
{
    logOutBeforeTheCheck();
    server().release(kCheck);
    settle();

    EXPECT_FALSE(store().selfInfo);
    expectNo("text=充值成功");
}

TEST_F(PaymentJourney, ACheckAnsweredAfterAChangeOfRoleLeavesTheNewRoleAlone)
{
    logOutBeforeTheCheck();
    signInFresh();
    const int diamonds = store().selfInfo->stone;
    server().release(kCheck);
    settle();

    EXPECT_EQ(store().selfInfo->stone, diamonds);
    expectNo("text=充值成功");
}

TEST_F(PaymentJourney, AFirstRechargeEarnsTheFirstGift)
{
    server().editPlayer([](practice::Player& player) { player.totalPay = player.vipLevel = 0; });
    store().updateSelfInfo(Json::parse(R"({"total_pay":"0","vip_level":"0","first_vip_gift":"0"})"));

    openActivity("act_firstRecharge");
    tap("image:act_firstRecharge/bt01");
    expect("image=recharge/tishi2.png");
    shot("recharge");
    buy(10);
    waitFor("text=充值成功");
    expect("image=recharge/tishi3.png");
    close();

    tap("image:act_firstRecharge/bt01");
    closeReveal();
    expect("image=act_firstRecharge/bt03.png");
    EXPECT_EQ(store().selfInfo->first_vip_gift, 2);
    expectAgreement();
}

TEST_F(PaymentJourney, ANewVipLevelRebuildsThePagesBeneathTheRechargeScreen)
{
    tap("image=home/btn_vip.png");
    wait(1);
    tap("image=vipAward/cz01.png");
    buy(1000);
    waitFor("text=充值成功");
    settle();
    close();

    EXPECT_EQ(count("image=vipAward/t1.png"), 1);
    expect("text=1200/2000");
    EXPECT_EQ(find<PageView>()->getPages().size(), 13u);
    EXPECT_EQ(find<PageView>()->getPageIndex(), 0);
}

TEST_F(PaymentJourney, TheMonthCardRunsThirtyDaysAndACancelledOneNone)
{
    tap("image=month/card.png");
    host().payment.cancels = true;
    tap("image=month/txt2.png");
    letTimePass();
    expectNo("text:剩余");

    host().payment.cancels = false;
    tap("image=month/txt2.png");
    waitFor("text=购买成功");
    expect("text=剩余30天");
    expect("image=month/txt3.png");
    EXPECT_EQ(sent("/platform/monthCard", "amount"), Texts{"25"});

    waitForNo("text=购买成功");
    shot("month");
    HostCallbacks::updateUserInfo();
    settle();
    expectNo("text=购买成功");
}

} // namespace
