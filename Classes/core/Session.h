// The ways into the game and back out to the login screen.
#pragma once

#include "engine/json/Json.h"
#include "engine/net/Http.h"

class ServerInfo;

class Session {
public:
    /// Whether the host activity is still to be told the role's name and level.
    enum class TellHost { No, Yes };

    /// Makes the server the one that the game's requests go to, as the player chose it: a server list asked for
    /// before then leaves it in place when its answer lands after.
    static void chooseServer(ServerInfo* server);
    /// Acts on the "data" of a successful enter answer from the server that the request went to: makes that server
    /// the current one, whatever was chosen while the answer was on its way, loads the profile and the cards, starts
    /// the heartbeat, names the account to the analytics kit and shows the main scene.
    static void enterGame(const engine::Json& data, TellHost tellHost, ServerInfo& entered);
    /// Loads the three card collections of an enter answer's "data".
    static void loadCards(const engine::Json& data);
    /// Starts the heartbeat and shows the main scene.
    static void openMainScene();

    static void openLoginScene();
    /// Stops the heartbeat and shows the login scene, which signs in again by itself with the same platform user.
    static void returnToLogin();
    /// The token has expired: as returnToLogin, but the player signs in anew. The store and the stamina timer stay.
    static void expire();
    /// As expire, but with a fresh store and no stamina timer.
    static void logOut();

    /// Whether the request was sent by the player who is signed in now, and not before a logout or an expiry.
    static bool isCurrent(const engine::HttpRequest& request);
    static bool isCurrent(const std::string& sentForm);

    /// Destroys every process-wide service; each comes back fresh on its next use.
    static void dropSingletons();
};
