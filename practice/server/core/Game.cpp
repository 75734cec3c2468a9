/*
 * Carries each request through route lookup, a Call and a database transaction to an enveloped
 * answer. One mutex guards the world, the clock and the last role; whatever touches the save takes
 * it through lockWhenReady(), which also waits for the set-up thread. transact() is the common
 * path for requests and for direct operations such as withRole(), and expects that lock to be held
 * already.
 */
#include "practice/server/core/Game.h"

#include "practice/server/core/Realms.h"
#include "practice/server/features/Payment.h"

#include <ctime>
#include <iostream>

namespace practice {

Game::Game(const std::filesystem::path& database, int port, std::uint32_t seed)
    : world{Database(database), Dice(seed), port}, clock([] { return std::time(nullptr); }),
      settingUp([this] { setUp(); })
{
}

// The phone's C++ library has no joining thread, so it is joined here.
Game::~Game()
{
    settingUp.join();
}

// Only what waits for readiness uses the save, so this needs the lock only to say that it is done.
void Game::setUp()
{
    // An exception that left the thread's function would end the program, so it is kept for the
    // threads that wait.
    std::exception_ptr failure;
    try {
        world.database.setUp();
    } catch (const std::exception&) {
        failure = std::current_exception();
    }
    const std::lock_guard lock(mutex);
    setUpFailure = failure;
    ready = true;
    readiness.notify_all();
}

std::unique_lock<std::mutex> Game::lockWhenReady()
{
    std::unique_lock lock(mutex);
    // Waiting releases the mutex, which setUp() needs to report that it is done. A failure is
    // thrown again for every later caller, and the lock is released as it leaves.
    readiness.wait(lock, [this] { return ready; });
    if (setUpFailure)
        std::rethrow_exception(setUpFailure);
    return lock;
}

void Game::awaitReady()
{
    lockWhenReady();
}

HttpAnswer Game::answer(const HttpRequest& request)
{
    try {
        const auto lock = lockWhenReady();
        return runRoute(request);
    } catch (const Refusal& refusal) {
        // A refusal is still sent with status 200; the client learns of it from the code in the
        // body.
        return {refusalEnvelope(refusal)};
    } catch (const std::exception& error) {
        // The details go to the log alone, and the client gets a general message. A failed set-up
        // ends here too.
        std::cerr << "practice server: " << request.path << " failed: " << error.what() << '\n';
        return {refusalEnvelope(Refusal("服务器出错了，请稍后再试"))};
    }
}

HttpAnswer Game::runRoute(const HttpRequest& request)
{
    // An oversized request arrives with an incomplete form, so it is refused before anything reads
    // it.
    require(!request.oversized, "请求的内容太长了");
    const Route& route = lookUp(world.routes.byPath, request.path, "没有这个功能");
    const Form form(request.form);
    RoleKey key{.realm = realmAt(request.host)};
    if (route.access != Access::Open)
        key.account = world.sessions.accountOf(form.has("token") ? form.text("token") : "");

    HttpAnswer answer;
    Granted granted;
    transact(form, key, [&](Call& call) {
        if (route.access == Access::Role)
            call.enter(key);
        Json data = route.run(call);
        if (route.isPage)
            answer = {.body = data.get<std::string>(), .contentType = "text/html; charset=utf-8"};
        else
            answer = {successEnvelope(std::move(data))};
        // Copied out because the Call is gone once transact() returns.
        granted = call.granted();
    });
    granted.path = request.path;
    // Reached only after the commit, so a request that threw leaves no entry.
    world.grants.push_back(std::move(granted));
    return answer;
}

void Game::transact(Form form, const RoleKey& key, const std::function<void(Call&)>& work)
{
    Call call(world, std::move(form), key, clock());
    world.database.transaction([&] {
        work(call);
        // Saving inside the transaction lets a throw from the work, or from saving itself, undo
        // everything together.
        call.save();
    });
    // After the commit, so a failed request does not change which role counts as the last.
    if (call.hasEntered())
        lastRole = call.key();
}

std::vector<Granted> Game::grants(std::size_t from)
{
    const std::lock_guard lock(mutex);
    // Capped at the end: asking from 5 when there are 3 gives an empty list.
    return {world.grants.begin() + static_cast<std::ptrdiff_t>(std::min(from, world.grants.size())),
            world.grants.end()};
}

void Game::setClock(std::function<std::int64_t()> newClock)
{
    const std::lock_guard lock(mutex);
    clock = std::move(newClock);
}

std::int64_t Game::now()
{
    const std::lock_guard lock(mutex);
    return clock();
}

void Game::setSeed(std::uint32_t seed)
{
    const std::lock_guard lock(mutex);
    world.dice = Dice(seed);
}

void Game::expireSessions()
{
    const std::lock_guard lock(mutex);
    world.sessions.closeAll();
}

void Game::createRole(const RoleKey& key, const std::string& nickname)
{
    const auto lock = lockWhenReady();
    transact(Form(), key, [&](Call& call) { call.createRole(nickname); });
}

Player Game::savedPlayer(const std::optional<RoleKey>& key)
{
    const auto lock = lockWhenReady();
    auto player = loadPlayer(world.database, key.value_or(lastRole));
    if (!player)
        throw std::out_of_range("The practice server has no such role.");
    return std::move(*player);
}

void Game::withRole(const std::optional<RoleKey>& key, const std::function<void(Call&)>& work)
{
    const auto lock = lockWhenReady();
    const RoleKey role = key.value_or(lastRole);
    // Unlike in answer(), a refusal or error here reaches the caller.
    transact(Form(), role, [&](Call& call) {
        call.enter(role);
        work(call);
    });
}

int Game::platformBalance(const std::string& account)
{
    const auto lock = lockWhenReady();
    int balance = 0;
    transact(Form(), RoleKey{account, Realm::Fresh}, [&](Call& call) { balance = platformBalanceOf(call); });
    return balance;
}

} // namespace practice
