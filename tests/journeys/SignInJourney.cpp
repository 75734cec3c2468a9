// The ways into the game and out of it.
#include "Classes/core/BaseLayer.h"
#include "Classes/core/Form.h"
#include "Classes/core/Overlay.h"
#include "Classes/core/Session.h"
#include "Classes/core/WaitDialog.h"
#include "Classes/home/CreateLayer.h"
#include "tests/Classes/home/HomeTest.h"
#include "tests/support/Agreement.h"

#include <algorithm>
#include <map>
#include <set>

using namespace engine;

namespace {

using SignInJourney = HomeTest;

/// Keeps the answer to the first request of each route back until it is let through, or for as long as the gate
/// lives, while the server acts on every request at once and later answers come as they are. The driver does not wait
/// for the answers kept.
class KeepFirstBack : public http::Gate {
public:
    KeepFirstBack(HomeTest& test, std::vector<std::string> paths) : test(test), paths(std::move(paths))
    {
        http::setGate(this);
        test.driver().setHeldAnswerCounter(
            [this] { return this->test.server().heldCount() + static_cast<int>(kept.size()); });
    }
    KeepFirstBack(HomeTest& test, std::string path) : KeepFirstBack(test, std::vector{std::move(path)}) {}
    ~KeepFirstBack() override
    {
        http::setGate(nullptr);
        test.driver().setHeldAnswerCounter([&server = test.server()] { return server.heldCount(); });
    }

