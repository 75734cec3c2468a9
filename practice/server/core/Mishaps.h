// Stands between the listener and the game: notes each request, and holds, delays, loses or alters answers on demand.
#pragma once

#include "practice/server/PracticeServer.h"
#include "practice/server/core/Http.h"

#include <condition_variable>
#include <deque>
#include <map>
#include <mutex>

namespace practice {

struct Mishap {
    bool hold = false;
    bool stall = false;
    std::chrono::milliseconds delay{};
    std::optional<HttpAnswer> replacement;
    PracticeServer::Rewrite rewrite;
    PracticeServer::Misdate misdate;

    bool any() const { return hold || stall || delay.count() > 0 || replacement || rewrite || misdate; }
};

class Mishaps {
public:
    // Called on the request's own thread, which it blocks while the answer is held or delayed. The answer is dated
    // by the clock when it leaves.
    HttpAnswer pass(const HttpRequest& request, const std::function<HttpAnswer()>& runRoute,
                    const std::function<std::int64_t()>& clock);

    void change(const std::string& path, const std::function<void(Mishap&)>& edit);
    // Lets one waiting answer of the route go: the one held first, or the one held last.
    void releaseOne(const std::string& path, bool oldest);
    // Lets every waiting answer go, now and from now on.
    void end();
    int heldCount() const;

    std::vector<ReceivedRequest> requests(const std::string& path) const;
    void clearRequests();

private:
    Mishap note(const ReceivedRequest& request);
    Mishap mishapOf(const std::string& path) const;
    void wait(const std::string& path, std::chrono::milliseconds delay);
    // Waits while the route is stalled, and gives what befalls the request then; nothing once the server is ending.
    std::optional<Mishap> awaitStall(const std::string& path);

    mutable std::mutex mutex;
    std::condition_variable changed;
    std::map<std::string, Mishap> byPath;
    std::map<int, std::string> held; // each waiting answer's ticket and path
    // The same for the stalled routes, which a client waits for as for any slow answer, and the mishap of the route
    // at the moment that each was let go: dropped meanwhile, it never runs.
    std::map<int, std::string> stalled;
    std::map<int, Mishap> unstalled;
    int lastTicket = 0;
    bool ended = false;
    std::deque<ReceivedRequest> received;
};

} // namespace practice
