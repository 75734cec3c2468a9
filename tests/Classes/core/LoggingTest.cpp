/*
 * Checks that secrets stay out of the log, from the masking function up to whole sign-ins and
 * payments. The first cases call maskSecrets and Form directly on text; the later ones plant
 * marked secrets in the store, run the requests that carry them, and search what was logged for
 * the markers. The requests that reach the scripted server must still hold the real values, since
 * masking is for the log alone. A search that finds nothing proves little by itself, so some cases
 * first assert that there was something to search.
 */
#include "Classes/core/Logging.h"
#include "Classes/core/Session.h"
#include "Classes/data/DataCenter.h"
#include "tests/Classes/core/CoreTest.h"
#include "tests/Classes/shop/ShopTest.h"

#include <regex>

namespace {

TEST(Logging, MasksKeysWhateverTheirCharacters)
{
    // The value of receipt-data runs to the next ampersand, so its own "=" doesn't end it. A bare
    // number such as 12 becomes bare asterisks, while a quoted value keeps its quotes, and
    // Pay_Token matches despite its capitals. In the last row order_idx and my-token merely
    // contain a secret key's name and stay readable.
    const std::pair<const char*, const char*> cases[] = {
        {"token=t&receipt-data=r+/=&order_id=o&sid=7", "token=***&receipt-data=***&order_id=***&sid=7"},
        {R"({"receipt-data":"r","order_id":12,"Pay_Token":"p"})",
         R"({"receipt-data":"***","order_id":***,"Pay_Token":"***"})"},
        {"data=1&order_idx=2&my-token=3", "data=1&order_idx=2&my-token=3"},
    };
    for (const auto& [text, masked] : cases)
        EXPECT_EQ(maskSecrets(text), masked);
}

TEST(Logging, MasksASecretWholeWhateverItHolds)
{
    // Where a value ends depends on the notation: a quote is an ordinary character in a form but
    // ends a JSON string unless a backslash stands before it. An object is masked up to its own
    // closing brace, not the one inside the string "}LEAK". The last row has a form key inside a
    // JSON string, where masking must leave the closing quote and brace.
    const std::pair<const char*, const char*> cases[] = {
        {R"(token=ab"LEAK&sid=1)", "token=***&sid=1"},
        {R"(name=a"b&token=LEAK)", R"(name=a"b&token=***)"},
        {R"({"token":"a\"&=LEAK","n":1})", R"({"token":"***","n":1})"},
        {R"({"receipt":{"a":"LEAK","b":[1,"}LEAK"]},"n":1})", R"({"receipt":***,"n":1})"},
        {R"({"msg":"a=b","url":"?x=\"&token=LEAK"})", R"({"msg":"a=b","url":"?x=\"&token=***"})"},
    };
    for (const auto& [text, masked] : cases)
        EXPECT_EQ(maskSecrets(text), masked);
}

TEST(Form, EncodesEveryValueAndReadsItBack)
{
    // Holds what would break a form if sent raw: a quote, an ampersand that would start a false
    // sid field, a space, a percent sign, a plus, and a letter of two UTF-8 bytes (%C3%A9). The
    // comma in the card field, by contrast, goes out as it is.
    const std::string token = "t\"&sid=9 %41+é";
    const std::string body = Form().add("token", token).add("card", "1,2").add("tid", 3).text();
    EXPECT_EQ(body, "token=t%22%26sid%3D9%20%2541%2B%C3%A9&card=1,2&tid=3");
    EXPECT_EQ(CommonUtil::valueForKeyInData(body, "token"), token);
    EXPECT_EQ(CommonUtil::valueForKeyInData(body, "sid"), "");
    EXPECT_EQ(CommonUtil::valueForKeyInData(body, "card"), "1,2");
    // A percent sign without two digits after it is kept as text.
    EXPECT_EQ(Form::decode("100%"), "100%");
}

using SecretForms = CoreTest;

