// What a platform must provide for OSNative. jni/ defines it over the Java native interface, desktop/ without Java.
#pragma once

#include "Classes/core/OSNative.h"

class androidNative {
public:
    static void showQQLogin();
    static void showWXLogin();
    static void setLoginServer(const std::string& first, const std::string& second);
    static void setGameRoleNameAndGameLevel(const std::string& name, const std::string& level);

    static std::string udid();
    static std::string getVersionName();
    static std::string getPackageName();

    static void openWebview(const std::string& url, WebPage kind);
    static void closeWebview();

    static void showPay(int amount, const std::string& order);
    static void saveGameCoinsWithNum(int count, const std::string& order);

    static void umengEvent(const std::string& event, const std::string& key, const std::string& value);
    static void umengEventBegin(const std::string& event);
    static void umengEventEnd(const std::string& event);
};
