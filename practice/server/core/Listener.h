// Speaks HTTP on a loopback port, with a thread for each connection.
#pragma once

#include "practice/server/core/Http.h"

#include <functional>
#include <string>

namespace practice {

struct HttpService;

class Listener {
public:
    using Handler = std::function<HttpAnswer(const HttpRequest&)>;

    // Takes the socket, from loopback::listen(). The bodies of requests to paths that begin with `unbounded`, when it
    // is not empty, may be of any size.
    explicit Listener(int socket, std::string unbounded = {});
    Listener(const Listener&) = delete;
    Listener& operator=(const Listener&) = delete;
    ~Listener();

    int port() const { return boundPort; }
    // Throws std::runtime_error, with one sentence for the user, when the HTTP part cannot be loaded.
    void start(const Handler& handler);
    // Returns once every request in progress has been answered.
    void stop();

private:
    HttpService* service = nullptr;
    int socket = -1; // ours to close until the service runs
    int boundPort = 0;
    std::string unbounded;
};

} // namespace practice
