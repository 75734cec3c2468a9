#include "Classes/core/AnswerDoor.h"

#include "Classes/core/Envelope.h"
#include "Classes/core/GameRequest.h"
#include "Classes/core/Session.h"
#include "Classes/core/WaitDialog.h"
#include "Classes/data/DataCenter.h"
#include "engine/base/Clock.h"
#include "engine/base/Log.h"

#include <algorithm>
#include <utility>

using namespace engine;

namespace door {

namespace {

/// The answer being handled.
struct InHand {
    Sequence sent = 0;
    std::string token;
    Ref<Grant> grant;
};

/// What waits for a grant to be told.
struct Waiting {
    Ref<Grant> grant;
    Callback<const Gains&> then;
};

Sequence s_lastSent = 0;
InHand* s_inHand = nullptr;
bool s_doubted = false;
/// The requests that may change the holdings and whose exchange has not ended, with their session's token.
std::map<Sequence, std::string> s_awaited;
std::map<Sequence, Ref<Grant>> s_untold;
std::vector<Waiting> s_waiting;
Ref<WaitDialog> s_waitDialog;
std::function<void(const Grant&, std::int64_t)> s_tellWatch;
std::function<void(Sequence, const HttpResponse&, bool)> s_passWatch;

std::string tokenOf(std::string_view form)
{
    constexpr std::string_view kKey = "token=";
    std::size_t at = form.starts_with(kKey) ? 0 : form.find("&token=");
    if (at == std::string_view::npos)
        return {};
    at = form.find('=', at) + 1;
    return std::string(form.substr(at, form.find('&', at) - at));
}

/// Whether a request of the grant's session, sent before it, is still to be answered.
bool waitsForOlder(Sequence sent, const std::string& token)
{
    const auto end = s_awaited.lower_bound(sent);
    return std::any_of(s_awaited.begin(), end, [&](const auto& entry) { return entry.second == token; });
}

/// A reveal that waits belongs to the scene that it was asked on. Once that scene has been replaced (a return to the
/// sign-in screen, which keeps the session when the heartbeat fails) none of them shows, nor their wait dialog.
void forgetWaitsOfAnEndedScene()
{
    if (s_waitDialog && !s_waitDialog->isRunning()) {
        s_waiting.clear();
        s_waitDialog = nullptr;
    }
}

/// The reveals that wait lie under one wait dialog of their own, which no answer closes.
void showWaiting()
{
    if (s_waiting.empty()) {
        if (s_waitDialog)
            std::exchange(s_waitDialog, nullptr)->removeFromParent();
        return;
    }
    if (!s_waitDialog)
        s_waitDialog = WaitDialog::hold(tellWhatIsSettled);
}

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
        inFlightFor = Form::withToken().text();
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
        DataCenter::getInstance()->updateVipAwards(answer->data());
    }

private:
    static inline Ref<Recheck> s_instance;
    std::string inFlightFor; ///< the session's form of the request in flight, if any
    bool again = false;
};

} // namespace

Sequence stamp(std::string_view sentForm, Holdings holdings)
{
    ++s_lastSent;
    if (std::string token = tokenOf(sentForm); !token.empty() && holdings == Holdings::MayChange)
        s_awaited[s_lastSent] = std::move(token);
    return s_lastSent;
}

Sequence lastStamped()
{
    return s_lastSent;
}

void pass(Sequence sent, bool inSession, const HttpResponse& response, const Callback<const HttpResponse&>& handler)
{
    // The exchange has ended, on the HTTP client's clock: whatever lands after it gave up never comes this far.
    s_awaited.erase(sent);
    if (inSession && !Session::isCurrent(*response.request)) {
        log("dropped an answer to a session that has ended: %s", response.request->tag.c_str());
        if (s_passWatch)
            s_passWatch(sent, response, false);
        tellWhatIsSettled();
        return;
    }
    InHand answer{sent, inSession ? tokenOf(response.request->body) : std::string(), nullptr};
    InHand* const outer = std::exchange(s_inHand, &answer);
    handler(response);
    s_inHand = outer;
    if (s_passWatch)
        s_passWatch(sent, response, true);
    if (outer)
        return;
    if (std::exchange(s_doubted, false))
        Recheck::instance()->ask();
    tellWhatIsSettled();
}

bool answering()
{
    return s_inHand != nullptr;
}

std::string sessionInHand()
{
    return s_inHand ? s_inHand->token : std::string();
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

Ref<Grant> expectGrant(std::function<Gains()> tell)
{
    auto made = makeRef<Grant>();
    made->tell = std::move(tell);
    made->landedAt = clock::steadyMilliseconds();
    if (!s_inHand) {
        made->sent = current();
        made->tellNow();
        return made;
    }
    made->sent = s_inHand->sent;
    made->token = s_inHand->token;
    s_inHand->grant = made;
    // Told now if nothing older is awaited, so that an answer in order reveals as it always did. Others that this
    // answer settles are told once it has been handled whole.
    if (waitsForOlder(made->sent, made->token))
        s_untold[made->sent] = made;
    else
        made->tellNow();
    return made;
}

void Grant::tellNow()
{
    gains = tell();
    tell = nullptr;
    told = true;
    if (s_tellWatch)
        s_tellWatch(*this, clock::steadyMilliseconds() - landedAt);
}

Ref<Grant> nothingGranted()
{
    auto nothing = makeRef<Grant>();
    nothing->told = true;
    return nothing;
}

Ref<Grant> grant()
{
    return s_inHand && s_inHand->grant ? s_inHand->grant : nothingGranted();
}

void whenTold(Grant* grant, Callback<const Gains&> then)
{
    if (!grant)
        return;
    if (grant->isTold()) {
        then(grant->getGains());
        return;
    }
    forgetWaitsOfAnEndedScene();
    s_waiting.push_back({grant, std::move(then)});
    showWaiting();
}

void tellWhatIsSettled()
{
    for (auto untold = s_untold.begin(); untold != s_untold.end();) {
        Grant& grant = *untold->second;
        if (waitsForOlder(grant.sent, grant.token)) {
            ++untold;
            continue;
        }
        grant.tellNow();
        untold = s_untold.erase(untold);
    }

    forgetWaitsOfAnEndedScene();
    std::vector<Waiting> ready;
    std::erase_if(s_waiting, [&](Waiting& waiting) {
        if (!waiting.grant->token.empty() && !Session::isCurrent("token=" + waiting.grant->token))
            return true;
        if (!waiting.grant->isTold())
            return false;
        ready.push_back(std::move(waiting));
        return true;
    });
    showWaiting();
    std::ranges::stable_sort(ready, {}, [](const Waiting& waiting) { return waiting.grant->getSent(); });
    for (Waiting& waiting : ready)
        waiting.then(waiting.grant->getGains());
}

Sequence oldestUnsettled()
{
    Sequence oldest = s_inHand ? s_inHand->sent : s_lastSent + 1;
    if (!s_awaited.empty())
        oldest = std::min(oldest, s_awaited.begin()->first);
    if (!s_untold.empty())
        oldest = std::min(oldest, s_untold.begin()->first);
    return oldest;
}

void setPassWatch(std::function<void(Sequence, const HttpResponse&, bool)> watch)
{
    s_passWatch = std::move(watch);
}

void setTellWatch(std::function<void(const Grant&, std::int64_t)> watch)
{
    s_tellWatch = std::move(watch);
}

void forgetGrants()
{
    s_awaited.clear();
    s_untold.clear();
    s_waiting.clear();
    showWaiting();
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
