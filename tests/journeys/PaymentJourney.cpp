// Paying with money: the recharge screen, the desktop's payment platform and the practice server together.
#include "Classes/core/GameRequest.h"
#include "Classes/core/Payments.h"
#include "Classes/core/Session.h"
#include "Classes/match/Playback.h"
#include "Classes/match/ReplayLayer5.h"
#include "Classes/shop/RechargeLayer.h"
#include "tests/Classes/shop/ShopTest.h"

#include <atomic>
#include <cstdio>
#include <thread>

using namespace engine;

namespace {

constexpr char kSettle[] = "/msdk/payResult";
constexpr char kCheck[] = "/pay/payResult";
constexpr char kTopUp[] = "/platform/topUp";
constexpr char kMonthCard[] = "/platform/monthCard";

/// Plays the fight that it is answered with.
class Challenger : public BaseLayer {
    void parseData(const std::string&, const std::string&, const Json& json) override
    {
        DataCenter::getInstance()->updateSelfInfo(json["data"]["user_info"]);
        playback::loadAndOpen(json);
    }
};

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
    /// The player's diamonds on the server, with those of the other role he may have signed in as.
    int diamondsOfBothRoles()
    {
        const std::string& account = store().openId;
        int diamonds = server().player(practice::RoleKey{account, practice::Realm::Veteran}).diamonds;
        if (otherRoleStart)
            diamonds += server().player(practice::RoleKey{account, practice::Realm::Fresh}).diamonds - *otherRoleStart;
        return diamonds;
    }
    void signInAsAnotherRole()
    {
        Session::logOut();
        letTimePass(0.1f);
        signInFresh();
        otherRoleStart = server().player().diamonds;
        // The new role's sign-in reports him to the analytics.
        reported.clear();
    }

    std::optional<int> otherRoleStart;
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
    /// Confirms 100 yuan with nothing at the platform, which then takes three seconds to take the money.
    void startTopUpOf100()
    {
        openShop();
        openRecharge();
        host().payment.seconds = 3;
        buy(100);
        waitUntil([this] { return sent(kSettle, "amount").size() == 1; });
    }
    void letTimePass(float seconds = 1)
    {
        wait(seconds);
        settle();
    }
    /// How a top-up's road ends: nothing is left at the platform, the server credited `diamonds` since `before`, and
    /// the header on `screen` shows the server's diamonds.
    void expectCredited(int before, int diamonds, std::string_view screen)
    {
        EXPECT_EQ(server().platformBalance(store().openId), 0);
        EXPECT_EQ(server().player().diamonds - before, diamonds);
        expect(format("class:%s > text=%d", std::string(screen).c_str(), server().player().diamonds));
        expectAgreement();
    }
};

/// A way from the home screen to a screen that sells for money.
struct Road {
    const char* name;
    void (*open)(PaymentJourney&);
    bool monthCard = false;
};

const Road kShopTopBar{"ShopTopBar", [](PaymentJourney& game) {
                           game.openShop();
                           game.openRecharge();
                       }};

/// Loses the settlements that the server credits, and passes its other answers.
std::optional<std::string> loseCredited(const practice::ReceivedRequest&, const std::string& answer)
{
    return answer.find(R"("ret":"0")") == answer.npos ? std::optional<std::string>{answer} : std::nullopt;
}

/// The first check after the next settlement tells the profile of before it.
void lagTheCheckByAPayment(PaymentJourney& game)
{
    // A mishap is copied for each answer, so what it keeps is shared.
    const auto stale = std::make_shared<std::optional<std::string>>();
    game.server().rewrite(kCheck, [stale, told = std::make_shared<bool>(false)](const practice::ReceivedRequest&,
                                                                                const std::string& answer) {
        if (!*stale)
            *stale = answer;
        else if (!std::exchange(*told, true))
            return *stale;
        return std::optional<std::string>{answer};
    });
    HostCallbacks::updateUserInfo();
    game.letTimePass();
}

struct PaymentRun {
    std::string name;
    std::function<void(PaymentJourney&)> play;
    /// The amounts that reach the payment server, and the shortfalls that the player pays at the platform meanwhile.
    ShopTest::Texts amounts;
    ShopTest::Texts topUps;
    int diamonds;
    int celebrations;
    ShopTest::Texts monthCards = {};
    Road road = kShopTopBar;
    /// What the player still has at the platform: only what he put there himself and no purchase has used.
    int platformLeft = 0;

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
     0,
     {},
     kShopTopBar,
     5},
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
    // The prices are locked while a settlement is in flight, so that a second cannot take the first one's top-up.
    {"AnotherAmountTappedWhileTheServerIsSlow",
     [](PaymentJourney& game) {
         game.server().hold(kSettle);
         game.buy(10);
         game.expect("text=正在确认充值，请稍候");
         game.choose(1000);
         game.expectNo("text:确定花费");
         game.server().release(kSettle);
     },
     {"10", "10"},
     {"10"},
     100,
     1},
    {"SameAmountConfirmedTwiceWhileTheServerIsSlow",
     [](PaymentJourney& game) {
         game.server().hold(kSettle);
         game.buy(100);
         game.choose(100);
         game.expectNo("text:确定花费");
         game.shot("settling");
         game.server().release(kSettle);
     },
     {"100", "100"},
     {"100"},
     1000,
     1},
    // A question that was open before the settlement began is refused, with a word, when it is confirmed.
    {"ConfirmedWhileAReportedTopUpIsSettled",
     [](PaymentJourney& game) {
         game.host().payment.seconds = 2;
         game.buy(100);
         game.server().hold(kSettle);
         game.choose(10);
         game.waitUntil([&game] { return game.server().heldCount() == 1; });
         game.confirm();
         game.expect("text=上一笔充值还在确认中，请稍候");
         game.shot("refused");
         game.server().release(kSettle);
     },
     {"100", "100"},
     {"100"},
     1000,
     1},
    // The server acts on the settlement, but its answer is lost or spoiled on the way: the profile tells.
    {"SettlementAnswerLost",
     [](PaymentJourney& game) {
         game.deposit(100);
         game.server().rewrite(kSettle, [](const auto&, const std::string&) { return std::optional<std::string>{}; });
         game.buy(100);
     },
     {"100"},
     {"100"},
     1000,
     1},
    {"SettlementAnswerLostForADoubledFirstPurchase",
     [](PaymentJourney& game) {
         game.deposit(30);
         game.server().rewrite(kSettle, [](const auto&, const std::string&) { return std::optional<std::string>{}; });
         game.buy(30);
         game.waitFor("image=recharge/30-1_2.png");
         EXPECT_EQ(game.count("image=recharge/first.png"), 2);
     },
     {"30"},
     {"30"},
     600,
     1},
    {"SettlementAnswerSpoiledAfterTheTopUp",
     [](PaymentJourney& game) {
         game.server().rewrite(kSettle, [](const auto&, const std::string& answer) {
             return std::optional<std::string>{answer.find("1004") == answer.npos ? "<html>502 Bad Gateway</html>"
                                                                                  : answer};
         });
         game.buy(100);
     },
     {"100", "100"},
     {"100"},
     1000,
     1},
    {"ReportRepeatedAfterTheScreenHasGone",
     [](PaymentJourney& game) {
         game.host().payment = {.seconds = 2, .repeatsAfter = 2};
         game.buy(100);
         game.close();
         game.waitFor("text=充值成功");
         game.shot("toldElsewhere");
         game.letTimePass(6);
     },
     {"100", "100"},
     {"100"},
     1000,
     1},
    {"AnotherAmountPaidWhileWaitingForTheTopUp",
     [](PaymentJourney& game) {
         game.deposit(10);
         game.host().payment.cancels = true;
         game.buy(1000);
         game.letTimePass();
         game.host().payment.cancels = false;
         game.buy(10);
         HostCallbacks::qqPaySuccess("");
     },
     // The top-up asked of the platform is tried first, in case the platform took its money. The 10 yuan that the
     // player had there are left for it, as it counts on them: the other amount is paid at the platform whole.
     {"1000", "1000", "10"},
     {"10", "10"},
     100,
     1,
     {},
     kShopTopBar,
     10},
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
    {"ClosedAtThePlatformAndOpenedAgain",
     [](PaymentJourney& game) {
         game.host().payment.seconds = 4;
         game.buy(100);
         game.close();
         game.letTimePass(5);
         game.expect("class:MallTopInfo > text=" + std::to_string(game.store().selfInfo->stone));
         game.openRecharge();
         game.buy(100);
     },
     {"100", "100", "100", "100"},
     {"100", "100"},
     2000,
     2},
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
    // The settlement may reach the server after all: it is sent again, and its shortfall then says nothing.
    {"ConnectionLost",
     [](PaymentJourney& game) {
         game.server().drop(kSettle);
         game.buy(100);
         game.waitUntil([&game] { return game.sent(kSettle, "amount").size() == 1; });
         game.server().restore(kSettle);
     },
     {"100", "100"},
     {},
     0,
     0},
    {"ConnectionLostWithTheMoneyAtThePlatform",
     [](PaymentJourney& game) {
         game.deposit(100);
         game.server().drop(kSettle);
         game.buy(100);
         game.waitUntil([&game] { return game.sent(kSettle, "amount").size() == 1; });
         game.server().restore(kSettle);
     },
     {"100", "100"},
     {"100"},
     1000,
     1},
    {"SettlementLostAndTheCheckLagsByThePayment",
     [](PaymentJourney& game) {
         game.deposit(100);
         game.server().rewrite(kSettle, loseCredited);
         lagTheCheckByAPayment(game);
         game.buy(100);
     },
     // The profile is asked for again before the settlement would go a second time, and shows the credit.
     {"100"},
     {"100"},
     1000,
     1},
    {"ReportForAnotherAmountThanTheOneOpen",
     [](PaymentJourney& game) {
         game.host().payment.seconds = 4;
         game.buy(1000);
         game.buy(10);
     },
     // The first is tried before the second, as the platform may have taken its money, and its shortfall tells that
     // the second's is all of it. The platform takes no second payment while its first is open; the first's report is
     // settled for its own amount.
     {"1000", "1000", "1000"},
     {"1000"},
     10000,
     1},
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

