/*
 * Takes each request through the mishap set for its path: it is noted, may stall before its route
 * runs, may get a replaced or rewritten answer, may be delayed or held, and is dated last. Request
 * threads sleep on one condition variable, each with a ticket in a map. change(), releaseOne() and
 * end() wake them after altering the shared state under the mutex.
 */
#include "practice/server/core/Mishaps.h"

#include <algorithm>
#include <ranges>

namespace practice {
namespace {

constexpr std::size_t kRequestsKept = 2000;

} // namespace

HttpAnswer Mishaps::pass(const HttpRequest& request, const std::function<HttpAnswer()>& runRoute,
                         const std::function<std::int64_t()>& clock)
{
    const ReceivedRequest noted{request.path, request.form};
    // A copy from this moment. Later changes do not reach its delay, replacement or rewrite,
    // whereas wait() looks up the hold afresh.
    Mishap mishap = note(noted);
    // What befalls a stalled request is what holds once it goes on: it may have been dropped meanwhile.
    if (mishap.stall) {
        const std::optional<Mishap> then = awaitStall(request.path);
        if (!then)
            return HttpAnswer{.lost = true};
        mishap = *then;
    }
    // A replacement means that the route does not run at all. The mutex is free here, so a slow
    // route does not block other requests.
    HttpAnswer answer = mishap.replacement ? *mishap.replacement : runRoute();
    if (mishap.rewrite && !answer.lost) {
        const auto rewritten = mishap.rewrite(noted, answer.body);
        // A rewrite that gives nothing loses the answer, and its body is emptied.
        answer.lost = !rewritten;
        answer.body = rewritten.value_or("");
    }
    wait(request.path, mishap.delay);
    // Read after the wait, so that time spent delayed or held shows in the date.
    answer.date = mishap.misdate ? mishap.misdate(clock()) : clock();
    return answer;
}

void Mishaps::change(const std::string& path, const std::function<void(Mishap&)>& edit)
{
    const std::lock_guard lock(mutex);
    // Runs under the mutex, which is not recursive: an edit that called back into this object
    // would deadlock.
    edit(byPath[path]);
    // An entry without any mishap has to go, because even an empty one would hide the entry for
    // every route from its path.
    std::erase_if(byPath, [](const auto& entry) { return !entry.second.any(); });
    // Checks the waiting answers of all paths, since a change to the entry for every route also
    // touches paths without their own.
    std::erase_if(held, [&](const auto& entry) { return !mishapOf(entry.second).hold; });
    std::erase_if(stalled, [&](const auto& entry) {
        const Mishap now = mishapOf(entry.second);
        // Saved now, so that a later change() cannot alter what the request meets before its
        // thread wakes.
        if (!now.stall)
            unstalled[entry.first] = now;
        return !now.stall;
    });
    changed.notify_all();
}

void Mishaps::releaseOne(const std::string& path, bool oldest)
{
    const std::lock_guard lock(mutex);
    const auto isOfPath = [&](const auto& entry) { return entry.second == path; };
    // Tickets only grow and the map is sorted by them, so the first match is the one held longest.
    if (oldest) {
        if (const auto found = std::ranges::find_if(held, isOfPath); found != held.end())
            held.erase(found);
    } else if (const auto found = std::ranges::find_if(held | std::views::reverse, isOfPath);
               found != std::ranges::rend(held)) {
        // A reverse iterator's base() lies one element further on. With tickets 3, 5 and 8 and a
        // match at 8, base() is the end, and stepping once more before base() gives 8 itself.
        held.erase(std::next(found).base());
    }
    changed.notify_all();
}

void Mishaps::end()
{
    const std::lock_guard lock(mutex);
    ended = true;
    changed.notify_all();
}

int Mishaps::heldCount() const
{
    const std::lock_guard lock(mutex);
    return static_cast<int>(held.size());
}

std::vector<ReceivedRequest> Mishaps::requests(const std::string& path) const
{
    const std::lock_guard lock(mutex);
    std::vector<ReceivedRequest> found;
    for (const ReceivedRequest& request : received)
        if (path == PracticeServer::kEveryRoute || request.path == path)
            found.push_back(request);
    return found;
}

void Mishaps::clearRequests()
{
    const std::lock_guard lock(mutex);
    received.clear();
}

Mishap Mishaps::note(const ReceivedRequest& request)
{
    const std::lock_guard lock(mutex);
    received.push_back(request);
    if (received.size() > kRequestsKept)
        received.pop_front();
    return mishapOf(request.path);
}

Mishap Mishaps::mishapOf(const std::string& path) const
{
    // A path's own entry replaces the one for every route completely; the two are not merged.
    const auto found = byPath.find(byPath.contains(path) ? path : PracticeServer::kEveryRoute);
    return found == byPath.end() ? Mishap{} : found->second;
}

void Mishaps::wait(const std::string& path, std::chrono::milliseconds delay)
{
    std::unique_lock lock(mutex);
    // The predicate sends the thread back to sleep when a change meant for others wakes it, so
    // only end() cuts a delay short.
    if (delay.count() > 0)
        changed.wait_for(lock, delay, [&] { return ended; });
    if (!mishapOf(path).hold)
        return;
    const int ticket = ++lastTicket;
    held[ticket] = path;
    changed.wait(lock, [&] { return ended || !held.contains(ticket); });
}

std::optional<Mishap> Mishaps::awaitStall(const std::string& path)
{
    std::unique_lock lock(mutex);
    // The stall may have been lifted since note() gave up the mutex. A ticket taken now would then
    // wait for a release that has already happened.
    if (!mishapOf(path).stall)
        return mishapOf(path);
    const int ticket = ++lastTicket;
    stalled[ticket] = path;
    changed.wait(lock, [&] { return ended || unstalled.contains(ticket); });
    // Ending wins over a release, so a request that was let go but had not yet woken is dropped
    // too.
    if (ended)
        return std::nullopt;
    const Mishap then = unstalled[ticket];
    unstalled.erase(ticket);
    return then;
}

} // namespace practice
