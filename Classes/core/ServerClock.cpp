#include "Classes/core/ServerClock.h"

#include "engine/base/Clock.h"
#include "engine/base/Notifications.h"

#include <algorithm>
#include <cstdlib>
#include <deque>
#include <optional>

namespace serverClock {
namespace {

/// How many of the latest answers count as recent.
constexpr std::size_t kRecentAnswers = 8;
/// Further than an answer can be late: the client gives up on an exchange after a minute.
constexpr std::int64_t kFarMilliseconds = 60 * 1000;

/// Of each recent answer that agrees with the others, the server's time less the steady clock's at its arrival, in
/// milliseconds; the oldest first.
std::deque<std::int64_t> s_recent;
/// Of the last answer, when it was far from the recent ones.
std::optional<std::int64_t> s_stray;

/// The server's time less the steady clock's.
std::optional<std::int64_t> aheadOfSteady()
{
    if (s_recent.empty())
        return std::nullopt;
    return std::ranges::max(s_recent);
}

bool far(std::int64_t ahead, std::int64_t from)
{
    return std::abs(ahead - from) > kFarMilliseconds;
}

void take(std::int64_t ahead)
{
    const std::optional<std::int64_t> before = aheadOfSteady();
    if (!before || !far(ahead, *before)) {
        s_recent.push_back(ahead);
        if (s_recent.size() > kRecentAnswers)
            s_recent.pop_front();
        s_stray.reset();
    } else if (s_stray && !far(ahead, *s_stray)) {
        s_recent = {*s_stray, ahead};
        s_stray.reset();
    } else {
        s_stray = ahead;
    }
    if (aheadOfSteady() != before)
        engine::post(kMoved);
}

} // namespace

void learn(const engine::HttpResponse& response)
{
    if (!response.succeeded || response.receivedAt == 0)
        return;
    if (const auto date = engine::http::parseDate(response.header("Date")))
        take(*date * 1000 - response.receivedAt);
}

std::int64_t seconds()
{
    const std::optional<std::int64_t> ahead = aheadOfSteady();
    if (!ahead)
        return engine::clock::seconds();
    return (*ahead + engine::clock::steadyMilliseconds()) / 1000;
}

void forget()
{
    s_recent.clear();
    s_stray.reset();
}

} // namespace serverClock
