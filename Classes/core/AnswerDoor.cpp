#include "Classes/core/AnswerDoor.h"

#include "Classes/core/Session.h"
#include "engine/base/Log.h"

#include <utility>

using namespace engine;

namespace door {

namespace {

/// The answer being handled.
struct InHand {
    Sequence sent = 0;
    Gains gains;
};

Sequence s_lastSent = 0;
InHand* s_inHand = nullptr;

} // namespace

Sequence stamp()
{
    return ++s_lastSent;
}

void pass(Sequence sent, bool inSession, const HttpResponse& response, const Callback<const HttpResponse&>& handler)
{
    if (inSession && !Session::isCurrent(*response.request)) {
        log("dropped an answer to a session that has ended: %s", response.request->tag.c_str());
        return;
    }
    InHand answer{sent, {}};
    InHand* const outer = std::exchange(s_inHand, &answer);
    handler(response);
    s_inHand = outer;
}

Sequence current()
{
    return s_inHand ? s_inHand->sent : s_lastSent + 1;
}

bool takes(Sequence& setBy)
{
    const Sequence now = current();
    if (now < setBy)
        return false;
    setBy = now;
    return true;
}

namespace {

Gains& held()
{
    static Gains outside;
    return s_inHand ? s_inHand->gains : outside;
}

} // namespace

const Gains& gains()
{
    return held();
}

void noteGains(Gains gains)
{
    held() = std::move(gains);
}

bool Stamps::takes(std::string_view key)
{
    auto found = setBy.find(key);
    if (found == setBy.end())
        found = setBy.emplace(std::string(key), 0).first;
    return door::takes(found->second);
}

bool Stamps::wouldTake(std::string_view key) const
{
    const auto found = setBy.find(key);
    return found == setBy.end() || current() >= found->second;
}

} // namespace door