const Road kRoads[] = {
    kShopTopBar,
    {"VipScreen",
     [](PaymentJourney& game) {
         game.tap("image=home/btn_vip.png");
         game.wait(1);
         game.tap("image=vipAward/cz01.png");
     }},
    {"FirstRechargePage",
     [](PaymentJourney& game) {
         game.server().editPlayer([](practice::Player& player) { player.totalPay = player.vipLevel = 0; });
         game.store().updateSelfInfo(Json::parse(R"({"total_pay":"0","vip_level":"0","first_vip_gift":"0"})"));
         game.openActivity("act_firstRecharge");
         game.tap("image:act_firstRecharge/bt01");
     }},
    {"MysteryStore",
     [](PaymentJourney& game) {
         game.setDiamonds(1);
         game.openActivity("act_mystery");
         game.tap("image=act_mystery/top01.png");
         game.confirm();
         game.expect("text=钻石不足，现在去充值？");
         game.confirm();
     }},
    {"ShortOfDiamondsInTheShop",
     [](PaymentJourney& game) {
         game.setDiamonds(239);
         game.openShop();
         game.tap("image=mall/cz01.png");
         game.confirm();
     }},
    {"ShortOfDiamondsForASkip",
     [](PaymentJourney& game) {
         game.setDiamonds(0);
         game.server().editPlayer([](practice::Player& player) { player.skips = player.vipLevel = 0; });
         game.store().updateSelfInfo(Json::parse(R"({"skip_fight":"0","vip_level":"0"})"));
         GameRequest::getInstance()->exeTask(4, create<Challenger>());
         game.waitFor<ReplayLayer5>();
         game.tap("image:fight_skip");
         game.tap("image:talk/qd");
         game.expect("text:钻石不足");
         game.tap("image:talk/qd");
         game.expectNo("class:ReplayLayer5");
     }},
    {"MonthCard", [](PaymentJourney& game) { game.tap("image=month/card.png"); }, true},
};

/// The first purchase on the road's screen: 1000 yuan, or the month card.
void buyFirst(PaymentJourney& game, const Road& road)
{
    if (road.monthCard)
        game.tap("image=month/zsc01.png");
    else
        game.buy(1000);
}

/// The same, with a hasty player's double taps on each button.
void buyFirstInHaste(PaymentJourney& game, const Road& road)
{
    if (road.monthCard) {
        game.doubleTap("image=month/zsc01.png");
        return;
    }
    game.doubleTap("class:RechargeLayer > image:recharge/1000-1");
    game.expect("text=确定花费1000元购买10000钻石?");
    game.doubleTap("image:talk/qd01");
}

/// A screen over the road's, which takes it out of the player's sight, and the way to take it away again.
constexpr int kCoverTag = 7301;

void cover(PaymentJourney& game)
{
    game.open(BaseLayer::create())->setTag(kCoverTag);
}

void uncover(PaymentJourney& game)
{
    runningScene()->getChildByTag(kCoverTag)->removeFromParent();
    game.letTimePass();
}

void buyAgain(PaymentJourney& game, const Road& road)
{
    if (road.monthCard)
        game.tap("image=month/zsc01.png");
    else
        game.buy(10);
}

void closeRoad(PaymentJourney& game)
{
    game.tap("image:signin/gb01");
}

/// A second recharge screen, opened elsewhere, buys 10.
void buyElsewhere(PaymentJourney& game)
{
    game.openShop();
    game.openRecharge();
    game.buy(10);
}

struct Outcome {
    ShopTest::Texts amounts;
    ShopTest::Texts topUps;
    ShopTest::Texts monthCards;
    int diamonds;
    int celebrations;
    int platformLeft = 0;
};

/// What may come between the first purchase and the last, and how each kind of screen ends.
struct Crossing {
    const char* name;
    void (*play)(PaymentJourney&, const Road&);
    Outcome recharge;
    Outcome month;
};

const Crossing kCrossings[] = {
    {"TabSwitch",
     [](PaymentJourney& game, const Road& road) {
         game.host().payment.cancels = true;
         buyFirst(game, road);
         game.letTimePass();
         game.host().payment.cancels = false;
         game.tap("image=home/tab_team.png");
         buyElsewhere(game);
     },
     {{"1000", "1000", "10"}, {"10"}, {}, 100, 1},
     {{"10", "10"}, {"10"}, {}, 100, 1}},
    {"BackKeyWhileThePlatformIsOpen",
     [](PaymentJourney& game, const Road& road) {
         game.host().payment.seconds = 3;
         buyFirst(game, road);
         game.back();
         game.expect("text:现在退出");
         game.letTimePass(4);
         game.decline();
     },
     {{"1000", "1000"}, {"1000"}, {}, 10000, 1},
     {{}, {}, {"25"}, 0, 0}},
    {"LogOutAndSignInAsAnotherRole",
     [](PaymentJourney& game, const Road& road) {
         game.host().payment.seconds = 3;
         buyFirst(game, road);
         game.signInAsAnotherRole();
         game.letTimePass(4);
         buyElsewhere(game);
     },
     // The account's balance at the platform is the other role's as well. What was paid after its role had left is
     // not settled for the next one, and waits there whole for its role's return: the next one pays for its own.
     {{"1000", "10"}, {"1000", "10"}, {}, 100, 1, 1000},
     {{"10", "10"}, {"10"}, {"25"}, 100, 1}},
    {"ClosedAndAnotherOpenedElsewhereBeforeTheServerAnswers",
     [](PaymentJourney& game, const Road& road) {
         game.server().hold(kSettle);
         buyFirst(game, road);
         closeRoad(game);
         game.openShop();
         game.openRecharge();
         game.server().release(kSettle);
         game.letTimePass();
         game.buy(10);
     },
     {{"1000", "10", "10"}, {"10"}, {}, 100, 1},
     {{"10", "10"}, {"10"}, {"25"}, 100, 1}},
    {"PlatformCancelsThenTheNextAmountIsBought",
     [](PaymentJourney& game, const Road& road) {
         game.host().payment.cancels = true;
         buyFirst(game, road);
         game.letTimePass();
         game.host().payment.cancels = false;
         buyAgain(game, road);
     },
     {{"1000", "1000", "10"}, {"10"}, {}, 100, 1},
     {{}, {}, {"25"}, 0, 0}},
    {"PlatformSucceedsTwice",
     [](PaymentJourney& game, const Road& road) {
         buyFirst(game, road);
         game.letTimePass();
         HostCallbacks::qqPaySuccess("");
         HostCallbacks::updateUserInfo();
         game.letTimePass();
         buyAgain(game, road);
     },
     {{"1000", "1000", "10", "10"}, {"1000", "10"}, {}, 10100, 2},
     {{}, {}, {"25", "25"}, 0, 0}},
    {"PlatformAnswersAfterAnotherScreenAsked",
     [](PaymentJourney& game, const Road& road) {
         game.host().payment.seconds = 8;
         buyFirst(game, road);
         closeRoad(game);
         buyElsewhere(game);
         game.letTimePass(10);
     },
     // The first is tried again before the second, whose shortfall it then tells. The platform takes no second payment
     // while the first is open, and the first's report is settled all the same.
     {{"1000", "1000", "1000"}, {"1000"}, {}, 10000, 1},
     {{"10"}, {}, {"25"}, 0, 0}},
    {"DoubleTapOnBuy",
     [](PaymentJourney& game, const Road& road) { buyFirstInHaste(game, road); },
     {{"1000", "1000"}, {"1000"}, {}, 10000, 1},
     {{}, {}, {"25"}, 0, 0}},
    {"ClosedBeforeThePlatformReports",
     [](PaymentJourney& game, const Road& road) {
         game.host().payment.seconds = 2;
         buyFirst(game, road);
         closeRoad(game);
         game.letTimePass(3);
     },
     // What the platform took is settled whatever screen is up.
     {{"1000", "1000"}, {"1000"}, {}, 10000, 1},
     {{}, {}, {"25"}, 0, 0}},
    {"CoveredWhileThePlatformReports",
     [](PaymentJourney& game, const Road& road) {
         game.host().payment.seconds = 2;
         buyFirst(game, road);
         cover(game);
         game.letTimePass(3);
         uncover(game);
     },
     {{"1000", "1000"}, {"1000"}, {}, 10000, 1},
     {{}, {}, {"25"}, 0, 0}},
    {"ReportRepeatedDuringTheNextTopUp",
     [](PaymentJourney& game, const Road& road) {
         game.host().payment.repeatsAfter = 3;
         buyFirst(game, road);
         game.letTimePass();
         game.host().payment.seconds = 5;
         buyAgain(game, road);
         game.letTimePass(7);
     },
     {{"1000", "1000", "10", "10"}, {"1000", "10"}, {}, 10100, 2},
     {{}, {}, {"25", "25"}, 0, 0}},
};

