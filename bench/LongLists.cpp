// Screens whose lists the server makes as long as it likes: each is entered and left with a long list and with one a
// hundredth as long, side by side, and the long one may cost at most a hundred and fifty times as much.
#include "bench/Game.h"
#include "bench/Stopwatch.h"
#include "bench/Target.h"
#include "engine/base/Strings.h"
#include "practice/server/PracticeServer.h"

#include <benchmark/benchmark.h>

namespace {

using namespace engine;

constexpr int kSignedInCards = 1000;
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
    bench::Game game({.cards = kSignedInCards});
    game.growCollection(static_cast<std::size_t>(state.range()));
    // The first opening also reads the pictures, which the benchmark of the bag's opening measures.
    openAndLeaveBag(game);
    for ([[maybe_unused]] const auto iteration : state)
        state.SetIterationTime(openAndLeaveBag(game));
}

/// A level award list of so many rewards, whose items are all lots of diamonds, which glow.
std::string awardList(int rewards, int itemsPerReward = kItemsPerReward)
{
    std::string items = "2:0:100";
    for (int item = 1; item < itemsPerReward; ++item)
        items += ",2:0:100";
    std::string rows;
    for (int reward = 1; reward <= rewards; ++reward)
        rows += format(R"(%s{"level":%d,"award":"%s","status":2})", reward == 1 ? "" : ",", 5 * reward, items.c_str());
    return R"({"code":0,"msg":"","data":[)" + rows + "]}";
}

/// Opening the activity panel, whose level award page takes its list at once, and turning to that page until its rows
/// are drawn, then going home again. The turn itself, the same for any list, is left out.
double openAndLeaveAwards(bench::Game& game)
{
    drive::Driver& driver = game.getDriver();
    double seconds = tapAndDraw(game, "image=home/tab_activity.png");
    game.tap("image=act_level/icon.png");
    const bench::Stopwatch stopwatch;
    game.getScreen().draw();
    seconds += stopwatch.seconds();
    driver.expect("class:LevelWidget");
    seconds += tapAndDraw(game, "image:home/tab_home");
    driver.expectNo("class:LevelWidget");
    return seconds;
}

void openAndLeaveAwards(benchmark::State& state, const std::string& answer)
{
    bench::Game game({});
    game.getServer().rewrite(kAwardList,
                             [answer](const practice::ReceivedRequest&, const std::string&) { return answer; });
    openAndLeaveAwards(game);
    for ([[maybe_unused]] const auto iteration : state)
        state.SetIterationTime(openAndLeaveAwards(game));
}

void openAndLeaveAwards(benchmark::State& state)
{
    openAndLeaveAwards(state, awardList(static_cast<int>(state.range())));
}

/// One reward whose strip holds all the items.
void openAndLeaveOneLongReward(benchmark::State& state)
{
    openAndLeaveAwards(state, awardList(1, static_cast<int>(state.range())));
}

/// A list of so many challenges.
std::string challengeList(int stages)
{
    std::string rows;
    for (int stage = 1; stage <= stages; ++stage)
        rows += format(
            R"(%s{"elite_id":"%d","elite_name":"挑战%d","elite_pic":"1","times_limit":"3","fight_times":"0","pro":"1","is_win":"0"})",
            stage == 1 ? "" : ",", stage, stage);
    return R"({"code":0,"msg":"","data":[)" + rows + "]}";
}

/// From the competitions' hub, opening the challenges until their rows are drawn, then going home and back to the hub.
double openAndLeaveChallenges(bench::Game& game)
{
    double seconds = tapAndDraw(game, "image=instance/tzs.png");
    game.getDriver().expect("class:EliteWidget2");
    seconds += tapAndDraw(game, "image:home/tab_home");
    game.getDriver().expectNo("class:EliteWidget2");
    game.tap("image:home/tab_battle");
    return seconds;
}

void openAndLeaveChallenges(benchmark::State& state)
{
    bench::Game game({});
    game.getServer().rewrite("/elitist/wrapInfo",
                             [answer = challengeList(static_cast<int>(state.range()))](
                                 const practice::ReceivedRequest&, const std::string&) { return answer; });
    game.tap("image:home/tab_battle");
    openAndLeaveChallenges(game);
    for ([[maybe_unused]] const auto iteration : state)
        state.SetIterationTime(openAndLeaveChallenges(game));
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

BENCHMARK(openAndLeaveOneLongReward)
    ->Arg(200)
    ->Arg(20000)
    ->UseManualTime()
    ->Iterations(1)
    ->Repetitions(3)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(openAndLeaveChallenges)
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

const bench::Target oneReward({.description = "opening and leaving a level award of 20,000 items against 200",
                               .benchmark = "openAndLeaveOneLongReward/20000",
                               .baseline = "openAndLeaveOneLongReward/200",
                               .atMost = 150});
const bench::Target challenges({.description = "opening and leaving the challenges, 20,000 stages against 200",
                                .benchmark = "openAndLeaveChallenges/20000",
                                .baseline = "openAndLeaveChallenges/200",
                                .atMost = 150});

} // namespace
