// What the host reports, and what that does to the game. Every host calls these, on the main thread.
#pragma once

#include "engine/base/Object.h"

#include <cstdint>
#include <string>
#include <string_view>

/// What a QQ or WeChat login yields.
struct PlatformCredentials {
    std::string openKey;
    std::string openId;
    std::string payToken;
    std::string pf;
    std::string pfKey;
};

/// The object of "checkpay". A payment screen that acts on the news takes it; news that none takes is still checked
/// with the game server, so that the store learns of the purchase wherever the player is.
class PaymentNews : public engine::Object {
public:
    void take() { taken = true; }
    bool isTaken() const { return taken; }

private:
    bool taken = false;
};

class HostCallbacks {
public:
    /// Posts "sdklogin".
    static void loginSuccess(std::int64_t userId);
    static void qqLoginSuccess(const PlatformCredentials& credentials);
    static void wxLoginSuccess(const PlatformCredentials& credentials);
    /// Posts "sdklogincancel".
    static void loginCancel();
    /// Posts "checkpay" with a PaymentNews.
    static void updateUserInfo();
    /// The platform has paid a top-up. A report of another than the open one is stale, and changes nothing; one
    /// without an order, as a phone's is, is about the open one.
    static void qqPaySuccess(std::string_view order = {});
};