std::vector<PaymentRun> allRuns()
{
    std::vector<PaymentRun> runs(std::begin(kRuns), std::end(kRuns));
    for (const Road& road : kRoads) {
        for (const Crossing& crossing : kCrossings) {
            const Outcome& outcome = road.monthCard ? crossing.month : crossing.recharge;
            runs.push_back({.name = format("%s_%s", road.name, crossing.name),
                            .play = [&road, &crossing](PaymentJourney& game) { crossing.play(game, road); },
                            .amounts = outcome.amounts,
                            .topUps = outcome.topUps,
                            .diamonds = outcome.diamonds,
                            .celebrations = outcome.celebrations,
                            .monthCards = outcome.monthCards,
                            .road = road,
                            .platformLeft = outcome.platformLeft});
        }
    }
    return runs;
}

class PaymentRuns : public PaymentJourney, public testing::WithParamInterface<PaymentRun> {};

TEST_P(PaymentRuns, CreditOnlyWhatThePlayerConfirmed)
{
    const PaymentRun& run = GetParam();
    run.road.open(*this);
    const int before = diamondsOfBothRoles();
    run.play(*this);
    // Past the looks at the profile after a lost answer, and the try after them.
    letTimePass(40);

    EXPECT_EQ(sent(kSettle, "amount"), run.amounts);
    EXPECT_EQ(sent(kTopUp, "amount"), run.topUps);
    EXPECT_EQ(sent(kMonthCard, "amount"), run.monthCards);
    EXPECT_EQ(diamondsOfBothRoles() - before, run.diamonds);
    EXPECT_EQ(reported, Texts(run.celebrations, "onChargeSuccess()"));
    EXPECT_EQ(server().platformBalance(store().openId), run.platformLeft);
    expectAgreement();
    const practice::Player player = server().player();
    const SelfInfo& profile = *store().selfInfo;
    EXPECT_EQ(profile.vip_level, player.vipLevel);
    EXPECT_EQ(profile.total_pay, player.totalPay);
    const auto cardEnd = player.counters.find("monthCardEnd");
    EXPECT_EQ(profile.monthInfo.days_remain,
              cardEnd == player.counters.end() ? 0 : std::max(0, cardEnd->second - player.day));
    for (const char* header : {"MallTopInfo", "TopInfo", "RechargeLayer"})
        if (sees(format("class:%s", header)))
            expect(format("class:%s > text=%d", header, profile.stone));
    if (sees("class:MonthLayer") && profile.monthInfo.days_remain > 0)
        expect(format("class:MonthLayer > text=剩余%d天", profile.monthInfo.days_remain));
    else if (sees("class:MonthLayer"))
        expectNo("class:MonthLayer > text:剩余");

    for (const std::string& secret : {store().openKey, store().payToken, store().pfKey, store().token})
        EXPECT_FALSE(logged(secret)) << secret;
}

INSTANTIATE_TEST_SUITE_P(, PaymentRuns, testing::ValuesIn(allRuns()), testing::PrintToStringParamName());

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

TEST_F(PaymentJourney, AReportIsSettledAndToldWhileAnotherScreenCoversTheRechargeScreen)
{
    const int before = server().player().diamonds;
    openShop();
    openRecharge();
    host().payment.seconds = 2;
    buy(1000);
    tap("image=recharge/sm1.png");
    waitFor("text=充值成功");
    letTimePass();

    expect("class:VipLayer");
    EXPECT_EQ(sent(kSettle, "amount"), (Texts{"1000", "1000"}));
    EXPECT_EQ(server().player().diamonds - before, 10000);
    expectAgreement();
}

TEST_F(PaymentJourney, ATopUpIsSettledAfterTheScreenThatAskedForItHasClosed)
{
    const int before = server().player().diamonds;
    openShop();
    openRecharge();
    host().payment.cancels = true;
    buy(1000);
    letTimePass();

    open(RechargeLayer::create());
    host().payment = {.seconds = 2};
    buy(10);
    close();
    letTimePass(3);

    EXPECT_EQ(sent(kSettle, "amount"), (Texts{"1000", "1000", "10"}));
    EXPECT_EQ(sent(kTopUp, "amount"), Texts{"10"});
    EXPECT_EQ(server().player().diamonds - before, 100);
    EXPECT_EQ(server().platformBalance(store().openId), 0);
    expectAgreement();
}

TEST_F(PaymentJourney, ATopUpWhoseSettlementNeverReachedTheServerIsSettledOnceItIsBack)
{
    const int before = server().player().diamonds;
    openShop();
    openRecharge();
    host().payment.seconds = 2;
    buy(100);
    server().drop(kSettle);
    wait(40);
    EXPECT_GT(sent(kSettle, "amount").size(), 2u);
    EXPECT_EQ(server().platformBalance(store().openId), 100);

    server().restore(kSettle);
    letTimePass(40);
    EXPECT_EQ(server().player().diamonds - before, 1000);
    EXPECT_EQ(server().platformBalance(store().openId), 0);
    EXPECT_EQ(reported, Texts{"onChargeSuccess()"});
    expectAgreement();
}

/// Makes the game, and the desktop's host, give up on an answer after a few seconds of real time, as they do after a
/// minute on a phone: still within the time that a frame waits for an answer, so that it happens in a known frame.
class ShortPatience {
public:
    ShortPatience() { http::setLimits({.connecting = kPatience, .whole = kPatience}); }
    ~ShortPatience() { http::setLimits(kUsual); }
    ShortPatience(const ShortPatience&) = delete;
    ShortPatience& operator=(const ShortPatience&) = delete;

private:
    static constexpr std::chrono::milliseconds kPatience{2500};
    const http::Limits kUsual = http::limits();
};

/// A road on which the game, in its own memory, lost track of a top-up that the platform took.
struct LateRoad {
    const char* name;
    void (*play)(PaymentJourney&);

    friend std::ostream& operator<<(std::ostream& out, const LateRoad& road) { return out << road.name; }
};

/// The player confirms 100 yuan with nothing at the platform; the road then takes over once it is asked.
void startBuying100(PaymentJourney& game)
{
    game.openShop();
    game.openRecharge();
    game.host().payment.seconds = 2;
    game.buy(100);
    game.waitUntil([&game] { return game.sent(kSettle, "amount").size() == 1; });
}

/// The player confirms 100 yuan, and the host gives up on the platform, which takes the money once the test lets it.
void startBuying100ThatTheHostGivesUpOn(PaymentJourney& game)
{
    const ShortPatience patience;
    game.server().stall(kTopUp);
    startBuying100(game);
    game.waitUntil([&game] { return game.logged("no purchase was made"); }, 50);
}

/// The next check answers with a code that is not an integer, over a profile that shows a credit of 100 yuan more.
/// Adds to a count of the profile in a check's answer; false when the answer has no such count.
bool addToCount(std::string& answer, std::string_view key, int amount)
{
    const std::string field = format(R"("%s":")", std::string(key).c_str());
    const std::size_t at = answer.find(field);
    if (at == std::string::npos)
        return false;
    const std::size_t start = at + field.size();
    const std::size_t end = answer.find('"', start);
    answer.replace(start, end - start, std::to_string(toInt(answer.substr(start, end - start)) + amount));
    return true;
}

void tellACreditUnderACodeThatIsNoInteger(PaymentJourney& game)
{
    game.server().rewrite(
        kCheck, [told = std::make_shared<bool>(false)](const practice::ReceivedRequest&, std::string answer) {
            constexpr std::string_view kSuccess = R"({"code":0,)";
            if (std::exchange(*told, true) || !answer.starts_with(kSuccess) || !addToCount(answer, "total_pay", 100))
                return std::optional<std::string>{answer};
            return std::optional<std::string>{answer.replace(0, kSuccess.size(), R"({"code":"0",)")};
        });
}

/// The next check tells the profile of before a credit of so many yuan.
void tellTheNextCheckWithoutACredit(PaymentJourney& game, int yuan)
{
    game.server().rewrite(
        kCheck, [yuan, told = std::make_shared<bool>(false)](const practice::ReceivedRequest&, std::string answer) {
            if (!std::exchange(*told, true)) {
                addToCount(answer, "total_pay", -yuan);
                addToCount(answer, "stone", -yuan * 10);
            }
            return std::optional<std::string>{answer};
        });
}

void signInAgain(PaymentJourney& game)
{
    Session::logOut();
    game.letTimePass(0.1f);
    game.signInVeteran();
}

