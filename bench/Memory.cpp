// Peak memory over a tour of the screens (tour.txt), and over ten more.
#include "bench/Child.h"
#include "bench/Game.h"
#include "bench/Target.h"
#include "bench/bare/Report.h"
#include "engine/audio/Audio.h"
#include "practice/server/PracticeServer.h"
#include "tests/support/Script.h"

#include <benchmark/benchmark.h>

#include <sstream>

using bench::Game;

namespace {

constexpr int kLaterTours = 10;

bool shows(const std::string& screen)
{
    return drive::Target("class:" + screen).find() != nullptr;
}

/// Through the playback, the result and the rewards.
void watchMatch(Game& game)
{
    constexpr int kMostSeconds = 300;
    for (int second = 0; second < kMostSeconds && !shows("ResultLayer"); ++second)
        game.wait(1);
    game.getDriver().expect("class:ResultLayer");
    for (int taps = 0; taps < kMostSeconds && (shows("ResultLayer") || shows("GetCardLayer") || shows("LevelupLayer"));
         ++taps)
        game.tap({320, 140});
}

/// The driver's commands, with a "tap" that draws, and "open CLASS TARGET", "close CLASS" and "watch-match".
drive::Script tourCommands(Game& game)
{
    using Text = const std::string&;
    drive::Script script(game.getDriver());
    script.addCommand("tap", [&](Text target) { game.tap(target); });
    script.addCommand("open", [&](Text text) {
        const std::size_t blank = text.find(' ');
        game.tap(text.substr(blank + 1));
        game.getDriver().expect("class:" + text.substr(0, blank));
    });
    script.addCommand("close", [&](Text screen) {
        game.tap("class:" + screen + " > image:gb01");
        game.getDriver().expectNo("class:" + screen);
    });
    script.addCommand("watch-match", [&](Text) { watchMatch(game); });
    return script;
}

/// Reports the peak after each tour.
void takeTours()
{
    engine::audio::openDevice();
    Game game({});
    const drive::Script script = tourCommands(game);
    for (int tour = 0; tour <= kLaterTours; ++tour) {
        game.getServer().editPlayer([](practice::Player& player) {
            player.stamina = practice::Player::kFullStamina;
            player.today.clear();
        });
        std::ifstream lines(BRIVANTA_TOUR);
        std::ostringstream answers;
        if (!lines || !script.run(lines, answers))
            throw drive::Failure("The tour went astray:\n" + answers.str());
        bench::report(bench::peakMegabytes());
    }
}

const bench::Role tourRole("--take-tours", takeTours);

double measureBare()
{
    bench::Child bare = bench::Child::bare();
    bare.read();
    return bare.read();
}

void tourScreens(benchmark::State& state)
{
    for ([[maybe_unused]] const auto iteration : state) {
        const double bare = measureBare();
        bench::Child game = bench::Child::playing(tourRole);
        const double first = game.read();
        double last = first;
        for (int tour = 0; tour < kLaterTours; ++tour)
            last = game.read();
        state.counters = {{"bareMB", bare}, {"overBareMB", first - bare}, {"growthMB", last - first}};
    }
}

BENCHMARK(tourScreens)->UseRealTime()->Iterations(1)->Repetitions(1)->Unit(benchmark::kSecond);

const bench::Target peak({.description = "megabytes at the peak of a tour of the screens, above the bare program's",
                          .benchmark = "tourScreens",
                          .counter = "overBareMB",
                          .atMost = 150});
// Flat, but for the heap's settling: the limit is less than two backdrops.
const bench::Target growth({.description = "megabytes that ten more tours add to the peak",
                            .benchmark = "tourScreens",
                            .counter = "growthMB",
                            .atMost = 5});

} // namespace
