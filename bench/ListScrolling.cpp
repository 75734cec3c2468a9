/*
 * Times frames of a list that is moved a fixed distance before each one, with the row count as the
 * benchmark's argument. Rows are built and laid out before timing starts, so only the scrolling
 * frames are measured.
 */
#include "bench/Stage.h"
#include "bench/Target.h"

using namespace engine;

namespace {

constexpr Size kRow{600, 100};
/// Both lists go through the same stretch at the same speed.
constexpr int kStretch = 3000;
constexpr int kPixelsPerFrame = 37;

void scrollList(benchmark::State& state)
{
    bench::Stage stage;
    const auto panel = bench::Stage::picture(600, 96, {40, 60, 120});
    const auto icon = bench::Stage::picture(80, 80, {240, 120, 20});
    auto* list = runningScene()->place(ListView::create({kRow.width, 1000}), {.at = {20, 60}});
    for (int i = 0; i < state.range(); ++i) {
        auto* row = Layout::create();
        row->setContentSize(kRow);
        row->place(Sprite::createWithFrame(panel), {.at = kRow.centre()});
        row->place(Sprite::createWithFrame(icon), {.at = {60, 50}});
        row->place(Label::create(format("第%d名球员", i + 1), {}), {.at = {120, 50}, .anchor = Anchor::Left});
        list->addItem(row);
    }
    // The container's height is read just below, so the layout has to be up to date by then.
    list->layOut();

    Node* container = list->getContainer();
    // The position that centres the content in the list. Content 5000 high in a list of 1000 gives
    // -2000.
    const float middle = (list->getHeight() - container->getHeight()) / 2;
    int travelled = 0;
    stage.timeFrames(state, [&] {
        // Wraps round instead of running off the end: after 81 frames it is 2997, and the next
        // gives 34. The offset from the middle therefore stays between -1500 and 1499, however
        // many frames are run.
        travelled = (travelled + kPixelsPerFrame) % kStretch;
        container->setPositionY(middle + static_cast<float>(travelled - kStretch / 2));
    });
}

BENCHMARK(scrollList)->Arg(50)->Arg(2000)->UseRealTime()->Unit(benchmark::kMillisecond);

// The longer list has forty times the rows but may take only twice as long per frame.
const bench::Target target({.description = "a frame of a scrolling list, 2,000 rows against 50",
                            .benchmark = "scrollList/2000",
                            .baseline = "scrollList/50",
                            .atMost = 2});

} // namespace
