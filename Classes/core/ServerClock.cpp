#include "Classes/core/ServerClock.h"

#include "engine/base/Clock.h"

#include <optional>

namespace serverClock {
namespace {

/// The server's time less the steady clock's, in milliseconds, from the last answer that told it.
std::optional<std::int64_t> s_aheadOfSteady;

} // namespace

void learn(const engine::HttpResponse& response)
{
    if (!response.succeeded || response.receivedAt == 0)
        return;
    if (const auto date = engine::http::parseDate(response.header("Date")))
        s_aheadOfSteady = *date * 1000 - response.receivedAt;
}

std::int64_t seconds()
{
    if (!s_aheadOfSteady)
        return engine::clock::seconds();
    return (*s_aheadOfSteady + engine::clock::steadyMilliseconds()) / 1000;
}

void forget()
{
    s_aheadOfSteady.reset();
}

} // namespace serverClock
