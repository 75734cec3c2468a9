#include "tests/support/LateDelivery.h"

using practice::PracticeServer;

namespace drive {
namespace {

constexpr int kKeptPercent = 50;
constexpr int kMostSteps = 12;
/// Far below the HTTP client's own limit, for the steps that wait long.
constexpr auto kMostTime = std::chrono::seconds(15);

} // namespace

LateDelivery::LateDelivery(PracticeServer& server, std::uint32_t seed) : server(server)
{
    // The route has run when the answer reaches this, so a late answer is one that the server has already acted on.
    server.rewrite(PracticeServer::kEveryRoute, [seed, holding = holding](const practice::ReceivedRequest& request,
                                                                          std::string answer) {
        std::unique_lock lock(holding->mutex);
        std::uint32_t mixed = seed * 7919 + ++holding->answers[request.path];
        for (const unsigned char letter : request.path)
            mixed = mixed * 31 + letter;
        Dice dice(mixed);
        if (holding->ended || !dice.chance(kKeptPercent))
            return std::optional(std::move(answer));
        const int ticket = ++holding->lastTicket;
        holding->kept[ticket] = {.steps = 1 + dice.roll(kMostSteps), .since = std::chrono::steady_clock::now()};
        holding->changed.wait(lock, [&] { return holding->ended || !holding->kept.contains(ticket); });
        return std::optional(std::move(answer));
    });
}

LateDelivery::~LateDelivery()
{
    {
        const std::lock_guard lock(holding->mutex);
        holding->ended = true;
        holding->kept.clear();
    }
    holding->changed.notify_all();
    server.restore(PracticeServer::kEveryRoute);
}

void LateDelivery::step()
{
    const auto now = std::chrono::steady_clock::now();
    {
        const std::lock_guard lock(holding->mutex);
        for (auto kept = holding->kept.begin(); kept != holding->kept.end();) {
            const bool due = --kept->second.steps <= 0 || now - kept->second.since > kMostTime;
            kept = due ? holding->kept.erase(kept) : std::next(kept);
        }
    }
    holding->changed.notify_all();
}

void LateDelivery::releaseAll()
{
    {
        const std::lock_guard lock(holding->mutex);
        holding->kept.clear();
    }
    holding->changed.notify_all();
}

int LateDelivery::heldCount() const
{
    const std::lock_guard lock(holding->mutex);
    return static_cast<int>(holding->kept.size());
}

} // namespace drive
