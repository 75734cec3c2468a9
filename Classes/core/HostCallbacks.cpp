#include "Classes/core/HostCallbacks.h"

#include "Classes/core/Logging.h"
#include "Classes/core/Payments.h"
#include "Classes/data/DataCenter.h"
#include "engine/base/Notifications.h"

using namespace engine;

namespace {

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
    const DataCenter& store = *DataCenter::getInstance();
    if (store.selfInfo && store.currentServer)
        Payments::getInstance()->hostReportedPayment();
}

void HostCallbacks::qqPaySuccess(std::string_view order)
{
    Payments::topUpPaid(order);
}
