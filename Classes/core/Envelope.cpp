/*
 * Turns an HTTP response into parsed JSON and tells the player when an answer failed. Only the
 * transport's `succeeded` flag stops read(); the status code is logged but decides nothing, so an
 * error page is still parsed.
 */
#include "Classes/core/Envelope.h"

#include "Classes/core/CommonUtil.h"
#include "Classes/core/Logging.h"
#include "Classes/core/Toast.h"
#include "engine/base/Log.h"

using namespace engine;

std::optional<Envelope> Envelope::read(const HttpResponse& response)
{
    log("response code: %ld", response.status);
    if (!response.succeeded) {
        log("response failed");
        logMasked("error buffer: ", response.error);
        return std::nullopt;
    }
    logMasked("resp=", response.body);
    return Envelope{Json::parse(response.body)};
}

std::string Envelope::messageOrUnknown() const
{
    // The fallback is for a missing key only: a "msg" that is there but empty comes back empty.
    return json.has("msg") ? message() : "未知错误";
}

void Envelope::reportFailure(std::string text)
{
    CommonUtil::playEffect("sound/error.wav");
    Toast::show(std::move(text));
}
