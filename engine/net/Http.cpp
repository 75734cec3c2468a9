#include "engine/net/Http.h"

#include "engine/base/Clock.h"
#include "engine/net/Exchange.h"

#include <algorithm>
#include <memory>
#include <ranges>
#include <thread>

namespace engine {
namespace {

/// Field names differ only in the case of ASCII letters, whatever the locale.
bool sameName(std::string_view one, std::string_view other)
{
    const auto lower = [](char letter) { return letter >= 'A' && letter <= 'Z' ? char(letter - 'A' + 'a') : letter; };
    return std::ranges::equal(one, other, {}, lower, lower);
}

} // namespace

std::string HttpResponse::header(std::string_view name) const
{
    const auto found = std::ranges::find_if(headers | std::views::reverse,
                                            [&](const auto& field) { return sameName(field.first, name); });
    return found != headers.rend() ? found->second : std::string();
}

} // namespace engine

namespace engine::http {
namespace {

struct Flight {
    Ref<HttpRequest> request;
    std::unique_ptr<Exchange> exchange;
    unsigned serial = 0;
    /// Whether the gate has kept its answer back: it comes only when the gate lets it through.
    bool kept = false;
};

/// Only the main thread touches it; an exchange's thread sees copies of the request's fields.
struct Client {
    std::vector<Flight> flights;
    Limits limits;
    unsigned sent = 0;
    std::function<void(const HttpResponse&)> watch;
    Gate* gate = nullptr;
};

Client& client()
{
    static Client instance;
    return instance;
}

} // namespace

void send(HttpRequest* request)
{
    if (!request)
        return;
    Client& self = client();
    self.flights.push_back({request, std::make_unique<Exchange>(*request, self.limits), ++self.sent});
    if (self.gate) {
        // No time passes on the steady clock while this waits, so it waits as long on the system's own.
        Exchange& exchange = *self.flights.back().exchange;
        const auto giveUp = std::chrono::steady_clock::now() + self.limits.whole;
        while (!exchange.isOver()) {
            if (std::chrono::steady_clock::now() > giveUp)
                exchange.abandon();
            std::this_thread::sleep_for(std::chrono::microseconds(100));
        }
        self.gate->sent(*request, self.sent);
    }
}

int countInFlight()
{
    return static_cast<int>(client().flights.size());
}

void deliverAnswers()
{
    // A handler may send or abandon, so search afresh each time, and leave what it sends for a later frame.
    auto& flights = client().flights;
    const std::int64_t now = clock::steadyMilliseconds();
    // An answer comes when its exchange ends or, if a gate has kept it back, when the gate lets it through.
    bool cameInTime = false;
    const auto isDue = [&, last = client().sent](Flight& flight) {
        if (flight.serial > last)
            return false;
        Gate* const gate = client().gate;
        const Exchange& exchange = *flight.exchange;
        const bool came = exchange.isOver() && (!gate || gate->opens(flight.serial));
        flight.kept = flight.kept || (exchange.isOver() && !came);
        cameInTime = came && (flight.kept ? now : exchange.getEndedAt()) < exchange.getDeadline();
        return came || now >= exchange.getDeadline();
    };
    for (auto due = std::ranges::find_if(flights, isDue); due != flights.end();
         due = std::ranges::find_if(flights, isDue)) {
        HttpResponse response = cameInTime ? due->exchange->takeResponse() : due->exchange->giveUp();
        response.request = std::move(due->request);
        flights.erase(due);
        if (Object* target = response.request->target)
            target->keepForFrame();
        if (client().watch)
            client().watch(response);
        response.request->handler(response);
    }
}

void abandonAll()
{
    const auto abandoned = std::exchange(client().flights, {});
    for (const Flight& flight : abandoned)
        flight.exchange->abandon();
}

int countUnanswered()
{
    return static_cast<int>(
        std::ranges::count_if(client().flights, [](const Flight& flight) { return !flight.exchange->isOver(); }));
}

void setLimits(const Limits& limits)
{
    client().limits = limits;
}

Limits limits()
{
    return client().limits;
}

void setGate(Gate* gate)
{
    client().gate = gate;
}

void setAnswerWatch(std::function<void(const HttpResponse&)> watch)
{
    client().watch = std::move(watch);
}

} // namespace engine::http
