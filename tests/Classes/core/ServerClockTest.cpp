// The server's time, as the answers tell it, whatever the phone's clock says.
#include "Classes/core/ServerClock.h"
#include "Classes/core/BuildSettings.h"
#include "tests/Classes/core/CoreTest.h"

using namespace engine;

namespace {

using ServerClock = CoreTest;

HttpResponse answerDated(std::string date, bool succeeded = true)
{
    HttpResponse response;
    response.succeeded = succeeded;
    response.receivedAt = clock::steadyMilliseconds();
    response.headers = {{"Content-Type", "application/json"}, {"date", std::move(date)}};
    return response;
}

TEST_F(ServerClock, GoesOnFromTheLastAnswerThatToldItWhereverThePhonesClockIsMoved)
{
    constexpr std::int64_t kDay = 24 * 60 * 60;

    // Before any answer, the phone's clock is all there is.
    EXPECT_EQ(serverClock::seconds(), kNow);
    serverClock::learn(answerDated("Tue, 14 Nov 2023 23:13:20 GMT"));
    EXPECT_EQ(serverClock::seconds(), kNow + 3600);

    clock::advance(90);
    clock::freezeAt((kNow - 576 * kDay) * 1000);
    EXPECT_EQ(serverClock::seconds(), kNow + 3690);
    clock::freezeAt((kNow + kDay) * 1000);
    EXPECT_EQ(serverClock::seconds(), kNow + 3690);

    // An answer that tells no time, or that failed, leaves the last one's.
    HttpResponse undated = answerDated("");
    undated.headers.pop_back();
    for (const HttpResponse& told : {undated, answerDated(""), answerDated("soon"), answerDated("Tue, 14 Nov 2023"),
                                     answerDated("Mon, 13 Nov 2023 23:13:20 GMT", false)})
        serverClock::learn(told);
    EXPECT_EQ(serverClock::seconds(), kNow + 3690);

    // A server whose clock was set back is believed.
    serverClock::learn(answerDated("Mon, 13 Nov 2023 23:13:20 GMT"));
    EXPECT_EQ(serverClock::seconds(), kNow + 3600 - kDay);

    serverClock::forget();
    EXPECT_EQ(serverClock::seconds(), kNow + kDay);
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

} // namespace
