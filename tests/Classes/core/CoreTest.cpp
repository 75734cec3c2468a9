/*
 * Puts a test into a known state and drives the game from there. The constructor freezes the
 * clock, captures log lines and analytics calls, points the game, login and pay addresses at the
 * scripted server and signs a player in. Tests then move time with pass, wait for answers with
 * settle and touch the screen with tapAt.
 */
#include "tests/Classes/core/CoreTest.h"

#include "Classes/core/BuildSettings.h"
#include "Classes/core/Session.h"

#include <ctime>
#include <thread>

using namespace engine;

// Resources are found relative to the executable, so the working directory does not matter.
CoreTest::CoreTest() : runtime(std::filesystem::read_symlink("/proc/self/exe").parent_path() / "../resources")
{
    engine::clock::freezeAt(kNow * 1000LL);
    setLogSink([this](LogLevel, std::string_view line) { logged.append(line).append("\n"); });
    analytics::setObserver([this](const std::string& call) { reported.push_back(call); });
    host.browser = nullptr;
    BuildSettings::get().loginServer = server.address() + "/login-server";
    BuildSettings::get().payServer = server.address() + "/pay-server";

    const auto listed = makeRef<ServerInfo>();
    listed->server = "7";
    listed->s_name = "七区";
    listed->domain = server.address();
    store().servers.push_back(listed);
    store().currentServer = listed;
    store().token = "T0KEN";
    HostCallbacks::qqLoginSuccess({"OPENKEY", "OPENID", "PAYTOKEN", "PF", "PFKEY"});
    updateProfile(R"({"role_level":"1","current_power":"40","power_stone":"20"})");

    director().replaceScene(Scene::create());
    director().update(0);
    // Drops the analytics calls made during setup, so tests see just their own.
    reported.clear();
}

// The observer and the sink capture this fixture, so they are removed before its members are
// destroyed, but after the teardown steps that may still report.
CoreTest::~CoreTest()
{
    director().reset();
    Session::dropSingletons();
    analytics::setObserver({});
    setLogSink({});
    engine::clock::unfreeze();
}

std::string CoreTest::httpDate(std::int64_t seconds)
{
    const auto moment = static_cast<std::time_t>(seconds);
    std::tm date{};
    gmtime_r(&moment, &date);
    char text[32];
    std::strftime(text, sizeof text, "%a, %d %b %Y %H:%M:%S GMT", &date);
    return text;
}

// The last frame is shortened to fit: 0.12 s runs as 0.05, 0.05 and 0.02.
void CoreTest::pass(float seconds, float frame)
{
    for (; seconds > 0; seconds -= frame) {
        engine::clock::advance(std::min(seconds, frame));
        director().update(std::min(seconds, frame));
        settle();
    }
}

// Looping until nothing is in flight also covers requests sent while an answer is being handled.
void CoreTest::settle()
{
    while (http::countInFlight() > 0) {
        std::this_thread::yield();
        http::deliverAnswers();
    }
}

void CoreTest::tapAt(Vec2 point)
{
    director().touch(TouchPhase::Began, point);
    director().touch(TouchPhase::Ended, point);
    director().update(0);
}

void CoreTest::collectTexts(const Node& node, Texts& texts)
{
    if (const auto* label = dynamic_cast<const TextNode*>(&node))
        texts.push_back(label->getText());
    for (const Node* child : node.getBranches())
        collectTexts(*child, texts);
}