    void sent(const HttpRequest& request, unsigned serial) override
    {
        for (const std::string& path : paths)
            if (request.url.ends_with(path) && seen.insert(path).second)
                kept[path] = serial;
    }
    bool opens(unsigned serial) override
    {
        return std::ranges::none_of(kept, [&](const auto& entry) { return entry.second == serial; });
    }
    void letThrough(const std::string& path)
    {
        kept.erase(path);
        test.settle();
    }

private:
    HomeTest& test;
    std::vector<std::string> paths;
    std::set<std::string> seen;
    std::map<std::string, unsigned> kept;
};

/// From now on the route's answers carry `cut` wherever they carried `whole`.
void cutInAnswers(HomeTest& test, const std::string& path, const std::string& whole, const std::string& cut)
{
    test.server().rewrite(path, [=](const practice::ReceivedRequest&, std::string answer) {
        for (std::size_t at = 0; (at = answer.find(whole, at)) != std::string::npos; at += cut.size())
            answer.replace(at, whole.size(), cut);
        return answer;
    });
}

/// From the login screen: picks the server by its place in the list and taps enter.
void enterOn(HomeTest& test, int serverNumber)
{
    test.tap("image:start/btn_server");
    test.tap(format("image:serverlist/btn_long#%d", serverNumber));
    test.tap("image:serverlist/btn_ok");
    test.tap("image=start/btn_enter.png");
}

/// From the login screen: enters on one server, and while that answer is on its way, on the other; the first answer
/// comes after the second has led to `reached`.
void enterTwiceFirstAnsweredLast(HomeTest& test, int first, int second, const drive::Target& reached)
{
    auto gate = std::make_unique<KeepFirstBack>(test, "/login/loginGame");
    enterOn(test, first);
    WaitDialog::close();
    enterOn(test, second);
    test.waitFor(reached);
    gate.reset();
    test.settle();
}

TEST_F(SignInJourney, ANewPlayerPicksAServerAndANameAndReachesHome)
{
    EXPECT_EQ(audio::state().music, "sound/login.mp3");
    shot("platforms");
    logInAtPlatform("image=start/wx.png");
    EXPECT_NE(lastBody("/user/sdkLogin").find("&platform=qq&"), std::string::npos);
    expect("text=新秀赛场");
    shot("ready");

    tap("image=start/btn_server.png");
    tap("class:ListView > text=名宿殿堂");
    shot("servers");
    tap("image=serverlist/btn_back.png");
    waitForNo("class:ServerListLayer");
    EXPECT_EQ(store().currentServer->s_name, "新秀赛场");

    enter();
    EditBox* name = waitFor<EditBox>();
    EXPECT_FALSE(name->getText().empty());
    shot("create");
    name->setText("");
    tap("image=create/btn_ok.png");
    expect("text=先取个名字吧");
    EXPECT_EQ(sent("/login/createRole"), 0u);

    typeInto(name, "管理员");
    tap("image=create/btn_ok.png");
    expect("text=这个名字不能使用");

    tap("image=create/btn_rand.png");
    const std::string drawn = name->getText();
    tap("image=create/btn_ok.png");
    waitFor("class:TopInfo > text=" + drawn);
    EXPECT_EQ(server().player().nickname, drawn);
    EXPECT_EQ(audio::state().music, "sound/main.mp3");
    wait(3);
    shot("home");
}

TEST_F(SignInJourney, AfterLogoutThePlayerFindsHisRoleOnHisLastServer)
{
    signInVeteran();
    const std::string nickname = store().selfInfo->nickname;
    logOut();
    EXPECT_FALSE(store().selfInfo);

    // Neither the heartbeat nor the stamina timer nor the login poll may go on.
    server().clearRequests();
    wait(320);
    EXPECT_TRUE(server().requests().empty());

    logInAtPlatform();
    expect("text=名宿殿堂");
    enter();
    waitFor("class:TopInfo > text=" + nickname);
    EXPECT_EQ(sent("/login/createRole"), 0u);
    EXPECT_EQ(sent("/user/levelAwardList"), 1u);
}

TEST_F(SignInJourney, ARefusedLogoutChangesNothing)
{
    signInVeteran();
    server().refuse("/logout/index", 1);
    tap("image=home/btn_set.png");
    tap("image=setting/zx01.png");
    expect("text=服务器繁忙");
    expect("class:SettingLayer");
    EXPECT_TRUE(store().selfInfo);
}

TEST_F(SignInJourney, ACancelledLoginCanBeTriedAgain)
{
    host().login.cancels = true;
    tap("image=start/qq.png");
    wait(2);
    EXPECT_TRUE(server().requests().empty());

    host().login.cancels = false;
    logInAtPlatform();
    expect("text=新秀赛场");
}

TEST_F(SignInJourney, AnExpiredSessionLeadsBackInOverTheKeptStore)
{
    signInVeteran();
    expireSession();
    wait(1);
    EXPECT_EQ(sent("/user/sdkLogin"), 1u);

    signInVeteran();
    EXPECT_EQ(sent("/user/sdkLogin"), 2u);
    EXPECT_EQ(sent("/user/levelAwardList"), 1u);
}

TEST_F(SignInJourney, AnotherServersRoleInheritsNothingFromTheKeptStore)
{
    signInVeteran();
    ASSERT_FALSE(store().getBoxs().empty());
    expireSession();

    signInFresh();
    EXPECT_TRUE(store().getBoxs().empty());
    EXPECT_FALSE(store().hasLevelAward());
    EXPECT_EQ(sent("/user/levelAwardList"), 2u);
}

TEST_F(SignInJourney, AFailedHeartbeatSignsInAgainWithoutATap)
{
    signInVeteran();
    server().refuse("/stat/heartbeat", 1);
    waitFor("text:心跳错误", 310);
    confirm();
    waitFor("text=名宿殿堂");
    EXPECT_EQ(sent("/user/sdkLogin"), 2u);
}

TEST_F(SignInJourney, EachStepCanBeRepeatedWhenADeadServerComesBack)
{
    server().drop("/init/serverList");
    logInAtPlatform();
    enter();
    expectNo("class:WaitDialog");
    EXPECT_EQ(sent("/login/loginGame"), 0u);

    server().restore("/init/serverList");
    tap("image=start/btn_server.png");
    expect("text=新秀赛场");

    server().drop("/login/loginGame");
    enter();
    expectNo("class:WaitDialog");
    server().restore("/login/loginGame");
    enter();
    expect("class:CreateLayer");
}

TEST_F(SignInJourney, TheBackKeyTogglesTheExitPrompt)
{
    back();
    expect("text=现在退出游戏？");
    back();
    expectNo("class:DialogLayer");
    back();
    EXPECT_FALSE(director().hasEnded());
    confirm();
    EXPECT_TRUE(director().hasEnded());
}

TEST_F(SignInJourney, ATypedNicknameStaysOneValueOfTheForm)
{
    logInAtPlatform();
    enter();
    waitFor<EditBox>()->setText("a&token=x");
    tap("image=create/btn_ok.png");
    waitFor("class:TopInfo > text=a&token=x");
}

TEST_F(SignInJourney, ALateSecondCreateAnswerDoesNotEnterAgain)
{
    logInAtPlatform();
    enter();
    const Ref<BaseLayer> screen = find<BaseLayer>();
    tap("image=create/btn_ok.png");
    waitFor("class:HomeLayer");
    settle();

    server().clearRequests();
    screen->parseData("", "create", {});
    settle();
    EXPECT_EQ(sent("/login/loginGame"), 0u);
}

TEST_F(SignInJourney, ATokenForAnEarlierSignInSignsNoOneIn)
{
    server().hold("/user/sdkLogin");
    logInAtPlatform();
    Session::expire();
    server().release("/user/sdkLogin");
    settle();
    EXPECT_EQ(sent("/init/serverList"), 0u);
    EXPECT_EQ(store().token, "");
    expect("image=start/qq.png");

    // Nor does one asked for another platform user.
    server().hold("/user/sdkLogin");
    logInAtPlatform("image=start/wx.png");
    store().loginUid = "somebody-else";
    server().release("/user/sdkLogin");
    settle();
    EXPECT_EQ(sent("/init/serverList"), 0u);
}

// The platform's token is on its way when the player taps the server button, and the server list that tap would ask
// for without a token is refused as an expired session, whose alert ends the game. The token that comes is the one the
// sign-in goes on with.
TEST_F(SignInJourney, ATapWhileTheTokenIsOnItsWayKeepsTheTokenThatComes)
{
    server().hold("/user/sdkLogin");
    logInAtPlatform();
    tap("image:start/btn_server");
    EXPECT_EQ(sent("/init/serverList"), 0u);
    server().release("/user/sdkLogin");
    settle();
    expectNo("class:DialogLayer");
    EXPECT_EQ(sent("/user/sdkLogin"), 2u);
    EXPECT_EQ(sent("/init/serverList"), 1u);
    EXPECT_FALSE(store().token.empty());
    enterOn(*this, 1);
    waitFor("class:CreateLayer");
    tap("image=create/btn_ok.png");
    waitFor("class:HomeLayer");
    EXPECT_EQ(drive::disagreements(server().player()), std::vector<std::string>{});
}

// The account has a role on the second server and none on the first. The player enters on one, and while that answer
// is on its way, enters on the other; the first answer comes last.
TEST_F(SignInJourney, OnlyTheNewestEnterAnswerLeadsOn)
{
    signInVeteran();
    logOut();
    logInAtPlatform();
    enterTwiceFirstAnsweredLast(*this, 1, 2, "class:HomeLayer");
    // The first server's "no role" opens no role creation over the game.
    expectNo("class:CreateLayer");
    EXPECT_EQ(store().currentServer->s_name, "名宿殿堂");
    EXPECT_EQ(drive::disagreements(server().player()), std::vector<std::string>{});

    // The other way round the player stays where his last tap led: creating a role on the first server.
    logOut();
    logInAtPlatform();
    enterTwiceFirstAnsweredLast(*this, 2, 1, "class:CreateLayer");
    expect("class:CreateLayer");
    expectNo("class:HomeLayer");
    tap("image=create/btn_ok.png");
    waitFor("class:HomeLayer");
    EXPECT_EQ(store().currentServer->s_name, "新秀赛场");
    EXPECT_EQ(store().selfInfo->nickname, server().player().nickname);
    EXPECT_EQ(drive::disagreements(server().player()), std::vector<std::string>{});
}

// The account has a role on each server and played last on the second. Signing in again, the player enters on the
// first from the list kept in the store; the new list, which proposes the second, comes after the enter request has
// gone. The game plays the role that entered, on its own server.
TEST_F(SignInJourney, AListThatLandsAfterEnteringLeavesThePlayerOnTheServerHeEntered)
{
    signInFresh();
    expireSession();
    signInVeteran();
    expireSession();

    KeepFirstBack gate(*this, std::vector<std::string>{"/init/serverList", "/login/loginGame"});
    logInAtPlatform();
    // As the answer to any other request would.
    WaitDialog::close();
    enterOn(*this, 1);
    gate.letThrough("/init/serverList");
    expect("class:LoginLayer > text=新秀赛场");
    gate.letThrough("/login/loginGame");
    waitFor("class:HomeLayer");
    settle();

    const practice::Player entered = server().player({{store().loginUid, practice::Realm::Fresh}});
    EXPECT_EQ(store().currentServer->s_name, "新秀赛场");
    EXPECT_EQ(server().player().nickname, entered.nickname) << "the game went on with another role";
    EXPECT_EQ(drive::disagreements(entered), std::vector<std::string>{});
    expect(format("class:TopInfo > text=%s", entered.nickname.c_str()));
    expect(format("class:TopInfo > text=%d", entered.diamonds));
    wait(3);
    shot("home");
}

TEST_F(SignInJourney, RoleCreationForARoleThatExistsEntersWithIt)
{
    signInVeteran();
    const std::string nickname = store().selfInfo->nickname;
    overlay::show(CreateLayer::create());
    tap("image=create/btn_ok.png");
    waitForNo("class:CreateLayer");
    waitFor("class:TopInfo > text=" + nickname);
    EXPECT_EQ(drive::disagreements(server().player()), std::vector<std::string>{});
}

// A server that cuts texts by UTF-16 units sends half of the emoji at the end of the name, as an escape. The game
// shows the name as far as it came, and lets the player in.
TEST_F(SignInJourney, HalfACharacterInTheNicknameLetsThePlayerIn)
{
    cutInAnswers(*this, "/login/loginGame", "Ace🏀", R"(Ace\ud83c)");
    logInAtPlatform();
    enter();
    waitFor<EditBox>()->setText("Ace🏀");
    tap("image=create/btn_ok.png");
    waitFor("class:HomeLayer");
    expectNo("class:CreateLayer");
    EXPECT_EQ(server().player().nickname, "Ace🏀");
    EXPECT_EQ(store().selfInfo->nickname, "Ace\uFFFD");
    expect("class:TopInfo > text=Ace\uFFFD");
    EXPECT_EQ(sent("/login/createRole"), 1u);
    EXPECT_EQ(sent("/login/loginGame"), 2u);
}

TEST_F(SignInJourney, HalfACharacterInOneServersNameLeavesTheListUsable)
{
    cutInAnswers(*this, "/init/serverList", "名宿殿堂", R"(名宿殿\udc00)");
    logInAtPlatform();
    enterOn(*this, 2);
    tap("image=create/btn_ok.png");
    waitFor("class:HomeLayer");
    EXPECT_EQ(store().currentServer->s_name, "名宿殿\uFFFD");
    // The role was made where the player chose, on the second server.
    const practice::Player role = server().player(practice::RoleKey{store().loginUid, practice::Realm::Veteran});
    EXPECT_EQ(role.nickname, store().selfInfo->nickname);
    EXPECT_EQ(drive::disagreements(role), std::vector<std::string>{});
}

TEST_F(SignInJourney, TheLogShowsNoToken)
{
    signInVeteran();
    const std::string token = store().token;
    tap("image=home/btn_help.png");
    ASSERT_EQ(openedPages().size(), 1u);
    EXPECT_TRUE(openedPages()[0].ends_with("/act/help?token=" + token));
    logOut();

    EXPECT_TRUE(logged("resp="));
    EXPECT_FALSE(logged(token));
}

// A token may hold any character: the web pages get it whole, and the log none of it.
TEST_F(SignInJourney, TheWebPagesGetAnAwkwardTokenWholeAndTheLogNoneOfIt)
{
    signInVeteran();
    const std::string pieces[] = {"Qx7Tq", "Zr8Lm", "Wm2Hd", "Kp5Ns", "Jv3Ce", "Yb6Ga", "Uf4Ro"};
    const std::string token = pieces[0] + '"' + pieces[1] + '&' + pieces[2] + '%' + pieces[3] + '#' + pieces[4] + '\n' +
                              pieces[5] + "+ " + pieces[6];
    store().token = token;
    logLines().clear();
    tap("image=home/btn_help.png");
    tap("image=home/btn_notice.png");

    ASSERT_EQ(openedPages().size(), 2u);
    for (const std::string& page : openedPages()) {
        const std::size_t query = page.find("?token=");
        ASSERT_NE(query, page.npos) << page;
        EXPECT_EQ(Form::decode(page.substr(query + 7)), token) << page;
    }
    for (const std::string& piece : pieces)
        EXPECT_FALSE(logged(piece)) << piece;
}

} // namespace
