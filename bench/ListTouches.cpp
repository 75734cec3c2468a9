// Drags across long lists: one of the engine's, the mailbox and the bag. A touch asks only what lies under the finger,
// so a list of a hundred times the rows may cost at most twice as much to drag.
#include "bench/Game.h"
#include "bench/Stage.h"
#include "bench/Stopwatch.h"
#include "bench/Target.h"
#include "engine/base/Strings.h"
#include "practice/server/PracticeServer.h"
#include "tests/support/Scenery.h"

using namespace engine;

namespace {

constexpr int kDrags = 40;
/// The bag gets the rest of its cards as copies of these.
constexpr int kSignedInCards = 1000;
constexpr int kMovesEachWay = 8;
constexpr float kMoveLength = 8;

/// Drags down the middle of the window and back again, so that the list ends where it began and does not glide on.
double drag(const Rect& window)
{
    const Vec2 start = window.centre();
    const auto moveTo = [&](int step) {
        director().touch(TouchPhase::Moved, start + Vec2{0, -kMoveLength * static_cast<float>(step)});
    };
    const bench::Stopwatch stopwatch;
    for (int drag = 0; drag < kDrags; ++drag) {
        director().touch(TouchPhase::Began, start);
        for (int step = 1; step <= kMovesEachWay; ++step)
            moveTo(step);
        for (int step = kMovesEachWay - 1; step >= 0; --step)
            moveTo(step);
        director().touch(TouchPhase::Ended, start);
    }
    return stopwatch.seconds();
}

/// The drags of the first round are a figure of their own: the first touch on a list learns where its rows lie. The
/// benchmark's time is that of each later round, with `between` after each.
void timeDrags(benchmark::State& state, ListView& list, const Callback<>& between)
{
    state.counters["firstMilliseconds"] = 1000 * drag(list.getWorldBox());
    between();
    for ([[maybe_unused]] const auto iteration : state) {
        state.SetIterationTime(drag(list.getWorldBox()));
        between();
    }
}

/// A list of rows that each take a tap, as most of the game's do.
void dragEngineList(benchmark::State& state)
{
    bench::Stage stage;
    const auto panel = bench::Stage::picture(600, 96, {40, 60, 120});
    const auto icon = bench::Stage::picture(80, 80, {240, 120, 20});
    auto* list = runningScene()->place(ListView::create({600, 1000}), {.at = {20, 60}});
    int taps = 0;
    for (int i = 0; i < state.range(); ++i) {
        auto* row = Layout::create({600, 100});
        row->onTap([&] { ++taps; });
        row->place(Sprite::createWithFrame(panel), {.at = row->getCentre()});
        auto* button = row->place(ImageView::create(), {.at = {60, 50}});
        button->setContentSize({80, 80});
        button->onTap([&] { ++taps; });
        button->place(Sprite::createWithFrame(icon), {.at = button->getCentre()});
        list->addItem(row);
    }
    list->jumpToPercent(50);
    timeDrags(state, *list, [&] {
        director().update(1.f / 60);
        stage.screen.draw();
    });
    if (taps > 0)
        state.SkipWithError("a drag was taken for a tap");
}

/// Drags the shown list whose content is the longest around its middle.
void dragTheLongestList(benchmark::State& state, bench::Game& game)
{
    ListView* longest = nullptr;
    for (Node* node : drive::shownNodes(runningScene()))
        if (auto* list = as<ListView>(node);
            list && (!longest || list->getContainer()->getHeight() > longest->getContainer()->getHeight()))
            longest = list;
    if (!longest) {
        state.SkipWithError("the screen shows no list");
        return;
    }
    longest->jumpToPercent(50);
    game.wait(1);
    timeDrags(state, *longest, [&] { game.getDriver().wait(0.1f); });
}

std::string mailList(int mails)
{
    std::string rows;
    for (int mail = 1; mail <= mails; ++mail)
        rows += format(
            R"(%s{"id":%d,"send_userid":0,"email_ico":"","email_text":"第%d封信：本周的联赛已经结束，感谢参与。","is_new":1,"award_status":0,"award_text":"","send_time":1700000000})",
            mail == 1 ? "" : ",", mail, mail);
    return R"({"code":0,"msg":"","data":[)" + rows + "]}";
}

/// The mailbox, opened from the home screen with so many mails, and dragged around its middle.
void dragMailbox(benchmark::State& state)
{
    bench::Game game({});
    game.getServer().rewrite(
        "/act/emailList", [answer = mailList(static_cast<int>(state.range()))](const practice::ReceivedRequest&,
                                                                               const std::string&) { return answer; });
    game.tap("image=home/btn_msg.png");
    game.getDriver().expect("class:MailWidget");
    dragTheLongestList(state, game);
}

/// The bag, opened from the home screen with so many cards, and dragged around its middle.
void dragBag(benchmark::State& state)
{
    bench::Game game({.cards = kSignedInCards});
    bench::Game::growCollection(static_cast<std::size_t>(state.range()));
    game.tap("image:home/btn_bag");
    game.getDriver().expect("class:SelectRoleList");
    dragTheLongestList(state, game);
}

BENCHMARK(dragEngineList)->Arg(100)->Arg(10000)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(dragMailbox)->Arg(500)->Arg(50000)->UseManualTime()->Iterations(5)->Unit(benchmark::kMillisecond);
BENCHMARK(dragBag)->Arg(1000)->Arg(100000)->UseManualTime()->Iterations(5)->Unit(benchmark::kMillisecond);

const bench::Target engineList({.description = "dragging a list, 10,000 rows against 100",
                                .benchmark = "dragEngineList/10000",
                                .baseline = "dragEngineList/100",
                                .atMost = 2});
const bench::Target mailbox({.description = "dragging the mailbox, 50,000 mails against 500",
                             .benchmark = "dragMailbox/50000",
                             .baseline = "dragMailbox/500",
                             .atMost = 2});
const bench::Target bag({.description = "dragging the bag, 100,000 cards against 1,000",
                         .benchmark = "dragBag/100000",
                         .baseline = "dragBag/1000",
                         .atMost = 2});

} // namespace
