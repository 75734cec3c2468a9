/*
 * Accepts connections on a loopback socket in a thread of its own, reads one request from each,
 * records it and sends the current answer. The tests' thread sets the answer and date and collects
 * the requests, and the two sides meet in State under its mutex. The constructor opens the socket
 * before it starts the thread, and the destructor ends the thread before it closes the socket.
 * Connections are served one after another, so requests are recorded in the order in which they
 * are served.
 */
#include "tests/Classes/core/ScriptedServer.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <mutex>
#include <stdexcept>
#include <thread>
#include <utility>

namespace {

/// The value of the header field, whatever the case of its name; empty when there is none.
std::string fieldOf(const std::string& head, std::string name)
{
    // The search runs on a lowered copy while the value is cut from the original, which keeps the
    // value's case. The name has to be passed in lower case.
    std::string lower = head;
    std::ranges::transform(lower, lower.begin(), [](unsigned char letter) { return std::tolower(letter); });
    // The line break in front ties the match to the start of a field, so a longer name that ends
    // in this one doesn't match.
    name = "\r\n" + name + ":";
    const std::size_t found = lower.find(name);
    if (found == std::string::npos)
        return {};
    const std::size_t start = head.find_first_not_of(' ', found + name.size());
    // The last field has no line break after it, since the head was cut there; the length then
    // becomes huge and substr stops at the end of the text.
    return head.substr(start, head.find("\r\n", start) - start);
}

// Repeats because send may take only part of the text. MSG_NOSIGNAL makes a client that has gone
// show up as an error, where a signal would end the whole process.
void sendAll(int connection, std::string_view text)
{
    while (!text.empty()) {
        const ssize_t sent = send(connection, text.data(), text.size(), MSG_NOSIGNAL);
        if (sent <= 0)
            return;
        text.remove_prefix(static_cast<std::size_t>(sent));
    }
}

} // namespace

struct ScriptedServer::State {
    int listening = -1;
    int port = 0;
    std::thread thread;

    // Guards the answer, the date and the requests, which both threads use. The socket and the
    // port are set before the thread starts.
    std::mutex mutex;
    std::string answer = R"({"code":0})";
    std::string date;
    std::vector<std::string> requests;

    /// One request on each connection, as the game's client expects of a server that closes it.
    void serve(int connection)
    {
        // One read may bring the head together with part of the body, so what follows the blank
        // line is kept as the body's beginning.
        std::string received;
        char buffer[4096];
        std::size_t headEnd = std::string::npos;
        while ((headEnd = received.find("\r\n\r\n")) == std::string::npos) {
            const ssize_t count = recv(connection, buffer, sizeof buffer, 0);
            if (count <= 0)
                return;
            received.append(buffer, static_cast<std::size_t>(count));
        }
        const std::string head = received.substr(0, headEnd);
        std::string body = received.substr(headEnd + 4);
        // A client that sent this field may hold its body back until it is told to go on.
        if (fieldOf(head, "expect") == "100-continue")
            sendAll(connection, "HTTP/1.1 100 Continue\r\n\r\n");
        // Without a length the body is taken as complete, as for a plain GET.
        const std::string length = fieldOf(head, "content-length");
        const std::size_t size = length.empty() ? 0 : std::stoul(length);
        while (body.size() < size) {
            const ssize_t count = recv(connection, buffer, sizeof buffer, 0);
            if (count <= 0)
                return;
            body.append(buffer, static_cast<std::size_t>(count));
        }
        // Takes the text between the first two spaces: "POST /user/buyPower HTTP/1.1" gives
        // "/user/buyPower".
        const std::size_t pathStart = head.find(' ') + 1;
        const std::string path = head.substr(pathStart, head.find(' ', pathStart) - pathStart);

        std::string reply;
        {
            // The request is recorded before the reply goes out, so whoever has the answer also
            // finds the request. The lock is released before sending, and a slow client doesn't
            // hold up the other thread.
            const std::scoped_lock lock(mutex);
            requests.push_back(path + ' ' + body);
            reply = "HTTP/1.1 200 OK\r\nContent-Type: application/json\r\nConnection: close\r\n";
            if (!date.empty())
                reply += "Date: " + date + "\r\n";
            reply += "Content-Length: " + std::to_string(answer.size()) + "\r\n\r\n" + answer;
        }
        sendAll(connection, reply);
    }
};

ScriptedServer::ScriptedServer() : state(std::make_unique<State>())
{
    state->listening = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    // Port 0 lets the system choose a free one, and getsockname reads back which it was; several
    // servers can thus run side by side.
    sockaddr_in address{.sin_family = AF_INET, .sin_port = 0, .sin_addr = {htonl(INADDR_LOOPBACK)}, .sin_zero = {}};
    socklen_t size = sizeof address;
    if (bind(state->listening, reinterpret_cast<sockaddr*>(&address), size) != 0 ||
        listen(state->listening, SOMAXCONN) != 0 ||
        getsockname(state->listening, reinterpret_cast<sockaddr*>(&address), &size) != 0)
        throw std::runtime_error("The scripted server found no port.");
    state->port = ntohs(address.sin_port);
    // The thread gets a plain pointer to the state, which stays valid because the destructor joins
    // the thread before the state is freed. The loop ends when accept4 fails.
    state->thread = std::thread([state = state.get()] {
        for (int connection; (connection = accept4(state->listening, nullptr, nullptr, SOCK_CLOEXEC)) >= 0;) {
            state->serve(connection);
            close(connection);
        }
    });
}

ScriptedServer::~ScriptedServer()
{
    // Wakes the accepting thread, which then finds the socket closed for it.
    shutdown(state->listening, SHUT_RDWR);
    // The socket is closed only after the thread has ended; closed earlier, its number could be
    // given to another file while the thread still used it.
    state->thread.join();
    close(state->listening);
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
    // Hands over the list and leaves an empty one under the same lock, so no request is lost or
    // returned twice.
    return std::exchange(state->requests, {});
}
