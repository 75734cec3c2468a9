// The route table, and the moments at which features add to what the frame does.
#pragma once

#include "practice/server/core/Json.h"

#include <functional>
#include <map>
#include <vector>

namespace practice {

class Call;

// What a request must bring before its route runs.
enum class Access {
    Open,    // nothing
    Account, // a known token
    Role,    // a known token, and a role on the server addressed
};

// How much of the profile an answer carries: all of it on entering the game, otherwise what may have changed.
enum class Scope { Whole, Changes };

struct Route {
    std::function<Json(Call&)> run; // gives the answer's "data"
    Access access = Access::Role;
    bool isPage = false; // it gives a text instead, which is served as HTML
};

struct Routes {
    void add(const std::string& path, std::function<Json(Call&)> run, Access access = Access::Role)
    {
        byPath[path] = {std::move(run), access};
    }

    std::map<std::string, Route> byPath;

    // Run when a role is created, after it got its level, team and bag.
    std::vector<std::function<void(Call&)>> onNewRole;
    // Run before a role's first request of each day, the day of its creation included.
    std::vector<std::function<void(Call&)>> onNewDay;
    // Add a feature's keys to every "user_info".
    std::vector<std::function<void(Call&, Json& info, Scope)>> onProfile;
};

// The routes of every feature.
Routes allRoutes();

} // namespace practice