const LateRoad kLateRoads[] = {
    {"HostGivesUpOnASlowPlatform",
     [](PaymentJourney& game) {
         const ShortPatience patience;
         game.server().stall(kTopUp);
         startBuying100(game);
         game.waitUntil([&game] { return game.logged("no purchase was made"); }, 50);
         game.server().release(kTopUp);
         // Within a minute and a half of the confirmation.
         game.letTimePass(75);
     }},
    {"SlowSettlementCreditedAfterTheGameGaveUp",
     [](PaymentJourney& game) {
         const ShortPatience patience;
         startBuying100(game);
         game.server().stall(kSettle);
         const std::size_t checks = game.server().requests(kCheck).size();
         game.waitUntil([&] { return game.server().requests(kCheck).size() > checks; }, 30);
         game.server().release(kSettle);
         game.letTimePass(5);
     }},
    {"SettlementLostAndTheCheckLagsByThePayment",
     [](PaymentJourney& game) {
         game.server().rewrite(kSettle, loseCredited);
         lagTheCheckByAPayment(game);
         startBuying100(game);
         game.letTimePass(10);
     }},
    {"SettlementLostAndTheCheckWithoutAProfile",
     [](PaymentJourney& game) {
         game.server().rewrite(kSettle, loseCredited);
         game.server().rewrite(kCheck, [told = std::make_shared<bool>(false)](const practice::ReceivedRequest&,
                                                                              const std::string& answer) {
             return std::optional<std::string>{std::exchange(*told, true) ? answer : R"({"code":0,"data":{}})"};
         });
         startBuying100(game);
         game.letTimePass(10);
     }},
    // Answers that no server meant as a credit: their code is no integer, whatever the rest of them says.
    {"SettlementAnsweredWithACodeThatIsNoInteger",
     [](PaymentJourney& game) {
         startBuying100(game);
         game.server().replace(kSettle, R"({"code":"0","data":{"ret":"0"},"msg":""})");
         game.waitUntil([&game] { return game.sent(kSettle, "amount").size() == 2; }, 45);
         game.server().replace(kSettle, R"({"code":[[]],"data":{"ret":"0"},"msg":""})");
         game.waitUntil([&game] { return game.sent(kSettle, "amount").size() == 3; }, 45);
         game.server().restore(kSettle);
         game.letTimePass(40);
     }},
    {"SettlementLostAndTheCheckAnsweredWithACodeThatIsNoInteger",
     [](PaymentJourney& game) {
         startBuying100(game);
         game.server().drop(kSettle);
         game.waitUntil([&game] { return game.sent(kSettle, "amount").size() == 2; }, 45);
         tellACreditUnderACodeThatIsNoInteger(game);
         game.server().restore(kSettle);
         game.letTimePass(40);
     }},
    {"SessionExpiresWhileTheSettlementIsLost",
     [](PaymentJourney& game) {
         startBuying100(game);
         game.server().drop(kSettle);
         game.server().expireSessions();
         const std::size_t checks = game.server().requests(kCheck).size();
         game.waitUntil([&] { return game.server().requests(kCheck).size() > checks + 1; }, 30);
         game.server().restore(kSettle);
         signInAgain(game);
         game.letTimePass(5);
     }},
    {"SettlementAnsweredWithAnExpiredSession",
     [](PaymentJourney& game) {
         startBuying100(game);
         game.server().refuse(kSettle, 9, "登录已过期");
         game.waitUntil([&game] { return game.sent(kSettle, "amount").size() == 2; }, 5);
         game.server().restore(kSettle);
         signInAgain(game);
         game.letTimePass(5);
     }},
};

class TopUpsTakenOnTheWay : public PaymentJourney, public testing::WithParamInterface<LateRoad> {};

// What the platform took is credited once, and the platform asked once, whatever the game missed on the way.
TEST_P(TopUpsTakenOnTheWay, AreCreditedOnceAndChargedOnce)
{
    const int before = server().player().diamonds;
    GetParam().play(*this);
    letTimePass(2);

    EXPECT_EQ(sent(kTopUp, "amount"), Texts{"100"});
    EXPECT_EQ(server().platformBalance(store().openId), 0);
    EXPECT_EQ(server().player().diamonds - before, 1000);
    EXPECT_EQ(store().selfInfo->stone, server().player().diamonds);
    EXPECT_EQ(std::ranges::count(reported, "onChargeSuccess()"), 1);
    int headers = 0;
    for (const char* header : {"MallTopInfo", "TopInfo", "RechargeLayer"}) {
        if (sees(format("class:%s", header))) {
            expect(format("class:%s > text=%d", header, server().player().diamonds));
            ++headers;
        }
    }
    EXPECT_GT(headers, 0);
    expectAgreement();
}

INSTANTIATE_TEST_SUITE_P(, TopUpsTakenOnTheWay, testing::ValuesIn(kLateRoads), testing::PrintToStringParamName());

/// Whether the answer that finds the platform without the money tells how much is missing.
class OlderTopUpTakenLate : public PaymentJourney, public testing::WithParamInterface<bool> {};

// The platform takes the money of a top-up that its host gave up on just after the game has found it without, and
// before a new confirmation is settled: that settlement must not spend it, whether or not the shortfall was told.
TEST_P(OlderTopUpTakenLate, IsNotSpentByTheNextConfirmation)
{
    const int before = server().player().diamonds;
    startBuying100ThatTheHostGivesUpOn(*this);
    // Past the game's own try of the top-up.
    letTimePass(65);
    if (!GetParam())
        server().rewrite(kSettle, [](const practice::ReceivedRequest&, std::string answer) {
            constexpr std::string_view kShortfall = R"("ban":")";
            if (const std::size_t at = answer.find(kShortfall); at != std::string::npos)
                answer.erase(at, answer.find(',', at) + 1 - at);
            return std::optional{answer};
        });
    server().hold(kCheck);
    buy(10);
    // The older top-up is tried first, and found without its money: the profile is asked for.
    waitUntil([this] { return server().heldCount() == 1; });
    server().release(kTopUp);
    waitUntil([this] { return server().platformBalance(store().openId) == 100; });
    server().restore(kCheck);
    letTimePass(150);

    EXPECT_EQ(sent(kTopUp, "amount"), (Texts{"100", "10"}));
    expectCredited(before, 1100, "MallTopInfo");
}

INSTANTIATE_TEST_SUITE_P(ShortfallTold, OlderTopUpTakenLate, testing::Bool());

// An older confirmation whose settlements' outcome is never known is tried again and again; the platform meanwhile
// takes the money of a newer top-up late, after its host gave up on it. The older one must not spend that money.
TEST_F(PaymentJourney, AConfirmationTriedAgainDoesNotSpendWhatThePlatformTookLateForAnother)
{
    const int before = server().player().diamonds;
    server().rewrite(kSettle, [](const practice::ReceivedRequest& request, const std::string& answer) {
        return request.body.find("amount=100&") == std::string::npos ? std::optional<std::string>{answer}
                                                                     : std::nullopt;
    });
    openShop();
    openRecharge();
    buy(100);
    // Until its tries come half a minute apart.
    letTimePass(40);
    waitUntil([] { return !Payments::getInstance()->isBusy(); }, 40);
    {
        const ShortPatience patience;
        server().stall(kTopUp);
        buy(1000);
        waitUntil([this] { return logged("no purchase was made"); }, 50);
    }
    server().release(kTopUp);
    waitUntil([this] { return server().platformBalance(store().openId) == 1000; });
    letTimePass(90);

    EXPECT_EQ(sent(kTopUp, "amount"), Texts{"1000"});
    expectCredited(before, 10000, "MallTopInfo");
}

// Settlements answered by no server, one after another, and then one credited whose first check lags behind the
// credit: the header still comes to show the server's diamonds.
TEST_F(PaymentJourney, ACreditAfterAnswersThatNoServerWroteIsShownThoughTheCheckLags)
{
    openShop();
    openRecharge();
    deposit(100);
    const int before = server().player().diamonds;
    server().replace(kSettle, "<html>502 Bad Gateway</html>", 502);
    buy(100);
    waitUntil([this] { return sent(kSettle, "amount").size() == 4 && !Payments::getInstance()->isBusy(); }, 200);
    server().restore(kSettle);
    tellTheNextCheckWithoutACredit(*this, 100);
    letTimePass(40);

    EXPECT_EQ(sent(kSettle, "amount"), Texts(5, "100"));
    expectCredited(before, 1000, "RechargeLayer");
}

/// The player confirms 10 yuan with nothing at the platform; the host gives up on it, and the platform never takes
/// its money.
void buy10ThatThePlatformNeverTakes(PaymentJourney& game)
{
    game.openShop();
    game.openRecharge();
    {
        const ShortPatience patience;
        game.server().stall(kTopUp);
        game.buy(10);
        game.waitUntil([&game] { return game.logged("no purchase was made"); }, 50);
    }
    game.server().drop(kTopUp);
    game.server().release(kTopUp);
    game.server().restore(kTopUp);
}

// The player signs in again while the report of a top-up is still awaited, though the platform has taken its money:
// a smaller one that the host gave up on, tried at once, must not spend that money.
TEST_F(PaymentJourney, ATopUpWaitsForTheReportOfALargerOne)
{
    const int before = server().player().diamonds;
    buy10ThatThePlatformNeverTakes(*this);
    // It takes the larger one's money, and its answer is lost on the way to the host.
    server().rewrite(kTopUp, [](const practice::ReceivedRequest&, const std::string&) { return std::nullopt; });
    buy(100);
    waitUntil([this] { return server().platformBalance(store().openId) == 100; });
    Session::logOut();
    letTimePass(0.1f);
    signInVeteran();
    letTimePass(150);

    EXPECT_EQ(sent(kTopUp, "amount"), (Texts{"10", "100"}));
    expectCredited(before, 1000, "TopInfo");
}

