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
