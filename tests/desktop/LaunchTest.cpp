#include "tests/support/GameTest.h"

using namespace engine;

namespace {

TEST(Launch, RefusesWhatCannotBeUsedAndLeavesNoTrace)
{
    const std::string builtIn = BuildSettings::get().loginServer;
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
    desktop::Launch launch({.loginServer = "https://example.com:8443/game/", .practiceOnly = true});
    EXPECT_EQ(launch.getPracticeServer(), nullptr);
    EXPECT_EQ(BuildSettings::get().loginServer, "https://example.com:8443/game");
    EXPECT_EQ(BuildSettings::get().payServer, "https://example.com:8443/game");
}

TEST_F(GameTest, SettlingLeavesAHeldAnswerForLater)
{
    int answers = 0;
    const auto request = makeRef<HttpRequest>();
    request->url = BuildSettings::get().loginServer + "/init/serverList";
    request->handler = [&] { ++answers; };
    server().hold("/init/serverList");
    http::send(request);
    settle();
    wait(5);
    EXPECT_EQ(answers, 0);

    server().release("/init/serverList");
    settle();
    EXPECT_EQ(answers, 1);
}

} // namespace
