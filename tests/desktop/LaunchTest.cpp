/*
 * Tests how the game starts from its options, and then the exchanges of a running game. The Launch
 * tests build the object directly and read its effect from the global BuildSettings or from the
 * director. The GameTest ones tell the server to hold, drop or replace an answer before the
 * request is sent, and call settle() to let the exchanges finish.
 */
#include "Classes/core/GameRequest.h"
#include "tests/support/GameTest.h"

using namespace engine;

namespace {

TEST(Launch, RefusesWhatCannotBeUsedAndLeavesNoTrace)
{
    // Read before the launches, since one that succeeds overwrites this global setting, as the
    // next test shows.
    const std::string builtIn = BuildSettings::get().loginServer;
    // Each entry has one unusable value: a missing folder, a folder below a device file, an ftp
    // address, an address without a host, and one with a space in it.
    for (const desktop::Options& options : std::vector<desktop::Options>{{.resources = "/no/such/folder"},
                                                                         {.dataFolder = "/dev/null/data"},
                                                                         {.loginServer = "ftp://example.com"},
                                                                         {.loginServer = "http://"},
                                                                         {.payServer = "two words"}})
        EXPECT_THROW(desktop::Launch{options}, std::runtime_error);
    EXPECT_EQ(BuildSettings::get().loginServer, builtIn);
}

TEST(Launch, StartsNoPracticeServerWhenGivenAnAddress)
{
    // The given address outweighs practiceOnly. It is stored without its closing slash, and the
    // pay server takes it over because none is given.
    desktop::Launch launch({.loginServer = "https://example.com:8443/game/", .practiceOnly = true});
    EXPECT_EQ(launch.getPracticeServer(), nullptr);
    EXPECT_EQ(BuildSettings::get().loginServer, "https://example.com:8443/game");
    EXPECT_EQ(BuildSettings::get().payServer, "https://example.com:8443/game");
}

TEST(Launch, APracticeServerThatCannotStartEndsTheGameWithItsReason)
{
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("brivanta-launch-" + std::to_string(getpid()));
    // Makes practice.db a folder with something in it, so that the server cannot have a file
    // there.
    std::filesystem::create_directories(folder / "practice.db" / "in the way");
    {
        // Lives in an inner block, so that it is gone before its data folder is deleted.
        desktop::Launch launch({.dataFolder = folder, .practiceOnly = true});
        // The server starts on a thread of its own, in real time.
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::minutes(1);
        // The frames run without a pause, so the wait is bounded by the clock and not by a number
        // of frames.
        while (!director().hasEnded() && std::chrono::steady_clock::now() < deadline)
            director().update(1 / 60.f);
        EXPECT_TRUE(director().hasEnded());
        EXPECT_THROW(launch.checkPracticeServer(), std::runtime_error);
    }
    std::filesystem::remove_all(folder);
}

TEST_F(GameTest, SettlingLeavesAHeldAnswerForLater)
{
    int answers = 0;
    const auto request = makeRef<HttpRequest>();
    request->url = BuildSettings::get().loginServer + "/init/serverList";
    request->handler = [&] { ++answers; };
    server().hold("/init/serverList");
    http::send(request);
    // Has to return although the answer is still out. Five more seconds do not bring it either; it
    // comes once, after release().
    settle();
    wait(5);
    EXPECT_EQ(answers, 0);

    server().release("/init/serverList");
    settle();
    EXPECT_EQ(answers, 1);
}

TEST_F(GameTest, EachFailedExchangeIsOneWarningThatNamesItsHostAndNotItsForm)
{
    server().drop("/user/getPower");
    server().replace("/user/getPowerStatus", "busy", 503);
    // Warnings logged earlier stay in the list, so just the entries past this mark are looked at.
    const std::size_t before = loggedWarnings().size();
    // The four addresses are dropped, answered with 503, answered normally and lacking a host.
    // That makes three warnings, as the normal answer logs none.
    for (const std::string& url : {server().address() + "/user/getPower", server().address() + "/user/getPowerStatus",
                                   server().address() + "/user/levelAwardList", std::string("/user/getPower")})
        GameRequest::getInstance()->request(url, "token=S3CRET&nickname=x", door::Holdings::Unchanged, nullptr);
    settle();

    std::vector<std::string> warnings(loggedWarnings().begin() + static_cast<std::ptrdiff_t>(before),
                                      loggedWarnings().end());
    // Sorted because the exchanges may end in any order. A digit sorts before a letter, which puts
    // the status 503 first and the missing host last.
    std::ranges::sort(warnings);
    ASSERT_EQ(warnings.size(), 3u) << testing::PrintToString(warnings);
    EXPECT_EQ(warnings[0], "127.0.0.1 answered with HTTP status 503");
    EXPECT_TRUE(warnings[1].starts_with("no answer from 127.0.0.1: ")) << warnings[1];
    EXPECT_EQ(warnings[2], "no answer from an address without a host: the address names no host");
    for (const std::string& warning : warnings)
        EXPECT_EQ(warning.find("S3CRET"), std::string::npos) << warning;
}

} // namespace
