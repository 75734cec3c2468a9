/*
 * Passes the game's calls on to androidNative, keeping no state of its own. A few are answered
 * here instead: one login call does nothing, the registration id is empty and a product id comes
 * back as it was given.
 */
#include "Classes/core/OSNative.h"

#include "Classes/core/androidNative.h"

void OSNative::showQQLogin()
{
    androidNative::showQQLogin();
}

void OSNative::showWXLogin()
{
    androidNative::showWXLogin();
}

void OSNative::showLogin()
{
    // Signing in always starts from the QQ or the WeChat button; no host has a login of its own.
}

void OSNative::setLoginServer(const std::string& first, const std::string& second)
{
    androidNative::setLoginServer(first, second);
}

void OSNative::setGameRoleNameAndGameLevel(const std::string& name, const std::string& level)
{
    androidNative::setGameRoleNameAndGameLevel(name, level);
}

std::string OSNative::udid()
{
    return androidNative::udid();
}

std::string OSNative::getVersionName()
{
    return androidNative::getVersionName();
}

std::string OSNative::getPackageName()
{
    return androidNative::getPackageName();
}

// Empty means that the host does not know it, so callers must be ready for that.
std::string OSNative::getRegistrationId()
{
    return {};
}

void OSNative::openWebview(const std::string& url, WebPage kind)
{
    androidNative::openWebview(url, kind);
}

void OSNative::closeWebview()
{
    androidNative::closeWebview();
}

void OSNative::showPay(int amount, const std::string& order)
{
    androidNative::showPay(amount, order);
}

// Payments passes the shortfall, not the amount confirmed: with 30 confirmed and 10 already held,
// count is 20. The order must be in the journal first, since topUpPaid looks it up there.
void OSNative::saveGameCoinsWithNum(int count, const std::string& order)
{
    androidNative::saveGameCoinsWithNum(count, order);
}

std::string OSNative::getProductWithProductId(const std::string& id)
{
    return id;
}

void OSNative::umengEvent(const std::string& event, const std::string& key, const std::string& value)
{
    androidNative::umengEvent(event, key, value);
}

void OSNative::umengEventBegin(const std::string& event)
{
    androidNative::umengEventBegin(event);
}

void OSNative::umengEventEnd(const std::string& event)
{
    androidNative::umengEventEnd(event);
}
