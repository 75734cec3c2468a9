// The HTTP client: POST requests, each on a thread of its own, answered on the main thread in a later frame.
#pragma once

#include "engine/base/Callback.h"
#include "engine/base/Object.h"

#include <chrono>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {

struct HttpResponse;

class HttpRequest : public Object {
public:
    /// Without a scheme it is http.
    std::string url;
    std::string body;
    std::vector<std::string> headers;
    /// For the caller; it may still be set after sending.
    std::string tag;
    /// Kept alive until the answer has been handled.
    Ref<Object> target;
    Callback<const HttpResponse&> handler;
};

struct HttpResponse {
    Ref<HttpRequest> request;
    /// Whether an answer came, whatever its status.
    bool succeeded = false;
    long status = 0;
    std::string body;
    std::string error;
    /// The answer's header fields, name and value, in the order they came.
    std::vector<std::pair<std::string, std::string>> headers;
    /// On the steady clock, when the header fields had come; 0 when none came.
    std::int64_t receivedAt = 0;

    /// The value of the last field of that name, whatever its case; empty when there is none.
    std::string header(std::string_view name) const;
};

namespace http {

/// Returns at once, and keeps the request alive until its answer has been handled.
void send(HttpRequest* request);

/// Requests whose answer has not been handled yet.
int countInFlight();
/// Hands over the answers that have come. The director calls it at the start of a frame.
void deliverAnswers();
/// Abandons every exchange, promptly; no handler is called.
void abandonAll();
/// Requests in flight that are still waiting for their answer.
int countUnanswered();

/// An exchange that breaks one of these ends as a failure. The whole exchange is timed from its sending on
/// clock::steadyMilliseconds(), so that a stepped clock times it as a phone's would; an answer that comes after that is
/// dropped. The connection alone is timed on the system's clock.
struct Limits {
    std::chrono::milliseconds connecting = std::chrono::seconds(30);
    std::chrono::milliseconds whole = std::chrono::seconds(60);
    /// Counted after decoding.
    std::size_t answerBytes = std::size_t{16} << 20;
};

/// Holds for the requests sent from now on.
void setLimits(const Limits& limits);
Limits limits();

/// Sees every answer just before its handler does, whoever sent the request. An empty one sees nothing.
void setAnswerWatch(std::function<void(const HttpResponse&)> watch);

/// Decides when each answer that has come is handed to its handler, in place of the start of the next frame.
class Gate {
public:
    virtual ~Gate() = default;
    /// The request has just been sent, and answered; `serial` is its place in the sending order of the process.
    virtual void sent(const HttpRequest& request, unsigned serial) = 0;
    /// Whether the answer to it may be handed over now. Asked at the start of a frame, in the sending order.
    virtual bool opens(unsigned serial) = 0;
};

/// While a gate is set, send waits until the answer has come (or the exchange has failed), so that a server acts on
/// the requests in the order they were sent and when an answer is handled depends on the gate alone, not on threads.
/// Null removes it; the answers it kept are then handed over in the next frame.
void setGate(Gate* gate);

/// The host that the address names, without its port; empty when it names none.
std::string hostOf(const std::string& url);

/// The moment that an HTTP date such as "Sun, 06 Nov 1994 08:49:37 GMT" names, in seconds since 1970; none for a
/// text that is no date.
std::optional<std::int64_t> parseDate(const std::string& text);

} // namespace http

} // namespace engine
