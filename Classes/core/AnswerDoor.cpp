#include "Classes/core/AnswerDoor.h"

#include "Classes/core/Envelope.h"
#include "Classes/core/GameRequest.h"
#include "Classes/core/Session.h"
#include "Classes/data/DataCenter.h"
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
bool s_doubted = false;

/// Asks for the profile again when an answer leaves a value in doubt, and stores what the answer says, showing nothing.
class Recheck : public Object {
public:
    static Recheck* instance()
    {
        if (!s_instance)
            s_instance = makeRef<Recheck>();
        return s_instance;
    }
    static void forget() { s_instance = nullptr; }

    void ask()
    {
        // An answer to the one in flight may reflect the server before the doubtful answer was acted on.
        if (!inFlightFor.empty() && Session::isCurrent(inFlightFor)) {
            again = true;
            return;
        }
        DataCenter& store = *DataCenter::getInstance();
        again = false;
        inFlightFor.clear();
        if (!store.currentServer || store.loginUid.empty())
            return;
        inFlightFor = "token=" + store.token;
        // The VIP page's list carries the profile's counts, and the server neither grants nor spends for it.
        GameRequest::getInstance()->vipAwards(this);
    }

    void respCallback(const HttpResponse& response)
    {
        // One that only its request kept alive belongs to a store that has been dropped.
        if (this != s_instance)
            return;
        inFlightFor.clear();
        if (std::exchange(again, false))
            s_doubted = true;
        const auto answer = Envelope::read(response);
        if (!answer || !answer->succeeded())
            return;
        DataCenter& store = *DataCenter::getInstance();
        store.updateSelfInfo(answer->data()["user_info"]);
        store.updateVipAwards(answer->data());
    }

private:
    static inline Ref<Recheck> s_instance;
    std::string inFlightFor; ///< the session's form of the request in flight, if any
    bool again = false;
};

} // namespace

Sequence stamp()
{
    return ++s_lastSent;
}

Sequence lastStamped()
{
    return s_lastSent;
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
    if (!outer && std::exchange(s_doubted, false))
        Recheck::instance()->ask();
}

Sequence current()
{
    return s_inHand ? s_inHand->sent : s_lastSent + 1;
}

void doubt()
{
    if (s_inHand)
        s_doubted = true;
}

void forgetDoubts()
{
    s_doubted = false;
    Recheck::forget();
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
