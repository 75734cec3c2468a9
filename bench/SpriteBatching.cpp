/*
 * Fills a scene with 2,000 sprites that share one white texture, keeps each moving without end and
 * times the frames. The draw calls that the renderer counts after the last frame become a counter,
 * and the target judges that counter instead of the time.
 */
#include "bench/Stage.h"
#include "bench/Target.h"
#include "engine/render/Renderer.h"

using namespace engine;

namespace {

constexpr int kSprites = 2000;
constexpr int kFramesInSheet = 16;
constexpr int kSide = 32;

void moveSprites(benchmark::State& state)
{
    bench::Stage stage;
    const auto sheet = bench::Stage::picture(kFramesInSheet * kSide, kSide, kWhite);
    const auto anywhere = [] {
        return Vec2{random::between(0, windowSize().width), random::between(0, windowSize().height)};
    };
    for (int i = 0; i < kSprites; ++i) {
        // Neighbouring sprites show different cells of the sheet: sprite 17 takes cell 17 % 16 =
        // 1, which starts at x = 32.
        const auto frame = makeRef<SpriteFrame>(
            "", sheet->getTexture(), SpriteFrame::Packing::whole({kSide, kSide}, {i % kFramesInSheet * kSide, 0}));
        // Opacity runs from 128 to 255, so neighbours differ in it too.
        auto* sprite =
            runningScene()->place(Sprite::createWithFrame(frame), {.at = anywhere(), .opacity = 128 + i % 128});
        sprite->run(forever(sequence(moveTo(1, anywhere()), moveTo(1, anywhere()))));
    }
    stage.timeFrames(state);
    state.counters["drawCalls"] = stage.screen.getRenderer().countDrawCalls();
}

BENCHMARK(moveSprites)->UseRealTime()->Unit(benchmark::kMillisecond);

const bench::Target target({.description = "draw calls for 2,000 moving sprites of one sheet",
                            .benchmark = "moveSprites",
                            .counter = "drawCalls",
                            .atMost = 5});

} // namespace
