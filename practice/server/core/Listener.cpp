#include "practice/server/core/Listener.h"

#include <httplib.h>

#include <cstdio>
#include <ctime>
#include <future>

namespace practice {
namespace {

constexpr std::size_t kMaxBodySize = 64 * 1024;

// A fixed pool would let a few held answers starve every other request.
class ThreadPerConnection : public httplib::TaskQueue {
public:
    void enqueue(std::function<void()> serve) override
    {
        std::erase_if(running,
                      [](auto& task) { return task.wait_for(std::chrono::seconds(0)) == std::future_status::ready; });
        running.push_back(std::async(std::launch::async, std::move(serve)));
    }

    void shutdown() override { running.clear(); }

private:
    std::vector<std::future<void>> running;
};

HttpRequest addressOf(const httplib::Request& request)
{
    const std::string host = request.get_header_value("Host");
    return {.host = host.substr(0, host.find(':')), .path = request.path};
}

// An oversized body is read to its end and thrown away, or the client would see a reset instead of the refusal.
void readBody(const httplib::ContentReader& read, HttpRequest& request, std::size_t maxSize)
{
    read([&](const char* data, std::size_t size) {
        request.oversized = request.oversized || request.form.size() + size > maxSize;
        if (!request.oversized)
            request.form.append(data, size);
        return true;
    });
}

/// As "Sun, 06 Nov 1994 08:49:37 GMT", in English whatever the locale.
std::string httpDate(std::int64_t seconds)
{
    static constexpr const char* kDays[] = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
    static constexpr const char* kMonths[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                              "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    const std::time_t moment = seconds;
    std::tm date{};
    gmtime_r(&moment, &date);
    char text[64];
    std::snprintf(text, sizeof text, "%s, %02d %s %04d %02d:%02d:%02d GMT", kDays[date.tm_wday], date.tm_mday,
                  kMonths[date.tm_mon], date.tm_year + 1900, date.tm_hour, date.tm_min, date.tm_sec);
    return text;
}

void send(const HttpAnswer& answer, httplib::Response& response)
{
    response.status = answer.status;
    if (answer.date)
        response.set_header("Date", httpDate(*answer.date));
    if (answer.lost)
        response.set_content_provider(1, answer.contentType,
                                      [](std::size_t, std::size_t, httplib::DataSink&) { return false; });
    else
        response.set_content(answer.body, answer.contentType);
}

} // namespace

Listener::Listener(int port, std::string unbounded)
    : server(std::make_unique<httplib::Server>()), unbounded(std::move(unbounded))
{
    server->new_task_queue = [] { return new ThreadPerConnection; };
    server->set_keep_alive_max_count(1);
    server->set_tcp_nodelay(true);
    // The library's own options would let a second server share the port.
    server->set_socket_options([this](int opened) {
        const int yes = 1;
        setsockopt(opened, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
        socket = opened;
    });

    boundPort = port == 0 ? server->bind_to_any_port(kHost) : server->bind_to_port(kHost, port) ? port : -1;
    if (boundPort < 0)
        throw std::runtime_error("Port " + std::to_string(port) + " is in use or not allowed; choose another one.");
    // The library queues five connections, and the home screen alone opens more than that at once.
    listen(socket, SOMAXCONN);
}

Listener::~Listener()
{
    stop();
    if (socket >= 0)
        close(socket);
}

void Listener::start(const Handler& handler)
{
    server->Get(".*", [handler](const httplib::Request& received, httplib::Response& response) {
        HttpRequest request = addressOf(received);
        if (const auto mark = received.target.find('?'); mark != std::string::npos)
            request.form = received.target.substr(mark + 1);
        send(handler(request), response);
    });
    server->Post(".*", [this, handler](const httplib::Request& received, httplib::Response& response,
                                       const httplib::ContentReader& read) {
        HttpRequest request = addressOf(received);
        const bool isUnbounded = !unbounded.empty() && request.path.starts_with(unbounded);
        if (!received.is_multipart_form_data())
            readBody(read, request, isUnbounded ? SIZE_MAX : kMaxBodySize);
        send(handler(request), response);
    });

    socket = -1;
    thread = std::thread([this] { server->listen_after_bind(); });
    // A server that is not running yet ignores stop().
    while (!server->is_running())
        std::this_thread::yield();
}

void Listener::stop()
{
    if (!thread.joinable())
        return;
    server->stop();
    thread.join();
}

} // namespace practice
