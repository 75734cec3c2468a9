// Runs requests against the save, one at a time and each in a transaction of its own.
#pragma once

#include "practice/server/core/Call.h"
#include "practice/server/core/Http.h"

#include <mutex>

namespace practice {

class Game {
public:
    Game(const std::filesystem::path& database, int port, std::uint32_t seed);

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

    std::mutex mutex;
    World world;
    std::function<std::int64_t()> clock;
    RoleKey lastRole;
};

} // namespace practice
