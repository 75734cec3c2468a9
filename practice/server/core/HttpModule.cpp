// The HTTP library's side of the listener, loaded by Listener.cpp.
#include "practice/server/core/HttpModule.h"

#include <httplib.h>

#include <cstdio>
#include <ctime>
#include <future>
#include <thread>

namespace practice {
namespace {

// 65536 bytes, for paths outside the unbounded prefix.
constexpr std::size_t kMaxBodySize = 64 * 1024;

// A fixed pool would let a few held answers starve every other request.
class ThreadPerConnection : public httplib::TaskQueue {
public:
    void enqueue(std::function<void()> serve) override
    {
        // A wait of zero seconds only asks whether a task is finished, so clearing out the old
        // ones never blocks.
        std::erase_if(running,
                      [](auto& task) { return task.wait_for(std::chrono::seconds(0)) == std::future_status::ready; });
        // The future has to be kept: destroying one from std::async waits for its task, which
        // would serve connections one after another.
        running.push_back(std::async(std::launch::async, std::move(serve)));
    }

    // Destroying the futures waits for every answer still in progress.
    void shutdown() override { running.clear(); }

private:
    std::vector<std::future<void>> running;
};

HttpRequest addressOf(const httplib::Request& request)
{
    const std::string host = request.get_header_value("Host");
    // Without a colon, find() gives npos and the whole name is kept.
    return {.host = host.substr(0, host.find(':')), .path = request.path};
}

// An oversized body is read to its end and thrown away, or the client would see a reset instead of the refusal.
void readBody(const httplib::ContentReader& read, HttpRequest& request, std::size_t maxSize)
{
    read([&](const char* data, std::size_t size) {
        // Once set, the flag stays. With 60000 bytes held and 6000 arriving, 66000 exceeds 65536,
        // and later pieces are dropped too, however small.
        request.oversized = request.oversized || request.form.size() + size > maxSize;
        if (!request.oversized)
            request.form.append(data, size);
        // True asks for the next piece, so reading goes on past the limit.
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
    // The year counts from 1900, so 94 prints as 1994; months and weekdays count from 0, as the
    // tables do.
    std::snprintf(text, sizeof text, "%s, %02d %s %04d %02d:%02d:%02d GMT", kDays[date.tm_wday], date.tm_mday,
                  kMonths[date.tm_mon], date.tm_year + 1900, date.tm_hour, date.tm_min, date.tm_sec);
    return text;
}

void send(const HttpAnswer& answer, httplib::Response& response)
{
    response.status = answer.status;
    if (answer.date)
        response.set_header("Date", httpDate(*answer.date));
    // Promises one byte and then fails to deliver it, which makes the library break off the
    // connection.
    if (answer.lost)
        response.set_content_provider(1, answer.contentType,
                                      [](std::size_t, std::size_t, httplib::DataSink&) { return false; });
    else
        response.set_content(answer.body, answer.contentType);
}

} // namespace

// The library binds its sockets itself; the one it serves on is where a subclass may put another.
struct HttpService : httplib::Server {
    // The handler is copied into both routes and is called from several threads at once, so it
    // must allow for that.
    HttpService(int socket, const std::string& unbounded, const HttpHandler& handler)
    {
        new_task_queue = [] { return new ThreadPerConnection; };
        // One request per connection, so no thread stays behind with an idle client.
        set_keep_alive_max_count(1);
        set_tcp_nodelay(true);
        Get(".*", [handler](const httplib::Request& received, httplib::Response& response) {
            HttpRequest request = addressOf(received);
            // Taken from the raw target, because Form does its own decoding and a second pass
            // would alter the values.
            if (const auto mark = received.target.find('?'); mark != std::string::npos)
                request.form = received.target.substr(mark + 1);
            send(handler(request), response);
        });
        Post(".*", [unbounded, handler](const httplib::Request& received, httplib::Response& response,
                                        const httplib::ContentReader& read) {
            HttpRequest request = addressOf(received);
            // Every path starts with an empty prefix, so without the first test an empty one would
            // lift the limit everywhere.
            const bool isUnbounded = !unbounded.empty() && request.path.starts_with(unbounded);
            if (!received.is_multipart_form_data())
                readBody(read, request, isUnbounded ? SIZE_MAX : kMaxBodySize);
            send(handler(request), response);
        });

        // Must be in place before the thread starts, since listen_after_bind() serves on this
        // socket.
        svr_sock_ = socket;
        thread = std::thread([this] { listen_after_bind(); });
        // A server that is not running yet ignores stop().
        while (!is_running())
            std::this_thread::yield();
    }

    ~HttpService() override
    {
        // Stopping makes the listening call return; only then can the thread be joined, and it
        // must be before the server it uses is destroyed.
        stop();
        thread.join();
    }

    std::thread thread;
};

} // namespace practice

extern "C" [[gnu::visibility("default")]] practice::HttpService*
brivantaStartHttp(int socket, const std::string& unbounded, const practice::HttpHandler& handler)
{
    // The caller owns the service and gives it back through brivantaStopHttp, so it is deleted in
    // the module that made it.
    return new practice::HttpService(socket, unbounded, handler);
}

extern "C" [[gnu::visibility("default")]] void brivantaStopHttp(practice::HttpService* service)
{
    delete service;
}

// Functions found by name at run time have no type check of their own, so these lines tie them to
// the header.
static_assert(std::is_same_v<decltype(brivantaStartHttp), practice::StartHttp>);
static_assert(std::is_same_v<decltype(brivantaStopHttp), practice::StopHttp>);
