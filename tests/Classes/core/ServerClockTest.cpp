// The server's time, as the answers tell it, whatever the phone's clock says.
#include "Classes/core/ServerClock.h"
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

} // namespace
