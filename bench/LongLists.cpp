// Screens whose lists the server makes as long as it likes: each is entered and left with a long list and with one a
// hundredth as long, side by side, and the long one may cost at most a hundred and fifty times as much.
#include "Classes/data/DataCenter.h"
#include "bench/Game.h"
#include "bench/Stopwatch.h"
#include "bench/Target.h"
#include "engine/base/Strings.h"
#include "practice/server/PracticeServer.h"

#include <benchmark/benchmark.h>

namespace {

using namespace engine;

constexpr int kSignedInCards = 1000;
constexpr int kFirstCopiedId = 10'000'000;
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

/// The server answers a sign-in of no more than some twenty thousand cards within the size that the game accepts, so
/// the store gets the rest as copies of those, outside the team.
void growCollection(std::size_t cards)
{
    Vector<RoleCard>& stored = DataCenter::getInstance()->roleCards;
    const std::size_t kinds = stored.size();
    for (int id = 1; stored.size() < cards; ++id) {
        const Ref<RoleCard> copy = makeRef<RoleCard>(*stored[static_cast<std::size_t>(id) % kinds]);
        copy->id = kFirstCopiedId + id;
        copy->card_pos = 0;
        stored.push_back(copy);
    }
}

void openAndLeaveBag(benchmark::State& state)
{
    bench::Game game({.cards = kSignedInCards});
    growCollection(static_cast<std::size_t>(state.range()));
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