TEST_F(SecretForms, ATokenAndKeysThatHoldQuotesAndAmpersandsStayWholeAndUnlogged)
{
    // The markers stand behind the quotes and ampersands, so a mask that stopped at the first such
    // character would leave TAIL or LEAK in the log.
    store().openKey = "SECRET\"KEY&TAIL";
    store().payToken = "SECRET&PAY=TAIL";
    store().pf = "PF\"";
    store().pfKey = "SECRET\"PFKEY";
    store().token = "T0KEN\"&LEAKTAIL";
    api().msdkPay("30", nullptr);
    api().checkPay(nullptr);
    pass(1);

    Texts requests = server.takeRequests();
    // Stops the case here if a request is absent, as both are indexed below.
    ASSERT_EQ(requests.size(), 2u);
    // The payment server's first.
    std::ranges::sort(requests);
    EXPECT_EQ(CommonUtil::valueForKeyInData(requests[0], "pay_token"), "SECRET&PAY=TAIL");
    EXPECT_EQ(CommonUtil::valueForKeyInData(requests[0], "pf"), "PF\"");
    // Each recorded request is "path body"; the path is cut off because isCurrent is given the
    // form alone.
    const std::string check = requests[1].substr(requests[1].find(' ') + 1);
    EXPECT_TRUE(Session::isCurrent(check)) << check;
    for (const char* secret : {"TAIL", "LEAK", "SECRET"})
        EXPECT_EQ(logged.find(secret), logged.npos) << secret;
}

TEST_F(SecretForms, NoneOfThePaymentAndLoginFormsLogsItsSecrets)
{
    // Each value to be kept secret starts with SECRET, so one search covers them all; PF has no
    // marker and isn't searched for.
    HostCallbacks::qqLoginSuccess({"SECRET-KEY", "SECRET-ID", "SECRET-PAY", "PF", "SECRET-PFKEY"});
    store().loginUid = "SECRET-UID";
    // The answer carries secrets too, so logged answers are searched along with logged requests.
    server.answerWith(
        R"({"code":0,"data":{"token":"SECRET-NEW","receipt-data":"SECRET-RECEIPT","order_id":"SECRET-O"}})");

    // The six calls through api() here, the two to OSNative and the month card's check add up to
    // the nine requests counted below.
    api().sdkLogin("SECRET-PUID", "qq", "SECRET-UDID", nullptr);
    api().msdkPay("30", nullptr);
    api().qqOrder("30", nullptr);
    api().iapCheck("SECRET-RECEIPT", "SECRET-ORDER", nullptr);
    api().checkPay(nullptr);
    api().logout(nullptr);
    OSNative::saveGameCoinsWithNum(30, "SECRET-TOPUP");
    pass(1);
    OSNative::showPay(25, "SECRET-CARD");
    pass(1);

    // With the platform's two and the check of the month card.
    ASSERT_EQ(server.takeRequests().size(), 9u);
    // Without this line the loop would also pass on a log that recorded no requests.
    ASSERT_NE(logged.find("request data:"), logged.npos);
    for (const char* secret : {"T0KEN", "SECRET"})
        EXPECT_EQ(logged.find(secret), logged.npos) << secret;
}

using Secrets = GameTest;

TEST_F(Secrets, NoneReachesTheLogOfAWholeSignIn)
{
    signInVeteran();
    const std::string& token = DataCenter::getInstance()->token;
    ASSERT_TRUE(logged("resp="));

    // The platform's user id and all its keys hold the device's id.
    for (const std::string& secret : {token, "qq-" + host().getDeviceId(), "wx-" + host().getDeviceId()})
        for (const std::string& line : logLines())
            EXPECT_EQ(line.find(secret), line.npos) << line.substr(0, 200);
}

using PaymentSecrets = ShopTest;

TEST_F(PaymentSecrets, NoneReachesTheLogOfAWholeSignInAndPayment)
{
    // The answers of the sign-in must already be in the log before the first tap.
    ASSERT_TRUE(logged("resp="));
    tap("image=month/card.png");
    tap("image=month/zsc01.png");
    waitFor("text=购买成功");
    tap("image:signin/gb01");
    openShop();
    tap("image=mall/btn_ recharge.png");
    tap("class:RechargeLayer > image:recharge/1000-1");
    tap("image:talk/qd01");
    waitFor("text=充值成功");
    ASSERT_TRUE(logged("saveGameCoinsWithNum(1000)"));

    // The platform's user id and all its keys hold the device's id.
    const DataCenter& store = *DataCenter::getInstance();
    // The values are compared as they stand at the end of the payment. The month card's order
    // can't be searched for this way, so the pattern below looks at the place where it would
    // stand: "showPay(25, ***" passes, "showPay(25, 17" would not.
    for (const std::string& secret : {store.token, "qq-" + host().getDeviceId(), "wx-" + host().getDeviceId()})
        for (const std::string& line : logLines())
            EXPECT_EQ(line.find(secret), line.npos) << line.substr(0, 200);
    // The month card's order is its time stamp.
    for (const std::string& line : logLines())
        EXPECT_FALSE(std::regex_search(line, std::regex("showPay\\(25, [^*]"))) << line;
}

} // namespace
