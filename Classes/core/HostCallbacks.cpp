#include "Classes/core/HostCallbacks.h"

#include "Classes/data/DataCenter.h"
#include "engine/base/Notifications.h"

namespace {

void storeLogin(const PlatformCredentials& credentials, const char* loginType)
{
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
    engine::post("checkpay");
}

void HostCallbacks::qqPaySuccess()
{
    DataCenter::getInstance()->paySucceeded = true;
}
