/*
 * Acts as the HTTP gate for as long as it lives: sent() decides once per request whether its
 * answer is kept, and opens() says whether it may go. Both share the kept map, while step() moves
 * on the count that makes entries due.
 */
#include "tests/support/LateDelivery.h"

#include "engine/base/Clock.h"
#include "tests/support/Monkey.h"

#include <algorithm>

using namespace engine;

namespace drive {
namespace {

constexpr int kKeptPercent = 50;
constexpr int kMostSteps = 12;
/// On the game's clock, far below the HTTP client's own limit, for steps that take long.
constexpr std::int64_t kMostMilliseconds = 15'000;

/// The part of the address after its host.
std::string_view routeOf(std::string_view url)
{
    const std::size_t scheme = url.find("://");
    const std::size_t path = url.find('/', scheme == std::string_view::npos ? 0 : scheme + 3);
    return path == std::string_view::npos ? std::string_view{} : url.substr(path);
}

} // namespace

LateDelivery::LateDelivery(std::uint32_t seed) : seed(seed)
{
    http::setGate(this);
}

LateDelivery::~LateDelivery()
{
    http::setGate(nullptr);
}

void LateDelivery::sent(const HttpRequest& request, unsigned serial)
{
    if (sentWatch)
        sentWatch(request);
    // Counted even after end(). The unsigned arithmetic wraps, which is harmless for a seed.
    std::uint32_t mixed = seed * 7919 + ++sentCount;
    for (const unsigned char letter : routeOf(request.url))
        mixed = mixed * 31 + letter;
    Dice dice(mixed);
    if (ended || !dice.chance(kKeptPercent))
        return;
    // The roll gives 0 to 11, so an answer sent at step 4 is due at step 5 to 16.
    kept[serial] = {.dueStep = steps + 1 + dice.roll(kMostSteps),
                    .dueMilliseconds = clock::milliseconds() + kMostMilliseconds};
}

bool LateDelivery::opens(unsigned serial)
{
    const auto found = kept.find(serial);
    if (found == kept.end())
        return true;
    if (!ended && !isDue(found->second))
        return false;
    kept.erase(found);
    return true;
}

bool LateDelivery::isDue(const Kept& answer) const
{
    return steps >= answer.dueStep || clock::milliseconds() >= answer.dueMilliseconds;
}

void LateDelivery::step()
{
    ++steps;
}

void LateDelivery::releaseAll()
{
    kept.clear();
}

void LateDelivery::end()
{
    ended = true;
    kept.clear();
}

int LateDelivery::heldCount() const
{
    // Leaves out answers that are due but not yet fetched.
    return static_cast<int>(std::ranges::count_if(kept, [this](const auto& entry) { return !isDue(entry.second); }));
}

} // namespace drive
