/*
 * Runs the server inside the caller's process: a listener takes the HTTP requests, the mishaps
 * decide whether, when and in what form each is answered, and the game makes the answers. The
 * operations below change or read that shared state while requests are being served. When control
 * is on, requests under its prefix go to the control instead, so a starter in another process can
 * reach the same operations.
 */
#include "practice/server/PracticeServer.h"

#include "practice/server/Control.h"
#include "practice/server/core/Game.h"
#include "practice/server/core/Listener.h"
#include "practice/server/core/Loopback.h"
#include "practice/server/core/Mishaps.h"

namespace practice {

// The listener is built first because the game needs its port: with port 0 the real number is
// known only once the socket listens.
struct PracticeServer::Parts {
    Parts(const ServerOptions& options, PracticeServer& server)
        : listener(options.socket >= 0 ? options.socket : loopback::listen(options.port),
                   options.control ? std::string(Control::kPrefix) : std::string()),
          game(options.database, listener.port(), options.seed.value_or(std::random_device{}()))
    {
        // Set before the listener starts, since the handler reads control on the server's threads
        // without a lock.
        if (options.control)
            control.emplace(server);
        listener.start([this](const HttpRequest& request) {
            // Orders go round the mishaps, so a hold on every route cannot catch the release that
            // is meant to end it.
            if (control && request.path.starts_with(Control::kPrefix))
                return control->answer(request);
            return mishaps.pass(
                request, [&] { return game.answer(request); }, [&] { return game.now(); });
        });
    }

    ~Parts()
    {
        // Waiting requests are let go before the listener stops: one may be inside a question to
        // the starter, another held by a mishap.
        if (control)
            control->end();
        mishaps.end();
        listener.stop();
    }

    Listener listener;
    Game game;
    Mishaps mishaps;
    std::optional<Control> control;
};

PracticeServer::PracticeServer(const ServerOptions& options) : parts(std::make_unique<Parts>(options, *this)) {}

PracticeServer::~PracticeServer() = default;

void PracticeServer::awaitReady()
{
    parts->game.awaitReady();
}

int PracticeServer::port() const
{
    return parts->listener.port();
}

std::string PracticeServer::address() const
{
    return loopback::address(port());
}

void PracticeServer::setClock(std::function<std::int64_t()> clock)
{
    parts->game.setClock(std::move(clock));
}

void PracticeServer::setTime(std::int64_t seconds)
{
    // The clock becomes a function that gives the same second at each call, until setClock() or
    // setTime() replaces it.
    setClock([seconds] { return seconds; });
}

void PracticeServer::setSeed(std::uint32_t seed)
{
    parts->game.setSeed(seed);
}

void PracticeServer::hold(const std::string& path)
{
    parts->mishaps.change(path, [](Mishap& mishap) { mishap.hold = true; });
}

void PracticeServer::stall(const std::string& path)
{
    parts->mishaps.change(path, [](Mishap& mishap) { mishap.stall = true; });
}

void PracticeServer::release(const std::string& path)
{
    // Clears these two flags only; a delay, replacement, rewrite or misdate of the route stays in
    // force.
    parts->mishaps.change(path, [](Mishap& mishap) { mishap.hold = mishap.stall = false; });
}

void PracticeServer::releaseOldest(const std::string& path)
{
    parts->mishaps.releaseOne(path, true);
}

void PracticeServer::releaseNewest(const std::string& path)
{
    parts->mishaps.releaseOne(path, false);
}

void PracticeServer::delay(const std::string& path, std::chrono::milliseconds time)
{
    parts->mishaps.change(path, [&](Mishap& mishap) { mishap.delay = time; });
}

void PracticeServer::drop(const std::string& path)
{
    // Shares its field with replace() and refuse(), so the latest of the three calls for a path
    // wins.
    parts->mishaps.change(path, [](Mishap& mishap) { mishap.replacement = HttpAnswer{.lost = true}; });
}

void PracticeServer::replace(const std::string& path, std::string answer, int httpStatus)
{
    parts->mishaps.change(
        path, [&](Mishap& mishap) { mishap.replacement = HttpAnswer{.body = answer, .status = httpStatus}; });
}

void PracticeServer::refuse(const std::string& path, int code, const std::string& message)
{
    // Sent with replace()'s default status of 200: the refusal is told by the envelope, not by
    // HTTP.
    replace(path, refusalEnvelope(Refusal(message, static_cast<Code>(code))));
}

void PracticeServer::rewrite(const std::string& path, Rewrite rewrite)
{
    parts->mishaps.change(path, [&](Mishap& mishap) { mishap.rewrite = rewrite; });
}

void PracticeServer::misdate(const std::string& path, Misdate misdate)
{
    parts->mishaps.change(path, [&](Mishap& mishap) { mishap.misdate = misdate; });
}

void PracticeServer::restore(const std::string& path)
{
    // A whole new Mishap takes the place of the old, so settings made by several calls end
    // together.
    parts->mishaps.change(path, [](Mishap& mishap) { mishap = {}; });
}

int PracticeServer::heldCount() const
{
    return parts->mishaps.heldCount();
}

std::vector<Granted> PracticeServer::grants(std::size_t from) const
{
    return parts->game.grants(from);
}

std::vector<ReceivedRequest> PracticeServer::requests(const std::string& path) const
{
    return parts->mishaps.requests(path);
}

void PracticeServer::clearRequests()
{
    parts->mishaps.clearRequests();
}

void PracticeServer::expireSessions()
{
    parts->game.expireSessions();
}

void PracticeServer::createRole(const RoleKey& key, const std::string& nickname)
{
    parts->game.createRole(key, nickname);
}

Player PracticeServer::player(const std::optional<RoleKey>& key) const
{
    return parts->game.savedPlayer(key);
}

void PracticeServer::editPlayer(const std::function<void(Player&)>& edit, const std::optional<RoleKey>& key)
{
    // The edit works on the call's own player, not on a copy that would have to be put back.
    parts->game.withRole(key, [&](Call& call) { edit(call.player()); });
}

int PracticeServer::platformBalance(const std::string& account) const
{
    return parts->game.platformBalance(account);
}

void PracticeServer::grant(const std::string& items, const std::optional<RoleKey>& key)
{
    // Goes through Call::grant(), so ranges are drawn and a level gained brings its stamina, as in
    // a request.
    parts->game.withRole(key, [&](Call& call) { call.grant(parseItems(items)); });
}

} // namespace practice
