/*
 * Fixes what the request layer puts on the wire and what it lets into the log. The catalogue test
 * calls the API row by row against the scripted server and compares the path, the body and the tag
 * that comes back with the answer. A second test covers requests that have no listener or no
 * server to go to. The last one checks the masking of log text directly, without the fixture,
 * since it needs nothing but strings. The token, the login values and the server number 7 in the
 * expected requests come from the CoreTest constructor.
 */
#include "tests/Classes/core/CoreTest.h"

using namespace engine;

namespace {

// Stands in for a screen that waits for an answer. It records which tag each answer carries and
// ignores the content, so the rows do not depend on what the server replies.
struct Listener : Object {
    // The tag is read from the request attached to the response, so a match shows that the answer
    // was delivered and is tied to the call that asked for it.
    void respCallback(const HttpResponse& response) { tags.push_back(response.request->tag); }

    Texts tags;
};

using Requests = CoreTest;

TEST_F(Requests, TheWholeCatalogueSendsItsPathsBodiesAndTags)
{
    // The reference keeps the listener alive for the whole test, while the reply target is built
    // from a plain pointer to it.
    const auto listener = makeRef<Listener>();
    const Reply to(listener.get());
    // requestBroadcasts takes no id from its caller; the id=5 in its row comes from this field.
    store().maxBroadcastId = 5;

    // Arguments are distinct numbers such as 11, 22, 33 and 44, so two swapped parameters show up
    // in the body. Some zeros are left out: equipCompoundInfo(11, 0, 33) sends type and id without
    // fid, and eliteList with 0 sends no id, yet exchangeGuide does send guide=0. The flags of
    // leagueFight and draw10 add a field when true and nothing when false. An empty list in
    // sellClothes still sends its key, as pants_equip= with no value.
    const struct {
        std::function<void()> send;
        const char* tag;
        // Path and body are joined by one space, so the long rows that split the literal must keep
        // the space at the end of the path. In the gift code, "&", "=" and the space become %26,
        // %3D and %20, "~" stays as it is, and 球 turns into its three UTF-8 bytes, %E7%90%83. The
        // commas in card lists are sent unescaped.
        const char* request;
    } catalogue[] = {
        {[&] { api().replaceRole(11, 22, to); }, "roleCardReplace",
         "/card/roleCardPosReplace token=T0KEN&card=11&pos=22"},
        {[&] { api().replaceShirt(11, 22, to); }, "shirtCardReplace",
         "/card/jacketCardReplace token=T0KEN&role_card=11&card=22"},
        {[&] { api().replaceShort(11, 22, to); }, "shortCardReplace",
         "/card/pantsCardReplace token=T0KEN&role_card=11&card=22"},
        {[&] { api().replaceShoes(11, 22, to); }, "shoeReplace",
         "/card/shoesReplace token=T0KEN&role_card=11&shoes=22"},
        {[&] { api().combineShoes(11, to); }, "shoeCombine", "/card/shoesCombine token=T0KEN&src_type=11"},
        {[&] { api().trainRole(11, "1,2", to); }, "roleGrowup",
         "/card/roleCardGrowup token=T0KEN&goalCard=11&swallowCard=1,2"},
        {[&] { api().trainShirt(11, "1,2", to); }, "shirtGrowup",
         "/card/jacketCardGrowup token=T0KEN&goalCard=11&swallowCard=1,2"},
        {[&] { api().trainShort(11, "1,2", to); }, "shortsGrowup",
         "/card/pantsCardGrowup token=T0KEN&goalCard=11&swallowCard=1,2"},
        {[&] { api().evolve(11, 22, 33, to); }, "evolve", "/card/starUpgrade token=T0KEN&type=11&sid=22&tid=33"},
        {[&] { api().sellRoles("1,2", to); }, "roleSell", "/card/roleCardSell token=T0KEN&card=1,2"},
        {[&] { api().sellClothes("1,2", "", to); }, "clothesSell",
         "/card/equipCardSell token=T0KEN&jacket_equip=1,2&pants_equip="},
        {[&] { api().switchPos(11, 22, to); }, "switchPos", "/card/switchPos token=T0KEN&src_id=11&des_id=22"},
        {[&] { api().exchange(11, to); }, "exchange", "/card/exchange token=T0KEN&type=11"},
        {[&] { api().exchangeGuide(11, to, 0); }, "exchange", "/card/exchange token=T0KEN&type=11&guide=0"},
        {[&] { api().roleAlbum(to); }, "roleAlbum", "/card/roleCardMap token=T0KEN"},
        {[&] { api().clothesAlbum(to); }, "clothesAlbum", "/card/equipCardMap token=T0KEN"},
        {[&] { api().getRoleAlbumDetail(11, to); }, "roleAlbumDetail", "/card/roleCardDetail token=T0KEN&id=11"},
        {[&] { api().getClothesAlbumDetail(11, 22, to); }, "clothesAlbumDetail",
         "/card/equipDetail token=T0KEN&id=11&type=22"},
        {[&] { api().trainData(11, to); }, "trainData", "/train/trainData token=T0KEN&id=11"},
        {[&] { api().roleTrain(11, 22, 33, to); }, "roleTrain", "/train/cardTrain token=T0KEN&id=11&type=22&use=33"},
        {[&] { api().strategyList(to); }, "strategyList", "/tactics/myTactics token=T0KEN"},
        {[&] { api().upgradeStrategy(11, to); }, "upgradeStrategy", "/tactics/upTactics token=T0KEN&tid=11"},
        {[&] { api().sectionList(to); }, "sectionList", "/copy/taskCopySheet token=T0KEN"},
        {[&] { api().chapterList(11, to); }, "chapterList", "/copy/taskCopyChapter token=T0KEN&sheet_id=11"},
        {[&] { api().taskList(11, to); }, "taskList", "/copy/taskCopyInfo token=T0KEN&chapter_id=11"},
        {[&] { api().actOutList(to); }, "actOutList", "/copy/actCopyInfoWrap token=T0KEN"},
        {[&] { api().actInnerList(11, to); }, "actInnerList", "/copy/actCopyInfo token=T0KEN&wrap_id=11"},
        {[&] { api().eliteList(to, 0); }, "eliteCopyInfo", "/copy/eliteCopyInfo token=T0KEN"},
        {[&] { api().eliteList(to, 11); }, "eliteCopyInfo", "/copy/eliteCopyInfo token=T0KEN&id=11"},
        {[&] { api().exeTask(-1, to); }, "doTask", "/task/taskCopyFight token=T0KEN&tid=-1"},
        {[&] { api().buyTask(11, to); }, "buyTask", "/task/buyTaskFight token=T0KEN&tid=11"},
        {[&] { api().doElite(11, to); }, "doElite", "/elite/eliteCopyFight token=T0KEN&eid=11"},
        {[&] { api().elite2List(to); }, "elite2wrapInfo", "/elitist/wrapInfo token=T0KEN"},
        {[&] { api().elite2Popup(11, to); }, "elite2copyInfo", "/elitist/copyInfo token=T0KEN&eid=11"},
        {[&] { api().elite2Fight(11, to); }, "elite2fight", "/elitist/fight token=T0KEN&eid=11"},
        {[&] { api().doAct(11, to); }, "doAct", "/activity/actCopyFight token=T0KEN&aid=11"},
        {[&] { api().leagueInfo(to); }, "leagueInfo", "/league/index token=T0KEN"},
        {[&] { api().leagueFight(11, to, false); }, "leagueFight", "/league/leagueCup token=T0KEN&id=11"},
        {[&] { api().leagueFight(11, to, true); }, "leagueFight", "/league/leagueCup token=T0KEN&id=11&auto=1"},
        {[&] { api().leagueReset(to); }, "resetCup", "/league/resetCup token=T0KEN"},
        {[&] { api().getArenaIndex(to); }, "arenaIndex", "/arena/index token=T0KEN"},
        {[&] { api().arenaFight(11, to); }, "arenaFight", "/arena/arenaFight token=T0KEN&arena_no=11"},
        {[&] { api().getArenaList(to); }, "arenaList", "/arena/arenaList token=T0KEN"},
        {[&] { api().arenaRule(to); }, "arenaRule", "/arena/rewardRule token=T0KEN"},
        {[&] { api().getArenaReward(to); }, "arenaAward", "/arena/getArenaAward token=T0KEN"},
        {[&] { api().playerInfo(11, to); }, "playerInfo", "/player/playerTeam token=T0KEN&userid=11"},
        {[&] { api().formula2Info(11, to); }, "formula2", "/comp/formula token=T0KEN&fid=11"},
        {[&] { api().compound2(11, 22, 33, 44, to); }, "compound2",
         "/comp/compPurple token=T0KEN&type=11&eid=22&fid=33&buy=44"},
        {[&] { api().equipCompoundInfo(11, 0, 33, to); }, "equipCompoundInfo",
         "/props/index token=T0KEN&type=11&id=33"},
        {[&] { api().equipCompoundInfo(11, 22, 0, to); }, "equipCompoundInfo",
         "/props/index token=T0KEN&type=11&fid=22"},
        {[&] { api().equipCompound(11, 22, 33, 44, to); }, "equipCompound",
         "/props/blueToPurple token=T0KEN&type=11&eid=22&fid=33&buy=44"},
        {[&] { api().fragFormulaInfo(to); }, "fragFormulaInfo", "/props/excIndex token=T0KEN"},
        {[&] { api().excFormula(11, 22, to); }, "excFormula", "/props/excFormula token=T0KEN&type=11&team_id=22"},
        {[&] { api().assignUI(11, to); }, "assignExchangeUI", "/frag/excUi token=T0KEN&type=11"},
        {[&] { api().assignFrag(11, 22, to); }, "assignExchangeFrag", "/frag/excFrag token=T0KEN&type=11&id=22"},
        {[&] { api().assignFormula(11, 22, 33, to); }, "assignExchangeFormula",
         "/frag/excFormula token=T0KEN&type=11&id=22&fid=33"},
        {[&] { api().assignCard(11, to); }, "assignExchangeCard", "/frag/excCard token=T0KEN&id=11"},
        {[&] { api().pointsExchange(11, to); }, "pointsExchange", "/points/pointsExchange token=T0KEN&type=11"},
        {[&] { api().openBox(11, to); }, "openBox", "/box/openBox token=T0KEN&id=11"},
        {[&] { api().buyArena(to); }, "buyArena", "/user/buyArena token=T0KEN"},
        {[&] { api().buyPower(to); }, "buyPower", "/user/buyPower token=T0KEN"},
        {[&] { api().refreshPower(to); }, "refreshPower", "/user/powerNextRestore token=T0KEN"},
        {[&] { api().getConfigs(to); }, "config", "/user/attackAppendConf token=T0KEN"},
        {[&] { api().levelAwardList(to); }, "levelAwardList", "/user/levelAwardList token=T0KEN"},
        {[&] { api().getLevelAward(11, to); }, "levelAward", "/user/levelAward token=T0KEN&id=11"},
        {[&] { api().totalLoginAwardList(to); }, "totalLoginAwardList", "/user/totalLoginAwardList token=T0KEN"},
        {[&] { api().getTotalLoginAward(11, to); }, "totalLoginAward", "/user/totalLoginAward token=T0KEN&id=11"},
        {[&] { api().newbieAwardList(to); }, "newUserAwardList", "/user/newUserAwardList token=T0KEN"},
        {[&] { api().getNewbieAward(11, to); }, "newUserAward", "/user/newUserAward token=T0KEN&id=11"},
        {[&] { api().getFreePower(to); }, "getPower", "/user/getPower token=T0KEN"},
        {[&] { api().getFreePowerStatus(to); }, "getPowerStatus", "/user/getPowerStatus token=T0KEN"},
        {[&] { api().requestBroadcasts(to); }, "broadcast", "/act/broadcast token=T0KEN&id=5"},
        {[&] { api().mailList(to); }, "mailList", "/act/emailList token=T0KEN"},
        {[&] { api().getMailReward(11, to); }, "getMailAward", "/act/emailAward token=T0KEN&id=11"},
        {[&] { api().delMail(11, to); }, "deleteMail", "/act/emailDel token=T0KEN&id=11"},
        {[&] { api().getActStatus(to); }, "actStatus", "/act/actButton token=T0KEN"},
        {[&] { api().giftCode("a&b=~ 球", to); }, "giftCode", "/act/giftCard token=T0KEN&cardno=a%26b%3D~%20%E7%90%83"},
        {[&] { api().buySkip1(to); }, "skip1", "/act/buyOneSkip token=T0KEN"},
        {[&] { api().skipReplay(to); }, "skipReplay", "/act/skipFight token=T0KEN"},
        {[&] { api().vipAwards(to); }, "vipAwards", "/pay/vipPriv token=T0KEN"},
        {[&] { api().getVipAward(11, to); }, "getVipAward", "/pay/getVipReward token=T0KEN&level=11"},
        {[&] { api().getFirstPayAward(to); }, "getFirstPayGift", "/pay/firstPayGift token=T0KEN"},
        {[&] { api().checkPay(to); }, "checkPay", "/pay/payResult token=T0KEN"},
        {[&] { api().draw10(11, to, false); }, "10draws", "/shop/drawTenTimes token=T0KEN&type=11"},
        {[&] { api().draw10(11, to, true); }, "10draws", "/shop/drawTenTimes token=T0KEN&type=11&guide=1"},
        {[&] { api().drawShoes(to); }, "drawShoes", "/shop/drawShoes token=T0KEN"},
        {[&] { api().drawRoleBox(to); }, "roleBox", "/shop/roleBox token=T0KEN"},
        {[&] { api().eqBox(11, to); }, "eqBox", "/shop/eqBox token=T0KEN&type=11"},
        {[&] { api().drawEquipBox(to); }, "equipBox", "/shop/equipBox token=T0KEN"},
        {[&] { api().buyCoin(to); }, "buyCoin", "/shop/coinExc token=T0KEN"},
        {[&] { api().buySkip20(to); }, "skip20", "/shop/buySkipFight token=T0KEN"},
        {[&] { api().mesteryList(to); }, "mestery", "/shop/mysStore token=T0KEN"},
        {[&] { api().mesteryExchange(11, 22, to); }, "mestery_exchange",
         "/shop/mysStoreExchange token=T0KEN&mys_id=11&type=22"},
        {[&] { api().logout(to); }, "logout", "/logout/index token=T0KEN"},
        {[&] { api().sdkLogin("u", "qq", "d", to); }, "sdkLogin",
         "/login-server/user/sdkLogin puid=u&platform=qq&openudid=d"},
        {[&] { api().msdkPay("30", to); }, "msdkPay",
         "/pay-server/msdk/payResult "
         "openid=OPENID&openkey=OPENKEY&pay_token=PAYTOKEN&pf=PF&pfkey=PFKEY&sid=7&amount=30&type=1"},
        {[&] { api().qqOrder("30", to); }, "qqOrder",
         "/pay-server/qq/getToken "
         "openid=OPENID&openkey=OPENKEY&pay_token=PAYTOKEN&pfkey=PFKEY&price=30&app_metadata=7"},
        {[&] { api().iapCheck("r", "o", to); }, "iapCheck",
         "/pay-server/as/recVarify token=T0KEN&receipt-data=r&order_id=o&sid=7&uid=OPENID"},
    };
    // Each row is finished before the next one starts. Without settle the request might not have
    // reached the server yet, and its answer would not have been handed to the listener.
    for (const auto& [send, tag, request] : catalogue) {
        send();
        settle();
        // Comparing with a list of one element also catches a call that sends its request twice or
        // sends an extra one. The recorded requests have to be emptied here, or the next row would
        // see this one's as well.
        EXPECT_EQ(server.takeRequests(), Texts{request});
        // Exchanging the tags for an empty list resets the listener for the next row, and the
        // comparison fails if the answer arrives twice or not at all.
        EXPECT_EQ(std::exchange(listener->tags, {}), Texts{tag});
    }

    // The line comes from the exeTask(-1) row. It proves that bodies are logged and that fields
    // after the masked token stay readable; without it, the searches below would also succeed on
    // an empty log.
    EXPECT_NE(logged.find("request data:token=***&tid=-1"), logged.npos);
    // The search covers all log lines since the fixture installed its sink, setup included. It is
    // case-sensitive, so field names such as openkey may appear in the log while the value OPENKEY
    // may not.
    for (const char* secret : {"T0KEN", "OPENID", "OPENKEY", "PAYTOKEN", "PFKEY"})
        EXPECT_EQ(logged.find(secret), logged.npos) << secret;
}

// A null target means that nobody wants the answer, not that the request is dropped. A null
// current server does stop the request, and the call must return without failing.
TEST_F(Requests, OneWithoutATargetIsStillSentAndOneWithoutAServerIsNot)
{
    // This has to come before the server is cleared, because the request goes to the current
    // server's address.
    api().logout(nullptr);
    store().currentServer = nullptr;
    api().mailList(nullptr);
    // Waiting until nothing is in flight gives a wrongly sent mail request time to arrive and be
    // noticed. It also delivers the logout answer, which has no listener to go to.
    settle();
    EXPECT_EQ(server.takeRequests(), Texts{"/logout/index token=T0KEN"});
}

// Masking replaces the values of certain keys with three stars and leaves the rest of the text as
// it was, so a log line can still be followed. The same function has to recognise keys in form
// bodies, in URLs and in JSON.
TEST(Logging, MasksSecretsInFormsUrlsAndJson)
{
    // A form value runs to the next "&", so "a b" is masked whole in spite of its space. In JSON,
    // a blank before the colon is allowed, the escaped quote in a\"b does not end the value, and
    // the number 42 becomes bare stars without quotes. A token in a URL inside a JSON string stops
    // at the closing quote, which keeps "n":1 intact. Text cut off in the middle of a value is
    // masked to its end. In the last row nothing changes: tokens and userid are other keys, an
    // empty value gets no stars, and a quoted "token" without a colon is no key.
    const std::pair<const char*, const char*> cases[] = {
        {"puid=42&platform=qq&openkey=a b", "puid=***&platform=qq&openkey=***"},
        {"http://host/act/help?token=abc", "http://host/act/help?token=***"},
        {R"({"token" : "a\"b","puid":42,"id":"1"})", R"({"token" : "***","puid":***,"id":"1"})"},
        {R"({"url":"/x?token=abc","n":1})", R"({"url":"/x?token=***","n":1})"},
        {R"({"token":"cut off\)", R"({"token":"***)"},
        {R"(tokens=3&userid=5&token=&msg="token")", R"(tokens=3&userid=5&token=&msg="token")"},
    };
    for (const auto& [text, masked] : cases)
        EXPECT_EQ(maskSecrets(text), masked);
}

} // namespace
