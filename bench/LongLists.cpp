// Screens whose lists the server makes as long as it likes: each is entered and left with a long list and with one a
// hundredth as long, side by side, and the long one may cost at most a hundred and fifty times as much.
#include "bench/Game.h"
#include "bench/Stopwatch.h"
#include "bench/Target.h"
#include "engine/base/Strings.h"
#include "practice/server/PracticeServer.h"

#include <benchmark/benchmark.h>

namespace {

constexpr char kAwardList[] = "/user/levelAwardList";
/// Each reward of the long page shows this many items, every one of them glowing.
constexpr int kItemsPerReward = 20;

/// From the finger leaving the button to the first frame drawn after it.
double tapAndDraw(bench::Game& game, const drive::Target& target)
{
    drive::Driver& driver = game.getDriver();
    driver.press(target);
    const bench::Stopwatch stopwatch;
    driver.release();
    driver.settle();
    game.getScreen().draw();
    return stopwatch.seconds();
}

/// Opening the bag and going home again.
double openAndLeaveBag(bench::Game& game)
{
    double seconds = tapAndDraw(game, "image:home/btn_bag");
    game.getDriver().expect("class:SelectRoleList");
    seconds += tapAndDraw(game, "image:home/tab_home");
    game.getDriver().expectNo("class:SelectRoleList");
    return seconds;
}

void openAndLeaveBag(benchmark::State& state)
{
    bench::Game game({.cards = static_cast<int>(state.range())});
    // The first opening also reads the pictures, which the benchmark of the bag's opening measures.
    openAndLeaveBag(game);
    for ([[maybe_unused]] const auto iteration : state)
        state.SetIterationTime(openAndLeaveBag(game));
}

/// A level award list of so many rewards, whose items are all lots of diamonds, which glow.
std::string awardList(int rewards)
{
    std::string items = "2:0:100";
    for (int item = 1; item < kItemsPerReward; ++item)
        items += ",2:0:100";
    std::string rows;
    for (int reward = 1; reward <= rewards; ++reward)
        rows += engine::format(R"(%s{"level":%d,"award":"%s","status":2})", reward == 1 ? "" : ",", 5 * reward,
                               items.c_str());
    return R"({"code":0,"msg":"","data":[)" + rows + "]}";
}

/// Opening the level award page until its rows are drawn, and going home again.
double openAndLeaveAwards(bench::Game& game)
{
    drive::Driver& driver = game.getDriver();
    game.tap("image=home/tab_activity.png");
    double seconds = tapAndDraw(game, "image=act_level/icon.png");
    driver.expect("class:LevelWidget");
    seconds += tapAndDraw(game, "image:home/tab_home");
    driver.expectNo("class:LevelWidget");
    return seconds;
}

void openAndLeaveAwards(benchmark::State& state)
{
    bench::Game game({});
    game.getServer().rewrite(kAwardList, [answer = awardList(static_cast<int>(state.range()))](
                                             const practice::ReceivedRequest&, const std::string&) { return answer; });
    openAndLeaveAwards(game);
    for ([[maybe_unused]] const auto iteration : state)
        state.SetIterationTime(openAndLeaveAwards(game));
}

BENCHMARK(openAndLeaveBag)
    ->Arg(1000)
    ->Arg(100000)
    ->UseManualTime()
    ->Iterations(1)
    ->Repetitions(3)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(openAndLeaveAwards)
    ->Arg(200)
    ->Arg(20000)
    ->UseManualTime()
    ->Iterations(1)
    ->Repetitions(3)
    ->Unit(benchmark::kMillisecond);

const bench::Target bag({.description = "opening and leaving the bag, 100,000 cards against 1,000",
                         .benchmark = "openAndLeaveBag/100000",
                         .baseline = "openAndLeaveBag/1000",
                         .atMost = 150});
const bench::Target awards({.description = "opening and leaving the level awards, 20,000 rewards against 200",
                            .benchmark = "openAndLeaveAwards/20000",
                            .baseline = "openAndLeaveAwards/200",
                            .atMost = 150});

} // namespace
