/*
 * Sends requests through the HTTP client to a server that runs on a thread of this same process,
 * and checks what the handlers are given. A request goes out at once, but its answer reaches the
 * handler when the driver runs a frame, so tests step frames or let the driver settle before they
 * look at the collected answers. Time limits follow the engine's clock, which the driver moves,
 * and a gate can hold finished answers back.
 */
#include "engine/net/Http.h"

#include "engine/base/Clock.h"
#include "tests/support/Driver.h"

#include <gtest/gtest.h>
#include <httplib.h>

#include <future>
#include <set>

using namespace engine;
using namespace std::chrono_literals;

namespace {

// Twice the 50,000 bytes that one test allows an answer, and easily compressed.
const std::string kLongText(100'000, 'x');

class HttpTest : public testing::Test {
protected:
    void SetUp() override
    {
        using httplib::Request, httplib::Response;
        server.Post("/echo", [](const Request& request, Response& response) {
            response.set_content(request.get_header_value("X-Note") + request.body, "application/octet-stream");
        });
        server.Post("/long", [](const Request&, Response& response) { response.set_content(kLongText, "text/plain"); });
        server.Post("/dated", [](const Request&, Response& response) {
            response.set_header("Date", "Sun, 06 Nov 1994 08:49:37 GMT");
            response.set_header("X-Twice", "first");
            response.set_header("x-twice", " second ");
        });
        // Keeps a server thread waiting until TearDown fulfils the promise.
        server.Post("/never", [this](const Request&, Response&) { ended.wait(); });
        server.Post("/slow", [](const Request&, Response& response) {
            std::this_thread::sleep_for(1500ms);
            response.set_content("slow", "text/plain");
        });
        // The provider writes another piece whenever it is asked, so the answer has no end of its
        // own.
        server.Post("/endless", [](const Request&, Response& response) {
            response.set_chunked_content_provider("application/octet-stream", [](std::size_t, httplib::DataSink& sink) {
                return sink.write(kLongText.data(), kLongText.size());
            });
        });
        server.set_post_routing_handler([this](const Request&, Response& response) {
            if (response.get_header_value("Content-Encoding") == "gzip")
                ++zippedAnswers;
        });
        // Binding comes before the thread starts, so the port the system chose is known here. The
        // loop below then keeps requests and stop() from coming before the server runs.
        address = "127.0.0.1:" + std::to_string(server.bind_to_any_port("127.0.0.1"));
        listening = std::thread([this] { server.listen_after_bind(); });
        while (!server.is_running())
            std::this_thread::yield();
    }

    void TearDown() override
    {
        // The handlers made by send() write into this fixture, so outstanding requests are dropped
        // first.
        http::abandonAll();
        http::setLimits({});
        // Frees the server threads that "/never" holds. Without this the join below would wait for
        // them forever.
        end.set_value();
        server.stop();
        listening.join();
    }

    // The request is returned so that a test can still change its tag, target or handler, which
    // are read when the answer is handed over. The default header invites the server to zip its
    // answer.
    Ref<HttpRequest> send(const std::string& url, const std::string& body = "",
                          const std::string& header = "Accept-Encoding:gzip,deflate")
    {
        const auto request = makeRef<HttpRequest>();
        request->url = url;
        request->body = body;
        request->headers = {header};
        request->handler = [this](const HttpResponse& response) { answers.push_back(response); };
        http::send(request);
        return request;
    }

    HttpResponse exchange(const std::string& url)
    {
        answers.clear();
        send(url);
        driver.settle();
        // at() throws if no answer came, where [] would read past the end of an empty vector.
        return answers.at(0);
    }

    httplib::Server server;
    std::thread listening;
    std::promise<void> end;
    // Has to be declared after the promise, from which it is initialised.
    std::shared_future<void> ended = end.get_future();
    // Counted on a server thread and read on the test's.
    std::atomic<int> zippedAnswers = 0;
    std::string address;
    drive::Driver driver;
    std::vector<HttpResponse> answers;
};

TEST_F(HttpTest, SendsTheBytesAsTheyAreAndKeepsItsTargetUntilTheAnswer)
{
    // Eight plain characters, a nul and three bytes of UTF-8 make 12. The nul would end the body
    // early if the length were not given.
    const std::string body("a=1&b= %\0篮", 12);
    const auto target = makeRef<Object>();
    {
        const auto request = send(address + "/echo", body, "X-Note:note");
        request->tag = "set after sending";
        request->target = target;
    }
    // One reference is the test's and one the request's, which is still in flight although the
    // local handle is gone.
    EXPECT_EQ(target->referenceCount(), 2);
    driver.settle();

    ASSERT_EQ(answers.size(), 1u);
    EXPECT_EQ(answers[0].body, "note" + body);
    EXPECT_EQ(answers[0].request->tag, "set after sending");
    // The stored answer holds the request, and the request holds the target; clearing it gives the
    // last of these up.
    answers.clear();
    EXPECT_EQ(target->referenceCount(), 1);
}

TEST_F(HttpTest, DecodesGzipAndDoesNotJudgeTheStatus)
{
    EXPECT_EQ(exchange("http://" + address + "/long").body, kLongText);
    // The body compared equal above, so it was unzipped on the way in.
    EXPECT_EQ(zippedAnswers, 1);

    const HttpResponse missing = exchange(address + "/nowhere");
    // A 404 is an answer like any other: the exchange succeeded, and the status is left to the
    // caller.
    EXPECT_TRUE(missing.succeeded);
    EXPECT_EQ(missing.status, 404);
}

TEST_F(HttpTest, ABrokenExchangeIsAFailureWithAReason)
{
    // "/long" breaks the size limit with its 100,000 bytes, and "/endless" breaks one limit or the
    // other.
    http::setLimits({.whole = 500ms, .answerBytes = 50'000});
    const std::string barePath = '/' + address.substr(address.find("127.0.0.1")) + "/nowhere";
    for (const std::string& url : {std::string(), barePath, std::string("file:///etc/passwd"),
                                   std::string("127.0.0.1:1/closed"), address + "/long", address + "/endless"}) {
        const HttpResponse response = exchange(url);
        EXPECT_FALSE(response.succeeded) << url;
        EXPECT_NE(response.error, "") << url;
        // What had arrived before the failure is not handed over.
        EXPECT_EQ(response.body, "") << url;
        EXPECT_TRUE(response.headers.empty()) << url;
    }
}

TEST_F(HttpTest, TheTimeLimitRunsOnTheSteadyClockFromTheSendingAndWhatComesAfterItIsDropped)
{
    http::setLimits({.whole = 1s});
    // The clock stands while the frame waits for the server, however long that takes.
    const HttpResponse slow = exchange(address + "/slow");
    EXPECT_TRUE(slow.succeeded) << slow.error;
    EXPECT_EQ(slow.body, "slow");

    // One that is never answered fails as the clock passes the limit, although next to no real time has passed.
    answers.clear();
    // One matches the single request that "/never" leaves unanswered.
    driver.setHeldAnswerCounter([] { return 1; });
    send(address + "/never");
    driver.wait(0.9f);
    EXPECT_EQ(answers.size(), 0u);
    // 0.9 and 0.2 seconds together pass the limit of 1.
    driver.wait(0.2f);
    ASSERT_EQ(answers.size(), 1u);
    EXPECT_FALSE(answers[0].succeeded);
    EXPECT_NE(answers[0].error, "");
    EXPECT_EQ(http::countInFlight(), 0);

    // One that came within the limit while no frame ran, as in the background, is handed over however long the break.
    answers.clear();
    send(address + "/echo", "in time");
    while (http::countUnanswered() > 0)
        std::this_thread::sleep_for(1ms);
    // The jump of a day comes after the answer has arrived, so the limit must be measured against
    // the arrival and not against this next frame.
    clock::advance(24 * 60 * 60);
    driver.wait(0.1f);
    ASSERT_EQ(answers.size(), 1u);
    EXPECT_TRUE(answers[0].succeeded) << answers[0].error;
    EXPECT_EQ(answers[0].body, "in time");

    // An answer held back past the limit, as by a slow network, is a failure, and nothing else comes of it.
    struct Closed : http::Gate {
        void sent(const HttpRequest&, unsigned) override {}
        bool opens(unsigned) override { return open; }
        bool open = false;
    } gate;
    http::setGate(&gate);
    answers.clear();
    send(address + "/echo", "late");
    // The gate stays closed past the limit, so the request fails first. Opening it afterwards must
    // not bring a second answer.
    driver.wait(1.1f);
    gate.open = true;
    driver.wait(0.1f);
    http::setGate(nullptr);
    ASSERT_EQ(answers.size(), 1u);
    EXPECT_FALSE(answers[0].succeeded);
    EXPECT_EQ(answers[0].body, "");
}

TEST_F(HttpTest, DeliversTheAnswersHeaderFieldsAndWhenTheyCame)
{
    const std::int64_t sent = clock::steadyMilliseconds();
    const HttpResponse answer = exchange(address + "/dated");
    EXPECT_EQ(answer.header("date"), "Sun, 06 Nov 1994 08:49:37 GMT");
    // Names are compared without regard to case, the later of two fields wins, and the spaces
    // around its value are cut.
    EXPECT_EQ(answer.header("X-TWICE"), "second");
    EXPECT_EQ(answer.header("X-Missing"), "");
    EXPECT_GE(answer.receivedAt, sent);
    EXPECT_LE(answer.receivedAt, clock::steadyMilliseconds());

    // The first three are one moment in the three forms that HTTP knows. The moment 0 is a valid
    // date, so a failure has to be told apart by an empty optional.
    const std::pair<const char*, std::optional<std::int64_t>> dates[] = {
        {"Sun, 06 Nov 1994 08:49:37 GMT", 784111777},
        {"Sunday, 06-Nov-94 08:49:37 GMT", 784111777},
        {"Sun Nov  6 08:49:37 1994", 784111777},
        {"Thu, 01 Jan 1970 00:00:00 GMT", 0},
        {"", std::nullopt},
        {"yesterday", std::nullopt},
        {"Sun, 06 Nov 1994", std::nullopt},
        {"Sun, 06 Nov 1994 25:61:00 GMT", std::nullopt},
    };
    for (const auto& [text, moment] : dates)
        EXPECT_EQ(http::parseDate(text), moment) << text;
}

TEST_F(HttpTest, OnlyOtherMachinesAreReachedThroughTheEnvironmentsProxy)
{
    // The test's own server plays the proxy. It has no page for a whole URL, so what goes through it ends in 404.
    setenv("http_proxy", address.c_str(), 1);
    // An exemption set on the machine that runs the tests could otherwise keep the third request
    // from the proxy.
    unsetenv("no_proxy");
    unsetenv("NO_PROXY");
    const std::string port = address.substr(address.find(':'));
    EXPECT_EQ(exchange("127.0.0.1" + port + "/echo").status, 200);
    EXPECT_EQ(exchange("http://localhost" + port + "/echo").status, 200);
    // The address in the query must not be taken for the host, or this request would go round the
    // proxy.
    EXPECT_EQ(exchange("http://game.invalid/echo?next=//127.0.0.1:1").status, 404);
    unsetenv("http_proxy");
}

TEST_F(HttpTest, WhatAHandlerSendsIsAnsweredInALaterFrame)
{
    // The handler is replaced before any frame runs. The new one waits until its own request is
    // answered, so that answer is ready within the same frame and must still be kept for the next.
    send("")->handler = [this] {
        send("");
        while (http::countUnanswered() > 0)
            std::this_thread::yield();
    };
    driver.frame();
    EXPECT_EQ(answers.size(), 0u);
    driver.frame();
    EXPECT_EQ(answers.size(), 1u);
}

TEST_F(HttpTest, AHangingRequestHoldsUpNeitherOthersNorTheEnd)
{
    driver.setHeldAnswerCounter([] { return 1; });
    send(address + "/never");
    EXPECT_TRUE(exchange(address + "/echo").succeeded);

    const auto start = std::chrono::steady_clock::now();
    http::abandonAll();
    EXPECT_LT(std::chrono::steady_clock::now() - start, 5s);
    driver.frame();
    // The one answer is the echo's; the abandoned request's handler is not called.
    EXPECT_EQ(answers.size(), 1u);
    EXPECT_EQ(http::countInFlight(), 0);
}

TEST_F(HttpTest, AGateHasEachRequestAnsweredAsItIsSentAndHandsTheAnswersOverWhenItOpens)
{
    struct Held : http::Gate {
        void sent(const HttpRequest& request, unsigned serial) override
        {
            // True if the answer is already there when the gate is told of the request.
            answeredWhenSent.push_back(http::countUnanswered() == 0);
            if (request.url.ends_with("/late"))
                closed.insert(serial);
        }
        bool opens(unsigned serial) override { return !closed.contains(serial); }

        std::vector<bool> answeredWhenSent;
        std::set<unsigned> closed;
    } gate;
    http::setGate(&gate);
    const auto late = send(address + "/echo/late", "late");
    send(address + "/echo", "early");
    driver.frame();
    ASSERT_EQ(answers.size(), 1u);
    EXPECT_EQ(answers[0].request->body, "early");
    EXPECT_EQ(gate.answeredWhenSent, std::vector({true, true}));

    driver.frame();
    EXPECT_EQ(answers.size(), 1u);
    gate.closed.clear();
    driver.frame();
    // The serials were noted in sent(); with the set empty, opens() agrees and the held answer
    // follows.
    ASSERT_EQ(answers.size(), 2u);
    EXPECT_EQ(answers[1].request, late);

    // Without the gate, what it kept goes in the next frame.
    send(address + "/echo/late");
    http::setGate(nullptr);
    driver.frame();
    EXPECT_EQ(answers.size(), 3u);
}

} // namespace
