/*
 * Performs one HTTP POST on a thread of its own, started by the constructor. That thread sets up
 * an easy handle and drives it through a multi handle until it ends, runs out of time or is
 * abandoned, while the library's callbacks fill the response on the same thread. Other threads
 * step in only through abandon(), which sets a flag and wakes the poll. The flag that says the
 * exchange is over is raised last, once the response is final.
 */
#include "engine/net/Exchange.h"

#include "engine/base/Clock.h"
#include "engine/base/Strings.h"
#include "engine/net/Curl.h"

#include <algorithm>
#include <memory>
#include <string_view>

namespace engine::http {
namespace {

// The longest single wait, after which the loop looks at the flag and the clock again.
constexpr int kPollMilliseconds = 1000;

using Easy = std::unique_ptr<CURL, decltype(&curl_easy_cleanup)>;
using HeaderList = std::unique_ptr<curl_slist, decltype(&curl_slist_free_all)>;

// The library copies each line but not the list itself, so the list must live as long as the
// transfer. No lines give a null list, which adds no headers.
HeaderList listOf(const CurlLibrary& curl, const std::vector<std::string>& lines)
{
    curl_slist* list = nullptr;
    for (const std::string& line : lines)
        list = curl.slistAppend(list, line.c_str());
    return {list, curl.slistFreeAll};
}

// The result points into the argument's bytes. Nothing but blanks gives an empty view, which is
// how receiveHeader knows the line that ends the headers.
std::string_view trimmed(std::string_view text)
{
    constexpr std::string_view kBlanks = " \t\r\n";
    const std::size_t first = text.find_first_not_of(kBlanks);
    if (first == std::string_view::npos)
        return {};
    return text.substr(first, text.find_last_not_of(kBlanks) - first + 1);
}

bool isLoopback(const std::string& url)
{
    // The host comes without its port, and an IPv6 one keeps its brackets.
    const std::string host = hostOf(url);
    return host == "127.0.0.1" || host == "localhost" || host == "[::1]";
}

} // namespace

std::string hostOf(const std::string& url)
{
    // The library would take a bare path's first word for the host.
    const CurlLibrary* curl = curlLibrary();
    if (url.starts_with('/') || !curl)
        return {};
    const std::unique_ptr<CURLU, decltype(&curl_url_cleanup)> parsed{curl->url(), curl->urlCleanup};
    char* found = nullptr;
    // The default scheme lets an address without one parse too: "name/path" gives "name".
    if (curl->urlSet(parsed.get(), CURLUPART_URL, url.c_str(), CURLU_DEFAULT_SCHEME) != CURLUE_OK ||
        curl->urlGet(parsed.get(), CURLUPART_HOST, &found, 0) != CURLUE_OK)
        return {};
    std::string host = found;
    // The library allocated this string, so its own function must free it, after the copy.
    curl->free(found);
    return host;
}

std::optional<std::int64_t> parseDate(const std::string& text)
{
    // The library would take a date without its time of day for midnight.
    const CurlLibrary* curl = curlLibrary();
    // A time such as 08:49:37 has exactly two colons.
    if (std::ranges::count(text, ':') != 2 || !curl)
        return std::nullopt;
    const std::int64_t moment = curl->getdate(text.c_str(), nullptr);
    // The library answers -1 for what it cannot read, so moments before 1970 are refused as well.
    if (moment < 0)
        return std::nullopt;
    return moment;
}

// The thread may run before the constructor returns. Members are initialised in the order of their
// declaration, not of this list, so the thread must be declared after all that run() uses. The
// deadline counts from here, not from the connection.
Exchange::Exchange(const HttpRequest& request, const Limits& limits)
    : url(request.url), body(request.body), headers(request.headers), limits(limits),
      deadline(clock::steadyMilliseconds() + limits.whole.count()), curl(curlLibrary()),
      multi(curl ? curl->multiInit() : nullptr), thread(&Exchange::run, this)
{
}

Exchange::~Exchange()
{
    abandon();
    // The thread uses the multi handle to its end, so it is joined before the handle is cleaned
    // up.
    thread.join();
    if (multi)
        curl->multiCleanup(multi);
}

void Exchange::abandon()
{
    // The flag is set before the wakeup: the other way round, the loop could wake, find nothing
    // changed and poll again.
    abandoned = true;
    if (multi)
        curl->multiWakeup(multi);
}

HttpResponse Exchange::giveUp()
{
    abandon();
    // A separate response is returned because the thread may still be writing its own. The join is
    // left to the destructor.
    HttpResponse failure;
    failure.error = format("no answer within %lld ms", static_cast<long long>(limits.whole.count()));
    return failure;
}

std::size_t Exchange::receive(char* bytes, std::size_t size, std::size_t count, void* exchange)
{
    auto& self = *static_cast<Exchange*>(exchange);
    const std::size_t length = size * count;
    // The library hands over the body already unpacked, so the limit counts unpacked bytes.
    if (self.response.body.size() + length > self.limits.answerBytes) {
        self.response.error = "The answer is too large";
        // Taking fewer bytes than offered makes the library end the transfer with an error;
        // transfer() keeps this message in place of the library's.
        return 0;
    }
    self.response.body.append(bytes, length);
    return length;
}

std::size_t Exchange::receiveHeader(char* bytes, std::size_t size, std::size_t count, void* exchange)
{
    auto& self = *static_cast<Exchange*>(exchange);
    const std::size_t length = size * count;
    const std::string_view line = trimmed({bytes, length});
    // A status line opens the fields of another answer, as after "100 Continue"; an empty line ends them.
    if (line.starts_with("HTTP/"))
        self.response.headers.clear();
    else if (line.empty())
        self.response.receivedAt = clock::steadyMilliseconds();
    else if (const std::size_t colon = line.find(':'); colon != std::string_view::npos)
        self.response.headers.emplace_back(trimmed(line.substr(0, colon)), trimmed(line.substr(colon + 1)));
    // Lines that are passed over count as taken too, since any other number would end the
    // transfer.
    return length;
}

void Exchange::run()
{
    transfer();
    // A failed exchange hands out no partial answer, but its error and status stay.
    if (!response.succeeded) {
        response.body.clear();
        response.headers.clear();
    }
    endedAt = clock::steadyMilliseconds();
    over = true;
}

void Exchange::transfer()
{
    // The library would take a bare path's first word for the host, and send the form there.
    if (url.starts_with('/')) {
        response.error = "the address names no host";
        return;
    }
    if (!multi) {
        response.error = "there is no HTTP library";
        return;
    }
    const HeaderList headerList = listOf(*curl, headers);
    // Declared before the easy handle, and so destroyed after it, because the handle keeps a
    // pointer to this buffer.
    char details[CURL_ERROR_SIZE] = "";
    const Easy easy{curl->easyInit(), curl->easyCleanup};
    // The option's value travels as a variadic argument, so its type must be exactly what the
    // library reads: hence the casts to long and curl_off_t below. The body is not copied and must
    // stay unchanged until the transfer ends.
    const auto set = [&](CURLoption option, auto value) { curl->easySetopt(easy.get(), option, value); };
    set(CURLOPT_URL, url.c_str());
    set(CURLOPT_DEFAULT_PROTOCOL, "http");
    set(CURLOPT_PROTOCOLS_STR, "http,https");
    // A proxy named by the environment could not reach this machine's own servers.
    if (isLoopback(url))
        set(CURLOPT_NOPROXY, "*");
    set(CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(body.size()));
    set(CURLOPT_POSTFIELDS, body.data());
    set(CURLOPT_HTTPHEADER, headerList.get());
    set(CURLOPT_ACCEPT_ENCODING, "gzip,deflate");
    set(CURLOPT_CONNECTTIMEOUT_MS, static_cast<long>(limits.connecting.count()));
    set(CURLOPT_NOSIGNAL, 1L);
    // Giving up must not wait for a name lookup that hangs.
    set(CURLOPT_QUICK_EXIT, 1L);
    set(CURLOPT_ERRORBUFFER, details);
    set(CURLOPT_WRITEFUNCTION, &Exchange::receive);
    set(CURLOPT_WRITEDATA, this);
    set(CURLOPT_HEADERFUNCTION, &Exchange::receiveHeader);
    set(CURLOPT_HEADERDATA, this);

    curl->multiAddHandle(multi, easy.get());
    int running = 0;
    bool late = false;
    // The count of running transfers falls to 0 when this one ends, well or badly; the result is
    // read after the loop.
    while (!abandoned && curl->multiPerform(multi, &running) == CURLM_OK && running > 0) {
        // The whole exchange is timed on the steady clock, which the library does not know of.
        const std::int64_t left = deadline - clock::steadyMilliseconds();
        if (left <= 0) {
            late = true;
            break;
        }
        // With 5000 ms left this waits at most 1000, with 300 left at most 300.
        curl->multiPoll(multi, nullptr, 0, static_cast<int>(std::min<std::int64_t>(left, kPollMilliseconds)), nullptr);
    }

    int queued = 0;
    // Without a message the transfer did not finish: the deadline passed, it was abandoned, or the
    // multi handle failed.
    const CURLMsg* outcome = curl->multiInfoRead(multi, &queued);
    const CURLcode result = outcome ? outcome->data.result
                            : late  ? CURLE_OPERATION_TIMEDOUT
                                    : CURLE_ABORTED_BY_CALLBACK;
    curl->easyGetinfo(easy.get(), CURLINFO_RESPONSE_CODE, &response.status);
    // The result was copied above because removing the handle invalidates the message. The handle
    // must leave the multi handle before it is cleaned up on return.
    curl->multiRemoveHandle(multi, easy.get());

    // Success means that an answer arrived whole, whatever its status: a 404 succeeds too, and a
    // redirect is returned, not followed.
    response.succeeded = result == CURLE_OK;
    // The message set by receive() comes first, then the library's details, then the general text
    // for the code.
    if (!response.succeeded && response.error.empty())
        response.error = details[0] != '\0' ? details : curl->easyStrerror(result);
}

} // namespace engine::http
