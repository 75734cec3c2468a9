// The game's one door to the host activity. What the host has to say comes back through HostCallbacks.
#pragma once

#include <string>

enum class WebPage { Notice = 1, Help = 2 };

class OSNative {
public:
    static void showQQLogin();
    static void showWXLogin();
    static void showLogin();
    static void setLoginServer(const std::string& first, const std::string& second);
    static void setGameRoleNameAndGameLevel(const std::string& name, const std::string& level);

    // Each is empty when the host does not know it.
    static std::string udid();
    static std::string getVersionName();
    static std::string getPackageName();
    static std::string getRegistrationId();

    static void openWebview(const std::string& url, WebPage kind);
    static void closeWebview();

    static void showPay(int amount, const std::string& order);
    /// Has the player buy platform coins. A host that can report which top-up it has paid names it by the order; the
    /// phone's cannot.
    static void saveGameCoinsWithNum(int count, const std::string& order);
    static std::string getProductWithProductId(const std::string& id);

    static void umengEvent(const std::string& event, const std::string& key = {}, const std::string& value = {});
    static void umengEventBegin(const std::string& event);
    static void umengEventEnd(const std::string& event);
};
