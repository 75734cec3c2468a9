// Peak memory over a tour of the screens (tour.txt), and whether the peak of a tour grows with more tours. One
// match's peak differs from the next by a few megabytes, and the first tour pays once for what later ones find
// loaded, so growth is the typical peak of ten later tours against that of the ten before them.
#include "bench/Child.h"
#include "bench/Game.h"
#include "bench/Target.h"
#include "bench/bare/Report.h"
#include "engine/audio/Audio.h"
#include "practice/server/PracticeServer.h"
#include "tests/support/Script.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <sstream>
#include <stdexcept>
#include <vector>

using bench::Game;

namespace {

constexpr int kToursCompared = 10;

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

/// Lets the peak that this process reports start again from what it holds now.
void forgetPeak()
{
    if (!(std::ofstream("/proc/self/clear_refs") << "5" << std::flush))
        throw std::runtime_error("The peak of a process cannot be started again here.");
}

/// Reports the peak of each tour: of the first, with the start, and of each one after it.
void takeTours()
{
    engine::audio::openDevice();
    Game game({});
    const drive::Script script = tourCommands(game);
    for (int tour = 0; tour <= 2 * kToursCompared; ++tour) {
        if (tour > 0)
            forgetPeak();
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

/// The upper of the two middle values of the next ten peaks that the game reports.
double typicalPeak(bench::Child& game)
{
    std::vector<double> peaks(kToursCompared);
    for (double& peak : peaks)
        peak = game.read();
    std::ranges::nth_element(peaks, peaks.begin() + kToursCompared / 2);
    return peaks[kToursCompared / 2];
}

void tourScreens(benchmark::State& state)
{
    for ([[maybe_unused]] const auto iteration : state) {
        const double bare = measureBare();
        bench::Child game = bench::Child::playing(tourRole);
        const double first = game.read();
        const double earlier = typicalPeak(game);
        const double later = typicalPeak(game);
        state.counters = {{"bareMB", bare}, {"overBareMB", first - bare}, {"growthMB", later - earlier}};
    }
}

BENCHMARK(tourScreens)->UseRealTime()->Iterations(1)->Repetitions(1)->Unit(benchmark::kSecond);

const bench::Target peak({.description = "megabytes at the peak of a tour of the screens, above the bare program's",
                          .benchmark = "tourScreens",
                          .counter = "overBareMB",
                          .atMost = 150});
// Flat: the limit is less than two backdrops. Ten tours apart, a leak of half a megabyte a tour sets the figure at
// the limit, and more fails it.
const bench::Target growth({.description = "megabytes that ten more tours add to a tour's peak",
                            .benchmark = "tourScreens",
                            .counter = "growthMB",
                            .atMost = 5});

} // namespace
