#include "Classes/core/HostCallbacks.h"

#include "Classes/core/Envelope.h"
#include "Classes/core/GameRequest.h"
#include "Classes/core/Logging.h"
#include "Classes/core/Session.h"
#include "Classes/data/DataCenter.h"
#include "engine/base/Notifications.h"

using namespace engine;

namespace {

/// Stores what a payment changed in the profile, when no screen is there to ask.
class PaymentCheck : public Object {
public:
    void respCallback(const HttpResponse& response)
    {
        const auto answer = Envelope::read(response);
        DataCenter& store = *DataCenter::getInstance();
        if (answer && answer->succeeded() && store.selfInfo && Session::isCurrent(*response.request))
            store.updateSelfInfo(answer->data()["user_info"]);
    }
};

/// A platform login is taken only while no platform user is signed in. One that comes later (a second button tapped
/// while the first login was still open, or before the login screen had hidden its buttons) would put another account
/// under a sign-in that has begun: the game's token would name one account and the payments another.
bool awaitsLogin(const char* what)
{
    if (DataCenter::getInstance()->loginUid.empty())
        return true;
    trace(what, "a platform user is signed in already");
    return false;
}

void storeLogin(const PlatformCredentials& credentials, const char* loginType)
{
    if (!awaitsLogin(__func__))
        return;
    DataCenter& store = *DataCenter::getInstance();
    store.openKey = credentials.openKey;
    store.openId = credentials.openId;
    store.payToken = credentials.payToken;
    store.pf = credentials.pf;
    store.pfKey = credentials.pfKey;
    store.loginType = loginType;
    store.loginUid = credentials.openId;
}

} // namespace

void HostCallbacks::loginSuccess(std::int64_t userId)
{
    if (!awaitsLogin(__func__))
        return;
    DataCenter::getInstance()->loginUid = std::to_string(userId);
    engine::post("sdklogin");
}

void HostCallbacks::qqLoginSuccess(const PlatformCredentials& credentials)
{
    storeLogin(credentials, "1");
}

void HostCallbacks::wxLoginSuccess(const PlatformCredentials& credentials)
{
    storeLogin(credentials, "2");
}

void HostCallbacks::loginCancel()
{
    engine::post("sdklogincancel");
}

void HostCallbacks::updateUserInfo()
{
    const auto news = makeRef<PaymentNews>();
    post("checkpay", news.get());
    if (!news->isTaken() && DataCenter::getInstance()->selfInfo)
        GameRequest::getInstance()->checkPay(makeRef<PaymentCheck>().get());
}

void HostCallbacks::qqPaySuccess(std::string_view order)
{
    DataCenter& store = *DataCenter::getInstance();
    if (store.openTopUp.empty() || (!order.empty() && order != store.openTopUp)) {
        trace(__func__, "no open top-up has that order");
        return;
    }
    store.paySucceeded = true;
}
