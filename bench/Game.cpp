/*
 * Brings the game from launch to the home screen by tapping through its own screens, then offers
 * timed entry, taps and waits to the benchmarks. The veteran role is created on the server before
 * the game starts, so it exists when the sign-in happens. Taps and entry both finish with `wait`,
 * which advances game time and draws in slices.
 */
#include "bench/Game.h"

#include "Classes/data/DataCenter.h"
#include "bench/Stopwatch.h"
#include "practice/server/PracticeServer.h"
#include "practice/server/model/Catalogue.h"

namespace bench {
namespace {

/// The copies' ids lie far above those that the server gives.
constexpr int kFirstCopiedId = 10'000'000;
/// Longer than the screens' entrances and their guards against a double tap.
constexpr float kSecondsAfterTap = 1.2f;
constexpr float kSecondsBetweenDraws = 0.4f;

} // namespace

Game::Game(const Setup& setup) : screen(setup.pixels), game({.practiceOnly = true, .seed = 1})
{
    createVeteran(setup.cards);
    game.start();
    for (const char* target :
         {"image:start/qq", "image:start/btn_server", "image:serverlist/btn_long#2", "image:serverlist/btn_ok"})
        tap(target);
    if (!setup.staysOutside)
        enter();
}

double Game::enter()
{
    getDriver().waitFor("image:start/btn_enter");
    getDriver().press("image:start/btn_enter");
    // Started between press and release, so the figure covers what the release sets off, up to the
    // first drawn frame. The wait further down comes after the reading and is not counted.
    const Stopwatch stopwatch;
    getDriver().release();
    getDriver().settle();
    getDriver().waitFor("class:HomeLayer");
    getDriver().settle();
    screen.draw();
    const double seconds = stopwatch.seconds();
    wait(kSecondsAfterTap);
    return seconds;
}

void Game::createVeteran(int cards)
{
    using namespace practice;
    const std::string account = game.getLaunch().getHost().getCredentials(desktop::DesktopHost::Platform::QQ).openId;
    getServer().createRole({account, Realm::Veteran}, "快攻");

    std::vector<int> kinds;
    for (const auto& [id, kind] : catalogue().cards)
        if (kind.type == ItemType::PlayerCard)
            kinds.push_back(id);
    getServer().editPlayer([&](Player& player) {
        // Counts on from what the role already owns. With 3 kinds and 4 cards owned, the next ones
        // are kinds[1], kinds[2], kinds[0]. Nothing is added when the role already has enough.
        for (auto owned = player.cardsOf(ItemType::PlayerCard).size(); std::cmp_less(owned, cards); ++owned)
            player.addCard(kinds[owned % kinds.size()]);
    });
}

void Game::tap(const drive::Target& target)
{
    // Waits only for a target that has no point to tap yet.
    if (!target.getPoint())
        getDriver().waitFor(target);
    getDriver().tap(target);
    getDriver().settle();
    wait(kSecondsAfterTap);
}

void Game::wait(float seconds)
{
    // The last slice is cut to what is left: one second passes as 0.4, 0.4 and 0.2, with a draw
    // after each.
    for (float left = seconds; left > 0; left -= kSecondsBetweenDraws) {
        getDriver().wait(std::min(left, kSecondsBetweenDraws));
        screen.draw();
    }
}

void Game::growCollection(std::size_t cards)
{
    using namespace engine;
    Vector<RoleCard>& stored = DataCenter::getInstance()->roleCards;
    // Taken before the loop, because the store grows inside it; only the cards present at the
    // start serve as originals. It is also the divisor below, so the store must not be empty when
    // copies are needed.
    const std::size_t kinds = stored.size();
    for (int id = 1; stored.size() < cards; ++id) {
        // With 3 stored cards, ids 1, 2, 3 copy indexes 1, 2, 0.
        const Ref<RoleCard> copy = makeRef<RoleCard>(*stored[static_cast<std::size_t>(id) % kinds]);
        copy->id = kFirstCopiedId + id;
        copy->card_pos = 0;
        stored.push_back(copy);
    }
}

} // namespace bench
