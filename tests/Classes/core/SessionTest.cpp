// The launch, the way into the game, and the two timers that run while the player is in it.
#include "Classes/core/Session.h"
#include "Classes/core/AppDelegate.h"
#include "Classes/core/HeartBeat.h"
#include "Classes/core/HostCallbacks.h"
#include "Classes/core/RefreshPowerHandle.h"
#include "Classes/core/SettingKeys.h"
#include "tests/Classes/core/CoreTest.h"

using namespace engine;

namespace {

// Runs the timers by stepping the game's time and counts the requests that each stretch brings.
class Sessions : public CoreTest {
protected:
    std::size_t requestsWithin(float seconds)
    {
        // Half-second steps let a timer fire near its due time. Taking the requests also clears
        // them, so each call counts its own stretch only.
        pass(seconds, 0.5f);
        return server.takeRequests().size();
    }

    // Starts the stamina handle with a restore so many seconds from now; a negative number puts it
    // in the past. The handle is asked for twice to show that only the first call sends a request.
    void startStamina(int restoresIn)
    {
        server.answerWith(format(R"({"code":0,"data":{"current_power":"41","next_restore_time":"%ld"}})",
                                 CommonUtil::getTimeStamp() + restoresIn));
        RefreshPowerHandle::getInstance();
        RefreshPowerHandle::getInstance();
        settle();
        EXPECT_EQ(server.takeRequests(), Texts{"/user/powerNextRestore token=T0KEN"});
    }
};

TEST_F(Sessions, LaunchingSwitchesSoundOnUnlessThePlayerSwitchedItOff)
{
    // The music has a stored choice and must keep it, whereas the effects have none and are
    // switched on.
    settings().setBool(setting::kMusic, false);
    AppDelegate application;
    application.onLaunch();
    EXPECT_FALSE(settings().getBool(setting::kMusic, true));
    EXPECT_TRUE(settings().getBool(setting::kEffects));
    director().reset();
}

TEST_F(Sessions, EnteringLoadsThePlayerAndNamesThemToHostAndAnalytics)
{
    Texts told;
    host.onCall = [&](const std::string& call) { told.push_back(call); };
    Session::enterGame(Json::parse(R"({"user_info":{"nickname":"阿飞","role_level":"1"}})"), Session::TellHost::Yes,
                       *DataCenter::getInstance()->currentServer);
    // The callback refers to the local list, so it is removed before the checks.
    host.onCall = nullptr;

    EXPECT_EQ(told, Texts{"setGameRoleNameAndGameLevel(阿飞, 1)"});
    EXPECT_EQ(reported, (Texts{"setAccount(OPENID)", "setAccountName(阿飞)", "setLevel(1)", "setGameServer(七区)"}));
    // The account goes to analytics by its id, but the id must not appear in the log.
    EXPECT_EQ(logged.find("OPENID"), logged.npos);
}

TEST_F(Sessions, TheHeartBeatsEveryFiveMinutesUntilItsRefusalIsConfirmed)
{
    HeartBeat::getInstance()->start();
    // The second start must add no second timer: nothing is sent up to 299.5 seconds, then a
    // single beat at 300.
    HeartBeat::getInstance()->start();
    EXPECT_EQ(requestsWithin(299.5f), 0u);
    pass(0.5f, 0.5f);
    EXPECT_EQ(server.takeRequests(), Texts{"/stat/heartbeat token=T0KEN"});

    // A code that is a string and an answer that isn't JSON both leave the timer running.
    for (const char* harmless : {R"({"code":"9"})", "<html>"}) {
        server.answerWith(harmless);
        EXPECT_EQ(requestsWithin(300), 1u);
    }
    server.answerWith(R"({"code":9,"msg":"过期"})");
    EXPECT_EQ(requestsWithin(300), 1u);
    EXPECT_EQ(textsOf<DialogLayer>(), Texts{"心跳错误:过期"});

    const Ref<Scene> scene = runningScene();
    confirm();
    EXPECT_NE(runningScene(), scene);
    // This way back to the login screen keeps the platform user; only the heartbeat stops.
    EXPECT_EQ(store().loginUid, "OPENID");
    pass(301, 0.5f);
    // Counts the heartbeats alone, since the new scene may send requests of its own.
    EXPECT_EQ(std::ranges::count(server.takeRequests(), "/stat/heartbeat token=T0KEN"), 0);
}

TEST_F(Sessions, StaminaIsRefreshedJustAfterItsRestore)
{
    // The refresh comes five seconds after the restore: 595 gives 600, and -4 gives 1. Where the
    // sum isn't above zero, as for -5 and -100, it comes after 2 seconds.
    for (const auto& [restoresIn, interval] : {std::pair{595, 600.f}, {-4, 1.f}, {-5, 2.f}, {-100, 2.f}}) {
        startStamina(restoresIn);
        EXPECT_EQ(store().selfInfo->current_power, 41);
        EXPECT_EQ(requestsWithin(interval - 0.5f), 0u) << restoresIn;
        EXPECT_EQ(requestsWithin(0.5f), 1u) << restoresIn;
        RefreshPowerHandle::destroyInstance();
    }
}

TEST_F(Sessions, TheStaminaTimerCountsOnTheServersTimeAsTheSoonestAnswersTellIt)
{
    // The stamina answer's Date is half a minute old, as on a slow network, or reads 1970; another came at once.
    for (const std::int64_t age : {std::int64_t{30}, clock::seconds()}) {
        SCOPED_TRACE(age);
        // A first answer with the right time comes before the stamina answer, whose older date
        // must then not shorten or lengthen the 600 seconds. An age equal to the present time
        // gives the date zero, in 1970.
        server.dateWith(httpDate(clock::seconds()));
        api().refreshPower(nullptr);
        settle();
        server.takeRequests();
        server.dateWith(httpDate(clock::seconds() - age));
        startStamina(595);
        EXPECT_EQ(requestsWithin(599.5f), 0u);
        EXPECT_EQ(requestsWithin(0.5f), 1u);
        RefreshPowerHandle::destroyInstance();
    }
}

TEST_F(Sessions, TheStaminaTimerFollowsTheServersClockWhenItMoves)
{
    // Restoring in 595 seconds sets the refresh at 600. After 100 seconds and a jump of 200, 300
    // are left.
    server.dateWith(httpDate(clock::seconds()));
    startStamina(595);
    pass(100, 0.5f);

    // The server's clock was put 200 s forward, as two answers agree.
    server.dateWith(httpDate(clock::seconds() + 200));
    // A jump this large is believed only once a second answer agrees, hence two requests.
    api().refreshPower(nullptr);
    api().refreshPower(nullptr);
    settle();
    server.takeRequests();
    EXPECT_EQ(requestsWithin(299.5f), 0u);
    EXPECT_EQ(requestsWithin(0.5f), 1u);
}

TEST_F(Sessions, OnceTheRefreshIsSentTheClockMovesTheTimerNoMore)
{
    const auto moveTheClockForward = [this](std::int64_t seconds) {
        server.dateWith(httpDate(clock::seconds() + seconds));
        api().refreshPower(nullptr);
        settle();
        server.takeRequests();
    };
    server.dateWith(httpDate(clock::seconds()));
    startStamina(595);

    // Just before the refresh the clock moves by a second, and just after it, while its answer fails.
    pass(597, 0.5f);
    // At 597 seconds 3 are left, and the move by one second makes it 2. The refresh therefore goes
    // out inside the next stretch of 3 seconds, which leaves 1 second of the new interval already
    // run.
    moveTheClockForward(1);
    server.answerWith("<html>");
    EXPECT_EQ(requestsWithin(3), 1u);
    moveTheClockForward(2);

    // The failed answer leaves the interval that the last good one set.
    EXPECT_EQ(requestsWithin(595), 0u);
    // The interval is still 600: the 1 second already run and 595 more make 596, too few, and
    // another 5 make 601, enough for one request.
    EXPECT_EQ(requestsWithin(5), 1u);
}

TEST_F(Sessions, ABadStaminaAnswerChangesNeitherStaminaNorTimer)
{
    // A restore in 5 seconds gives an interval of 10, and after each bad answer the next request
    // comes at that same interval.
    startStamina(5);
    for (const char* answer : {"<html>", R"({"data":{}})", R"({"code":9})"}) {
        server.answerWith(answer);
        EXPECT_EQ(requestsWithin(10), 1u) << answer;
        EXPECT_EQ(store().selfInfo->current_power, 41) << answer;
    }

    // With no game server chosen the timer sends nothing, even over two intervals.
    store().currentServer = nullptr;
    EXPECT_EQ(requestsWithin(20), 0u);
}

TEST_F(Sessions, ComingBackBringsTheStaminaTimerForwardOnlyForARoleInTheGame)
{
    AppDelegate application;
    // Goes to the background and back, and counts the stamina requests alone.
    const auto askedOnComingBack = [&] {
        application.onBackground();
        application.onForeground();
        settle();
        return std::ranges::count(server.takeRequests(), "/user/powerNextRestore token=T0KEN");
    };

    // A failed first request leaves no timer, and the handle asks no more.
    server.answerWith("<html>");
    RefreshPowerHandle::getInstance();
    settle();
    server.takeRequests();
    // The running heartbeat is what marks a role as in the game. Here it runs while the stamina
    // timer does not, and that isn't enough to ask.
    HeartBeat::getInstance()->start();
    EXPECT_EQ(askedOnComingBack(), 0);
    RefreshPowerHandle::destroyInstance();

    // The timer runs, but on the login screen no role is in the game.
    HeartBeat::getInstance()->stop();
    startStamina(595);
    EXPECT_EQ(askedOnComingBack(), 0);

    HeartBeat::getInstance()->start();
    EXPECT_EQ(askedOnComingBack(), 1);

    // Leaving for the login screen ends the role's time in the game, so coming back asks nothing
    // again.
    Session::returnToLogin();
    EXPECT_EQ(askedOnComingBack(), 0);
    director().reset();
}

TEST_F(Sessions, APlatformLoginIsTakenOnlyWhileNoPlatformUserIsSignedIn)
{
    // The login type is "1" for the QQ account signed in at first and "2" for a WeChat one. The
    // uid and the open id both come from the callback's second value, the key from its first.
    const auto account = [&] { return Texts{store().loginType, store().loginUid, store().openId, store().openKey}; };
    HostCallbacks::wxLoginSuccess({"KEY2", "OTHER", "PAY2", "PF2", "PFKEY2"});
    HostCallbacks::loginSuccess(42);
    EXPECT_EQ(account(), (Texts{"1", "OPENID", "OPENID", "OPENKEY"}));

    // Expiring the session takes the platform user away, and the same callback that was ignored
    // above is now accepted.
    Session::expire();
    HostCallbacks::wxLoginSuccess({"KEY2", "OTHER", "PAY2", "PF2", "PFKEY2"});
    EXPECT_EQ(account(), (Texts{"2", "OTHER", "OTHER", "KEY2"}));
}

TEST_F(Sessions, AStaminaAnswerThatComesAfterLogoutIsDropped)
{
    server.answerWith(R"({"code":0,"data":{"current_power":"41"}})");
    RefreshPowerHandle::getInstance();
    // Logs out while the stamina request is still on its way; its answer is first handled in
    // settle() below.
    Session::logOut();
    EXPECT_EQ(store().token, "");

    // Loads a fresh value after the logout, so a late 41 that got through would show by replacing
    // the 7.
    updateProfile(R"({"current_power":"7"})");
    settle();
    EXPECT_EQ(store().selfInfo->current_power, 7);
}

} // namespace
