// The game as a process of its own, killed as a phone's system kills an app in the background at each step of a
// top-up, then launched again on the same data folder: what the platform took still reaches the player, once.
#include "engine/net/Exchange.h"
#include "tests/support/PayingPlayer.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <atomic>
#include <thread>

namespace {

using drive::PayingPlayer;
using practice::PracticeServer;

/// Where the top-up of 100 yuan stands when the game is killed.
struct KillPoint {
    const char* name;
    /// Sets the server up, before the purchase or, for a step after the platform's report, once the platform has
    /// taken the money; and tells when to kill.
    void (*before)(PracticeServer&);
    bool (*reached)(PracticeServer&);
    /// What the server does once the game is gone.
    void (*after)(PracticeServer&);
    bool afterReport = false;
    /// Yuan that the player has at the platform before he buys.
    int deposit = 0;

    friend std::ostream& operator<<(std::ostream& out, const KillPoint& point) { return out << point.name; }
};

std::size_t sentTo(PracticeServer& server, const char* path)
{
    return server.requests(path).size();
}

/// The stalled request never runs: the game's connection died with it.
void dropStalled(PracticeServer& server, const char* path)
{
    server.drop(path);
    server.release(path);
    server.restore(path);
}

/// The next checks tell the profile of before a credit of 100 yuan, for longer than the game asks for it again.
void lagTheChecksBehindTheNextCredit(PracticeServer& server)
{
    // The next checks tell the profile of before the credit.
    server.rewrite(PayingPlayer::kCheck, [left = std::make_shared<std::atomic<int>>(6)](
                                             const practice::ReceivedRequest&, std::string answer) {
        if ((*left)-- > 0)
            for (const auto& [key, less] : {std::pair{"total_pay", 100}, std::pair{"stone", 1000}}) {
                const std::string field = std::string("\"") + key + "\":\"";
                if (const std::size_t at = answer.find(field); at != std::string::npos) {
                    const std::size_t start = at + field.size();
                    const std::size_t end = answer.find('"', start);
                    answer.replace(start, end - start,
                                   std::to_string(std::stoi(answer.substr(start, end - start)) - less));
                }
            }
        return std::optional<std::string>{answer};
    });
}

const KillPoint kKillPoints[] = {
    {"AfterTheConfirmation", [](PracticeServer& server) { server.stall(PayingPlayer::kSettle); },
     [](PracticeServer& server) { return sentTo(server, PayingPlayer::kSettle) == 1; },
     [](PracticeServer& server) { dropStalled(server, PayingPlayer::kSettle); }, false, 100},
    {"WithThePlatformSheetOpen", [](PracticeServer& server) { server.stall(PayingPlayer::kTopUp); },
     [](PracticeServer& server) { return sentTo(server, PayingPlayer::kTopUp) == 1; },
     // The player pays all the same, and the platform takes the money.
     [](PracticeServer& server) { server.restore(PayingPlayer::kTopUp); }},
    {"AfterThePlatformTookTheMoney", [](PracticeServer& server) { server.hold(PayingPlayer::kTopUp); },
     [](PracticeServer& server) { return server.heldCount() == 1; },
     [](PracticeServer& server) { server.restore(PayingPlayer::kTopUp); }},
    {"WithTheSettlementInFlight", [](PracticeServer& server) { server.stall(PayingPlayer::kSettle); },
     [](PracticeServer& server) { return sentTo(server, PayingPlayer::kSettle) == 2; },
     [](PracticeServer& server) { dropStalled(server, PayingPlayer::kSettle); }, true},
    {"AfterItsAnswer", [](PracticeServer& server) { server.hold(PayingPlayer::kSettle); },
     [](PracticeServer& server) { return sentTo(server, PayingPlayer::kSettle) == 2 && server.heldCount() == 1; },
     [](PracticeServer& server) { server.restore(PayingPlayer::kSettle); }, true},
    {"WithTheCheckInFlight", [](PracticeServer& server) { server.hold(PayingPlayer::kCheck); },
     [](PracticeServer& server) { return sentTo(server, PayingPlayer::kCheck) > 0 && server.heldCount() == 1; },
     [](PracticeServer& server) { server.restore(PayingPlayer::kCheck); }, true},
};

class KilledWhilePaying : public testing::TestWithParam<KillPoint> {
protected:
    /// What the player puts at the platform himself, as its own screen would.
    void deposit(const PayingPlayer& player, int yuan)
    {
        engine::HttpRequest request;
        request.url = server.address() + PayingPlayer::kTopUp;
        request.body =
            "openid=" + player.account() + "&openkey=key-" + player.account() + "&sid=2&amount=" + std::to_string(yuan);
        request.headers = {"Content-Type: application/x-www-form-urlencoded"};
        engine::http::Exchange exchange(request, engine::http::limits());
        while (!exchange.isOver())
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        const engine::HttpResponse answer = exchange.takeResponse();
        ASSERT_TRUE(answer.succeeded && answer.status == 200) << answer.status << " " << answer.error;
        ASSERT_EQ(server.platformBalance(player.account()), yuan);
    }

