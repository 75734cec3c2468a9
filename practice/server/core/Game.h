// Runs requests against the save, one at a time and each in a transaction of its own.
#pragma once

#include "practice/server/core/Call.h"
#include "practice/server/core/Http.h"

#include <condition_variable>
#include <exception>
#include <mutex>
#include <thread>

namespace practice {

class Game {
public:
    // Sets the save up on a thread of its own, which every operation on the save waits for.
    Game(const std::filesystem::path& database, int port, std::uint32_t seed);
    Game(const Game&) = delete;
    Game& operator=(const Game&) = delete;
    ~Game();

    // Throws std::runtime_error when the save could not be set up.
    void awaitReady();

    HttpAnswer answer(const HttpRequest& request);

    void setClock(std::function<std::int64_t()> newClock);
    /// The server's time, in seconds since 1970.
    std::int64_t now();
    void setSeed(std::uint32_t seed);
    void expireSessions();

    // With no key, these mean the role that was created or played last.
    void createRole(const RoleKey& key, const std::string& nickname);
    Player savedPlayer(const std::optional<RoleKey>& key);
    void withRole(const std::optional<RoleKey>& key, const std::function<void(Call&)>& work);
    // What each request acted on granted, from the one with that place on.
    std::vector<Granted> grants(std::size_t from);
    int platformBalance(const std::string& account);

private:
    HttpAnswer runRoute(const HttpRequest& request);
    void transact(Form form, const RoleKey& key, const std::function<void(Call&)>& work);
    void setUp();
    std::unique_lock<std::mutex> lockWhenReady();

    std::mutex mutex;
    std::condition_variable readiness;
    bool ready = false;
    std::exception_ptr setUpFailure;
    World world;
    std::function<std::int64_t()> clock;
    RoleKey lastRole;
    std::thread settingUp; // last, so that it has started after everything else; joined before anything goes
};

} // namespace practice
