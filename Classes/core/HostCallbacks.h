// What the host reports, and what that does to the game. Every host calls these, on the main thread.
#pragma once

#include <cstdint>
#include <string>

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
    /// Posts "checkpay".
    static void updateUserInfo();
    static void qqPaySuccess();
};