// Of two top-ups asked of the platform and not reported, the platform takes the older one's money late, and never
// the newer one's, which the player cancelled at its sheet: the newer one's try must not spend that money.
TEST_F(PaymentJourney, MoneyTakenLateForOneTopUpIsNotSpentByAnotherThatThePlatformWasAskedFor)
{
    const int before = server().player().diamonds;
    startBuying100ThatTheHostGivesUpOn(*this);
    letTimePass(65);
    host().payment.cancels = true;
    buy(10);
    letTimePass();
    server().release(kTopUp);
    waitUntil([this] { return server().platformBalance(store().openId) == 100; });
    letTimePass(150);

    EXPECT_EQ(sent(kTopUp, "amount"), Texts{"100"});
    expectCredited(before, 1000, "MallTopInfo");
}

// A larger top-up's shortfall shows the platform without the money for a smaller one, held back behind it; the larger
// one is then found credited by the profile. The smaller one goes on in its own time, and the money that the platform
// takes for it late reaches the player.
TEST_F(PaymentJourney, ATopUpHeldBackBehindAnotherGoesOnOnceThatOneIsSettled)
{
    const int before = server().player().diamonds;
    startBuying100ThatTheHostGivesUpOn(*this);
    host().payment.cancels = true;
    buy(1000);
    letTimePass();
    // The larger one's try finds the platform empty, and its check shows it credited, as by an earlier answer lost.
    server().stall(kCheck);
    wait(70);
    server().editPlayer([](practice::Player& player) { player.totalPay += 1000; });
    server().release(kCheck);
    letTimePass();
    server().release(kTopUp);
    waitUntil([this] { return server().platformBalance(store().openId) == 100; });
    letTimePass(300);

    expectCredited(before, 1000, "RechargeLayer");
}

// The platform takes the money of a larger top-up late, after its host gave up on it, while that one, of unknown
// outcome, is held back behind a smaller one that the player cancelled at the platform's sheet: when the smaller one's
// time comes, the larger one goes with it, and first, so that the smaller one does not spend its money.
TEST_F(PaymentJourney, ATopUpHeldBackGoesWithTheOneThatHoldsItBack)
{
    const int before = server().player().diamonds;
    openShop();
    openRecharge();
    host().payment.cancels = true;
    buy(100);
    letTimePass();
    host().payment.cancels = false;
    {
        const ShortPatience patience;
        server().stall(kTopUp);
        host().payment.seconds = 2;
        buy(1000);
        waitUntil([this] { return logged("no purchase was made"); }, 50);
    }
    server().rewrite(kSettle, [](const practice::ReceivedRequest& request, const std::string& answer) {
        return request.body.find("amount=1000&") == std::string::npos ? std::optional<std::string>{answer}
                                                                      : std::nullopt;
    });
    waitUntil([this] { return std::ranges::count(sent(kSettle, "amount"), "1000") == 1; }, 400);
    letTimePass(10);
    server().restore(kSettle);
    server().release(kTopUp);
    waitUntil([this] { return server().platformBalance(store().openId) == 1000; });
    letTimePass(600);

    EXPECT_EQ(sent(kTopUp, "amount"), Texts{"1000"});
    expectCredited(before, 10000, "RechargeLayer");
}

// Of two top-ups asked of the platform and not reported, the platform took the larger one's money late; that one's try
// is answered by nobody, and the smaller one, which the player cancelled at the sheet, waits for its next try, which
// finds the money, rather than spending it.
TEST_F(PaymentJourney, ATopUpWaitsForALargerOneWhoseAnswerWasLost)
{
    const int before = server().player().diamonds;
    openShop();
    openRecharge();
    host().payment.cancels = true;
    buy(10);
    letTimePass(5);
    host().payment.cancels = false;
    {
        const ShortPatience patience;
        server().stall(kTopUp);
        host().payment.seconds = 2;
        buy(100);
        waitUntil([this] { return logged("no purchase was made"); }, 50);
    }
    server().release(kTopUp);
    waitUntil([this] { return server().platformBalance(store().openId) == 100; });
    const std::size_t settlements = sent(kSettle, "amount").size();
    server().drop(kSettle);
    waitUntil([&] { return sent(kSettle, "amount").size() > settlements; }, 70);
    server().restore(kSettle);
    letTimePass(300);

    EXPECT_EQ(sent(kTopUp, "amount"), Texts{"100"});
    expectCredited(before, 1000, "RechargeLayer");
}

// A top-up whose answers no server meant waits behind one that the platform reported paid, whose settlement was
// refused, and is looked for in the profile meanwhile; when a third one's time comes, it goes on being looked for.
TEST_F(PaymentJourney, ATopUpOfUnknownOutcomeHeldBackIsLookedForAsLongAsItWaits)
{
    const std::string payer = topUpJournal::payerOf(store().openId, store().currentServer->server);
    const int paid = store().selfInfo->total_pay;
    std::vector<std::string> orders;
    for (const auto& [yuan, tries] : {std::pair{1000, 0}, std::pair{500, 0}, std::pair{100, 5}}) {
        orders.push_back(topUpJournal::newOrder());
        ASSERT_TRUE(topUpJournal::write(TopUp{.order = orders.back(),
                                              .payer = payer,
                                              .yuan = yuan,
                                              .step = TopUp::Step::Asked,
                                              .paidBefore = paid,
                                              .tries = tries,
                                              .sent = tries + 1}));
    }
    server().rewrite(kSettle, [](const practice::ReceivedRequest& request, const std::string& answer) {
        if (request.body.find("amount=1000&") != std::string::npos)
            return std::optional<std::string>{R"({"code":"0","data":{"ret":"0"}})"};
        if (request.body.find("amount=100&") != std::string::npos)
            return std::optional<std::string>{R"({"code":1,"msg":"服务器繁忙","data":{}})"};
        return std::optional<std::string>{answer};
    });
    signInAgain(*this);
    // The larger one is tried again and again, so time passes without waiting for the requests to end.
    wait(10);
    HostCallbacks::qqPaySuccess(orders[2]);
    // Past the 500's next try.
    wait(60);
    const std::size_t checks = server().requests(kCheck).size();
    wait(90);

    EXPECT_GE(server().requests(kCheck).size() - checks, 2u);
}

// A top-up that the player cancelled at the platform's sheet does not spend the money of a newer one that the platform
// reported paid, while that one's settlement waits for its next try after a refusal.
TEST_F(PaymentJourney, ATopUpAskedOfThePlatformWaitsForOneThatItReportedPaid)
{
    const int before = server().player().diamonds;
    openShop();
    openRecharge();
    host().payment.cancels = true;
    buy(10);
    letTimePass();
    host().payment.cancels = false;
    host().payment.seconds = 3;
    buy(100);
    waitUntil([this] { return sent(kSettle, "amount").size() == 2; });
    server().refuse(kSettle, 1, "服务器繁忙");
    waitUntil([this] { return sent(kSettle, "amount").size() == 3; }, 10);
    server().restore(kSettle);
    letTimePass(400);

    EXPECT_EQ(sent(kTopUp, "amount"), Texts{"100"});
    expectCredited(before, 1000, "RechargeLayer");
}

// A top-up on another server, which the player cancelled at the platform's sheet, does not spend the money that the
// platform took late for a top-up of the first server: that one waits for its role's return, and is settled then.
TEST_F(PaymentJourney, ATopUpOnAnotherServerDoesNotSpendWhatThePlatformTookLateForTheFirst)
{
    const int veteranBefore = server().player().diamonds;
    startBuying100ThatTheHostGivesUpOn(*this);
    signInAsAnotherRole();
    letTimePass(2);
    openShop();
    openRecharge();
    host().payment.cancels = true;
    buy(10);
    letTimePass(3);
    server().release(kTopUp);
    waitUntil([this] { return server().platformBalance(store().openId) == 100; });
    // Past the second server's top-up's own try.
    letTimePass(90);
    EXPECT_EQ(server().player(practice::RoleKey{store().openId, practice::Realm::Fresh}).diamonds, *otherRoleStart);
    EXPECT_EQ(server().platformBalance(store().openId), 100);
    Session::logOut();
    letTimePass(0.1f);
    signInVeteran();
    letTimePass(10);

    EXPECT_EQ(sent(kTopUp, "amount"), Texts{"100"});
    EXPECT_EQ(server().platformBalance(store().openId), 0);
    EXPECT_EQ(server().player().diamonds - veteranBefore, 1000);
    expect(format("class:TopInfo > text=%d", server().player().diamonds));
    expectAgreement();
}

// The other way round: a top-up on the first server, which the player cancelled at the platform's sheet, does not spend
// the money that the platform took late for a larger one on another server, which waits there for its role's return.
TEST_F(PaymentJourney, ATopUpDoesNotSpendWhatThePlatformTookLateForALargerOneOnAnotherServer)
{
    const int veteranBefore = server().player().diamonds;
    openShop();
    openRecharge();
    host().payment.cancels = true;
    buy(10);
    letTimePass(3);
    host().payment.cancels = false;
    signInAsAnotherRole();
    letTimePass(2);
    {
        const ShortPatience patience;
        server().stall(kTopUp);
        openShop();
        openRecharge();
        host().payment.seconds = 2;
        buy(100);
        waitUntil([this] { return logged("no purchase was made"); }, 50);
    }
    server().release(kTopUp);
    waitUntil([this] { return server().platformBalance(store().openId) == 100; });
    Session::logOut();
    letTimePass(0.1f);
    signInVeteran();
    // Past the first server's top-up's own try.
    letTimePass(90);
    EXPECT_EQ(server().player().diamonds, veteranBefore);
    EXPECT_EQ(server().platformBalance(store().openId), 100);
    Session::logOut();
    letTimePass(0.1f);
    signInFresh();
    letTimePass(10);

    EXPECT_EQ(sent(kTopUp, "amount"), Texts{"100"});
    EXPECT_EQ(server().platformBalance(store().openId), 0);
    EXPECT_EQ(server().player().diamonds - *otherRoleStart, 1000);
    expectAgreement();
}

