#include "tests/Classes/core/ScriptedServer.h"

#include <httplib.h>

#include <mutex>
#include <thread>
#include <utility>

struct ScriptedServer::State {
    httplib::Server server;
    std::thread thread;
    int port = 0;

    std::mutex mutex;
    std::string answer = R"({"code":0})";
    std::string date;
    std::vector<std::string> requests;
};

ScriptedServer::ScriptedServer() : state(std::make_unique<State>())
{
    state->server.Post(".*", [this](const httplib::Request& request, httplib::Response& response) {
        const std::scoped_lock lock(state->mutex);
        state->requests.push_back(request.path + ' ' + request.body);
        response.set_content(state->answer, "application/json");
        if (!state->date.empty())
            response.set_header("Date", state->date);
    });
    state->server.set_keep_alive_max_count(1);
    state->port = state->server.bind_to_any_port("127.0.0.1");
    state->thread = std::thread([this] { state->server.listen_after_bind(); });
    // A server that is stopped before it runs would run for ever.
    while (!state->server.is_running())
        std::this_thread::yield();
}

ScriptedServer::~ScriptedServer()
{
    state->server.stop();
    state->thread.join();
}

std::string ScriptedServer::address() const
{
    return "http://127.0.0.1:" + std::to_string(state->port);
}

void ScriptedServer::answerWith(std::string body)
{
    const std::scoped_lock lock(state->mutex);
    state->answer = std::move(body);
}

void ScriptedServer::dateWith(std::string date)
{
    const std::scoped_lock lock(state->mutex);
    state->date = std::move(date);
}

std::vector<std::string> ScriptedServer::takeRequests()
{
    const std::scoped_lock lock(state->mutex);
    return std::exchange(state->requests, {});
}
