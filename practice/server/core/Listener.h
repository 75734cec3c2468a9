// Speaks HTTP on a loopback port, with a thread for each connection.
#pragma once

#include "practice/server/core/Http.h"

#include <functional>
#include <memory>
#include <string>
#include <thread>

namespace httplib {
class Server;
}

namespace practice {

class Listener {
public:
    static constexpr const char* kHost = "127.0.0.1";
    using Handler = std::function<HttpAnswer(const HttpRequest&)>;

    // Takes the port (0: any), or throws std::runtime_error. The bodies of requests to paths that begin with
    // `unbounded`, when it is not empty, may be of any size.
    explicit Listener(int port, std::string unbounded = {});
    ~Listener();

    int port() const { return boundPort; }
    void start(const Handler& handler);
    // Returns once every request in progress has been answered.
    void stop();

private:
    std::unique_ptr<httplib::Server> server;
    std::thread thread;
    int socket = -1; // ours to close until the server runs
    int boundPort = 0;
    std::string unbounded;
};

} // namespace practice
