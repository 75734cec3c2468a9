// The game's calls to its host, as calls of AppActivity's Java methods.
#include "Classes/core/androidNative.h"

#include "engine/base/Log.h"
#include "jni/Java.h"

using java::HostCall;

void androidNative::showQQLogin()
{
    // The temporary lasts until the end of the statement, so its frame closes, and an exception
    // from Java is cleared, right after the call.
    HostCall().callStatic("showQQLogin", "()V");
}

void androidNative::showWXLogin()
{
    HostCall().callStatic("showWXLogin", "()V");
}

void androidNative::setLoginServer(const std::string& first, const std::string& second)
{
    // The descriptor must list the parameters in the order of the arguments. They travel as
    // variadic arguments, so the compiler does not notice a mismatch.
    HostCall().callStatic("setLoginServer", "(Ljava/lang/String;Ljava/lang/String;)V", first, second);
}

void androidNative::setGameRoleNameAndGameLevel(const std::string& name, const std::string& level)
{
    HostCall().callStatic("setGameRoleNameAndGameLevel", "(Ljava/lang/String;Ljava/lang/String;)V", name, level);
}

std::string androidNative::udid()
{
    // Yields "" when the method is absent, throws or returns null.
    return HostCall().getText("getOpenUDID");
}

std::string androidNative::getVersionName()
{
    return HostCall().getText("getVersionName");
}

std::string androidNative::getPackageName()
{
    return HostCall().getText("getPackage");
}

void androidNative::openWebview(const std::string& url, WebPage kind)
{
    // The page kind crosses as its bare number, so renumbering WebPage changes what Java receives.
    HostCall().callStatic("showWebview", "(Ljava/lang/String;I)V", url, static_cast<int>(kind));
}

void androidNative::closeWebview()
{
    HostCall().callStatic("closeWebview", "()V");
}

void androidNative::showPay(int amount, const std::string& order)
{
    HostCall().callStatic("showPay", "(ILjava/lang/String;)V", amount, order);
}

void androidNative::saveGameCoinsWithNum(int count, const std::string& order)
{
    // The activity's report of the top-up names this order, so that the game can tell it from another.
    HostCall host;
    // This method belongs to the activity object, not its class, so the object is fetched first.
    // One named HostCall spans both calls, because the reference dies with the visit that made it.
    const jobject activity = host.getObject("getIns", "()Ljava/lang/Object;");
    if (!activity)
        engine::log("jni:getIns 函数不存在");
    else if (!host.callOn(activity, "saveGameCoinsWithNum", "(ILjava/lang/String;)V", count, order))
        engine::log("jni:saveGameCoinsWithNum 函数不存在");
}

void androidNative::umengEvent(const std::string& event, const std::string& key, const std::string& value)
{
    // The three strings take three of the eight local references that a visit reserves.
    HostCall().callStatic("umengEvent", "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;)V", event, key, value);
}

void androidNative::umengEventBegin(const std::string& event)
{
    HostCall().callStatic("umengEventBegin", "(Ljava/lang/String;)V", event);
}

void androidNative::umengEventEnd(const std::string& event)
{
    HostCall().callStatic("umengEventEnd", "(Ljava/lang/String;)V", event);
}