// A top-up whose answers no server meant is held back, once the platform reports a top-up of the player's on another
// server paid, and looked for in the profile; another one here comes due meanwhile. The held one is looked for as often
// as its outcome asks, not again at once, round after round, while the other one stays due.
TEST_F(PaymentJourney, ATopUpHeldBackIsNotLookedForAgainAtOnceWhileAnotherIsDue)
{
    const std::string payer = topUpJournal::payerOf(store().openId, store().currentServer->server);
    const auto listed = std::ranges::find_if(
        store().servers, [](const ServerInfo* server) { return server->server != store().currentServer->server; });
    ASSERT_NE(listed, store().servers.end());
    const std::string other = (*listed)->server;
    const int paid = store().selfInfo->total_pay;
    for (const int yuan : {50, 10})
        ASSERT_TRUE(topUpJournal::write(TopUp{.order = topUpJournal::newOrder(),
                                              .payer = payer,
                                              .yuan = yuan,
                                              .step = TopUp::Step::Asked,
                                              .paidBefore = paid,
                                              .sent = 1}));
    server().rewrite(kSettle, [](const practice::ReceivedRequest& request, const std::string& answer) {
        return std::optional<std::string>{
            request.body.find("amount=50&") == std::string::npos ? answer : R"({"code":"0","data":{"ret":"0"}})"};
    });
    signInAgain(*this);
    // The larger one is tried again and again, so time passes without waiting for the requests to end.
    wait(5);
    ASSERT_TRUE(topUpJournal::write(TopUp{.order = topUpJournal::newOrder(),
                                          .payer = topUpJournal::payerOf(store().openId, other),
                                          .yuan = 100,
                                          .step = TopUp::Step::Paid,
                                          .paidBefore = paid,
                                          .sent = 0}));
    // Past the smaller one's next try.
    wait(70);
    const std::size_t checks = server().requests(kCheck).size();
    wait(30);

    EXPECT_LE(server().requests(kCheck).size() - checks, 3u);
}

// The platform keeps one balance for an account, whatever the game server: a confirmation on another server, while
// a top-up of the first one's waits there with its money, is paid at the platform whole, and each role gets its own.
TEST_F(PaymentJourney, AConfirmationOnAnotherServerDoesNotSpendATopUpOfTheFirst)
{
    const int veteranBefore = server().player().diamonds;
    startTopUpOf100();
    signInAsAnotherRole();
    letTimePass(4);
    ASSERT_EQ(server().platformBalance(store().openId), 100);
    openShop();
    openRecharge();
    buy(100);
    letTimePass(5);
    EXPECT_EQ(server().player().diamonds - *otherRoleStart, 1000);
    Session::logOut();
    letTimePass(0.1f);
    signInVeteran();
    letTimePass(10);

    EXPECT_EQ(sent(kTopUp, "amount"), (Texts{"100", "100"}));
    EXPECT_EQ(server().platformBalance(store().openId), 0);
    EXPECT_EQ(server().player().diamonds - veteranBefore, 1000);
    expect(format("class:TopInfo > text=%d", server().player().diamonds));
    expectAgreement();
}

// A slow platform takes the money, and reports it, while the game's own try of the top-up, made before, is on its
// way: the report is not undone by what that try found, and the top-up is settled at once.
TEST_F(PaymentJourney, AReportThatComesWhileTheTopUpIsTriedIsSettledAtOnce)
{
    const int before = server().player().diamonds;
    openShop();
    openRecharge();
    host().payment.seconds = 62;
    buy(100);
    waitUntil([this] { return sent(kSettle, "amount").size() == 1; });
    letTimePass();
    server().hold(kSettle);
    waitUntil([this] { return server().heldCount() == 1; }, 70);
    waitUntil([this] { return server().platformBalance(store().openId) == 100; });
    letTimePass();
    server().release(kSettle);
    letTimePass(5);

    EXPECT_EQ(sent(kTopUp, "amount"), Texts{"100"});
    expectCredited(before, 1000, "RechargeLayer");
}

// A top-up that the platform reported paid is given up only when the platform is found without its money: the
// server's refusals, at its last try as at any other, leave it for the next.
TEST_F(PaymentJourney, ATopUpThatThePlatformTookOutlastsTheServersRefusals)
{
    const int before = server().player().diamonds;
    deposit(100);
    // Reported paid a day ago, and tried ever since.
    const TopUp paid{.order = topUpJournal::newOrder(),
                     .payer = topUpJournal::payerOf(store().openId, store().currentServer->server),
                     .yuan = 100,
                     .step = TopUp::Step::Paid,
                     .paidBefore = store().selfInfo->total_pay,
                     .tries = 29,
                     .sent = 29};
    ASSERT_TRUE(topUpJournal::write(paid));
    server().refuse(kSettle, 1);
    signInAgain(*this);
    letTimePass(2);
    server().restore(kSettle);
    signInAgain(*this);
    letTimePass(2);

    EXPECT_EQ(sent(kSettle, "amount"), (Texts{"100", "100"}));
    expectCredited(before, 1000, "TopInfo");
}

// The settlement that credits what the platform took is answered with a refusal that no server wrote: the top-up must
// be found credited, and not be settled again with what the player keeps at the platform for himself.
TEST_F(PaymentJourney, ATopUpCreditedUnderARefusalIsNotSettledAgain)
{
    const int before = server().player().diamonds;
    server().rewrite(kSettle, [](const practice::ReceivedRequest&, const std::string& answer) {
        return std::optional<std::string>{
            answer.find(R"("ret":"0")") == answer.npos ? answer : R"({"code":-2147483648,"data":[[]],"msg":true})"};
    });
    startBuying100(*this);
    waitUntil([this] { return sent(kSettle, "amount").size() == 2; }, 5);
    letTimePass();
    server().restore(kSettle);
    deposit(100);
    // Past the top-up's next try.
    letTimePass(70);

    EXPECT_EQ(sent(kSettle, "amount"), (Texts{"100", "100"}));
    EXPECT_EQ(server().platformBalance(store().openId), 100);
    EXPECT_EQ(server().player().diamonds - before, 1000);
    expect(format("class:RechargeLayer > text=%d", server().player().diamonds));
    expectAgreement();
}

// The shortfall that the server names is paid only when it lies within what the player confirmed.
TEST_F(PaymentJourney, AShortfallBeyondTheAmountIsRefused)
{
    const int before = server().player().diamonds;
    openShop();
    openRecharge();
    for (const char* ban : {"1000", "0", "-100", "many"}) {
        server().replace(kSettle, format(R"({"code":0,"data":{"ret":"1004","ban":"%s","msg":"余额不足"}})", ban));
        buy(100);
        waitFor("text=充值金额有误，请稍后再试");
        letTimePass(3);
    }
    server().restore(kSettle);
    EXPECT_EQ(sent(kTopUp, "amount"), Texts{});
    EXPECT_EQ(server().player().diamonds, before);
    EXPECT_EQ(server().platformBalance(store().openId), 0);
}

/// A way for the player's session to end while the platform takes his money.
struct SessionEnd {
    const char* name;
    void (*end)();

    friend std::ostream& operator<<(std::ostream& out, const SessionEnd& way) { return out << way.name; }
};

class TopUpPaidAcrossASignIn : public PaymentJourney, public testing::WithParamInterface<SessionEnd> {};

TEST_P(TopUpPaidAcrossASignIn, IsSettledOnThePlayersReturn)
{
    const int before = server().player().diamonds;
    startTopUpOf100();
    GetParam().end();
    letTimePass(0.1f);
    signInVeteran();
    letTimePass(4);

    EXPECT_EQ(sent(kSettle, "amount"), (Texts{"100", "100"}));
    EXPECT_EQ(server().player().diamonds - before, 1000);
    EXPECT_EQ(server().platformBalance(store().openId), 0);
    EXPECT_EQ(std::ranges::count(reported, "onChargeSuccess()"), 1);
    expect(format("class:TopInfo > text=%d", server().player().diamonds));
    expectAgreement();
}

INSTANTIATE_TEST_SUITE_P(, TopUpPaidAcrossASignIn,
                         testing::Values(SessionEnd{"LogOut", &Session::logOut},
                                         SessionEnd{"Expiry", &Session::expire}),
                         testing::PrintToStringParamName());