    PracticeServer server;
    const std::filesystem::path folder = testing::TempDir() + "brivanta-killed-" + std::to_string(getpid());
};

TEST_P(KilledWhilePaying, LeavesNothingAtThePlatformAndChargesOnce)
{
    const KillPoint& point = GetParam();
    PayingPlayer player(server, folder, 1, true);
    server.setTime(1'748'829'600);
    if (point.deposit > 0)
        deposit(player, point.deposit);
    const int before = player.diamondsOnTheServer();
    ASSERT_TRUE(player.launchAndSignIn()) << player.whatFailed();
    ASSERT_TRUE(player.openRecharge()) << player.whatFailed();
    if (point.afterReport) {
        // The platform's answer waits until the settlement that follows its report can be caught.
        server.hold(PayingPlayer::kTopUp);
        ASSERT_TRUE(player.buy(100)) << player.whatFailed();
        ASSERT_TRUE(player.waitUntil([&] { return server.heldCount() == 1; }));
        point.before(server);
        server.restore(PayingPlayer::kTopUp);
    } else {
        point.before(server);
        ASSERT_TRUE(player.buy(100)) << player.whatFailed();
    }
    EXPECT_TRUE(player.waitUntil([&] { return point.reached(server); }));
    player.kill();
    point.after(server);

    ASSERT_TRUE(player.launchAndSignIn()) << player.whatFailed();
    player.game().run("wait 5");
    player.game().run("settle");
    EXPECT_EQ(player.ledgerFindings(1, 0), std::vector<std::string>{});
    EXPECT_EQ(player.diamondsOnTheServer() - before, 1000);

    // Nothing of the top-up is left waiting: the player may buy again at once.
    ASSERT_TRUE(player.openRecharge()) << player.whatFailed();
    ASSERT_TRUE(player.buy(100)) << player.whatFailed();
    player.game().run("wait 5");
    player.game().run("settle");
    EXPECT_EQ(player.ledgerFindings(2, 0), std::vector<std::string>{});
    EXPECT_EQ(player.diamondsOnTheServer() - before, 2000);
}

INSTANTIATE_TEST_SUITE_P(, KilledWhilePaying, testing::ValuesIn(kKillPoints), testing::PrintToStringParamName());

/// The host gave up on a slow platform for a top-up of 100 yuan, and the platform is yet to take the money.
class GivenUpByTheHost : public testing::Test {
protected:
    void SetUp() override
    {
        server.setTime(1'748'829'600);
        before = player.diamondsOnTheServer();
        ASSERT_TRUE(player.launchAndSignIn()) << player.whatFailed();
        ASSERT_TRUE(player.openRecharge()) << player.whatFailed();
        server.stall(PayingPlayer::kTopUp);
        ASSERT_TRUE(player.buy(100)) << player.whatFailed();
        // Past the host's wait for the platform, and the game's first try of its own.
        player.game().run("wait 65");
        player.game().run("settle");
    }

    /// The stalled top-up runs, on the server's own thread.
    void platformTakesTheMoney()
    {
        server.restore(PayingPlayer::kTopUp);
        for (int tries = 0; tries < 100 && server.platformBalance(player.account()) == 0; ++tries)
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        ASSERT_EQ(server.platformBalance(player.account()), 100);
    }

    void expectNothingLost(int confirmations)
    {
        player.game().run("wait 40");
        player.game().run("settle");
        EXPECT_EQ(player.ledgerFindings(confirmations, 0), std::vector<std::string>{});
    }

    PracticeServer server;
    PayingPlayer player{server, testing::TempDir() + "brivanta-given-up-" + std::to_string(getpid()), 1, true};
    int before = 0;
};

// Another amount confirmed meanwhile, and the game killed before it settles: the next launch must not spend the first
// top-up's money on the second, which the platform was never asked for.
TEST_F(GivenUpByTheHost, ALaunchSettlesWhatThePlatformTookBeforeWhatItWasNeverAskedFor)
{
    server.stall(PayingPlayer::kSettle);
    const std::size_t settlements = sentTo(server, PayingPlayer::kSettle);
    ASSERT_TRUE(player.buy(30)) << player.whatFailed();
    EXPECT_TRUE(player.waitUntil([&] { return sentTo(server, PayingPlayer::kSettle) > settlements; }));
    player.kill();
    dropStalled(server, PayingPlayer::kSettle);
    platformTakesTheMoney();

    ASSERT_TRUE(player.launchAndSignIn()) << player.whatFailed();
    expectNothingLost(2);
    // The second was closed as the platform lacked its money: only a confirmation in sight goes to the platform.
    EXPECT_EQ(player.diamondsOnTheServer() - before, 1000);
}

// Another amount confirmed once the platform has the money, and the first top-up's try is answered by no server: the
// confirmation waits for a try that finds out, and does not spend that money.
TEST_F(GivenUpByTheHost, AConfirmationWaitsWhileAnOlderTopUpMayHoldTheMoney)
{
    platformTakesTheMoney();
    server.replace(PayingPlayer::kSettle, "<html>Bad Gateway</html>", 502);
    const std::size_t settlements = sentTo(server, PayingPlayer::kSettle);
    ASSERT_TRUE(player.buy(30)) << player.whatFailed();
    EXPECT_TRUE(player.waitUntil([&] { return sentTo(server, PayingPlayer::kSettle) > settlements; }));
    server.restore(PayingPlayer::kSettle);
    expectNothingLost(2);
}

// The platform took the money late, and the game was killed once the server had credited its own try, before the
// answer came: the next launch finds the credit in the profile, measured from before that try, and sends no more.
TEST_F(GivenUpByTheHost, ATryCreditedAsTheGameWasKilledIsFoundByTheNextLaunch)
{
    platformTakesTheMoney();
    server.hold(PayingPlayer::kSettle);
    ASSERT_TRUE(player.waitUntil([&] { return server.heldCount() == 1; }, 200));
    player.kill();
    server.restore(PayingPlayer::kSettle);
    ASSERT_EQ(server.platformBalance(player.account()), 0);
    const std::size_t settlements = sentTo(server, PayingPlayer::kSettle);

    ASSERT_TRUE(player.launchAndSignIn()) << player.whatFailed();
    expectNothingLost(1);
    EXPECT_EQ(player.diamondsOnTheServer() - before, 1000);
    // Tried again, it would find the platform without the money, and be tried for a day.
    player.game().run("wait 600");
    player.game().run("settle");
    EXPECT_EQ(sentTo(server, PayingPlayer::kSettle), settlements);
}

/// A top-up of 100 yuan, paid from what the player has at the platform, is credited while the checks lag behind it for
/// longer than the game asks for it again.
class KilledAfterALaggingProfile : public KilledWhilePaying {
protected:
    void SetUp() override
    {
        server.setTime(1'748'829'600);
        deposit(player, 100);
        before = player.diamondsOnTheServer();
        ASSERT_TRUE(player.launchAndSignIn()) << player.whatFailed();
        ASSERT_TRUE(player.openRecharge()) << player.whatFailed();
        lagTheChecksBehindTheNextCredit(server);
        ASSERT_TRUE(player.buy(100)) << player.whatFailed();
        player.game().run("wait 40");
        player.game().run("settle");
        ASSERT_EQ(player.diamondsOnTheServer() - before, 1000);
        server.restore(PayingPlayer::kCheck);
    }

    /// Whether the platform comes to hold so much, while the game is gone.
    bool platformComesTo(int yuan)
    {
        for (int tries = 0; tries < 100 && server.platformBalance(player.account()) != yuan; ++tries)
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        return server.platformBalance(player.account()) == yuan;
    }

    PayingPlayer player{server, folder, 1, true};
    int before = 0;
};

// A top-up of 100 yuan is credited while the profile that the game is shown lags behind it for longer than it asks;
// the next one, of 10 yuan, is measured from that profile, the platform takes its money, and the game is killed with
// its settlement in flight, which the server credits. The next launch finds it credited, and the player may buy again.
TEST_F(KilledAfterALaggingProfile, ATopUpMeasuredFromALaggingProfileIsFoundCreditedByTheNextLaunch)
{
    server.hold(PayingPlayer::kTopUp);
    ASSERT_TRUE(player.buy(10)) << player.whatFailed();
    ASSERT_TRUE(player.waitUntil([&] { return server.heldCount() == 1; }));
    server.hold(PayingPlayer::kSettle);
    server.restore(PayingPlayer::kTopUp);
    ASSERT_TRUE(
        player.waitUntil([&] { return sentTo(server, PayingPlayer::kSettle) == 3 && server.heldCount() == 1; }));
    player.kill();
    server.restore(PayingPlayer::kSettle);
    ASSERT_TRUE(platformComesTo(0));

    ASSERT_TRUE(player.launchAndSignIn()) << player.whatFailed();
    player.game().run("wait 5");
    player.game().run("settle");
    ASSERT_TRUE(player.openRecharge()) << player.whatFailed();
    ASSERT_TRUE(player.buy(10)) << player.whatFailed();
    player.game().run("wait 10");
    player.game().run("settle");
    EXPECT_EQ(player.ledgerFindings(3, 0), std::vector<std::string>{});
    EXPECT_EQ(player.diamondsOnTheServer() - before, 1000 + 100 + 100);
}

// The same lagging profile, and the next top-up of the same 100 yuan, which the host gives up on: the game is killed
// while its own try is on its way, and the platform takes the money late. The credit that the profile showed late is
// no credit of this one's: the next launch leaves nothing at the platform.
TEST_F(KilledAfterALaggingProfile, AnEqualTopUpMeasuredFromALaggingProfileIsNotTakenForCreditedByTheNextLaunch)
{
    server.stall(PayingPlayer::kTopUp);
    ASSERT_TRUE(player.buy(100)) << player.whatFailed();
    ASSERT_TRUE(player.waitUntil([&] { return sentTo(server, PayingPlayer::kSettle) == 2; }));
    server.stall(PayingPlayer::kSettle);
    ASSERT_TRUE(player.waitUntil([&] { return sentTo(server, PayingPlayer::kSettle) == 3; }, 90));
    player.kill();
    dropStalled(server, PayingPlayer::kSettle);
    server.restore(PayingPlayer::kTopUp);
    ASSERT_TRUE(platformComesTo(100));

    ASSERT_TRUE(player.launchAndSignIn()) << player.whatFailed();
    player.game().run("wait 200");
    player.game().run("settle");
    EXPECT_EQ(player.ledgerFindings(2, 0), std::vector<std::string>{});
    EXPECT_EQ(server.platformBalance(player.account()), 0);
    EXPECT_EQ(player.diamondsOnTheServer() - before, 2000);
}

} // namespace
