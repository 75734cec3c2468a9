// What the listener asks of the HTTP library. It sits in a module of its own, which a program opens only when it
// starts a server: the library and what it links take longer to load than anything else before the game's first frame.
#pragma once

#include "practice/server/core/Http.h"

#include <functional>
#include <string>

namespace practice {

using HttpHandler = std::function<HttpAnswer(const HttpRequest&)>;
struct HttpService;

/// Answers on the socket, which listens already and is the service's from then on, on threads of its own; returns
/// once it does. The bodies of requests to paths that begin with `unbounded`, when it is not empty, may be of any size.
using StartHttp = HttpService*(int socket, const std::string& unbounded, const HttpHandler& handler);
/// Returns once every request in progress has been answered, and closes the socket.
using StopHttp = void(HttpService*);

constexpr const char* kHttpModule = "brivanta-http.so";
constexpr const char* kStartHttp = "brivantaStartHttp";
constexpr const char* kStopHttp = "brivantaStopHttp";

} // namespace practice