TEST_F(PaymentJourney, ATopUpPaidWhileThePlayerIsOnAnotherServerWaitsForHisReturn)
{
    const int before = server().player().diamonds;
    startTopUpOf100();
    signInAsAnotherRole();
    letTimePass(4);
    EXPECT_EQ(sent(kSettle, "amount"), Texts{"100"});
    EXPECT_EQ(server().platformBalance(store().openId), 100);

    Session::logOut();
    letTimePass(0.1f);
    signInVeteran();
    letTimePass(2);
    EXPECT_EQ(server().player().diamonds - before, 1000);
    EXPECT_EQ(server().platformBalance(store().openId), 0);
    expect(format("class:TopInfo > text=%d", server().player().diamonds));
    expectAgreement();
}

/// With the journal on disk, where a record's write can fail.
class PaymentJourneyOnDisk : public PaymentJourney {
protected:
    PaymentJourneyOnDisk() { options.dataFolder = folder; }
    ~PaymentJourneyOnDisk() override { std::filesystem::remove_all(folder); }

    const std::filesystem::path folder = testing::TempDir() + "brivanta-journal-" + std::to_string(getpid());
};

// A step that the journal cannot take stops the top-up once, with a word in the log: tried again at once, it would
// fail again and again, a settlement at each turn.
TEST_F(PaymentJourneyOnDisk, AStepThatCannotBeWrittenDownStopsTheTopUpOnce)
{
    openShop();
    openRecharge();
    server().hold(kSettle);
    buy(100);
    waitUntil([this] { return server().heldCount() == 1; });
    const std::filesystem::path shelf = folder / "records" / "top-ups";
    ASSERT_EQ(std::distance(std::filesystem::directory_iterator(shelf), {}), 1);
    // Its next version cannot be drafted: a folder lies where the draft goes.
    for (const auto& record : std::filesystem::directory_iterator(shelf))
        std::filesystem::create_directory(record.path().string() + ".new");
    server().release(kSettle);
    letTimePass(20);

    EXPECT_EQ(sent(kSettle, "amount"), Texts{"100"});
    EXPECT_EQ(sent(kTopUp, "amount"), Texts{});
    EXPECT_EQ(std::ranges::count_if(
                  logLines(), [](const std::string& line) { return line.find("cannot be written down") != line.npos; }),
              1);
    expectNo("text=正在确认充值，请稍候");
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

// The player has 40 yuan at the platform and confirms 100; its host gives up on the slow platform, which takes the 60
// late. He confirms 100 again meanwhile: the first one's try tells 40 at the platform, which the first one counts on,
// so the second must not count them too.
TEST_F(PaymentJourney, MoneyAtThePlatformIsCountedForOneTopUpOnly)
{
    const int before = server().player().diamonds;
    deposit(40);
    openShop();
    openRecharge();
    {
        const ShortPatience patience;
        server().stall(kTopUp);
        host().payment.seconds = 2;
        buy(100);
        waitUntil([this] { return logged("no purchase was made"); }, 50);
    }
    buy(100);
    waitUntil([this] { return sent(kTopUp, "amount").size() == 3; }, 10);
    server().restore(kTopUp);
    waitUntil([this] { return server().platformBalance(store().openId) != 40; });
    letTimePass(600);

    // The deposit, and at most one charge for each confirmation.
    EXPECT_LE(sent(kTopUp, "amount").size(), 3u);
    expectCredited(before, 2000, "MallTopInfo");
}

// The host gave up on a slow platform, and the player signs out and in again thirty times within minutes, as one whose
// game seems stuck may: each entry tries the top-up, but it is not given up before its day is out, and the money that
// the platform then takes late reaches him.
TEST_F(PaymentJourney, SignInsInARowDoNotGiveUpATopUpWithinMinutes)
{
    const int before = server().player().diamonds;
    startBuying100ThatTheHostGivesUpOn(*this);
    letTimePass(65);
    for (int signIn = 0; signIn < 30; ++signIn) {
        signInAgain(*this);
        letTimePass(2);
    }
    EXPECT_FALSE(logged("the platform never had the money"));
    server().release(kTopUp);
    waitUntil([this] { return server().platformBalance(store().openId) == 100; });
    signInAgain(*this);
    letTimePass(150);

    EXPECT_EQ(sent(kTopUp, "amount"), Texts{"100"});
    expectCredited(before, 1000, "TopInfo");
}

// A settlement answered after its player left was credited; on his return the profile shows it, but the journal cannot
// take the record of it: the entry into the game goes on all the same, and does not find the same credit for ever.
TEST_F(PaymentJourneyOnDisk, ACreditFoundOnEntryThatCannotBeWrittenDownDoesNotHangTheGame)
{
    deposit(100);
    openShop();
    openRecharge();
    server().hold(kSettle);
    buy(100);
    waitUntil([this] { return server().heldCount() == 1; });
    Session::logOut();
    letTimePass(0.1f);
    server().release(kSettle);
    letTimePass(0.1f);
    ASSERT_EQ(server().platformBalance(store().openId), 0);
    for (const auto& record : std::filesystem::directory_iterator(folder / "records" / "top-ups"))
        std::filesystem::create_directory(record.path().string() + ".new");

    std::atomic<bool> entered = false;
    std::thread watchdog([&entered] {
        for (int tenths = 0; tenths < 300 && !entered; ++tenths)
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
        if (!entered) {
            std::fprintf(stderr, "the entry into the game hangs\n");
            std::_Exit(1);
        }
    });
    signInVeteran();
    entered = true;
    watchdog.join();
    letTimePass(2);
    expect(format("class:TopInfo > text=%d", server().player().diamonds));
}

/// The player buys so many yuan, and the answer that tells its credit is lost; then 10, with money at the platform.
/// Both reach him, and the second is not refused as if the first were still being settled.
void buyWithItsCreditLostAndThen10(PaymentJourney& game, int before, int yuan = 100)
{
    game.server().rewrite(kSettle, loseCredited);
    game.host().payment.seconds = 2;
    game.buy(yuan);
    game.letTimePass(120);
    game.server().restore(kSettle);
    game.deposit(10);
    // The host takes its two seconds with it too, and its report has the profile asked for.
    game.letTimePass(3);
    game.waitUntil([&game] {
        return game.server().platformBalance(game.store().openId) == 10 && !Payments::getInstance()->isBusy();
    });
    game.buy(10);
    EXPECT_FALSE(game.sees("text=上一笔充值还在确认中，请稍候"));
    game.letTimePass(10);

    EXPECT_EQ(game.sent(kTopUp, "amount"), (ShopTest::Texts{"10", std::to_string(yuan), "10"}));
    game.expectCredited(before, 100 + yuan * 10 + 100, "RechargeLayer");
}

/// Every check that the game makes after the next credit, as long as it asks, tells the profile of before it.
void lagTheProfileBehindTheNextCredit(PaymentJourney& game)
{
    game.server().rewrite(kCheck,
                          [stale = std::make_shared<std::optional<std::string>>(), left = std::make_shared<int>(5)](
                              const practice::ReceivedRequest&, const std::string& answer) {
                              if (!*stale)
                                  *stale = answer;
                              else if (*left > 0 && (*left)-- > 0)
                                  return *stale;
                              return std::optional<std::string>{answer};
                          });
    HostCallbacks::updateUserInfo();
    game.letTimePass();
}

// The profile on show lags behind a credit longer than the game asks for it again, and the next top-up's answer is
// lost. Measured from the old total, the profile would show its credit and the one before, more than it alone could
// add: it would be taken for uncredited, tried for a day, and no other purchase could be made meanwhile.
TEST_F(PaymentJourney, ATopUpAfterACreditThatTheProfileLagsBehindIsFoundCredited)
{
    const int before = server().player().diamonds;
    deposit(10);
    openShop();
    openRecharge();
    lagTheProfileBehindTheNextCredit(*this);
    buy(10);
    letTimePass(40);
    ASSERT_EQ(store().selfInfo->total_pay + 10, server().player().totalPay);

    buyWithItsCreditLostAndThen10(*this, before);
}

/// One check answer whose total paid is spoilt upwards is on show when a settlement of 10 yuan is sent and credited;
/// the next profiles are true again, and the player signs in anew and opens the recharge screen.
void buy10UnderASpoiltTotal(PaymentJourney& game)
{
    game.deposit(10);
    game.openShop();
    game.openRecharge();
    game.server().rewrite(
        kCheck, [left = std::make_shared<int>(1)](const practice::ReceivedRequest&, const std::string& answer) {
            const std::string field = R"("total_pay":")";
            const std::size_t at = answer.find(field);
            if (*left == 0 || at == answer.npos)
                return std::optional<std::string>{answer};
            --*left;
            std::string spoilt = answer;
            spoilt.insert(at + field.size(), "9");
            return std::optional<std::string>{spoilt};
        });
    HostCallbacks::updateUserInfo();
    game.letTimePass();
    ASSERT_GT(game.store().selfInfo->total_pay, game.server().player().totalPay);
    game.buy(10);
    game.letTimePass(40);
    ASSERT_EQ(game.store().selfInfo->total_pay, game.server().player().totalPay);
    // A new sign-in, with a true profile, does not cure it.
    signInAgain(game);
    game.openShop();
    game.openRecharge();
}

// One check answer whose total paid is spoilt upwards is on show when a settlement is sent and credited. The next
// profiles are true again, and the next top-up, whose answer is lost, is measured from them: it is found credited, and
// the player can buy again.
TEST_F(PaymentJourney, ASpoiltTotalOnceDoesNotMakeTheNextCreditLookUncredited)
{
    const int before = server().player().diamonds;
    buy10UnderASpoiltTotal(*this);

    buyWithItsCreditLostAndThen10(*this, before);
}

