#pragma once

#include "engine/net/Http.h"

#include <atomic>
#include <cstdint>
#include <thread>

namespace engine::http {

struct CurlLibrary;

/// One POST and its answer, on a thread of its own. Destroying it abandons it.
///
/// Its time limit runs on clock::steadyMilliseconds() from its sending, the clock that everything in the game counts
/// durations on: a stepped clock steps it too.
class Exchange {
public:
    Exchange(const HttpRequest& request, const Limits& limits);
    Exchange(const Exchange&) = delete;
    Exchange& operator=(const Exchange&) = delete;
    ~Exchange();

    bool isOver() const { return over; }
    /// On the steady clock: once it is over, when it ended.
    std::int64_t getEndedAt() const { return endedAt; }
    /// On the steady clock: an answer that has not come by then is given up on.
    std::int64_t getDeadline() const { return deadline; }
    /// Only once it is over. The response's request is left null.
    HttpResponse takeResponse() { return std::move(response); }
    /// The failure of an exchange given up on at its deadline; the answer, if one ever comes, is dropped.
    HttpResponse giveUp();
    /// Tells the thread to stop, without waiting for it.
    void abandon();

private:
    static std::size_t receive(char* bytes, std::size_t size, std::size_t count, void* exchange);
    static std::size_t receiveHeader(char* bytes, std::size_t size, std::size_t count, void* exchange);

    void run();
    void transfer();

    const std::string url;
    const std::string body;
    const std::vector<std::string> headers;
    const Limits limits;
    const std::int64_t deadline;
    /// Null when the HTTP library cannot be loaded.
    const CurlLibrary* const curl;
    /// The transfer runs on a multi handle, because that can be woken from another thread. Null without the library.
    void* const multi;
    HttpResponse response;
    std::atomic<bool> abandoned = false;
    std::atomic<std::int64_t> endedAt = 0;
    std::atomic<bool> over = false;
    std::thread thread;
};

} // namespace engine::http
