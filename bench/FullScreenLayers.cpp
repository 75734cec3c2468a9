/*
 * Measures a frame of four stacked full-screen sprites drawn through the engine, and the same kind
 * of frame drawn by a bare loop. The target at the end sets the first benchmark against the second
 * by name, so renaming either function means changing its string there too.
 */
#include "bench/Stage.h"
#include "bench/Target.h"
#include "bench/bare/BareQuads.h"

using namespace engine;

namespace {

Vector<SpriteFrame> makeBackdrops()
{
    Vector<SpriteFrame> pictures;
    for (const Color color : {Color{20, 30, 70}, {200, 120, 40, 128}, {0, 0, 0, 128}, {255, 255, 255, 64}})
        pictures.push_back(bench::Stage::picture(640, 1136, color));
    return pictures;
}

void drawLayers(benchmark::State& state)
{
    bench::Stage stage;
    for (SpriteFrame* picture : makeBackdrops())
        runningScene()->place(Layer::create())->place(Sprite::createWithFrame(picture), {.at = windowSize().centre()});
    stage.timeFrames(state);
}

void drawBareQuads(benchmark::State& state)
{
    // Declared before the quads, so it is destroyed after them.
    const bench::Stage stage;
    const bench::BareQuads quads;
    // One draw ahead of the loop keeps first-use costs out of the timed iterations.
    quads.draw();
    for ([[maybe_unused]] const auto iteration : state)
        quads.draw();
}

BENCHMARK(drawLayers)->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK(drawBareQuads)->UseRealTime()->Unit(benchmark::kMillisecond);

// The limit is a ratio: if the bare loop takes 2 ms, the layers may take 2.6 ms.
const bench::Target target({.description = "a frame of four full-screen layers against a bare GL loop",
                            .benchmark = "drawLayers",
                            .baseline = "drawBareQuads",
                            .atMost = 1.3});

} // namespace