// The same, with a next top-up of the amount that was credited while the spoilt total was on show: the credit of then
// is shown by every true profile, and the next one's own growth is not taken for it.
TEST_F(PaymentJourney, ASpoiltTotalOnceDoesNotMakeTheNextCreditOfTheSameAmountLookUncredited)
{
    const int before = server().player().diamonds;
    buy10UnderASpoiltTotal(*this);

    buyWithItsCreditLostAndThen10(*this, before, 10);
}

// The profile lags behind a credit longer than the game asks for it again, and the next top-up is measured from that
// old profile; the platform is asked for it and takes its money only after the game's own try has found it without.
// The profile showing the first credit by then is no credit of the second: it is credited once its money is there.
TEST_F(PaymentJourney, ACreditThatTheProfileShowsLateIsNotTakenForTheNextTopUp)
{
    const int before = server().player().diamonds;
    deposit(100);
    openShop();
    openRecharge();
    lagTheProfileBehindTheNextCredit(*this);
    buy(100);
    letTimePass(40);
    ASSERT_EQ(store().selfInfo->total_pay + 100, server().player().totalPay);
    {
        const ShortPatience patience;
        server().stall(kTopUp);
        buy(10);
        waitUntil([this] { return logged("no purchase was made"); }, 50);
    }
    letTimePass(70);
    server().release(kTopUp);
    waitUntil([this] { return server().platformBalance(store().openId) == 10; });
    letTimePass(200);

    EXPECT_EQ(sent(kTopUp, "amount"), (Texts{"100", "10"}));
    expectCredited(before, 1000 + 100, "RechargeLayer");
}

/// The player keeps 200 yuan at the platform and buys 100, whose credit is lost on its way back while the checks lag
/// behind it as `lag` makes them. Tried again, the top-up must not be paid a second time out of what he keeps there.
void buy100WithItsCreditLostAndLagged(PaymentJourney& game, void (*lag)(PaymentJourney&), float seconds)
{
    const int before = game.server().player().diamonds;
    game.deposit(200);
    game.openShop();
    game.openRecharge();
    game.server().rewrite(kSettle, loseCredited);
    lag(game);
    game.buy(100);
    game.letTimePass(seconds);

    EXPECT_EQ(game.sent(kSettle, "amount"), ShopTest::Texts{"100"});
    EXPECT_EQ(game.server().platformBalance(game.store().openId), 100);
    EXPECT_EQ(game.server().player().diamonds - before, 1000);
}

// The settlement that credits a top-up is lost on its way back, and the check after it lags by the payment; the player
// keeps more at the platform than the top-up. Tried again, the top-up must not be paid a second time out of that.
TEST_F(PaymentJourney, ATopUpWhoseCreditIsLostAndLaggedIsNotPaidAgainFromWhatThePlayerKeepsAtThePlatform)
{
    buy100WithItsCreditLostAndLagged(*this, lagTheCheckByAPayment, 10);
}

/// Loses the answer of the next settlement that the server credits, and passes every other.
std::optional<std::string> loseTheNextCredit(std::shared_ptr<bool> lost, const std::string& answer)
{
    if (!*lost && answer.find(R"("ret":"0")") != answer.npos) {
        *lost = true;
        return std::nullopt;
    }
    return answer;
}

// One spoilt total upwards has left a credit of 10 yuan that no true profile seems to show; the player then keeps 20
// at the platform and buys 10, whose credit is lost on its way back. Its growth is its own: it must not be paid a
// second time out of what he keeps there.
TEST_F(PaymentJourney, ACreditLostAfterASpoiltTotalIsNotPaidAgainFromWhatThePlayerKeepsAtThePlatform)
{
    const int before = server().player().diamonds;
    buy10UnderASpoiltTotal(*this);
    deposit(20);
    server().rewrite(
        kSettle, [lost = std::make_shared<bool>(false)](const practice::ReceivedRequest&, const std::string& answer) {
            return loseTheNextCredit(lost, answer);
        });
    buy(10);
    letTimePass(20);

    EXPECT_EQ(server().platformBalance(store().openId), 10);
    EXPECT_EQ(server().player().diamonds - before, 100 + 100);
}

// The profile lags behind a credit whose answer is lost for as long as the game asks for it after a credit that it
// was told of; the player keeps more at the platform than the top-up. It is not paid a second time out of that.
TEST_F(PaymentJourney, ACreditLostAndLaggedAsLongAsAToldOneIsNotPaidAgainFromWhatThePlayerKeepsAtThePlatform)
{
    buy100WithItsCreditLostAndLagged(*this, lagTheProfileBehindTheNextCredit, 30);
}

// The profile lags behind a credit of 100 yuan longer than the game asks; the next 100 is reported paid by the
// platform a moment before its balance holds the money, so its settlement finds too little. Nothing has spent that
// money: the credit that the profile shows by then is the earlier one's, and the top-up is credited once the money is
// there.
TEST_F(PaymentJourney, ATopUpReportedJustBeforeThePlatformHoldsItsMoneyIsNotTakenForCreditedByAnEarlierCredit)
{
    const int before = server().player().diamonds;
    deposit(100);
    openShop();
    openRecharge();
    lagTheProfileBehindTheNextCredit(*this);
    buy(100);
    letTimePass(40);
    ASSERT_EQ(store().selfInfo->total_pay + 100, server().player().totalPay);

    server().stall(kTopUp);
    host().payment.seconds = 1;
    buy(100);
    waitUntil([this] { return sent(kTopUp, "amount").size() == 2; });
    const std::vector<TopUp> open =
        topUpJournal::unsettled(topUpJournal::payerOf(store().openId, store().currentServer->server));
    ASSERT_EQ(open.size(), 1u);
    HostCallbacks::qqPaySuccess(open.front().order);
    waitUntil([this] { return sent(kSettle, "amount").size() == 3 && !Payments::getInstance()->isBusy(); });
    server().release(kTopUp);
    waitUntil([this] { return server().platformBalance(store().openId) == 100; });
    letTimePass(200);

    expectCredited(before, 1000 + 1000, "RechargeLayer");
}

// A check shows a credit of 100 yuan, and a later one is answered from a profile of before it, which the store then
// holds. The next 100, which the platform takes, is measured from that; its settlement never reaches the server. The
// profile that shows the earlier credit again is no credit of this one's.
TEST_F(PaymentJourney, AProfileFallenBackBehindAShownCreditDoesNotHaveTheNextTopUpTakenForCredited)
{
    const int before = server().player().diamonds;
    deposit(100);
    openShop();
    openRecharge();
    const auto fallBack = std::make_shared<bool>(false);
    server().rewrite(kCheck, [stale = std::make_shared<std::optional<std::string>>(),
                              fallBack](const practice::ReceivedRequest&, const std::string& answer) {
        if (!*stale)
            *stale = answer;
        else if (std::exchange(*fallBack, false))
            return *stale;
        return std::optional<std::string>{answer};
    });
    HostCallbacks::updateUserInfo();
    letTimePass();
    buy(100);
    letTimePass(20);
    ASSERT_EQ(store().selfInfo->total_pay, server().player().totalPay);
    *fallBack = true;
    HostCallbacks::updateUserInfo();
    letTimePass();
    ASSERT_EQ(store().selfInfo->total_pay + 100, server().player().totalPay);

    host().payment.seconds = 2;
    buy(100);
    waitUntil([this] { return sent(kSettle, "amount").size() == 2; });
    server().drop(kSettle);
    waitUntil([this] { return sent(kSettle, "amount").size() == 3; });
    server().restore(kSettle);
    letTimePass(200);

    expectCredited(before, 1000 + 1000, "RechargeLayer");
}

// A check answer after a credit of 100 yuan is spoilt to a total of 10 more, which a top-up of 10 that the platform
// was asked for, and never took, would fit. The next 100, which the platform takes and reports, is credited and its
// answer lost; the true profiles show its credit. It is credited, and the player can buy again: he owes nothing.
TEST_F(PaymentJourney, ASpoiltTotalThatFitsAnOpenTopUpDoesNotHoldTheNextCreditBack)
{
    const int before = server().player().diamonds;
    buy10ThatThePlatformNeverTakes(*this);
    const int paid = server().player().totalPay;
    server().rewrite(kCheck, [this, paid, told = std::make_shared<bool>(false)](const practice::ReceivedRequest&,
                                                                                std::string answer) {
        if (server().player().totalPay == paid + 100 && !std::exchange(*told, true))
            addToCount(answer, "total_pay", 10);
        return std::optional<std::string>{answer};
    });
    buy(100);
    waitUntil([this, paid] { return server().player().totalPay == paid + 100 && !Payments::getInstance()->isBusy(); });
    ASSERT_EQ(store().selfInfo->total_pay, paid + 110);
    server().restore(kCheck);

    server().rewrite(kSettle, loseCredited);
    buy(100);
    waitUntil([this, paid] { return server().player().totalPay == paid + 200; });
    server().restore(kSettle);
    letTimePass(200);
    buy(10);

    EXPECT_FALSE(sees("text=上一笔充值还在确认中，请稍候"));
    EXPECT_EQ(std::ranges::count(sent(kSettle, "amount"), "100"), 2);
    EXPECT_EQ(server().player().diamonds - before, 1000 + 1000);
}

} // namespace
