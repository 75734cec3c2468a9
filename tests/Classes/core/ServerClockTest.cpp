// The server's time, as the answers tell it, whatever the phone's clock says.
#include "Classes/core/ServerClock.h"
#include "Classes/core/BuildSettings.h"
#include "Classes/core/Session.h"
#include "tests/Classes/core/CoreTest.h"

using namespace engine;

namespace {

using ServerClock = CoreTest;

constexpr std::int64_t kDay = 24 * 60 * 60;

HttpResponse answerDated(std::string date, bool succeeded = true)
{
    HttpResponse response;
    response.succeeded = succeeded;
    response.receivedAt = clock::steadyMilliseconds();
    response.headers = {{"Content-Type", "application/json"}, {"date", std::move(date)}};
    return response;
}

TEST_F(ServerClock, GoesOnFromTheAnswersWhereverThePhonesClockIsMoved)
{
    // Before any answer, the phone's clock is all there is.
    EXPECT_EQ(serverClock::seconds(), kNow);
    serverClock::learn(answerDated("Tue, 14 Nov 2023 23:13:20 GMT"));
    EXPECT_EQ(serverClock::seconds(), kNow + 3600);

    clock::advance(90);
    clock::freezeAt((kNow - 576 * kDay) * 1000);
    EXPECT_EQ(serverClock::seconds(), kNow + 3690);
    clock::freezeAt((kNow + kDay) * 1000);
    EXPECT_EQ(serverClock::seconds(), kNow + 3690);

    // An answer that tells no time, or that failed, leaves what the others told.
    HttpResponse undated = answerDated("");
    undated.headers.pop_back();
    for (const HttpResponse& told : {undated, answerDated(""), answerDated("soon"), answerDated("Tue, 14 Nov 2023"),
                                     answerDated("Mon, 13 Nov 2023 23:13:20 GMT", false)})
        serverClock::learn(told);
    EXPECT_EQ(serverClock::seconds(), kNow + 3690);

    serverClock::forget();
    EXPECT_EQ(serverClock::seconds(), kNow + kDay);
}

TEST_F(ServerClock, FollowsTheAnswerThatCameSoonestOfTheRecentOnes)
{
    const auto learnAt = [](std::int64_t serverTime) { serverClock::learn(answerDated(httpDate(serverTime))); };
    learnAt(kNow + 3600);
    clock::advance(10);

    // An answer that was half a minute on the way tells an older time than the one that came before it.
    learnAt(kNow + 3610 - 30);
    EXPECT_EQ(serverClock::seconds(), kNow + 3610);
    // One that came sooner than those before it tells a later one.
    learnAt(kNow + 3610 + 2);
    EXPECT_EQ(serverClock::seconds(), kNow + 3612);

    // Once it is no longer recent, the later answers tell: a server's clock may be set back by a little.
    for (int answer = 0; answer < 20; ++answer)
        learnAt(kNow + 3610 + 1);
    EXPECT_EQ(serverClock::seconds(), kNow + 3611);
}

TEST_F(ServerClock, AFarDateMovesItOnlyOnceTheNextAnswerAgrees)
{
    int moves = 0;
    addObserver(this, serverClock::kMoved, [&] { ++moves; });
    const auto learnAt = [](std::int64_t serverTime) { serverClock::learn(answerDated(httpDate(serverTime))); };
    learnAt(kNow);

    for (const std::int64_t far :
         std::initializer_list<std::int64_t>{0, kNow + 10 * 365 * kDay, kNow - kDay, kNow + 61, kNow - 61}) {
        SCOPED_TRACE(far);
        moves = 0;
        learnAt(far);
        learnAt(kNow);
        learnAt(far);
        learnAt(far + 3600);
        EXPECT_EQ(serverClock::seconds(), kNow);
        EXPECT_EQ(moves, 0);

        // Two answers in a row, as after the server's clock was moved.
        learnAt(far + 3601);
        EXPECT_EQ(serverClock::seconds(), far + 3601);
        EXPECT_EQ(moves, 1);
        learnAt(kNow);
        learnAt(kNow);
        EXPECT_EQ(serverClock::seconds(), kNow);
    }
    removeObservers(this);
}

TEST_F(ServerClock, OnlyTheGameServersAnswersTellIt)
{
    // The login and payment servers are other machines, here one whose clock is a day behind.
    ScriptedServer elsewhere;
    elsewhere.dateWith("Mon, 13 Nov 2023 22:13:20 GMT");
    BuildSettings::get().loginServer = elsewhere.address() + "/login-server";
    BuildSettings::get().payServer = elsewhere.address() + "/pay-server";
    server.dateWith("Tue, 14 Nov 2023 23:13:20 GMT");

    api().sdkLogin("42", "qq", "UDID", nullptr);
    settle();
    EXPECT_EQ(serverClock::seconds(), kNow);
    api().refreshPower(nullptr);
    settle();
    EXPECT_EQ(serverClock::seconds(), kNow + 3600);
    api().qqOrder("6", nullptr);
    api().sdkLogin("42", "qq", "UDID", nullptr);
    settle();
    EXPECT_EQ(serverClock::seconds(), kNow + 3600);
    EXPECT_EQ(elsewhere.takeRequests().size(), 3U);
}

TEST_F(ServerClock, EachGameServerTellsItsOwn)
{
    const auto enterAndAsk = [](ServerInfo* entered) {
        Session::chooseServer(entered);
        api().refreshPower(nullptr);
        settle();
    };
    server.dateWith(httpDate(kNow + 3600));
    enterAndAsk(store().currentServer);

    // Entering the same server again, its answer that was half a minute on the way tells nothing.
    server.dateWith(httpDate(kNow + 3570));
    enterAndAsk(store().currentServer);
    EXPECT_EQ(serverClock::seconds(), kNow + 3600);

    // Another game server is another machine, here one whose clock is half a minute behind.
    ScriptedServer other;
    other.dateWith(httpDate(kNow + 3570));
    const auto otherServer = makeRef<ServerInfo>();
    otherServer->domain = other.address();
    enterAndAsk(otherServer);
    EXPECT_EQ(serverClock::seconds(), kNow + 3570);
    EXPECT_EQ(other.takeRequests().size(), 1U);
}

} // namespace
