// The game's calls to its host, answered by the DesktopHost.
#include "Classes/core/androidNative.h"

#include "Classes/core/Logging.h"
#include "desktop/DesktopHost.h"
#include "engine/base/Strings.h"

using desktop::DesktopHost;
using engine::format;

namespace {

/// The host, once it has noted the call; null without one.
DesktopHost* tellHost(const std::string& call)
{
    DesktopHost* host = DesktopHost::current();
    if (host)
        host->note(call);
    return host;
}

} // namespace

void androidNative::showQQLogin()
{
    // This only starts the login. The outcome comes through HostCallbacks once login.seconds have
    // passed.
    if (DesktopHost* host = tellHost("showQQLogin()"))
        host->logIn(DesktopHost::Platform::QQ);
}

void androidNative::showWXLogin()
{
    // Both platforms share logIn's one flag, so this call during an open QQ login is noted and
    // does no more.
    if (DesktopHost* host = tellHost("showWXLogin()"))
        host->logIn(DesktopHost::Platform::WeChat);
}

void androidNative::setLoginServer(const std::string& first, const std::string& second)
{
    // The host has no further answer to this call: it goes to the log and to onCall.
    tellHost(format("setLoginServer(%s, %s)", first.c_str(), second.c_str()));
}

void androidNative::setGameRoleNameAndGameLevel(const std::string& name, const std::string& level)
{
    tellHost(format("setGameRoleNameAndGameLevel(%s, %s)", name.c_str(), level.c_str()));
}

std::string androidNative::udid()
{
    // Asks the host directly, so the call is not noted. Without a host the id is empty.
    return DesktopHost::current() ? DesktopHost::current()->getDeviceId() : "";
}

std::string androidNative::getVersionName()
{
    return BRIVANTA_VERSION;
}

std::string androidNative::getPackageName()
{
    return "com.brivanta.desktop";
}

void androidNative::openWebview(const std::string& url, WebPage kind)
{
    // The kind is only noted; openPage decides by the address alone.
    if (DesktopHost* host = tellHost(format("openWebview(%s, %d)", url.c_str(), static_cast<int>(kind))))
        host->openPage(url);
}

void androidNative::closeWebview()
{
    tellHost("closeWebview()");
}

// A month card is reported through updateUserInfo, which carries no order, so buyMonthCard gets
// the amount alone.
void androidNative::showPay(int amount, const std::string& order)
{
    // The order is the purchase's name at the platform, and stays out of the log.
    if (DesktopHost* host = tellHost(format("showPay(%d, %s)", amount, maskedValue(order).c_str())))
        host->buyMonthCard(amount);
}

void androidNative::saveGameCoinsWithNum(int count, const std::string& order)
{
    // The order is left out of the note but goes to topUp, which hands it to paidTopUp with the
    // report. While a month card's payment is open, pay returns early and nothing is bought.
    if (DesktopHost* host = tellHost(format("saveGameCoinsWithNum(%d)", count)))
        host->topUp(count, order);
}

void androidNative::umengEvent(const std::string& event, const std::string& key, const std::string& value)
{
    tellHost(format("umengEvent(%s, %s, %s)", event.c_str(), key.c_str(), value.c_str()));
}

void androidNative::umengEventBegin(const std::string& event)
{
    tellHost(format("umengEventBegin(%s)", event.c_str()));
}

// Begin and end are noted separately, and no time between them is measured here.
void androidNative::umengEventEnd(const std::string& event)
{
    tellHost(format("umengEventEnd(%s)", event.c_str()));
}
