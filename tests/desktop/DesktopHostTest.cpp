/*
 * Calls the platform functions of OSNative and checks what a DesktopHost makes of them. A login or
 * a payment is only started by its call: pass() then lets the time run that the host's settings
 * ask for. The outcome turns up in the store, in a callback, in the requests that the server took
 * or in the log.
 */
#include "tests/Classes/core/CoreTest.h"

#include <unistd.h>

using namespace engine;
using desktop::DesktopHost;

namespace {

using Host = CoreTest;

TEST_F(Host, ASecondLoginIsIgnoredWhileTheFirstIsOpen)
{
    store().loginUid.clear();
    OSNative::showQQLogin();
    // 0.2 seconds leave the first login open, so the second call meets it. The QQ id at the end
    // shows which of the two went through.
    pass(0.2f);
    OSNative::showWXLogin();
    pass(1);
    EXPECT_EQ(store().loginUid, host.getCredentials(DesktopHost::Platform::QQ).openId);
}

TEST_F(Host, ALoginSucceedsOrIsCancelledAMomentLater)
{
    int cancellations = 0;
    runningScene()->observe("sdklogincancel", [&] { ++cancellations; });
    store().loginUid.clear();

    host.login = {.seconds = 2, .cancels = true};
    OSNative::showQQLogin();
    pass(2.1f);
    EXPECT_EQ(cancellations, 1);

    // The 2 seconds set above still hold: nothing may have arrived after 1.9, and 0.2 more
    // complete the login.
    host.login.cancels = false;
    OSNative::showWXLogin();
    pass(1.9f);
    EXPECT_EQ(store().loginUid, "");
    pass(0.2f);
    EXPECT_EQ(store().loginUid, host.getCredentials(DesktopHost::Platform::WeChat).openId);
    EXPECT_EQ(store().loginType, "2");
}

TEST(HostAccounts, StayTheSameBetweenRunsAndDifferBetweenDevices)
{
    const auto folder = std::filesystem::path(testing::TempDir()) / format("brivanta-host-%d", getpid());
    const auto accountOn = [&](const char* device) {
        // Each call builds a host and destroys it again, so equal ids for "a" cannot come from a
        // live object.
        return DesktopHost(folder / device).getCredentials(DesktopHost::Platform::QQ).openId;
    };
    EXPECT_EQ(accountOn("a"), accountOn("a"));
    EXPECT_NE(accountOn("a"), accountOn("b"));
    std::filesystem::remove_all(folder);
}

TEST_F(Host, OnlyWebAddressesReachTheBrowser)
{
    Texts opened;
    host.browser = [&](const std::string& url) { opened.push_back(url); };
    for (const char* url :
         {"https://a/b?token=T0KEN", "a:80/b", "file:///etc/passwd", "javascript:alert(1)", "--help", "/bin/sh", ""})
        OSNative::openWebview(url, WebPage::Help);

    EXPECT_EQ(opened, (Texts{"https://a/b?token=T0KEN", "http://a:80/b"}));
    EXPECT_EQ(logged.find("T0KEN"), logged.npos);
}

TEST_F(Host, APurchaseIsReportedOnlyOnceTheServerHasBookedIt)
{
    // Of these answers only the number 0 as code books a purchase; a 1, a code in quotes and plain
    // text do not. A cancelled payment sends no request, even to a server that would accept it.
    const struct {
        bool cancels;
        const char* answer;
        bool bought;
    } cases[] = {
        {false, R"({"code":0})", true},      {true, R"({"code":0})", false}, {false, R"({"code":1})", false},
        {false, R"({"code":"404"})", false}, {false, "Not found", false},
    };
    Texts reported;
    host.paidTopUp = [&reported](const std::string& order) { reported.push_back(order); };
    for (const auto& [cancels, answer, bought] : cases) {
        reported.clear();
        host.payment.cancels = cancels;
        server.answerWith(answer);
        OSNative::saveGameCoinsWithNum(300, "7");
        pass(1);
        OSNative::showPay(25, "1");
        pass(1);

        // A month card that is bought is checked with the game server.
        EXPECT_EQ(server.takeRequests().size(), cancels ? 0u : bought ? 3u : 2u);
        // Order 7 is the top-up. The month card's order 1 does not come through this callback,
        // even when it is bought.
        EXPECT_EQ(reported, bought ? Texts{"7"} : Texts{}) << answer;
    }
}

TEST_F(Host, TakesOnePaymentAtATimeAndNamesTheTopUpItReports)
{
    Texts booked;
    Texts reported;
    host.paidTopUp = [&reported](const std::string& order) { reported.push_back(order); };
    server.answerWith(R"({"code":0})");
    host.payment.seconds = 1;

    OSNative::saveGameCoinsWithNum(300, "1");
    pass(0.25f);
    // Both calls come 0.25 seconds into a payment that takes 1 and are dropped, not queued: order
    // 2 goes through later because it is asked for again.
    OSNative::saveGameCoinsWithNum(200, "2");
    OSNative::showPay(25, "3");
    pass(2);
    EXPECT_EQ(reported, Texts{"1"});

    OSNative::showPay(25, "4");
    pass(0.25f);
    OSNative::showPay(25, "5");
    pass(2);

    OSNative::saveGameCoinsWithNum(200, "2");
    pass(2);
    EXPECT_EQ(reported, (Texts{"1", "2"}));
    // A request's text starts with its path, which ends at the first space.
    for (const std::string& request : server.takeRequests())
        booked.push_back(request.substr(0, request.find(' ')));
    // One month card, and its check.
    EXPECT_EQ(booked, (Texts{"/pay-server/platform/topUp", "/pay-server/platform/monthCard", "/pay/payResult",
                             "/pay-server/platform/topUp"}));
    EXPECT_EQ(logged.find("showPay(25, 4)"), logged.npos);
    EXPECT_NE(logged.find("showPay(25, ***)"), logged.npos);
}

} // namespace
