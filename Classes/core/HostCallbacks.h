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

class HostCallbacks {
public:
    /// Posts "sdklogin".
    static void loginSuccess(std::int64_t userId);
    static void qqLoginSuccess(const PlatformCredentials& credentials);
    static void wxLoginSuccess(const PlatformCredentials& credentials);
    /// Posts "sdklogincancel".
    static void loginCancel();
    /// The host has taken a payment of its own, such as the month card's: the game asks the server what it bought.
    static void updateUserInfo();
    /// The platform has paid the top-up of this order, which is then settled whatever screen is up, or once its player
    /// is back in the game. A report of an order that the game did not ask for, or has settled already, changes
    /// nothing.
    static void qqPaySuccess(std::string_view order);
};
