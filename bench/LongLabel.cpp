// A frame that shows a short part of a very long text, such as a name that the server sent: only what shows may cost.
#include "bench/Stage.h"
#include "bench/Target.h"

using namespace engine;

namespace {

void drawLongLabel(benchmark::State& state)
{
    bench::Stage stage;
    std::string text;
    for (int letter = 0; letter < state.range(); ++letter)
        text += letter % 40 == 39 ? "\n" : "球";
    runningScene()->place(Label::create(std::move(text), {.size = 28}), {.at = {20, 900}, .anchor = Anchor::TopLeft});
    stage.timeFrames(state);
}

BENCHMARK(drawLongLabel)->Arg(10'000)->Arg(1'000'000)->UseRealTime()->Unit(benchmark::kMillisecond);

const bench::Target target({.description = "a frame of a label of a million letters against one of ten thousand",
                            .benchmark = "drawLongLabel/1000000",
                            .baseline = "drawLongLabel/10000",
                            .atMost = 2});

} // namespace
