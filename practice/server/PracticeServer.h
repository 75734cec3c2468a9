// The practice server: the login, game and payment servers on one loopback port, running on threads of its own.
// Every operation may be called from any thread. Where the game's library cannot link the server's, as on the phone's,
// the same class starts the server as a process of its own and gives it these operations as orders (ServerProcess.cpp).
#pragma once

#include "practice/server/model/Player.h"

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace practice {

struct ServerOptions {
    int port = 0;                      // 0: any free port
    int socket = -1;                   // in place of the port: from loopback::listen, the server's from then on
    std::filesystem::path database;    // empty: in memory
    std::optional<std::uint32_t> seed; // of draws and matches; tokens are always unpredictable
    bool control = false;              // takes the orders of Control.h, from the process that started it
};

struct ReceivedRequest {
    std::string path;
    std::string body;
};

class PracticeServer {
public:
    // Listens from the moment it returns, and sets a new save up beside the caller: the answers, and what else
    // needs the save, wait for that. Throws std::runtime_error, with one sentence for the user, when the port is
    // taken or the database cannot be used. Given a socket, it closes that when it throws.
    explicit PracticeServer(const ServerOptions& options = {});
    ~PracticeServer();

    // Waits until the save is ready. Throws std::runtime_error, with one sentence for the user, when it cannot be
    // set up; each request then fails in the same words.
    void awaitReady();

    int port() const;
    // "http://127.0.0.1:PORT", the address of the login server and of the payment server.
    std::string address() const;

    // Replaces the system's clock. It gives seconds since 1970, and is called on the server's threads.
    void setClock(std::function<std::int64_t()> clock);
    // Stops the clock at the given second.
    void setTime(std::int64_t seconds);
    void setSeed(std::uint32_t seed);

    // Mishaps. Each lasts until restore(); the path kEveryRoute stands for all routes without a mishap of their own.
    static constexpr const char* kEveryRoute = "*";
    using Rewrite = std::function<std::optional<std::string>(const ReceivedRequest&, std::string answer)>;
    using Misdate = std::function<std::int64_t(std::int64_t now)>;

    // The route runs, but its answers wait for release().
    void hold(const std::string& path);
    // Sends the held answers, and runs the stalled routes, and holds and stalls no more.
    void release(const std::string& path);
    // Sends the answer of the route that was held first, or last, and goes on holding the others.
    void releaseOldest(const std::string& path);
    void releaseNewest(const std::string& path);
    // The route waits to run until release(), as a platform that takes the money late: its caller may have stopped
    // waiting by then. Not counted among the held answers: the caller waits for it as for any slow answer.
    void stall(const std::string& path);
    // The route runs, and its answer leaves after this much real time.
    void delay(const std::string& path, std::chrono::milliseconds time);
    // The route does not run, and the connection breaks.
    void drop(const std::string& path);
    // The route does not run, and this is the answer.
    void replace(const std::string& path, std::string answer, int httpStatus = 200);
    // The route does not run, and the answer is a refusal with this code.
    void refuse(const std::string& path, int code, const std::string& message = "服务器繁忙");
    // The route runs, and what the function returns is sent; nothing breaks the connection.
    void rewrite(const std::string& path, Rewrite rewrite);
    // The route runs, and its answer's Date is what the function makes of the server's time, as of an answer that was
    // long on the way or of a server whose clock is wrong.
    void misdate(const std::string& path, Misdate misdate);
    // Ends every mishap of the route, releasing what it holds.
    void restore(const std::string& path);
    // How many answers are being held. Those just released no longer count.
    int heldCount() const;

    // What each request that the server acted on granted, oldest first, from the one with that place on. A refused
    // request acted on nothing.
    std::vector<Granted> grants(std::size_t from = 0) const;

    // The latest requests to a route, oldest first.
    std::vector<ReceivedRequest> requests(const std::string& path = kEveryRoute) const;
    void clearRequests();

    // Makes every token issued so far unknown.
    void expireSessions();

    // Saved roles. With no key these mean the role that was created or played last; they throw when there is none.
    void createRole(const RoleKey& key, const std::string& nickname);
    Player player(const std::optional<RoleKey>& key = {}) const;
    void editPlayer(const std::function<void(Player&)>& edit, const std::optional<RoleKey>& key = {});
    // What the account holds at the payment platform, in yuan.
    int platformBalance(const std::string& account) const;
    // Gives packed items, such as "1:0:500,6:40170:2".
    void grant(const std::string& items, const std::optional<RoleKey>& key = {});

private:
    struct Parts;
    std::unique_ptr<Parts> parts;
};

} // namespace practice
