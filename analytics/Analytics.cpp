/*
 * Reduces each call of the kit to an operation name and a list of texts, which record writes to
 * the log and passes to the observer if one is set. Apart from that observer and the one shared
 * account object, nothing is kept between calls.
 */
#include "analytics/Analytics.h"

#include "engine/base/Log.h"
#include "engine/base/Strings.h"

#include <vector>

namespace {

std::function<void(const std::string&)> callObserver;

// Secret hides the arguments in the log line only; the observer still receives them in full.
enum class Arguments { Public, Secret };

void record(const char* operation, const std::vector<std::string>& arguments = {}, Arguments kind = Arguments::Public)
{
    std::string list;
    // Comparing addresses rather than values finds the first argument, so two equal ones still get
    // their comma: "a, a".
    for (const std::string& argument : arguments)
        list += (&argument == &arguments.front() ? "" : ", ") + argument;

    engine::log("analytics: %s(%s)", operation, kind == Arguments::Secret ? "***" : list.c_str());
    if (callObserver)
        callObserver(engine::format("%s(%s)", operation, list.c_str()));
}

} // namespace

void analytics::setObserver(std::function<void(const std::string&)> observer)
{
    callObserver = std::move(observer);
}

void TDCCTalkingDataGA::setJavaVM(void* vm)
{
    // Only whether a VM was given is recorded, not its address.
    record("setJavaVM", {vm ? "set" : "null"});
}

void TDCCTalkingDataGA::onStart(const std::string& appKey, const std::string& channel)
{
    record("onStart", {appKey, channel}, Arguments::Secret);
}

void TDCCTalkingDataGA::onKill()
{
    record("onKill");
}

void TDCCTalkingDataGA::onEvent(const std::string& event, const EventParameters& parameters)
{
    std::vector<std::string> arguments{event};
    // The map is walked in key order, so the text does not depend on the order of insertion: b=2
    // and a=1 give "a=1, b=2" after the event's name.
    for (const auto& [key, value] : parameters)
        arguments.push_back(key + '=' + value);
    record("onEvent", arguments);
}

TDCCAccount* TDCCAccount::setAccount(const std::string& accountId)
{
    // The platform's user id is all that it takes to sign in.
    record("setAccount", {accountId}, Arguments::Secret);
    // Every call returns this same object, whatever the id; the id is recorded but not stored.
    static TDCCAccount account;
    return &account;
}

void TDCCAccount::setAccountType(int type)
{
    record("setAccountType", {std::to_string(type)});
}

void TDCCAccount::setAccountName(const std::string& name)
{
    record("setAccountName", {name});
}

void TDCCAccount::setLevel(int level)
{
    record("setLevel", {std::to_string(level)});
}

void TDCCAccount::setGameServer(const std::string& server)
{
    record("setGameServer", {server});
}

void TDCCItem::onPurchase(const std::string& item, int count, double price)
{
    // %.10g drops trailing zeros, so 50.0 reads "50" where std::to_string would give "50.000000".
    // It keeps ten significant digits.
    record("onPurchase", {item, std::to_string(count), engine::format("%.10g", price)});
}

void TDCCVirtualCurrency::onChargeSuccess(const std::string& orderId)
{
    record("onChargeSuccess", {orderId});
}

void TDCCMission::onBegin(const std::string& mission)
{
    record("onBegin", {mission});
}

void TDCCMission::onCompleted(const std::string& mission)
{
    record("onCompleted", {mission});
}

void TDCCMission::onFailed(const std::string& mission, const std::string& cause)
{
    record("onFailed", {mission, cause});
}
