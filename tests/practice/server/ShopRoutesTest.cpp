#include "tests/practice/server/ServerTest.h"

namespace practice {
namespace {

class ShopRoutes : public ServerTest {
protected:
    ShopRoutes() { enter(Realm::Fresh); }

    static std::string payment(int yuan, const std::string& key = "key")
    {
        return concat("openid=tester&sid=1&openkey=", key, "&amount=", yuan);
    }

    void recharge(int yuan)
    {
        ok("/platform/topUp", payment(yuan));
        EXPECT_EQ(ok("/msdk/payResult", payment(yuan))["ret"], "0");
    }

    void setDiamonds(int count)
    {
        server.editPlayer([&](Player& player) { player.diamonds = count; });
    }
};

TEST_F(ShopRoutes, ARechargeWaitsForTheBalanceAndSpendsItOnce)
{
    setDiamonds(0);
    ok("/platform/topUp", payment(4));
    const Json tooLow = ok("/msdk/payResult", payment(10));
    EXPECT_EQ(tooLow["ret"], "1004");
    EXPECT_EQ(tooLow["ban"], "6");

    ok("/platform/topUp", payment(6));
    const Json paid = ok("/msdk/payResult", payment(10));
    EXPECT_EQ(paid["ret"], "0");
    EXPECT_FALSE(paid.contains("user_info"));
    EXPECT_EQ(ok("/msdk/payResult", payment(10))["ret"], "1004");

    const Json info = ok("/pay/payResult")["user_info"];
    EXPECT_EQ(info["stone"], "100");
    EXPECT_EQ(info["total_pay"], "10");
    EXPECT_EQ(info["vip_level"], "1");
    EXPECT_EQ(info["first_vip_gift"], "1");
    EXPECT_EQ(ok("/pay/payResult")["user_info"], info);
}

TEST_F(ShopRoutes, ThreeAmountsAreDoubledOnceEach)
{
    const std::pair<int, int> runs[] = {{30, 600},    {30, 300},   {100, 1000},  {200, 4000},
                                        {500, 10000}, {500, 5000}, {1000, 10000}};
    for (const auto& [yuan, diamonds] : runs) {
        setDiamonds(0);
        recharge(yuan);
        EXPECT_EQ(server.player().diamonds, diamonds) << yuan;
    }
}

TEST_F(ShopRoutes, APaymentThatIsNotInOrderChangesNothing)
{
    ok("/platform/topUp", payment(1000));
    const Player before = server.player();
    for (const std::string& form : {payment(10, "stolen"), payment(10, ""), payment(7), payment(-10),
                                    std::string("openid=tester&sid=2&openkey=key&amount=10"),
                                    std::string("openid=other&sid=1&openkey=key&amount=10")})
        EXPECT_NE(code("/msdk/payResult", form), 0) << form;
    EXPECT_NE(code("/platform/topUp", payment(10, "stolen")), 0);
    EXPECT_NE(code("/platform/monthCard", payment(25, "stolen")), 0);
    EXPECT_EQ(server.player(), before);
    EXPECT_EQ(ok("/msdk/payResult", payment(1000))["ret"], "0");
}

TEST_F(ShopRoutes, TheMonthCardMailsOneGiftADayWhileItRuns)
{
    const std::size_t letters = ok("/act/emailList").size();
    ok("/platform/monthCard", payment(25));
    ok("/platform/monthCard", payment(25));
    EXPECT_EQ(ok("/pay/payResult")["user_info"]["month_card"]["days_remain"], "60");
    EXPECT_EQ(ok("/act/emailList").size(), letters + 1);

    for (const int day : {59, 60}) {
        server.setTime(kStart + day * kDay);
        EXPECT_EQ(ok("/act/emailList").size(), letters + 2) << day;
    }
}

TEST_F(ShopRoutes, EveryOfferCostsWhatItsButtonSays)
{
    const struct {
        const char* path;
        const char* form;
        int price;
    } offers[] = {{"/shop/drawTenTimes", "type=1", 240},
                  {"/shop/roleBox", "", 300},
                  {"/shop/eqBox", "type=7", 300},
                  {"/shop/eqBox", "type=8", 300},
                  {"/shop/drawShoes", "", 30},
                  {"/shop/buySkipFight", "", 50},
                  {"/shop/coinExc", "", 10},
                  {"/shop/coinExc", "", 20}};
    for (const auto& offer : offers) {
        setDiamonds(offer.price - 1);
        Player before = server.player();
        EXPECT_EQ(code(offer.path, offer.form), 2) << offer.path;
        EXPECT_EQ(server.player(), before);

        setDiamonds(offer.price);
        EXPECT_EQ(ok(offer.path, offer.form)["user_info"]["stone"], "0") << offer.path;
    }
}

TEST_F(ShopRoutes, TheGuidedDrawIsFreeOnceAndHoldsTheGuidesPlayer)
{
    setDiamonds(0);
    const Json cards = ok("/shop/drawTenTimes", "type=1&guide=1")["role_cards"];
    EXPECT_TRUE(std::any_of(cards.begin(), cards.end(), [](const Json& card) {
        return card["card_name"] == "林溪文和" && card["card_quality"] == "2";
    }));
    EXPECT_EQ(code("/shop/drawTenTimes", "type=1&guide=1"), 2);
}

TEST_F(ShopRoutes, AClaimWorksOnceAndOnlyWhenEarned)
{
    const std::string goods = "type=2&mys_id=" + ok("/shop/mysStore")["info"]["mys_id"].get<std::string>();
    const std::string letter = "id=" + ok("/act/emailList")[0]["id"].get<std::string>();
    using Claims = std::vector<std::pair<std::string, std::string>>;
    const Claims unearned{{"/user/levelAward", "id=5"},   {"/user/totalLoginAward", "id=2"},
                          {"/user/newUserAward", "id=2"}, {"/pay/getVipReward", "level=1"},
                          {"/pay/firstPayGift", ""},      {"/shop/mysStoreExchange", goods}};
    for (const auto& [path, form] : unearned)
        EXPECT_EQ(code(path, form), 1) << path;

    recharge(10);
    server.grant("4:0:1000,1:0:100000");
    server.setTime(kStart + kDay);
    EXPECT_EQ(code("/shop/mysStoreExchange", goods), 1) << "yesterday's offer";
    Claims earned = unearned;
    earned.back().second = concat("type=2&mys_id=", kStart / kDay + 1);
    earned.insert(earned.end(), {{"/user/getPower", ""}, {"/act/emailAward", letter}});
    for (const auto& [path, form] : earned) {
        ok(path, form);
        const Player claimed = server.player();
        EXPECT_EQ(code(path, form), 1) << path;
        EXPECT_EQ(server.player(), claimed);
    }
    EXPECT_EQ(ok("/act/actButton")["first_pay_gift"], "0");
}

TEST_F(ShopRoutes, TheListsCarryEachStatusInTheFormTheClientReads)
{
    ok("/user/newUserAward", "id=1");
    server.setTime(kStart + 2 * kDay);
    const Json gifts = ok("/user/newUserAwardList");
    const int statuses[] = {1, 2, 0, 3};
    for (int i = 0; i < std::ssize(statuses); ++i)
        EXPECT_EQ(gifts[i]["status"], statuses[i]);

    int level = 0;
    for (const Json& award : ok("/user/levelAwardList"))
        EXPECT_EQ(award["level"], level += 5);
    EXPECT_EQ(ok("/user/totalLoginAwardList")[0]["login_days"], 1);
    EXPECT_EQ(ok("/pay/vipPriv")["vip"][1]["status"], "2");
    EXPECT_EQ(ok("/user/getPowerStatus")["status"], "2");
    EXPECT_EQ(ok("/user/getPower")["status"], "1");

    server.setTime(kStart + 7 * kDay);
    EXPECT_EQ(ok("/act/actButton")["new_login_gift"], "0");
}

} // namespace
} // namespace practice
