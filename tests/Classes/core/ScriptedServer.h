// A real HTTP server on the loopback interface that gives one fixed answer and remembers what it was asked. It is
// written on the sockets alone, so that it links with any C++ library.
#pragma once

#include <memory>
#include <string>
#include <vector>

class ScriptedServer {
public:
    ScriptedServer();
    ~ScriptedServer();

    std::string address() const;
    /// Until then, the answer is {"code":0}.
    void answerWith(std::string body);
    /// Until then, the answers carry no Date.
    void dateWith(std::string date);
    /// The requests since the last call, each as "path body".
    std::vector<std::string> takeRequests();

private:
    struct State;
    std::unique_ptr<State> state;
};
