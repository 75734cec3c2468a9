// What the real game's frames cost, against the bare loop. The two take turns, so that whatever else the machine is
// doing slows both alike.
#include "bench/Game.h"
#include "bench/Stopwatch.h"
#include "bench/Target.h"
#include "bench/bare/BareQuads.h"
#include "engine/Engine.h"
#include "engine/render/Renderer.h"

#include <GLES2/gl2.h>
#include <benchmark/benchmark.h>

using namespace engine;
using bench::Game;

namespace {

constexpr int kFrames = 300;
constexpr int kRepetitions = 3;
constexpr std::size_t kFramesInTurn = 20;
constexpr int kBareFramesInTurn = 6;

/// Plays one frame and times it. The step, which must end with a frame, is by default just that frame.
using TimeFrame = std::function<void(const std::function<void()>& step)>;

void idle(const TimeFrame& timeFrame)
{
    for (int frame = 0; frame < kFrames; ++frame)
        timeFrame({});
}

void playHome(Game&, const TimeFrame& timeFrame)
{
    idle(timeFrame);
}

void playTeam(Game& game, const TimeFrame& timeFrame)
{
    game.tap("image:home/tab_team");
    game.getDriver().expect("class:FormationLayer");
    idle(timeFrame);
}

/// Throws the list and lets it glide, five times each way, so that new cards keep coming into view.
void playBag(Game& game, const TimeFrame& timeFrame)
{
    constexpr int kThrows = 10;
    constexpr int kFingerFrames = 6;
    constexpr Vec2 kMiddle{320, 600};
    constexpr float kFingerSpeed = 50;

    game.tap("image:home/btn_bag");
    drive::Driver& driver = game.getDriver();
    driver.expect("class:SelectRoleList");
    for (int thrown = 0; thrown < kThrows; ++thrown) {
        const Vec2 pace{0, thrown < kThrows / 2 ? kFingerSpeed : -kFingerSpeed};
        timeFrame([&] { driver.press(kMiddle); });
        for (int frame = 1; frame <= kFingerFrames; ++frame)
            timeFrame([&] { driver.moveTo(kMiddle + pace * static_cast<float>(frame)); });
        timeFrame([&] { driver.release(); });
        for (int frame = kFingerFrames + 2; frame < kFrames / kThrows; ++frame)
            timeFrame({});
    }
}

/// A whole match, from the tip-off to the result.
void playMatch(Game& game, const TimeFrame& timeFrame)
{
    for (const char* target :
         {"image:home/tab_battle", "image=instance/tzs.png", "class:EliteWidget2#1", "image=instance/zd.png#1"})
        game.tap(target);
    game.getDriver().waitFor("class:ReplayLayer5");
    while (!drive::Target("class:ResultLayer").find())
        timeFrame({});
}

struct Scenario {
    const char* name;
    int cards;
    void (*play)(Game&, const TimeFrame&);
    // Against the bare loop.
    double p99AtMost = 5;
    double ownShareAtMost = 1. / 3;
};

/// A long collection must scroll as lightly as the home screen.
constexpr Scenario kScenarios[] = {
    {"home", 0, playHome}, {"team", 0, playTeam}, {"bag1000", 1000, playBag, 2, 0.1}, {"match", 0, playMatch}};
constexpr Scenario kSmallBag{"bag50", 50, playBag};

enum class Cost {
    Whole, ///< until the last pixel is drawn
    Own,   ///< until OpenGL has the last command, on a surface of one pixel, which leaves nothing to rasterise
};

double percentile(std::vector<double> times, std::size_t percent)
{
    std::ranges::sort(times);
    return times.at(times.size() * percent / 100);
}

void timeBareTurn(const bench::BareQuads& quads, std::vector<double>& times)
{
    // The first frame brings the loop's pictures back into the processor's caches.
    quads.draw();
    for (int frame = 0; frame < kBareFramesInTurn; ++frame) {
        const bench::Stopwatch stopwatch;
        quads.draw();
        times.push_back(stopwatch.seconds());
    }
}

/// The benchmark's time is the median frame's.
void timeFrames(benchmark::State& state, const Scenario& scenario, Cost cost)
{
    const Size pixels = cost == Cost::Whole ? Game::kPhone : Size{1, 1};
    Game game({.cards = scenario.cards, .pixels = pixels});
    Renderer& renderer = game.getScreen().getRenderer();
    const bench::BareQuads quads;
    std::vector<double> times;
    std::vector<double> bareTimes;
    const auto timeFrame = [&](const std::function<void()>& step) {
        const bench::Stopwatch stopwatch;
        step ? step() : game.getDriver().frame();
        renderer.beginFrame(windowSize(), {{}, pixels});
        director().draw(renderer);
        renderer.endFrame();
        const double untilSubmitted = stopwatch.seconds();
        glFinish();
        times.push_back(cost == Cost::Whole ? stopwatch.seconds() : untilSubmitted);
        if (cost == Cost::Whole && times.size() % kFramesInTurn == 0)
            timeBareTurn(quads, bareTimes);
    };

    for ([[maybe_unused]] const auto iteration : state) {
        scenario.play(game, timeFrame);
        state.SetIterationTime(percentile(times, 50));
    }
    state.counters["p99"] = percentile(times, 99);
    if (cost == Cost::Whole) {
        state.counters["bare"] = percentile(bareTimes, 50);
        state.counters["againstBare"] = percentile(times, 50) / percentile(bareTimes, 50);
    }
    state.counters["drawCalls"] = renderer.countDrawCalls();
}

std::string addBenchmark(const Scenario& scenario, Cost cost)
{
    const std::string name = (cost == Cost::Whole ? "frame/" : "ownShare/") + std::string(scenario.name);
    benchmark::RegisterBenchmark(name.c_str(), timeFrames, scenario, cost)
        ->UseManualTime()
        ->Iterations(1)
        ->Repetitions(kRepetitions)
        ->Unit(benchmark::kMillisecond);
    return name;
}

[[maybe_unused]] const bool registered = [] {
    for (const Scenario& scenario : kScenarios) {
        const std::string whole = addBenchmark(scenario, Cost::Whole);
        const auto limit = [&](const char* figure, const std::string& benchmark, const char* counter, double atMost) {
            bench::Target({.description = format("%s: %s, against the bare loop", scenario.name, figure),
                           .benchmark = benchmark,
                           .baseline = whole,
                           .counter = counter,
                           .baselineCounter = "bare",
                           .atMost = atMost});
        };
        limit("the median frame", whole, "", 2);
        limit("the 99th percentile", whole, "p99", scenario.p99AtMost);
        limit("the share without rasterising", addBenchmark(scenario, Cost::Own), "", scenario.ownShareAtMost);
    }
    // The two bags run minutes apart on a machine that may be busy meanwhile, so each is first set against the bare
    // loop that took turns with it.
    bench::Target({.description = "a frame of the scrolling bag, 1,000 cards against 50",
                   .benchmark = "frame/bag1000",
                   .baseline = addBenchmark(kSmallBag, Cost::Whole),
                   .counter = "againstBare",
                   .baselineCounter = "againstBare",
                   .atMost = 1.15});
    return true;
}();

} // namespace
