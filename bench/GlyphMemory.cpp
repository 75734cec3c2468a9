// Memory that characters never seen before add to the game. Names, mail and rankings bring many that its own texts
// lack.
#include "bench/Child.h"
#include "bench/Game.h"
#include "bench/Target.h"
#include "bench/bare/Report.h"
#include "engine/base/Strings.h"
#include "engine/scene/Director.h"
#include "engine/scene/Label.h"

#include <benchmark/benchmark.h>

using bench::Game;

namespace {

constexpr int kCharacters = 20'000;
/// A letter's worth, read for a while and closed.
constexpr int kPerLetter = 200;
constexpr float kSecondsPerLetter = 2;
/// The common Chinese characters, which every face with Chinese has.
constexpr char32_t kFirstCharacter = U'\u4e00';

/// Reports the peak on the home screen, and again after the letters.
void readLetters()
{
    Game game({});
    game.wait(kSecondsPerLetter);
    bench::report(bench::peakMegabytes());
    for (int read = 0; read < kCharacters; read += kPerLetter) {
        std::u32string characters;
        for (int i = 0; i < kPerLetter; ++i)
            characters += static_cast<char32_t>(kFirstCharacter + read + i);
        auto* letter = engine::runningScene()->place(
            engine::Label::create(engine::encodeUtf8(characters), {.size = 24, .box = {600, 0}}),
            {.at = {320, 568}, .order = 100});
        game.wait(kSecondsPerLetter);
        letter->removeFromParent();
    }
    game.wait(kSecondsPerLetter);
    bench::report(bench::peakMegabytes());
}

const bench::Role lettersRole("--read-letters", readLetters);

void drawNewCharacters(benchmark::State& state)
{
    for ([[maybe_unused]] const auto iteration : state) {
        bench::Child game = bench::Child::playing(lettersRole);
        const double atHome = game.read();
        state.counters = {{"addedMB", game.read() - atHome}};
    }
}

BENCHMARK(drawNewCharacters)->UseRealTime()->Iterations(1)->Repetitions(1)->Unit(benchmark::kSecond);

const bench::Target added({.description = "megabytes that 20,000 characters never drawn before add to the peak",
                           .benchmark = "drawNewCharacters",
                           .counter = "addedMB",
                           .atMost = 20});

} // namespace
