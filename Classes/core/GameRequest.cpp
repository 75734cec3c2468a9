// The transport. The catalogue's operations are in the GameRequest sources beside this one.
#include "Classes/core/GameRequest.h"

#include "Classes/core/AnswerDoor.h"
#include "Classes/core/CommonUtil.h"
#include "Classes/core/Envelope.h"
#include "Classes/core/Logging.h"
#include "Classes/core/ServerClock.h"
#include "Classes/data/DataCenter.h"
#include "engine/base/Log.h"

using namespace engine;

namespace {

Ref<GameRequest> s_gameRequest;

/// Set while a watched call is sending.
struct Watch {
    Callback<> failed;
    int sent = 0;
};
Watch* s_watch = nullptr;

Callback<const HttpResponse&> watched(Callback<const HttpResponse&> handler, Callback<> failed)
{
    return [handler = std::move(handler), failed = std::move(failed)](const HttpResponse& response) {
        handler(response);
        if (!response.succeeded || !Envelope{Json::parse(response.body)}.succeeded())
            failed();
    };
}

/// Whether the form carries the session's token, so that its answer belongs to that session alone.
bool sentInSession(std::string_view body)
{
    constexpr std::string_view kToken = "token=";
    return body.starts_with(kToken) || body.find("&token=") != std::string_view::npos;
}

/// Whether the address is on the game server, whose clock gave the times that the game counts towards. The login and
/// payment servers are other machines, whose clocks may differ from it.
bool onGameServer(std::string_view url)
{
    const ServerInfo* server = DataCenter::getInstance()->currentServer;
    return server && url.starts_with(server->domain + '/');
}

/// Every answer goes through the door before its handler sees it.
Callback<const HttpResponse&> throughTheDoor(Callback<const HttpResponse&> handler, std::string_view body,
                                             door::Holdings holdings, bool tellsTheTime)
{
    const bool inSession = sentInSession(body);
    return [handler = std::move(handler), sent = door::stamp(inSession ? body : std::string_view{}, holdings),
            inSession, tellsTheTime](const HttpResponse& response) {
        // Also an answer that the door drops tells the server's time.
        if (tellsTheTime)
            serverClock::learn(response);
        door::pass(sent, inSession, response, handler);
    };
}

} // namespace

GameRequest* GameRequest::getInstance()
{
    if (!s_gameRequest)
        s_gameRequest = makeRef<GameRequest>();
    return s_gameRequest;
}

void GameRequest::destroyInstance()
{
    s_gameRequest = nullptr;
}

HttpRequest* GameRequest::request(std::string url, std::string body, door::Holdings holdings, Reply reply)
{
    logMasked("request url:", url);
    logMasked("request data:", body);

    const auto request = makeRef<HttpRequest>();
    request->url = std::move(url);
    request->body = std::move(body);
    request->headers = {"Accept-Encoding:gzip,deflate"};
    request->target = reply.target;
    request->handler = std::move(reply.handler);
    if (s_watch) {
        ++s_watch->sent;
        request->handler = watched(std::move(request->handler), s_watch->failed);
    }
    request->handler = throughTheDoor(std::move(request->handler), request->body, holdings, onGameServer(request->url));

    log("send request at:%lld", static_cast<long long>(CommonUtil::getCurrentTime()));
    http::send(request);
    return request;
}

HttpRequest* GameRequest::request(std::string url, const Map<Text>& fields, door::Holdings holdings, Reply reply)
{
    return request(std::move(url), CommonUtil::map2str(fields), holdings, std::move(reply));
}

void GameRequest::send(std::string url, std::string tag, door::Holdings holdings, Reply reply, const Form& form)
{
    request(std::move(url), form.text(), holdings, std::move(reply))->tag = std::move(tag);
}

int GameRequest::watchFailures(const std::function<void()>& sending, Callback<> failed)
{
    Watch watch{std::move(failed)};
    Watch* const outer = std::exchange(s_watch, &watch);
    sending();
    s_watch = outer;
    return watch.sent;
}

void GameRequest::sendToServer(std::string_view path, std::string tag, door::Holdings holdings, Reply reply,
                               const Form& form)
{
    // The timers outlive a return to the login screen, where the server list may name no current server.
    if (const ServerInfo* server = DataCenter::getInstance()->currentServer)
        send(server->domain + std::string(path), std::move(tag), holdings, std::move(reply), form);
}
