// The fixture of the server's tests: a server with a stopped clock, and a client that talks to it over real HTTP.
#pragma once

#include "practice/server/PracticeServer.h"
#include "practice/server/core/Json.h"
#include "practice/server/core/Realms.h"
#include "practice/server/core/Text.h"
#include "practice/server/model/Growth.h"

#include <gtest/gtest.h>

namespace practice {

struct Reply {
    int status = 0; // 0: the exchange failed
    std::string body;
    std::string encoding;
    std::string date;
};

struct TestClient {
    int port = 0;
    std::string host = "127.0.0.1";
    std::string token;

    Reply send(const std::string& path, const std::string& body, bool gzip = false) const;
    Reply get(const std::string& target) const;

    // These put the token before the form. They give the envelope (null when the exchange failed), its code, and the
    // "data" of an answer that must be a success.
    Json post(const std::string& path, const std::string& form = "") const;
    int code(const std::string& path, const std::string& form = "") const { return post(path, form).at("code"); }
    Json ok(const std::string& path, const std::string& form = "") const;

    // Takes a token, and turns to the server at the address that the list gives.
    void signIn(Realm realm, const std::string& account = "tester");
    // Signs in, creates the role named after the account, and gives the "data" of entering the game.
    Json enter(Realm realm, const std::string& account = "tester");
};

// A number that was sent as a string; throws for anything else.
int number(const Json& text);

class ServerTest : public testing::Test, public TestClient {
protected:
    static constexpr std::int64_t kStart = 1'800'000'000; // 08:00 UTC
    static constexpr int kDay = 24 * 60 * 60;

    ServerTest();

    // Gives the role a card, and returns its id.
    int addCard(int kind, int level = 1, int star = 0);
    Card card(int id) const { return server.player().cards.at(id); }
    Card member(int position) const { return *server.player().cardAt(position); }

    PracticeServer server{{.seed = 1}};
};

} // namespace practice
