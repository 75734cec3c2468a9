// From the finger leaving the bag's button to the first drawn frame of the list.
#include "bench/Game.h"
#include "bench/Stopwatch.h"
#include "bench/Target.h"

#include <benchmark/benchmark.h>

namespace {

double openAndClose(bench::Game& game)
{
    drive::Driver& driver = game.getDriver();
    driver.press("image:home/btn_bag");
    const bench::Stopwatch stopwatch;
    driver.release();
    game.getScreen().draw();
    const double seconds = stopwatch.seconds();

    driver.expect("class:SelectRoleList");
    game.tap("image:home/tab_home");
    driver.expectNo("class:SelectRoleList");
    return seconds;
}

/// The first opening also reads the pictures. That would hide how the cost grows with the list, so it is a figure
/// of its own, and the benchmark's time is the second opening's.
void openBag(benchmark::State& state)
{
    bench::Game game({.cards = static_cast<int>(state.range())});
    state.counters["firstMilliseconds"] = 1000 * openAndClose(game);
    for ([[maybe_unused]] const auto iteration : state)
        state.SetIterationTime(openAndClose(game));
}

BENCHMARK(openBag)->Arg(50)->Arg(1000)->UseManualTime()->Iterations(1)->Repetitions(5)->Unit(benchmark::kMillisecond);

const bench::Target growth({.description = "opening the bag, 1,000 cards against 50",
                            .benchmark = "openBag/1000",
                            .baseline = "openBag/50",
                            .atMost = 25});
const bench::Target wait({.description = "milliseconds to open a bag of 1,000 cards for the first time",
                          .benchmark = "openBag/1000",
                          .counter = "firstMilliseconds",
                          .atMost = 100});

} // namespace
