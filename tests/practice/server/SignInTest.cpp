#include "tests/practice/server/ServerTest.h"

namespace practice {
namespace {

using SignIn = ServerTest;

TEST_F(SignIn, EachListedServerHasItsOwnKindOfRole)
{
    signIn(Realm::Fresh);
    EXPECT_EQ(code("/login/loginGame"), 100);
    EXPECT_FALSE(ok("/login/randNickname").at("n1").empty());

    const Json fresh = enter(Realm::Fresh);
    EXPECT_EQ(fresh["user_info"]["role_level"], "1");
    EXPECT_EQ(fresh["user_info"]["battle_card_num"], "2");
    EXPECT_EQ(fresh["role_cards"].size(), 1u);
    EXPECT_EQ(fresh["jacket_cards"], Json::array());

    const Json veteran = enter(Realm::Veteran);
    const Json& info = veteran["user_info"];
    EXPECT_EQ(info["battle_card_num"], "10");
    EXPECT_EQ(server.player().team().size(), 10u);
    EXPECT_NE(info["userid"], fresh["user_info"]["userid"]);
    EXPECT_TRUE(info["free_shoes"]["30006"].is_number_integer());
    for (const char* key : {"props", "box", "formula", "formula_new"})
        EXPECT_FALSE(info.at(key).empty()) << key;
    EXPECT_FALSE(info.contains("formula2"));
    EXPECT_EQ(ok("/init/serverList")["retServer"], "2");
}

TEST_F(SignIn, NicknamesAreCheckedAndDecoded)
{
    enter(Realm::Fresh, "taken");
    signIn(Realm::Fresh, "newcomer");
    for (const char* name : {"", "taken", "a%2Cb", "a%0Ab", "%FF%FE", "1234567890123", "我是管理员"})
        EXPECT_EQ(code("/login/createRole", concat("nickname=", name)), 1) << name;

    ok("/login/createRole", "nickname=a%26token%3Dx");
    ok("/login/createRole", "nickname=a%26token%3Dx");
    EXPECT_EQ(code("/login/createRole", "nickname=second"), 1);
    EXPECT_EQ(ok("/login/loginGame")["user_info"]["nickname"], "a&token=x");
}

TEST_F(SignIn, ASessionEndsWithLogoutOrExpiry)
{
    enter(Realm::Fresh);
    ok("/stat/heartbeat");
    ok("/logout/index");
    EXPECT_EQ(code("/stat/heartbeat"), 9);

    signIn(Realm::Fresh);
    ok("/login/loginGame");
    server.expireSessions();
    EXPECT_EQ(code("/login/loginGame"), 9);
}

TEST_F(SignIn, TheConfigurationComesCompressedAndWithRisingThresholds)
{
    signIn(Realm::Fresh);
    const Reply reply = send("/user/attackAppendConf", "token=" + token, true);
    EXPECT_EQ(reply.encoding, "gzip");
    const Json data = Json::parse(reply.body).at("data");
    EXPECT_EQ(data.at("shoes_conf").size(), 50u);
    EXPECT_EQ(data.at("pos_level").back()["need_level"], "80");

    std::map<std::pair<int, int>, std::vector<int>> thresholds;
    for (const Json& row : data.at("attack_append"))
        thresholds[{number(row["t"]), number(row["p"])}].push_back(number(row["j"]));
    EXPECT_EQ(thresholds.size(), 4u + 4u + 3u);
    for (const auto& [group, levels] : thresholds) {
        EXPECT_EQ(levels.size(), 76u);
        EXPECT_EQ(std::ranges::adjacent_find(levels, std::greater_equal{}), levels.end());
    }
}

TEST_F(SignIn, StaminaBuildsUpAndIsBoughtOnceADay)
{
    enter(Realm::Fresh);
    EXPECT_GT(number(ok("/user/powerNextRestore")["next_restore_time"]), kStart);
    server.editPlayer([](Player& player) { player.stamina = 10; });
    server.setTime(kStart + 2 * 300 + 299);
    const Json stamina = ok("/user/powerNextRestore");
    EXPECT_EQ(stamina["current_power"], "12");
    EXPECT_EQ(number(stamina["next_restore_time"]), kStart + 3 * 300);

    const Json bought = ok("/user/buyPower")["user_info"];
    EXPECT_EQ(bought["current_power"], "120");
    EXPECT_EQ(bought["stone"], "50");
    EXPECT_FALSE(bought.contains("role_level"));
    EXPECT_EQ(code("/user/buyPower"), 201);

    server.setTime(kStart + kDay);
    EXPECT_EQ(ok("/login/loginGame")["user_info"]["today_buy_power"], "1");
    EXPECT_EQ(server.player().stamina, 120);
}

TEST_F(SignIn, HomeHasBroadcastsPagesAndAGiftCode)
{
    enter(Realm::Fresh);
    const Json all = ok("/act/broadcast", "id=0");
    EXPECT_EQ(ok("/act/broadcast", "id=1").size(), all.size() - 1);
    EXPECT_EQ(ok("/act/broadcast", concat("id=", number(all.back()["id"]))), Json::array());
    for (const char* page : {"/act/notice", "/act/help"})
        EXPECT_TRUE(get(concat(page, "?token=", token)).body.starts_with("<!DOCTYPE html>"));

    const Json gift = ok("/act/giftCard", "cardno=BRIVANTA");
    EXPECT_EQ(gift["role_cards"].size(), 2u);
    EXPECT_EQ(gift["user_info"]["box"]["1"]["num"], "1");
    EXPECT_EQ(code("/act/giftCard", "cardno=BRIVANTA"), 1);
}

TEST_F(SignIn, ARefusalHasAChineseMessageAndChangesNothing)
{
    enter(Realm::Veteran, "rich");
    const int theirs = server.player().lastCardId;
    enter(Realm::Fresh);
    const int starter = member(1).id;
    const int spare = addCard(40002);
    const int small = addCard(40170);
    const int large = addCard(40171);
    const int souvenir = addCard(40173);
    const int shirt = addCard(10010);
    server.editPlayer([&](Player& player) {
        player.cards.at(starter).shirt = shirt;
        player.coins = 1000;
        player.diamonds = 49;
        player.stamina = 0;
    });

    const std::string levelStarter = concat("goalCard=", starter, "&swallowCard=");
    const struct {
        std::string path, form;
        int code = 1;
    } cases[] = {
        {"/no/such/route", ""},
        {"/user/sdkLogin", "puid="},
        {"/card/roleCardSell", ""},
        {"/card/roleCardSell", "card=abc"},
        {"/card/roleCardSell", "card=99999999999"},
        {"/card/roleCardSell", concat("card=", theirs)},
        {"/card/roleCardSell", concat("card=", shirt)},
        {"/card/roleCardSell", concat("card=", spare, ",", starter)},
        {"/card/roleCardSell", concat("card=", spare, ",", spare)},
        {"/card/roleCardSell", concat("card=", spare, "&pad=", std::string(100'000, 'x'))},
        {"/card/equipCardSell", concat("jacket_equip=", shirt, "&pants_equip=")},
        {"/card/roleCardGrowup", concat(levelStarter, small, ",", large)},
        {"/card/roleCardGrowup", concat(levelStarter, starter)},
        {"/card/roleCardGrowup", concat(levelStarter, souvenir)},
        {"/card/roleCardGrowup", concat("goalCard=", spare, "&swallowCard=", starter)},
        {"/card/starUpgrade", concat("type=1&sid=", starter, "&tid=", spare)},
        {"/card/starUpgrade", concat("type=4&sid=", starter, "&tid=", spare)},
        {"/card/roleCardPosReplace", concat("card=", spare, "&pos=3")},
        {"/card/roleCardPosReplace", concat("card=", small, "&pos=2")},
        {"/card/switchPos", concat("src_id=", starter, "&des_id=", spare)},
        {"/card/pantsCardReplace", concat("role_card=", starter, "&card=", shirt)},
        {"/card/jacketCardReplace", concat("role_card=", spare, "&card=", shirt)}, // before the guide to dressing
        {"/card/shoesReplace", concat("role_card=", starter, "&shoes=30001")},
        {"/card/shoesCombine", "src_type=-1"},
        {"/card/exchange", "type=14&guide=1"},
        {"/points/pointsExchange", "type=1"},
        {"/box/openBox", "id=1"},
        {"/comp/compPurple", concat("type=7&eid=", shirt, "&fid=71010&buy=1")},
        {"/frag/excFrag", "type=7&id=10201"},
        {"/act/giftCard", "cardno=WRONG"},
        {"/train/cardTrain", concat("id=", starter, "&type=1&use=2"), 2},
        {"/user/buyPower", "", 2},
    };
    const Player before = server.player();
    for (const auto& bad : cases) {
        SCOPED_TRACE(bad.path + '?' + bad.form.substr(0, 60));
        const Json answer = post(bad.path, bad.form);
        const std::string message = answer.at("msg");
        EXPECT_EQ(answer.at("code"), bad.code);
        EXPECT_GE(static_cast<unsigned char>(message.at(0)), 0x80);
        EXPECT_EQ(message.find("服务器出错"), message.npos);
        EXPECT_TRUE(server.player() == before);
    }
    token = "unknown";
    EXPECT_EQ(code("/card/roleCardSell", concat("card=", spare)), 9);
}

} // namespace
} // namespace practice
