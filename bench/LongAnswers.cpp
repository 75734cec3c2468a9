// Answers of a hundred times the size must cost about a hundred times as much: entering with many cards, a draw that
// brings many, a ticker of many broadcasts and a long mailbox fetched again.
#include "Classes/data/DataCenter.h"
#include "Classes/home/TopMessage.h"
#include "bench/Game.h"
#include "bench/Stopwatch.h"
#include "bench/Target.h"
#include "engine/base/Strings.h"
#include "engine/scene/Director.h"
#include "practice/server/PracticeServer.h"

#include <benchmark/benchmark.h>
#include <nlohmann/json.hpp>

using namespace engine;

namespace {

/// The server's answer to entering, with only the keys of each card that the home screen and the bag show, so that a
/// hundred thousand of them fit in an answer that the game accepts.
std::optional<std::string> withSlimCards(std::string answer)
{
    auto json = nlohmann::json::parse(answer);
    for (auto& card : json["data"]["role_cards"]) {
        nlohmann::json slim;
        for (const char* key : {"id", "card_id", "card_pos", "card_quality", "card_level", "star"})
            if (card.contains(key))
                slim[key] = card[key];
        card = std::move(slim);
    }
    return json.dump();
}

void enterWithCards(benchmark::State& state)
{
    bench::Game game({.cards = static_cast<int>(state.range()), .staysOutside = true});
    game.getServer().rewrite("/login/loginGame",
                             [](const auto&, std::string answer) { return withSlimCards(std::move(answer)); });
    for ([[maybe_unused]] const auto iteration : state)
        state.SetIterationTime(game.enter());
    if (DataCenter::getInstance()->roleCards.size() < static_cast<std::size_t>(state.range()))
        state.SkipWithError("the cards did not all arrive");
}

/// The server's answer to a draw, with as many copies of its first player card, each of its own id.
std::string withCards(std::string answer, int count)
{
    auto json = nlohmann::json::parse(answer);
    auto& cards = json["data"]["role_cards"];
    const nlohmann::json card = cards.at(0);
    cards = nlohmann::json::array();
    for (int i = 0; i < count; ++i) {
        cards.push_back(card);
        cards.back()["id"] = std::to_string(10'000'000 + i);
    }
    return json.dump();
}

void drawCards(benchmark::State& state)
{
    const int count = static_cast<int>(state.range());
    bench::Game game({});
    game.getServer().rewrite("/shop/drawTenTimes",
                             [count](const auto&, std::string answer) { return withCards(std::move(answer), count); });
    game.tap("image:home/tab_mall");
    drive::Driver& driver = game.getDriver();
    for ([[maybe_unused]] const auto iteration : state) {
        driver.press("image:mall/cz01");
        const bench::Stopwatch stopwatch;
        driver.release();
        driver.settle();
        driver.waitFor("class:GetCardLayer");
        game.getScreen().draw();
        state.SetIterationTime(stopwatch.seconds());
    }
    if (DataCenter::getInstance()->roleCards.size() < static_cast<std::size_t>(count))
        state.SkipWithError("the cards were not stored");
}

std::string broadcastsText(int count)
{
    std::string list;
    for (int id = 1; id <= count; ++id)
        list += format(R"(,{"id": "%d", "content": "第%d条消息：本周联赛积分榜更新", "show_times": "1"})", id, id);
    list[0] = '[';
    return list + "]";
}

/// From the broadcasts' arrival to the first frame of a ticker that shows them, and its end.
void buildTicker(benchmark::State& state)
{
    bench::Game game({});
    const Json list = Json::parse(broadcastsText(static_cast<int>(state.range())));
    DataCenter* store = DataCenter::getInstance();
    for ([[maybe_unused]] const auto iteration : state) {
        store->broadcasts.clear();
        const bench::Stopwatch stopwatch;
        store->updateBroadcasts(list);
        auto* ticker = runningScene()->place(TopMessage::create());
        game.getScreen().draw();
        ticker->removeFromParent();
        game.getDriver().wait(0);
        state.SetIterationTime(stopwatch.seconds());
    }
}

std::string mailsText(int count)
{
    std::string list;
    for (int id = 1; id <= count; ++id)
        list +=
            format(R"(,{"id": "%d", "email_text": "第%d封信：联赛奖励", "award_status": "1", "award_text": "1:0:500"})",
                   id, id);
    list[0] = '[';
    return list + "]";
}

constexpr int kShortMailbox = 500;

/// The mailbox fetched again over the one the store holds, as after a claim. Its reloads take turns with those of a
/// short mailbox, as many mails at each turn, so that whatever else the machine is doing slows both alike; the figure
/// is the one against the other. Neither counts its first reload, which alone grows the heap for its lookups: the long
/// mailbox would pay that over a few reloads, the short one over a hundred times as many.
void reloadMail(benchmark::State& state)
{
    bench::Game game({});
    const int count = static_cast<int>(state.range());
    const Json list = Json::parse(mailsText(count));
    const Json shortList = Json::parse(mailsText(kShortMailbox));
    DataCenter* store = DataCenter::getInstance();
    Vector<MailInfo> shortMailbox; // while the long one is in the store
    const auto reloadShort = [&] {
        std::swap(store->mails, shortMailbox);
        const bench::Stopwatch stopwatch;
        store->updateMailList(shortList);
        const double seconds = stopwatch.seconds();
        std::swap(store->mails, shortMailbox);
        return seconds;
    };
    for (int reload = 0; reload < 2; ++reload) {
        store->updateMailList(list);
        reloadShort();
    }

    double seconds = 0;
    double shortSeconds = 0;
    int shortReloads = 0;
    for ([[maybe_unused]] const auto iteration : state) {
        const bench::Stopwatch stopwatch;
        store->updateMailList(list);
        const double took = stopwatch.seconds();
        state.SetIterationTime(took);
        seconds += took;
        for (int turn = 0; turn < count / kShortMailbox; ++turn, ++shortReloads)
            shortSeconds += reloadShort();
    }
    state.counters["againstShort"] = seconds / static_cast<double>(state.iterations()) / (shortSeconds / shortReloads);
    if (store->mails.size() != static_cast<std::size_t>(count) || shortMailbox.size() != kShortMailbox)
        state.SkipWithError("the mails were not stored");
}

BENCHMARK(enterWithCards)
    ->Arg(1000)
    ->Arg(100'000)
    ->UseManualTime()
    ->Iterations(1)
    ->Repetitions(3)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(drawCards)->Arg(100)->Arg(10'000)->UseManualTime()->Iterations(1)->Repetitions(3)->Unit(
    benchmark::kMillisecond);
BENCHMARK(buildTicker)->Arg(200)->Arg(20'000)->UseManualTime()->Repetitions(5)->Unit(benchmark::kMillisecond);
BENCHMARK(reloadMail)->Arg(50'000)->UseManualTime()->Repetitions(5)->Unit(benchmark::kMillisecond);

const bench::Target entering({.description = "entering the game, 100,000 cards against 1,000",
                              .benchmark = "enterWithCards/100000",
                              .baseline = "enterWithCards/1000",
                              .atMost = 150});
const bench::Target drawing({.description = "a draw answered with 10,000 cards, against 100",
                             .benchmark = "drawCards/10000",
                             .baseline = "drawCards/100",
                             .atMost = 150});
const bench::Target ticker({.description = "a ticker of 20,000 broadcasts, against 200",
                            .benchmark = "buildTicker/20000",
                            .baseline = "buildTicker/200",
                            .atMost = 150});
const bench::Target mailbox({.description = "a mailbox of 50,000 mails fetched again, against 500 in turns: the median",
                             .benchmark = "reloadMail/50000",
                             .counter = "againstShort",
                             .atMost = 150,
                             .pick = bench::Pick::Median});

} // namespace
